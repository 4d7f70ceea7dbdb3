/*
 * Plays enemy skills through the battle model and checks which slots and youkai they reach, what
 * numbers and statuses they leave, and that the acting state comes down afterwards. The view
 * records messages, animations and numbers, while the tests move the model's timeline themselves,
 * so the end of an action can be pinned to a single step. The selector test skips the timeline and
 * asks the model for its target lists directly. Cards stay on the field between runs of one test,
 * so later expectations build on the life and statuses that earlier runs left.
 */
#include "SkillBattleFixture.h"

#include "BattleStageInfo.h"
#include "EnemyInfo.h"

using EnemySkills = SkillBattleFixture;

namespace {

// The effects of that type on a card.
std::vector<SkillEffect> effectsOf(const BattleCard* card, int type) {
    // Copies, so a result stays readable after the card's effect list changes. Empty when the card
    // has no effect of that type.
    std::vector<SkillEffect> found;
    for (const auto& e : card->getSkillEffects())
        if (e.type == type) found.push_back(e);
    return found;
}

}  // namespace

// Several tests act more than once in the same battle, so each run starts with an empty record and
// with the action index back at the first entry; otherwise expectations would see the previous
// run's messages and animations.
class EnemySkillRun : public SkillBattleFixture {
protected:
    // The enemy carries out the one skill as its whole turn, message and all.
    void run(BattleCard* user, EnemyAction* action) {
        view.clearRecord();
        model.enemyActionIndex = 0;
        model.DoEnemyAttack(user, list({action}));
        settle();
    }
};

TEST_F(EnemySkillRun, SlotBitsPlayOneAnimationPerSlotOrOneForAllAndTheActionEndsAfterTheLast) {
    // The length of 20 is what the steps below rely on: 19 steps after the message the action
    // still runs, and the 20th ends it.
    view.timings[{"battle_efe_ALL", 50}] = {20, {5}};
    BattleCard* y = youkai(0);
    BattleCard* e = enemy(0);
    for (const int centred : {0, 1}) {
        SCOPED_TRACE(centred);
        view.clearRecord();
        // The first pass has already hurt this youkai; full life again lets the second pass prove
        // its own hit.
        y->setNowHP(1000);
        model.enemyActionIndex = 0;
        // Bits 0 and 2 are set, so the skill covers slot 0, which is occupied, and slot 2, which
        // is empty. The fourth parameter switches between an animation for each slot and a single
        // one.
        model.DoEnemyAttack(e, list({skill(101, {0b000101, 1, 100, centred})}));
        // The message: its first scene, 1.5 s, its second scene again.
        model.timeline().advance(10 + 45 + 10);
        EXPECT_EQ(centred ? 1u : 2u, view.effects.size());
        EXPECT_EQ(centred ? 1 : 2, model.pendingEffectCount);
        model.timeline().advance(19);
        EXPECT_TRUE(model.getAnyoneActing());
        model.timeline().advance(1);
        EXPECT_FALSE(model.getAnyoneActing());
        // Slot 0's youkai was hit; the empty slot 2 showed a 0.
        EXPECT_LT(y->getNowHP(), 1000);
        // Centring changes the animations, not the numbers: both passes show one number per slot.
        ASSERT_EQ(2u, view.numbers.size());
        EXPECT_EQ(y, view.numbers[0].first);
        EXPECT_EQ((std::pair<BattleCard*, int>{nullptr, 0}), view.numbers[1]);
        if (!centred) {
            EXPECT_EQ(&model.slot(0), view.effectPlaces[0].second);
            EXPECT_EQ(&model.slot(2), view.effectPlaces[1].second);
        } else {
            // The single animation is tied to neither a card nor a slot.
            EXPECT_EQ((std::pair<BattleCard*, CardSlot*>{nullptr, nullptr}), view.effectPlaces[0]);
        }
    }
}

