#pragma once
// What the youkai screens' tests stand on: the sample deployment written once per suite (its artwork,
// master data and the sample player's box of thirty youkai, three parties and an errand), the master
// data loaded and the player's data fetched from the loopback gateway as after a sign-in, real GL, and
// frames run by the director (scheduler, actions, the autorelease pool's drain). A host layer that
// hears popups close stands in for the screen that opens a list.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCFileUtils.h"
#include "CCLayer.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "Pieces.h"
#include "PopupLayer.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"

namespace youkaitest {

// The screen under a popup: it hears the popup close (and keeps what it handed back).
class HostLayer : public CCLayer, public PopupLayerCloseCheck {
public:
    static HostLayer* create() {
        auto* host = new HostLayer();
        host->init();
        host->autorelease();
        return host;
    }
    void closeFinishCallback(CCNode* node) override {
        auto* popup = dynamic_cast<PopupLayer*>(node);
        closed.push_back(popup ? Result{popup->getSelected(), popup->getPassInt1(), popup->getPassStr1()} : Result{});
    }
    struct Result {
        int selected = -2;
        int passInt = 0;
        std::string passStr;
    };
    std::vector<Result> closed;
};

class YoukaiScreenTest : public uikittest::UiKitTest {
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
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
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
        ASSERT_NE(nullptr, gm->getMyCharacters());
        // What a test's screens send is counted from here.
        env->gateway().clearCalls();
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        host = HostLayer::create();
        host->setTouchPriority(0);
        scene->addChild(host);
    }
    void TearDown() override {
        GameTrace::setSink({});
        if (host) host->removeFromParentAndCleanup(true);
        host = nullptr;
        frames(1);
        folder.reset();
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }

    // Director frames with a little real time between them for the gateway.
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) env->frame();
    }
    // A tap and the frames its press and release animations take (the tap is reported after both).
    void tapOn(const CCPoint& p) {
        tap(p.x, p.y);
        frames(10);
    }
    // A finger held on the point past the long-touch threshold, then lifted.
    void longPress(const CCPoint& p) {
        down(p.x, p.y);
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(650)) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        up(p.x, p.y);
        frames(10);
    }
    // The trace lines that start with the prefix.
    std::vector<std::string> traced(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : trace)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    inline static const sample::SampleKeys kKeys{"yokaiK3y", "testbttl"};
    inline static lvtest::TempDir* s_dir = nullptr;
    inline static bool s_written = false;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    HostLayer* host = nullptr;
    std::vector<std::string> trace;
};

}  // namespace youkaitest
