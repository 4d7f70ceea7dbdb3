// The battle layer's drawing of enemy skills on real GL: the skill message through its scenes, the
// user's pose, the charge mark while an enemy charges, a countdown's fall; and a resumed battle drawing
// the charge, the near death, the kill chain and the ranking points the file left.

#include "BattleArtFixture.h"

#include "CCFlashSprite.h"
#include "CCLabelTTF.h"
#include "EnemyAction.h"
#include "EnemyActions.h"
#include "SkillEffect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Starts enemy skills straight through the model with hand-built actions, then steps frames and
// looks at the nodes the layer drew for them. Nodes are found by tag and poses are told apart by
// the scene index of the card's animation. The frame counts matter, since message, charge mark and
// card order change at set moments. The last fixture saves a battle to its file, makes a new one
// and checks that the same displays return without being played again.
constexpr int kMessageFrames = sample::battleskills::kPanelFrames;
constexpr int kTagCardArt = 5;

// A charged strike on the player slots of the mask.
EnemyAction* chargedStrike(const std::string& message, int slots = 0b1) {
    EnemyAction* a = EnemyAction::create();
    a->setType(1);
    // Two tests replace this type to get a skill without a pose or an ordinary one, and keep the
    // other parameters.
    a->setSkillType(121);
    // Bit n stands for player slot n: a youkai in slot 2 needs 1 << 2 = 4, and the default 0b1 is
    // slot 0.
    a->setParam1(slots);
    a->setParam2(2);
    a->setParam3(100);
    a->setParam5(3);
    a->setEffectNum(1);
    a->setMessage(message);
    return a;
}

// How many of a number animation's ten digit places are drawn.
int digitsShown(CCNode* number) {
    // A null node or one of another class leaves player null, the loop does not run and the count
    // is 0.
    auto* player = dynamic_cast<CCFlashPlayer*>(number);
    int n = 0;
    // A place without a drawable is an unused digit, so 1234 counts 4.
    for (unsigned i = 0; player && i < 10; ++i)
        if (auto* place = dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(i)); place && place->getDrawable()) ++n;
    return n;
}

// The list holds a single action, so a turn has to start with enemyActionIndex at 0.
EnemyActions* listOf(EnemyAction* a) {
    CCArray* array = CCArray::create();
    array->addObject(a);
    EnemyActions* list = EnemyActions::create();
    list->setProbability(1);
    list->setActions(array);
    return list;
}

class CardBattleEnemySkills : public BattleArtFixture {
protected:
    CCFlashPlayer* message() const {
        return dynamic_cast<CCFlashPlayer*>(battle->getChildByTag(CardBattle::kTagEnemySkillMessage));
    }
    std::string messageText() const {
        // The text is a label placed under object 1 of the message animation. Without a message or
        // a label the result is an empty string.
        CCNode* place = message() ? message()->getObjectFromIndex(1) : nullptr;
        if (place && place->getChildren())
            for (CCObject* o : *place->getChildren())
                if (auto* label = dynamic_cast<CCLabelTTF*>(o)) return label->getString();
        return {};
    }
};

