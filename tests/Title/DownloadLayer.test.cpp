// The download screen: its rules (restore mode, what an unfinished quest becomes, where the screen hands
// over, the tip pager's wrapping) as tables, and the screen itself on real GL against the loopback
// gateway serving a deployment folder: the gauge mid-download, the dialogs of failed steps and what
// Retry repeats, the hand-over to the transition scene and on to the main scene, and the first
// download's questions (push notifications, the download's extent and place) and what each answer starts.

#include "DownloadLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "../UICommon/UiKitFixture.h"
#include "AppConfig.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CCTexture2D.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLabelTTF.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "CCTransitionFade.h"
#include "DatabaseManager.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "DownloadTypeDialog.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "Pieces.h"
#include "PushNotifyDialog.h"
#include "recording/RecordingHost.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "TitleScene.h"
#include "TouchSprite.h"
#include "TransitionScene.h"

using lvgateway::GatewayCall;
using lvgateway::GatewayReply;
using Choice = DownloadLayer::ResumeChoice;
using HandOver = DownloadLayer::HandOver;

// --- rules -----------------------------------------------------------------------------------------------

TEST(DownloadLayerRules, theRestoreModeIsTheMaintenanceSettingOrOneForAnAccountInRecovery) {
    const struct {
        int maintenance, recovery, mode;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {2, 0, 2}, {2, 1, 2}, {0, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.mode, DownloadLayer::restoreModeFor(c.maintenance, c.recovery))
            << "maintenance " << c.maintenance << " recovery " << c.recovery;
}

TEST(DownloadLayerRules, anUnfinishedQuestResumesOnlyWithBothFilesUsableAndIsLostInARestore) {
    const struct {
        int restore, resumeFile, saveFile;
        Choice choice;
    } cases[] = {
        {0, 0, 0, Choice::ResumeBattle}, {0, 1, 0, Choice::LastQuest}, {0, 0, 1, Choice::LoseBattle},
        {0, 1, 1, Choice::LoseBattle},   {1, 0, 0, Choice::LoseBattle}, {1, 1, 0, Choice::LoseBattle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.choice, DownloadLayer::chooseResume(c.restore, c.resumeFile, c.saveFile))
            << "restore " << c.restore << " resume file " << c.resumeFile << " save file " << c.saveFile;
}

TEST(DownloadLayerRules, theHandOverFollowsTheTutorialThenTheResumedBattleThenTheStory) {
    const struct {
        DownloadLayer::HandOverState state;
        HandOver where;
        int stepAfter;
    } cases[] = {
        {{16, false, false, false}, HandOver::Transition, 16},
        {{12, true, false, false}, HandOver::Transition, 13},
        {{14, false, true, true}, HandOver::Transition, 13},
        {{15, false, false, false}, HandOver::Transition, 15},
        {{13, false, false, false}, HandOver::Transition, 13},
        {{16, true, false, true}, HandOver::Battle, 16},
        {{16, false, true, false}, HandOver::Battle, 16},
        {{16, false, true, true}, HandOver::Scenario, 16},
        {{11, false, true, true}, HandOver::Scenario, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.state.tutorialStep));
        EXPECT_EQ(c.where, DownloadLayer::handOverFor(c.state));
        EXPECT_EQ(c.stepAfter, DownloadLayer::tutorialStepAfterDownload(c.state.tutorialStep));
    }
}

TEST(DownloadLayerRules, thePagerWrapsOntoTheTwinPagesAndShowsTheLastAndFirstTipAtItsEnds) {
    // Three tips: pages 0..4 show tips 2, 0, 1, 2, 0.
    const struct {
        int page, wrapped, tip;
    } three[] = {{-1, 3, -1}, {0, 3, 2}, {1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 1, 0}, {5, 1, -1}};
    for (const auto& c : three) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        EXPECT_EQ(c.wrapped, DownloadLayer::wrapTipPage(c.page, 3));
        EXPECT_EQ(c.tip, DownloadLayer::tipIndexForPage(c.page, 3));
    }
    // One tip: both twins are that tip.
    EXPECT_EQ(0, DownloadLayer::tipIndexForPage(0, 1));
    EXPECT_EQ(0, DownloadLayer::tipIndexForPage(2, 1));
    EXPECT_EQ(1, DownloadLayer::wrapTipPage(2, 1));
    // No tips: the two wrap pages are empty and the page never moves.
    for (int page : {0, 1}) {
        EXPECT_EQ(-1, DownloadLayer::tipIndexForPage(page, 0));
        EXPECT_EQ(page, DownloadLayer::wrapTipPage(page, 0));
    }
}

