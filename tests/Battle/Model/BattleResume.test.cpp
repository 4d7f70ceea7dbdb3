/*
 * Checks the byte stream that stores a running battle: a model is written to a string and read
 * back into another model, and the result is compared by bytes and by what stands on the field.
 * The fixture builds the fields to be stored. The bounds tests damage a valid stream at known
 * offsets and expect the check to refuse it. Those offsets and the byte list of the tiny stream
 * both repeat the writer's field order by hand, so a change of the layout has to be carried over
 * to both.
 */
#include "BattleModelFixture.h"
#include "BattleResume.h"

#include "AttackPatternInfos.h"
#include "EnemyAction.h"
#include "EnemyTurnAction.h"
#include "StreamBytes.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// The number written at the head of the stream and again at its very end. Reading takes the
// running version as an argument, and a head that differs gives OtherVersion, not Damaged.
constexpr int kVersion = 14;

// Offsets of the stream's head, fixed by its layout: the version, six positions of two floats, then
// the target slot, the round, two counters, the combo time, 30 drop totals and six empty slot lists.
constexpr std::size_t kTargetAt = 4 + 6 * 8;
// The target slot is at 4 + 48 = 52, so the round is at 56.
constexpr std::size_t kRoundAt = kTargetAt + 4;
// Skips the round and the two counters of four bytes each: 56 + 12 = 68.
constexpr std::size_t kComboTimerAt = kRoundAt + 12;
// 68 + 4 + 120 + 24 = 216. This holds only while no slot carries an effect, because then each of
// the six lists is just its count of zero; an effect on a slot would push the youkai count further
// back.
constexpr std::size_t kYoukaiCountAt = kComboTimerAt + 4 + 30 * 4 + 6 * 4;

// Overwrites four bytes in place, so the length and all later offsets stay the same. The four
// bytes from the given offset must lie inside the string.
void patchInt(std::string& bytes, std::size_t at, int value) { std::memcpy(&bytes[at], &value, 4); }
void patchFloat(std::string& bytes, std::size_t at, float value) { std::memcpy(&bytes[at], &value, 4); }

// Builds the full nesting with one element at each level: list, pattern, turn, group, action. The
// 4 in the innermost action is what the round trip looks for, to show that every level was
// restored.
CCArray* patterns(int lifeRate, int turnType) {
    EnemyAction* action = EnemyAction::create();
    action->setType(turnType);
    action->setParam5(4);
    EnemyActions* group = EnemyActions::create();
    group->setProbability(100);
    CCArray* actions = CCArray::create();
    actions->addObject(action);
    group->setActions(actions);
    EnemyTurnAction* turn = EnemyTurnAction::create();
    CCArray* groups = CCArray::create();
    groups->addObject(group);
    turn->setActions(groups);
    CCArray* turns = CCArray::create();
    turns->addObject(turn);
    AttackPatternInfos* pattern = AttackPatternInfos::create();
    pattern->setLifeRate(lifeRate);
    pattern->setTurnActions(turns);
    CCArray* all = CCArray::create();
    all->addObject(pattern);
    return all;
}

class BattleResumeTest : public BattleModelFixture {
protected:
    BattleResume::Layout layout() const {
        BattleResume::Layout l;
        // Every slot gets its own position, from (100, 700.5) to (150, 705.5), so swapped slots or
        // swapped coordinates would show in the comparison.
        for (int i = 0; i < 6; ++i) l.enemySlots[static_cast<std::size_t>(i)] = {100.f + 10.f * i, 700.5f + i};
        return l;
    }