TEST_F(EnemySkills, SelectorsPickEveryTiedYoukai) {
    BattleCard* a = youkai(0, 1000, 5);
    BattleCard* b = youkai(1, 1000, 1);
    BattleCard* c = youkai(2, 1000, 5);
    // Sets all the values that selectors 41 to 45 compare; selector 40 goes by the attribute given
    // when the youkai was placed.
    const auto set = [](BattleCard* y, int hp, float skill, int luck, int speed, int rank) {
        y->setNowHP(hp);
        y->setNowSkill(skill);
        y->setLuck(luck);
        y->setSpeed(speed);
        y->setRank(rank);
    };
    set(a, 300, 40.7f, 5, 10, 3);
    set(b, 300, 40.2f, 9, 30, 2);
    set(c, 800, 10.f, 5, 30, 2);
    BattleCard* user = enemy(0);
    // Selector 40 depends on the user's own attribute, so the user must be the selected card
    // before any targets are asked for.
    user->setAttribute(1);
    model.selectedCard = user;
    struct Case {
        int selector;
        std::vector<BattleCard*> picked;
    };
    // Each row has two winners, so a selector that stopped at the first match would fail. For 42,
    // energies of 40.7 and 40.2 both count as 40 and tie.
    const Case cases[] = {
        {40, {a, c}},  // water, which wood beats
        {41, {a, b}},  // lowest life
        {42, {a, b}},  // most skill energy in whole points
        {43, {a, c}},  // least luck
        {44, {b, c}},  // fastest
        {45, {b, c}},  // lowest rarity
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.selector);
        model.enemySkill = SkillEffect{102};
        model.enemySkill.setParam(1, k.selector);
        std::vector<BattleCard*> picked;
        for (const auto& t : model.getEnemySkillTargets()) picked.push_back(t.card);
        EXPECT_EQ(k.picked, picked);
    }
    // The second list: the low byte's slots, then the second byte's selector.
    model.enemySkill = SkillEffect{103};
    // The value is 34 + 512 = 546: bits 1 and 5 name two empty slots, and the second byte, 2,
    // picks the lowest life, which a and b share at 300.
    model.enemySkill.setParam(1, 0b100010 | 2 << 8);
    const auto both = model.getEnemySkillTargets_2();
    // Slots named by bits come first and may be empty; the selector's cards follow in slot order.
    ASSERT_EQ(4u, both.size());
    EXPECT_EQ(&model.slot(1), both[0].slot);
    EXPECT_EQ(&model.slot(5), both[1].slot);
    EXPECT_EQ(a, both[2].card);
    EXPECT_EQ(b, both[3].card);
}

// With no target there may be no animation whose end could finish the action, so the model has to
// finish it by itself. Each row checks that no flag, pending effect or timeline entry stays
// behind.
TEST_F(EnemySkillRun, AnEmptyPickEndsTheActionWithEveryYoukaiNearDeath) {
    struct Case {
        const char* name;
        int type;
        std::vector<int> params;
        // Animations expected although nobody can be picked.
        std::size_t animations;
    };
    const Case cases[] = {
        {"102 on the weakest", 102, {41, 1, 100}, 0},
        {"109 on an attribute", 109, {1, 1, 100, 3}, 0},
        {"110 with a rate", 110, {0, 1, 100}, 0},
        {"129 one per target", 129, {2 << 8, 0, 30, 0}, 0},
        {"130 one per target", 130, {2 << 8, 3, 0}, 0},
        {"131 one per slot", 131, {2 << 8, 10, 10, 10, 5, 0}, 0},
        {"116 centred all the same", 116, {2 << 8, 10, 10, 10, 0, 5}, 1},
    };
    // Life 0 keeps the youkai on their slots but takes them out of what the selectors may choose.
    for (int i = 0; i < 3; ++i) youkai(i)->setNowHP(0);
    BattleCard* e = enemy(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyAction* a = skill(c.type, {});
        a->setParam1(c.params[0]);
        a->setParam2(c.params[1]);
        a->setParam3(c.params[2]);
        if (c.params.size() > 3) a->setParam4(c.params[3]);
        run(e, a);
        EXPECT_EQ(c.animations, view.effects.size());
        EXPECT_FALSE(model.getAnyoneActing());
        EXPECT_FALSE(model.getEnemyAttacking());
        EXPECT_EQ(0, model.pendingEffectCount);
        EXPECT_TRUE(model.timeline().idle());
    }
}

TEST_F(EnemySkillRun, AHealerWithALimitOfTwoHealsThreeTimesThenOnlyShowsItsFrame) {
    BattleCard* e = enemy(0, 1000);
    e->setNowHP(100);
    std::vector<int> life;
    for (int i = 0; i < 4; ++i) {
        // Each heal gives 10 % of 1000. The limit of 2 still lets a third heal through, so life
        // goes 200, 300, 400 and the fourth use adds nothing, yet its action ends normally.
        run(e, skill(107, {0, 10, 2}));
        life.push_back(e->getNowHP());
        EXPECT_FALSE(model.getAnyoneActing());
    }
    EXPECT_EQ((std::vector<int>{200, 300, 400, 400}), life);
    EXPECT_EQ(3, e->getHealCount());
}

