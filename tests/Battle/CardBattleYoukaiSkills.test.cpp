// A youkai's skill on the battle layer, on real GL with the sample's artwork: the press on the skill
// button, the board over its veil with the skill's texts and the enemy raised above it, the tap that
// aims it, the cut-in, the hits and the combo display; and the board closed without a skill.

#include "SkillLayerFixture.h"

#include "CCFlashSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"

namespace {

namespace bs = sample::battleskills;

class CardBattleYoukaiSkills : public SkillLayerFixture {
protected:
    static int onField(const BattleCard* card) { return CardBattle::drawingOrderFor(*card, CardBattle::kZOnField); }
    // The leader's skill button: a press there starts the skill.
    CCPoint skillButton() const { return at(youkai("100")) + CCPoint(-53, -76); }
    BattleCard* readyUser() {
        BattleCard* user = youkai("100");
        user->setNowSkill(user->getMaxSkill());
        return user;
    }
};

TEST_F(CardBattleYoukaiSkills, ASkillGoesFromTheButtonThroughTheBoardAndTheCutinToItsHitsAndTheCombo) {
    BattleCard* user = readyUser();
    BattleCard* target = enemy();
    const ccColor4B open = pixel(kOpenX, kOpenY);
    ASSERT_TRUE(looksLike(open, sample::battlefield::kBackgroundColour));

    tap(skillButton());
    CardBattleModel& m = battle->model();
    ASSERT_TRUE(m.getSkillSelecting());
    CCNode* veil = battle->getChildByTag(CardBattle::kTagSkillDialog);
    ASSERT_NE(nullptr, veil);
    EXPECT_TRUE(veil->isVisible());
    EXPECT_EQ(26, veil->getZOrder());
    CCFlashPlayer* board = player(CardBattle::kTagSkillBoard);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(30, board->getZOrder());
    EXPECT_EQ(0, sceneOf(board)) << "an attack skill's board opens in its first row";
    EXPECT_FALSE(battle->getChildByTag(CardBattle::kTagSkillBoardMenu)->isVisible()) << "no close while opening";
    EXPECT_EQ(kSkillName, textIn(board, 6));
    EXPECT_EQ("敵一體に\n二連擊", textIn(board, 5)) << "the description with its line breaks";
    EXPECT_TRUE(battle->isMasking(false));

    // The board waits: the enemy stands raised over the veil, the rest of the stage is dimmed.
    step(bs::kPanelFrames + 1);
    EXPECT_EQ(1, sceneOf(board));
    CCNode* close = battle->getChildByTag(CardBattle::kTagSkillBoardMenu);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(CCPoint(320, 258), close->getPosition());
    EXPECT_EQ(CardBattle::kZSkillTarget, battle->cardNode(target)->getZOrder());
    EXPECT_EQ(onField(user), battle->cardNode(user)->getZOrder()) << "a youkai is no target of a strike";
    for (int object : {7, 8}) EXPECT_FALSE(board->getObjectFromIndex(object)->isVisible()) << "a target exists";
    EXPECT_TRUE(looksLike(pixel(320, 400), bs::kPanelPlateColour)) << "the board's plate";
    EXPECT_TRUE(looksLike(pixel(kEnemyX, 950), sample::battlefield::kEnemyArtColour)) << "the raised enemy, undimmed";
    const ccColor4B dimmed = pixel(kOpenX, kOpenY);
    EXPECT_LT(dimmed.g, open.g / 3) << "the veil over the stage";

    // The tap on the raised enemy aims the skill: the board goes, the cut-in and the combo come.
    const int life = target->getNowHP();
    tap(CCPoint(kEnemyX, 950));
    EXPECT_FALSE(m.getSkillSelecting());
    EXPECT_EQ(target, m.skillTarget);
    for (int tag : {static_cast<int>(CardBattle::kTagSkillDialog), CardBattle::kTagSkillBoard, CardBattle::kTagSkillBoardMenu})
        EXPECT_EQ(nullptr, battle->getChildByTag(tag)) << "tag " << tag;
    EXPECT_EQ(onField(target), battle->cardNode(target)->getZOrder());
    CCFlashPlayer* cutin = player(CardBattle::kTagSkillCutin);
    ASSERT_NE(nullptr, cutin);
    EXPECT_TRUE(cutin->isVisible());
    EXPECT_EQ(1, sceneOf(cutin)) << "a fire youkai's cut-in";
    EXPECT_EQ(kSkillName, textIn(cutin, 15));
    CCFlashPlayer* combo = player(CardBattle::kTagCombo);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(0, sceneOf(combo));
    EXPECT_EQ(1, m.comboCount);
    EXPECT_TRUE(looksLike(pixel(kOpenX, kOpenY), sample::battlefield::kBackgroundColour)) << "the veil is gone";

    // The cut-in ends and the effect strikes at its two markers.
    step(bs::kPanelFrames + 1);
    EXPECT_FALSE(cutin->isVisible());
    std::vector<int> lives;
    for (int f = 0; f <= bs::kEffectFrames && m.getAnyoneActing(); ++f) {
        if (lives.empty() || lives.back() != target->getNowHP()) lives.push_back(target->getNowHP());
        step();
    }
    EXPECT_EQ((std::vector<int>{life, life - kSkillHit, life - 2 * kSkillHit}), lives);
    EXPECT_FALSE(m.getAnyoneActing());
    EXPECT_FLOAT_EQ(0.f, user->getNowSkill());
    EXPECT_EQ(1, sceneOf(combo)) << "the combo display goes out with the skill's end";
    EXPECT_TRUE(combo->isVisible()) << "while the chain may go on";
}

TEST_F(CardBattleYoukaiSkills, ClosingTheBoardLeavesTheGaugeFullAndTheFieldAsItWas) {
    BattleCard* user = readyUser();
    tap(skillButton());
    step(bs::kPanelFrames + 1);
    CardBattleModel& m = battle->model();
    ASSERT_EQ(1, sceneOf(player(CardBattle::kTagSkillBoard)));

    tap(CCPoint(320, 258));
    EXPECT_FALSE(m.getSkillSelecting());
    EXPECT_EQ(2, sceneOf(player(CardBattle::kTagSkillBoard))) << "the board closes";
    EXPECT_FALSE(battle->getChildByTag(CardBattle::kTagSkillBoardMenu)->isVisible());
    step(bs::kPanelFrames + 1);
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagSkillDialog));
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagSkillBoard));
    EXPECT_EQ(onField(enemy()), battle->cardNode(enemy())->getZOrder());
    EXPECT_FALSE(m.getAnyoneActing());
    EXPECT_FLOAT_EQ(user->getMaxSkill(), user->getNowSkill());
    EXPECT_FALSE(player(CardBattle::kTagSkillCutin)->isVisible());
    EXPECT_EQ(0, m.comboCount);
    EXPECT_FALSE(player(CardBattle::kTagCombo)->isVisible()) << "no combo without a skill";
}

