// The asset download against the loopback gateway serving a deployment folder: the list, four workers,
// unpacking, the rows in the real "youkai.db", the removal walk, failures midway, the recorded-file
// check, Close while files are on their way, and the move between storages.

#include "DownloadLayerProcedure.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include "AmfFixtures.h"
#include "AppConfig.h"
#include "ConfigInfos.h"
#include "MasterDataRegistry.h"
#include "PlayerExpInfos.h"
#include "AssetInfo.h"
#include "AssetList.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "DatabaseManager.h"
#include "DeploymentFolder.h"
#include "GameManager.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "TestSupport.h"
#include "ZipBytes.h"

namespace fs = std::filesystem;
using lvgateway::GatewayCall;
using lvgateway::GatewayReply;

namespace {

// The folder must already exist, since fopen creates none. ASSERT_NE returns from this helper
// alone, so after a failed open the calling test is marked failed but carries on with its next
// line.
void writeAt(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Lists of one asset each that the download must refuse, shipped zipped as files of the deployment.
struct RefusedList {
    // The JSON's name inside the deployment; asZip ships it under the same name ending in "zip".
    // dialog is the one code the screen must be shown, and fetches is how many different files may
    // be asked for before the download stops.
    const char* list;
    const char* json;
    int dialog;
    int fetches;
};
// All four lists carry version 2, so the test can tell that none of them was recorded. The first
// three are turned down by name before any fetch. The fourth lists 5003 bytes, exactly what
// data/big.zip unpacks to (5000 plus "end"), so the size check passes and only the destination can
// fail.
const RefusedList kRefusedLists[] = {
    {"lists/up.json", R"({"version":2,"file":[{"dl_name":"../escape.bin","fl_name":"escape.bin","ver":1,"fl_size":1}]})",
     111, 0},
    {"lists/abs.json", R"({"version":2,"file":[{"dl_name":"/tmp/escape.bin","fl_name":"escape.bin","ver":1,"fl_size":1}]})",
     111, 0},
    {"lists/into.json",
     R"({"version":2,"file":[{"dl_name":"data/big.zip","fl_name":"a/../../escape.bin","ver":1,"fl_size":1}]})", 111, 0},
    // The archive arrives, but where its file goes there is a folder.
    {"lists/blocked.json", R"({"version":2,"file":[{"dl_name":"data/big.zip","fl_name":"occupied","ver":1,"fl_size":5003}]})",
     109, 1},
};

// The 300 is read back through getConfigInt at the end of the master load, which shows that the
// value travelled from the deployment through the download into the hub.
const char* kConfigJson =
    R"({"mst_config":{"HEAL_STAMINA_INTERVAL":{"config_key":"HEAL_STAMINA_INTERVAL","int_value":300,"string_value":""}}})";
const char* kExperienceJson =
    R"({"mst_experience":[{"experience":10,"level":1,"max_cost":20,"max_friend":5,"max_stamina":10}]})";
// The same key goes into the SampleDeployment and, in DownloadMasterTest, into the AppConfig. The
// two must agree, or the downloaded tables could not be read.
constexpr const char* kDataKey = "testdata";

constexpr const char* kGetFile = "ResourceService.getFile";
constexpr const char* kGetList = "ResourceService.getList";

// Stands in for the screen and just counts what the procedure reports. newProcedure makes a fresh
// one, so counts start at zero for each procedure. A retry on the same procedure keeps the same
// screen, and its earlier events stay counted.
struct RecordingScreen : DownloadScreen {
    std::vector<int> dialogs;
    std::vector<int> serverErrors;
    int noFile = 0, downloaded = 0, moved = 0, mastersLoaded = 0;

    void showDownloadDialog(int type) override { dialogs.push_back(type); }
    // Of a server error only the retry step is kept, because that is what decides which step the
    // screen would offer again.
    void showServerError(ServerObject*, int retryStep) override { serverErrors.push_back(retryStep); }
    void showNoFileDialog() override { ++noFile; }
    void onAssetsDownloaded() override { ++downloaded; }
    void onResourcesMoved() override { ++moved; }
    void onMasterLoaded() override { ++mastersLoaded; }
    // One sum over every kind of event lets a wait end on success and failure alike. A screen that
    // saw one finished download and then one master load returns 2.
    int events() const {
        return static_cast<int>(dialogs.size() + serverErrors.size()) + noFile + downloaded + moved + mastersLoaded;
    }
};

// Each test gets its own gateway, deployment folder and call counters. The hub and the database
// are shared singletons, so SetUp gives them new settings and a newly created database before
// anything is downloaded.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager::sharedGameManager()->setSettingData(SettingData::create());
        ASSERT_TRUE(DatabaseManager::createDatabase());
        sample::SampleDeployment d({kDataKey, "testbttl"});
        // Six files of 100 to 105 bytes, each filled with its own letter: p2.png is 102 times 'c'
        // and p3.png 103 times 'd'. The tests on cut and replaced files count on these sizes.
        for (int i = 0; i < 6; ++i) d.addFile("png/p" + std::to_string(i) + ".png", std::string(100 + i, 'a' + i)).downloaded();
        d.addFile("flash/f0.bin", "animation").downloaded().version(3);
        d.addFile("flash/sub/deep.bin", "deeper").downloaded();
        // asZip makes the two names differ: the file is fetched as data/big.zip and stored as
        // data/big.bin.
        d.addFile("data/big.bin", std::string(5000, 'z') + "end").downloaded().asZip();
        d.addFile("voice/v1.mp3", "voice").downloaded();
        d.addMaster("mst_config", kConfigJson).downloaded();
        d.addMaster("mst_experience", kExperienceJson).downloaded().asZip();
        d.addFile(DownloadProcedure::kGemStoreAsset, "gem store table").downloaded();
        d.addPlist("plist/appsettings.enc", {{"101", "3"}}).downloaded();
        // The refused lists are ordinary assets of the sample list too, so a full download fetches
        // their archives like any other file. They act as lists only once answerListWith points
        // the reply at one.
        for (const RefusedList& r : kRefusedLists) d.addFile(r.list, r.json).downloaded().asZip();
        // Both maps must be filled after the last add call, because the tests take their expected
        // fetches, rows and contents from them. An asset added further down would be downloaded
        // but not expected.
        for (const sample::SampleFile& f : d.files()) downloads[f.downloadName()] = f.path();
        for (const sample::SampleFile& f : d.files()) bytes[f.path()] = f.bytes();
        // The reply names an archive in the deployment instead of carrying bytes itself.
        // answerListWith later overwrites this reply on disk with another archive's name.
        d.addReply(kGetList, R"({"code":10000,"value":{"$bytes":"resources/filelist.zip"},"time":1711944000})");
        d.addReply("ResourceService.getVoiceList",
                   R"({"code":10000,"value":{"$bytes":"resources/voicelist.zip"},"time":1711944000})");
        std::string why;
        ASSERT_TRUE(d.write(deployment.str(), &why)) << why;
        folder = std::make_unique<lvgateway::DeploymentFolder>(deployment.str());
        folder->serve(env.gateway());
        env.loader();
        // Every file takes a moment, so that the four workers overlap.
        serveFiles([this](const GatewayCall& call) { return folder->reply(call); }, std::chrono::milliseconds(20));
    }
    void TearDown() override {
        // Procedures hold a plain pointer to the screen, so they are stopped before they are
        // released, and both happen while the gateway and the counters their workers use still
        // exist.
        for (auto& p : procedures) p->stop();
        procedures.clear();
    }

