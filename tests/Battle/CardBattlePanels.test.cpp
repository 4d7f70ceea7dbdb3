#include "CardBattleLayerFixture.h"

#include "AmfLoader.h"
#include "AppConfig.h"
#include "AudioTestSupport.h"
#include "BattleResume.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCControlSlider.h"
#include "CCScene.h"
#include "GLTestSupport.h"
#include "GameTrace.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "SampleDeployment.h"
#include "ServerObject.h"
#include "SoundManager.h"
#include "TestSupport.h"
#include "UserInfo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 30;
constexpr int kPanelFrames = sample::battlepanels::kPanelSceneFrames;

// A battle on a running scene with the sample's panel artwork, drawn by headless GL, its trace kept.
class CardBattlePanels : public CardBattleLayerFixture {
protected:
    void SetUp() override {
        CardBattleLayerFixture::SetUp();
        ASSERT_TRUE(gl.ok());
        sample::SampleDeployment deployment({});
        sample::battlepanels::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) assets.write(f.path(), f.bytes());
        lvtest::useDummyAudioDriver();
        assets.write("bgm/bgm_04.mp3", lvtest::silentMp3(5));
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        m_paths = files->getSearchPaths();
        std::vector<std::string> paths{assets.str() + "/"};
        paths.insert(paths.end(), m_paths.begin(), m_paths.end());
        files->setSearchPaths(paths);
        m_writable = files->getWritablePath();
        files->setWritablePath(data.str() + "/");
        AppConfig::shared().set(AppConfig::kBattleKey, "Bk3y0001");
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        scene = CCScene::create();
        scene->retain();
        scene->onEnter();
        ASSERT_NE(nullptr, make());
        scene->addChild(battle, 0, CardBattle::kTag);
    }
    void TearDown() override {
        GameTrace::setSink({});
        AppConfig::shared().unset(AppConfig::kBattleKey);
        scene->onExit();
        scene->removeAllChildrenWithCleanup(true);
        scene->release();
        CCFileUtils::sharedFileUtils()->setSearchPaths(m_paths);
        CCFileUtils::sharedFileUtils()->setWritablePath(m_writable);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        CardBattleLayerFixture::TearDown();
    }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scheduler()->update(kFrame);
    }
    // A panel's scene plays out and its end callback runs.
    static void playScene() { step(kPanelFrames + 2); }

    CCFlashPlayer* panel(int tag) const { return dynamic_cast<CCFlashPlayer*>(battle->getChildByTag(tag)); }
    int sceneOf(int tag) const {
        CCFlashPlayer* p = panel(tag);
        return p ? p->getCurrentSceneIndex() : -1;
    }
    // The buttons of a panel, in order.
    std::vector<CCMenuItem*> buttons(int tag) const {
        std::vector<CCMenuItem*> out;
        CCNode* p = battle->getChildByTag(tag);
        auto* menu = p ? dynamic_cast<CCMenu*>(p->getChildByTag(1000)) : nullptr;
        if (!menu || !menu->getChildren()) return out;
        for (CCObject* o : *menu->getChildren()) out.push_back(static_cast<CCMenuItem*>(o));
        return out;
    }
    void press(int tag, std::size_t index) {
        auto b = buttons(tag);
        ASSERT_LT(index, b.size()) << "panel " << tag;
        b[index]->activate();
    }
    void openMenu() {
        battle->pauseTrigger();
        step();
        ASSERT_TRUE(battle->isPauseMenuOpen());
        playScene();
        ASSERT_EQ(4u, buttons(CardBattle::kTagPauseMenu).size());
    }

    lvtest::HeadlessGL gl;
    lvtest::TempDir assets, data;
    CCScene* scene = nullptr;
    std::vector<std::string> trace;

private:
    std::vector<std::string> m_paths;
    std::string m_writable;
};

