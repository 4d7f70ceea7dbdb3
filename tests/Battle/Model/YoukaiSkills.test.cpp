/*
 * Runs youkai skills through the battle model, from loading their record to the end of the action.
 * Most tests call useSkill, which plays a whole skill on a chosen card or on none; others go step
 * by step, opening the selection with battle_02, setting skillTarget, calling triggerSkill and
 * moving the timeline. The fixture's view records strikes, numbers and effects in place of a
 * screen. Using a skill empties the gauge and can raise the combo, so tests that repeat skills
 * refill or reset these.
 */
#include "SkillBattleFixture.h"

#include "SkillExtensionInfos.h"
#include "SkillInfos.h"

#include <algorithm>

using YoukaiSkills = SkillBattleFixture;

TEST_F(YoukaiSkills, TheRecordComesFromTheSkillTableWithItsExtensions) {
    install<SkillInfos>(R"({"mst_skill": {"40": {"id": "40", "skill_type": 40, "param1": 10, "param2": 1,
        "param3": 2, "effect_num": 40, "final_level": 5, "initial_sorcery_energy": 100, "final_sorcery_energy": 60,
        "mst_skill_extension": [{"id": "x3"}, {"id": "x0"}]}}})");
    // The param_num tells what an extension raises: 3 stands for the third parameter, 0 for the
    // energy the gauge needs. The card's extension number takes them in the skill's listed order,
    // so 1 means x3 alone and 2 means both.
    install<SkillExtensionInfos>(R"({"mst_skill_extension": {
        "x3": {"id": "x3", "param_num": 3, "param_value": 1}, "x0": {"id": "x0", "param_num": 0, "param_value": 20}}})");
    struct Case {
        int skillId, level, extensions;
        int type, param3, effect;
        float maximum;
    };
    const Case cases[] = {
        {40, 1, 0, 40, 2, 40, 100.f},
        {40, 1, 1, 40, 3, 40, 100.f},   // param 3 one more
        {40, 5, 2, 40, 3, 40, 80.f},    // and 20 more energy on the last level's 60
        {40, 1, 3, 40, 2, 40, 100.f},   // more extensions than the skill lists: none counts
        {99, 1, 0, 0, 0, 0, 100.f},     // no such skill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extensions);
        BattleCard* y = youkai(0);
        y->setSkillID(c.skillId);
        y->setSkillLevel(c.level);
        y->setSkillExtensionNum(c.extensions);
        // load() builds the record from the id, level and extension number, so all three have to
        // be set before it.
        y->load();
        EXPECT_EQ(c.type, y->getSkill().type);
        EXPECT_EQ(c.param3, y->getSkill().param(3));
        // Parameter 10 is filled from effect_num and not from one of the table's param columns.
        EXPECT_EQ(c.effect, y->getSkill().param(10));
        EXPECT_FLOAT_EQ(c.maximum, y->getMaxSkill());
        model.removeCard(y, false);
    }
}

TEST_F(YoukaiSkills, TheComboRaisesEachSkillInItsWindowAndRestartsOnceClosed) {
    BattleCard* user = skilled(0, 11, {1, 10});
    enemy(0);
    std::vector<int> heals;
    const auto heal = [&] {
        // Life goes back to 100 each time so that the growing heals always have room and the
        // difference is the full heal.
        user->setNowHP(100);
        user->setNowSkill(100.f);
        useSkill(user, nullptr);
        heals.push_back(user->getNowHP() - 100);
    };
    for (int i = 0; i < 8; ++i) heal();
    // The plain heal is 100. The combo adds 0, 10, 30, 50, 80, 110 and then 150 percent; the
    // eighth heal gains nothing more, as the count stops at 7.
    EXPECT_EQ((std::vector<int>{100, 110, 130, 150, 180, 210, 250, 250}), heals);
    EXPECT_EQ(7, model.comboCount);

    // The window does not run while someone acts; once it runs out the chain starts again.
    model.setAnyoneActing(true);
    model.battleUpdate(5.f);
    EXPECT_EQ(7, model.comboCount);
    model.setAnyoneActing(false);
    // The 5 s spent while someone acted do not count. After 2.9 s the window is still open, and
    // 0.2 s later it has closed.
    model.battleUpdate(2.9f);
    EXPECT_EQ(7, model.comboCount);
    model.battleUpdate(0.2f);
    EXPECT_EQ(0, model.comboCount);
    heal();
    EXPECT_EQ(100, heals.back());
    EXPECT_EQ(1, model.comboCount);
}