// --- the screen ----------------------------------------------------------------------------------------------

namespace {

constexpr const char* kGetFile = "ResourceService.getFile";
constexpr const char* kGetList = "ResourceService.getList";
constexpr const char* kLastQuest = "QuestService.getLastQuest";
constexpr const char* kNoQuest = R"({"code":10001,"time":1711944000})";
constexpr int kAssets = 8;

class DownloadScreenTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        sample::SampleDeployment art({});
        sample::download::add(art);
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());

        GameManager::sharedGameManager()->setSettingData(SettingData::create());
        GameManager::sharedGameManager()->getSettingData()->setTutorialStep(16);
        ASSERT_TRUE(DatabaseManager::createDatabase());
        sample::SampleDeployment d({"testdata", "testbttl"});
        for (int i = 0; i < kAssets; ++i)
            d.addFile("png/a" + std::to_string(i) + ".png", std::string(50 + i, 'a')).downloaded();
        d.addReply(kGetList, R"({"code":10000,"value":{"$bytes":"resources/filelist.zip"},"time":1711944000})");
        d.addReply(kLastQuest, kNoQuest);
        std::string why;
        ASSERT_TRUE(d.write(deployment.str(), &why)) << why;
        folder = std::make_unique<lvgateway::DeploymentFolder>(deployment.str());
        folder->serve(env.gateway());
        env.loader();
    }
    void TearDown() override {
        if (layer) layer->removeFromParentAndCleanup(true);
        layer = nullptr;
        UiKitTest::TearDown();
    }

    // Each file after `delay`.
    void serveFilesSlowly(std::chrono::milliseconds delay) {
        env.gateway().on(kGetFile, [this, delay](const GatewayCall& call) {
            std::this_thread::sleep_for(delay);
            return folder->reply(call);
        });
    }
    void answer(const char* target, const std::string& json) {
        env.gateway().onJson(target, json);
    }
    DownloadLayer* start() {
        layer = DownloadLayer::create(nullptr, DownloadProcedure::kDownloadResources);
        EXPECT_NE(nullptr, layer);
        if (layer) scene->addChild(layer);
        return layer;
    }
    // Scheduler frames (the scene here is not the director's running scene), with a little real time
    // between them for the gateway and the workers.
    bool until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    DialogLayer* dialog() const { return dynamic_cast<DialogLayer*>(layer->getChildByTag(DownloadLayer::kTagDialog)); }
    // Pixels of the gauge's colour in a strip of the gauge's place (x from its left, in points).
    int barInk(float fromX, float width) {
        const sample::uikit::Box box = sample::download::kGaugeBox;
        return inkIn(CCRect(box.left + fromX, box.bottom, width, box.height), [](const ccColor4B& c) {
                   return looksLike(c, {sample::download::kGaugeBarColour.r, sample::download::kGaugeBarColour.g,
                                        sample::download::kGaugeBarColour.b},
                                    20);
               }).count;
    }

    lvgateway::ServerApiEnvironment env;
    lvtest::TempDir deployment;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    DownloadLayer* layer = nullptr;
};

}  // namespace

