// What the battle layer shows of enemy turns, skills and possession: the model decides and times them;
// the layer carries out an enemy's turn when the queue reaches it and draws the effect animations.

#include "CCFlashPlayer.h"
#include "CardBattle.h"
#include "GameManager.h"
#include "SkillSEInfos.h"
#include "SoundManager.h"

namespace {

// Skill effects are drawn over the cards and under the damage numbers.
constexpr int kZEffect = 16;
// The card frame's tag within a card's node.
constexpr int kTagCardFrame = 1;

}  // namespace

bool CardBattle::doEnemyAttack(BattleCard* enemy, bool firstStrike) {
    return m_model.DoEnemyAttack(enemy, firstStrike ? enemy->getFirstAttack() : nullptr);
}

void CardBattle::skillEffect(int effectNum, BattleCard* card, CardSlot* at) {
    auto* effects = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagSkillEffectTemplate));
    CCFlashPlayer* effect = effects ? effects->copySceneWithIndex(effectNum) : nullptr;
    if (!effect) return;
    CCNode* place = card ? cardNode(card) : at ? slotNode(at->getIndex()) : nullptr;
    effect->setAnchorPoint(CCPoint(0, 0));
    effect->setPosition(place ? place->getPosition() : CCPoint(0, 0));
    effect->setVisible(true);
    addChild(effect, kZEffect);
    if (const SkillSEInfos* sounds = GameManager::sharedGameManager()->getSkillSEs())
        if (const int se = sounds->getSeIdByEffectNum(effectNum); se != 0) SoundManager::GetInstance()->PlaySE(se);
    m_model.timeline().after(sceneFrames("battle_efe_ALL", effectNum), [effect] { effect->removeFromParentAndCleanup(true); });
}

void CardBattle::showFrame(BattleCard* card) {
    CCNode* node = cardNode(card);
    if (CCNode* frame = node ? node->getChildByTag(kTagCardFrame) : nullptr) frame->setVisible(true);
}