    // getFile answered by `answer` after `delay`, counting the calls running at once.
    void serveFiles(std::function<GatewayReply(const GatewayCall&)> answer, std::chrono::milliseconds delay) {
        // A later call takes the place of the earlier answer, which is how tests change the delay
        // or refuse a file midway. The handler runs on several threads at once, hence the atomic
        // counters, and whatever `answer` captures must bear that too.
        env.gateway().on(kGetFile, [this, answer, delay](const GatewayCall& call) {
            const int now = ++concurrent;
            // Raises the maximum without a lock. A failed exchange reloads `seen`, so the loop
            // ends as soon as another thread has stored as much or more: with now at 2 and the
            // maximum just moved to 3, `seen` becomes 3 and nothing is written.
            int seen = maxConcurrent.load();
            while (now > seen && !maxConcurrent.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(delay);
            // The count drops before the reply is made. A value of 0 therefore means that no call
            // is still in its delay, not that each worker already has its file.
            --concurrent;
            return answer(call);
        });
    }
    // Replaces the screen and so destroys the previous one. An earlier procedure must have made
    // its last report, or been stopped, before this is called, since it still points at the old
    // screen.
    DownloadProcedure* newProcedure(DownloadProcedure::DownloadTypes type = DownloadProcedure::kDownloadResources) {
        screen = std::make_unique<RecordingScreen>();
        DownloadProcedure* p = DownloadProcedure::create(screen.get(), type);
        procedures.emplace_back(p);
        return p;
    }
    // Waits for at least this many events, counted since the screen was made, and returns false if
    // they do not come in time. After a retry the earlier failure already counts as one, so those
    // tests wait for `downloaded` instead.
    bool settled(int events = 1) {
        return env.framesUntil([&] { return screen->events() >= events; });
    }
    // Runs one start of the download up to the screen's next step.
    DownloadProcedure* runDownload(int restoreMode = 0) {
        DownloadProcedure* p = newProcedure();
        p->setRestoreMode(restoreMode);
        EXPECT_TRUE(p->createAssetDirectory());
        p->downloadAssets();
        // The first event ends the wait, be it success or failure. After a failure other workers
        // may still be busy with a file, so tests that need a settled folder or database also wait
        // until isWorking() is false.
        EXPECT_TRUE(settled());
        return p;
    }
    // The download names asked for since the last call, with their counts.
    std::map<std::string, int> fetched() {
        std::map<std::string, int> out;
        // Argument 2 of a getFile call is the download name, so a zipped asset is counted under
        // its archive's name.
        for (const GatewayCall& call : env.gateway().callsTo(kGetFile)) ++out[call.arg(2)];
        // This empties the record of list calls as well, so a test that looks at getList calls
        // must do so first. Several tests call fetched() just to drop the calls made so far.
        env.gateway().clearCalls();
        return out;
    }
    // The path ends in a separator, and callers append asset names to it directly.
    std::string resources() const { return GameManager::sharedGameManager()->getResourcePath(); }
    static AssetList* recorded() {
        AssetList* list = nullptr;
        // Loads the list again on each call, so the tests compare what the database holds and not
        // what a procedure has in memory.
        EXPECT_TRUE(DatabaseManager::loadAssetList(&list));
        return list;
    }
    static std::set<std::string> recordedNames() {
        std::set<std::string> names;
        for (const CCDictElement& e : *recorded()->getAssetInfos()) names.insert(e.getStrKey());
        return names;
    }
    // The assets but voices not among the names, by download name, once each.
    std::map<std::string, int> restOf(const std::set<std::string>& names) const {
        std::map<std::string, int> out;
        // Filters by stored name but returns download names, to match fetched(). With
        // "data/big.bin" among the names, "data/big.zip" is left out. The count of 1 also makes
        // the comparison fail if a file was fetched twice.
        for (const auto& [download, name] : downloads)
            if (name.rfind("voice/", 0) != 0 && !names.count(name)) out[download] = 1;
        return out;
    }
    // The sample player's list reply from now on names another archive of the deployment.
    void answerListWith(const std::string& archive) {
        // Given "lists/up.zip", the reply names "resources/lists/up.zip". The file under replies/
        // is rewritten while the gateway is already serving, so the next list call gets the new
        // answer.
        writeAt(deployment.str() + "/replies/" + kGetList + ".json",
                        R"({"code":10000,"value":{"$bytes":"resources/)" + archive + R"("},"time":1711944000})");
    }

    // Members are destroyed in reverse order, so procedures go before the screen they point to,
    // and the gateway goes last.
    lvgateway::ServerApiEnvironment env;
    lvtest::TempDir deployment;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    std::map<std::string, std::string> downloads;  // download name -> name
    std::map<std::string, std::string> bytes;      // name -> contents
    std::unique_ptr<RecordingScreen> screen;
    std::vector<CCRefPtr<DownloadProcedure>> procedures;
    // maxConcurrent is not reset within a test, so it holds the highest overlap since the test
    // began.
    std::atomic<int> concurrent{0}, maxConcurrent{0};
};

TEST_F(DownloadTest, fourWorkersFetchEachAssetOnceUnpackTheArchiveAndRecordEveryRowAndTheVersion) {
    // Left from an older list: a file and its row, a link to a folder outside, and the legacy JSON file.
    const std::string res = resources();
    lvtest::TempDir outside;
    outside.write("keep.png", "not ours");
    fs::create_directories(res + "old");
    writeAt(res + "old/stale.png", "stale");
    // Row and file are both planted, because the removal has to clear both: a row without its file
    // would pass for a recorded asset on a later start.
    AssetInfo* staleRow = AssetInfo::create();
    staleRow->setName("old/stale.png");
    staleRow->setDownloadName("old/stale.png");
    ASSERT_TRUE(DatabaseManager::saveAssetInfo(staleRow));
    fs::create_symlink(outside.path(), res + "linked");
    const std::string legacy = CCFileUtils::sharedFileUtils()->getWritablePath() + "mst_json.bin";
    writeAt(legacy, "old");

    DownloadProcedure* p = runDownload();
    ASSERT_EQ(1, screen->downloaded) << "dialogs " << screen->dialogs.size();
    EXPECT_EQ(restOf({}), fetched()) << "voices wait for the voice download";
    // Reaching this number depends on the delay of 20 ms and on there being more files than
    // workers. With instant answers one worker could finish before the next began.
    EXPECT_EQ(DownloadProcedure::kDownloadWorkers, maxConcurrent.load());
    EXPECT_FLOAT_EQ(1.0f, p->getProgress());

    for (const auto& [download, name] : downloads) {
        SCOPED_TRACE(name);
        if (name.rfind("voice/", 0) == 0) {
            EXPECT_FALSE(fs::exists(res + name));
            continue;
        }
        EXPECT_EQ(bytes.at(name), lvtest::readFile(res + name));
        // Only zipped assets have two different names. For them the unpacked file must be there
        // and the archive must not.
        if (download != name) {
            EXPECT_FALSE(fs::exists(res + download)) << "the archive goes once recorded";
        }
    }
    AssetList* list = recorded();
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, list->getVersion());
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, GameManager::sharedGameManager()->getResVersion());
    // Rows are keyed by the stored name, so the expected set takes data/big.bin and not
    // data/big.zip. Comparing whole sets also catches a leftover row such as old/stale.png.
    std::set<std::string> expected;
    for (const auto& [download, name] : downloads)
        if (name.rfind("voice/", 0) != 0) expected.insert(name);
    EXPECT_EQ(expected, recordedNames()) << "the stale row goes with its file";
    EXPECT_EQ(3, list->getAssetInfo("flash/f0.bin")->getVersion());
    // The recorded size is that of the unpacked file, 5000 plus 3 bytes, not that of the archive.
    // The check of recorded files compares against it later.
    EXPECT_EQ(5003, list->getAssetInfo("data/big.bin")->getSize());

    EXPECT_FALSE(fs::exists(res + "old/stale.png"));
    EXPECT_EQ("not ours", lvtest::readFile(outside.str() + "/keep.png")) << "the walk follows no link";
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_FALSE(fs::exists(res + "filelist.zip"));
    EXPECT_FALSE(fs::exists(res + "filelist.json"));

    // The next start finds everything recorded and fetches nothing.
    runDownload();
    // An empty update list still reports one finished download, so the screen moves on in the same
    // way as after a real one.
    EXPECT_EQ(1, screen->downloaded);
    EXPECT_TRUE(fetched().empty());
}

