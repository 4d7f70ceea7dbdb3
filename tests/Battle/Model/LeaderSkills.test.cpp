/*
 * Checks what leader skills do to the youkai's stats, how stages are classified, and which leader
 * skills act when a round starts. A leader skill is a record of a kind and parameters in the
 * model; the stats are worked out again from all records when the model resets its cards, when
 * life changes, and at a round's start or a field entry. A test that edits a record or sets life
 * directly therefore resets the cards before it reads stats that depend on them. The fixtures
 * build on each other: the stage fixture creates the rounds, and the round fixture adds hooks that
 * note the animations played.
 */
#include "BattleModelFixture.h"

#include "BattleStageInfo.h"
#include "CCAutoreleasePool.h"
#include "EnemyInfo.h"

#include <algorithm>
#include <vector>

class LeaderSkills : public BattleModelFixture {
protected:
    // Appending a record changes no card by itself, so most tests call this before they place
    // youkai. Parameters are filled from index 0, and those not given keep their defaults.
    void lead(int kind, std::initializer_list<int> params) {
        LeaderSkillEffect e;
        e.kind = kind;
        int n = 0;
        for (int p : params) e.params[static_cast<std::size_t>(n++)] = p;
        model.leaderSkillEffects.push_back(e);
    }
};

TEST_F(LeaderSkills, LifeBonusesCompoundAndLifeKeepsItsShare) {
    lead(1, {10, 10, 0, 0});
    lead(1, {10, 10, 0, 0});
    BattleCard* c = youkai(0, 1000);
    // The second bonus applies to the raised value: 1000 * 1.1 * 1.1 = 1210, where adding the
    // percentages would give 1200.
    EXPECT_EQ(1210, c->getMaxHP_withSkill());
    EXPECT_EQ(1210, c->getNowHP());
    c->addNowHP(-605);
    // Exactly half of the raised maximum. A life change works the stats out again, and the life
    // must come through that unchanged.
    EXPECT_EQ(605, c->getNowHP());
}

TEST_F(LeaderSkills, TheSelectorPicksEveryYoukaiOrOneAttribute) {
    // The first parameter selects: 10 is everyone, and 12 is attribute 2. Then follow the
    // percentages for life, attack and defence.
    lead(1, {12, 0, 50, 20});
    BattleCard* wood = youkai(0, 1000, 1);
    BattleCard* fire = youkai(1, 1000, 2);
    EXPECT_EQ(100, wood->getAttackWithLS());
    EXPECT_EQ(150, fire->getAttackWithLS());
    EXPECT_EQ(120, fire->getDefenseWithLS());
    model.leaderSkillEffects.front().params[0] = 10;
    // The record was edited in place, which the cards don't notice until they are reset.
    model.resetCardStatus3(false);
    EXPECT_EQ(150, wood->getAttackWithLS());
}

TEST_F(LeaderSkills, EnemiesKeepTheirBaseStats) {
    lead(1, {10, 50, 50, 50});
    lead(19, {10, 30, 40});
    BattleCard* foe = enemy(0, 800);
    foe->setSpeed(20);
    youkai(0);
    // Works the stats out once more with the foe and a youkai both on the field, so the bonuses
    // are in force while the foe keeps 800, 100 and 20.
    model.resetCardStatus3(false);
    EXPECT_EQ(800, foe->getMaxHP_withSkill());
    EXPECT_EQ(100, foe->getAttackWithLS());
    EXPECT_EQ(20, foe->getSpeedWithLS());
}

TEST_F(LeaderSkills, ALifeThresholdBonusComesAndGoesWithLife) {
    lead(17, {10, 0, 50, 0, 50});  // attack + 50 % at half life or more
    BattleCard* c = youkai(0, 1000);
    // The fifth parameter is the threshold. 500 of 1000 is exactly 50 % and still counts; 499 does
    // not.
    EXPECT_EQ(150, c->getAttackWithLS());
    c->addNowHP(-500);
    EXPECT_EQ(150, c->getAttackWithLS());
    c->addNowHP(-1);
    EXPECT_EQ(100, c->getAttackWithLS());

    lead(18, {10, 20, 0, 0, 30});  // life + 20 % at 30 % life or less
    c->setNowHP(300);
    model.resetCardStatus3(false);
    EXPECT_EQ(1200, c->getMaxHP_withSkill());
    // The share is kept: 300 * 1200 / 1000 = 360. The threshold is met at exactly 30 %.
    EXPECT_EQ(360, c->getNowHP());
}

