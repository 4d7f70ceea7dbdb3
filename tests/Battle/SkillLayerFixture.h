#pragma once
// A battle on a running scene with the sample's field and skill artwork, drawn by headless GL and touched
// through the director as a finger would: the leader 100 (skill 11, a flat strike on one enemy that hits
// at each of the effect's two markers) in slot 1, 101 in slot 2 and the helper 200 in slot 4, against one
// enemy of the sample's pictures.

#include "CardBattleLayerFixture.h"

#include "AppConfig.h"
#include "AudioTestSupport.h"
#include "BattleInfo.h"
#include "BattleStageInfo.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCScene.h"
#include "EnemyInfo.h"
#include "GLTestSupport.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "SkillTypeInfos.h"
#include "TestSupport.h"

#include <string>
#include <vector>

class SkillLayerFixture : public CardBattleSceneFixture {
protected:
    static constexpr float kEnemyX = 320, kEnemyY = 869;
    // A point of the stage's background outside the boards, the cut-ins and every card.
    static constexpr float kOpenX = 20, kOpenY = 950;
    static constexpr int kEnemyLife = 1000;
    static constexpr int kSkillHit = 30;  // skill 11's flat damage per hit at combo rate 1
    static constexpr const char* kSkillName = "狐火連擊";
    static constexpr sample::Colour kYoukaiPictureColour{120, 160, 200};

    void SetUp() override {
        CardBattleSceneFixture::SetUp();
        sample::SampleDeployment deployment({});
        sample::battlefield::add(deployment);
        sample::battleskills::add(deployment);
        // The party's own pictures, which the cards, boards and cut-ins swap in.
        for (const char* id : {"100", "101", "200"})
            for (const char* part : {"a", "a_s", "b", "b_a", "c_a", "c_d"})
                deployment.addPicture(std::string("png/character/") + id + "_btl_" + part + ".webp", 40, 40,
                                      kYoukaiPictureColour, "");
        for (const char* attribute : {"wood", "fire"})
            deployment.addPicture(std::string("ingame/playercard_N_") + attribute + ".webp", 210, 250,
                                  kYoukaiPictureColour, "");
        writeArtwork(deployment);
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());

