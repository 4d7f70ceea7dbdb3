// The battle's timed sequences run headless: the party's entry and the round start on their frames, the
// stage's enemies, youkai attacking on automatic until every stage is cleared, deaths by card size, the
// reserve buttons and the round animation's scene for each stage kind; and the same seed giving the same
// battle frame by frame.

#include <gtest/gtest.h>

#include "BattleDriver.h"
#include "../BattleParty.h"
#include "BattleInfo.h"
#include "BattleRandom.h"
#include "BattleStageInfo.h"
#include "BattleTunables.h"
#include "EnemyInfo.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "SettingData.h"
#include "YoukaiWorldFixture.h"

#include <string>
#include <vector>

namespace {

// A driver that writes down what the battle shows, frame by frame.
class RecordingDriver : public BattleDriver {
public:
    // One line per event, in the order the model reports them, each opening with the timeline's
    // frame. Expected strings in the tests therefore pin the timing as well as the event.
    std::vector<std::string> log;
    void note(const std::string& what) { log.push_back(std::to_string(model().timeline().now()) + " " + what); }
    void roundAnimation(int scene, int units, int tens, int voice) override {
        // Units come before tens, so round 10 reads "0,1"; -1 stands for a digit that is not
        // shown.
        note("round scene " + std::to_string(scene) + " digits " + std::to_string(units) + "," + std::to_string(tens) +
             " voice " + std::to_string(voice));
    }
    void enemyPlaced(BattleCard* enemy, float x, float y) override {
        note("enemy " + enemy->getID() + " at " + std::to_string(static_cast<int>(x)) + "," +
             std::to_string(static_cast<int>(y)));
    }
    void youkaiPlaced(BattleCard* youkai, bool reserve) override {
        note(std::string(reserve ? "reserve " : "youkai ") + youkai->getID() + " slot " +
             std::to_string(youkai->getSlotNo()));
    }
    void attackReached(BattleCard* attacker, const BattleHit& hit) override {
        // A hit can come without a target, when the card aimed at has fallen, so the name is read
        // only after the null check.
        note("hit " + attacker->getID() + " -> " + (hit.target ? hit.target->getID() : "none") + " " +
             std::to_string(hit.damage));
    }
    void cardRemoved(BattleCard* card) override { note("removed " + card->getID()); }
    void createResult(bool won) override {
        note(won ? "won" : "lost");
        // The base call stays necessary: the tests read the outcome through result(), not from the
        // log.
        BattleDriver::createResult(won);
    }
};

// Gives each test the same small party, automatic attacks and a seeded random source. The tunables
// and the random source are global, so TearDown puts both back; otherwise a change made here would
// reach the tests that follow.
class BattleFlowTest : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        m_tunables = BattleTunables::current();
        hub()->setSettingData(SettingData::create());
        hub()->getSettingData()->setTutorialStep(16);
        hub()->getSettingData()->setIsAutoAttack(true);
        card("c0", "100", 5);
        card("c1", "200", 3);
        card("c5", "300");
        card("c9", "101", 2);
        // Ten party positions, "0" being an empty one. The first two enter slots 1 and 2 and the
        // last enters slot 4, while c5 at index 5 waits behind reserve button 0. Slot 0 stays
        // free, which the reserve test counts on.
        party({"c0", "c1", "0", "0", "0", "c5", "0", "0", "0", "c9"});
        seed(7);
    }
    void TearDown() override {
        BattleRandom::setSource({});
        BattleTunables::current() = m_tunables;
        YoukaiWorldFixture::TearDown();
    }
    static void seed(unsigned short s) {
        // A linear congruential generator kept to 48 bits, whose top 31 bits are the draw, so
        // values run from 0 to 2^31 - 1. Seed 7 gives 7 * 25214903917 + 11 = 176504327430, and
        // shifted right by 17 the first draw is 1346621. The state lives in the lambda, so calling
        // seed again restarts the sequence.
        BattleRandom::setSource([state = static_cast<unsigned long>(s)]() mutable {
            state = (state * 25214903917ul + 11ul) & ((1ul << 48) - 1);
            return static_cast<long>(state >> 17);
        });
    }
    static void party(const std::vector<const char*>& cardNos) { battletest::setBattleParty(cardNos); }
    static EnemyInfo* row(const char* id, int life, int x, int bossFlag = 0, int size = 0) {
        EnemyInfo* e = EnemyInfo::create();
        e->setEnemyId(id);
        e->setMaxLife(life);
        e->setLife(life);
        e->setAttack(10);
        // The youkai are the only ones to strike in these battles: the win test equates all logged
        // hits with movementCount, which enemy actions do not raise.
        e->setSpeed(0);
        e->setAttribute(3);
        e->setBossFlag(bossFlag);
        e->setSize(size);
        e->setXCoord(x);
        e->setYCoord(869);
        return e;
    }
    // The set-up's stages, each a list of enemies.
    static void battle(const std::vector<std::vector<EnemyInfo*>>& stages) {
        // Call this before building a driver, as the tests do: the model takes its stages from the
        // battle info held by the hub. The outer list is the order of the rounds.
        CCArray* list = CCArray::create();
        for (const auto& enemies : stages) {
            CCArray* rows = CCArray::create();
            for (EnemyInfo* e : enemies) rows->addObject(e);
            BattleStageInfo* stage = BattleStageInfo::create();
            stage->setEnemies(rows);
            list->addObject(stage);
        }
        BattleInfo* info = BattleInfo::create();
        info->setBattleStages(list);
        hub()->setBattleInfo(info);
    }
    // Despite the name, the text may stand anywhere in the line, since every line opens with its
    // frame number. Searching for "removed 9" picks out enemies, because their ids here begin with
    // 9 and those of the youkai do not.
    static std::vector<std::string> startingWith(const std::vector<std::string>& log, const std::string& what) {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.find(what) != std::string::npos) out.push_back(line);
        return out;
    }