TEST_F(CardBattleEnemySkills, TheMessagePlaysItsScenesAndTheChargeMarkStaysUntilTheChargedStrike) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* enemy = m.getEnemies()[0];
    CCNode* card = battle->cardNode(enemy);
    auto* art = dynamic_cast<CCFlashPlayer*>(card->getChildByTag(kTagCardArt));
    ASSERT_NE(nullptr, art);
    BattleCard* youkai = m.getYoukais()[0];
    // The mask is built from the youkai's actual slot, so that the charged strike has someone to
    // hit.
    EnemyActions* turn = listOf(chargedStrike("力を溜めている", 1 << youkai->getSlotNo()));

    m.enemyActionIndex = 0;
    ASSERT_TRUE(m.DoEnemyAttack(enemy, turn));
    ASSERT_NE(nullptr, message());
    EXPECT_TRUE(message()->isVisible());
    EXPECT_EQ(0, message()->getCurrentSceneIndex());
    EXPECT_EQ("力を溜めている", messageText());
    EXPECT_EQ(2, art->getCurrentSceneIndex()) << "the user's attack pose";
    // One frame past the first scene's length, which brings the message to its waiting scene.
    step(kMessageFrames + 1);
    EXPECT_EQ(1, message()->getCurrentSceneIndex());
    EXPECT_EQ("力を溜めている", messageText()) << "written again on the waiting scene";
    EXPECT_EQ(nullptr, card->getChildByTag(CardBattle::kTagChargeMark)) << "not before the message has gone";
    // The limit of 120 frames keeps a message that never goes from hanging the test; the check
    // after the loop then fails.
    for (int i = 0; i < 120 && message()->isVisible(); ++i) step();
    EXPECT_FALSE(message()->isVisible());
    CCNode* mark = card->getChildByTag(CardBattle::kTagChargeMark);
    ASSERT_NE(nullptr, mark) << "charging";
    EXPECT_EQ(6, mark->getZOrder());
    for (int i = 0; i < 300 && m.getAnyoneActing(); ++i) step();
    ASSERT_FALSE(m.getAnyoneActing());
    EXPECT_NE(nullptr, card->getChildByTag(CardBattle::kTagChargeMark)) << "kept while it charges";

    // Its next turn fires the charge: no message, the mark goes with the strike.
    const int life = youkai->getNowHP();
    m.enemyActionIndex = 0;
    // No list is needed: the enemy kept the charged action from its first turn and fires that.
    ASSERT_TRUE(m.DoEnemyAttack(enemy, nullptr));
    ASSERT_NE(nullptr, message());
    EXPECT_FALSE(message()->isVisible());
    step(kMessageFrames + 1);
    EXPECT_FALSE(message()->isVisible()) << "its waiting scene stays hidden too";
    for (int i = 0; i < 300 && m.getAnyoneActing(); ++i) step();
    EXPECT_EQ(nullptr, card->getChildByTag(CardBattle::kTagChargeMark));
    EXPECT_LT(youkai->getNowHP(), life) << "the charged strike landed";
}

TEST_F(CardBattleEnemySkills, AnEmptyMessageIsNotShownAndASkillWithoutPoseKeepsTheUsersArtwork) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* enemy = m.getEnemies()[1];
    auto* art = dynamic_cast<CCFlashPlayer*>(battle->cardNode(enemy)->getChildByTag(kTagCardArt));
    ASSERT_NE(nullptr, art);
    // The pose is noted before the skill starts, since a skill without a pose must leave it as it
    // was.
    const int before = art->getCurrentSceneIndex();
    EnemyAction* rest = chargedStrike("");
    rest->setSkillType(108);
    m.enemyActionIndex = 0;
    ASSERT_TRUE(m.DoEnemyAttack(enemy, listOf(rest)));
    ASSERT_NE(nullptr, message());
    EXPECT_FALSE(message()->isVisible());
    EXPECT_EQ(before, art->getCurrentSceneIndex());
    step(kMessageFrames + 1);
    EXPECT_FALSE(message()->isVisible());
}

TEST_F(CardBattleEnemySkills, AnExtraLargeUserRisesOverTheFieldDuringItsSkillAndItsFrameComesBackAtTheEnd) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* enemy = m.getEnemies()[0];
    // Size 3 makes the enemy extra large, which is what brings in the hidden frame and the raised
    // card.
    enemy->setSize(3);
    CCNode* card = battle->cardNode(enemy);
    CCNode* frame = card->getChildByTag(1);
    ASSERT_NE(nullptr, frame);
    EnemyAction* up = chargedStrike("");
    up->setSkillType(104);
    m.enemyActionIndex = 0;
    ASSERT_TRUE(m.DoEnemyAttack(enemy, listOf(up)));
    EXPECT_FALSE(frame->isVisible()) << "hidden while it strikes";
    EXPECT_EQ(2, card->getZOrder()) << "on the field, under the youkai";
    // 27 frames at 30 a second are 0.9 s, just past the 0.8667 s (26 frames) at which the card
    // rises.
    step(27);
    EXPECT_EQ(15, card->getZOrder()) << "raised after 0.8667 s";
    // 51 frames in all, or 1.7 s, just past 0.8667 + 0.8 = 1.6667 s, when the card goes down
    // again.
    step(24);
    EXPECT_EQ(2, card->getZOrder()) << "lowered 0.8 s later";
    for (int i = 0; i < 300 && m.getAnyoneActing(); ++i) step();
    ASSERT_FALSE(m.getAnyoneActing());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(CardBattleEnemySkills, ACountdownRunOutFellsItsBearerWithItsWholeLifeShownAndItsNearDeathPose) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* youkai = m.getYoukais()[0];
    SkillEffect countdown;
    countdown.type = 130;
    // One count is left, so the end of the bearer's next action uses it up.
    countdown.setParam(2, 1);
    // A time this long keeps the effect from running out by the clock, leaving only the count to
    // end it.
    countdown.remainingTime = 9999.f;
    youkai->addSkillEffect(countdown);
    const int life = youkai->getNowHP();
    ASSERT_GT(life, 0);
    // finishAction() closes the action of the acting card, so the model is first put in the state
    // of a youkai that has just acted.
    m.setAnyoneActing(true);
    m.actingCard = m.selectedCard = youkai;
    m.finishAction();

    // No frame is stepped in between: life, number, effect and pose must all change within
    // finishAction().
    EXPECT_EQ(0, youkai->getNowHP());
    CCNode* node = battle->cardNode(youkai);
    const auto numbers = showing("damage_0");
    ASSERT_EQ(1u, numbers.size());
    EXPECT_FLOAT_EQ(node->getPositionY() + 50, numbers[0]->getPositionY()) << "raised above the card";
    // The digits drawn must match the life lost: a life of 900 would show three.
    EXPECT_EQ(static_cast<int>(std::to_string(life).size()), digitsShown(numbers[0])) << "the whole life " << life;
    EXPECT_EQ(1u, showing("efe_0").size());
    auto* art = dynamic_cast<CCFlashPlayer*>(node->getChildByTag(kTagCardArt));
    ASSERT_NE(nullptr, art);
    EXPECT_EQ(5, art->getCurrentSceneIndex()) << "near death";
}