        // The world's youkai with names, as the boards write them.
        hub()->setCharacters(load<CharacterInfos>("mst_character", R"({"mst_character":{
          "100":{"id":"100","name":"狐火","kana_name":"きつねび","attribute":2,"rarity":3,"species":4,"cost":12,
                 "final_level":10,"final_bond_level":4,"initial_life":1000,"final_life":1900,"initial_attack":100,
                 "final_attack":200,"initial_defense":200,"final_defense":100,"speed":33,"luck":7,"mst_bond_id":"b1",
                 "mst_skill_id":11,"mst_leader_skill_id":1},
          "101":{"id":"101","name":"鬼火","kana_name":"おにび","attribute":2,"rarity":3,"species":5,"cost":8,
                 "final_level":10,"final_bond_level":4,"initial_life":600,"final_life":600,"initial_attack":200,
                 "final_attack":200,"initial_defense":200,"final_defense":200,"speed":40,"luck":1,"mst_bond_id":"b1"},
          "200":{"id":"200","name":"木靈","kana_name":"こだま","attribute":1,"rarity":2,"species":4,"cost":5,
                 "final_level":5,"final_bond_level":2,"initial_life":500,"final_life":500,"initial_attack":300,
                 "final_attack":300,"initial_defense":300,"final_defense":300,"speed":20,"luck":2,"mst_bond_id":"b2"}}})"));
        install<SkillTypeInfos>(R"({"mst_skill_type": {"2": {"skill_type": 2, "attack_type": 1}}})");
        hub()->setSkills(load<SkillInfos>("mst_skill", R"({"mst_skill":{"11":{"id":"11","name":"狐火連擊",
            "description":"敵一體に<br />二連擊","final_level":5,"initial_sorcery_energy":100,"final_sorcery_energy":100,
            "skill_type":2,"param1":0,"param3":30,"effect_num":1}}})"));
        EnemyInfo* enemy = EnemyInfo::create();
        enemy->setEnemyId(sample::battlefield::kEnemyIds[0]);
        enemy->setAttribute(3);
        enemy->setMaxLife(kEnemyLife);
        enemy->setLife(kEnemyLife);
        enemy->setXCoord(static_cast<int>(kEnemyX));
        enemy->setYCoord(static_cast<int>(kEnemyY));
        CCArray* enemies = CCArray::create();
        enemies->addObject(enemy);
        battletest::setOneStageBattle(enemies);

        party({"c0", "c5", "0", "0", "0", "0", "0", "0", "0", "c9"});
        ASSERT_NE(nullptr, make());
        scene->addChild(battle, 0, CardBattle::kTag);
        standReady();
    }

    // Until the party and the enemy stand and the round-start waits are over; then nobody's gauge is near
    // full, so nothing acts on its own while a test runs.
    void standReady() {
        CardBattleModel& m = battle->model();
        for (int i = 0; i < 400 && (m.getEnemies().empty() || m.getRoundProceeding() || m.openingWait > 0.f); ++i)
            step();
        ASSERT_EQ(1u, m.getEnemies().size());
        ASSERT_EQ(3u, m.getYoukais().size());
        ASSERT_FALSE(m.getAnyoneActing());
        for (BattleCard* c : m.getYoukais()) c->setNowATB(0.f);
        m.getEnemies().front()->setNowATB(0.f);
    }

    BattleCard* youkai(const std::string& id) const {
        for (BattleCard* y : battle->model().getYoukais())
            if (y->getID() == id) return y;
        ADD_FAILURE() << "no youkai " << id;
        return nullptr;
    }
    BattleCard* enemy() const { return battle->model().getEnemies().front(); }
    CCPoint at(const BattleCard* card) const { return battle->cardNode(card)->getPosition(); }

    // A finger at design point (x, y), y upward; the director takes frame pixels from the top left.
    static void down(const CCPoint& p) { CCDirector::sharedDirector()->touchesBegan(1, p.x, lvtest::kDesignHeight - p.y); }
    static void move(const CCPoint& p) { CCDirector::sharedDirector()->touchesMoved(1, p.x, lvtest::kDesignHeight - p.y); }
    static void up(const CCPoint& p) { CCDirector::sharedDirector()->touchesEnded(1, p.x, lvtest::kDesignHeight - p.y); }
    static void tap(const CCPoint& p) {
        down(p);
        up(p);
    }

    CCFlashPlayer* player(int tag) const { return dynamic_cast<CCFlashPlayer*>(battle->getChildByTag(tag)); }
    static int sceneOf(CCFlashPlayer* p) { return p ? p->getCurrentSceneIndex() : -1; }
    // The text put into an object of an animation's shown scene ("(none)" without a label).
    static std::string textIn(CCFlashPlayer* p, int object) {
        CCNode* place = p ? p->getObjectFromIndex(static_cast<unsigned>(object)) : nullptr;
        if (CCArray* children = place ? place->getChildren() : nullptr)
            for (CCObject* child : *children)
                if (auto* label = dynamic_cast<CCLabelTTF*>(child)) return label->getString();
        return "(none)";
    }
    // The art animation (tag 5) of a card's node.
    CCFlashPlayer* art(const BattleCard* card) const {
        CCNode* node = battle->cardNode(card);
        return node ? dynamic_cast<CCFlashPlayer*>(node->getChildByTag(5)) : nullptr;
    }
    ccColor4B pixel(float x, float y) {
        gl.drawNode(scene);
        return gl.pixelAt(x, y);
    }
    static bool looksLike(ccColor4B c, sample::Colour e, int tolerance = 3) {
        const auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
        return near(c.r, e.r) && near(c.g, e.g) && near(c.b, e.b);
    }

};
