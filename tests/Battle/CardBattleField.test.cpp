// The battle layer on real GL with the sample's field artwork: the stage picture in the background, the
// counters panel, a stage's enemy drawn with its own picture at its stage position and its life bar clipped
// to its life, its drops, touches on the enemies, and a ranking battle's kill chain.

#include "CardBattle.h"

#include <gtest/gtest.h>

#include "../UICommon/UiKitFixture.h"
#include "BattleInfo.h"
#include "BattleParty.h"
#include "BattleStageInfo.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "EnemyInfo.h"
#include "GameManager.h"
#include "RankingEnemyConsecutiveDefeatInfo.h"
#include "RankingEnemyConsecutiveDefeatInfos.h"
#include "SettingData.h"

namespace {

using namespace sample::battlefield;

// Each test creates the battle itself, after SetUp has filled the hub, so a derived fixture can
// still change the battle's data by overriding enemyCount() or by extending SetUp. The layer is
// stepped by hand with stepFrame(), which keeps the number of frames run under the test's control.
class CardBattleFieldTest : public uikittest::UiKitTest {
protected:
    // The base SetUp runs first, then the artwork is written into the test's folder and the hub
    // gets its settings and stage. All of it has to stand before CardBattle::create().
    void SetUp() override {
        UiKitTest::SetUp();
        sample::SampleDeployment art({});
        sample::battlefield::add(art);
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());
        GameManager* hub = GameManager::sharedGameManager();
        hub->setSettingData(SettingData::create());
        hub->getSettingData()->setTutorialStep(16);
        hub->getSettingData()->setIsFastBattle(false);

        CCArray* enemies = CCArray::create();
        // The enemies stand in a row at y 700: with three of them, x is 120, 340 and 560. The
        // touch tests compute their points from the same constants.
        for (int i = 0; i < enemyCount(); ++i) {
            EnemyInfo* enemy = EnemyInfo::create();
            enemy->setEnemyId(kEnemyIds[i]);
            enemy->setAttribute(3);
            enemy->setMaxLife(50);
            enemy->setLife(50);
            enemy->setXCoord(kEnemyX + kEnemyStep * i);
            enemy->setYCoord(kEnemyY);
            enemies->addObject(enemy);
        }
        battletest::setOneStageBattle(enemies);
    }
    void TearDown() override {
        // The layer leaves the scene while the hub still exists, so its cleanup runs before
        // GameManager::purge(). The pointer is still null when a test stopped before creating a
        // battle.
        if (battle) battle->removeFromParentAndCleanup(true);
        GameManager::purge();
        UiKitTest::TearDown();
    }
    // Read from SetUp, not from a constructor, so an override takes effect. kEnemyIds needs at
    // least this many entries.
    virtual int enemyCount() const { return 1; }
    // The battle shown, frames run until the stage's enemies stand.
    void showUntilEnemiesStand() {
        battle = CardBattle::create();
        ASSERT_NE(nullptr, battle);
        scene->addChild(battle, 0, CardBattle::kTag);
        // The limit of 200 frames ends the loop when the enemies never appear, and the size check
        // below then reports it instead of the test hanging.
        for (int i = 0; i < 200 && battle->model().getEnemies().empty(); ++i) battle->stepFrame();
        ASSERT_EQ(static_cast<std::size_t>(enemyCount()), battle->model().getEnemies().size());
    }
    static constexpr int kEnemyX = 120, kEnemyY = 700, kEnemyStep = 220;
    static ccColor3B rgb(sample::Colour c) { return ccc3(c.r, c.g, c.b); }
    CardBattle* battle = nullptr;
};