    // A battle in the middle of its second round: effects on cards and slots, a charging boss with
    // patterns, a youkai near death, collected drops and a running kill chain.
    void fillBattle() {
        BattleCard* leader = youkai(1);
        leader->setNowATB(42.5f);
        leader->setNowSoul(33.f);
        leader->setNowSkill(12.25f);
        leader->setID("100030");
        leader->setHyouiID("100031");
        leader->addSkillEffect(effect(3, {10, 0, 0, 5}, 4.5f));
        leader->addSkillEffect(effect(130, {0, 2}, 99.f));
        BattleCard* fallen = youkai(4, 800);
        // A youkai without life stays part of the stored field while it is near death, unlike an
        // enemy without life, which is left out.
        fallen->setNowHP(0);
        fallen->enterNearDeath();
        leader->setMaxHP3(120);
        model.slot(2).addSkillEffect(effect(131, {5, 0, 0, 9}, 7.f));

        BattleCard* zako = enemy(0);
        zako->setNamePre("小");
        zako->setNameMain("鬼");
        zako->setMaterialAttribute(12);
        zako->setMaterialAmount(3);
        // Enemies follow the six youkai slots, so index 3 is slot 9.
        BattleCard* boss = enemy(3, 5000);
        boss->setBossFlag(1);
        boss->setNowHP(2750);
        boss->turnCounter = 2;
        boss->setAttackPatterns(patterns(50, 1));
        boss->setFirstAttacks(patterns(0, 2));
        EnemyAction* charge = EnemyAction::create();
        charge->setSkillType(121);
        charge->setParam5(3);
        charge->setMessage("溜め");
        boss->setChargeAttackInfo(charge);
        boss->setIsChargeAttack(true);
        boss->addSkillEffect(effect(9, {0, 1, 2}, 0.f));
        model.setTargetEnemy(boss);

        // The second round, so a reader has to be told of at least two stages to accept this
        // stream.
        model.roundIndex = 1;
        model.comboCount = 3;
        model.possessionCount = 1;
        model.comboTimer = 1.75f;
        model.dropTotals[0] = 1200;
        model.dropTotals[13] = 2;
        model.dropTotals[21] = 1;
        model.reserveAvailable = {true, false, true, false};
        model.killCombo = 4;
        model.killComboTimer = 2.5f;
        model.killComboDefeatPoints = 90;
        model.killComboBonusPoints = 130;
        model.defeatPointTotal = 400;
        model.maxDamage = 9876;
        model.movementCount = 17;
    }
};

