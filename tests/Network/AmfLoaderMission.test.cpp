// The mission, review and present-box calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include <functional>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "CCDictionary.h"
#include "LoopbackGateway.h"
#include "MissionResult.h"
#include "MissionStatus.h"
#include "MissionStatusAll.h"
#include "PlayerInfo.h"
#include "Present.h"
#include "PresentBox.h"
#include "ServerApiEnvironment.h"
#include "WriteReviewResult.h"

using lvgateway::GatewayCall;

namespace {

// Checks the mission, review and present-box requests of AmfLoader in both directions. A table
// first compares the arguments each request adds after the common ones. The following tests feed
// prepared replies through the requests and look at the resulting objects, above all at the
// difference between an empty group and a missing one. The last test calls the static readers
// directly on values built from JSON text, with no gateway in between, to cover their null inputs.
class MissionCalls : public lvtest::ServerCallTest {};

}  // namespace

TEST_F(MissionCalls, eachCallSendsItsOwnArgumentsAfterTheCommonOnes) {
    struct Case {
        const char* method;
        std::function<void()> request;
        // Arguments the call adds after the common ones, in order and as texts; an empty list
        // means it adds none.
        std::vector<std::string> own;
    };
    Receiver* r = receiver.get();
    // True is sent as "1", and the list of present ids goes out as one array argument, not as one
    // argument per id. The history call with 0 adds nothing.
    const Case cases[] = {
        {"MissionService.getMissionStatus", [&] { loader()->requestGetMissionStatus(r, cb()); }, {}},
        {"MissionService.missionComplete", [&] { loader()->requestMissionComplete(r, cb(), "m7"); }, {"m7"}},
        {"MissionService.mission_FACEBOOKFANS", [&] { loader()->requestMissionFB(r, cb()); }, {}},
        {"PlayerService.ReviewWrite", [&] { loader()->requestReviewWrite(r, cb(), "好玩"); }, {"好玩"}},
        {"PresentboxService.getPresentBox", [&] { loader()->requestGetPresentBox(r, cb(), true); }, {"1"}},
        {"PresentboxService.getPresentBoxLog", [&] { loader()->requestGetPresentBoxLog(r, cb(), 0); }, {}},
        {"PresentboxService.checkPresentBox", [&] { loader()->requestOpenPresentBox(r, cb(), {"p1", "p2"}); },
         {"[p1,p2]"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        c.request();
        ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > n; }));
        ++n;
        auto calls = env.gateway().callsTo(c.method);
        ASSERT_EQ(1u, calls.size());
        // The five common arguments fill index 0 to 4, so a shorter call could not be split into
        // common and own arguments.
        ASSERT_GE(calls[0].argCount(), 5u);
        EXPECT_EQ(c.own, ownArguments(calls[0]));
    }
    // With 2 instead of 0 the history call does send its argument. The gateway still holds the
    // first history call from the table, so this one is at index 1.
    loader()->requestGetPresentBoxLog(r, cb(), 2);
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls > n; }));
    EXPECT_EQ(std::vector<std::string>{"2"}, ownArguments(env.gateway().callsTo("PresentboxService.getPresentBoxLog").at(1)));
}

TEST_F(MissionCalls, missionsAreGroupedByTheValuesMembersOneToFour) {
    // Member 1 holds the main missions, 2 the daily, 3 the weekly and 4 the bonus ones. The reply
    // leaves out 3 and adds a 5, which has no group.
    auto* all = answer<MissionStatusAll>("MissionService.getMissionStatus", R"({"code":10000,"value":{
        "1":{"a":{"mst_mission_id":101,"mission_type":1,"start_date":"2024-04-01","execution_num":3,"status":1,
                  "reward_flag":0}},
        "2":{},"4":{"b":{"mst_mission_id":"401"},"c":null},"5":{"x":{"mst_mission_id":"skipped"}}}})",
                                          [&] { loader()->requestGetMissionStatus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, all);
    auto* main = all->getMainMissionStatusById("a");
    ASSERT_NE(nullptr, main);
    EXPECT_EQ("101", main->getmst_mission_id());
    EXPECT_EQ(3, main->getexecution_num());
    // Status 1 means cleared and is separate from the reward: with reward_flag 0 the same mission
    // is cleared but not yet collected.
    EXPECT_TRUE(main->isCleared());
    EXPECT_FALSE(main->isRewardCollected());
    ASSERT_NE(nullptr, all->getDailyMissions());
    // An empty member gives an empty group, whereas the missing member 3 gives null for the weekly
    // missions. Code that walks the groups has to handle both.
    EXPECT_EQ(0u, all->getDailyMissions()->count());
    EXPECT_EQ(nullptr, all->getWeeklyMissions());
    // The null member "c" is dropped, so just "b" remains.
    ASSERT_EQ(1u, all->getBonusMissions()->count());

    // The review reply has its missions straight under "mission", keyed by name and without the
    // numbered groups.
    auto* review = answer<WriteReviewResult>(
        "PlayerService.ReviewWrite", R"({"code":10000,"value":{"mission":{"r":{"mst_mission_id":"900","status":1}}}})",
        [&] { loader()->requestReviewWrite(receiver.get(), cb(), "text"); });
    ASSERT_NE(nullptr, review);
    ASSERT_NE(nullptr, review->getMissionStatusDict());
    EXPECT_NE(nullptr, review->getMissionStatusDict()->objectForKey("r"));

    // In this reply "mission" is no dictionary of missions: it holds the reward flag itself.
    auto* reward = answer<MissionResult>("MissionService.missionComplete", R"({"code":10000,"value":{
        "player":{"gem":50},"character_data":{"9":{"id":"9","mst_character_id":"1009"}},
        "mission":{"reward_flag":1}}})",
                                         [&] { loader()->requestMissionComplete(receiver.get(), cb(), "a"); });
    ASSERT_NE(nullptr, reward);
    ASSERT_NE(nullptr, reward->getplayerInfo());
    EXPECT_EQ(50, reward->getplayerInfo()->getGem());
    EXPECT_EQ(1u, reward->getcharacter_dic()->count());
    // The reply names no items, yet the item list exists and is empty, so it can be walked without
    // a null check.
    ASSERT_NE(nullptr, reward->getMyItems());
    EXPECT_EQ(0u, reward->getMyItems()->count());
    EXPECT_EQ(1, reward->getreward_flag());
}