TEST_F(CardBattleFieldTest, theStagePictureTheCountersAndAnEnemyCardAreDrawnWhereTheyBelong) {
    battle = CardBattle::create();
    ASSERT_NE(nullptr, battle);
    scene->addChild(battle, 0, CardBattle::kTag);
    for (int tag : {CardBattle::kTagBackground, CardBattle::kTagCounters, CardBattle::kTagRoundAnimation,
                    CardBattle::kTagHitTemplate, CardBattle::kTagFastMark, CardBattle::kTagTopBar})
        EXPECT_NE(nullptr, battle->getChildByTag(tag)) << "tag " << tag;
    ASSERT_NE(nullptr, battle->getChildByTag(CardBattle::kTagCounters)->getChildByTag(CardBattle::kTagRoundNumber));

    // Before the first round: the stage picture, not the animation's own, and the counters panel.
    const ccColor4B bg = drawAndRead(40, 300), counters = drawAndRead(200, 1030);
    EXPECT_TRUE(looksLike(bg, rgb(kBackgroundColour))) << "the stage picture: " << int(bg.r) << "," << int(bg.g) << "," << int(bg.b);
    EXPECT_TRUE(looksLike(counters, rgb(kCountersColour))) << int(counters.r) << "," << int(counters.g) << "," << int(counters.b);

    // Until the round animation has ended and the stage's enemy stands.
    for (int i = 0; i < 200 && battle->model().getEnemies().empty(); ++i) battle->stepFrame();
    ASSERT_EQ(1u, battle->model().getEnemies().size());
    CCNode* card = battle->cardNode(battle->model().getEnemies().front());
    ASSERT_NE(nullptr, card);
    EXPECT_FLOAT_EQ(kEnemyX, card->getPositionX());
    EXPECT_FLOAT_EQ(kEnemyY, card->getPositionY());
    // The box spans x 20 to 220 and y 440 to 960 around the card. More than 104 * 300 = 31200
    // matches are required, so a stray patch of the right colour is not enough, and the middle of
    // the ink must lie within 2 of the card's x.
    const Ink enemyInk =
        inkIn(CCRect(kEnemyX - 100, kEnemyY - 260, 200, 520), [](ccColor4B c) { return looksLike(c, rgb(kEnemyArtColour)); });
    EXPECT_GT(enemyInk.count, 104 * 300) << "the enemy's own picture in place of the animation's";
    EXPECT_NEAR(kEnemyX, enemyInk.bounds.getMidX(), 2);
    const Ink placeholder = inkIn(CCRect(kEnemyX - 100, kEnemyY - 260, 200, 520),
                                  [](ccColor4B c) { return looksLike(c, rgb(kEnemyPlaceholderColour)); });
    // One match in the placeholder's colour anywhere in the same box fails this, so the enemy's
    // picture has to replace the placeholder completely.
    EXPECT_EQ(0, placeholder.count);

    // Its life bar (object 1 of its gauge) is clipped to its share of life, its action bar to its gauge.
    BattleCard* standing = battle->model().getEnemies().front();
    // The gauge is the card's child with tag 1. The casts give null when an object is of another
    // type, and the assertions stop the test before such a pointer is used.
    auto* gauge = dynamic_cast<CCFlashPlayer*>(card->getChildByTag(1));
    ASSERT_NE(nullptr, gauge);
    auto* life = dynamic_cast<CCFlashSprite*>(gauge->getObjectFromIndex(1));
    ASSERT_NE(nullptr, life);
    battle->stepFrame();
    // The full width is measured, not written as a number, so the test does not depend on the size
    // of the artwork. The frame run just before lets the bar take up the current life.
    const float full = life->getTextureRect().size.width;
    EXPECT_GT(full, 0.f);
    standing->setNowHP(standing->getNowHP() / 2);
    battle->stepFrame();
    EXPECT_FLOAT_EQ(full / 2, life->getTextureRect().size.width);

    // While it charges its action bar (object 2) turns orange; released, it is plain again.
    auto* atb = dynamic_cast<CCFlashSprite*>(gauge->getObjectFromIndex(2));
    ASSERT_NE(nullptr, atb);
    // A gauge value above zero gives the action bar some width to sample. The frame after it
    // applies the clipping before the rectangle is read.
    standing->setNowATB(50.f);
    battle->stepFrame();
    // The point is a quarter along the already clipped rectangle and halfway up, so it falls
    // inside the visible part. It is computed once and used for all three readings, which makes
    // them comparable.
    const CCPoint barAt = atb->convertToWorldSpace(
        CCPoint(atb->getTextureRect().size.width * 0.25f, atb->getTextureRect().size.height / 2));
    const ccColor4B plain = drawAndRead(barAt.x, barAt.y);
    standing->setIsChargeAttack(true);
    battle->stepFrame();
    // The offset is added to the bar's colour: +1 pushes red to 255, -1 pushes blue to 0, and
    // green loses 32 of 255.
    const ccColor4F tint = atb->getOffsetColor();
    EXPECT_FLOAT_EQ(1.f, tint.r);
    EXPECT_FLOAT_EQ(-32.f / 255.f, tint.g);
    EXPECT_FLOAT_EQ(-1.f, tint.b);
    const ccColor4B charging = drawAndRead(barAt.x, barAt.y);
    EXPECT_EQ(255, charging.r) << "red raised to full";
    EXPECT_EQ(0, charging.b) << "blue taken away";
    // Guards the check on red: had the plain bar been at 255 already, the full red above would
    // prove nothing about the tint.
    EXPECT_NE(plain.r, charging.r);
    standing->setIsChargeAttack(false);
    battle->stepFrame();
    const ccColor4B released = drawAndRead(barAt.x, barAt.y);
    EXPECT_EQ(plain.r, released.r);
    EXPECT_EQ(plain.b, released.b);

    // Its death: the card goes, its material falls below its place and flies into the item box.
    BattleCard* enemy = battle->model().getEnemies().front();
    // The drop is set before the death because that is when it is used: attribute 2 picks the
    // entry in dropTotals and 4 is the amount added.
    enemy->setMaterialAttribute(2);
    enemy->setMaterialAmount(4);
    // Baseline for both counts below. With N children now, the falling material makes N + 1 while
    // the card is still there, and N - 1 remain once both have gone.
    const unsigned children = battle->getChildrenCount();
    enemy->setNowHP(0);
    battle->model().endCharaAnime(enemy);
    EXPECT_EQ(children + 1, battle->getChildrenCount()) << "the falling material";
    for (int i = 0; i < 60; ++i) battle->stepFrame();
    EXPECT_TRUE(battle->model().getEnemies().empty());
    EXPECT_EQ(children - 1, battle->getChildrenCount()) << "the card and the flown material gone";
    EXPECT_EQ(4, battle->model().dropTotals[2]);
}