// After one full download, three answers to the list call are tried in turn: unchanged, refused
// and a transport error. Just the first lets the start go on, and none of them may alter the
// recorded version.
TEST_F(DownloadTest, anUpToDateListFetchesNothingAndKeepsTheRecordedVersionAndAFailedListOffersItsRetry) {
    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    fetched();
    // Cleared so that a version found afterwards must have been set by the run under test. In the
    // "up to date" case the hub has to take it from the database, since the reply carries none.
    GameManager::sharedGameManager()->setResVersion(0);
    struct Case {
        const char* what;
        std::function<void()> answer;
        int downloaded;
        std::vector<int> serverErrors;
    } cases[] = {
        {"up to date", [&] { env.gateway().onJson(kGetList, R"({"code":10001})"); }, 1, {}},
        {"refused", [&] { env.gateway().onJson(kGetList, R"({"code":30000,"message":"no"})"); }, 0,
         {DownloadProcedure::kRetryAssetList}},
        {"no reply", [&] { env.gateway().on(kGetList, [](const GatewayCall&) { return GatewayReply::error(500, "down"); }); },
         0, {DownloadProcedure::kRetryAssetList}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.answer();
        runDownload();
        const std::vector<GatewayCall> lists = env.gateway().callsTo(kGetList);
        ASSERT_FALSE(lists.empty());
        EXPECT_EQ(std::to_string(sample::SampleDeployment::kAssetListVersion), lists[0].arg(2))
            << "the recorded version is sent";
        EXPECT_EQ(c.downloaded, screen->downloaded);
        EXPECT_EQ(c.serverErrors, screen->serverErrors);
        EXPECT_TRUE(fetched().empty());
        EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, recorded()->getVersion());
        // A start that got through publishes the recorded version to the hub. After a failed list
        // call the hub keeps the 0 set before the run.
        EXPECT_EQ(c.downloaded ? sample::SampleDeployment::kAssetListVersion : 0,
                  GameManager::sharedGameManager()->getResVersion());
        GameManager::sharedGameManager()->setResVersion(0);
    }
}

