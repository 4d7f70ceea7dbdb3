// The application's start-up and lifecycle as the desktop runner drives them: the runner loads the
// library, hands it a headless surface and plays event scripts; the desktop host keeps the reminders the
// game schedules, and music, effects and voices play on SDL's dummy driver.

#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "CCAudioEngine.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCGLProgram.h"
#include "CCClippingNode.h"
#include "CCImage.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "FlashFileWriter.h"
#include "FlashImages.h"
#include "GLTestSupport.h"
#include "CCNotificationCenter.h"
#include "CCScene.h"
#include "CCUserDefault.h"
#include "CTwTool.h"
#include "CardBattle.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "ConfigInfos.h"
#include "ErrandDataArray.h"
#include "GameManager.h"
#include "JniHelper.h"
#include "LocalNotificationData.h"
#include "MasterDataRegistry.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TestSupport.h"
#include "TitleScene.h"
#include "TopLayer.h"
#include "UserInfo.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopRunner.h"

namespace {

constexpr double kNow = 1700000000;  // the server clock during these tests
// Returns the same instant on each call, so time that the hub measures with this clock stands
// still between preparing a player and scheduling the reminders. The exact waits the tests expect,
// such as 350 seconds, depend on that.
double frozenWallClock() { return 5000.0; }

// The home screen's counters with a fixed time until the material store is full.
class FixedNews : public NewInformation {
public:
    static FixedNews* make(int seconds) {
        // Created with one reference and handed to the autorelease pool, so whoever is given the
        // object must retain it to keep it past the next pool drain.
        auto* news = new FixedNews();
        news->m_seconds = seconds;
        news->autorelease();
        return news;
    }
    // Gives back the fixed number without looking at a clock. Zero stands for a store that is
    // already full, and the lifecycle tests expect no material reminder for it.
    int getMaxMaterialTime() const override { return m_seconds; }

private:
    int m_seconds = 0;
};

// The errand slots with a fixed reminder for some errand types: (type, seconds until the run ends).
class FixedErrands : public ErrandDataArray {
public:
    static FixedErrands* make(std::vector<std::pair<int, int>> runs) {
        auto* errands = new FixedErrands();
        errands->m_runs = std::move(runs);
        errands->autorelease();
        return errands;
    }
    // Searches the runs for the asked type and builds a new reminder from the first match. A type
    // without a run gives null, which is how an idle errand slot looks to the caller. With runs
    // {3, 7200} and {1, 60}, type 1 gives tag 4 due in 60 seconds and type 2 gives null.
    LocalNotificationData* getLocalNotificationData(ErrandTypes type) const override {
        for (const auto& [kind, seconds] : m_runs) {
            if (kind != static_cast<int>(type)) continue;
            LocalNotificationData* data = LocalNotificationData::create();
            // Errand types 1, 2 and 3 become tags 4, 5 and 6, which keeps them apart from tag 1
            // for stamina and tag 2 for materials.
            data->setTag(static_cast<LocalNotificationData::LocalNotificationTags>(kind + 3));
            data->setRestSecond(seconds);
            data->setMessage(errandMessage(kind + 3));
            return data;
        }
        return nullptr;
    }
    // Shared by the fake and by the expected values of the background test, so the wording is
    // defined in one place and is looked up by tag, not by errand type.
    static std::string errandMessage(int tag) { return "errand " + std::to_string(tag) + " is back"; }

private:
    std::vector<std::pair<int, int>> m_runs;
};

// Records the notifications it hears in the order of their arrival. Tests create it on the stack,
// so each must remove it from the notification centre before returning, or the centre would be
// left with a dangling target.
struct NotificationProbe : CCObject {
    std::vector<std::string> heard;
    std::function<void()> onForeground;
    void enter(CCObject*) { heard.push_back("APP_ENTER_FOREGROUND"); }
    void come(CCObject*) {
        heard.push_back("event_come_to_foreground");
        // Runs inside the posting of the event, so a test can look at the state exactly as the
        // other observers find it. The check matters because calling an empty std::function
        // throws.
        if (onForeground) onForeground();
    }
};

// Gives each test its own data and asset folders and a runner that is created on demand. The usual
// order is to write assets or change the options, call launch, play frame 1 so that a scene is
// running, and then act on the hub or play further events.
class Lifecycle : public ::testing::Test {
protected:
    // Fills in the options without creating a runner, so a test can still change the frame size or
    // add files before it launches.
    void SetUp() override {
        lvtest::useDummyAudioDriver();
        GameManager::setWallClock(&frozenWallClock);
        options.headless = true;
        options.dataDir = data.str();
        options.assetsDir = assets.str();
    }
    // The runner goes first, while the singletons that its shutdown uses still exist. The purges
    // then keep one player's settings, sounds and observers from reaching the next test in the
    // same process.
    void TearDown() override {
        // Null when a test does not launch, as with the sweep list. The exit test has already
        // destroyed the runner when it gets here, so destroy must accept a second call.
        if (runner) runner->destroy();
        runner.reset();
        SoundManager::purge();
        CTwTool::purge();
        GameManager::purge();
        GameManager::setWallClock(nullptr);
        CCAudioEngine::end();
        CCDirector::purgeDirector();
        CCNotificationCenter::purgeNotificationCenter();
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
        JniHelper::unregisterAllStaticMethods();
        // Comes last so that objects autoreleased during the test, or by the purges above, are
        // released before the next test begins.
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // Loads the library (so settings land in the test's folder), lets the test prepare the hub, then
    // launches on the first surface.
    void launch(const std::function<void()>& prepare = {}) {
        // The runner receives a factory and not a finished delegate, so the application object is
        // built when the runner asks for it.
        runner = std::make_unique<DesktopRunner>(options, [] { return std::make_unique<AppDelegate>(); });
        runner->loadLibrary();
        CCUserDefault::sharedUserDefault()->reload();
        // Runs between loading and starting, when the host's methods can already be called but the
        // launch has not yet acted. Reminders scheduled here are therefore seen by the launch as
        // left over.
        if (prepare) prepare();
        // A failed ASSERT in a helper returns from the helper alone. The calling test goes on
        // after a failed start, so its own later checks can fail as a consequence.
        ASSERT_TRUE(runner->start());
    }
    // Plays a script (its frames counted from the start of the run) up to its last line.
    int play(const std::string& script) {
        std::string error;
        auto events = EventScript::parse(script, "lifecycle.events", &error);
        EXPECT_TRUE(events) << error;
        // A script that does not parse gives -1, so the caller's comparison with 0 fails as well.
        // The limit is counted from the frames already done, because frame numbers keep rising
        // over several calls in one run.
        return events ? runner->play(*events, runner->framesDone() + 60) : -1;
    }
    // The hub as a player past the tutorial with reminders on: stamina full in 350 s (10 of 12 points,
    // the next in 100 s, then 250 s per point) and the material store full in `materialSeconds`.
    void preparePlayer(int tutorialStep, int pushSetting, int materialSeconds) {
        GameManager* hub = GameManager::sharedGameManager();
        hub->setCurrentTime(kNow);
        SettingData* settings = SettingData::create();
        settings->setTutorialStep(tutorialStep);
        settings->setPushNotification(pushSetting);
        hub->setSettingData(settings);
        std::string json = R"({"mst_config":{"HEAL_STAMINA_INTERVAL":{"config_key":"HEAL_STAMINA_INTERVAL",)"
                           R"("int_value":250,"string_value":""}}})";
        while (json.size() % 8 == 0) json += ' ';
        hub->setConfigs(ConfigInfos::deserialize(data.write("mst_config.json", json)));
        UserInfo* account = UserInfo::create();
        PlayerInfo* player = PlayerInfo::create();
        player->setStamina(10);
        player->setMaxStamina(12);
        player->setNextHealSecond(100);
        // The same instant as the hub's clock, so no time has passed since the stamina figures
        // were taken and the 100 seconds to the next point count in full.
        player->setTime(kNow);
        account->setPlayerInfo(player);
        hub->setUserInfo(account);
        // The news object is replaced on each call, so one test can prepare several players in
        // turn with different material times.
        hub->setMyNewInformation(FixedNews::make(materialSeconds));
    }
    std::vector<DesktopHost::ScheduledNotification> pending() const {
        return runner->host()->pendingNotifications();
    }
    // Needs a running scene, so a frame must have been played after the launch. The tag lets the
    // battle be found again and removed.
    void addBattle() {
        CCDirector::sharedDirector()->getRunningScene()->addChild(CardBattle::create(), 0, CardBattle::kTag);
    }

    // Declared before the runner, so the folders are destroyed after it and are still there for
    // anything the runner writes while it goes away.
    lvtest::TempDir data, assets;
    RunnerOptions options;
    std::unique_ptr<DesktopRunner> runner;
};

TEST_F(Lifecycle, theLaunchLaysOutTheDesignScreenAtThirtyFramesCancelsOldRemindersAndShowsTheTitle) {
    // The frame is 80 wider than the 640 by 1096 design and equally high. The scale is the smaller
    // of 720/640 and 1096/1096, which is 1, so the picture stays 640 wide and each side bar takes
    // (720 - 640) / 2 = 40.
    options.frameWidth = 720;
    options.frameHeight = 1096;
    launch([] {
        // Reminders left over from the last run.
        for (int id : {2, 6, 7})
            JniHelper::callStaticVoidMethod(JniHelper::kHostClassName, "showMessage",
                                            "(Ljava/lang/String;Ljava/lang/String;III)V", "t", "old", id, 60,
                                            1);
    });
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    EXPECT_EQ(view, director->getOpenGLView());
    EXPECT_EQ(CCSize(640, 1096), view->getDesignResolutionSize());
    // Show-all: the design area keeps its shape, centred with bars at the sides of the wider frame.
    EXPECT_EQ(CCRect(40, 0, 640, 1096), view->getViewPortRect());
    EXPECT_EQ(1.0f, director->getContentScaleFactor());
    EXPECT_DOUBLE_EQ(1.0 / 30, director->getAnimationInterval());
    // Of the ids 2, 6 and 7 scheduled before the start, 6 is the last in the game's range and 7
    // the first beyond it, so this pins the upper end of what the launch cancels.
    auto left = pending();
    ASSERT_EQ(1u, left.size()) << "ids 1 to 6 are the game's and are cancelled";
    EXPECT_EQ(7, left[0].id);

    // The director makes a scheduled scene the running one when it draws a frame, so one frame has
    // to pass before the scene can be inspected.
    EXPECT_EQ(0, play("1 quit\n"));
    CCScene* running = director->getRunningScene();
    ASSERT_NE(nullptr, running);
    ASSERT_EQ(1u, running->getChildrenCount());
    auto* title = dynamic_cast<TitleScene*>(running->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, title);
    EXPECT_NE(nullptr, dynamic_cast<TopLayer*>(title->getTitleLayer()));
}

TEST_F(Lifecycle, theLaunchRemovesTheTemporaryFilesThatWritesOfAnEarlierRunLeft) {
    // The master cache lies in a subfolder, so its row shows that the sweep also reaches files
    // below the top of the writable folder.
    const std::string cache =
        std::string("internal/") + MasterDataRegistry::getName(MasterFileTypes::Character) + ".bin";
    struct Case {
        std::string name;
        bool earlierRun;  // last changed before this process started
        bool removed;
    } cases[] = {
        {"game_manager_data.bin.a1B2c3", true, true},
        {"UserDefault.plist.Zz9Yy8", true, true},
        {cache + ".Q1w2E3", true, true},
        {"battle_data.bin.k3J9aQ", true, true},
        {"information.bin.Pq7Rs2", true, true},
        {"eventinformation.bin.m4N5o6", true, true},
        {"game_manager_data.bin.x7Y8z9", false, false},  // a write of this run, under way
        {"game_manager_data.bin.bak", true, false},      // not a temporary file's name
        {"game_manager_data.bin.a1B2c3d", true, false},
        {"game_manager_data.bin.a1B-c3", true, false},
        {"notes.txt.a1B2c3", true, false},  // not a file the game writes
    };
    // The test writes its files after the process has started, so they would all count as
    // belonging to this run. Setting the time back an hour puts them clearly before the start.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The files have to be in place before the launch, since the sweep is part of it. The rows
    // show what must hold together for a removal: a known file's name, a dot, exactly six letters
    // or digits, and a last change before this process began.
    for (const Case& c : cases) {
        const std::string path = data.write(c.name, "half a write");
        if (c.earlierRun) std::filesystem::last_write_time(path, earlier);
    }
    // The finished save has no temporary suffix and must come through with its contents intact.
    data.write("game_manager_data.bin", "the save");
    launch();
    for (const Case& c : cases)
        EXPECT_EQ(!c.removed, std::filesystem::exists(data.path() / c.name)) << c.name;
    EXPECT_EQ("the save", lvtest::readFile((data.path() / "game_manager_data.bin").string()));
}

// The list the sweep works from holds every file the game writes atomically, each in the writable
// folder: a save file's, the user defaults', the resume file's, both read-mark lists' and every master
// cache's temporary files are all swept.
TEST_F(Lifecycle, theSweepListHoldsEveryAtomicallyWrittenFileOnce) {
    // Asks for the list without launching, so the names are built from the writable folder as it
    // stands and no file needs to exist.
    const std::vector<std::string> files = AppDelegate::atomicallyWrittenFiles();
    const std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
    std::set<std::string> names;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the path begins with the writable folder. The set refuses a second copy of a path,
    // which exposes duplicates.
    for (const std::string& file : files) {
        EXPECT_EQ(0u, file.rfind(writable, 0)) << file;
        EXPECT_TRUE(names.insert(file).second) << file << " is listed twice";
    }
    for (const char* name : {GameManager::kSaveFileName, "UserDefault.plist", CardBattle::kResumeFile, "information.bin",
                             "eventinformation.bin"})
        EXPECT_TRUE(names.count(writable + name)) << name;
    // Runs over the numeric range of the file types, so a type added below the count is checked
    // without a change here.
    for (int type = 0; type < kMasterFileTypeCount; ++type) {
        const std::string cache = GameManager::sharedGameManager()->getMasterFilePath(static_cast<MasterFileTypes>(type));
        EXPECT_TRUE(names.count(cache)) << cache;
    }
}

// Each row prepares a player, goes to the background, compares what the host holds and comes back.
// All rows share one launch, so each must undo what could affect the next.
TEST_F(Lifecycle, goingToTheBackgroundSchedulesTheRemindersThePlayerIsOwedWithIdsFromOne) {
    struct Case {
        const char* name;
        int tutorialStep, pushSetting, materialSeconds;
        bool battle;
        bool noSettings;
        // (tag, seconds) in id order
        std::vector<std::pair<int, int>> expected;
        // (errand type, seconds) of the running errands; none when empty
        std::vector<std::pair<int, int>> errands = {};
    } cases[] = {
        {"stamina and materials, the sooner first", 16, 2, 200, false, false, {{2, 200}, {1, 350}}},
        {"materials after stamina", 20, 2, 900, false, false, {{1, 350}, {2, 900}}},
        {"no stamina reminder during a battle", 16, 2, 200, true, false, {{2, 200}}},
        {"material store already full", 16, 2, 0, false, false, {{1, 350}}},
        {"tutorial not finished", 15, 2, 200, false, false, {}},
        {"push notifications not on", 16, 1, 200, false, false, {}},
        {"no settings", 16, 2, 200, false, true, {}},
        {"errand reminders join the others, the sooner first",
         16, 2, 200, false, false, {{4, 60}, {2, 200}, {1, 350}, {6, 7200}}, {{3, 7200}, {1, 60}}},
        {"errand reminders stay during a battle",
         16, 2, 0, true, false, {{5, 90}}, {{2, 90}}},
        {"no errand reminder below the tutorial's end", 15, 2, 0, false, false, {}, {{1, 60}}},
    };
    launch();
    EXPECT_EQ(0, play("1 quit\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preparePlayer(c.tutorialStep, c.pushSetting, c.materialSeconds);
        // Has to follow preparePlayer, which installs settings of its own.
        if (c.noSettings) GameManager::sharedGameManager()->setSettingData(nullptr);
        if (c.battle) addBattle();
        // Set on every row, null included, because errands of the previous row would otherwise add
        // their reminders to this one.
        GameManager::sharedGameManager()->setMyErrandData(c.errands.empty() ? nullptr
                                                                            : FixedErrands::make(c.errands));
        // The rows continue one run, so the script is built from the current frame. If 5 frames
        // are done, the application goes to the background at 5 and the script ends at 6, and the
        // return below uses 6 and 7.
        const unsigned int at = runner->framesDone();
        EXPECT_EQ(0, play(std::to_string(at) + " background\n" + std::to_string(at + 1) + " quit\n"));
        auto shown = pending();
        ASSERT_EQ(c.expected.size(), shown.size());
        // The expected list is in order of waiting time and ids follow that order. Errands {3,
        // 7200} and {1, 60} with materials at 200 and stamina at 350 give id 1 for tag 4, id 2 for
        // tag 2, id 3 for tag 1 and id 4 for tag 6.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(static_cast<int>(i) + 1, shown[i].id);
            EXPECT_EQ(c.expected[i].first, shown[i].tag);
            EXPECT_EQ(c.expected[i].second, shown[i].seconds);
            EXPECT_EQ("妖怪Lumvarra！", shown[i].title);
            const int tag = c.expected[i].first;
            EXPECT_EQ(tag == 1   ? std::string("貓又: 主人,體力全都恢復囉~")
                      : tag == 2 ? std::string("妖貓: 主人,已經不能收集更多素材了喵~")
                                 : FixedErrands::errandMessage(tag),
                      shown[i].message);
        }
        // Also readies the next row, which must start in the foreground with no reminder pending.
        EXPECT_EQ(0, play(std::to_string(at + 1) + " foreground\n" + std::to_string(at + 2) + " quit\n"));
        EXPECT_TRUE(pending().empty()) << "coming back cancels them";
        // A battle left in the scene would suppress the stamina reminder in the rows that follow.
        if (c.battle)
            CCDirector::sharedDirector()->getRunningScene()->removeChildByTag(CardBattle::kTag, true);
    }
}

TEST_F(Lifecycle, theBackgroundStopsFramesAndSoundAndTheForegroundBringsThemBackPausingARunningBattle) {
    // The file names follow from the numbers played below: music 4 is bgm_04, effect 7 is se_07,
    // and voice 1 of "100" is 100_001.
    assets.write("bgm/bgm_04.mp3", lvtest::silentMp3(10));
    assets.write("se/se_07.mp3", lvtest::toneWav(10));
    assets.write("voice/100_001.mp3", lvtest::toneWav(10));
    // The battle's pause menu, which the foreground opens.
    sample::SampleDeployment panels({});
    sample::battlepanels::add(panels);
    for (const sample::SampleFile& f : panels.files()) assets.write(f.path(), f.bytes());
    launch();
    EXPECT_EQ(0, play("1 quit\n"));
    NotificationProbe probe;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &probe, callfuncO_selector(NotificationProbe::enter), "APP_ENTER_FOREGROUND");
    SoundManager* sound = SoundManager::GetInstance();
    sound->PlayBGM(4, true);
    const int effect = sound->PlaySE(7, true);
    ASSERT_EQ(0, sound->PlayVoice("100", 1, nullptr, nullptr, true));
    ASSERT_TRUE(sound->IsPlayBGM());
    addBattle();
    // Any value other than 0 would do here. It makes the later check for 0 prove that the return
    // to the foreground reset the status.
    GameManager::sharedGameManager()->setPushIdStatus(1);