// Where the board opens, where its close button lies and which cards it raises follow the skill: a strike
// raises the enemies it may hit, a skill on allies the youkai, and a skill with nothing to aim at shows the
// board's no-target marks instead.
TEST_F(CardBattleYoukaiSkills, TheBoardsRowButtonAndRaisedCardsFollowTheSkill) {
    struct Case {
        const char* what;
        int type, scope;
        int firstScene;
        float buttonY;
        bool enemyRaised, youkaiRaised;
    };
    const Case cases[] = {
        {"a strike on one enemy", 2, 0, 0, 258, true, false},
        {"a strike on the fire enemies, of which there are none", 2, 12, 0, 258, false, false},
        {"a heal of one youkai", 11, 0, 3, 768, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleCard* user = readyUser();
        SkillEffect skill{c.type};
        skill.setParam(1, c.scope);
        skill.setParam(3, 30);
        skill.setParam(10, 1);
        user->setSkill(skill);
        tap(skillButton());
        CCFlashPlayer* board = player(CardBattle::kTagSkillBoard);
        ASSERT_NE(nullptr, board);
        EXPECT_EQ(c.firstScene, sceneOf(board));
        step(bs::kPanelFrames + 1);
        EXPECT_EQ(c.firstScene + 1, sceneOf(board));
        EXPECT_EQ(CCPoint(320, c.buttonY), battle->getChildByTag(CardBattle::kTagSkillBoardMenu)->getPosition());
        const bool anyTarget = c.enemyRaised || c.youkaiRaised;
        for (int object : {7, 8}) EXPECT_EQ(!anyTarget, board->getObjectFromIndex(object)->isVisible());
        EXPECT_EQ(c.enemyRaised ? CardBattle::kZSkillTarget : onField(enemy()), battle->cardNode(enemy())->getZOrder());
        for (BattleCard* y : battle->model().getYoukais())
            EXPECT_EQ(c.youkaiRaised ? CardBattle::kZSkillTarget : onField(y), battle->cardNode(y)->getZOrder()) << y->getID();
        // A raised card under the finger takes the cursor; any other card none.
        down(anyTarget ? at(c.enemyRaised ? enemy() : youkai("101")) : at(enemy()));
        EXPECT_EQ(anyTarget, battle->getChildByTag(CardBattle::kTagCursor)->isVisible());
        move(CCPoint(kOpenX, kOpenY));
        EXPECT_FALSE(battle->getChildByTag(CardBattle::kTagCursor)->isVisible());
        up(CCPoint(kOpenX, kOpenY));
        EXPECT_TRUE(battle->model().getSkillSelecting()) << "a release away from the card fires nothing";
        battle->skillMenu(nullptr);
        step(bs::kPanelFrames + 1);
        ASSERT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagSkillBoard));
    }
}