TEST(CardBattleDrawingOrder, onTheFieldEnemiesLieUnderTheYoukaiAndRaisedABossStaysUnderTheOthers) {
    // Request 11 is spread out: a boss gets 1, another enemy 2, youkai slots 0 and 2 get 12, slots
    // 3 and 5 get 13, and slot -1 keeps 11. At 28 only the boss is lowered, to 27. Requests 15 and
    // 21 come back unchanged, even for the boss at 21.
    const struct Case {
        int type;
        int bossFlag;
        int slot;
        int request;
        int order;
    } cases[] = {
        {BattleCard::kEnemy, 1, 6, 11, 1},   {BattleCard::kEnemy, 0, 7, 11, 2},   {BattleCard::kYoukai, 0, 0, 11, 12},
        {BattleCard::kYoukai, 0, 2, 11, 12}, {BattleCard::kYoukai, 0, 3, 11, 13}, {BattleCard::kYoukai, 0, 5, 11, 13},
        {BattleCard::kYoukai, 0, -1, 11, 11}, {BattleCard::kEnemy, 1, 6, 28, 27}, {BattleCard::kEnemy, 0, 6, 28, 28},
        {BattleCard::kYoukai, 0, 1, 28, 28},  {BattleCard::kYoukai, 0, 4, 15, 15}, {BattleCard::kEnemy, 1, 6, 21, 21},
    };
    // The model serves only to make cards. The order depends on the card and the request alone, so
    // neither a layer nor GL is needed.
    CardBattleModel model;
    for (const Case& c : cases) {
        BattleCard* card = model.createCard();
        card->setType(c.type);
        card->setBossFlag(c.bossFlag);
        card->setSlotNo(c.slot);
        EXPECT_EQ(c.order, CardBattle::drawingOrderFor(*card, c.request))
            << "type " << c.type << " boss " << c.bossFlag << " slot " << c.slot << " request " << c.request;
    }
}

class CardBattleTouchTest : public CardBattleFieldTest {
protected:
    int enemyCount() const override { return 3; }
};

