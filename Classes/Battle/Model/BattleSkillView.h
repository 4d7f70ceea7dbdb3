#pragma once
// What the rules of enemy turns, skills and possession ask of whoever draws the battle (part of the
// battle's hooks). The model keeps every decision and every wait (on its timeline); these calls only tell
// the drawing side what to show. Each member does nothing by default, so a headless battle draws nothing
// and plays the same.

#include "AnimationFrames.h"

#include <string>
#include <vector>

class BattleCard;
class CardSlot;

class BattleSkillView {
public:
    virtual ~BattleSkillView() = default;

    // The hit markers of an animation's scene, in frames from its start: the moments a skill's hits land.
    virtual std::vector<int> hitFrames(const std::string& animation, int scene) {
        return AnimationFrames::hitFrames(animation, scene);
    }

    // An effect animation of "battle_efe_ALL" starts: on a card, on a slot, or centred when both are null.
    virtual void skillEffect(int /*effectNum*/, BattleCard*, CardSlot*) {}
    // A hit: the card's damage pose and a number of that kind, scaled by the attribute result; for an
    // empty slot the card is null and the number is 0.
    virtual void damageNumber(BattleCard*, CardSlot*, int /*value*/, int /*kind*/, float /*scale*/) {}
    // Life lost outside a hit (a countdown run out, poison, a counter's answer): the card's damage pose,
    // and the plain number raised above the card.
    virtual void damagePose(BattleCard*) {}
    virtual void raisedDamageNumber(BattleCard*, int /*value*/) {}
    // The user's frame animation shows again after its skill.
    virtual void showFrame(BattleCard*) {}

    // Hits and effects: a short effect on a card that no wait depends on (drain, regeneration, confusion,
    // a leader skill's heal), and a youkai's near-death pose, at its fall and again at each later call.
    virtual void cardEffect(int /*effectNum*/, BattleCard*) {}
    virtual void nearDeathAnime(BattleCard*) {}

    // The skill board: phase 0 opening, 1 waiting (with the lifted targets), 2 closing; a null card
    // removes it.
    virtual void skillBoard(BattleCard*, int /*phase*/, const std::vector<BattleCard*>& /*targets*/) {}
    // The skill cut-in of the user in that scene; the combo display with its count (scene 0 in, 1 out).
    virtual void skillCutin(BattleCard*, int /*scene*/) {}
    virtual void comboDisplay(int /*scene*/, int /*count*/) {}

    // The enemy-skill message in a scene (0 in, 1 waiting); an empty text or scene -1 hides it.
    virtual void enemySkillMessage(int /*scene*/, const std::string&) {}
    // An enemy's skill begins: its attack pose (none for type 108), raised while it strikes.
    virtual void enemySkillPose(BattleCard*, int /*skillType*/) {}
    // An enemy starts charging (true) or its charge is released (false).
    virtual void chargeEffect(BattleCard*, bool) {}

    // Possession: the confirmation board (phase as the skill board's; a null target removes it), the
    // cut-in in its scene, the source's cancel pose, and the new form's entry.
    virtual void hyouiBoard(BattleCard* /*source*/, BattleCard* /*target*/, int /*phase*/) {}
    virtual void hyouiCutin(BattleCard* /*source*/, BattleCard* /*target*/, int /*scene*/) {}
    virtual void cancelLiving(BattleCard*) {}
    virtual void kickIntoSP(BattleCard*) {}
};
