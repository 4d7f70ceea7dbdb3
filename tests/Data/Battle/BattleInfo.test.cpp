/*
 * Checks three behaviours of battle records: their byte form and its reading back, the weighted
 * draw by which an enemy turn picks one of its action groups, and the title and continue rule a
 * battle takes from the quest tables. The record tests build one populated battle and compare its
 * stream with bytes assembled by hand. The draw tests swap the random source for a fixed list of
 * numbers, and the teardown puts the default back, since the source is shared by the whole
 * process. The title tests first install small quest tables in the hub, then vary the battle type
 * and detail id.
 */
#include "BattleInfo.h"
#include "SpecialQuestBaseConditionInfos.h"
#include "SpecialQuestConditionInfos.h"
#include "SpecialQuestInfos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "BattleRandom.h"
#include "BondQuestInfos.h"
#include "CCAutoreleasePool.h"
#include "CCValue.h"
#include "MasterTableFixture.h"
#include "NormalQuestInfos.h"
#include "StreamBytes.h"

namespace {

// T is deduced from the braces, so the items of one call must share one static type. A test that
// needs a foreign element in the array adds it afterwards with addObject.
template <class T>
CCArray* arrayOf(std::initializer_list<T*> items) {
    CCArray* array = CCArray::create();
    for (T* item : items) array->addObject(item);
    return array;
}

// Builds a group holding a single action. The type plays no part in the draw: it is a label by
// which a test recognises which group was chosen.
EnemyActions* group(int probability, int type) {
    EnemyAction* action = EnemyAction::create();
    action->setType(type);
    EnemyActions* g = EnemyActions::create();
    g->setProbability(probability);
    g->setActions(arrayOf({action}));
    return g;
}

// The draw that gives d for a total of 2^k: d * 2^31 / total, exact in single precision.
long drawFor(int d, int total) { return static_cast<long>(d) * (2147483648L / total); }

// The records are autoreleased objects, so the tests hold plain pointers with no retain or
// release. They stay usable through the test body because the pool is emptied in TearDown.
class BattleRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty source brings the default generator back. Without this, a list left by one test
        // would feed the draws of the next.
        BattleRandom::setSource({});
        CCPoolManager::sharedPoolManager()->finalize();
    }

    // Each later draw comes from the list, in order.
    void drawsAre(std::vector<long> draws) {
        // The position lives behind a shared pointer because the lambda's captures are const and
        // the stored function may be copied: each copy then advances the same position. Asking for
        // more draws than were listed makes at() throw, so an unexpected extra draw fails the
        // test.
        auto next = std::make_shared<std::size_t>(0);
        BattleRandom::setSource([draws, next] { return draws.at((*next)++); });
    }

    // A battle with one stage of one enemy whose first pattern has one turn of one group of one action.
    static BattleInfo* battle() {
        // The records are built from the inside out, action first and battle last. Fields written
        // next to each other mostly hold different values, so that two swapped ones would change
        // the bytes.
        EnemyAction* action = EnemyAction::create();
        action->setType(3);
        action->setCount(2);
        action->setSkillType(7);
        action->setParam1(11);
        // Of the nine parameters the first, the fifth and the last are set. The six others stay 0,
        // which fixes the place of these three in the stream.
        action->setParam5(15);
        action->setParam9(19);
        action->setEffectNum(42);
        action->setMessage("吼");
        EnemyActions* g = EnemyActions::create();
        g->setProbability(60);
        g->setActions(arrayOf({action}));
        EnemyTurnAction* turn = EnemyTurnAction::create();
        // Set by hand, since no draw runs here to compute it. It equals the weight of the one
        // group, 60, so the stream holds 60 twice: once for the turn and once for the group.
        turn->setTotalProb(60);
        turn->setActions(arrayOf({g}));
        AttackPatternInfos* pattern = AttackPatternInfos::create();
        pattern->setLifeRate(50);
        pattern->setTurnActions(arrayOf({turn}));

        EnemyInfo* enemy = EnemyInfo::create();
        enemy->setXCoord(120);
        enemy->setYCoord(-8);
        enemy->setEnemyId("e7");
        enemy->setBossFlag(1);
        enemy->setAttribute(4);
        enemy->setRikiddoFlag(5);
        enemy->setLocalEnemyFlag(6);
        enemy->setSize(2);
        enemy->setMaxLife(900);
        enemy->setLife(850);
        enemy->setAttack(70);
        enemy->setDefense(30);
        enemy->setSpeed(12);
        enemy->setLuck(9);
        enemy->setMoneyAmount(500);
        enemy->setMaterialAttribute(3);
        enemy->setMaterialAmount(40);
        enemy->setDropCharacterId("100030");
        enemy->setDropCharacterLevel(5);
        enemy->setPrefix("兇");
        enemy->setName("鬼");
        enemy->setKanaName("oni");
        enemy->setLevel(33);
        enemy->setDefeatPoint(250);
        enemy->setAttackPatterns(arrayOf({pattern}));
        // Set to a real name on purpose: an empty icon could not show whether the stream leaves
        // the field out.
        enemy->setIcon("icon_e7.png");
        BattleStageInfo* stage = BattleStageInfo::create();
        stage->setEnemies(arrayOf({enemy}));

        BattleInfo* info = BattleInfo::create();
        info->setBattleType(BattleInfo::kBattleTypeSpecial);
        info->setQuestDetailId("sq-3");
        info->setLogId("log-9");
        info->setContinueNum(2);
        info->setBattleBackgroundId("bg5");
        info->setBattleStages(arrayOf({stage}));
        info->setIsRanking(true);
        info->setDefeatPoint(1000);
        info->setMaxDamage(4321);
        info->setMovementCount(17);
        return info;
    }
};