    EXPECT_EQ(0, play("1 background\n4 quit\n"));
    CCAudioEngine* audio = CCAudioEngine::sharedEngine();
    EXPECT_FALSE(CCDirector::sharedDirector()->isAnimating());
    // The three kinds of sound are treated differently. Music is paused and a voice falls silent,
    // and both play again after the return, while an effect is stopped outright.
    EXPECT_EQ(CCAudioState::Paused, audio->getBackgroundMusicState());
    EXPECT_EQ(CCAudioState::Stopped, audio->getEffectState(effect));
    EXPECT_FALSE(sound->IsVoicePlaying(0));
    EXPECT_TRUE(probe.heard.empty());
    EXPECT_FALSE(CardBattle::getRunningBattle()->isPauseMenuOpen());

    EXPECT_EQ(0, play("4 foreground\n5 quit\n"));
    EXPECT_TRUE(CCDirector::sharedDirector()->isAnimating());
    EXPECT_EQ(CCAudioState::Playing, audio->getBackgroundMusicState());
    EXPECT_TRUE(sound->IsVoicePlaying(0));
    EXPECT_EQ((std::vector<std::string>{"APP_ENTER_FOREGROUND"}), probe.heard);
    EXPECT_TRUE(CardBattle::getRunningBattle()->isPauseMenuOpen()) << "the battle comes back paused";
    EXPECT_EQ(0, GameManager::sharedGameManager()->getPushIdStatus()) << "the push id is polled again";
    // The probe is a local variable, so the centre must forget it before the test returns.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&probe, "APP_ENTER_FOREGROUND");
}

TEST_F(Lifecycle, aLostContextRebuildsTheFlashProgramsBeforeTheForegroundEventIsPosted) {
    launch();
    EXPECT_EQ(0, play("1 quit\n"));
    CCGLProgram* gray = CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderGray);
    ASSERT_NE(nullptr, gray);
    // Kept just to show that a real program existed before the loss. It is not compared with the
    // new name, because GL may hand out the same number again.
    const GLuint before = gray->getProgram();
    NotificationProbe probe;
    // Empty until the event arrives, which separates an event that was never posted from one
    // posted while the program was unusable.
    std::optional<bool> usableWhenPosted;
    probe.onForeground = [&] {
        usableWhenPosted = gray->isLinked() && glIsProgram(gray->getProgram()) == GL_TRUE;
    };
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &probe, callfuncO_selector(NotificationProbe::come), "event_come_to_foreground");
    EXPECT_EQ(0, play("2 context-lost\n3 quit\n"));
    EXPECT_EQ((std::vector<std::string>{"event_come_to_foreground"}), probe.heard);
    ASSERT_TRUE(usableWhenPosted.has_value());
    EXPECT_TRUE(*usableWhenPosted) << "atlases rebuilding on the event find working programs";
    EXPECT_EQ(gray, CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderGray)) << "rebuilt in place";
    EXPECT_NE(0u, before);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&probe, "event_come_to_foreground");
}