TEST_F(EnemySkillRun, ReviveBringsBackFollowersOrStrikesWhenNoneCanReturn) {
    CCArray* rows = CCArray::create();
    // The rows stand for enemy places 0 to 2, which are slots 6 to 8. Only place 0 is filled
    // below.
    for (int boss : {0, 1, 0}) {
        EnemyInfo* row = EnemyInfo::create();
        row->setBossFlag(boss);
        row->setMaxLife(600);
        row->setLife(600);
        row->setAttribute(3);
        rows->addObject(row);
    }
    BattleStageInfo* stage = BattleStageInfo::create();
    stage->setEnemies(rows);
    CCArray* stages = CCArray::create();
    stages->addObject(stage);
    model.setStages(stages);
    // The revivable enemies are looked up in the stage of the current round, so the index has to
    // point at the one stage built here.
    model.roundIndex = 0;
    BattleCard* y = youkai(3);
    BattleCard* user = enemy(0);
    user->setAttribute(2);
    // Slot 7 is empty but its enemy is a boss; slot 8's follower can come back.
    EXPECT_EQ((std::vector<int>{2}), model.getResurrectionTargets());
    run(user, skill(128, {2, 50}, 50, "蘇れ"));
    ASSERT_EQ(2u, model.getEnemies().size());
    BattleCard* back = model.slot(8).getCard();
    ASSERT_NE(nullptr, back);
    // The second parameter is the share of life on return: 50 % of 600.
    EXPECT_EQ(300, back->getNowHP());
    EXPECT_EQ((std::vector<int>{99}), view.effects);
    EXPECT_EQ((std::vector<std::string>{"蘇れ"}), view.messages);
    EXPECT_EQ(1000, y->getNowHP());
    EXPECT_FALSE(model.getAnyoneActing());

    // Nothing left to revive: no message, a strike of the user's own attribute on an occupied slot.
    run(user, skill(128, {2, 50}, 50, "蘇れ"));
    EXPECT_EQ((std::vector<std::string>{""}), view.messages);
    EXPECT_EQ((std::vector<int>{5}), view.effects);
    // Slot 3 holds the only youkai, so the strike can land nowhere else.
    EXPECT_EQ(&model.slot(3), view.effectPlaces[0].second);
    EXPECT_LT(y->getNowHP(), 1000);
    EXPECT_FALSE(model.getAnyoneActing());
}

TEST_F(EnemySkillRun, HitStatusesCountdownsAndFloorCursesLandWhereTheListsSay) {
    BattleCard* y0 = youkai(0);
    BattleCard* y3 = youkai(3);
    y3->setNowHP(200);
    BattleCard* e = enemy(0, 100000);

    // A 1 in the fifth place makes the status count uses, and the sixth place gives how many: 2.
    run(e, skill(113, {0b000001, 1, 100, 0, 1, 2}));
    ASSERT_EQ(1u, effectsOf(y0, 9).size());
    EXPECT_TRUE(effectsOf(y0, 9)[0].countsUses());
    EXPECT_EQ(2, effectsOf(y0, 9)[0].count());

    // Here the fifth place is 0 and the sixth gives a time of 4 instead; the second place, 3, ends
    // up in the status's param 4.
    run(e, skill(114, {0b000001, 3, 100, 0, 0, 4}));
    ASSERT_EQ(1u, effectsOf(y0, 10).size());
    EXPECT_EQ(3, effectsOf(y0, 10)[0].param(4));
    EXPECT_FLOAT_EQ(4.f, effectsOf(y0, 10)[0].remainingTime);

    // Gives skill 115 something to strip: it removes the type 5 effect and leaves the type 10
    // status from the previous run.
    y0->addSkillEffect(effect(5, {0, 30}));
    run(e, skill(115, {0b000001, 1, 100}));
    EXPECT_TRUE(effectsOf(y0, 5).empty());
    EXPECT_FALSE(effectsOf(y0, 10).empty());

    // A countdown replaces the one present; the floor curse goes on the slot of the weakest youkai.
    y3->addSkillEffect(effect(130, {0, 5}, 9999.f));
    // No slot bits, only selector 2 in the second byte, which finds y3 with its 200 life. The old
    // count of 5 gives way to 3 rather than standing beside it.
    run(e, skill(130, {2 << 8, 3, 0}));
    ASSERT_EQ(1u, effectsOf(y3, 130).size());
    EXPECT_EQ(3, effectsOf(y3, 130)[0].count());
    // Bit 0 names slot 0 and the selector adds slot 3, so two floors and two animations result;
    // the fifth parameter, 8, is the curse's time.
    run(e, skill(131, {0b000001 | 2 << 8, 10, 10, 10, 8, 0}));
    EXPECT_TRUE(model.slot(0).isFloorShown());
    EXPECT_TRUE(model.slot(3).isFloorShown());
    EXPECT_FALSE(model.slot(1).isFloorShown());
    EXPECT_FLOAT_EQ(8.f, model.slot(3).getSkillEffects()[0].remainingTime);
    EXPECT_EQ(2u, view.effects.size());
    EXPECT_FALSE(model.getAnyoneActing());
}