TEST_F(DownloadScreenTest, midDownloadTheGaugeIsFilledAtItsLeftEndAndEmptyAtItsRight) {
    serveFilesSlowly(std::chrono::milliseconds(150));
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return layer->getProgressTask() == 2 && layer->getGauge(); }));
    ASSERT_TRUE(until([&] {
        const auto done = layer->getProcedure()->getDownloadedCount();
        return done >= kAssets / 4 && done <= kAssets / 2;
    }));
    step();
    EXPECT_GT(barInk(0, 20), 100) << "the bar at the gauge's left end";
    EXPECT_EQ(0, barInk(380, 20)) << "nothing at its right end";
    // The progress text carries the percentage.
    EXPECT_NE(std::string::npos, std::string(layer->getProgressLabel()->getString()).find("目前進度："));

    ASSERT_TRUE(until([&] { return layer->getProcedure()->getProgress() >= 1.0f; }));
    step();
    // The player-data step's dialog covers the screen by now (the gateway has no player): the bar's scale.
    EXPECT_FLOAT_EQ(1.0f, layer->getGauge()->getScaleX()) << "the whole gauge once every file is in";
}

// A screen that leaves mid-download (the player went on, or another screen replaced it) lets its workers
// put down the file each holds before it goes, so the next download cannot meet them on the same paths.
TEST_F(DownloadScreenTest, leavingMidDownloadWaitsForTheWorkersToPutTheirFileDown) {
    serveFilesSlowly(std::chrono::milliseconds(300));
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return layer->getProgressTask() == 2 && layer->getProcedure()->isWorking(); }));
    CCRefPtr<DownloadProcedure> procedure(layer->getProcedure());
    layer->removeFromParentAndCleanup(true);
    layer = nullptr;
    EXPECT_FALSE(procedure->isWorking());
    const std::size_t calls = env.gateway().callsTo(kGetFile).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(calls, env.gateway().callsTo(kGetFile).size()) << "no worker takes another file";
}

TEST_F(DownloadScreenTest, aFailedStepShowsCloseAndRetryAndRetryRepeatsThatStep) {
    answer(kLastQuest, R"({"code":30000,"message":"維護中","time":1711944000})");
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return dialog() && dialog()->getStatus() == DialogFrame::kStatusOpen; }));
    EXPECT_EQ(DownloadLayer::kRetryLastQuest, layer->getRetryStep());
    EXPECT_EQ("維護中", dialog()->getLiteralText());
    EXPECT_TRUE(dialog()->hasNoCallback()) << "Close beside Retry";
    EXPECT_EQ(1u, env.gateway().callsTo(kLastQuest).size());

    // Each step's Retry sends that step's call again.
    const struct {
        int step;
        const char* call;
    } steps[] = {
        {DownloadLayer::kRetryLastContinue, "QuestService.getLastContinueSeq"},
        {DownloadLayer::kRetryLoseBattle, "QuestService.loseBattle"},
        {DownloadLayer::kRetryLastQuest, kLastQuest},
        {DownloadLayer::kRetryAssetList, kGetList},
        {DownloadLayer::kRetryAllUserData, "PlayerService.getNowPlayerStatusAll"},
        {DownloadLayer::kRetryRecoveryFlag, "AccountService.resetRecoveryFlag"},
        {DownloadLayer::kRetryVoiceCheck, "ResourceService.getVoiceList"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.call);
        const std::size_t before = env.gateway().callsTo(s.call).size();
        layer->retry(s.step);
        EXPECT_EQ(DownloadLayer::kRetryNone, layer->getRetryStep());
        EXPECT_TRUE(until([&] { return env.gateway().callsTo(s.call).size() > before; }));
    }
}

TEST_F(DownloadScreenTest, aLocalFailureShowsItsDialogAndSendsTheNextTitleToTheTop) {
    // The list names a file the server then does not have.
    answer(kGetFile, R"({"code":10000,"time":1711944000})");
    GameManager::sharedGameManager()->setPrevTitleLayer(3);
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return dialog() != nullptr; }));
    // No file from the server: the no-reply dialog with one button, which starts the list again.
    EXPECT_FALSE(dialog()->hasNoCallback());

    layer->showDownloadDialog(DownloadProcedure::kDialogJson);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(DownloadProcedure::kDialogJson, dialog()->getMessageType());
    EXPECT_FALSE(dialog()->hasNoCallback());
    EXPECT_EQ(TitleScene::kTitleLayerTop, GameManager::sharedGameManager()->getPrevTitleLayer());
}

