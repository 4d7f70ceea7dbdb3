/*
 * Checks how an enemy row is turned into a card, which enemy getOneBoss picks, and how kickDead on
 * a boss affects the others. Cards come from the fixture's enemy helper, and boss adds a flag and
 * a current life to one. A life of zero stands for a fallen enemy throughout, and scripted draws
 * make the random choices repeatable.
 */
#include "BattleModelFixture.h"

#include "CCAutoreleasePool.h"
#include "EnemyInfo.h"

class Rounds : public BattleModelFixture {
protected:
    // Clears the autorelease pools last, so that objects held only by a pool, such as the enemy
    // row, outlive the base teardown.
    void TearDown() override {
        BattleModelFixture::TearDown();
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // Only the current life is changed; the card is still created with 1000.
    BattleCard* boss(int index, int flag, int hp) {
        BattleCard* b = enemy(index, 1000);
        b->setBossFlag(flag);
        b->setNowHP(hp);
        return b;
    }
};

TEST_F(Rounds, AnEnemyRowBecomesACard) {
    auto* row = EnemyInfo::create();
    row->setEnemyId("900050");
    row->setBossFlag(2);
    row->setSize(1);
    row->setAttribute(5);
    row->setLevel(4);
    row->setMaxLife(60);
    row->setLife(45);
    row->setAttack(160);
    row->setDefense(55);
    row->setSpeed(80);
    row->setLuck(3);
    row->setMaterialAttribute(12);
    row->setMaterialAmount(2);
    row->setMoneyAmount(7);
    row->setDropCharacterId("100030");
    row->setDropCharacterLevel(1);
    row->setDefeatPoint(40);
    row->setPrefix("子式甲機");
    row->setName("SHIZUKU");
    row->setKanaName("SHIZUKU");
    BattleCard* c = model.createEnemy(*row);
    EXPECT_EQ(BattleCard::kEnemy, c->getType());
    EXPECT_EQ("900050", c->getID());
    EXPECT_EQ(2, c->getBossFlag());
    EXPECT_EQ(1, c->getSize());
    EXPECT_EQ(5, c->getAttribute());
    EXPECT_EQ(60, c->getMaxHP_withSkill());
    // Current and maximum life are separate columns: this enemy enters with 45 of 60.
    EXPECT_EQ(45, c->getNowHP());
    EXPECT_EQ(160, c->getAttackWithLS());
    EXPECT_EQ(55, c->getDefenseWithLS());
    EXPECT_EQ(80, c->getSpeedWithLS());
    EXPECT_EQ(3, c->getLuckWithLS());
    EXPECT_EQ(12, c->getMaterialAttribute());
    EXPECT_EQ(2, c->getMaterialAmount());
    EXPECT_EQ(7, c->getMoneyAmount());
    EXPECT_EQ(100030, c->getDropCharacterId());
    EXPECT_EQ(40, c->getDefeatPoint());
    EXPECT_EQ("子式甲機", c->getNamePre());
    // The row sets no cost, rank, skill or gauge, so these are the values createEnemy gives by
    // itself.
    EXPECT_EQ(1, c->getCost());
    EXPECT_EQ(1, c->getRank());
    EXPECT_EQ(0, c->getSkillID());
    EXPECT_EQ(0.f, c->getNowATB());

    // The drop id is text in the row and a number on the card. Empty text gives 0, and so does
    // "12ab": a leading number is not taken from malformed text.
    row->setDropCharacterId("");
    EXPECT_EQ(0, model.createEnemy(*row)->getDropCharacterId());
    row->setDropCharacterId("12ab");
    EXPECT_EQ(0, model.createEnemy(*row)->getDropCharacterId());
}

// The fallen boss has the lowest life of all but must be skipped, which leaves two tied at 300. A
// draw of 0.25 takes the first of them and 0.75 the second, whatever their flags.
TEST_F(Rounds, OneBossAmongTheLowestInLifeDrawnAtRandom) {
    enemy(0);
    BattleCard* strong = boss(1, 1, 800);
    BattleCard* weakA = boss(2, 3, 300);
    BattleCard* weakB = boss(3, 1, 300);
    boss(4, 2, 0);  // fallen
    scriptDraws({0.25});
    EXPECT_EQ(weakA, model.getOneBoss());
    scriptDraws({0.75});
    EXPECT_EQ(weakB, model.getOneBoss());
    weakA->setNowHP(0);
    weakB->setNowHP(0);
    // The plain enemy has less life than this boss, yet a living boss goes first.
    EXPECT_EQ(strong, model.getOneBoss());
}

// With two candidates, 0.99 lands on the second and 0.0 on the first.
TEST_F(Rounds, WithoutBossesAnyLivingEnemyAndWithoutEnemiesNone) {
    BattleCard* a = enemy(0);
    BattleCard* b = enemy(1);
    scriptDraws({0.99});
    EXPECT_EQ(b, model.getOneBoss());
    scriptDraws({0.0});
    EXPECT_EQ(a, model.getOneBoss());
    a->setNowHP(0);
    b->setNowHP(0);
    EXPECT_EQ(nullptr, model.getOneBoss());
}

TEST_F(Rounds, TheGreatestBossTakesItsFollowersWithIt) {
    BattleCard* minion = enemy(0);
    BattleCard* other = boss(1, 1, 500);
    BattleCard* great = boss(2, 3, 0);
    BattleCard* lesser = boss(3, 1, 0);
    // The lesser boss goes first, while the minion's life can still show that nothing happened to
    // it.
    lesser->kickDead();
    EXPECT_EQ(500, minion->getNowHP());
    great->kickDead();
    EXPECT_EQ(0, minion->getNowHP());
    EXPECT_TRUE(minion->isDying());
    // Another boss is not a follower, so it keeps its life when the one with flag 3 falls.
    EXPECT_EQ(500, other->getNowHP());
    EXPECT_FALSE(other->isDying());
}