TEST_F(MissionCalls, thePresentBoxItsHistoryAndOpenedPresentsReadTheirOwnKeys) {
    // One reply serves all three requests below, so any difference in the results comes from the
    // keys each request reads.
    const char* box = R"({"code":10000,"value":{
        "presentbox":[{"id":"p1","for_player":100000001,"from_player":0,"obj_type":2,"obj_id":1,"obj_num":"500",
                       "checked":0,"message":"補償","time":1711944000},null],
        "presentboxlog":[{"id":"old"}],
        "player":{"money":10},"item_data":[{"mst_item_id":"501","item_num":2}]}})";
    auto* got = answer<PresentBox>("PresentboxService.getPresentBox", box,
                                   [&] { loader()->requestGetPresentBox(receiver.get(), cb(), false); });
    ASSERT_NE(nullptr, got);
    // The null after the present is skipped.
    ASSERT_EQ(1u, got->getPresentBox()->count());
    auto* present = dynamic_cast<Present*>(got->getPresentBox()->objectAtIndex(0));
    EXPECT_EQ("p1", present->getId());
    // The object id is kept as text although it was sent as the number 1, while the amount "500"
    // becomes a number.
    EXPECT_EQ("1", present->getObjId());
    EXPECT_EQ(500, present->getObjNum());
    EXPECT_EQ("補償", present->getMessage());
    EXPECT_DOUBLE_EQ(1711944000, present->getInsertTime());
    EXPECT_EQ(nullptr, got->getNewPlayerInfo()) << "only opening presents reads the player";

    auto* log = answer<PresentBox>("PresentboxService.getPresentBoxLog", box,
                                   [&] { loader()->requestGetPresentBoxLog(receiver.get(), cb(), 0); });
    ASSERT_EQ(1u, log->getPresentBox()->count());
    // The history takes "presentboxlog" and ignores "presentbox", or the id would be "p1".
    EXPECT_EQ("old", dynamic_cast<Present*>(log->getPresentBox()->objectAtIndex(0))->getId());

    auto* opened = answer<PresentBox>("PresentboxService.checkPresentBox", box,
                                      [&] { loader()->requestOpenPresentBox(receiver.get(), cb(), {"p1"}); });
    // Opening presents also reads the player and the items next to the box, so the new money
    // amount of 10 arrives with the same reply.
    ASSERT_NE(nullptr, opened->getNewPlayerInfo());
    EXPECT_EQ(10, opened->getNewPlayerInfo()->getMoney());
    EXPECT_EQ(1u, opened->getMyItems()->count());
    EXPECT_EQ(1u, opened->getPresentBox()->count());
}

TEST_F(MissionCalls, theNamedReadersOfMissionsAndPresentsSkipWhatIsNotThere) {
    AMF3::amf_object_handle missions =
        lvgateway::amf(R"({"a":{"mst_mission_id":"101","status":1},"b":null,"c":{"mst_mission_id":7}})");
    CCDictionary* byName = AmfLoader::parseMissionStatus(missions);
    ASSERT_NE(nullptr, byName);
    EXPECT_EQ(2u, byName->count()) << "a null member is no mission";
    auto* c = dynamic_cast<MissionStatus*>(byName->objectForKey("c"));
    // A mission needs neither a status nor a text id: "c" has just the number 7, which is read as
    // "7".
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("7", c->getmst_mission_id());
    EXPECT_EQ(nullptr, AmfLoader::parseMissionStatus(lvgateway::amf("null")));
    // An empty handle is treated like an explicit null value: both give a null dictionary, not an
    // empty one.
    EXPECT_EQ(nullptr, AmfLoader::parseMissionStatus(AMF3::amf_object_handle()));

    // Reads a present on its own, with most keys missing; the text "3" becomes a number and the
    // time keeps its half second.
    Present* present = AmfLoader::parsePresent(lvgateway::amf(R"({"id":"p9","obj_num":"3","time":1711944000.5})"));
    ASSERT_NE(nullptr, present);
    EXPECT_EQ("p9", present->getId());
    EXPECT_EQ(3, present->getObjNum());
    EXPECT_DOUBLE_EQ(1711944000.5, present->getInsertTime());
    EXPECT_EQ(nullptr, AmfLoader::parsePresent(lvgateway::amf("null")));
}