// Writing the restored model again compares every stored field at once, including those not looked
// at one by one. The checks after it cover what equal bytes cannot show: links between cards and
// slots, the emptied queue and the cleared action flag.
TEST_F(BattleResumeTest, RoundTripRestoresTheFieldAndWritesTheSameBytesAgain) {
    fillBattle();
    const std::string bytes = BattleResume::write(model, layout(), kVersion);

    CardBattleModel restored;
    // Whatever stood on the field before the read leaves it.
    BattleCard* stale = restored.createCard();
    // Slot 0 is empty in the stored battle, so nothing from the stream would replace this card;
    // the read has to clear it away itself.
    restored.setYoukaiSlots(&restored.slot(0), stale);
    restored.addYoukaisArray(stale, false);
    restored.addAttackQueue(stale);
    restored.setAnyoneActing(true);
    BattleResume::Layout back;
    ASSERT_EQ(BattleResume::Result::Usable, BattleResume::read(bytes, kVersion, 3, restored, &back));

    EXPECT_EQ(bytes, BattleResume::write(restored, back, kVersion));
    EXPECT_EQ(layout().enemySlots, back.enemySlots);
    EXPECT_TRUE(restored.getAttackQueue().empty());
    EXPECT_FALSE(restored.getAnyoneActing());
    EXPECT_EQ(nullptr, restored.slot(0).getCard());
    ASSERT_EQ(2u, restored.getYoukais().size());
    BattleCard* fallen = restored.slot(4).getCard();
    ASSERT_NE(nullptr, fallen);
    EXPECT_EQ(4, fallen->getSlotNo());
    EXPECT_TRUE(fallen->isNearDeath());
    EXPECT_FLOAT_EQ(BattleTunables::current().nearDeathTime, fallen->nearDeathTimer());
    EXPECT_EQ(120, restored.slot(1).getCard()->getMaxHP3());
    EXPECT_EQ(2, restored.slot(1).getCard()->getSkillEffects().back().count());
    EXPECT_TRUE(restored.slot(2).isFloorShown());

    BattleCard* boss = restored.getTargetEnemy();
    ASSERT_NE(nullptr, boss);
    EXPECT_EQ(boss, restored.slot(9).getCard());
    // The slot knows its enemy, but the enemy does not point back to the slot. Only youkai have
    // that link.
    EXPECT_EQ(nullptr, boss->slot());
    EXPECT_EQ(2, boss->turnCounter);
    ASSERT_NE(nullptr, boss->getChargeAttackInfo());
    EXPECT_EQ(3, boss->getChargeAttackInfo()->getParam5());
    EXPECT_EQ("溜め", boss->getChargeAttackInfo()->getMessage());
    // The array hands out plain objects, so the cast also checks that the right type was rebuilt;
    // a wrong one gives null and stops the test before it is used.
    auto* pattern = dynamic_cast<AttackPatternInfos*>(boss->getAttackPatterns()->objectAtIndex(0));
    ASSERT_NE(nullptr, pattern);
    EXPECT_EQ(50, pattern->getLifeRate());
    auto* turn = dynamic_cast<EnemyTurnAction*>(pattern->getTurnActions()->objectAtIndex(0));
    ASSERT_NE(nullptr, turn);
    auto* group = dynamic_cast<EnemyActions*>(turn->getActions()->objectAtIndex(0));
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(4, dynamic_cast<EnemyAction*>(group->getActions()->objectAtIndex(0))->getParam5());
    EXPECT_EQ(1u, boss->getFirstAttacks()->count());
    EXPECT_EQ("小", restored.slot(6).getCard()->getNamePre());
    EXPECT_EQ(1200, restored.dropTotals[0]);
    EXPECT_EQ(130, restored.killComboBonusPoints);
}

TEST_F(BattleResumeTest, ADeadEnemyIsSkippedWithoutBreakingTheRecordsAfterIt) {
    enemy(0);
    BattleCard* dead = enemy(1);
    dead->setNowHP(0);
    // The patterns make this record longer than its neighbours'. If any part of it were written,
    // or the enemy were still counted, the card and the counters after it would be read from the
    // wrong place.
    dead->setAttackPatterns(patterns(100, 1));
    BattleCard* last = enemy(2, 640);
    last->setNowHP(321);
    last->setDefeatPoint(55);
    model.setTargetEnemy(last);
    model.movementCount = 8;

    CardBattleModel restored;
    ASSERT_EQ(BattleResume::Result::Usable,
              BattleResume::read(BattleResume::write(model, layout(), kVersion), kVersion, 1, restored, nullptr));
    ASSERT_EQ(2u, restored.getEnemies().size());
    EXPECT_EQ(nullptr, restored.slot(7).getCard());
    // The last enemy keeps its own slot, 6 + 2 = 8, and does not move up into the gap.
    BattleCard* after = restored.slot(8).getCard();
    ASSERT_NE(nullptr, after);
    EXPECT_EQ(after, restored.getTargetEnemy());
    EXPECT_EQ(321, after->getNowHP());
    EXPECT_EQ(55, after->getDefeatPoint());
    EXPECT_EQ(8, restored.movementCount);
}