// Sprites, a label, a clipping node with an alpha-tested stencil and a tinted animation: every kind of GL
// object the game keeps across frames.
CCScene* sceneOfEveryDrawing(const std::string& assets) {
    CCScene* scene = CCScene::create();
    CCSprite* picture = CCSprite::create((assets + "/pics/stripes.png").c_str());
    picture->setPosition(ccp(120, 900));
    scene->addChild(picture);
    CCLabelTTF* label = CCLabelTTF::create("第壹隊", "", 40);
    label->setPosition(ccp(320, 700));
    scene->addChild(label);
    // Scaled by 4, the 16 pixel picture becomes a stencil 64 wide. The content is 128 wide and
    // turned by 45 degrees, so its edges stay 64 from the centre, while the stencil's corners
    // reach about 45. The visible outline is therefore the stencil's alone.
    CCSprite* stencil = CCSprite::create((assets + "/pics/stripes.png").c_str());
    stencil->setScale(4);
    CCClippingNode* clip = CCClippingNode::create(stencil);
    // The picture's alpha values are 255, 128 and 0. Half opacity is 128/255, or about 0.502, and
    // just passes the threshold, so only the fully transparent parts are cut out of the stencil.
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(ccp(320, 450));
    CCSprite* inside = CCSprite::create((assets + "/pics/stripes.png").c_str());
    inside->setScale(8);
    inside->setRotation(45);
    clip->addChild(inside);
    scene->addChild(clip);
    CCFlashPlayer* animation = CCFlashPlayer::create("every");
    if (animation) {
        animation->setSceneForIndex(0);
        scene->addChild(animation);
    }
    return scene;
}