private:
    BattleTunables m_tunables;
};

TEST_F(BattleFlowTest, thePartyEntersOnItsStepsAndTheRoundStartsAfterTheOpeningDelay) {
    battle({{row("900010", 30, 220), row("900050", 30, 420)}});
    RecordingDriver driver;
    CardBattleModel& m = driver.model();
    EXPECT_TRUE(m.getPrologueFlag());
    driver.runUntilResult(45);
    EXPECT_TRUE(driver.log.empty()) << "nothing before 1.5 s";
    // The argument counts further frames, so this ends at frame 105. The six placement steps fall
    // on 45 + 7n: 52 and 59 bring the first two youkai, 66, 73 and 80 find empty positions, and 87
    // brings the last.
    driver.runUntilResult(60);
    // Round 1 starts at frame 45: the placements every 7 frames, the round animation after 6, and the
    // stage's enemies when the animation (here of no frames) has ended, the next frame.
    const std::vector<std::string> expected = {
        "51 round scene 0 digits 1,-1 voice 0",
        "52 youkai 100 slot 1",
        "52 enemy 900010 at 220,869",
        "52 enemy 900050 at 420,869",
        "59 youkai 200 slot 2",
        "87 youkai 101 slot 4",
    };
    EXPECT_EQ(expected, driver.log);
    EXPECT_FALSE(m.getPrologueFlag()) << "cleared after the sixth step";
    EXPECT_FALSE(m.getRoundProceeding());
    EXPECT_EQ(0, m.roundIndex);
    // At 30 frames a second the wait is 75 frames, so begun around frame 52 it still has some 20
    // to go at frame 105.
    EXPECT_GT(m.openingWait, 0.f) << "the player waits 2.5 s after the round animation";
    EXPECT_EQ("900010", m.getTargetEnemy()->getID());
    ASSERT_EQ(3u, m.getYoukais().size());
    for (BattleCard* y : m.getYoukais()) EXPECT_EQ(y->getMaxHP_withSkill(), y->getNowHP()) << y->getID();
}

TEST_F(BattleFlowTest, automaticAttacksClearEveryStageAndTheWinHandsOverTheStatus) {
    battle({{row("900010", 30, 220), row("900050", 30, 420)}, {row("900101", 60, 320, 1, 1)}});
    RecordingDriver driver;
    const int frames = driver.runUntilResult(30 * 60);
    ASSERT_EQ(std::optional<bool>(true), driver.result()) << "after " << frames << " frames";
    EXPECT_EQ(1, driver.model().roundIndex);
    EXPECT_EQ(1u, startingWith(driver.log, "round scene 2").size()) << "the boss stage's animation";
    EXPECT_EQ(3u, startingWith(driver.log, "removed 9").size()) << "every enemy left the field";
    EXPECT_FALSE(startingWith(driver.log, "hit 100").empty());
    EXPECT_EQ(static_cast<int>(startingWith(driver.log, "hit ").size()), driver.model().movementCount)
        << "one move per finished youkai action";
    CCArray* status = hub()->getStatusAfterBattle();
    ASSERT_NE(nullptr, status);
    EXPECT_EQ(36u, status->count());
}