TEST_F(CardBattleTouchTest, aTapChoosesTheEnemyReleasedOnAndADeadEnemyIsNotSelectable) {
    showUntilEnemiesStand();
    CardBattleModel& m = battle->model();
    // A copy of the list, so the indices below keep meaning the same cards whatever happens to the
    // model's own list.
    const std::vector<BattleCard*> enemies = m.getEnemies();
    EXPECT_EQ(enemies[0], m.getTargetEnemy()) << "the first enemy to start with";

    tap(kEnemyX + kEnemyStep, kEnemyY);
    EXPECT_EQ(enemies[1], m.getTargetEnemy());
    CCNode* marker = battle->getChildByTag(CardBattle::kTagTargetMarker);
    ASSERT_NE(nullptr, marker);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_FLOAT_EQ(kEnemyX + kEnemyStep, marker->getPositionX());

    // Pressed on one enemy, released on another: no choice.
    down(kEnemyX + 2 * kEnemyStep, kEnemyY);
    up(kEnemyX, kEnemyY);
    // Neither the pressed enemy, enemies[2], nor the one released on, enemies[0], is taken; the
    // choice from the earlier tap stays.
    EXPECT_EQ(enemies[1], m.getTargetEnemy());

    // No frame runs between losing the life and the tap, so the refusal has to come from the life
    // itself and not from the card having left the field.
    enemies[2]->setNowHP(0);
    tap(kEnemyX + 2 * kEnemyStep, kEnemyY);
    EXPECT_EQ(enemies[1], m.getTargetEnemy()) << "a dead enemy under the finger";

    // A press away from every card is remembered as a long press, dropped when the finger moves away.
    down(320, 200);
    EXPECT_TRUE(battle->getLongTap());
    // About 32 points from the press at (320, 200), inside the limit; the next move ends 60 points
    // from it, outside.
    move(330, 230);
    EXPECT_TRUE(battle->getLongTap()) << "within 50 points";
    move(380, 200);
    EXPECT_FALSE(battle->getLongTap());
    up(380, 200);
}

class CardBattleRankingTest : public CardBattleFieldTest {
protected:
    // The base SetUp comes first because the hub's BattleInfo, used here without a null check,
    // must exist. The ranking flag is set before any test creates the layer, which decides between
    // top bar and ranking panel.
    void SetUp() override {
        CardBattleFieldTest::SetUp();
        GameManager* hub = GameManager::sharedGameManager();
        hub->getBattleInfo()->setIsRanking(true);
        RankingEnemyConsecutiveDefeatInfos* rates = RankingEnemyConsecutiveDefeatInfos::create();
        CCDictionary* rows = CCDictionary::create();
        auto* row = RankingEnemyConsecutiveDefeatInfo::create();
        // A rate of 10000 stands for one times the points, so 15000 turns the enemy's 20 defeat
        // points into 20 * 15000 / 10000 = 30.
        row->setdefeat_point_rate(15000);
        rows->setObject(row, "1");
        rates->setmst_ranking_enemy_consecutive_defeat(rows);
        hub->setRankingEnemyConsecutiveDefeatInfos(rates);
    }
};

TEST_F(CardBattleRankingTest, aKillShowsTheChainAndItsCloseBanksThePointsIntoTheRankingPanel) {
    showUntilEnemiesStand();
    CCNode* chain = battle->getChildByTag(CardBattle::kTagKillChain);
    CCNode* panel = battle->getChildByTag(CardBattle::kTagRankingPanel);
    ASSERT_NE(nullptr, chain);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(nullptr, battle->getChildByTag(CardBattle::kTagTopBar)) << "a ranking battle has no top bar";
    ASSERT_NE(nullptr, panel->getChildByTag(CardBattle::kTagRankingNumber)) << "the panel's number";
    EXPECT_FALSE(chain->isVisible());

    BattleCard* enemy = battle->model().getEnemies().front();
    enemy->setDefeatPoint(20);
    // The chain is started directly, without playing a death. The bonus is only pending at this
    // stage; the ranking total receives it when the chain closes.
    battle->model().kickKillCombo(enemy);
    EXPECT_TRUE(chain->isVisible());
    EXPECT_EQ(30, battle->model().killComboBonusPoints);

    // Closing the chain hides its display and moves the pending 30 into the total.
    battle->model().calcKillCombo();
    EXPECT_FALSE(chain->isVisible());
    EXPECT_EQ(30, battle->model().defeatPointTotal);
}

}  // namespace
