/*
 * Checks the game's trace at three levels: lines sent straight to GameTrace, lines that arise from
 * server replies handed on by the loader, and the trace file of the built runner. The first two
 * levels collect lines in memory through a sink, which is state shared by the whole process, so a
 * capture has to end before the next one begins. The last level starts the runner as a separate
 * program and can judge it only by its exit status, its output, the file it leaves and the calls
 * the gateway received.
 */
#include "GameTrace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "AmfClient.h"
#include "AmfLoader.h"
#include "CCDirector.h"
#include "CCLayer.h"
#include "CCScene.h"
#include "CallbackRecorder.h"
#include "LoopbackGateway.h"
#include "RunnerTestSupport.h"
#include "ServerApiEnvironment.h"
#include "TestSupport.h"
#include "desktop/DesktopHost.h"

// A game layer as the game's scenes hold one; outside any namespace, as the game's classes are.
class GameTraceProbeLayer : public CCLayer {
public:
    // The layer comes back autoreleased, so it outlives the current pool only if a scene takes it
    // as a child.
    CREATE_FUNC(GameTraceProbeLayer)
};

namespace {

using namespace std::chrono_literals;

// A closing newline adds no empty last line: "a\nb\n" gives two lines, and an empty file gives
// none.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Collects the trace while it lives.
class TraceCapture {
public:
    // The sink keeps this object's address, so captures must not overlap: the end of either one
    // would switch tracing off for both.
    explicit TraceCapture(GameTrace::FrameCounter frames = {}) {
        GameTrace::setSink([this](const std::string& line) { lines.push_back(line); }, std::move(frames));
    }
    // An empty sink turns tracing off; left in place, the old one would append to a vector that is
    // gone.
    ~TraceCapture() { GameTrace::setSink({}); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines;
};

TEST(GameTrace, eachLineIsTheFrameTheKindAndTheDetailAndNothingIsWrittenWithoutASink) {
    GameTrace::scene("Unheard");  // no sink yet
    EXPECT_FALSE(GameTrace::isEnabled());
    {
        // Declared before the capture so that it outlives the counter that refers to it. The
        // counter is asked again for each line, which is why the change from 12 to 41 shows from
        // the next line on.
        unsigned int frame = 12;
        TraceCapture trace([&frame] { return frame; });
        EXPECT_TRUE(GameTrace::isEnabled());
        GameTrace::scene("TitleScene");
        GameTrace::titleLayer(1);
        frame = 41;
        GameTrace::screen(101);
        GameTrace::dialog("DialogLayer", 4);
        GameTrace::call("QorService.checkTallowinId", 10000);
        // A call without a status is written as "none", which keeps it apart from a real status
        // number.
        GameTrace::call("QorService.GetTallowin", std::nullopt);
        EXPECT_EQ((std::vector<std::string>{
                      "12 scene TitleScene", "12 title-layer 1", "41 screen 101", "41 dialog DialogLayer 4",
                      "41 call QorService.checkTallowinId 10000", "41 call QorService.GetTallowin none"}),
                  trace.lines);
    }
    EXPECT_FALSE(GameTrace::isEnabled());
    std::vector<std::string> late;
    {
        // Without a counter of its own a line carries the director's frame count.
        TraceCapture trace;
        GameTrace::screen(5);
        // Copied out because the capture's own lines end with this block, while the comparison
        // comes after it.
        late = trace.lines;
    }
    EXPECT_EQ((std::vector<std::string>{std::to_string(CCDirector::sharedDirector()->getTotalFrames()) +
                                        " screen 5"}),
              late);
}

TEST(GameTrace, aRunningSceneIsNamedByTheClassOfItsFirstLayerOrByItsOwnWithoutOne) {
    TraceCapture trace([] { return 3u; });
    CCRefPtr<CCScene> layered = CCScene::create();
    // The order of the two children matters: a name taken from the last layer would read CCLayer
    // instead.
    layered->addChild(GameTraceProbeLayer::create());
    layered->addChild(CCLayer::create());
    GameTrace::runningSceneChanged(layered);
    CCRefPtr<CCScene> bare = CCScene::create();
    GameTrace::runningSceneChanged(bare);
    // A null scene leaves no line, so three calls give two lines.
    GameTrace::runningSceneChanged(nullptr);
    EXPECT_EQ((std::vector<std::string>{"3 scene GameTraceProbeLayer", "3 scene CCScene"}), trace.lines);
}

// The server client's replies as the main thread hands them on.
class GameTraceCalls : public ::testing::Test {
protected:
    GameTraceCalls() : env(lvgateway::ServerApiEnvironment::Options{20ms, 3000ms}) {
        receiver = Receiver::create();
        // Three kinds of reply: one with a code, one without, and an HTTP failure that brings no
        // reply body to take a code from.
        env.gateway().onJson("S.ok", R"({"code":10001,"message":"fine","value":{"password":"pw2"}})");
        env.gateway().onJson("S.uncoded", R"({"message":"no status"})");
        env.gateway().inject("S.lost", {lvgateway::GatewayFault::Http500, -1});
        env.gateway().onJson("AccountService.existingUserLogin",
                             R"({"code":10000,"value":{"sessioncode":"s2"}})");
    }
    // One call through the loader, waited for until its end handler ran.
    void callAndWait(const std::string& method) {
        // The receiver keeps its replies across calls, so the wait is for growth past this count
        // and not for a first reply.
        const std::size_t before = receiver->replies.size();
        env.loader()->startRequest(method, {}, &AmfLoader::endRequestGetNextSequnece, receiver.get(),
                                   callfuncO_selector(Receiver::onReply), false, false, 0);
        // A fatal check in a helper leaves only the helper; the calling test goes on and reports
        // its own mismatches too.
        ASSERT_TRUE(env.framesUntil([&] { return receiver->replies.size() > before; })) << method;
    }

