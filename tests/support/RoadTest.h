#pragma once
// A road test plays the real game in the real runner against the sample deployment:
//
//   lvtest::RoadTest road;                       // the sample, generated with test keys, and its gateway
//   auto run = road.run("1 touch 320 548\nwhen call QorService.checkTallowinId +2 quit\n", 120);
//   EXPECT_TRUE(road.expectTraceInOrder({"scene TitleScene", "call QorService.checkTallowinId 10000"}));
//   EXPECT_TRUE(lvtest::RoadTest::expectPixel(road.screenshot(), 320, 548, {0, 0, 0}, 8));
//
// The sample is written into a temporary folder and served by an in-process loopback gateway on a free
// port, for the default player or a named one (whose replies come first and whose data/<name>/ files start
// the fresh writable folder). The runner runs headless with a fixed frame step, the event script, a run
// trace and a screenshot of its last frame. When the test has failed by the time the road goes, the trace
// is printed and the screenshot is kept under the build folder (road-failures/), named after the test.

#include "RunnerTestSupport.h"
#include "SampleDeployment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lvgateway {
class LoopbackGateway;
}

namespace lvtest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class RoadTest {
public:
    // The keys the sample is enciphered with (the runner gets them through its settings file).
    static const sample::SampleKeys kKeys;

    // Https: the gateway serves with the deployment's server certificate and the game talks https,
    // checking it against the authority the sample packages.
    enum class Transport { Http, Https };
    explicit RoadTest(const std::string& player = {}, Transport transport = Transport::Http);
    ~RoadTest();
    RoadTest(const RoadTest&) = delete;
    RoadTest& operator=(const RoadTest&) = delete;

    // False when the sample could not be written or the gateway not started; why() says which.
    bool ready() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }

    // Runs the runner over at most `frames` frames with the event script text (EventScript lines, `when`
    // lines included). Each run starts from a fresh writable folder unless it keeps the one the run before
    // left (a second start on the same device); the gateway's call counts go on.
    enum class Data { Fresh, Kept };
    // Every run draws from the same seed (so a battle plays alike run after run) unless `runnerArguments`
    // gives another `--seed`; they come after the road's own arguments.
    static constexpr long kSeed = 20240401;
    RunnerOutcome run(const std::string& events, unsigned frames, Data data = Data::Fresh,
                      const std::string& runnerArguments = {});
    // The runs after this give the runner its writable folder as a path relative to the current folder,
    // as a player typing `--data NAME` does.
    void useRelativeData() { m_relativeData = true; }
    // Makes the writable folder as a fresh run would, so that a test can change its files (a damaged
    // device) before a run that keeps it.
    void freshData();

    // The trace of the last run, one line each ("<frame> <kind> <detail>").
    std::vector<std::string> trace() const;
    // Each expected line (a trace line without its frame number) found in the trace, in this order, with
    // any other lines between.
    ::testing::AssertionResult expectTraceInOrder(const std::vector<std::string>& expected) const;
    // The pixel (x, y from the top left) of a PNG within `tolerance` of the colour on each channel.
    static ::testing::AssertionResult expectPixel(const std::string& png, int x, int y, Rgb colour, int tolerance);
    // A run's error log lines ("E/..."), one a line.
    static std::string errorLines(const std::string& output);

    lvgateway::LoopbackGateway& gateway() { return *m_gateway; }
    // The last run's screenshot, and the folders it used.
    const std::string& screenshot() const { return m_screenshot; }
    std::string deployment() const { return m_dir.str() + "/deployment"; }
    std::string dataFolder() const { return m_dir.str() + "/data"; }

private:
    TempDir m_dir;
    std::string m_player;
    Transport m_transport = Transport::Http;
    std::string m_why;
    std::unique_ptr<lvgateway::LoopbackGateway> m_gateway;
    std::unique_ptr<lvgateway::LoopbackGateway> m_router;
    std::string m_trace, m_screenshot;
    int m_runs = 0;
    bool m_relativeData = false;
};

}  // namespace lvtest