class CardBattleResumedDisplays : public CardBattleEnemySkills {
protected:
    void SetUp() override {
        CardBattleEnemySkills::SetUp();
        // This replaces the ordinary stage the base set up. The ranking panel checked below needs
        // a ranking battle, and the flag has to be in the hub before the battle is made.
        stage(true);
    }
};

TEST_F(CardBattleResumedDisplays, AResumedFileRedrawsTheChargeTheNearDeathAndTheKillChain) {
    startAndStand();
    {
        // These references live in a block of their own because start() releases this battle and
        // its cards with it.
        CardBattleModel& m = battle->model();
        BattleCard* charging = m.getEnemies()[1];
        // The stored action and the flag belong together: the flag marks the enemy as charging,
        // and the action is what it will fire.
        charging->setChargeAttackInfo(chargedStrike("溜め"));
        charging->setIsChargeAttack(true);
        BattleCard* youkai = m.getYoukais()[0];
        youkai->setNowHP(0);
        youkai->enterNearDeath();
        m.killCombo = 2;
        m.killComboTimer = 3.f;
        m.killComboDefeatPoints = 20;
        m.killComboBonusPoints = 40;
        m.defeatPointTotal = 1234;
        // The new battle made by start() resumes from this path, so the file must be written
        // before the old battle goes.
        ASSERT_TRUE(battle->serialize(CardBattle::getBattleDataPath()));
    }

    // start() is used without stepping, so what follows is the state as read back, before the
    // three seconds of the kill chain begin to run down.
    start();
    CardBattleModel& m = battle->model();
    ASSERT_EQ(static_cast<std::size_t>(kEnemies), m.getEnemies().size());
    for (std::size_t i = 0; i < m.getEnemies().size(); ++i) {
        BattleCard* enemy = m.getEnemies()[i];
        // The comparison works both ways: the charging enemy must have its mark and the other two
        // must not.
        EXPECT_EQ(enemy->getIsChargeAttack(), battle->cardNode(enemy)->getChildByTag(CardBattle::kTagChargeMark) != nullptr)
            << "enemy " << i;
    }
    // Without this check the loop would also pass if the charge had been lost from both the model
    // and the picture.
    EXPECT_TRUE(m.getEnemies()[1]->getIsChargeAttack());
    auto* art = dynamic_cast<CCFlashPlayer*>(battle->cardNode(m.getYoukais()[0])->getChildByTag(kTagCardArt));
    ASSERT_NE(nullptr, art);
    EXPECT_EQ(5, art->getCurrentSceneIndex()) << "the near-death pose";

    CCNode* chain = battle->getChildByTag(CardBattle::kTagKillChain);
    ASSERT_NE(nullptr, chain);
    EXPECT_TRUE(chain->isVisible());
    EXPECT_EQ(2, m.killCombo) << "no kill counted again";
    EXPECT_EQ(40, m.killComboBonusPoints);
    CCNode* points = battle->getChildByTag(CardBattle::kTagRankingPanel)->getChildByTag(CardBattle::kTagRankingNumber);
    EXPECT_EQ(4, digitsShown(points)) << "1234 in the ranking panel";
}

}  // namespace
