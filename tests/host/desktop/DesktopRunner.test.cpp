#include "CCApplication.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCKeypadDelegate.h"
#include "CCKeypadDispatcher.h"
#include "CCNotificationCenter.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "CCTouchDelegate.h"
#include "CCTouchDispatcher.h"
#include "JniHelper.h"
#include "TestSupport.h"
#include "desktop/DesktopRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_journal;

// Writes each lifecycle hook to the journal and shows an empty scene, as the game's delegate would.
class JournalApplication : public CCApplication {
public:
    explicit JournalApplication(bool launches = true) : m_launches(launches) {}
    ~JournalApplication() override { g_journal.push_back("destroyed"); }
    bool applicationDidFinishLaunching() override {
        g_journal.push_back("launch");
        if (!m_launches) return false;
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        CCDirector::sharedDirector()->runWithScene(CCScene::create());
        return true;
    }
    void applicationDidEnterBackground() override { g_journal.push_back("background"); }
    void applicationWillEnterForeground() override { g_journal.push_back("foreground"); }
    void applicationDidRecreateGLContext() override { g_journal.push_back("recreate"); }

private:
    bool m_launches;
};

struct ForegroundListener : CCObject {
    void heard(CCObject*) { g_journal.push_back("event_come_to_foreground"); }
};

class DesktopRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        options.headless = true;
        options.dataDir = data.str();
        options.assetsDir = assets.str();
    }
    void TearDown() override {
        CCNotificationCenter::purgeNotificationCenter();
        CCFileUtils::purgeFileUtils();
        JniHelper::unregisterAllStaticMethods();
    }
    static ApplicationFactory journalApplication(bool launches = true) {
        return [launches] { return std::make_unique<JournalApplication>(launches); };
    }

    lvtest::TempDir data, assets;
    RunnerOptions options;
};

TEST_F(DesktopRunnerTest, loadingTheLibraryOffersTheHostMethodsAndSetsTheFileLocations) {
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(JniHelper::kHostClassName, "getModelInfo", "()Ljava/lang/String;"));
    {
        DesktopRunner runner(options, journalApplication());
        runner.loadLibrary();
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(JniHelper::kHostClassName, "getModelInfo", "()Ljava/lang/String;"));
        EXPECT_EQ(data.str() + "/", CCFileUtils::sharedFileUtils()->getWritablePath());
        EXPECT_EQ(assets.str() + "/", CCFileUtils::sharedFileUtils()->getResourceRoot());
    }
    // The host leaves with the runner.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(JniHelper::kHostClassName, "getModelInfo", "()Ljava/lang/String;"));
}

TEST_F(DesktopRunnerTest, theFirstSurfaceLaunchesTheApplicationAndLaterOnesOnlyRebuildTheGLObjects) {
    ForegroundListener listener;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &listener, callfuncO_selector(ForegroundListener::heard), "event_come_to_foreground");
    DesktopRunner runner(options, journalApplication());
    runner.loadLibrary();
    ASSERT_TRUE(runner.surfaceCreated(640, 1096));
    EXPECT_EQ(CCSize(640, 1096), CCEGLView::sharedOpenGLView()->getFrameSize());
    EXPECT_EQ(runner.application(), CCApplication::sharedApplication());
    EXPECT_NE(nullptr, CCDirector::sharedDirector()->getOpenGLView());
    EXPECT_EQ((std::vector<std::string>{"launch"}), g_journal);

    ASSERT_TRUE(runner.surfaceCreated(640, 1096));
    EXPECT_EQ((std::vector<std::string>{"launch", "recreate", "event_come_to_foreground"}), g_journal);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "event_come_to_foreground");
}

TEST_F(DesktopRunnerTest, theLifecycleReachesTheApplicationInTheDevicesOrder) {
    {
        DesktopRunner runner(options, journalApplication());
        runner.loadLibrary();
        ASSERT_TRUE(runner.surfaceCreated(320, 548));
        runner.frame(1.0f / 30);
        runner.enterBackground();
        runner.enterForeground();
        runner.frame(1.0f / 30);
        EXPECT_EQ(2u, CCDirector::sharedDirector()->getTotalFrames());
    }
    EXPECT_EQ((std::vector<std::string>{"launch", "background", "foreground", "destroyed"}), g_journal);
    EXPECT_EQ(nullptr, CCApplication::sharedApplication());
    // The engine was torn down with the application: a fresh director has no scene.
    EXPECT_EQ(nullptr, CCDirector::sharedDirector()->getRunningScene());
    CCDirector::purgeDirector();
}

TEST_F(DesktopRunnerTest, aLaunchThatFailsIsReportedAsAFailedSurface) {
    lvtest::LogCapture log;
    DesktopRunner refusing(options, journalApplication(false));
    refusing.loadLibrary();
    EXPECT_FALSE(refusing.surfaceCreated(640, 1096));
    EXPECT_TRUE(log.contains("refused to launch"));
    refusing.destroy();

    DesktopRunner without(options, nullptr);
    without.loadLibrary();
    EXPECT_FALSE(without.surfaceCreated(640, 1096));
    EXPECT_TRUE(log.contains("no application object"));
}

struct BackKeyProbe : CCKeypadDelegate {
    int backs = 0;
    void keyBackClicked() override { ++backs; }
};

struct TouchProbe : CCObject, CCTargetedTouchDelegate {
    std::vector<std::string> seen;
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        seen.push_back("began");
        return true;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { seen.push_back("moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { seen.push_back("ended"); }
};

TEST_F(DesktopRunnerTest, touchesAndTheBackKeyReachTheEngine) {
    DesktopRunner runner(options, journalApplication());
    runner.loadLibrary();
    ASSERT_TRUE(runner.surfaceCreated(640, 1096));
    BackKeyProbe back;
    auto* touches = new TouchProbe();
    CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(touches, 0, true);

    runner.touch(CCGLInputEvent::Kind::TouchBegan, 0, 100, 200);
    runner.touch(CCGLInputEvent::Kind::TouchMoved, 0, 110, 210);
    runner.touch(CCGLInputEvent::Kind::TouchEnded, 0, 110, 210);
    runner.backKey();
    EXPECT_EQ((std::vector<std::string>{"began", "moved", "ended"}), touches->seen);
    EXPECT_EQ(1, back.backs);

    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(&back);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(touches);
    touches->release();
}

}  // namespace