// The combo display shows the chain's count and rate pictures of the animation's sheet.
TEST_F(CardBattleYoukaiSkills, TheComboDisplayShowsTheCountAndRatePictures) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("png/bg/BG_1000.webp");
    ASSERT_NE(nullptr, texture);
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    float left = 0;
    for (const char* name : {"number_3.png", "x13.png", "number_x.png", "x25.png"}) {
        frames->addSpriteFrame(CCSpriteFrame::createWithTexture(texture, CCRect(left, 0, 8, 8)), name);
        left += 8;
    }
    const auto shows = [frames](CCFlashSprite* sprite, const char* name) {
        return sprite->getTexture() == frames->spriteFrameByName(name)->getTexture() &&
               sprite->getTextureRect() == frames->spriteFrameByName(name)->getRect();
    };
    struct Case {
        int count;
        const char* countPicture;
        const char* ratePicture;
    };
    for (const Case& c : {Case{3, "number_3.png", "x13.png"}, Case{7, "number_x.png", "x25.png"}}) {
        SCOPED_TRACE(c.count);
        battle->comboDisplay(0, c.count);
        CCFlashPlayer* combo = player(CardBattle::kTagCombo);
        auto* count = dynamic_cast<CCFlashSprite*>(combo->getObjectFromIndex(1));
        auto* rate = dynamic_cast<CCFlashSprite*>(combo->getObjectFromIndex(2));
        ASSERT_NE(nullptr, count);
        ASSERT_NE(nullptr, rate);
        EXPECT_TRUE(shows(count, c.countPicture));
        EXPECT_TRUE(shows(rate, c.ratePicture));
    }
    frames->removeSpriteFrames();
}

// Each frame shows or hides the layer's combo animation as the chain stands; one put in place of the
// first is the one the frames show from then on, and the one taken away is left as it was.
TEST_F(CardBattleYoukaiSkills, EachFrameShowsTheComboAnimationTheLayerHoldsNow) {
    CardBattleModel& m = battle->model();
    CCRefPtr<CCFlashPlayer> first(player(CardBattle::kTagCombo));
    ASSERT_TRUE(first);
    m.comboCount = 1;
    m.comboTimer = 60.f;
    step();
    EXPECT_TRUE(first->isVisible());

    battle->removeChild(first, true);
    CCFlashPlayer* second = CCFlashPlayer::create("battle_combo");
    ASSERT_NE(nullptr, second);
    second->setVisible(false);
    battle->addChild(second, first->getZOrder(), CardBattle::kTagCombo);
    step();
    EXPECT_TRUE(second->isVisible()) << "the chain goes on: the new animation shows";
    m.comboCount = 0;
    step();
    EXPECT_FALSE(second->isVisible()) << "no chain: the new animation hides";
    EXPECT_TRUE(first->isVisible()) << "the animation taken away is no longer the layer's to hide";
}

}  // namespace
