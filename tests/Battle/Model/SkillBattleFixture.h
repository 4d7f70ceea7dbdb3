#pragma once
// A battle model over a few tables (skill types, skills, youkai rows) with scripted scene timings and a
// view that records what the rules asked to be drawn, for the tests of enemy turns, skills and possession.

#include "AttackPatternInfos.h"
#include "BattleModelFixture.h"
#include "BattleFlowHooks.h"
#include "MasterTableFixture.h"
#include "SkillTypeInfos.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Every call the rules make of the drawing side, in order, and the scene timings they wait for.
class RecordingView : public BattleFlowHooks {
public:
    struct Timing {
        int length = 0;
        std::vector<int> hits;
    };
    // Scenes by animation and number; any other lasts defaultLength frames, an effect hitting once half way.
    std::map<std::pair<std::string, int>, Timing> timings;
    int defaultLength = 10;

    std::vector<std::string> lines;
    int attacks = 0;
    int actionsGivenBack = 0;
    // The card each normal attack struck (null for an empty slot).
    std::vector<BattleCard*> struck;
    std::vector<int> effects;
    std::vector<std::pair<BattleCard*, CardSlot*>> effectPlaces;
    std::vector<std::pair<BattleCard*, int>> numbers;
    std::vector<BattleCard*> poses;
    std::vector<std::pair<BattleCard*, int>> raisedNumbers;
    std::vector<std::string> messages;

    // Forgets what was recorded, keeping the timings.
    void clearRecord() {
        RecordingView fresh;
        fresh.timings = std::move(timings);
        fresh.defaultLength = defaultLength;
        *this = std::move(fresh);
    }

    int sceneFrames(const std::string& animation, int scene) override {
        auto it = timings.find({animation, scene});
        return it != timings.end() ? it->second.length : defaultLength;
    }
    std::vector<int> hitFrames(const std::string& animation, int scene) override {
        auto it = timings.find({animation, scene});
        if (it != timings.end()) return it->second.hits;
        return animation == "battle_efe_ALL" ? std::vector<int>{defaultLength / 2} : std::vector<int>{};
    }
    void attackStarted(BattleCard*, BattleCard*) override { ++attacks; }
    void attackReached(BattleCard*, const BattleHit& hit) override { struck.push_back(hit.target); }
    void youkaiActing(BattleCard*, bool) override { ++actionsGivenBack; }
    void skillEffect(int effectNum, BattleCard* c, CardSlot* s) override {
        effects.push_back(effectNum);
        effectPlaces.emplace_back(c, s);
    }
    void damageNumber(BattleCard* c, CardSlot*, int value, int, float) override { numbers.emplace_back(c, value); }
    void damagePose(BattleCard* c) override { poses.push_back(c); }
    void raisedDamageNumber(BattleCard* c, int value) override { raisedNumbers.emplace_back(c, value); }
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
        model.setHooks(&view);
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

    void TearDown() override {
        model.setHooks(nullptr);
        BattleModelFixtureOn<MasterTableFixture>::TearDown();
    }

    RecordingView view;
};
