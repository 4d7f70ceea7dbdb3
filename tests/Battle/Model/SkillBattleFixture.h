#pragma once
// A battle model over a few tables (skill types, skills, youkai rows) with scripted scene timings and a
// view that records what the rules asked to be drawn, for the tests of enemy turns, skills and possession.

#include "AttackPatternInfos.h"
#include "BattleModelFixture.h"
#include "BattleSkillView.h"
#include "MasterTableFixture.h"
#include "SkillTypeInfos.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Every call the rules make of the drawing side, in order, as short text lines.
class RecordingView : public BattleSkillView {
public:
    std::vector<std::string> lines;
    // Called for an enemy's normal attack, in place of the drawn attack's timing.
    std::function<void(BattleCard*)> onAttack;
    int attacks = 0;
    int actionsGivenBack = 0;
    int repeatStarts = 0;
    std::vector<int> effects;
    std::vector<std::pair<BattleCard*, CardSlot*>> effectPlaces;
    std::vector<std::pair<BattleCard*, int>> numbers;
    std::vector<std::string> messages;

    void kicKAttack(BattleCard* c) override {
        ++attacks;
        if (onAttack) onAttack(c);
    }
    void youkaiAction(BattleCard*) override { ++actionsGivenBack; }
    void battle_01(BattleCard*) override { ++repeatStarts; }
    void skillEffect(int effectNum, BattleCard* c, CardSlot* s) override {
        effects.push_back(effectNum);
        effectPlaces.emplace_back(c, s);
    }
    void damageNumber(BattleCard* c, CardSlot*, int value, int, float) override { numbers.emplace_back(c, value); }
    void enemySkillMessage(int scene, const std::string& text) override {
        if (scene == 0) messages.push_back(text);
    }
    void hyouiCutin(BattleCard*, BattleCard*, int scene) override { lines.push_back("cutin " + std::to_string(scene)); }
    void hyouiBoard(BattleCard*, BattleCard* target, int phase) override {
        lines.push_back(target ? "board " + std::to_string(phase) : "board removed");
    }
    void kickIntoSP(BattleCard*) override { lines.push_back("into"); }
    void cancelLiving(BattleCard*) override { lines.push_back("cancel"); }
};

class SkillBattleFixture : public BattleModelFixtureOn<MasterTableFixture> {
protected:
    void SetUp() override {
        BattleModelFixtureOn<MasterTableFixture>::SetUp();
        // Attack skills for youkai (1, 33) and enemies (101 .. 121); the rest are not attacks.
        install<SkillTypeInfos>(R"({"mst_skill_type": {
            "1": {"skill_type": 1, "attack_type": 1, "effect_type": 2}, "33": {"skill_type": 33, "attack_type": 1},
            "5": {"skill_type": 5, "effect_type": 1}, "11": {"skill_type": 11, "effect_type": 1},
            "40": {"skill_type": 40, "effect_type": 1}, "101": {"skill_type": 101, "attack_type": 1},
            "121": {"skill_type": 121, "attack_type": 1}, "104": {"skill_type": 104, "effect_type": 1}}})");
        model.skillView = &view;
        model.sceneTiming = [this](const std::string& animation, int scene) {
            auto it = timings.find({animation, scene});
            if (it != timings.end()) return it->second;
            // An effect hits once, half way.
            if (animation == "battle_efe_ALL") return CardBattleModel::SceneTiming{defaultLength, {defaultLength / 2}};
            return CardBattleModel::SceneTiming{defaultLength, {}};
        };
    }

    // Enemy normal attacks strike as the drawn attack does: the hit a few frames on, then the next
    // queued slot or the end of the action.
    void strikeOnTimeline() {
        view.onAttack = [this](BattleCard* e) {
            model.timeline().after(5, [this, e] {
                struck.push_back(e->attackTargetCard());
                model.reachAttack(e);
                model.setTrueAttacking(false);
                if (model.isAliveCard(e) && !e->targetSlots.empty())
                    model.enemyAttack(e);
                else
                    model.endAction();
            });
        };
    }

    // Runs the timeline until nothing is left to run (at most a minute of frames).
    void settle() {
        for (int f = 0; f < 1800 && !model.timeline().idle(); ++f) model.timeline().advance();
    }

    static EnemyAction* normalAttack(int count) {
        EnemyAction* a = EnemyAction::create();
        a->setType(0);
        a->setCount(count);
        return a;
    }
    static EnemyAction* skill(int type, std::initializer_list<int> params, int effectNum = 50,
                              const std::string& message = {}) {
        EnemyAction* a = EnemyAction::create();
        a->setType(1);
        a->setSkillType(type);
        int n = 1;
        for (int p : params) {
            switch (n++) {
            case 1: a->setParam1(p); break;
            case 2: a->setParam2(p); break;
            case 3: a->setParam3(p); break;
            case 4: a->setParam4(p); break;
            case 5: a->setParam5(p); break;
            case 6: a->setParam6(p); break;
            case 7: a->setParam7(p); break;
            case 8: a->setParam8(p); break;
            default: a->setParam9(p); break;
            }
        }
        a->setEffectNum(effectNum);
        a->setMessage(message);
        return a;
    }
    // One action list (weight 1) of these actions.
    static EnemyActions* list(std::initializer_list<EnemyAction*> actions) {
        CCArray* array = CCArray::create();
        for (EnemyAction* a : actions) array->addObject(a);
        EnemyActions* group = EnemyActions::create();
        group->setProbability(1);
        group->setActions(array);
        return group;
    }
    // A pattern from its life rate and its turns, each turn one list.
    static AttackPatternInfos* pattern(int lifeRate, std::initializer_list<EnemyActions*> turns) {
        CCArray* array = CCArray::create();
        for (EnemyActions* group : turns) {
            CCArray* groups = CCArray::create();
            groups->addObject(group);
            EnemyTurnAction* turn = EnemyTurnAction::create();
            turn->setActions(groups);
            array->addObject(turn);
        }
        AttackPatternInfos* p = AttackPatternInfos::create();
        p->setLifeRate(lifeRate);
        p->setTurnActions(array);
        return p;
    }
    static CCArray* patterns(std::initializer_list<AttackPatternInfos*> items) {
        CCArray* array = CCArray::create();
        for (AttackPatternInfos* p : items) array->addObject(p);
        return array;
    }

    // A youkai whose skill record is given outright.
    BattleCard* skilled(int slotIndex, int type, std::initializer_list<int> params, int effectNum = 60) {
        BattleCard* y = youkai(slotIndex);
        SkillEffect s;
        s.type = type;
        int n = 1;
        for (int p : params) s.setParam(n++, p);
        s.setParam(10, effectNum);
        y->setSkill(s);
        y->setMaxSkill(100.f);
        y->setNowSkill(100.f);
        return y;
    }
    // The user chooses its skill on the target, through the board and the cut-in, and the scenes play out.
    void useSkill(BattleCard* user, BattleCard* target) {
        model.actingCard = user;
        model.battle_02(user);
        settle();
        model.skillTarget = target;
        model.triggerSkill();
        settle();
    }

    RecordingView view;
    // The card each enemy normal attack struck (null for an empty slot).
    std::vector<BattleCard*> struck;
    std::map<std::pair<std::string, int>, CardBattleModel::SceneTiming> timings;
    int defaultLength = 10;
};