TEST_F(BattleFlowTest, theSameSeedAndSetUpPlayTheSameBattleFrameByFrame) {
    battle({{row("900010", 80, 220), row("900050", 80, 420)}, {row("900101", 120, 320, 1, 1)}});
    const auto play = [] {
        // Seeding inside the lambda is what makes the runs comparable: without it the second
        // battle would go on from where the first left the sequence. The new driver likewise
        // restarts the frame count.
        seed(11);
        RecordingDriver driver;
        driver.runUntilResult(30 * 60);
        return driver.log;
    };
    const std::vector<std::string> first = play();
    // Two battles cut off at the frame limit could also match, so the log must first show a
    // finished one.
    EXPECT_FALSE(startingWith(first, "won").empty());
    EXPECT_EQ(first, play());
}

TEST_F(BattleFlowTest, anEnemysDeathLastsByItsSizeAndAGreatBossTakesItsFollowers) {
    battle({{row("900010", 1, 120, 0, 0), row("900050", 1, 320, 0, 1), row("900101", 1, 520, 0, 2)}});
    RecordingDriver driver;
    // The enemies arrive at frame 52 and the opening wait is still running, so nobody has been
    // attacked when the test fells them at frame 53.
    driver.runUntilResult(53);
    CardBattleModel& m = driver.model();
    ASSERT_EQ(3u, m.getEnemies().size());
    const std::vector<BattleCard*> enemies = m.getEnemies();
    for (BattleCard* e : enemies) {
        e->setNowHP(0);
        m.endCharaAnime(e);
    }
    driver.log.clear();
    m.timeline().advance(BattleTimeline::framesFor(1.3333f));
    // Counted from frame 53, sizes 0, 1 and 2 stay for 11, 15 and 40 frames. The 1.3333 s advanced
    // above are just the 40 that the largest needs.
    const std::vector<std::string> expected = {"64 removed 900010", "68 removed 900050", "93 removed 900101"};
    EXPECT_EQ(expected, startingWith(driver.log, "removed"));
}

TEST_F(BattleFlowTest, aDyingGreatBossKillsTheFollowersStillStanding) {
    battle({{row("900010", 50, 120), row("900999", 50, 320, 3, 3), row("900050", 50, 520)}});
    RecordingDriver driver;
    driver.runUntilResult(53);
    CardBattleModel& m = driver.model();
    ASSERT_EQ(3u, m.getEnemies().size());
    // The boss stands in the middle of the list, so followers both before and after it are
    // checked. Their HP is gone as soon as endCharaAnime returns, before any frame passes.
    BattleCard* boss = m.getEnemies()[1];
    boss->setNowHP(0);
    m.endCharaAnime(boss);
    for (BattleCard* e : m.getEnemies()) EXPECT_EQ(0, e->getNowHP()) << e->getID();
    m.timeline().advance(BattleTimeline::framesFor(1.3333f));
    EXPECT_TRUE(m.getEnemies().empty());
}