TEST_F(DownloadScreenTest, theHandOverGoesThroughTheTransitionSceneToTheMainScene) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return layer->getProgressTask() >= 1 && layer->getGauge(); }));
    GameManager::sharedGameManager()->setPrevTitleLayer(3);
    GameManager::sharedGameManager()->setIsInitFinished(true);
    layer->gotoMain();
    CCDirector* director = CCDirector::sharedDirector();
    ASSERT_TRUE(until([&] { return dynamic_cast<CCTransitionFade*>(director->getNextScene()) != nullptr; }));
    EXPECT_EQ(0, GameManager::sharedGameManager()->getPrevTitleLayer());
    EXPECT_FALSE(GameManager::sharedGameManager()->getIsInitFinished());
    // The director lets go of the first fade when the next one is queued; it is held here so that the
    // scene inside it lives on and a new fade cannot take its address.
    CCRefPtr<CCTransitionFade> fade = static_cast<CCTransitionFade*>(director->getNextScene());
    CCScene* inner = fade->getInScene();
    ASSERT_NE(nullptr, inner);
    auto* transition = dynamic_cast<TransitionScene*>(inner->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, transition);
    EXPECT_EQ(TransitionScene::kDestinationMain, transition->getDestination());

    // Once on the stage, the transition scene fades into the main scene 0.1 s later.
    inner->onEnter();
    inner->onEnterTransitionDidFinish();
    step(5);
    auto* next = dynamic_cast<CCTransitionFade*>(director->getNextScene());
    ASSERT_NE(nullptr, next);
    ASSERT_NE(fade.get(), next);
    CCScene* main = next->getInScene();
    ASSERT_NE(nullptr, main);
    EXPECT_NE(nullptr, dynamic_cast<MainScene*>(main->getChildren()->objectAtIndex(0)));
    inner->onExit();
}

namespace {

// The download screen's clock, moved by hand.
double g_seconds = 0;
double handClock() { return g_seconds; }

class YoukaiPictureTest : public DownloadScreenTest {
protected:
    void SetUp() override {
        DownloadScreenTest::SetUp();
        AppConfig::shared().set(AppConfig::kDataKey, kKey);
        DownloadLayer::setClock(handClock);
        // Slow files keep the download going while the pictures turn.
        serveFilesSlowly(std::chrono::milliseconds(250));
    }
    void TearDown() override {
        // The workers finish before the gateway goes.
        if (layer) {
            EXPECT_TRUE(until([&] { return layer->getProgressTask() > 2 || dialog(); }));
        }
        DownloadLayer::setClock(nullptr);
        AppConfig::shared().unset(AppConfig::kDataKey);
        DownloadScreenTest::TearDown();
    }
    // The sample's table of the ten youkai.
    void writeTable() {
        sample::SampleDeployment d({kKey, "testbttl"});
        sample::world::add(d);
        const sample::SampleFile* table = d.file(DownloadLayer::kTutorialYoukaiFile);
        ASSERT_NE(nullptr, table);
        dir.write(DownloadLayer::kTutorialYoukaiFile, table->bytes());
    }
    // Five seconds on, and the frames until the pictures have turned; the scenes shown meanwhile.
    std::vector<int> turnPicture() {
        g_seconds += 5;
        std::vector<int> scenes;
        EXPECT_TRUE(until([&] {
            const int shown = player()->getCurrentSceneIndex();
            if (scenes.empty() || scenes.back() != shown) scenes.push_back(shown);
            return scenes.size() > 1 && !layer->isPictureLoading();
        }));
        return scenes;
    }
    std::string shownName() const {
        CCNode* place = player()->getObjectFromIndex(DownloadLayer::kSymbolName);
        CCArray* children = place ? place->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) return label->getString();
        return "";
    }
    CCTexture2D* shownPicture() const {
        auto* sprite = dynamic_cast<CCFlashSprite*>(player()->getObjectFromIndex(sample::download::kMenuPicture));
        return sprite ? sprite->getTexture() : nullptr;
    }
    CCFlashPlayer* player() const { return dynamic_cast<CCFlashPlayer*>(layer->getChildByTag(DownloadLayer::kTagAnimation)); }
    static std::string nameOf(const std::string& id) {
        for (int i = 0; i < DownloadLayer::kPictureCount; ++i)
            if (id == DownloadLayer::kPictureIds[i]) return sample::download::kPictureNames[i];
        return "";
    }
    static constexpr const char* kKey = "dlK3y012";
};

}  // namespace