// A device without a list (version 0: new, or its last download never finished) cannot be up to date: an
// "unchanged" answer is a failed step, and its retry, answered with the list, fetches everything.
TEST_F(DownloadTest, anUnchangedListForADeviceWithoutAListOffersItsRetry) {
    env.gateway().onJson(kGetList, R"({"code":10001})");
    DownloadProcedure* p = runDownload();
    ASSERT_EQ(std::vector<int>{DownloadProcedure::kRetryAssetList}, screen->serverErrors);
    EXPECT_EQ(0, screen->downloaded);
    // Argument 2 of the list call is the recorded version, here 0 because nothing has been
    // downloaded yet.
    EXPECT_EQ("0", env.gateway().callsTo(kGetList).at(0).arg(2));
    EXPECT_TRUE(fetched().empty());
    EXPECT_EQ(0, recorded()->getVersion());

    // Puts the deployment's own list answer back. The retry runs on the same procedure and screen,
    // whose error is already counted, so the wait is for the finished download.
    env.gateway().on(kGetList, [this](const GatewayCall& call) { return folder->reply(call); });
    p->retryListStep();
    ASSERT_TRUE(env.framesUntil([&] { return screen->downloaded == 1; }));
    EXPECT_EQ(restOf({}), fetched());
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, recorded()->getVersion());
}

// Voices come from a list of their own, through getVoiceList, and only after the normal download
// has left them out. Besides the file and its row, the sound setting must change to 2, and the
// rows of the first download must survive.
TEST_F(DownloadTest, theVoiceDownloadEmptiesTheRecordedListAndTakesEveryVoiceOfTheVoiceList) {
    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    fetched();
    EXPECT_FALSE(recordedNames().count("voice/v1.mp3"));

    DownloadProcedure* p = newProcedure(DownloadProcedure::kDownloadVoices);
    p->downloadAssets();
    ASSERT_TRUE(settled());
    ASSERT_EQ(1, screen->downloaded);
    EXPECT_EQ((std::map<std::string, int>{{"voice/v1.mp3", 1}}), fetched());
    EXPECT_EQ(2, GameManager::sharedGameManager()->getSettingData()->getSoundDownload());
    EXPECT_EQ(bytes.at("voice/v1.mp3"), lvtest::readFile(resources() + "voice/v1.mp3"));
    EXPECT_TRUE(recordedNames().count("voice/v1.mp3"));
    EXPECT_TRUE(recordedNames().count("png/p0.png")) << "only the list version is reset, not the rows";
}

// In resume mode everything but the gem store table is left alone, although nothing is recorded
// yet. The list version has to stay 0: recording it would make the next normal start look up to
// date while nearly all assets are missing.
TEST_F(DownloadTest, aResumedBattleRefreshesOnlyTheGemStoreAndRecordsNoListVersion) {
    DownloadProcedure* p = newProcedure();
    p->setResumeMode(true);
    ASSERT_TRUE(p->createAssetDirectory());
    p->downloadAssets();
    ASSERT_TRUE(settled());
    ASSERT_EQ(1, screen->downloaded);
    EXPECT_EQ((std::map<std::string, int>{{DownloadProcedure::kGemStoreAsset, 1}}), fetched());
    EXPECT_EQ(std::set<std::string>{DownloadProcedure::kGemStoreAsset}, recordedNames());
    EXPECT_EQ(0, recorded()->getVersion());
}

TEST_F(DownloadTest, theRetryAfterNoFileWaitsForTheWorkersAndFetchesOnlyWhatIsNotRecorded) {
    std::atomic<int> refused{0};
    serveFiles(
        [&](const GatewayCall& call) -> GatewayReply {
            // The name is tested first, so the counter moves for p4.png alone. Its first request
            // gets code 10001 and later ones the real file, which lets the retry succeed without
            // changing the handler.
            if (call.arg(2) == "png/p4.png" && refused++ == 0) return lvgateway::amf(R"({"code":10001})");
            return folder->reply(call);
        },
        std::chrono::milliseconds(20));
    DownloadProcedure* p = runDownload();
    ASSERT_EQ(1, screen->noFile);
    EXPECT_TRUE(screen->dialogs.empty());
    const std::set<std::string> kept = recordedNames();
    EXPECT_FALSE(kept.count("png/p4.png"));
    fetched();

    // Workers may still be on their file: the retry waits for them before the list starts again.
    p->retryListStep();
    ASSERT_TRUE(env.framesUntil([&] { return screen->downloaded == 1; }));
    EXPECT_EQ(restOf(kept), fetched());
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, recorded()->getVersion());
    EXPECT_FLOAT_EQ(1.0f, p->getProgress());
}