// Pins the layout itself. The round trip would still pass if writer and reader were changed
// together, but this list would not, and streams stored earlier would no longer fit.
TEST_F(BattleResumeTest, TinyStreamHasTheseBytes) {
    BattleCard* card = youkai(5, 300);
    card->setNowHP(250);
    card->setAttack(40);
    card->setDefense(20);
    card->setSpeed(7);
    card->setLuck(0);
    card->setNowATB(50.f);
    card->setID("9");
    card->setSkillID(0);
    card->setRank(2);
    card->setAttribute(3);
    model.roundIndex = 0;
    model.dropTotals[1] = 6;
    BattleResume::Layout l;
    l.enemySlots[0] = {1.5f, -2.f};

    lvtest::StreamBytes s;
    s.i32(kVersion).f32(1.5f).f32(-2.f);
    for (int i = 0; i < 5; ++i) s.f32(0.f).f32(0.f);
    // Target -1 means that no enemy is chosen; then come the round, the two counters and the combo
    // time.
    s.i32(-1).i32(0).i32(0).i32(0).f32(0.f);
    for (int i = 0; i < 30; ++i) s.i32(i == 1 ? 6 : 0);
    for (int i = 0; i < 6; ++i) s.i32(0);
    // One youkai, standing in slot 5; its record begins after these two numbers.
    s.i32(1).i32(5);
    s.i32(300).i32(40).i32(20).i32(7).i32(0);   // base stats
    s.boolean(false).f32(0.f).i32(0);           // near death, its timer, the turn counter
    s.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);  // boss flag .. type (0, a youkai)
    s.i32(5);                                   // the slot link
    s.i32(250).f32(50.f).f32(0.f).f32(0.f);     // life and gauges
    s.i32(0).i32(0).i32(0);                     // stat changes
    s.i32(3).i32(0).i32(2).i32(10);             // attribute, species, rank, cost
    // The size of 4 is set neither by the fixture nor by this test; it is what the card holds
    // without being told.
    s.i32(0).i32(0).i32(4);                     // possession flag, skill, size
    for (int i = 0; i < 6; ++i) s.i32(0);       // drops and defeat point
    s.boolean(false).i32(0);                    // virtue, bonus
    s.str("").str("").str("").str("9").str("");
    s.absent().i32(0).absent();                 // patterns, heal count, first strikes
    s.i32(0).boolean(false);                    // no effects, no charge
    s.i32(0);                                   // no enemies
    // One flag for each of the four reserves.
    for (int i = 0; i < 4; ++i) s.boolean(false);
    // The kill chain and the running totals, then the version for the second time.
    s.i32(0).f32(0.f).i32(0).i32(0).i32(0).i32(0).i32(0).i32(kVersion);
    EXPECT_EQ(s.bytes(), BattleResume::write(model, l, kVersion));
}

}  // namespace

