// The battle layer on real GL: an enemy felled by a tapped youkai's hit or by its skill leaves the field
// (its card no longer drawn), and an enemy revived by another's skill is drawn again in its own slot and
// takes the player's taps.

#include "BattleArtFixture.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "EnemyAction.h"
#include "SkillTypeInfos.h"

#include <gtest/gtest.h>

namespace {

using sample::battlefield::kEnemyArtColour;

class CardBattleDeaths : public BattleArtFixture {
protected:
    void SetUp() override {
        BattleArtFixture::SetUp();
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        // Both skills aim at an enemy, which the board lifts.
        install<SkillTypeInfos>(R"({"mst_skill_type": {"2": {"skill_type": 2, "attack_type": 1},
            "34": {"skill_type": 34, "attack_type": 1}}})");
    }
    enum class By { Tap, FixedSkill, Dispel };
    // The first enemy falls to the youkai's move; its card is drawn until it has left.
    void fells(By by);
    // A finger at design point p (y upward); the director takes frame pixels from the top left.
    static void tap(const CCPoint& p) {
        CCDirector::sharedDirector()->touchesBegan(1, p.x, lvtest::kDesignHeight - p.y);
        CCDirector::sharedDirector()->touchesEnded(1, p.x, lvtest::kDesignHeight - p.y);
    }
    // The enemy's picture drawn at the point (its art's colour).
    bool drawnAt(const CCPoint& p) { return looksLike(pixel(p.x, p.y + 60), kEnemyArtColour, 8); }
    // Steps until the youkai waits for its command.
    void untilActing(BattleCard* youkai) {
        for (int i = 0; i < 600 && battle->model().actingCard != youkai; ++i) step();
        ASSERT_EQ(youkai, battle->model().actingCard);
    }
};

}  // namespace

void CardBattleDeaths::fells(By by) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* youkai = m.getYoukais().front();
    BattleCard* target = m.getEnemies().front();
    const CCPoint at = battle->cardNode(target)->getPosition();
    target->setNowHP(1);
    for (BattleCard* e : m.getEnemies()) e->setNowATB(0.f);
    ASSERT_TRUE(drawnAt(at));
    if (by != By::Tap) {
        SkillEffect s;
        s.type = by == By::FixedSkill ? 2 : 34;
        s.setParam(3, 1000);
        s.setParam(10, 1);
        youkai->setSkill(s);
        youkai->setMaxSkill(100.f);
        youkai->setNowSkill(100.f);
    }
    untilActing(youkai);
    if (by == By::Tap) {
        tap(at);
    } else {
        battle->battle_02(youkai);
        for (int i = 0; i < 120 && !m.getSkillSelecting(); ++i) step();
        step(30);
        ASSERT_TRUE(m.getSkillSelecting());
        // The lifted target, tapped.
        tap(at);
    }
    for (int i = 0; i < 600 && m.isValidCard(target); ++i) step();
    EXPECT_FALSE(m.isValidCard(target));
    EXPECT_EQ(2u, m.getEnemies().size());
    step(60);
    EXPECT_FALSE(drawnAt(at)) << "its card is gone";
}

TEST_F(CardBattleDeaths, AnEnemyFelledByATappedYoukaisHitLeavesTheField) { fells(By::Tap); }
TEST_F(CardBattleDeaths, AnEnemyFelledByASkillOfAFixedAmountLeavesTheField) { fells(By::FixedSkill); }
TEST_F(CardBattleDeaths, AnEnemyFelledByTheDispelsHitLeavesTheField) { fells(By::Dispel); }

TEST_F(CardBattleDeaths, ARevivedEnemyIsDrawnInItsOwnSlotAndATapAimsAtIt) {
    startAndStand();
    CardBattleModel& m = battle->model();
    // The middle enemy falls; the first brings it back.
    BattleCard* middle = m.getEnemies()[1];
    const CCPoint at = battle->cardNode(middle)->getPosition();
    middle->addNowHP(-middle->getNowHP());
    for (int i = 0; i < 300 && m.isValidCard(middle); ++i) step();
    ASSERT_FALSE(m.isValidCard(middle));
    step(30);
    ASSERT_FALSE(drawnAt(at));

    BattleCard* caster = m.getEnemies().front();
    EnemyAction* revive = EnemyAction::create();
    revive->setType(1);
    revive->setSkillType(128);
    revive->setParam1(1);
    revive->setParam2(50);
    revive->setEffectNum(1);
    m.setAnyoneActing(true);
    m.actingCard = m.selectedCard = caster;
    m.currentEnemyAction = revive;
    m.kickEnemySkill();
    for (int i = 0; i < 300 && m.getEnemies().size() < 3; ++i) step();
    ASSERT_EQ(3u, m.getEnemies().size());
    BattleCard* back = m.slot(CardBattleModel::kFirstEnemySlot + 1).getCard();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(1, back->getSlotNo());
    EXPECT_EQ(250, back->getNowHP());
    CCNode* node = battle->cardNode(back);
    ASSERT_NE(nullptr, node) << "drawn";
    EXPECT_FLOAT_EQ(at.x, node->getPositionX());
    EXPECT_FLOAT_EQ(at.y, node->getPositionY());
    for (int i = 0; i < 300 && m.getAnyoneActing(); ++i) step();
    step(30);
    EXPECT_TRUE(drawnAt(at)) << "its picture in its slot";

    // The player's tap on it makes it the aimed enemy.
    tap(at);
    EXPECT_EQ(back, m.getTargetEnemy());
}