    using Receiver = lvtest::CallbackRecorder<>;
    lvgateway::ServerApiEnvironment env;
    CCRefPtr<Receiver> receiver;
};

TEST_F(GameTraceCalls, eachReplyHandedToItsEndHandlerGivesItsStatusAndSynchronousLoginsGiveNone) {
    // The fixed 7 keeps the expected lines independent of how many frames each wait takes.
    TraceCapture trace([] { return 7u; });
    callAndWait("S.ok");
    callAndWait("S.uncoded");
    callAndWait("S.lost");
    EXPECT_EQ((std::vector<std::string>{"7 call S.ok 10001", "7 call S.uncoded none", "7 call S.lost none"}),
              trace.lines);

    // The session renewal's login runs on the calling thread outside the frame's hand-over.
    trace.lines.clear();
    EXPECT_EQ("s2", AmfLoader::requestSession("p1", "pw"));
    // Shows that the login did reach the gateway, so the empty trace means an untraced call and
    // not an unsent one.
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    EXPECT_TRUE(trace.lines.empty());
}

// The built runner with its trace file: the real start-up, a loopback game server, a scripted touch.
class RunnerTrace : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. Only the assets folder is made; the
    // data folder is left to the run, and the last test relies on that.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(lvtest::runnerPath()))
            << lvtest::runnerPath() << " is not built (build the lumenvale target before this test)";
        // An empty assets folder: the start-up's own files only.
        std::filesystem::create_directories(data.path() / "assets");
        ASSERT_TRUE(gateway.isRunning()) << gateway.startError();
        gateway.setRoutingText(gateway.routingTextFor(AmfClient::kBuild));
    }
    // The quotes keep a temporary path with spaces in one piece; callers quote the paths in their
    // own arguments likewise.
    lvtest::RunnerOutcome run(const std::string& arguments) {
        return lvtest::runRunner(
            "--headless --fixed-step --data '" + data.str() + "/data' --assets '" + data.str() + "/assets' " +
                arguments,
            "SDL_AUDIODRIVER=dummy LV_SERVER_VERSION_URL=" + gateway.versionUrl() +
                " LV_SERVER_RETRY_WAIT_MS=20 LV_TALLOWIN_APP_ID=app LV_TALLOWIN_APP_SECRET=secret");
    }

    lvgateway::LoopbackGateway gateway;
    lvtest::TempDir data;
};

TEST_F(RunnerTrace, theTitleAndThePublisherLoginCallAreTracedInOrderWithoutTheirArgumentsOrReply) {
    gateway.onJson(
        "QorService.checkTallowinId",
        R"({"code":10000,"value":{"playerid":"trace-player-7","password":"trace-secret-7","tutorial":16}})");
    const std::string trace = data.str() + "/run.trace";
    // The quit is tied to the traced call and not to a fixed frame, so the time the reply takes
    // does not matter; 600 frames bound the run if the call never comes.
    const std::string events =
        data.write("run.events", "1 touch 320 548\nwhen call QorService.checkTallowinId +1 quit\n");
    lvtest::RunnerOutcome r = run("--frames 600 --events '" + events + "' --trace '" + trace + "'");
    EXPECT_EQ(0, r.status) << r.output;
    EXPECT_EQ(std::string::npos, r.output.find("had not happened")) << "the run ended by the anchored quit\n"
                                                                    << r.output;

    const std::vector<std::string> lines = splitLines(lvtest::readFile(trace));
    // Matched as an ordered subsequence: other lines may stand between these, but a wrong order
    // leaves the count short.
    const std::vector<std::string> wanted = {"scene TitleScene", "title-layer 1",
                                             "call QorService.checkTallowinId 10000"};
    std::size_t found = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::size_t space = line.find(' ');
        ASSERT_NE(std::string::npos, space);
        EXPECT_EQ(std::string::npos, line.substr(0, space).find_first_not_of("0123456789"))
            << "a frame number first";
        // For "12 scene TitleScene" the part after the space equals the first wanted entry and
        // found becomes 1. The bound is tested first because found equals the size once all have
        // matched.
        if (found < wanted.size() && line.substr(space + 1) == wanted[found]) ++found;
        for (const char* secret : {DesktopHost::kMemberId, "trace-player-7", "trace-secret-7"})
            EXPECT_EQ(std::string::npos, line.find(secret)) << "an argument or reply value in the trace";
    }
    EXPECT_EQ(wanted.size(), found) << lvtest::readFile(trace);
    // The member id the trace leaves out did go to the server.
    const std::vector<lvgateway::GatewayCall> sent = gateway.callsTo("QorService.checkTallowinId");
    // Fatal, since the next line reads the first call.
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DesktopHost::kMemberId, sent[0].arg(1));
}

TEST_F(RunnerTrace, aTraceFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    // Two ways to fail: a folder that does not exist, and a path that is itself a folder.
    for (const std::string& path : {data.str() + "/no/such/folder/run.trace", data.str()}) {
        SCOPED_TRACE(path);
        lvtest::RunnerOutcome r = run("--frames 2 --trace '" + path + "'");
        EXPECT_EQ(2, r.status) << r.output;
        EXPECT_NE(std::string::npos, r.output.find("the trace file '" + path + "' cannot be written"))
            << r.output;
        // SetUp did not make this folder, so its presence would mean the run had got as far as
        // creating its data.
        EXPECT_FALSE(std::filesystem::exists(data.path() / "data")) << "nothing started";
    }
}

}  // namespace