namespace {

class BattleResumeBoundsTest : public BattleResumeTest {};

TEST_F(BattleResumeBoundsTest, AStreamIsUsableOnlyInBoundsAndOfTheRunningVersion) {
    youkai(0);
    youkai(1);
    enemy(2);
    model.roundIndex = 1;
    const std::string base = BattleResume::write(model, layout(), kVersion);
    CardBattleModel one;
    BattleCard* single = one.createCard();
    one.setYoukaiSlots(&one.slot(0), single);
    one.addYoukaisArray(single, false);
    // The second youkai's slot index follows the count, the first index and the first record.
    const std::size_t firstRecord = kYoukaiCountAt + 8;
    CardBattleModel none;
    // The streams of a field with one card and of an empty field differ by a slot index and a
    // record, so taking off the index's 4 bytes leaves the record's size. It fits the fixture's
    // youkai because neither card has strings, effects or patterns, the parts whose length varies.
    const std::size_t cardSize =
        BattleResume::write(one, layout(), kVersion).size() - BattleResume::write(none, layout(), kVersion).size() - 4;
    const std::size_t secondIndex = firstRecord + cardSize;
    const float nan = std::numeric_limits<float>::quiet_NaN();

    using R = BattleResume::Result;
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        int stages;
        R expected;
    };
    // With two stages the valid rounds are 0 and 1, and a stage count of -1 switches the upper
    // limit off, so round 5 passes. The version with bit 24 set differs only after zero bytes,
    // where a comparison as text would already have stopped. Offset 8 is the y of the first
    // position. The cut leaves the second index and 16 bytes of its record.
    const Case cases[] = {
        {"as written", [](std::string&) {}, 2, R::Usable},
        {"stages not known yet", [](std::string& b) { patchInt(b, kRoundAt, 5); }, -1, R::Usable},
        {"another version", [](std::string& b) { patchInt(b, 0, kVersion + 1); }, 2, R::OtherVersion},
        {"differs past a zero byte", [](std::string& b) { patchInt(b, 0, kVersion | 1 << 24); }, 2, R::OtherVersion},
        {"empty", [](std::string& b) { b.clear(); }, 2, R::OtherVersion},
        {"round past the last stage", [](std::string& b) { patchInt(b, kRoundAt, 2); }, 2, R::Damaged},
        {"round before the first", [](std::string& b) { patchInt(b, kRoundAt, -2); }, 2, R::Damaged},
        {"target slot 6", [](std::string& b) { patchInt(b, kTargetAt, 6); }, 2, R::Damaged},
        {"target slot -2", [](std::string& b) { patchInt(b, kTargetAt, -2); }, 2, R::Damaged},
        {"combo time not a number", [nan](std::string& b) { patchFloat(b, kComboTimerAt, nan); }, 2, R::Damaged},
        {"position infinite",
         [](std::string& b) { patchFloat(b, 8, std::numeric_limits<float>::infinity()); }, 2, R::Damaged},
        {"seven youkai", [](std::string& b) { patchInt(b, kYoukaiCountAt, 7); }, 2, R::Damaged},
        {"negative youkai count", [](std::string& b) { patchInt(b, kYoukaiCountAt, -1); }, 2, R::Damaged},
        {"slot index 6", [](std::string& b) { patchInt(b, kYoukaiCountAt + 4, 6); }, 2, R::Damaged},
        {"a slot twice", [=](std::string& b) { patchInt(b, secondIndex, 0); }, 2, R::Damaged},
        {"cut inside a card", [=](std::string& b) { b.resize(secondIndex + 20); }, 2, R::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh copy, so it fails for its own damage alone.
        std::string bytes = base;
        c.change(bytes);
        EXPECT_EQ(c.expected, BattleResume::check(bytes, kVersion, c.stages));
    }
    // Sanity of the offsets the table relies on.
    std::string probe = base;
    // Moving the second youkai to slot 3 through the computed offset proves that it points at the
    // slot index. With a wrong offset, the cases above could be refused for some other reason.
    patchInt(probe, secondIndex, 3);
    CardBattleModel moved;
    ASSERT_EQ(R::Usable, BattleResume::read(probe, kVersion, 2, moved, nullptr));
    EXPECT_NE(nullptr, moved.slot(3).getCard());
}

// The stream is read into the very model that wrote it, with only the round made impossible: 9 of
// 3 stages. Everything else in it is valid, so a reader that applied fields before checking them
// all would leave traces.
TEST_F(BattleResumeBoundsTest, AStreamOutOfBoundsLeavesTheBattleUntouched) {
    BattleCard* standing = youkai(2);
    model.addAttackQueue(standing);
    model.roundIndex = 0;
    fillBattle();
    std::string bytes = BattleResume::write(model, layout(), kVersion);
    patchInt(bytes, kRoundAt, 9);
    // The first string has been patched, so a second one is written as the reference for the
    // comparison.
    const std::string before = BattleResume::write(model, layout(), kVersion);

    EXPECT_EQ(BattleResume::Result::Damaged, BattleResume::read(bytes, kVersion, 3, model, nullptr));
    EXPECT_EQ(before, BattleResume::write(model, layout(), kVersion));
    // The queue is not part of the stream and needs its own check; a read that succeeds empties
    // it.
    EXPECT_EQ(1u, model.getAttackQueue().size());
}

}  // namespace