// Decodes the picture so that pixels are compared and not file bytes. A file that cannot be read
// gives an empty vector, which the caller must rule out, since two empty vectors would be equal.
std::vector<uint8_t> screenshotPixels(const std::string& path) {
    CCRefPtr<CCImage> image = CCImage::create();
    if (!image->initWithImageFile(path)) return {};
    return image->getData();
}

TEST_F(Lifecycle, aSceneDrawsTheSameAfterTheGLContextIsLost) {
    // Opaque and transparent stripes, so that the stencil's alpha test matters.
    assets.write("pics/stripes.png", [] {
        auto bytes = lvtest::makePNG(16, 16, [](int x, int y) {
            return x % 4 < 2 ? ccc4(255, 200, 0, 255) : ccc4(0, 80, 255, y < 8 ? 0 : 128);
        });
        return std::string(bytes.begin(), bytes.end());
    }());
    flashwriter::FlashFileWriter w;
    auto red = w.addImage({.name = "red", .data = flashwriter::solidPng(40, 30, {255, 0, 0, 255})});
    auto green = w.addImage({.name = "green", .data = flashwriter::solidWebp(20, 50, {0, 255, 0, 200})});
    flashwriter::Scene& s = w.addScene("main", 30);
    s.layers.push_back(flashwriter::Layer::graphic("a", red).at(450, 200));
    s.layers.push_back(flashwriter::Layer::graphic("b", green).at(470, 210).tinted({1, 0.5f, 1, 1}, {0, 0, 0.5f, 0}));
    assets.write("flash/every.bin", w.build());
    launch();
    EXPECT_EQ(0, play("1 quit\n"));
    // The new scene takes over at a following frame, so the script below waits two frames beyond
    // those done before the first picture is taken.
    CCDirector::sharedDirector()->replaceScene(sceneOfEveryDrawing(assets.str()));
    const std::string before = data.str() + "/before.png", after = data.str() + "/after.png";
    const unsigned int at = runner->framesDone() + 2;
    // Both pictures and the loss carry the same frame number and are played in the order written.
    // No animation time passes between the pictures, so any difference comes from rebuilding the
    // GL objects.
    EXPECT_EQ(0, play(std::to_string(at) + " screenshot " + before + "\n" + std::to_string(at) + " context-lost\n" +
                      std::to_string(at) + " screenshot " + after + "\n" + std::to_string(at + 1) + " quit\n"));
    const std::vector<uint8_t> first = screenshotPixels(before), second = screenshotPixels(after);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    // Compared inside EXPECT_TRUE so that a failure names the two pictures and does not print
    // pixel values.
    EXPECT_TRUE(first == second) << "see " << before << " and " << after;
}

TEST_F(Lifecycle, theExitEndsTheAudioAndReleasesTheFlashPrograms) {
    launch();
    EXPECT_EQ(0, play("1 quit\n"));
    // The program must exist before the shutdown, or finding the slot empty afterwards would prove
    // nothing about its release.
    ASSERT_NE(nullptr, CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderMult));
    SoundManager::GetInstance();  // applies the music volume of the settings (0.4)
    ASSERT_FLOAT_EQ(0.4f, CCAudioEngine::sharedEngine()->getBackgroundMusicVolume());
    runner->destroy();
    // With no context left nothing can build programs again, so a released slot stays empty.
    EXPECT_EQ(nullptr, CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderMult));
    EXPECT_FLOAT_EQ(1.0f, CCAudioEngine::sharedEngine()->getBackgroundMusicVolume())
        << "a fresh audio engine";
}

}  // namespace