TEST_F(YoukaiSkills, StatusSkillsReachTheirScopeForTheirTime) {
    BattleCard* user = skilled(0, 5, {});
    BattleCard* fire = youkai(1, 1000, 2);
    fire->setSpecies(7);
    BattleCard* fire2 = youkai(2, 1000, 2);
    BattleCard* e0 = enemy(0);
    BattleCard* e1 = enemy(1);
    const std::vector<BattleCard*> cards = {user, fire, fire2, e0, e1};
    // The params are numbered from 1 when they are copied into the skill. Bearers must follow the
    // order of the cards vector, since the two lists are compared as they are.
    struct Case {
        const char* name;
        int type;
        std::vector<int> params;
        BattleCard* chosen;
        std::vector<BattleCard*> bearers;
        float time;
        int param, value;  // one parameter of the effect as added
    };
    // Parameter 1 is the scope: 0 is the chosen card, 1 the user, 10 all youkai and 12 those of
    // attribute 2, while for type 9 a 1 means all enemies. The time sits in a different parameter
    // for each type: 4 for types 5 and 18, 3 for type 40, 2 for type 9. A counting effect gets
    // 9999 instead. A species in parameter 5 adds its cards to the scope.
    const Case cases[] = {
        {"stat up on the user", 5, {1, 30, 0, 10}, nullptr, {user}, 10.f, 2, 30},
        {"stat up on all", 5, {10, 30, 0, 10}, nullptr, {user, fire, fire2}, 10.f, 2, 30},
        {"stat up on fire", 5, {12, 30, 0, 10}, nullptr, {fire, fire2}, 10.f, 2, 30},
        {"stat up with a species", 5, {1, 30, 0, 10, 7}, nullptr, {user, fire}, 10.f, 2, 30},
        {"stone counting uses", 40, {10, 1, 3}, nullptr, {user, fire, fire2}, 9999.f, 3, 3},
        {"stone on time", 40, {0, 0, 4}, fire, {fire}, 4.f, 3, 4},
        {"stop on the chosen", 9, {0, 5}, e1, {e1}, 5.f, 2, 5},
        {"stop counting on all", 9, {1, 1, 2}, nullptr, {e0, e1}, 9999.f, 3, 2},
        {"weak point counting", 10, {0, 1, 2, 3}, e0, {e0}, 9999.f, 3, 2},
        {"poison from the attack", 18, {0, 50, 0, 6}, e1, {e1}, 6.f, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillEffect s;
        s.type = c.type;
        for (std::size_t n = 0; n < c.params.size(); ++n) s.setParam(static_cast<int>(n) + 1, c.params[n]);
        s.setParam(10, 60);
        user->setSkill(s);
        user->setNowSkill(100.f);
        // Without the reset a case would start with the combo left by the one before it, and its
        // outcome would depend on the order of the table.
        model.comboCount = 0;
        useSkill(user, c.chosen);
        std::vector<BattleCard*> bearers;
        for (BattleCard* card : cards) {
            const auto& effects = card->getSkillEffects();
            auto it = std::find_if(effects.begin(), effects.end(), [&](const SkillEffect& e) { return e.type == c.type; });
            if (it == effects.end()) continue;
            bearers.push_back(card);
            EXPECT_FLOAT_EQ(c.time, it->remainingTime);
            EXPECT_EQ(c.value, it->param(c.param));
        }
        EXPECT_EQ(c.bearers, bearers);
        EXPECT_EQ(0.f, user->getNowSkill());
        EXPECT_FALSE(model.getAnyoneActing());
        // Leftovers would be taken for new bearers: the user would still carry the 5 from "stat up
        // on all" when the fire case looks for it.
        for (BattleCard* card : cards) card->removeSkillEffectAll();
    }
}

TEST_F(YoukaiSkills, AttackSkillsStrikeAtEachHitMarkerAndEndWithTheAnimation) {
    // The animation lasts 30 frames and strikes at frames 10 and 20. With 10 frames of cut-in
    // before it, the hits fall on frames 20 and 30 after the trigger and the action ends on 40.
    view.timings[{"battle_efe_ALL", 60}] = {30, {10, 20}};
    for (const int scope : {0, 10}) {
        SCOPED_TRACE(scope);
        view.clearRecord();
        BattleCard* user = skilled(0, 1, {scope, 1, 100, 0});
        BattleCard* e0 = enemy(0, 100000);
        BattleCard* e1 = enemy(1, 100000);
        model.actingCard = user;
        model.battle_02(user);
        settle();
        // The target has to be set between opening the selection and the trigger, which reads it.
        model.skillTarget = e1;
        model.triggerSkill();
        model.timeline().advance(10);  // the cut-in
        EXPECT_EQ(0.f, user->getNowSkill());
        EXPECT_TRUE(view.numbers.empty());
        model.timeline().advance(10);
        const std::size_t perHit = scope == 0 ? 1 : 2;
        EXPECT_EQ(perHit, view.numbers.size());
        model.timeline().advance(10);
        EXPECT_EQ(2 * perHit, view.numbers.size());
        // The last hit does not end the action; it goes on until the animation's final ten frames
        // have passed.
        EXPECT_TRUE(model.getAnyoneActing());
        model.timeline().advance(10);
        EXPECT_FALSE(model.getAnyoneActing());
        EXPECT_EQ(0, model.pendingEffectCount);
        EXPECT_LT(e1->getNowHP(), 100000);
        // A single-target skill spares the others.
        EXPECT_EQ(scope == 0, e0->getNowHP() == 100000);
        // The chosen enemy of an attack skill becomes the aimed one.
        EXPECT_EQ(e1, model.getTargetEnemy());
        for (BattleCard* card : {user, e0, e1}) model.removeCard(card, false);
    }
}

TEST_F(YoukaiSkills, RapidStrikesHitTheChosenEnemyFirstAndNeedSomeoneToStrike) {
    // Parameter 3 is the number of strikes, here four.
    BattleCard* user = skilled(0, 33, {1, 150, 4});
    BattleCard* chosen = enemy(0, 100000);
    BattleCard* other = enemy(1, 100000);
    scriptDraws({0.9});
    useSkill(user, chosen);
    // One strike per queued target, the chosen enemy first, then the skill is over.
    EXPECT_EQ((std::vector<BattleCard*>{chosen, other, other, other}), view.struck);
    // The last strike closes the skill's combo as any other skill's end does.
    EXPECT_FALSE(model.getComboIn());
    EXPECT_EQ(1, model.comboCount);
    EXPECT_FALSE(user->getIsRepeatAttacking());
    EXPECT_TRUE(user->repeatTargets.empty());
    EXPECT_FALSE(model.getAnyoneActing());

    // A fallen target is replaced by a living one; with none left the strikes stop.
    user->repeatTargets = {chosen, chosen};
    chosen->setNowHP(0);
    EXPECT_EQ(other, model.takeRepeatTarget(user));
    other->setNowHP(0);
    // One entry was still queued, but with nobody left to strike the answer is null and the queue
    // is emptied.
    EXPECT_EQ(nullptr, model.takeRepeatTarget(user));
    EXPECT_TRUE(user->repeatTargets.empty());

    // With no living enemy the skill ends at once instead of waiting for strikes that never come.
    user->setNowSkill(100.f);
    view.clearRecord();
    useSkill(user, chosen);
    // No attack is played, yet the gauge is spent and the action closed just as after a real
    // skill.
    EXPECT_EQ(0, view.attacks);
    EXPECT_FALSE(user->getIsRepeatAttacking());
    EXPECT_FALSE(model.getAnyoneActing());
    EXPECT_EQ(0.f, user->getNowSkill());
}

TEST_F(YoukaiSkills, SkillsWithNothingToPlayEmptyTheGaugeAndEndTheAction) {
    // Each skill finds nothing to do for a different reason. No animation will end the action in
    // these cases, so the model has to do it, or the battle would stay held.
    struct Case {
        const char* name;
        int type;
        std::vector<int> params;
    };
    const Case cases[] = {
        {"a scope the heal does not list", 11, {7, 10}},
        {"a type without handler", 14, {1, 10}},
        {"the chosen ally missing", 11, {0, 10}},
        {"a life transfer of an unlisted scope", 30, {1, 10, 100}},
    };
    BattleCard* user = youkai(0);
    enemy(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.clearRecord();
        SkillEffect s;
        s.type = c.type;
        for (std::size_t n = 0; n < c.params.size(); ++n) s.setParam(static_cast<int>(n) + 1, c.params[n]);
        user->setSkill(s);
        user->setNowSkill(100.f);
        // At 500 there is room to heal, so a heal applied by mistake would show.
        user->setNowHP(500);
        useSkill(user, nullptr);
        EXPECT_EQ(0.f, user->getNowSkill());
        EXPECT_EQ(500, user->getNowHP());
        EXPECT_TRUE(view.effects.empty());
        EXPECT_FALSE(model.getAnyoneActing());
        EXPECT_FALSE(model.getComboIn());
    }
}

TEST_F(YoukaiSkills, ClosingTheBoardGivesTheTurnBackWithTheGaugeFull) {
    BattleCard* user = skilled(0, 11, {1, 10});
    enemy(0);
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        view.clearRecord();
        // In the first round the user's turn is waiting and must be handed back once. In the
        // second no card was acting, so nothing is given back and nobody is left acting.
        model.actingCard = waiting ? user : nullptr;
        model.battle_02(user);
        settle();
        EXPECT_TRUE(model.getSkillSelecting());
        // The same call that serves the menu closes the selection while it is open, without using
        // the skill.
        model.skillMenu();
        settle();
        EXPECT_FALSE(model.getSkillSelecting());
        EXPECT_FALSE(model.getTrueAttacking());
        EXPECT_EQ(waiting ? 1 : 0, view.actionsGivenBack);
        EXPECT_EQ(waiting, model.getAnyoneActing());
        EXPECT_EQ(100.f, user->getNowSkill());
        // A tap after closing triggers nothing.
        model.triggerSkill();
        settle();
        EXPECT_EQ(100.f, user->getNowSkill());
    }
}

