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

class BattleArtFixture : public CardBattleSceneFixture {
protected:
    static constexpr float kFrame = 1.f / 30;
    static constexpr int kEnemyX = 120, kEnemyY = 760, kEnemyStep = 200, kEnemies = 3;

    void SetUp() override {
        CardBattleSceneFixture::SetUp();
        sample::SampleDeployment deployment({});
        sample::battlefield::add(deployment);
        sample::battleskills::add(deployment);
        sample::battlepanels::add(deployment);
        writeArtwork(deployment);
        AnimationFrames::clear();
        hub()->getSettingData()->setIsAutoAttack(false);
        hub()->getSettingData()->setIsBattleEffectON(true);
        party({"c0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        stage(false);
    }
    void TearDown() override {
        AnimationFrames::clear();
        CardBattleSceneFixture::TearDown();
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
        battletest::setOneStageBattle(enemies, ranking);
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

};