TEST_F(LeaderSkills, LifeFollowsAChangedMaximumInWholeNumbers) {
    // The ratio in single precision turns 13 of 22 into 12 of 22 at any life change; whole numbers don't.
    BattleCard* c = youkai(0, 22);
    c->setNowHP(13);
    model.resetCardStatus3(false);
    EXPECT_EQ(13, c->getNowHP());
    lead(1, {10, 50, 0, 0});
    model.resetCardStatus3(false);
    EXPECT_EQ(33, c->getMaxHP_withSkill());
    // The fraction is cut off, not rounded.
    EXPECT_EQ(19, c->getNowHP());  // 13 * 33 / 22 = 19.5
    model.leaderSkillEffects.clear();
    // With true the life is left as it is. Keeping the share would bring 19 * 22 / 33, cut to 12.
    model.resetCardStatus3(true);
    EXPECT_EQ(22, c->getMaxHP_withSkill());
    EXPECT_EQ(19, c->getNowHP());
}

TEST_F(LeaderSkills, ScaledBonusesByKind) {
    struct Case {
        const char* what;
        int kind;
        std::vector<int> params;
        std::function<void(CardBattleModel&)> state;
        int attack;  // of the youkai in slot 0 (base 100, rank 1, speed 40)
    };
    // Counted bonuses stop at the fifth parameter: 5 possessions count as 2, round index 1 is the
    // second round and gives 20 %, and index 7 counts as 3 rounds. Rank share and fewer alive work
    // in hundredths of a percent: 3 cards * 1000 is 30 %, while 3 * 10 stays below one percent and
    // gives nothing. The missing attribute is 4, as the cards have 1, 2 and 3.
    const Case cases[] = {
        {"possessions", 3, {0, 0, 10, 0, 2}, [](CardBattleModel& m) { m.possessionCount = 5; }, 120},
        {"rounds before the first", 9, {0, 0, 10, 0, 3}, [](CardBattleModel&) {}, 100},
        {"rounds", 9, {0, 0, 10, 0, 3}, [](CardBattleModel& m) { m.roundIndex = 1; }, 120},
        {"rounds capped", 9, {0, 0, 10, 0, 3}, [](CardBattleModel& m) { m.roundIndex = 7; }, 130},
        {"species", 10, {7, 0, 25, 0}, [](CardBattleModel&) {}, 125},
        {"other species", 10, {8, 0, 25, 0}, [](CardBattleModel&) {}, 100},
        {"slowness", 11, {10, 0, 5, 0}, [](CardBattleModel&) {}, 103},  // (100 - 40) * 5 % = 3 %
        {"rank share", 12, {10, 0, 1000, 0}, [](CardBattleModel&) {}, 130},  // 3 of rank 1
        {"rank share below a percent", 12, {10, 0, 10, 0}, [](CardBattleModel&) {}, 100},
        {"fewer alive", 13, {10, 0, 1000, 0}, [](CardBattleModel&) {}, 150},  // 7 - 2 alive
        {"back row", 21, {10, 0, 10, 0, 0, 30, 0}, [](CardBattleModel&) {}, 110},
        {"reserves used", 26, {10, 0, 0, 10, 0}, [](CardBattleModel& m) { m.reserveAvailable = {true, false, true, true}; }, 110},
        {"attributes present", 20, {10, 1, 1, 0, 0, 0, 0, 40, 0}, [](CardBattleModel&) {}, 140},
        {"attribute missing", 20, {10, 1, 1, 0, 1, 0, 0, 40, 0}, [](CardBattleModel&) {}, 100},
    };
    for (const auto& k : cases) {
        // A model of its own, so no count, round or record carries over to the next row.
        CardBattleModel m;
        m.reserveAvailable = {true, true, true, true};
        k.state(m);
        LeaderSkillEffect e;
        e.kind = k.kind;
        for (std::size_t i = 0; i < k.params.size(); ++i) e.params[i] = k.params[i];
        m.leaderSkillEffects.push_back(e);
        const auto add = [&m](int slotIndex, int attribute) {
            BattleCard* c = m.createCard();
            c->setType(BattleCard::kYoukai);
            c->setMaxHP(100), c->setNowHP(100), c->setAttack(100), c->setSpeed(40);
            c->setAttribute(attribute), c->setRank(1), c->setSpecies(7);
            // The card gets its slot before it joins the youkai, since the row bonus goes by the
            // slot.
            m.setYoukaiSlots(&m.slot(slotIndex), c);
            m.addYoukaisArray(c, false);
            return c;
        };
        BattleCard* first = add(0, 1);
        add(1, 2);
        add(3, 3);
        // Leaves two alive for the kind that counts the living, while the rank share still counts
        // all three.
        m.slot(3).getCard()->setNowHP(0);
        // Life was set directly and the cards came one by one, so the stats are worked out once
        // more with the whole side present.
        m.resetCardStatus3(false);
        EXPECT_EQ(k.attack, first->getAttackWithLS()) << k.what;
        // Slot 3 is in the back row and takes the other percentage, 30, from the same record.
        if (k.kind == 21) {
            EXPECT_EQ(130, m.slot(3).getCard()->getAttackWithLS()) << k.what;
        }
    }
}