TEST_F(YoukaiPictureTest, everyFiveSecondsTheNextYoukaiComesInThroughThePictureScenesWithItsName) {
    writeTable();
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return layer->getProgressTask() == 2 && layer->getGauge(); }));
    const std::string first = layer->getPictureId();
    EXPECT_EQ(nameOf(first), shownName());
    CCTexture2D* firstPicture = shownPicture();
    ASSERT_NE(nullptr, firstPicture);
    EXPECT_NE(player()->getTexture(DownloadLayer::kPictureImage), firstPicture) << "the youkai's own picture";

    g_seconds += 4;
    step(3);
    EXPECT_FALSE(layer->isPictureLoading()) << "not before five seconds";
    EXPECT_EQ((std::vector<int>{DownloadLayer::kSceneWait, DownloadLayer::kScenePictureOut,
                                DownloadLayer::kScenePictureIn, DownloadLayer::kSceneWait}),
              turnPicture());
    int index = 0;
    while (DownloadLayer::kPictureIds[index] != first) ++index;
    const std::string next = DownloadLayer::kPictureIds[(index + 1) % DownloadLayer::kPictureCount];
    EXPECT_EQ(next, layer->getPictureId());
    EXPECT_EQ(nameOf(next), shownName());
    ASSERT_NE(nullptr, shownPicture());
    EXPECT_NE(firstPicture, shownPicture());
    EXPECT_NE(player()->getTexture(DownloadLayer::kPictureImage), shownPicture());
    // The waiting scene's parts came back with it, and the gauge goes on following the download.
    ASSERT_NE(nullptr, layer->getGauge());
    ASSERT_NE(nullptr, layer->getProgressLabel());
    EXPECT_TRUE(until([&] { return layer->getGauge()->getScaleX() > 0; }));
}

TEST_F(YoukaiPictureTest, aYoukaiMissingFromTheTableShowsNoNameAndKeepsThePictureDrawn) {
    // No table at all: every youkai is missing from it.
    ASSERT_TRUE(start());
    ASSERT_TRUE(until([&] { return layer->getProgressTask() == 2 && layer->getGauge(); }));
    CCTexture2D* drawn = player()->getTexture(DownloadLayer::kPictureImage);
    ASSERT_NE(nullptr, drawn);
    EXPECT_EQ(drawn, shownPicture());
    EXPECT_EQ("", shownName());
    const std::string first = layer->getPictureId();
    EXPECT_EQ(4u, turnPicture().size());
    EXPECT_NE(first, layer->getPictureId()) << "the turn goes on";
    EXPECT_EQ(drawn, shownPicture());
    EXPECT_EQ("", shownName());
}

// --- the first download's questions ------------------------------------------------------------------------

