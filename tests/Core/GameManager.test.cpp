/*
 * Drives the hub through the state that the game's screens share: the server clock, the push id,
 * the day change, values handed between layers, held records and the resource search path. Time
 * enters through g_wall: a test stores a wall time, update reads it through fakeWall, moves the
 * server clock by whole seconds, and then the day check and the push id poll follow from the same
 * update. A server time is therefore set before the update that is to act on it. Since the hub is
 * a singleton, tests that need a fresh one purge it and ask for it again.
 */
#include "GameManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <thread>

#include "AmfLoader.h"
#include "CountingAllocator.h"
#include "JniHelper.h"
#include "CCDirector.h"
#include "CCValue.h"
#include "ErrandDataArray.h"
#include "GameManagerFixture.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "ObjectData.h"
#include "recording/RecordingHost.h"

namespace {

// The wall clock the hub reads in these tests.
std::atomic<double> g_wall{0};
// Handed to the hub as a plain function, which can't carry state of its own, so the time it
// returns lives in a global.
double fakeWall() { return g_wall.load(); }

// The array comes from create and is autoreleased, so it lives until the pool is emptied unless
// something retains it. It holds a reference to each of its elements in turn.
CCArray* arrayOf(std::initializer_list<CCObject*> objects) {
    CCArray* array = CCArray::create();
    for (CCObject* o : objects) array->addObject(o);
    return array;
}

// 2024-03-10 00:00:00 at UTC+8.
constexpr double kMidnightUtc8 = 1710000000;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class HubTest : public HubFixture {
protected:
    // Runs before the test's first hub() call, so a new hub starts counting from wall time 1000.
    // Setting the clock also drops any offset that an earlier test added with advanceWallClock.
    void SetUp() override {
        HubFixture::SetUp();
        g_wall = 1000.0;
        GameManager::setWallClock(&fakeWall);
    }
};

// The server clock moves by the difference between the floored wall times. From 1000 the wall time
// 1000.9 adds nothing although dt is 5, 1001.0 adds one second with dt 0, and 1004.99 adds three
// more.
TEST_F(HubTest, theServerClockRunsOnWholeWallClockSecondsWhateverTheFrameTime) {
    GameManager* gm = hub();
    gm->setCurrentTime(5000);  // as a reply's time sets it
    struct Step {
        double wall;
        float dt;
        double clock;
    };
    const Step steps[] = {{1000.4, 0.5f, 5000},
                          {1000.9, 5.0f, 5000},
                          {1001.0, 0.0f, 5001},
                          {1001.2, 1.0f, 5001},
                          {1004.99, 0.033f, 5004}};
    for (const Step& s : steps) {
        g_wall = s.wall;
        gm->update(s.dt);
        EXPECT_EQ(s.clock, gm->getCurrentTime()) << "wall " << s.wall;
    }
    // A reply replaces the server time but keeps the wall mark at 1004. The floor of 1006.3 is two
    // seconds on, and the half second of the server's own time survives: 7000.5 + 2.
    gm->setCurrentTime(7000.5);  // the next reply
    g_wall = 1006.3;
    gm->update(0.1f);
    EXPECT_EQ(7002.5, gm->getCurrentTime());
}

TEST_F(HubTest, movingTheWallClockForwardMovesTheServerClockAtTheNextUpdateAndANewClockDropsTheOffset) {
    GameManager* gm = hub();
    gm->setCurrentTime(5000);
    // The offset is added to the wall time before the floor is taken, so its half second isn't
    // lost: 1000.6 + 3600.5 = 4601.1, one whole second past 4600.
    GameManager::advanceWallClock(3600.5);
    EXPECT_EQ(5000, gm->getCurrentTime()) << "the hub's update carries the move";
    gm->update(0);
    EXPECT_EQ(8600, gm->getCurrentTime()) << "whole seconds: 1000 + 3600.5 floors to 4600";
    g_wall = 1000.6;
    gm->update(0);
    EXPECT_EQ(8601, gm->getCurrentTime()) << "the half second left over counts with the next wall time";

    lvtest::LogCapture log;
    // Negative, infinite and NaN moves are refused and logged, and the offset stays as it was.
    for (double bad : {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        GameManager::advanceWallClock(bad);
    gm->update(0);
    EXPECT_EQ(8601, gm->getCurrentTime());
    EXPECT_TRUE(log.contains("advanceWallClock: -1 seconds ignored"));

    // A new clock (here the same one again) starts without the offset: the hub sees time go back by it.
    GameManager::setWallClock(&fakeWall);
    // The last mark was 4601 and the wall now floors to 1000, so the clock goes back by 3601
    // seconds, from 8601 to 5000. A wall clock that runs backwards is followed, not ignored.
    gm->update(0);
    EXPECT_EQ(5000, gm->getCurrentTime());
}

TEST_F(HubTest, theDirectorsFramesRunTheHubsUpdate) {
    GameManager* gm = hub();
    gm->setCurrentTime(100);
    CCDirector* director = CCDirector::sharedDirector();
    director->startAnimation();
    g_wall = 1002.0;
    // The wall time stands at 1002 for the five frames, so the first one adds the two seconds and
    // the rest add none.
    for (int i = 0; i < 5; ++i) director->mainLoop(1.0f / 30);
    EXPECT_EQ(102, gm->getCurrentTime());
    GameManager::purge();
    // A purged hub is no longer updated; the next one starts from its own creation.
    g_wall = 1010.0;
    // With the hub gone, this frame must not reach the deleted object.
    director->mainLoop(1.0f / 30);
    GameManager* fresh = hub();
    // The new hub was created at wall time 1010 and so gains one second by 1011. Had it kept the
    // old hub's mark of 1002, the result would be 10.
    fresh->setCurrentTime(1);
    g_wall = 1011.0;
    director->mainLoop(1.0f / 30);
    EXPECT_EQ(2, fresh->getCurrentTime());
}

// While the status is 0, update asks hasRegistrationId, and on true it fetches the id and sets the
// status to 1.
TEST_F(HubTest, thePushIdIsTakenOnceTheHostHasOneAndPolledAgainAfterAReset) {
    RecordingHost host;
    host.answer("hasRegistrationId", "()Z", false);
    // An id is ready from the start, so the empty push id below shows that a false answer keeps
    // the hub from fetching it.
    host.answer("getRegistrationId", "()Ljava/lang/String;", std::string("reg-1"));
    GameManager* gm = hub();
    gm->update(0);
    EXPECT_EQ(0, gm->getPushIdStatus());
    EXPECT_EQ("", gm->getPushId());

    host.answer("hasRegistrationId", "()Z", true);
    gm->update(0);
    EXPECT_EQ(1, gm->getPushIdStatus());
    EXPECT_EQ("reg-1", gm->getPushId());

    host.answer("getRegistrationId", "()Ljava/lang/String;", std::string("reg-2"));
    // Drops the calls recorded so far, so that the check below sees those of the next update
    // alone.
    host.clearCalls();
    gm->update(0);
    EXPECT_EQ("reg-1", gm->getPushId());
    EXPECT_TRUE(host.callsTo("hasRegistrationId").empty()) << "a taken id is not polled";

    // Setting the status to 0 is what restarts the polling, and the host's newer id then replaces
    // the old one.
    gm->setPushIdStatus(0);  // back from the background
    gm->update(0);
    EXPECT_EQ(1, gm->getPushIdStatus());
    EXPECT_EQ("reg-2", gm->getPushId());
}

TEST_F(HubTest, aSteadyFrameWhileNoPushIdHasComeAllocatesNothing) {
    // As the desktop host answers: a constant.
    ASSERT_TRUE(JniHelper::registerStaticMethod(JniHelper::kHostClassName, "hasRegistrationId", "()Z",
                                                [](const JniArguments&) -> JniValue { return false; }));
    GameManager* gm = hub();
    // One update runs before the counting starts, so that anything set up on first use isn't
    // counted as the cost of a steady frame.
    gm->update(0);
    lvalloc::startCountingAllocations();
    // 120 frames of 1/60 s take the wall from 1000 to 1002, so the count covers two steps of the
    // server clock as well as frames between them.
    for (int i = 1; i <= 120; ++i) {
        g_wall = 1000.0 + i / 60.0;
        gm->update(1 / 60.0f);
    }
    EXPECT_EQ(0u, lvalloc::stopCountingAllocations());
    EXPECT_EQ(0, gm->getPushIdStatus());
    // The registration is static and outlives the hub, so it is taken back by hand.
    JniHelper::unregisterStaticMethod(JniHelper::kHostClassName, "hasRegistrationId", "()Z");
}

// The poll needs the session mutex, which a worker can hold for long, so update has to try the
// lock and give up for this frame.
TEST_F(HubTest, thePushIdPollWaitsAFrameRatherThanStallWhileAWorkerRenewsTheSession) {
    RecordingHost host;
    host.answer("hasRegistrationId", "()Z", true);
    host.answer("getRegistrationId", "()Ljava/lang/String;", std::string("reg"));
    GameManager* gm = hub();
    std::atomic<bool> locked{false};
    std::atomic<bool> release{false};
    // The lock is taken on another thread because the mutex is recursive: the test's own thread
    // could lock it a second time and the poll would go through.
    std::thread worker([&] {
        std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
        locked = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The worker lets go only after update has returned, so an update that waited for the lock
    // would hang here.
    const auto start = std::chrono::steady_clock::now();
    gm->update(0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    release = true;
    // After the join the mutex is free, and the next update can poll.
    worker.join();
    EXPECT_EQ(0, gm->getPushIdStatus()) << "the poll skipped the locked frame";
    gm->update(0);
    EXPECT_EQ(1, gm->getPushIdStatus());
}

// The day change is judged by calendar date at UTC+8, and only when the current date is later than
// the last login's. Either time being 0 means it isn't known yet, and then nothing changes.
TEST_F(HubTest, theDateChangesAtMidnightOfTheServersDay) {
    struct Case {
        const char* what;
        double lastLogin;
        double now;
        bool changed;
    };
    // The year-end row runs from 23:00 on 31 December to 01:00 on 1 January, where the day and the
    // month both fall; the order has to take the year first.
    const Case cases[] = {
        {"23:59:59 to 00:00:00 at UTC+8", kMidnightUtc8 - 1, kMidnightUtc8, true},
        {"UTC midnight is no day change", 1710028799, 1710028800, false},
        {"16:00 UTC is midnight at UTC+8", 1710086399, 1710086400, true},
        {"31 December to 1 January", 1735657200, 1735664400, true},
        {"later on the same day", kMidnightUtc8 + kHour, kMidnightUtc8 + 23 * kHour, false},
        {"a clock behind the last login", kMidnightUtc8 + kDay, kMidnightUtc8, false},
        {"no last login yet", 0, kMidnightUtc8 + 5 * kDay, false},
        {"no server time yet", kMidnightUtc8, 0, false},
    };
    for (const Case& c : cases) {
        // The flag stays set until someone clears it, so each row needs a new hub or a true result
        // would carry over to the next.
        GameManager::purge();
        GameManager* gm = hub();
        gm->setLastLoginTime(c.lastLogin);
        gm->setCurrentTime(c.now);
        gm->update(0);  // the wall clock stands still, so the server clock stays at c.now
        EXPECT_EQ(c.changed, gm->getIsDateChanged()) << c.what;
    }
}

TEST_F(HubTest, aDayChangeStaysSetUntilACallerClearsIt) {
    GameManager* gm = hub();
    gm->setLastLoginTime(kMidnightUtc8 - 10);
    gm->setCurrentTime(kMidnightUtc8 + 10);
    gm->update(0);
    ASSERT_TRUE(gm->getIsDateChanged());
    // Both times are now on the same day, so the comparison alone would say no change; the flag
    // holds because update never takes it back. For the same reason it stays false once cleared
    // below.
    gm->setLastLoginTime(kMidnightUtc8 + 5);  // the screens log in again
    gm->update(0);
    EXPECT_TRUE(gm->getIsDateChanged());
    gm->setIsDateChanged(false);
    gm->update(0);
    EXPECT_FALSE(gm->getIsDateChanged());
    // tm_year counts from 1900. Both times lie seconds after midnight at UTC+8, so the last
    // login's hour is 0 there.
    EXPECT_EQ(2024 - 1900, gm->getCurrentTm().tm_year);
    EXPECT_EQ(0, gm->getLastLoginTm().tm_hour);
}

// The calendar day decides before the distance does. At 10:00 a deadline at 23:59 is given in
// hours, yet midnight one minute later already reads as tomorrow. Today's rest is in minutes up to
// 60 and in whole hours, rounded down, from there: 61 minutes is 1 hour. Later dates count days,
// up to 99, and a passed deadline gives 0 minutes.
TEST_F(HubTest, theRestTimeCountsByTheServersDayOnAnyDeviceZone) {
    const double now = kMidnightUtc8 + 10 * kHour;  // 10:00 at UTC+8
    struct Case {
        double deadline;
        const char* text;
    };
    const Case cases[] = {
        {now + 2 * kHour, "還有2小時"},
        {now + 30 * 60, "還有30分"},
        {now + 60 * 60, "還有60分"},
        {now + 61 * 60, "還有1小時"},
        {now + 13 * kHour + 59 * 60, "還有13小時"},  // 23:59 today
        {kMidnightUtc8 + kDay, "距離明天"},          // 00:00 tomorrow
        {kMidnightUtc8 + kDay + 5 * kHour, "距離明天"},
        {kMidnightUtc8 + 2 * kDay + 12 * kHour, "還有2日"},
        {kMidnightUtc8 + 3 * kDay + 12 * kHour, "還有3日"},
        {now + 500 * kDay, "還有99日"},
        {now - 5 * 60, "還有0分"},
        {kMidnightUtc8 + kHour, "還有0分"},  // earlier today, passed
    };
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    // The same rows must give the same texts in zones behind, at and ahead of UTC, since for one
    // instant the device's date may differ from the server's.
    for (const char* zone : {"UTC", "America/New_York", "Asia/Taipei"}) {
        setenv("TZ", zone, 1);
        tzset();
        GameManager* gm = hub();
        // No update runs in this test, so the server clock stays at this value for the whole
        // table.
        gm->setCurrentTime(now);
        for (const Case& c : cases)
            EXPECT_EQ(c.text, gm->getRestTimeString(c.deadline)) << zone << " " << c.deadline - now;
    }
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Each field is first given a value other than its cleared one, so that the checks after
// removeTempValue can tell cleared from never set.
TEST_F(HubTest, removeTempValueClearsOneQuestsHandOverAndKeepsTheRest) {
    GameManager* gm = hub();
    // These are the values of a fresh hub; the scroll offsets start at 1, not 0.
    EXPECT_EQ(14, gm->getAppVersion());
    EXPECT_EQ(1, gm->getPrevScrollOffset());
    EXPECT_EQ(1, gm->getPrevEvolveScrollOffset());
    EXPECT_EQ(1, gm->getPrevCharacterSelectScrollOffset());
    gm->setPrevLayer(301);
    gm->setSelectedNormalQuestMapId("m");
    gm->setSelectedNormalQuestId("q");
    gm->setSelectedNormalQuestDetailId("d");
    gm->setSelectedSpecialQuestId("s");
    gm->setSelectedSpecialQuestDetailId("sd");
    gm->setSelectedBondQuestDetailId("b");
    gm->setIsSealsQuestSelected(true);
    gm->setIsLocalEnemyCompleted(true);
    gm->setIsBigAreaCleared(true);
    gm->setIsSmallAreaCleared(true);
    gm->setIsNewBondQuest(true);
    gm->setIsNewAreaQuest(true);
    gm->setIsMaterialOver(true);
    gm->setIsCardNumOver(true);
    gm->setIsSpecialQuestBonus(true);
    gm->setIsExchangeOpen(true);
    gm->setPrevNewInfoTime(99);
    gm->setQuestRankingRewards({"r1", "r2"});
    gm->setPrevScrollOffset(7);
    gm->setBattleResult(GameManager::BattleResultTypes::Win);
    gm->setIsContinueNeeded(true);

    gm->removeTempValue();
    EXPECT_EQ(0, gm->getPrevLayer());
    for (const std::string& cleared :
         {gm->getSelectedNormalQuestMapId(), gm->getSelectedNormalQuestId(),
          gm->getSelectedNormalQuestDetailId(), gm->getSelectedSpecialQuestDetailId(),
          gm->getSelectedBondQuestDetailId()})
        EXPECT_EQ("", cleared);
    for (bool flag : {gm->getIsSealsQuestSelected(), gm->getIsLocalEnemyCompleted(),
                      gm->getIsBigAreaCleared(), gm->getIsSmallAreaCleared(), gm->getIsNewBondQuest(),
                      gm->getIsNewAreaQuest(), gm->getIsMaterialOver(), gm->getIsCardNumOver(),
                      gm->getIsSpecialQuestBonus(), gm->getIsExchangeOpen()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(0, gm->getPrevNewInfoTime());
    EXPECT_TRUE(gm->getQuestRankingRewards().empty());
    // The special quest's id is kept although its detail id is cleared. The scroll offset, the
    // battle result and the continue flag are kept as well, so a caller that wants them reset has
    // to do so itself.
    EXPECT_EQ("s", gm->getSelectedSpecialQuestId());
    EXPECT_EQ(7, gm->getPrevScrollOffset());
    EXPECT_EQ(GameManager::BattleResultTypes::Win, gm->getBattleResult());
    EXPECT_TRUE(gm->getIsContinueNeeded());
}

TEST_F(HubTest, heldRecordsAreRetainedWhileHeldAndReleasedWhenReplacedOrPurged) {
    CCRefPtr<MyPartyArray> first = MyPartyArray::create();
    CCRefPtr<MyPartyArray> second = MyPartyArray::create();
    // Emptying the pool drops the references from create, which leaves the one held by each
    // CCRefPtr. The counts below then show the hub's reference alone.
    CCPoolManager::sharedPoolManager()->finalize();
    ASSERT_EQ(1u, first->retainCount());
    GameManager* gm = hub();
    gm->setMyParties(first);
    EXPECT_EQ(2u, first->retainCount());
    gm->setMyParties(first);
    EXPECT_EQ(2u, first->retainCount()) << "the same record again changes nothing";
    gm->setMyParties(second);
    EXPECT_EQ(1u, first->retainCount());
    EXPECT_EQ(2u, second->retainCount());
    gm->setBattleParty(MyParty::create());
    // Purging the hub gives up its reference to the second record, and the test's own is what
    // remains.
    GameManager::purge();
    EXPECT_EQ(1u, second->retainCount());
}

// Only the value 1 hides the entry; 0 and 2 both show it. The iOS value is 1 in each round and
// changes nothing, so here the Android value alone decides.
TEST_F(HubTest, serialCodeEntryIsShownUnlessTheServerHidesItOnThisOs) {
    GameManager* gm = hub();
    for (auto [hidden, shown] : {std::pair{0, true}, {1, false}, {2, true}}) {
        gm->sethidden_serial_android(hidden);
        gm->sethidden_serial_ios(1);
        EXPECT_EQ(shown, gm->isSerialCodeDisplayed()) << hidden;
    }
}

// --- youkai that can be given away -----------------------------------------------------------------------

MyCharacter* card(const char* no, const char* masterId, int level, int status = 0, int favourite = 0) {
    // The defaults describe a card that may be given away; a status of 1 or a favourite mark of 1
    // rules it out.
    MyCharacter* c = MyCharacter::create();
    c->setMyCardNo(no);
    c->setCharacterId(masterId);
    c->setLevel(level);
    c->setStatus(status);
    c->setIsFavorite(favourite);
    return c;
}

// Sets up one card for each reason to keep it: 2 by its status, 3 as a favourite, 4 as a party
// leader and 5 as away on an errand. That leaves 1, 7 and 8 of master A, at levels 5, 3 and 2, and
// 6 of master B.
class GiveAwayTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        CCDictionary* box = CCDictionary::create();
        for (MyCharacter* c :
             {card("1", "A", 5), card("2", "A", 1, 1), card("3", "A", 1, 0, 1), card("4", "A", 1),
              card("5", "A", 1), card("6", "B", 1), card("7", "A", 3), card("8", "A", 2)})
            box->setObject(c, c->getMyCardNo());
        MyCharacterDictionary* characters = MyCharacterDictionary::create();
        characters->setMyCharacters(box);
        hub()->setMyCharacters(characters);

        MyPartyDetail* leader = MyPartyDetail::create();
        leader->setMyCardNo("4");
        MyPartyDetail* member = MyPartyDetail::create();
        member->setMyCardNo("7");  // a member who does not lead may go
        MyParty* party = MyParty::create();
        // The leader is the first entry of the party's details, so the order of these two matters.
        party->setPartyDetails(arrayOf({leader, member}));
        MyPartyArray* parties = MyPartyArray::create();
        parties->setMyParties(arrayOf({party}));
        hub()->setMyParties(parties);

        ErrandData* errand = ErrandData::create();
        errand->setlog_character_id("5");
        CCDictionary* slots = CCDictionary::create();
        // The errand is stored under a key of its own and names its card through log_character_id,
        // so it is card 5 that is away.
        slots->setObject(errand, "2");
        ErrandDataArray* errands = ErrandDataArray::create();
        errands->setErrandData(slots);
        hub()->setMyErrandData(errands);
    }

    // Reads both kinds of result: the lookup by master id returns characters, the choice of
    // consumed cards returns their numbers as strings. An element of another type is skipped, so
    // it shows up as a missing number.
    static std::vector<std::string> cardNos(CCArray* array) {
        std::vector<std::string> nos;
        for (CCObject* o : *array) {
            if (auto* c = dynamic_cast<MyCharacter*>(o)) nos.push_back(c->getMyCardNo());
            if (auto* s = dynamic_cast<CCString*>(o)) nos.push_back(s->getCString());
        }
        return nos;
    }
};

// The second argument names one more card to leave out, such as the one a screen already works on;
// an empty string leaves out none.
TEST_F(GiveAwayTest, onlyOwnedYoukaiThatLeadNoPartyAreNotAwayAndAreNoFavouriteCanBeGivenAway) {
    GameManager* gm = hub();
    EXPECT_EQ((std::vector<std::string>{"1", "7", "8"}),
              cardNos(gm->getMyCharactersByCharacterMasterID("A", "")));
    EXPECT_EQ((std::vector<std::string>{"1", "8"}),
              cardNos(gm->getMyCharactersByCharacterMasterID("A", "7")));
    EXPECT_EQ((std::vector<std::string>{"6"}), cardNos(gm->getMyCharactersByCharacterMasterID("B", "")));
    EXPECT_TRUE(cardNos(gm->getMyCharactersByCharacterMasterID("Z", "")).empty());
    // Without a character box the result is an empty array and not null, so callers can go through
    // it without a check.
    gm->setMyCharacters(nullptr);
    ASSERT_NE(nullptr, gm->getMyCharactersByCharacterMasterID("A", ""));
    EXPECT_EQ(0u, gm->getMyCharactersByCharacterMasterID("A", "")->count());
}

// Costs are served in order, and cards already picked are no longer open to later ones. After the
// first cost takes 8 and 7, the second asks for five of A and gets just card 1. A shortfall isn't
// reported, so a caller has to compare the counts.
TEST_F(GiveAwayTest, theConsumedYoukaiAreTheLowestLevelsAndNoCardIsSpentTwice) {
    // Type 3 asks for num youkai of the given master id; type 1 stands for money here.
    auto cost = [](int type, const char* id, int num) {
        ObjectData* o = ObjectData::create();
        o->setType(type);
        o->setId(id);
        o->setNum(num);
        return o;
    };
    GameManager* gm = hub();
    EXPECT_EQ((std::vector<std::string>{"8", "7"}),
              cardNos(gm->getSelectConsumedCharacterIds(arrayOf({cost(3, "A", 2)}))));
    EXPECT_EQ((std::vector<std::string>{"8", "7", "1", "6"}),
              cardNos(gm->getSelectConsumedCharacterIds(
                  arrayOf({cost(3, "A", 2), cost(1, "A", 9), cost(3, "A", 5), cost(3, "B", 1)}))))
        << "the second cost of A gets only the card left, and money costs pick nothing";
    // No cost list at all gives an empty array as well.
    EXPECT_EQ(0u, gm->getSelectConsumedCharacterIds(nullptr)->count());
}

// --- files and search paths ------------------------------------------------------------------------------

TEST_F(HubTest, theResourceFolderGoesFirstAmongTheSearchPathsOnceAndComesOutAgain) {
    // The file utilities are shared, so the search paths set here are process-wide.
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setSearchPaths({"", "extra/"});
    writeAsset("plist/x.plist", "packaged");
    GameManager* gm = hub();
    const std::string resources = gm->getResourcePath();
    // rfind with position 0 is a prefix test: the resource folder has to lie inside the writable
    // folder. The next line relies on this when it cuts the prefix off.
    ASSERT_EQ(0u, resources.rfind(writablePath(), 0)) << resources;
    dir.write("writable/" + resources.substr(writablePath().size()) + "plist/x.plist", "downloaded");
    EXPECT_EQ("packaged", lvtest::readFile(files->fullPathForFilename("plist/x.plist")));

    gm->addAssetsSearchPath();
    // The second call must not add the folder again; otherwise one removal would leave a copy
    // behind.
    gm->addAssetsSearchPath();
    EXPECT_EQ((std::vector<std::string>{resources, "", "extra/"}), files->getSearchPaths());
    // The same name was looked up before the folder was added, so a remembered path would still
    // lead to the packaged file. The lookup after the removal checks the opposite direction.
    EXPECT_EQ("downloaded", lvtest::readFile(files->fullPathForFilename("plist/x.plist")));

    gm->removeAssetsSearchPath();
    EXPECT_EQ((std::vector<std::string>{"", "extra/"}), files->getSearchPaths());
    EXPECT_EQ("packaged", lvtest::readFile(files->fullPathForFilename("plist/x.plist")));
    gm->addAssetsSearchPath();
    EXPECT_EQ(resources, files->getSearchPaths().front()) << "after removal it may be added again";
    gm->removeAssetsSearchPath();
}

// One getter reads three forms of the same settings file. The byte-order mark comes to light only
// after deciphering, so it has to be dropped from the deciphered text before parsing.
TEST_F(HubTest, theAppSettingsAreReadDecipheredOrPlainWithoutTheirByteOrderMark) {
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>101</key><integer>3</integer><key>102</key><string>2</string></dict></plist>";
    struct Case {
        const char* what;
        std::string bytes;
        bool encipher;
    };
    // The plain text gets a trailing blank if its length is a multiple of 8, so the plain row has
    // a length that no whole number of 8-byte blocks can have.
    const Case cases[] = {
        {"enciphered with a byte-order mark", "\xEF\xBB\xBF" + plist, true},
        {"enciphered", plist, true},
        {"plain", plist + (plist.size() % 8 == 0 ? " " : ""), false},
    };
    for (const Case& c : cases) {
        if (c.encipher)
            writeEnciphered("plist/appsettings.enc", c.bytes);
        else
            writeAsset("plist/appsettings.enc", c.bytes);
        CCDictionary* settings = hub()->getAppSettings();
        ASSERT_NE(nullptr, settings) << c.what;
        // The plist reader keeps an integer as a CCString, hence the cast and intValue. The key is
        // wrapped in std::string because the dictionary is keyed by text, not by number.
        auto* frameSkip = dynamic_cast<CCString*>(settings->objectForKey(std::string("101")));
        ASSERT_NE(nullptr, frameSkip) << c.what;
        EXPECT_EQ(3, frameSkip->intValue()) << c.what;
    }
    std::filesystem::remove(dir.path() / "assets/plist/appsettings.enc");
    // With the file removed the getter returns null, although it succeeded just before: the
    // settings are read again on each call, and callers have to check for null.
    EXPECT_EQ(nullptr, hub()->getAppSettings());
}

}  // namespace