TEST_F(CardBattlePanels, ThePauseMenuFreezesTheFieldUntilTheReturn) {
    battle->model().setRoundProceeding(false);
    battle->model().firstAttackWait = 1.f;
    battle->pauseTrigger();
    EXPECT_TRUE(battle->model().getNeedPause());
    step();
    ASSERT_TRUE(battle->isPauseMenuOpen());
    EXPECT_EQ(0, sceneOf(CardBattle::kTagPauseMenu));
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog out_3-2_battle_menu 51"));
    const float wait = battle->model().firstAttackWait;
    playScene();
    EXPECT_EQ(2, sceneOf(CardBattle::kTagPauseMenu));
    EXPECT_FLOAT_EQ(wait, battle->model().firstAttackWait) << "the field is frozen";
    ASSERT_EQ(4u, buttons(CardBattle::kTagPauseMenu).size());

    press(CardBattle::kTagPauseMenu, 2);
    EXPECT_TRUE(buttons(CardBattle::kTagPauseMenu).empty());
    EXPECT_EQ(5, sceneOf(CardBattle::kTagPauseMenu));
    playScene();
    EXPECT_FALSE(battle->isPauseMenuOpen());
    step(3);
    EXPECT_LT(battle->model().firstAttackWait, wait) << "the wait goes on from where it stopped";
}

TEST_F(CardBattlePanels, NoMenuOpensWhileMaskedInATutorialOrAfterTheEnd) {
    openMenu();
    battle->pauseTrigger();
    EXPECT_FALSE(battle->model().getNeedPause()) << "the open menu masks the layer";
    press(CardBattle::kTagPauseMenu, 3);
    playScene();
    ASSERT_FALSE(battle->isPauseMenuOpen());

    battle->model().setBattleEnd(true);
    battle->pause(nullptr);
    EXPECT_FALSE(battle->isPauseMenuOpen());
}

TEST_F(CardBattlePanels, SettingsAreSavedAtEachChangeAndTheMenuComesBack) {
    SettingData* s = hub()->getSettingData();
    s->setIsHyouiConfirm(true);
    s->setVolumeBgm(0.f);
    SoundManager::GetInstance()->StopBGM();
    openMenu();
    press(CardBattle::kTagPauseMenu, 0);
    EXPECT_EQ(3, sceneOf(CardBattle::kTagPauseMenu));
    playScene();
    EXPECT_FALSE(battle->getChildByTag(CardBattle::kTagPauseMenu)->isVisible());
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog btl_menu_2 56"));
    playScene();
    CCNode* holder = battle->getChildByTag(CardBattle::kTagSettingsPanel);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(1, sceneOf(56));

    battle->settingHyouiOFF(nullptr);
    EXPECT_FALSE(s->getIsHyouiConfirm());
    EXPECT_EQ(7, sceneOf(56));
    playScene();
    EXPECT_EQ(1, sceneOf(56));

    // The music slider from 0 up starts the battle music again.
    CCControlSlider* music = nullptr;
    for (CCObject* o : *holder->getChildren())
        if (auto* slider = dynamic_cast<CCControlSlider*>(o); slider && slider->getMaximumValue() == 0.4f) music = slider;
    ASSERT_NE(nullptr, music);
    music->setValue(0.3f);
    EXPECT_FLOAT_EQ(0.3f, s->getVolumeBgm());
    EXPECT_TRUE(SoundManager::GetInstance()->IsPlayBGM());

    battle->settingOut(nullptr);
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagSettingsPanel));
    playScene();
    EXPECT_EQ(nullptr, battle->getChildByTag(56));
    EXPECT_TRUE(battle->getChildByTag(CardBattle::kTagPauseMenu)->isVisible());
    EXPECT_EQ(1, sceneOf(CardBattle::kTagPauseMenu));
    playScene();
    EXPECT_EQ(4u, buttons(CardBattle::kTagPauseMenu).size());
}

TEST_F(CardBattlePanels, GivingUpEndsTheBattleWithResultThreeAndNoGoesBackToTheMenu) {
    openMenu();
    press(CardBattle::kTagPauseMenu, 1);
    playScene();
    ASSERT_NE(nullptr, panel(52));
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog out_3-4_giveup 52"));
    playScene();
    press(52, 1);
    playScene();
    EXPECT_EQ(nullptr, panel(52));
    EXPECT_EQ(1, sceneOf(CardBattle::kTagPauseMenu));

    playScene();
    press(CardBattle::kTagPauseMenu, 1);
    playScene();
    playScene();
    press(52, 0);
    playScene();
    EXPECT_EQ(GameManager::BattleResultTypes::GaveUp, hub()->getBattleResult());
}

}  // namespace