namespace {

constexpr const char* kVoiceList = "ResourceService.getVoiceList";

// Tutorial step 12 with neither answer given: the screen asks before it downloads.
class TutorialQuestionTest : public DownloadScreenTest {
protected:
    void SetUp() override {
        DownloadScreenTest::SetUp();
        sample::SampleDeployment art({});
        sample::title::add(art);
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());
        SettingData* s = settings();
        s->setTutorialStep(DownloadLayer::kTutorialDownloadStep);
        s->setPushNotification(0);
        s->setSoundDownload(0);
        s->setResourcePathType(1);
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
    }
    void TearDown() override {
        GameTrace::setSink({});
        DownloadScreenTest::TearDown();
    }
    std::vector<std::string> dialogLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : trace)
            if (line.rfind("dialog ", 0) == 0) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> trace;
    static SettingData* settings() { return GameManager::sharedGameManager()->getSettingData(); }
    CCNode* question() const { return layer->getChildByTag(DownloadLayer::kTagTutorialChoice); }
    // The question's waiting scene, its buttons placed.
    template <class Dialog>
    Dialog* waitFor() {
        Dialog* d = nullptr;
        EXPECT_TRUE(until([&] {
            d = dynamic_cast<Dialog*>(question());
            return d && d->getAnimation()->getCurrentSceneIndex() == Dialog::kSceneWait;
        }));
        return d;
    }
    // The first button in the symbol of the question's animation.
    static TouchSprite* buttonIn(CCFlashPlayer* player, int symbol) {
        CCNode* holder = player ? player->getObjectFromIndex(symbol) : nullptr;
        CCArray* children = holder ? holder->getChildren() : nullptr;
        return children && children->count() ? dynamic_cast<TouchSprite*>(children->objectAtIndex(0)) : nullptr;
    }
    // A button reports its tap a few frames after the finger lifts.
    static constexpr int kTapFrames = 10;
    void press(TouchSprite* button) {
        ASSERT_NE(nullptr, button);
        const CCPoint at = centreOf(button);
        tap(at.x, at.y);
    }
    // Both questions answered: push on or off, then the download's extent.
    void answer(bool pushOn, bool full) {
        auto* push = waitFor<PushNotifyDialog>();
        ASSERT_NE(nullptr, push);
        press(buttonIn(push->getAnimation(), pushOn ? PushNotifyDialog::kSymbolOn : PushNotifyDialog::kSymbolOff));
        auto* type = waitFor<DownloadTypeDialog>();
        ASSERT_NE(nullptr, type);
        EXPECT_EQ(pushOn ? 2 : 1, settings()->getPushNotification());
        press(buttonIn(type->getAnimation(), full ? DownloadTypeDialog::kSymbolFull : DownloadTypeDialog::kSymbolBasic));
        EXPECT_TRUE(until([&] { return question() == nullptr; })) << "the dialog removes itself";
    }
};

}  // namespace

// Each case on a device of its own: a download left running by a case before could still open its
// dialogs while the next case's questions are up.
struct BasicDownloadCase {
    bool pushOn;
    int soundBefore, soundAfter;
};

class TutorialQuestionCases : public TutorialQuestionTest, public ::testing::WithParamInterface<BasicDownloadCase> {};

TEST_P(TutorialQuestionCases, theDownloadWaitsForBothAnswersAndABasicDownloadKeepsAFullOneChosenBefore) {
    const BasicDownloadCase& c = GetParam();
    settings()->setSoundDownload(c.soundBefore);
    settings()->setPushNotification(0);
    ASSERT_TRUE(start());
    EXPECT_TRUE(layer->isDownloadPending());
    ASSERT_NE(nullptr, waitFor<PushNotifyDialog>());
    // The in scene has long ended: without answers nothing is fetched.
    step(20);
    EXPECT_EQ(0u, env.gateway().callsTo(kGetList).size());

    answer(c.pushOn, false);
    EXPECT_EQ(c.soundAfter, settings()->getSoundDownload());
    EXPECT_EQ(1, settings()->getResourcePathType());
    EXPECT_FALSE(layer->isDownloadPending());
    EXPECT_EQ(0u, env.gateway().callsTo(kVoiceList).size()) << "a basic download asks for no voices";
    EXPECT_TRUE(until([&] { return env.gateway().callsTo(kGetList).size() == 1; }));
    step(20);
    EXPECT_EQ(1u, env.gateway().callsTo(kGetList).size()) << "the road starts once";
    EXPECT_EQ((std::vector<std::string>{"dialog PushNotifyDialog 0", "dialog DownloadTypeDialog 0"}), dialogLines());
}

INSTANTIATE_TEST_SUITE_P(SoundChosenBefore, TutorialQuestionCases,
                         ::testing::Values(BasicDownloadCase{true, 0, 1}, BasicDownloadCase{false, 2, 2}));