TEST_F(YoukaiSkills, ALifeTransferNeverTakesMoreLifeThanTheUserHas) {
    BattleCard* user = skilled(0, 30, {10, 20, 100});
    BattleCard* ally = youkai(1);
    ally->setNowHP(100);
    user->setNowHP(50);
    useSkill(user, nullptr);
    // The price would be 201; the user pays its 50 and the ally gets 50/201 of its maximum.
    EXPECT_EQ(0, user->getNowHP());
    // 1000 * 50 / 201 is 248.75, cut to 248 and added to the 100 the ally had.
    EXPECT_EQ(100 + 248, ally->getNowHP());
    ASSERT_FALSE(view.numbers.empty());
    // The first number shown is what the user really paid, not the full price.
    EXPECT_EQ(50, view.numbers.front().second);
}

TEST_F(YoukaiSkills, TheBoardLiftsTheCardsTheSkillMayAim) {
    BattleCard* user = skilled(0, 1, {11});
    BattleCard* ally = youkai(1, 1000, 1);
    BattleCard* wood = enemy(0);
    wood->setAttribute(1);
    enemy(1);
    // Scope 11 picks attribute 1 among the enemies. The ally has attribute 1 too but is not
    // lifted, because an attack skill aims only at the other side.
    EXPECT_EQ((std::vector<BattleCard*>{wood}), model.getSkillTargets(user));
    user->setSkill(SkillEffect{30});
    // A life transfer lifts the ally and leaves out the user, who pays for it.
    EXPECT_EQ((std::vector<BattleCard*>{ally}), model.getSkillTargets(user));
    SkillEffect species{5};
    species.setParam(1, 1);
    species.setParam(5, 9);
    ally->setSpecies(9);
    user->setSkill(species);
    // The user is lifted through scope 1 and the ally through its species 9, given in parameter 5.
    EXPECT_EQ((std::vector<BattleCard*>{user, ally}), model.getSkillTargets(user));
}