// A file cut on its way and an archive that unpacks to far more than its listed size: neither is kept
// under its name nor recorded, the download offers its retry, and the retry takes the whole file.
TEST_F(DownloadTest, aFileOfAnotherSizeThanListedIsNotRecordedAndTheRetryTakesItWhole) {
    const std::string served = deployment.str() + "/resources/";
    struct Case {
        const char* name;
        // For p2.png 10 of 102 bytes arrive. The other case swaps the archive for one whose single
        // entry unpacks to 200000 zero bytes, where 5003 are listed.
        std::string download, damage;
    } cases[] = {
        {"png/p2.png", "png/p2.png", bytes.at("png/p2.png").substr(0, 10)},
        {"data/big.bin", "data/big.zip", lvtest::zipOf({{"big.bin", std::string(200000, '\0'), true}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a new device. The retry of the first case also downloads
        // data/big.bin, so without clearing the folder and the recorded state the second case
        // would not fetch its damaged archive at all.
        fs::remove_all(resources());
        ASSERT_TRUE(DownloadProcedure::setClientVersionZero(true));
        const std::string original = lvtest::readFile(served + c.download);
        writeAt(served + c.download, c.damage);
        lvtest::LogCapture log;
        DownloadProcedure* p = runDownload();
        ASSERT_EQ(1, screen->noFile);
        EXPECT_TRUE(screen->dialogs.empty());
        EXPECT_TRUE(log.contains("listed")) << "the size is what failed";
        // The failure is reported while other workers may still be writing. Rows and files are
        // looked at, and the served file is put back, only once they have ended.
        ASSERT_TRUE(env.framesUntil([&] { return !p->isWorking(); }));
        EXPECT_FALSE(recordedNames().count(c.name));
        EXPECT_FALSE(fs::exists(resources() + c.name)) << "nothing under its name";

        writeAt(served + c.download, original);
        p->retryListStep();
        ASSERT_TRUE(env.framesUntil([&] { return screen->downloaded == 1; }));
        EXPECT_TRUE(recordedNames().count(c.name));
        EXPECT_EQ(bytes.at(c.name), lvtest::readFile(resources() + c.name));
    }
}

TEST_F(DownloadTest, aFailedStartKeepsTheOldListVersionSoTheNextStartFetchesTheRest) {
    // Atomic because the gateway's handler reads it on other threads while the test changes it.
    std::atomic<bool> failing{true};
    serveFiles(
        [&](const GatewayCall& call) -> GatewayReply {
            if (failing && call.arg(2) == "flash/f0.bin") return lvgateway::amf(R"({"code":10001})");
            return folder->reply(call);
        },
        std::chrono::milliseconds(20));
    runDownload();
    ASSERT_EQ(1, screen->noFile);
    // The snapshot of recorded names below has to be complete. A worker still finishing its file
    // could add a row after it was taken, and the next start would then fetch less than expected.
    ASSERT_TRUE(env.framesUntil([&] { return !procedures.back()->isWorking(); }));
    EXPECT_EQ(0, recorded()->getVersion()) << "the list version waits for the whole list";
    const std::set<std::string> kept = recordedNames();
    EXPECT_FALSE(kept.count("flash/f0.bin"));
    fetched();

    failing = false;
    // Unlike a retry, this is a new procedure, as after a restart of the app. All it knows of the
    // first attempt is in the database: version 0, so the list is asked for again, and the rows,
    // so finished files are skipped.
    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    EXPECT_EQ(restOf(kept), fetched());
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, recorded()->getVersion());
}

TEST_F(DownloadTest, onlyTheRecordedFileCheckFetchesAFileOfAnotherSizeOrAMissingOne) {
    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    fetched();
    const std::string res = resources();
    // Five bytes where 102 are listed, so the size alone gives this file away.
    writeAt(res + "png/p2.png", "short");
    writeAt(res + "png/p3.png", std::string(103, '#'));  // same size, other bytes: not looked at
    fs::remove(res + "flash/sub/deep.bin");

    struct Case {
        // The order of the cases matters: mode 0 must run while the files are still damaged, to
        // show that a normal start does not notice. Mode 1 mends them, and a run in mode 0 after
        // it would prove nothing.
        int restoreMode;
        std::map<std::string, int> fetches;
    } cases[] = {{0, {}}, {1, {{"png/p2.png", 1}, {"flash/sub/deep.bin", 1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restoreMode);
        runDownload(c.restoreMode);
        EXPECT_EQ(1, screen->downloaded);
        EXPECT_EQ(c.fetches, fetched());
    }
    EXPECT_EQ(bytes.at("png/p2.png"), lvtest::readFile(res + "png/p2.png"));
    EXPECT_EQ(std::string(103, '#'), lvtest::readFile(res + "png/p3.png"));
    EXPECT_EQ(sample::SampleDeployment::kAssetListVersion, recorded()->getVersion());
}

TEST_F(DownloadTest, closeMidDownloadWaitsForTheWorkersAndAScreenGoneAtOnceLeavesThemHarmless) {
    serveFiles([this](const GatewayCall& call) { return folder->reply(call); }, std::chrono::milliseconds(150));
    DownloadProcedure* p = newProcedure();
    ASSERT_TRUE(p->createAssetDirectory());
    p->downloadAssets();
    // All four workers must be in the middle of a file before the close is asked for. Otherwise
    // the count of four calls below would not show that no new file was begun.
    ASSERT_TRUE(env.framesUntil([&] { return concurrent.load() == DownloadProcedure::kDownloadWorkers; }));
    bool closed = false, workingAtClose = true;
    p->afterWorkers([&] {
        closed = true;
        workingAtClose = p->isWorking();
        // The screen goes, and lets go of its procedure, from inside the procedure's callback.
        p->stop();
        // Drops the test's reference while the procedure is still running this callback, so it has
        // to outlive the call by itself. `p` must not be used after this until it is given a new
        // procedure.
        procedures.clear();
    });
    ASSERT_TRUE(env.framesUntil([&] { return closed; }));
    EXPECT_FALSE(workingAtClose);
    const std::size_t calls = env.gateway().callsTo(kGetFile).size();
    EXPECT_EQ(static_cast<std::size_t>(DownloadProcedure::kDownloadWorkers), calls) << "no file after the close";
    // Twice the time a file takes, so a worker that went on to another file would show up in the
    // call count.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < 5; ++i) env.frame();
    EXPECT_EQ(calls, env.gateway().callsTo(kGetFile).size());
    EXPECT_EQ(0, screen->events());
    // The download was broken off, so its list version must not be recorded, or the remaining
    // files would be taken for present.
    EXPECT_NE(sample::SampleDeployment::kAssetListVersion, recorded()->getVersion());

    // A screen that leaves waits, for a while, until its workers have put their file down.
    for (const auto& [delay, patience, ended] :
         {std::tuple{150, 2000, true}, std::tuple{1500, 100, false}}) {
        SCOPED_TRACE("files take " + std::to_string(delay) + " ms");
        serveFiles([this](const GatewayCall& call) { return folder->reply(call); }, std::chrono::milliseconds(delay));
        p = newProcedure();
        p->downloadAssets();
        ASSERT_TRUE(env.framesUntil([&] { return concurrent.load() == DownloadProcedure::kDownloadWorkers; }));
        // Stopping comes first and tells the workers to take no further file. waitForWorkers then
        // has at most the rest of the current file to sit out.
        p->stop();
        const auto before = std::chrono::steady_clock::now();
        lvtest::LogCapture log;
        EXPECT_EQ(ended, p->waitForWorkers(std::chrono::milliseconds(patience)));
        // In the second case files take 1500 ms and the patience is 100 ms, so returning within
        // 600 ms shows that the wait gave up by itself and did not last until the files were done.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(patience + 500));
        EXPECT_EQ(!ended, p->isWorking());
        EXPECT_EQ(!ended, log.contains("still run"));
        // Even after the wait gave up, the workers still come to their end while frames go on. The
        // next round must not begin before that, or its count of running calls would include old
        // ones.
        ASSERT_TRUE(env.framesUntil([&] { return !p->isWorking(); }));
        procedures.clear();
    }
    serveFiles([this](const GatewayCall& call) { return folder->reply(call); }, std::chrono::milliseconds(150));

    // A screen that goes without waiting: the workers end on their own state.
    env.gateway().clearCalls();
    p = newProcedure();
    p->downloadAssets();
    ASSERT_TRUE(env.framesUntil([&] { return concurrent.load() == DownloadProcedure::kDownloadWorkers; }));
    p->stop();
    // Releases the procedure while its four workers are still inside their calls, so they cannot
    // rely on it or on the screen any more.
    procedures.clear();
    for (int i = 0; i < 5; ++i) env.frame();
    ASSERT_TRUE(env.framesUntil([&] { return concurrent.load() == 0; }));
    // The running count reaches 0 before the replies are handed out. This pause gives the workers
    // time to receive them and, if they wrongly carried on, to ask for another file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(static_cast<std::size_t>(DownloadProcedure::kDownloadWorkers), env.gateway().callsTo(kGetFile).size());
    EXPECT_EQ(0, screen->events());
}

TEST_F(DownloadTest, aListNamingAPathOutsideTheResourceFolderOrAnUnwritableFileStopsWithItsDialog) {
    const std::string res = resources();
    // The folder sits exactly where the last list wants to put its file "occupied".
    fs::create_directories(res + "occupied");
    for (const RefusedList& r : kRefusedLists) {
        SCOPED_TRACE(r.list);
        // Turns the JSON's name into its archive's: "lists/up.json" has 13 characters, so the 4
        // from position 9 on are replaced, giving "lists/up.zip".
        answerListWith(std::string(r.list).replace(std::string(r.list).size() - 4, 4, "zip"));
        runDownload();
        // Comparing the whole vector also shows that the dialog came once, however many workers
        // were running.
        EXPECT_EQ(std::vector<int>{r.dialog}, screen->dialogs);
        EXPECT_EQ(static_cast<std::size_t>(r.fetches), fetched().size());
        ASSERT_TRUE(env.framesUntil([&] { return !procedures.back()->isWorking(); }));
        EXPECT_TRUE(recordedNames().empty());
        EXPECT_NE(2, recorded()->getVersion());
    }
    // The resource path ends in a separator, so the first parent_path only drops that and the
    // second goes up one folder. That is where both "../escape.bin" and "a/../../escape.bin" would
    // end up.
    EXPECT_FALSE(fs::exists(fs::path(res).parent_path().parent_path() / "escape.bin"));
    EXPECT_FALSE(fs::exists("/tmp/escape.bin"));
    // A failed write must leave the folder in its place and not put the file there instead.
    EXPECT_TRUE(fs::is_directory(res + "occupied"));
}

TEST_F(DownloadTest, theMoveCopiesEveryFileBeforeDeletingAnySourceAndRecordsTheNewStorage) {
    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    GameManager* hub = GameManager::sharedGameManager();
    const std::string internal = hub->getResourcePath(1);
    const std::string sdCard = hub->getResourcePath(2);
    ASSERT_NE(internal, sdCard);

    // A folder where one copy must go stops the move before any source is deleted.
    fs::create_directories(sdCard + "png/p1.png");
    // Only the wish to move is stored here; checkMoveResources acts on it. It stays in the
    // settings until the move has succeeded, so a later start can try again.
    hub->getSettingData()->setMoveResourcesType(2);
    DownloadProcedure* p = newProcedure();
    p->checkMoveResources();
    ASSERT_TRUE(settled());
    EXPECT_EQ(std::vector<int>{111}, screen->dialogs);
    // p0.png could be copied without trouble, yet its source must still be there: one failed copy
    // keeps all the sources.
    EXPECT_EQ(bytes.at("png/p0.png"), lvtest::readFile(internal + "png/p0.png"));
    EXPECT_NE(2, hub->getSettingData()->getResourcePathType());
    EXPECT_EQ(2, hub->getSettingData()->getMoveResourcesType()) << "the move is still to be made";

    fs::remove(sdCard + "png/p1.png");
    // A new procedure finds the pending move in the settings alone, as a restarted app would.
    p = newProcedure();
    p->checkMoveResources();
    ASSERT_TRUE(settled());
    ASSERT_EQ(1, screen->moved);
    EXPECT_EQ(2, hub->getSettingData()->getResourcePathType());
    EXPECT_EQ(0, hub->getSettingData()->getMoveResourcesType());
    // The procedure must follow the move as well, so that what it reads or writes next goes to the
    // new storage.
    EXPECT_EQ(sdCard, p->getResourcePath());
    for (const auto& [download, name] : downloads) {
        if (name.rfind("voice/", 0) == 0) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(bytes.at(name), lvtest::readFile(sdCard + name));
        EXPECT_FALSE(fs::exists(internal + name));
    }
}

// The comparison's rules on small lists (names only; versions as given).
TEST(DownloadRules, theUpdateListTakesChangedAndNewAssetsByTheDownloadKindAndTheResumeMode) {
    // Builds an AssetList from JSON, as the download does with the server's reply. picojson::parse
    // returns an empty string on success, hence the comparison with "".
    auto list = [](const std::string& files) {
        picojson::value json;
        EXPECT_EQ("", picojson::parse(json, R"({"version":5,"file":[)" + files + "]}"));
        AssetList* l = AssetList::create();
        l->deserialize(json);
        return l;
    };
    auto asset = [](const char* name, int version) {
        return std::string(R"({"dl_name":")") + name + R"(","fl_name":")" + name + R"(","ver":)" +
               std::to_string(version) + "}";
    };
    // Against the client list below, a.png goes from 1 to 2, the gem store from 3 to 4, c.png is
    // new, and b.png and the voice are unchanged. Each rule shows in which of these five it picks.
    AssetList* server = list(asset("png/a.png", 2) + "," + asset("png/b.png", 1) + "," + asset("voice/v.mp3", 1) +
                             "," + asset("json/mst_gem_store.enc", 4) + "," + asset("png/c.png", 1));
    AssetList* client = list(asset("png/a.png", 1) + "," + asset("png/b.png", 1) + "," + asset("voice/v.mp3", 1) +
                             "," + asset("json/mst_gem_store.enc", 3));
    AssetList* clientWithGem = list(asset("json/mst_gem_store.enc", 4));
    using P = DownloadProcedure;
    struct Case {
        const char* what;
        AssetList* client;
        // Filled by position: the download kind, whether voices have been downloaded before, and
        // whether a battle is being resumed.
        P::UpdateRules rules;
        std::vector<std::string> names;
    } cases[] = {
        {"resources: changed and new, no voices", client, {P::kDownloadResources, false, false},
         {"png/a.png", "json/mst_gem_store.enc", "png/c.png"}},
        {"resources once voices are downloaded: an unchanged voice stays", client, {P::kDownloadResources, true, false},
         {"png/a.png", "json/mst_gem_store.enc", "png/c.png"}},
        {"nothing recorded", list(""), {P::kDownloadResources, true, false},
         {"png/a.png", "png/b.png", "voice/v.mp3", "json/mst_gem_store.enc", "png/c.png"}},
        {"voices take every listed voice", client, {P::kDownloadVoices, true, false}, {"png/a.png", "png/b.png",
                                                                                         "voice/v.mp3",
                                                                                         "json/mst_gem_store.enc",
                                                                                         "png/c.png"}},
        {"resume: the gem store alone", client, {P::kDownloadResources, false, true}, {"json/mst_gem_store.enc"}},
        {"resume with the gem store up to date: nothing", clientWithGem, {P::kDownloadResources, false, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCArray* updates = P::selectUpdates(server, c.client, c.rules);
        std::vector<std::string> names;
        for (unsigned i = 0; i < updates->count(); ++i)
            names.push_back(static_cast<AssetInfo*>(updates->objectAtIndex(i))->getName());
        // The order counts too: updates come in the order of the server's list. For the voice kind
        // versions play no part, so even b.png, which is at version 1 on both sides, is taken.
        EXPECT_EQ(c.names, names);
    }
}

TEST(DownloadRules, onlyPlainRelativeNamesMayBecomePathsUnderTheResourceFolder) {
    struct Case {
        // A std::string, not a plain pointer, so that a name with a zero byte inside can be given
        // with its length of 3; from the literal alone it would end after "a". Dots matter only
        // when they make up a whole part: "..a/b.." passes, "a/.." does not.
        std::string name;
        bool safe;
    } cases[] = {
        {"png/a.png", true},   {"a", true},           {"voice/sub/x.mp3", true}, {"..a/b..", true},
        {"", false},           {"/etc/passwd", false}, {"../a", false},          {"a/../../b", false},
        {"a/..", false},       {"./a", false},        {"a/./b", false},          {"a//b", false},
        {"a/", false},         {"a\\b", false},     {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.safe, downloadwork::isSafeAssetName(c.name)) << c.name;
}

// The master load over the downloaded tables, with the hub's registry narrowed to the two tables the
// deployment ships.
class DownloadMasterTest : public DownloadTest {
protected:
    void SetUp() override {
        AppConfig::shared().set(AppConfig::kDataKey, kDataKey);
        // The registry is shared by the whole test program, so whatever is taken out here has to
        // be put back in TearDown.
        MasterDataRegistry& registry = MasterDataRegistry::shared();
        for (int i = 0; i < kMasterFileTypeCount; ++i) {
            const auto type = static_cast<MasterFileTypes>(i);
            if (type == MasterFileTypes::Config || type == MasterFileTypes::Experience || !registry.find(type)) continue;
            // The table class is copied before the removal, since the pointer from find refers to
            // the registry's own entry.
            setAside.emplace_back(type, *registry.find(type));
            registry.remove(type);
        }
        DownloadTest::SetUp();
    }
    void TearDown() override {
        DownloadTest::TearDown();
        // Only the table class was set aside. The variable list that add also needs is asked of a
        // newly created table.
        for (const auto& [type, tableClass] : setAside)
            MasterDataRegistry::shared().add(type, tableClass, tableClass.create()->_getClassVarList());
        AppConfig::shared().unset(AppConfig::kDataKey);
    }
    std::vector<std::pair<MasterFileTypes, MasterDataRegistry::TableClass>> setAside;
};

TEST_F(DownloadMasterTest, aTableThatCannotBeReadStopsWithItsDialogAndDownloadedTablesReachTheHubAndTheirCaches) {
    GameManager* hub = GameManager::sharedGameManager();
    DownloadProcedure* p = newProcedure();
    ASSERT_TRUE(p->createAssetDirectory());
    // Nothing has been downloaded yet, so both remaining tables fail to load. One dialog covers
    // them, while the hub lists each failed type.
    p->loadMasterInfo();
    ASSERT_TRUE(settled());
    EXPECT_EQ(std::vector<int>{108}, screen->dialogs) << "nothing downloaded yet";
    EXPECT_EQ((std::vector<MasterFileTypes>{MasterFileTypes::Config, MasterFileTypes::Experience}),
              hub->getMasterLoadFailures());
    EXPECT_EQ(-1, hub->checkMasterDataFile(MasterFileTypes::Config)) << "no cache of a table that was not read";
    // Set to 1 so that the 3 expected further down can come only from the downloaded settings
    // file.
    CCDirector::sharedDirector()->setMaxFrameSkip(1);

    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    p = procedures.back().get();
    p->loadMasterInfo();
    // Same screen as the download before it: its finished download is event one, the end of the
    // master load event two.
    ASSERT_TRUE(settled(2));
    ASSERT_EQ(1, screen->mastersLoaded);
    EXPECT_TRUE(hub->getMasterLoadFailures().empty());
    ASSERT_NE(nullptr, hub->getConfigs());
    EXPECT_EQ(300, hub->getConfigs()->getConfigInt(ConfigInfos::HEAL_STAMINA_INTERVAL));
    ASSERT_NE(nullptr, hub->getPlayerExps());
    EXPECT_NE(nullptr, hub->getTutorialInfos());
    EXPECT_EQ(5, p->getProgressTask());
    for (MasterFileTypes type : {MasterFileTypes::Config, MasterFileTypes::Experience})
        EXPECT_EQ(0, hub->checkMasterDataFile(type)) << "cached for the next start";
    EXPECT_EQ(3, CCDirector::sharedDirector()->getMaxFrameSkip()) << "from the downloaded app settings";

    // A changed table loses its cache when the comparison picks it, so this start reads its new JSON.
    fetched();
    AssetInfo* config = recorded()->getAssetInfo("json/mst_config.enc");
    ASSERT_NE(nullptr, config);
    // The stored row now differs from the server's version, so the comparison picks this one table
    // although its file has not changed.
    config->setVersion(0);
    ASSERT_TRUE(DatabaseManager::saveAssetInfo(config));
    runDownload();
    ASSERT_EQ(1, screen->downloaded);
    EXPECT_EQ((std::map<std::string, int>{{"json/mst_config.enc", 1}}), fetched());
    // No master load follows this download, so the dropped cache is not rebuilt. The Experience
    // table was not picked and keeps its own.
    EXPECT_EQ(-1, hub->checkMasterDataFile(MasterFileTypes::Config));
    EXPECT_EQ(0, hub->checkMasterDataFile(MasterFileTypes::Experience));
}

// A file counts as written only when its open, every write, its sync and close and its rename succeeded:
// a full disk shows only at the close of a small buffered file. Until then its path keeps what it held.
TEST(DownloadFiles, aFileIsWrittenOnlyWhenItsOpenWritesAndCloseAllSucceed) {
    lvtest::TempDir dir;
    const std::string bytes(3000, 'x');
    struct Case {
        std::string path;
        bool written;
    } cases[] = {{dir.str() + "/whole.bin", true}, {dir.str() + "/no/such/folder.bin", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.written, downloadwork::writeWholeFile(c.path, bytes.data(), bytes.size()));
    }
    EXPECT_EQ(bytes, lvtest::readFile(dir.str() + "/whole.bin"));

    // The disk fills up under a file that is already there: the write fails only at the close.
    const std::string old = dir.write("kept.bin", "the old file");
    struct rlimit limit {};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &limit));
    // Going over the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, much as on a full disk.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again without special rights.
    struct rlimit small = limit;
    small.rlim_cur = 1000;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    // The result is kept and checked later, because the limit of 1000 bytes holds for the whole
    // process and could also hit the test's own output.
    const bool written = downloadwork::writeWholeFile(old, bytes.data(), bytes.size());
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ("the old file", lvtest::readFile(old));

    // A file abandoned mid-write (its worker stopped) leaves the old one and no temporary.
    {
        // Goes out of scope without being finished, which stands for a worker that stops halfway.
        // Its destructor has to remove the temporary file and leave the target alone.
        downloadwork::OutputFile torn(old);
        ASSERT_TRUE(torn.write("half", 4));
    }
    EXPECT_EQ("the old file", lvtest::readFile(old));
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(std::string::npos, entry.path().string().find(downloadwork::kPartialSuffix)) << entry.path();

    // Bytes that are no archive unpack to nothing.
    const std::string notZip = dir.write("not.zip", "PK but no archive");
    // A text that merely begins with the letters of a zip header must give the unzip error and
    // create no output file.
    EXPECT_EQ(DownloadWork::kErrorUnzip, downloadwork::unzipTo(notZip, dir.str() + "/out.bin"));
    EXPECT_FALSE(fs::exists(dir.str() + "/out.bin"));
}

// An archive unpacks to its listed size or not at all; a file that fails leaves the old one in place.
TEST(DownloadFiles, anArchiveUnpacksOnlyItsOneEntryOfTheListedSize) {
    lvtest::TempDir dir;
    const std::string data(2000, 'd');
    // The cast comes before the addition, so adding 1 happens in 64 bits and cannot overflow a
    // narrower type.
    const auto big = static_cast<std::int64_t>(downloadwork::kLargestAsset) + 1;
    struct Case {
        const char* what;
        std::vector<lvtest::ZipEntry> entries;
        // 0 means that no size was listed, and then just the overall cap applies. The entry really
        // holds 2000 bytes, so 2001 and 1999 try a listed size one off in either direction.
        std::int64_t listed;
        int result;
    } cases[] = {
        {"the listed size", {{"a.bin", data, true}}, 2000, DownloadWork::kErrorNone},
        {"no size listed", {{"a.bin", data, true}}, 0, DownloadWork::kErrorNone},
        {"shorter than listed", {{"a.bin", data, true}}, 2001, DownloadWork::kErrorNoFile},
        {"announced larger than listed", {{"a.bin", data, true}}, 1999, DownloadWork::kErrorNoFile},
        // The reader ends the entry at its announced size, and the checksum then fails.
        {"announced as listed, the bytes larger", {{"a.bin", data, true, false, 100}}, 100, DownloadWork::kErrorUnzip},
        {"announced above the cap, no size listed", {{"a.bin", data, true, false, big}}, 0, DownloadWork::kErrorUnzip},
        {"two files", {{"a.bin", data, true}, {"b.bin", "bb"}}, 0, DownloadWork::kErrorUnzip},
        {"no file", {}, 0, DownloadWork::kErrorUnzip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string archive = dir.write("asset.zip", lvtest::zipOf(c.entries));
        // An older file is in place before each case. Success must replace it with the 2000 bytes,
        // and a failure must leave "the old version" readable.
        const std::string out = dir.write("asset.bin", "the old version");
        lvtest::LogCapture log;
        EXPECT_EQ(c.result, downloadwork::unzipTo(archive, out, c.listed));
        EXPECT_EQ(c.result == DownloadWork::kErrorNone ? data : "the old version", lvtest::readFile(out));
        // Logging must match the result in both directions: a failure leaves at least one line,
        // and a success leaves none.
        EXPECT_EQ(c.result != DownloadWork::kErrorNone, !log.lines().empty());
        EXPECT_FALSE(fs::exists(out + downloadwork::kPartialSuffix));
    }
}

}  // namespace