TEST_F(LeaderSkills, SpeedAndLuckFromLeaderSkillsNeverGoBelowNothing) {
    // These are points, not percentages: 20 - 30 stops at 0, and 3 + 5 = 8. Selector 11 leaves the
    // fire youkai alone.
    lead(19, {11, -30, 5});
    BattleCard* wood = youkai(0, 100, 1);
    wood->setSpeed(20);
    wood->setLuck(3);
    BattleCard* fire = youkai(1, 100, 2);
    fire->setSpeed(20);
    EXPECT_EQ(0, wood->getSpeedWithLS());
    EXPECT_EQ(8, wood->getLuckWithLS());
    EXPECT_EQ(20, fire->getSpeedWithLS());
}

TEST_F(LeaderSkills, AnUnknownIdAddsARecordThatDoesNothing) {
    model.addLeaderSkill(123456);
    ASSERT_EQ(1u, model.leaderSkillEffects.size());
    // Kind 0 matches none of the bonuses, so the record can stay in the list.
    EXPECT_EQ(0, model.leaderSkillEffects[0].kind);
    BattleCard* c = youkai(0, 1000);
    EXPECT_EQ(1000, c->getMaxHP_withSkill());
}

// ---- Stages ----

class Stages : public BattleModelFixture {
protected:
    // The stage objects come from create() and are also held by the autorelease pool. The model
    // lets go of them first, then the pools are emptied, so the objects don't outlive the test.
    void TearDown() override {
        model.setStages(nullptr);
        BattleModelFixture::TearDown();
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // One stage per list of enemies, each enemy given as its boss flag (a negative flag: a first strike).
    void stages(std::initializer_list<std::initializer_list<int>> flags) {
        auto* list = CCArray::create();
        for (const auto& stageFlags : flags) {
            auto* enemies = CCArray::create();
            for (int f : stageFlags) {
                auto* e = EnemyInfo::create();
                e->setBossFlag(f < 0 ? -f : f);
                if (f < 0) {
                    auto* firsts = CCArray::create();
                    // An empty pattern list is enough: what counts for the stage is that the enemy
                    // has a first strike entry.
                    firsts->addObject(AttackPatternInfos::create());
                    e->setFirstAttacks(firsts);
                }
                enemies->addObject(e);
            }
            auto* stage = BattleStageInfo::create();
            stage->setEnemies(enemies);
            list->addObject(stage);
        }
        model.setStages(list);
    }
};

TEST_F(Stages, StageKindsAndFirstStrikes) {
    // The -0 is plain 0, so the first strike of that stage comes from its second enemy alone.
    stages({{0, 0}, {4, 3}, {2, 4}, {0, 2}, {-0, -2}, {}});
    struct Case {
        int index, kind;
        bool firstStrike;
    };
    // Index 5 is a stage without enemies, 6 lies past the end and -1 before the start; all three
    // read as kind 0 without a first strike.
    for (const auto& c : {Case{0, 0, false}, Case{1, 1, false}, Case{2, 4, false}, Case{3, 2, false},
                          Case{4, 2, true}, Case{5, 0, false}, Case{6, 0, false}, Case{-1, 0, false}}) {
        EXPECT_EQ(c.kind, model.checkBossFlag(c.index)) << c.index;
        EXPECT_EQ(c.firstStrike, model.checkFirstAttack(c.index)) << c.index;
    }
    // A stage without enemies is still a round; the number of stages sets the limit.
    EXPECT_TRUE(model.roundValid(5));
    EXPECT_FALSE(model.roundValid(6));

    // The tutorial disregards the stage list: the same indexes now give no boss and no first
    // strike, and round 0 is the only valid one.
    model.tutorialBattle = 1;
    EXPECT_EQ(0, model.checkBossFlag(1));
    EXPECT_FALSE(model.checkFirstAttack(4));
    EXPECT_TRUE(model.roundValid(0));
    EXPECT_FALSE(model.roundValid(1));
}

TEST(PartySlots, TheTenPartyPositionsOnTheSixSlots) {
    // Indexed by party position. Positions 0 to 4 and 9 fill the six slots once each; 5 to 8 have
    // no slot and give -1, as do positions outside the table.
    const int expected[] = {1, 2, 5, 3, 0, -1, -1, -1, -1, 4};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(expected[p], CardBattleModel::partySlot(p)) << p;
    EXPECT_EQ(-1, CardBattleModel::partySlot(10));
    EXPECT_EQ(-1, CardBattleModel::partySlot(-1));
}

// ---- At each round's start ----

class RoundStartLeaderSkills : public Stages {
protected:
    // Notes only animations tied to neither a card nor a slot, which is how a leader skill's own
    // animation arrives; effects on single youkai are left out.
    struct Effects : BattleFlowHooks {
        std::vector<int> played;
        void skillEffect(int effectNum, BattleCard* card, CardSlot* at) override {
            if (!card && !at) played.push_back(effectNum);
        }
    };
    void SetUp() override {
        Stages::SetUp();
        model.setHooks(&hooks);
        // Four stages without enemies, so up to four rounds can begin with nobody to fight.
        stages({{}, {}, {}, {}});
    }
    void TearDown() override {
        // The hooks member is destroyed before the base fixtures, so the model must drop its
        // pointer first.
        model.setHooks(nullptr);
        Stages::TearDown();
    }
    void lead(int kind, std::initializer_list<int> params, int effectNum) {
        LeaderSkillEffect e;
        e.kind = kind;
        e.effectNum = effectNum;
        // Copies without a bounds check: the list must not be longer than the record's parameters.
        std::copy(params.begin(), params.end(), e.params.begin());
        model.leaderSkillEffects.push_back(e);
    }
    // The round animation ends: the next round begins.
    void nextRound() { model.endBattleTurnEffect(); }
    Effects hooks;
};

TEST_F(RoundStartLeaderSkills, KindFiveHealsAndFillsEveryLivingYoukaiEachRound) {
    lead(5, {10, 20, 50, 30}, 55);
    BattleCard* hurt = youkai(0, 1000);
    BattleCard* fallen = youkai(1, 1000);
    hurt->setNowHP(500);
    fallen->setNowHP(0);
    nextRound();
    EXPECT_EQ(0, model.roundIndex);
    // 500 plus 20 % of 1000. The other two parameters go to skill and soul.
    EXPECT_EQ(700, hurt->getNowHP());
    EXPECT_FLOAT_EQ(50.f, hurt->getNowSkill());
    EXPECT_FLOAT_EQ(30.f, hurt->getNowSoul());
    // Life 0 shuts a youkai out: it is neither healed nor filled and has no entry in the heal
    // pool.
    EXPECT_EQ(0, fallen->getNowHP());
    EXPECT_FLOAT_EQ(0.f, fallen->getNowSkill());
    ASSERT_EQ(1u, model.healPool.size());
    EXPECT_EQ(hurt, model.healPool[0].first);
    EXPECT_EQ(200, model.healPool[0].second);
    nextRound();
    EXPECT_EQ(900, hurt->getNowHP());
    EXPECT_FLOAT_EQ(100.f, hurt->getNowSkill());
    // One animation per round, not one per youkai.
    EXPECT_EQ((std::vector<int>{55, 55}), hooks.played);
}

TEST_F(RoundStartLeaderSkills, KindNineRaisesTheStatsAtEachRoundUpToItsLimit) {
    lead(9, {10, 0, 10, 0, 2}, 99);  // attack + 10 % a round, for two rounds
    BattleCard* c = youkai(0, 1000);
    // No life changes between the rounds: only the round's start brings the bonus.
    const int expected[] = {110, 120, 120, 120};
    for (int round = 0; round < 4; ++round) {
        nextRound();
        EXPECT_EQ(expected[round], c->getAttackWithLS()) << "round " << round;
    }
    // The bonus lasts beyond its animation, which accompanies only rounds 0 and 1.
    EXPECT_EQ((std::vector<int>{99, 99}), hooks.played) << "played while the round is below the limit";
    // A kind that does not act at a round's start plays nothing.
    model.leaderSkillEffects.clear();
    lead(8, {10, 10, 10, 10}, 88);
    // The four rounds are used up; going back before the first makes the next start valid again.
    model.roundIndex = -1;
    nextRound();
    EXPECT_EQ((std::vector<int>{99, 99}), hooks.played);
}

TEST_F(RoundStartLeaderSkills, KindThreeIsCountedAgainAtEachFieldEntryWhileThePossessionsAllow) {
    lead(3, {10, 0, 10, 0, 2}, 33);  // attack + 10 % a possession, for two possessions
    BattleCard* c = youkai(0, 1000);
    BattleCard* entering = youkai(1, 1000);
    const int expected[] = {110, 120, 120};
    for (int possessions = 1; possessions <= 3; ++possessions) {
        model.possessionCount = possessions;
        // Another youkai enters, yet the stats read are those of c, so the entry counts the bonus
        // again for the whole side.
        model.cardWorldIn(entering);
        EXPECT_EQ(expected[possessions - 1], c->getAttackWithLS()) << possessions << " possessions";
    }
    // With 3 possessions the limit of 2 is passed: no animation, but the 20 % stays.
    EXPECT_EQ((std::vector<int>{33, 33}), hooks.played) << "played while the possessions are within the limit";
}
