#pragma once
// A battle on a running scene drawn by headless GL with the sample's field, skill and panel artwork, one
// youkai in slot 0 and a stage of small enemies, the engine stepped frame by frame as the director does.

#include "CardBattleLayerFixture.h"

#include "AnimationFrames.h"
#include "AppConfig.h"
#include "AudioTestSupport.h"
#include "BattleStageInfo.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCScene.h"
#include "EnemyInfo.h"
#include "GLTestSupport.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

class BattleArtFixture : public CardBattleLayerFixture {
protected:
    static constexpr float kFrame = 1.f / 30;
    static constexpr int kEnemyX = 120, kEnemyY = 760, kEnemyStep = 200, kEnemies = 3;

    void SetUp() override {
        CardBattleLayerFixture::SetUp();
        ASSERT_TRUE(gl.ok());
        sample::SampleDeployment deployment({});
        sample::battlefield::add(deployment);
        sample::battleskills::add(deployment);
        sample::battlepanels::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) assets.write(f.path(), f.bytes());
        lvtest::useDummyAudioDriver();
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        m_paths = files->getSearchPaths();
        std::vector<std::string> paths{assets.str() + "/"};
        paths.insert(paths.end(), m_paths.begin(), m_paths.end());
        files->setSearchPaths(paths);
        m_writable = files->getWritablePath();
        files->setWritablePath(data.str() + "/");
        AppConfig::shared().set(AppConfig::kBattleKey, "Bk3y0001");
        AnimationFrames::clear();
        hub()->getSettingData()->setIsAutoAttack(false);
        hub()->getSettingData()->setIsBattleEffectON(true);
        party({"c0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        stage(false);
        scene = CCScene::create();
        scene->retain();
        scene->onEnter();
    }
    void TearDown() override {
        AppConfig::shared().unset(AppConfig::kBattleKey);
        scene->onExit();
        scene->removeAllChildrenWithCleanup(true);
        scene->release();
        CCFileUtils::sharedFileUtils()->setSearchPaths(m_paths);
        CCFileUtils::sharedFileUtils()->setWritablePath(m_writable);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        AnimationFrames::clear();
        CardBattleLayerFixture::TearDown();
    }

    // The hub's battle: one stage of small enemies in a row.
    void stage(bool ranking) {
        CCArray* enemies = CCArray::create();
        for (int i = 0; i < kEnemies; ++i) {
            EnemyInfo* enemy = EnemyInfo::create();
            enemy->setEnemyId(sample::battlefield::kEnemyIds[i]);
            enemy->setAttribute(3);
            enemy->setMaxLife(500);
            enemy->setLife(500);
            enemy->setAttack(80);
            enemy->setXCoord(kEnemyX + kEnemyStep * i);
            enemy->setYCoord(kEnemyY);
            enemies->addObject(enemy);
        }
        BattleStageInfo* s = BattleStageInfo::create();
        s->setEnemies(enemies);
        CCArray* stages = CCArray::create();
        stages->addObject(s);
        BattleInfo* info = BattleInfo::create();
        info->setBattleStages(stages);
        info->setBattleBackgroundId("1000");
        info->setIsRanking(ranking);
        hub()->setBattleInfo(info);
    }

    // A new battle on the scene (the one before, if any, taken off).
    void start() {
        if (battle) {
            battle->removeFromParentAndCleanup(true);
            battle->release();
            battle = nullptr;
        }
        ASSERT_NE(nullptr, make());
        scene->addChild(battle, 0, CardBattle::kTag);
    }
    // A new battle, stepped until its enemies and youkai stand and the round's waits are over.
    void startAndStand() {
        start();
        CardBattleModel& m = battle->model();
        for (int i = 0; i < 300 && (m.getEnemies().size() < kEnemies || m.getYoukais().empty() ||
                                    m.getRoundProceeding() || m.openingWait > 0.f || m.firstAttackWait > 0.f);
             ++i)
            step();
        ASSERT_EQ(static_cast<std::size_t>(kEnemies), m.getEnemies().size());
        ASSERT_FALSE(m.getYoukais().empty());
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scheduler()->update(kFrame);
    }

    // The animation copies on the layer now showing a scene of that name.
    std::vector<CCFlashPlayer*> showing(const std::string& sceneName) const {
        std::vector<CCFlashPlayer*> out;
        if (battle->getChildren())
            for (CCObject* o : *battle->getChildren())
                if (auto* p = dynamic_cast<CCFlashPlayer*>(o); p && p->isVisible() && p->getCurrentSceneIndex() >= 0) {
                    const char* name = p->getSceneNameForIndex(static_cast<unsigned>(p->getCurrentSceneIndex()));
                    if (name && sceneName == name) out.push_back(p);
                }
        return out;
    }
    static bool looksLike(const ccColor4B& c, sample::Colour expected, int tolerance = 3) {
        return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
               std::abs(c.b - expected.b) <= tolerance;
    }
    ccColor4B pixel(float x, float y) {
        gl.drawNode(scene);
        return gl.pixelAt(x, y);
    }

    lvtest::HeadlessGL gl;
    lvtest::TempDir assets, data;
    CCScene* scene = nullptr;

private:
    std::vector<std::string> m_paths;
    std::string m_writable;
};