TEST_F(BattleFlowTest, aDefeatedEnemyDropsItsMaterialWithEitherItsMoneyOrItsSoulCountedWhenItArrives) {
    struct Case {
        const char* what;
        int materialKind, materialAmount, money;
        const char* soul;
        int material, totalMoney, normalSouls, rareSouls;
    } cases[] = {
        {"money and a soul: only the money", 2, 3, 40, "200", 3, 40, 0, 0},
        {"a normal soul", 0, 0, 0, "200", 0, 0, 1, 0},
        {"a rare soul (rarity above 2)", 0, 0, 0, "100", 0, 0, 0, 1},
        {"a soul the table lacks counts as normal", 0, 0, 0, "777", 0, 0, 1, 0},
        {"a material kind the battle does not know", 30, 5, 0, "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyInfo* e = row("900010", 10, 220);
        e->setMaterialAttribute(c.materialKind);
        e->setMaterialAmount(c.materialAmount);
        e->setMoneyAmount(c.money);
        e->setDropCharacterId(c.soul);
        battle({{e}});
        RecordingDriver driver;
        driver.runUntilResult(53);
        CardBattleModel& m = driver.model();
        ASSERT_EQ(1u, m.getEnemies().size());
        BattleCard* enemy = m.getEnemies().front();
        enemy->setNowHP(0);
        m.endCharaAnime(enemy);
        // A kind outside 1 to 16 has no total of its own to read, so such rows look at index 1 and
        // expect 0 there. Material and money are checked before the timeline moves: they count at
        // once, unlike the soul.
        const int kind = c.materialKind >= 1 && c.materialKind <= 16 ? c.materialKind : 1;
        EXPECT_EQ(c.material, m.dropTotals[static_cast<std::size_t>(kind)]);
        EXPECT_EQ(c.totalMoney, m.dropTotals[0]);
        // Each duration is turned into frames separately and then added; rounding the summed
        // seconds could differ by a frame. Stopping one frame short and then taking the last one
        // pins the arrival exactly.
        const int flight = BattleTimeline::framesFor(CardBattleModel::kSoulDropWait) +
                           BattleTimeline::framesFor(CardBattleModel::kDropFlight);
        m.timeline().advance(flight - 1);
        EXPECT_EQ(0, m.dropTotals[20] + m.dropTotals[21]) << "the soul is still flying";
        m.timeline().advance(1);
        EXPECT_EQ(c.normalSouls, m.dropTotals[20]);
        EXPECT_EQ(c.rareSouls, m.dropTotals[21]);
    }
}

TEST_F(BattleFlowTest, aReserveComesIntoTheFirstFreeSlotAndAFullFieldStillCountsTheMove) {
    battle({{row("900010", 5000, 220)}});
    RecordingDriver driver;
    CardBattleModel& m = driver.model();
    EXPECT_EQ(nullptr, m.checkReserveYoukai(0)) << "not during the opening placement";
    EXPECT_EQ(0, m.movementCount);
    // Frame 90 is past the last placement at 87 but still within the opening wait, so no automatic
    // attack has added to movementCount and the 1 below is the reserve's own move.
    driver.runUntilResult(90);
    BattleCard* reserve = m.checkReserveYoukai(0);
    ASSERT_NE(nullptr, reserve);
    EXPECT_EQ("300", reserve->getID());
    EXPECT_EQ(0, reserve->getSlotNo()) << "slot 0 was the first free one";
    EXPECT_FALSE(m.reserveAvailable[0]);
    EXPECT_EQ(1, m.movementCount);
    EXPECT_EQ(nullptr, m.checkReserveYoukai(0)) << "a used button calls nobody";

    // Fill the field, then press a button that still has a youkai.
    for (int s = 0; s < 6; ++s)
        if (!m.slot(s).getCard()) m.slot(s).setCard(reserve);
    // The party has no second reserve, so button 1 is armed by hand. The press on a full field
    // costs a move but leaves the button usable.
    m.reserveAvailable[1] = true;
    BattleSetup::reserveCardNos()[1] = "c5";
    const int moves = m.movementCount;
    EXPECT_EQ(nullptr, m.checkReserveYoukai(1));
    EXPECT_EQ(moves + 1, m.movementCount);
    EXPECT_TRUE(m.reserveAvailable[1]);
    // The same card was put into slots 3 and 5 as a filler; taking it out leaves it only in its
    // own slot before the driver goes away.
    for (int s = 0; s < 6; ++s)
        if (m.slot(s).getCard() == reserve && s != reserve->getSlotNo()) m.slot(s).setCard(nullptr);
}

TEST_F(BattleFlowTest, theRoundAnimationShowsTheStageKindOrTheRoundNumber) {
    struct Case {
        int bossFlag;
        int roundIndex;
        std::string expected;
    } cases[] = {
        {0, -1, "round scene 0 digits 1,-1 voice 0"},  {0, 7, "round scene 0 digits 9,-1 voice 0"},
        {0, 8, "round scene 1 digits 0,1 voice 0"},    {0, 97, "round scene 1 digits 9,9 voice 0"},
        {0, 98, "round scene 1 digits -1,-1 voice 0"}, {2, -1, "round scene 3 digits -1,-1 voice 0"},
        {4, -1, "round scene 4 digits -1,-1 voice 0"},
    };
    for (const Case& c : cases) {
        // The animation announces the stage after roundIndex, so that stage must be the last of
        // roundIndex + 2. The number shown is also roundIndex + 2: index 7 gives 9, index 8 gives
        // 10 and switches to scene 1, and index 98 gives 100, which has no digits to show. A boss
        // flag replaces the number with a scene of its own.
        std::vector<std::vector<EnemyInfo*>> stages(static_cast<std::size_t>(c.roundIndex + 2),
                                                    std::vector<EnemyInfo*>{row("900010", 5, 220)});
        stages.back() = {row("900010", 5, 220, c.bossFlag)};
        battle(stages);
        RecordingDriver driver;
        driver.model().roundIndex = c.roundIndex;
        driver.model().tunStartAnim();
        ASSERT_FALSE(driver.log.empty());
        EXPECT_EQ("0 " + c.expected, driver.log.front()) << "round index " << c.roundIndex;
    }
    // A boss stage plays its scene with one of the two guide voices.
    battle({{row("900010", 5, 220, 1)}});
    RecordingDriver boss;
    boss.model().tunStartAnim();
    ASSERT_FALSE(boss.log.empty());
    // The voice is drawn at random, so either is accepted and the test does not hang on how many
    // draws came before.
    EXPECT_TRUE(boss.log.front() == "0 round scene 2 digits -1,-1 voice 14" ||
                boss.log.front() == "0 round scene 2 digits -1,-1 voice 15")
        << boss.log.front();
}

}  // namespace
