// The sample's enemy pictures in a battle: each fills the card of its size, centred on the enemy's place.

#include "BattleArtFixture.h"

#include "EnemyInfo.h"

#include <gtest/gtest.h>

namespace {

namespace bf = sample::battlefield;

class CardBattleSampleArt : public BattleArtFixture {};

// A boss of size 2 is placed at x 320, and the drawn pixels are probed for the picture's colour.
TEST_F(CardBattleSampleArt, theBossesPictureFillsItsLargeCardCentredWhereTheQuestPlacesIt) {
    EnemyInfo* boss = EnemyInfo::create();
    boss->setEnemyId(bf::kEnemyIds[bf::kSmallEnemies]);
    boss->setBossFlag(1);
    boss->setSize(2);
    boss->setAttribute(3);
    boss->setMaxLife(900);
    boss->setLife(900);
    boss->setXCoord(320);
    boss->setYCoord(kEnemyY);
    CCArray* enemies = CCArray::create();
    enemies->addObject(boss);
    battletest::setOneStageBattle(enemies, false);
    start();
    CardBattleModel& m = battle->model();
    // Waits until the enemy stands, the round has stopped proceeding and the opening wait is over;
    // the limit of 300 frames keeps it from looping forever.
    for (int i = 0; i < 300 && (m.getEnemies().empty() || m.getRoundProceeding() || m.openingWait > 0.f); ++i) step();
    ASSERT_EQ(1u, m.getEnemies().size());
    // With empty gauges nobody is ready to act in the frame that is drawn.
    for (BattleCard* y : m.getYoukais()) y->setNowATB(0.f);
    m.getEnemies()[0]->setNowATB(0.f);
    step();

    gl.drawNode(scene);
    const float y = kEnemyY - 60;
    // The picture must cover x 120 to 520 and be gone at 90 and 550, so its edges lie 200 to 230
    // from the centre on both sides.
    for (const float x : {320.f - 200, 320.f, 320.f + 200})
        EXPECT_TRUE(looksLike(gl.pixelAt(x, y), bf::kEnemyArtColour)) << "the picture at x " << x;
    for (const float x : {320.f - 230, 320.f + 230})
        EXPECT_FALSE(looksLike(gl.pixelAt(x, y), bf::kEnemyArtColour)) << "nothing of it beyond the card at x " << x;
}

}  // namespace
