#pragma once
// A battle layer made on a small youkai world in the hub, with the player's settings put back to the same
// values for each test, off screen (no GL); or on a running scene with artwork (CardBattleSceneFixture).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppConfig.h"
#include "AudioTestSupport.h"
#include "BattleInfo.h"
#include "BattleParty.h"
#include "CCDirector.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CardBattle.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "GLTestSupport.h"
#include "SampleDeployment.h"
#include "SettingData.h"
#include "TestSupport.h"
#include "YoukaiWorldFixture.h"

class CardBattleLayerFixture : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        hub()->setSettingData(SettingData::create());
        // The saved settings outlive a test: each starts from the same ones.
        hub()->getSettingData()->setTutorialStep(16);
        hub()->getSettingData()->setIsFastBattle(false);
        hub()->getSettingData()->setIsAutoAttack(true);
        card("c0", "100");
        card("c5", "101");
        card("c9", "200");
    }
    void TearDown() override {
        if (battle) battle->release();
        scheduler()->setTimeScale(1.f);
        YoukaiWorldFixture::TearDown();
    }
    static CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }
    // Frames as the director runs them: the scheduler, then the autorelease pool drained, so a node whose
    // last owner let go of it during the frame is freed before the next one, as in the game.
    static void step(int frames = 1, float dt = 1.f / 30) {
        for (int i = 0; i < frames; ++i) {
            scheduler()->update(dt);
            CCPoolManager::sharedPoolManager()->pop();
        }
    }
    static void party(const std::vector<const char*>& cardNos) { battletest::setBattleParty(cardNos); }
    CardBattle* make() {
        battle = CardBattle::create();
        if (battle) battle->retain();
        return battle;
    }
    CardBattle* battle = nullptr;
};


// A battle layer on a running scene drawn by headless GL, with a deployment's artwork found before every
// other asset, a writable folder of its own (resume files) and a battle key.
class CardBattleSceneFixture : public CardBattleLayerFixture {
protected:
    void SetUp() override {
        CardBattleLayerFixture::SetUp();
        ASSERT_TRUE(gl.ok()) << "no headless GL context";
        lvtest::useDummyAudioDriver();
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        m_paths = files->getSearchPaths();
        std::vector<std::string> paths{assets.str() + "/"};
        paths.insert(paths.end(), m_paths.begin(), m_paths.end());
        files->setSearchPaths(paths);
        m_writable = files->getWritablePath();
        files->setWritablePath(data.str() + "/");
        AppConfig::shared().set(AppConfig::kBattleKey, "Bk3y0001");
        scene = CCScene::create();
        scene->retain();
        scene->onEnter();
    }
    void TearDown() override {
        AppConfig::shared().unset(AppConfig::kBattleKey);
        if (scene) {
            scene->onExit();
            scene->removeAllChildrenWithCleanup(true);
            scene->release();
            scene = nullptr;
        }
        CCFileUtils::sharedFileUtils()->setSearchPaths(m_paths);
        CCFileUtils::sharedFileUtils()->setWritablePath(m_writable);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        CardBattleLayerFixture::TearDown();
    }
    void writeArtwork(const sample::SampleDeployment& deployment) {
        for (const sample::SampleFile& f : deployment.files()) assets.write(f.path(), f.bytes());
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }

    lvtest::HeadlessGL gl;
    lvtest::TempDir assets, data;
    CCScene* scene = nullptr;

private:
    std::vector<std::string> m_paths;
    std::string m_writable;
};
