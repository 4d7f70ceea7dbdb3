/*
 * Plays the built runner as a child process against a sample deployment that is written to a
 * temporary folder and served from this process, then checks what the run left behind. The
 * constructor writes the sample, checks it and starts the gateway; a step that fails stores its
 * reason in m_why, and run() then hands that back instead of starting the runner. Each started run
 * gets its own script, trace and screenshot names, and m_trace and m_screenshot point at the
 * latest. The trace methods and the destructor read through those two, so they see the last run
 * alone.
 */
#include "RoadTest.h"

#include "CCImage.h"
#include "DeploymentFolder.h"
#include "LoopbackGateway.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace lvtest {

// The same values as the default test keys in runRunner; run() passes them on again in the
// environment.
const sample::SampleKeys RoadTest::kKeys{"testdata", "testbttl"};

namespace {

// A trace line without its leading frame number.
std::string withoutFrame(const std::string& line) {
    // Only a first word made of digits is cut: "12 scene TitleScene" becomes "scene TitleScene",
    // while "scene TitleScene" comes back whole.
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || line.find_first_not_of("0123456789") != space) return line;
    return line.substr(space + 1);
}

// The quotes keep a path with spaces as one shell word; the path itself must hold no single quote.
std::string shellWord(const std::string& path) { return "'" + path + "'"; }

}  // namespace

RoadTest::RoadTest(const std::string& player, Transport transport) : m_player(player), m_transport(transport) {
    sample::SampleDeployment deployment(kKeys);
    sample::buildSample(deployment);
    std::string error;
    // The local variable hides the method of the same name, hence this-> for the folder path.
    if (!deployment.write(this->deployment(), &error)) {
        m_why = "the sample cannot be written: " + error;
        return;
    }
    const lvgateway::DeploymentFolder folder(this->deployment(), player);
    if (!folder.usable(&error)) {
        m_why = error;
        return;
    }
    if (transport == Transport::Https)
        m_gateway = std::make_unique<lvgateway::LoopbackGateway>(lvgateway::LoopbackGateway::TlsFiles{
            this->deployment() + "/" + lvgateway::DeploymentFolder::kServerCertificatePath,
            this->deployment() + "/" + lvgateway::DeploymentFolder::kServerKeyPath});
    else
        m_gateway = std::make_unique<lvgateway::LoopbackGateway>();
    if (!m_gateway->isRunning()) {
        m_why = "the gateway did not start: " + m_gateway->startError();
        return;
    }
    // The gateway has to be running by now, since the text made here tells the game how to reach
    // it.
    m_gateway->setRoutingText(m_gateway->routingTextFor(14));
    folder.serve(*m_gateway);
    // The routing server is another host, checked against the system's store: plain http beside it.
    if (transport == Transport::Https) {
        // The router hands out the main gateway's routing text, not its own. run() starts the game
        // at the router's URL, and from there the game is sent on to the https gateway.
        m_router = std::make_unique<lvgateway::LoopbackGateway>();
        m_router->setRoutingText(m_gateway->routingTextFor(14));
    }
}

RoadTest::~RoadTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and before the first run there is nothing to
    // show.
    if (!test || !::testing::Test::HasFailure() || m_runs == 0) return;
    std::string trace;
    for (const std::string& line : this->trace()) trace += "  " + line + "\n";
    std::fprintf(stderr, "road trace of %s.%s:\n%s", test->test_suite_name(), test->name(),
                 trace.empty() ? "  (empty)\n" : trace.c_str());
    // The error-code forms keep a file system error from throwing out of the destructor.
    std::error_code ec;
    // A runner that stopped early may have left no picture.
    if (!fs::exists(m_screenshot, ec)) return;
    const char* bin = std::getenv("LV_BINARY_DIR");
    const fs::path kept = fs::path(bin ? bin : ".") / "road-failures" /
                          (std::string(test->test_suite_name()) + "." + test->name() + ".png");
    // Parameterised tests have slashes in their names, so the picture can lie some folders below
    // road-failures; creating its own parent covers that.
    fs::create_directories(kept.parent_path(), ec);
    fs::copy_file(m_screenshot, kept, fs::copy_options::overwrite_existing, ec);
    std::fprintf(stderr, "road screenshot kept at %s\n", kept.string().c_str());
}