// The expected bytes are put together from the innermost record outwards, each finished piece
// going into the next with raw(). Comparing them as hex keeps a mismatch readable despite the
// binary content.
TEST_F(BattleRecordsTest, theKeptFormWritesEachRecordInItsOrderAndLeavesTheIconOut) {
    // Order in the stream: type, count, skill type, the nine parameters, the effect number, then
    // the message.
    const std::string action = lvtest::StreamBytes()
                                   .i32(3).i32(2).i32(7)
                                   .i32(11).i32(0).i32(0).i32(0).i32(15).i32(0).i32(0).i32(0).i32(19)
                                   .i32(42).str("吼")
                                   .bytes();
    // Pattern, turn and group follow one another with no separator: each writes its own number,
    // then the size of its list, then the list's elements.
    const std::string pattern = lvtest::StreamBytes()
                                    .i32(50).container(1)      // life rate, one turn
                                    .i32(60).container(1)      // cached total, one group
                                    .i32(60).container(1)      // weight, one action
                                    .raw(action)
                                    .bytes();
    // The list of opening moves was never set, so it is written as an absent mark and not as a
    // list of size zero. Reading gives null back for it.
    const std::string enemy = lvtest::StreamBytes()
                                  .i32(120).i32(-8).str("e7")
                                  .i32(1).i32(4).i32(5).i32(6).i32(2).i32(900).i32(850)
                                  .i32(70).i32(30).i32(12).i32(9).i32(500).i32(3).i32(40)
                                  .str("100030").i32(5).str("兇").str("鬼").str("oni").i32(33).i32(250)
                                  .container(1).raw(pattern)
                                  .absent()  // no opening-move patterns; no icon after it
                                  .bytes();
    // The background id comes before the log id, unlike the order of the setter calls above. A
    // stage has no field of its own here, so two list sizes stand directly before the enemy.
    const std::string expected = lvtest::StreamBytes()
                                     .i32(1).str("sq-3").str("bg5").str("log-9").i32(2)
                                     .container(1).container(1).raw(enemy)  // one stage of one enemy
                                     .boolean(true).i32(1000).i32(4321).i32(17)
                                     .bytes();
    ByteStream stream;
    battle()->serialize(stream);
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(stream.str()));
}

