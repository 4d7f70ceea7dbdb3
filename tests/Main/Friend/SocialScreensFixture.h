/*
 * Builds one sample deployment on disk for the whole suite, then gives each test its own loopback
 * gateway, loaded game data and running main scene. SetUp depends on its order: data key and
 * search paths first, then the gateway, master data, user data, and the scene last. Everything
 * that waits pumps frames through the environment, so no wait can come before that object exists.
 * Screens and popups are waited for until their buttons are there, and TearDown removes the scene
 * before it drops the gateway and the shared game manager.
 */
#pragma once
// The main scene on real GL against the loopback gateway serving the whole sample, signed in as the
// default player, for the friend and ranking screens' tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "FriendInfo.h"
#include "FriendInviteLayer.h"
#include "FriendListBase.h"
#include "FriendPopupLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "UserInfo.h"

namespace socialtest {

using sample::uikit::Box;

// Boxes are measured from their bottom left corner: left 100, bottom 40, width 60 and height 20
// give the centre (130, 50).
inline CCPoint boxCentre(const Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }

// The pair that writes the deployment also supplies the data key set in SetUp, so the two must
// stay the same.
inline const sample::SampleKeys kKeys{"frndK3y8", "testbttl"};

class SocialScreensTest : public uikittest::UiKitTest {
protected:
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        s_written = d.write(s_dir->str() + "/d", &error);
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }

    void SetUp() override {
        UiKitTest::SetUp();
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs,
        // which is why it checks the scene pointer for null.
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        // The sample's folders go in front, so its files win over files of the same name in the
        // paths already set.
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""));
        folder->serve(env->gateway());
        GameManager* gm = hub();
        gm->setCurrentTime(sample::kServerTime);
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        ASSERT_NE(nullptr, playerInfo());
        news = NewInformation::create();
        gm->setMyNewInformation(news);
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        // User defaults outlive a test, so the friend list's setting is put back to its default
        // before the scene is made.
        CCUserDefault::sharedUserDefault()->setIntegerForKey(friendlists::kFriends.key, friendlists::kFriends.defaultKey);
        // Keeps what follows the first space, so "0 open 5" is stored as "open 5"; a line without
        // a space is kept whole, because npos + 1 wraps to 0.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to go before the fixture does.
        GameTrace::setSink({});
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        folder.reset();
        env.reset();
        for (const char* key : {FriendInviteLayer::kSharePageSetting, FriendInviteLayer::kShareLeadSetting,
                                FriendInviteLayer::kShareTrailSetting})
            AppConfig::shared().unset(key);
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    static PlayerInfo* playerInfo() {
        UserInfo* user = hub()->getUserInfo();
        return user ? user->getPlayerInfo() : nullptr;
    }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    void tapOn(const CCPoint& p) {
        tap(p.x, p.y);
        step(6);
    }
    template <class Screen>
    Screen* open(int number) {
        main->prepareMainLayer(number, true);
        const bool shown = until([&] {
            // The cast gives null while another kind of screen is still the main layer, so the
            // wait goes on until the wanted one has arrived, the switch is over and its buttons
            // take touches.
            auto* s = dynamic_cast<Screen*>(main->getMainLayer());
            return s && !main->isSwitching() && s->getBtnGroup()->count() > 0 && s->isAllTouchEnabled();
        });
        EXPECT_TRUE(shown) << "screen " << number;
        step(20);
        return shown ? dynamic_cast<Screen*>(main->getMainLayer()) : nullptr;
    }
    static std::vector<std::string> friendIds() {
        std::vector<std::string> ids;
        if (CCArray* friends = hub()->getFriends())
            for (CCObject* o : *friends) ids.push_back(static_cast<FriendInfo*>(o)->getId());
        return ids;
    }
    static std::vector<int> buttonTags(CCArray* buttons) {
        std::vector<int> tags;
        for (CCObject* o : *buttons) tags.push_back(static_cast<CCNode*>(o)->getTag());
        return tags;
    }
    // A popup over a plain layer of the main scene, opened for the entry (list kinds) or the player.
    FriendPopupLayer* openPopup(int type, FriendInfo* player, int index) {
        holder = CCLayer::create();
        main->addChild(holder, 2);
        FriendPopupLayer* popup = FriendPopupLayer::create(holder, type);
        if (!popup) return nullptr;
        holder->addChild(popup);
        // Two kinds are opened with the player and the others with the index; the argument that
        // does not belong to the kind is ignored.
        if (type == FriendPopupLayer::kTypeFriend || type == FriendPopupLayer::kTypeNotFriend)
            popup->animeIn(player);
        else
            popup->animeIn(index);
        EXPECT_TRUE(until([&] { return popup->getBtnGroup()->count() > 0; }));
        step(2);
        return popup;
    }
    // The returned reference keeps the entry alive over the frames a test steps through, as
    // create() alone leaves it to the autorelease pool.
    static CCRefPtr<FriendInfo> aFriend(const char* id, int favourite) {
        CCRefPtr<FriendInfo> f = FriendInfo::create();
        f->setId(id);
        f->setName(id);
        f->setIsFavorite(favourite);
        f->setIsFriend(true);
        return f;
    }
    DialogLayer* dialogOf(CCNode* owner, int tag) { return dynamic_cast<DialogLayer*>(owner->getChildByTag(tag)); }

    static lvtest::TempDir* s_dir;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    NewInformation* news = nullptr;
    MainScene* main = nullptr;
    CCLayer* holder = nullptr;
    std::vector<std::string> trace;
};
inline lvtest::TempDir* SocialScreensTest::s_dir = nullptr;
inline bool SocialScreensTest::s_written = false;

}  // namespace socialtest