RunnerOutcome RoadTest::run(const std::string& events, unsigned frames, Data data, const std::string& runnerArguments) {
    // The caller sees the reason as the output of a run with status -1.
    if (!ready()) return RunnerOutcome{-1, m_why};
    ++m_runs;
    const std::string run = m_dir.str() + "/run" + std::to_string(m_runs);
    std::error_code ec;
    // Kept data needs a folder to keep, so a first run with Data::Kept still gets a fresh one.
    if (data == Data::Fresh || !fs::is_directory(dataFolder(), ec)) freshData();
    const std::string script = m_dir.write("run" + std::to_string(m_runs) + ".events", events);
    m_trace = run + ".trace";
    m_screenshot = run + ".png";
    // The shell started for the runner inherits the current folder, so the relative data path
    // means the same there as here. The caller's arguments come last, after the road's own --seed.
    const std::string arguments = "--headless --fixed-step --frames " + std::to_string(frames) + " --assets " +
                                  shellWord(deployment() + "/assets") + " --data " +
                                  shellWord(m_relativeData ? fs::relative(dataFolder(), fs::current_path(ec)).string()
                                                           : dataFolder()) +
                                  " --settings " + shellWord(deployment() + "/settings.conf") + " --events " +
                                  shellWord(script) + " --trace " + shellWord(m_trace) + " --screenshot " +
                                  shellWord(m_screenshot) + " --seed " + std::to_string(kSeed) +
                                  (runnerArguments.empty() ? "" : " " + runnerArguments);
    // The settings file carries the sample's keys; the environment's test keys say the same.
    return runRunner(arguments, "SDL_AUDIODRIVER=dummy LV_DATA_KEY=" + kKeys.data + " LV_BATTLE_KEY=" + kKeys.battle +
                                    " LV_SERVER_VERSION_URL=" + (m_router ? m_router : m_gateway)->versionUrl() +
                                    (m_transport == Transport::Https ? " LV_SERVER_GATEWAY_SCHEME=https" : ""));
}

// Empties the folder first, so nothing from an earlier run stays, then copies in the player's
// starting files. With no player, or one without such files, the folder stays empty.
void RoadTest::freshData() {
    std::error_code ec;
    fs::remove_all(dataFolder(), ec);
    fs::create_directories(dataFolder(), ec);
    if (!m_player.empty() && fs::is_directory(deployment() + "/data/" + m_player, ec))
        fs::copy(deployment() + "/data/" + m_player, dataFolder(), fs::copy_options::recursive, ec);
}

std::vector<std::string> RoadTest::trace() const {
    std::vector<std::string> lines;
    // A trace file that cannot be opened gives an empty list, not an error.
    std::ifstream in(m_trace);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

::testing::AssertionResult RoadTest::expectTraceInOrder(const std::vector<std::string>& expected) const {
    const std::vector<std::string> lines = trace();
    // The position only moves forward, and each expected line takes the earliest match left,
    // compared as a whole line.
    std::size_t at = 0;
    for (const std::string& want : expected) {
        while (at < lines.size() && withoutFrame(lines[at]) != want) ++at;
        if (at == lines.size()) {
            std::ostringstream why;
            why << "the trace lacks \"" << want << "\" (after the lines expected before it); the trace:\n";
            for (const std::string& line : lines) why << "  " << line << "\n";
            return ::testing::AssertionFailure() << why.str();
        }
        // Stepping past the match keeps one trace line from serving twice: expecting the same line
        // two times needs two of them in the trace.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

std::string RoadTest::errorLines(const std::string& output) {
    std::string errors, line;
    std::istringstream in(output);
    while (std::getline(in, line))
        if (line.rfind("E/", 0) == 0) errors += line + "\n";
    // Empty when no line begins with "E/"; one with it further along does not count.
    return errors;
}

::testing::AssertionResult RoadTest::expectPixel(const std::string& png, int x, int y, Rgb colour, int tolerance) {
    CCRefPtr<CCImage> image = CCImage::create();
    if (!image->initWithImageFile(png)) return ::testing::AssertionFailure() << "no picture at " << png;
    // This has to come before the read below, which would otherwise reach outside the pixel data.
    if (x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight())
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the " << image->getWidth() << "x"
                                             << image->getHeight() << " picture " << png;
    // Four bytes a pixel, top row first: in a picture 640 wide, (320, 548) starts at (548 * 640 +
    // 320) * 4 = 1404160. Alpha is not compared.
    const uint8_t* p = image->getData().data() + (static_cast<std::size_t>(y) * image->getWidth() + x) * 4;
    const int seen[3] = {p[0], p[1], p[2]};
    const int want[3] = {colour.r, colour.g, colour.b};
    // The tolerance is inclusive: with 8, a channel may be off by 8 but not by 9.
    for (int i = 0; i < 3; ++i)
        if (std::abs(seen[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of " << png << " is rgb(" << seen[0]
                                                 << ", " << seen[1] << ", " << seen[2] << "), not within " << tolerance
                                                 << " of rgb(" << want[0] << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace lvtest
