// The title scene's first layer: the publisher sign-in on touch and the handler of the platform login's
// server reply.

#include "TopLayer.h"

#include <gtest/gtest.h>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCScene.h"
#include "CTwTool.h"
#include "GameManager.h"
#include "JniHelper.h"
#include "TallowinInfo.h"
#include "TitleScene.h"
#include "UserInfo.h"
#include "recording/RecordingHost.h"

namespace {

// The fixture gives the title screen what its sign-in needs: a recording host that answers the two
// platform calls, and an application id and key in the shared configuration. The tests then read
// the host's record to see which calls a touch caused.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.answer("CallTallowinLogin", "(Ljava/lang/String;Ljava/lang/String;)V");
        host.answer("CatTopActivity", "()V");
        AppConfig::shared().set(CTwTool::kLoginAppIdKey, "app-7");
        AppConfig::shared().set(CTwTool::kLoginAppSecretKey, "s3cr3t");
    }
    // The singletons outlive a test, so they are dropped here. The pool goes last, to release
    // objects that the purges before it may have left to it. The host is a member and is destroyed
    // after this method, so it can still answer while the scene is torn down.
    void TearDown() override {
        CTwTool::purge();
        GameManager::purge();
        CCDirector::purgeDirector();
        AppConfig::shared().unset(CTwTool::kLoginAppIdKey);
        AppConfig::shared().unset(CTwTool::kLoginAppSecretKey);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // Runs the title scene as the first scene and lets it enter.
    TitleScene* runTitle() {
        CCScene* scene = TitleScene::scene();
        if (!scene) return nullptr;
        CCDirector::sharedDirector()->runWithScene(scene);
        CCDirector::sharedDirector()->mainLoop(1.0f / 30);
        // The title layer must be the scene's first child. With another child in front the cast
        // gives null, and the callers' ASSERT stops the test.
        return dynamic_cast<TitleScene*>(scene->getChildren()->objectAtIndex(0));
    }
    // Down and up at the same point make one tap, at the middle of a 640 by 1096 screen.
    void tap() {
        CCDirector::sharedDirector()->touchesBegan(0, 320, 548);
        CCDirector::sharedDirector()->touchesEnded(0, 320, 548);
    }

    // Built before SetUp runs, which registers its answers.
    RecordingHost host;
};

// Both 0 and 1 must end in the top layer, while 3 opens another one, so the cast to TopLayer has
// to fail there.
TEST_F(TitleTest, theTitleSceneOpensTheLayerTheHubNamesAndTheTopLayerForNone) {
    struct Case {
        int prevTitleLayer;
        int type;
        bool top;
    } cases[] = {{0, TitleScene::kTitleLayerTop, true},
                 {1, TitleScene::kTitleLayerTop, true},
                 {3, TitleScene::kTitleLayerDownloadResources, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prevTitleLayer);
        GameManager::sharedGameManager()->setPrevTitleLayer(c.prevTitleLayer);
        TitleScene* title = runTitle();
        ASSERT_NE(nullptr, title);
        EXPECT_EQ(c.type, title->getTitleLayerType());
        EXPECT_EQ(c.top, dynamic_cast<TopLayer*>(title->getTitleLayer()) != nullptr);
        // Both purges are needed between rounds: the director still holds the running scene, and
        // GameManager the previous layer's number.
        CCDirector::purgeDirector();
        GameManager::purge();
    }
}

TEST_F(TitleTest, theFirstTouchWithoutAMemberIdShowsThePlatformLoginAndLaterOnesOnlyItsTopPage) {
    // Set before the scene is built, so the empty id checked below shows that opening the screen
    // clears it.
    CTwTool::Instance()->SetTallowinId("left over");
    TitleScene* title = runTitle();
    ASSERT_NE(nullptr, title);
    auto* top = dynamic_cast<TopLayer*>(title->getTitleLayer());
    ASSERT_NE(nullptr, top);
    EXPECT_EQ("", CTwTool::Instance()->GetTallowinId()) << "each title screen signs in anew";

    tap();
    EXPECT_EQ(1u, host.callsTo("CallTallowinLogin").size());
    EXPECT_EQ(1, top->getLoginStarts());
    tap();  // the host has not answered yet
    EXPECT_EQ(1u, host.callsTo("CallTallowinLogin").size());
    EXPECT_EQ(2u, host.callsTo("CatTopActivity").size()) << "every touch opens the platform's top page";

    // Stands in for the login's reply. With an id and one login started, the touch rule now
    // answers StartStatus.
    CTwTool::Instance()->SetTallowinId("member-1");
    tap();
    EXPECT_EQ(1u, host.callsTo("CallTallowinLogin").size()) << "signed in: no second login";
}

}  // namespace