TEST_F(TutorialQuestionTest, aFullDownloadAsksForTheVoicesFirstAndRetriesThatCheck) {
    env.gateway().onJson(kVoiceList, R"({"code":30000,"message":"維護中","time":1711944000})");
    ASSERT_TRUE(start());
    answer(true, true);
    ASSERT_TRUE(until([&] { return dialog() && dialog()->getStatus() == DialogFrame::kStatusOpen; }));
    EXPECT_EQ(DownloadLayer::kRetryVoiceCheck, layer->getRetryStep());
    EXPECT_EQ("維護中", dialog()->getLiteralText());
    EXPECT_EQ(0, settings()->getSoundDownload());
    EXPECT_EQ(0u, env.gateway().callsTo(kGetList).size());

    env.gateway().onJson(kVoiceList, R"({"code":10000,"time":1711944000})");
    layer->retry(layer->getRetryStep());
    EXPECT_TRUE(until([&] { return env.gateway().callsTo(kGetList).size() == 1; }));
    EXPECT_EQ(2u, env.gateway().callsTo(kVoiceList).size());
    EXPECT_EQ(2, settings()->getSoundDownload());
}

TEST_F(TutorialQuestionTest, theSaveToSdBoxStartsFromTheResourcesPlaceAndItsChoiceMovesThem) {
    RecordingHost host;
    ASSERT_TRUE(host.answer("isExternalStorageAvailable", "()Z", true));
    settings()->setResourcePathType(2);
    ASSERT_TRUE(start());
    auto* push = waitFor<PushNotifyDialog>();
    ASSERT_NE(nullptr, push);
    press(buttonIn(push->getAnimation(), PushNotifyDialog::kSymbolOff));
    auto* type = waitFor<DownloadTypeDialog>();
    ASSERT_NE(nullptr, type);
    EXPECT_TRUE(type->getIsSaveSd()) << "the resources are on the SD card";

    TouchSprite* holder = buttonIn(type->getAnimation(), DownloadTypeDialog::kSymbolSaveSd);
    ASSERT_NE(nullptr, holder);
    auto* box = dynamic_cast<CCFlashPlayer*>(holder->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, box);
    TouchSprite* check = buttonIn(box, 2);
    ASSERT_NE(nullptr, check);
    CCTextureCache* pictures = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(pictures->addImage(sample::uikit::kCheckOnPicture), check->getTexture());
    press(check);
    step(kTapFrames);
    EXPECT_FALSE(type->getIsSaveSd());
    EXPECT_EQ(pictures->addImage(sample::uikit::kCheckOffPicture), check->getTexture());
    press(check);
    step(kTapFrames);
    EXPECT_TRUE(type->getIsSaveSd());
    EXPECT_EQ(pictures->addImage(sample::uikit::kCheckOnPicture), check->getTexture());
    press(check);
    step(kTapFrames);

    press(buttonIn(type->getAnimation(), DownloadTypeDialog::kSymbolBasic));
    EXPECT_TRUE(until([&] { return env.gateway().callsTo(kGetList).size() == 1; }));
    EXPECT_EQ(1, settings()->getResourcePathType()) << "the box cleared keeps the resources inside";
    EXPECT_EQ(1, settings()->getPushNotification());
    EXPECT_EQ(GameManager::sharedGameManager()->getResourcePath(1), layer->getProcedure()->getResourcePath());
}

TEST_F(TutorialQuestionTest, aPlaceWhoseFolderCannotBeMadeStopsTheRoadAtItsDialog) {
    // A file where the SD card's resource folder belongs.
    std::string sdFolder = GameManager::sharedGameManager()->getResourcePath(2);
    sdFolder.pop_back();
    ASSERT_TRUE(std::ofstream(sdFolder) << "not a folder");
    ASSERT_TRUE(start());
    ASSERT_NE(nullptr, waitFor<PushNotifyDialog>());
    layer->setDownloadType(true, true);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(DownloadProcedure::kDialogNoFolder, dialog()->getMessageType());
    EXPECT_EQ(2, settings()->getResourcePathType());
    step(20);
    EXPECT_EQ(0u, env.gateway().callsTo(kVoiceList).size());
    EXPECT_EQ(0u, env.gateway().callsTo(kGetList).size());
}