TEST_F(BattleRecordsTest, aRestoredBattleKeepsEveryFieldAndTheCachedTotalButNoIcon) {
    ByteStream stream;
    battle()->serialize(stream);
    BattleInfo* back = BattleInfo::create();
    ASSERT_TRUE(back->deserialize(stream));
    // Nothing may be left over: reading has to consume exactly the bytes that writing produced, or
    // whatever follows in a larger stream would be read from the wrong place.
    EXPECT_EQ(0u, stream.remaining());

    EXPECT_EQ(BattleInfo::kBattleTypeSpecial, back->getBattleType());
    EXPECT_EQ("sq-3", back->getQuestDetailId());
    EXPECT_EQ("log-9", back->getLogId());
    EXPECT_EQ("bg5", back->getBattleBackgroundId());
    EXPECT_EQ(2, back->getContinueNum());
    EXPECT_TRUE(back->getIsRanking());
    EXPECT_EQ(1000, back->getDefeatPoint());
    EXPECT_EQ(4321, back->getMaxDamage());
    EXPECT_EQ(17, back->getMovementCount());
    ASSERT_EQ(1u, back->getBattleStages()->count());
    auto* stage = dynamic_cast<BattleStageInfo*>(back->getBattleStages()->objectAtIndex(0));
    ASSERT_NE(nullptr, stage);
    auto* enemy = dynamic_cast<EnemyInfo*>(stage->getEnemies()->objectAtIndex(0));
    ASSERT_NE(nullptr, enemy);
    // The icon has no bytes in the stream, so the restored enemy keeps the empty default although
    // the source battle had one.
    EXPECT_EQ("", enemy->getIcon());
    EXPECT_EQ(850, enemy->getLife());
    EXPECT_EQ("100030", enemy->getDropCharacterId());
    EXPECT_EQ("兇", enemy->getPrefix());
    EXPECT_EQ("oni", enemy->getKanaName());
    EXPECT_EQ(nullptr, enemy->getFirstAttacks());
    // Writing the restored battle again covers the written fields that have no check of their own
    // above. A field missing from the stream, like the icon, cannot be noticed this way, hence the
    // separate check for it.
    ByteStream again;
    back->serialize(again);
    ByteStream original;
    battle()->serialize(original);
    EXPECT_EQ(original.str(), again.str()) << "every field came back";

    auto* pattern = dynamic_cast<AttackPatternInfos*>(enemy->getAttackPatterns()->objectAtIndex(0));
    auto* turn = dynamic_cast<EnemyTurnAction*>(pattern->getTurnActions()->objectAtIndex(0));
    // The total travels with the turn, so a restored turn draws against the stored 60.
    EXPECT_EQ(60, turn->getTotalProb());
}

// Tries each proper prefix of the stream, from no bytes at all to one byte short. Every cut gets a
// new battle, so nothing read in an earlier attempt can help a later one.
TEST_F(BattleRecordsTest, aStreamCutAnywhereIsRefused) {
    ByteStream full;
    battle()->serialize(full);
    const std::string bytes = full.str();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        ByteStream stream(bytes.substr(0, cut));
        EXPECT_FALSE(BattleInfo::create()->deserialize(stream)) << "cut at " << cut;
    }
}

TEST_F(BattleRecordsTest, aFreshBattleIsANormalQuestWithNothingInIt) {
    BattleInfo* info = BattleInfo::create();
    EXPECT_EQ(BattleInfo::kBattleTypeNormal, info->getBattleType());
    EXPECT_EQ("", info->getQuestDetailId());
    // The stage list of a new battle is null, not an empty array, so code that walks the stages
    // has to check for null first.
    EXPECT_EQ(nullptr, info->getBattleStages());
    EXPECT_FALSE(info->getIsRanking());
    EXPECT_EQ(0, info->getMovementCount());
}

TEST_F(BattleRecordsTest, aTurnChoosesItsGroupByWeight) {
    // Weights 1 and 3 (total 4): d 0 gives the first group, 1 to 3 the second. Single precision: a draw
    // just under 2^29 rounds up to it (d 1), and 2^31 - 1 rounds up to the total and falls to the first.
    struct Case {
        // Raw value handed out by the source, from 0 to 2^31 - 1. The turn scales it to d = draw *
        // total / 2^31 and takes the first group whose running sum of weights is greater than d.
        long draw;
        int expectedType;
    } cases[] = {{drawFor(0, 4), 1}, {drawFor(1, 4) - 64, 1}, {drawFor(1, 4) - 1, 2}, {drawFor(1, 4), 2},
                 {drawFor(2, 4), 2}, {drawFor(3, 4), 2},      {2147483647L, 1}};
    // Just under 2^29 single precision has steps of 32. So 2^29 - 64 is held exactly, gives d
    // slightly below 1 and the first group, while 2^29 - 1 rounds to 2^29, gives d = 1 and the
    // second.
    for (const Case& c : cases) {
        // A new turn for each case, because the first draw stores the total in the turn. The total
        // of 4 checked below is therefore summed from the weights 1 and 3 each time.
        EnemyTurnAction* turn = EnemyTurnAction::create();
        turn->setActions(arrayOf({group(1, 1), group(3, 2)}));
        drawsAre({c.draw});
        EnemyActions* chosen = turn->getOneTurnAction();
        ASSERT_NE(nullptr, chosen) << c.draw;
        EXPECT_EQ(c.expectedType, dynamic_cast<EnemyAction*>(chosen->getActions()->objectAtIndex(0))->getType())
            << c.draw;
        EXPECT_EQ(4, turn->getTotalProb()) << c.draw;
    }
}

TEST_F(BattleRecordsTest, aGroupOfWeightZeroIsNeverChosenAndNoWeightsFallToTheFirstGroup) {
    EnemyActions* a = group(2, 1);
    EnemyActions* zero = group(0, 2);
    EnemyActions* c = group(2, 3);
    EnemyTurnAction* turn = EnemyTurnAction::create();
    turn->setActions(arrayOf({a, zero, c}));
    // With weights 2, 0 and 2 the running sums are 2, 2 and 4. d = 1 is below the first sum and
    // gives a. d = 2 is the edge: it is not below 2, so it passes both a and the empty-weight
    // group and lands on c, as d = 3 does.
    drawsAre({drawFor(1, 4), drawFor(2, 4), drawFor(3, 4)});
    EXPECT_EQ(a, turn->getOneTurnAction());
    EXPECT_EQ(c, turn->getOneTurnAction());
    EXPECT_EQ(c, turn->getOneTurnAction());

    EnemyActions* first = group(0, 1);
    EnemyTurnAction* weightless = EnemyTurnAction::create();
    weightless->setActions(arrayOf({first, group(0, 2)}));
    // With a total of 0 no running sum is ever greater than d, whatever the draw, so the choice
    // falls back to the first group. Low, middle and highest draws are tried.
    drawsAre({0, 1234567, 2147483647L});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first, weightless->getOneTurnAction()) << i;
    EXPECT_EQ(0, weightless->getTotalProb());
}

TEST_F(BattleRecordsTest, aTurnWithoutGroupsGivesNothing) {
    // One number for each of the two calls, so the list cannot run out if a call draws before it
    // looks at its groups.
    drawsAre({0, 0});
    EnemyTurnAction* none = EnemyTurnAction::create();
    EXPECT_EQ(nullptr, none->getOneTurnAction());
    // A list that was never set and a list that is empty are separate cases with the same answer,
    // null, which callers have to expect.
    EnemyTurnAction* empty = EnemyTurnAction::create();
    empty->setActions(CCArray::create());
    EXPECT_EQ(nullptr, empty->getOneTurnAction());
}

TEST_F(BattleRecordsTest, theCachedTotalIsUsedAsItStandsAndTheSumStopsAtAForeignElement) {
    EnemyActions* a = group(1, 1);
    EnemyActions* b = group(3, 2);
    EnemyTurnAction* turn = EnemyTurnAction::create();
    turn->setTotalProb(8);  // not the weights' sum: taken as it stands
    turn->setActions(arrayOf({a, b}));
    // The running sums are 1 and 4, while d is scaled by the stored 8. d = 2 is below 4 and gives
    // b. d = 5 is below neither, so the first group is taken.
    drawsAre({drawFor(2, 8), drawFor(5, 8)});
    EXPECT_EQ(b, turn->getOneTurnAction());
    EXPECT_EQ(a, turn->getOneTurnAction()) << "d = 5 passes no group's running sum";
    EXPECT_EQ(8, turn->getTotalProb());

    EnemyTurnAction* mixed = EnemyTurnAction::create();
    // Summing ends at the string between the groups: the total becomes 1, and the weight 3 behind
    // it is not counted.
    CCArray* groups = arrayOf({group(1, 1)});
    groups->addObject(CCString::create("not a group"));
    groups->addObject(group(3, 2));
    mixed->setActions(groups);
    drawsAre({0});
    mixed->getOneTurnAction();
    EXPECT_EQ(1, mixed->getTotalProb());
}

TEST_F(BattleRecordsTest, theDefaultSourceIsTheCLibrarys48BitGenerator) {
    // The generator's state belongs to the process, so the same seed is set again before each run
    // that should repeat the numbers. lrand48 yields 0 to 2^31 - 1, the range the draw is scaled
    // from.
    srand48(2024);
    std::vector<long> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(lrand48());
    srand48(2024);
    for (long e : expected) EXPECT_EQ(e, BattleRandom::next());
    drawsAre({5});
    EXPECT_EQ(5, BattleRandom::next());
    BattleRandom::setSource({});
    // The five numbers above have moved the generator on, so it is seeded again before the first
    // one can be expected.
    srand48(2024);
    EXPECT_EQ(expected[0], BattleRandom::next());
}

}  // namespace

namespace {

class BattleStageNameTest : public MasterTableFixture {};

TEST_F(BattleStageNameTest, theTitleIsTheQuestDetailsNameOrTheTutorialsOwn) {
    hub()->setNormalQuests(load<NormalQuestInfos>(
        "mst_normal_quest_map",
        R"({"mst_normal_quest_map":[{"id":"1","name":"東","image_id":1,"mst_normal_quest":[)"
        R"({"id":"11","name":"森","mst_normal_quest_detail":[{"id":"111","name":"森の入口"},{"id":"112","name":"森の奥"}]}]}]})"));
    hub()->setBondQuests(load<BondQuestInfos>(
        "mst_bond_quest_detail", R"({"mst_bond_quest_detail":[{"id":"b7","name":"絆の試練","mst_bond_id":"10028"}]})"));
    // The type decides which table is searched: "112" exists as a normal detail but gives an empty
    // title for a bond quest. The tutorial titles are fixed and ignore the detail id.
    struct Case {
        BattleInfo::BattleTypes type;
        const char* detailId;
        const char* title;
    } cases[] = {
        {BattleInfo::kBattleTypeNormal, "112", "森の奥"},
        {BattleInfo::kBattleTypeNormal, "999", ""},
        {BattleInfo::kBattleTypeBond, "b7", "絆の試練"},
        {BattleInfo::kBattleTypeBond, "112", ""},
        {BattleInfo::kBattleTypeTutorial1, "", "帝國大學‧1"},
        {BattleInfo::kBattleTypeTutorial2, "x", "帝國大學‧2"},
        {static_cast<BattleInfo::BattleTypes>(9), "112", ""},
    };
    for (const Case& c : cases) {
        BattleInfo* info = BattleInfo::create();
        info->setBattleType(c.type);
        info->setQuestDetailId(c.detailId);
        EXPECT_EQ(c.title, info->getBattleStageName()) << c.type << " " << c.detailId;
    }
}

TEST_F(BattleStageNameTest, aSpecialQuestsTitleCarriesItsDescriptionAndItsConditionDecidesTheContinue) {
    // The condition hangs on the quest, not on the detail: s1 belongs to q1, which names c1, while
    // the quest of s2 names no condition.
    hub()->setSpecialQuests(load<SpecialQuestInfos>("mst_special_quest", R"({"mst_special_quest": [
        {"id": "q1", "name": "Q", "special_type": 1, "mst_special_quest_condition_id": "c1",
         "mst_special_quest_detail": [{"id": "s1", "name": "鬼火の夜", "description": "上級"}]},
        {"id": "q2", "name": "R", "special_type": 1,
         "mst_special_quest_detail": [{"id": "s2", "name": "月見", "description": ""}]}]})"));
    hub()->setSpecialQuestConditionInfos(load<SpecialQuestConditionInfos>("mst_special_quest_condition",
        R"({"mst_special_quest_condition": {"c1": {"id": "c1", "mst_special_quest_base_condition_id": [{"id": "b1"}]}}})"));
    // End of the chain s1, q1, c1, b1: a base condition of type 8 with param 0 is what turns the
    // continue off in the first case.
    hub()->setSpecialQuestBaseConditionInfos(load<SpecialQuestBaseConditionInfos>("mst_special_quest_base_condition",
        R"({"mst_special_quest_base_condition": {"b1": {"id": "b1", "condition_type": 8, "param": 0}}})"));
    // The brackets are added even around an empty description, as for s2, but an unknown detail
    // gives no brackets at all. Where no condition is found, or the battle is not a special quest,
    // continuing stays allowed.
    struct Case {
        BattleInfo::BattleTypes type;
        const char* detailId;
        const char* title;
        bool canContinue;
    } cases[] = {
        {BattleInfo::kBattleTypeSpecial, "s1", "鬼火の夜【上級】", false},
        {BattleInfo::kBattleTypeSpecial, "s2", "月見【】", true},
        {BattleInfo::kBattleTypeSpecial, "none", "", true},
        {BattleInfo::kBattleTypeNormal, "s1", "", true},
    };
    for (const Case& c : cases) {
        BattleInfo* info = BattleInfo::create();
        info->setBattleType(c.type);
        info->setQuestDetailId(c.detailId);
        EXPECT_EQ(c.title, info->getBattleStageName()) << c.type << " " << c.detailId;
        EXPECT_EQ(c.canContinue, info->canContinue()) << c.type << " " << c.detailId;
    }
}

// No quest table is installed in the hub here, so the title lookup has to cope with missing tables
// as well as with missing rows.
TEST_F(BattleStageNameTest, withoutTheQuestTablesTheTitleIsEmpty) {
    for (BattleInfo::BattleTypes type : {BattleInfo::kBattleTypeNormal, BattleInfo::kBattleTypeBond}) {
        BattleInfo* info = BattleInfo::create();
        info->setBattleType(type);
        info->setQuestDetailId("112");
        EXPECT_EQ("", info->getBattleStageName()) << type;
    }
}

}  // namespace
