// The battle layer's hits and effects on real GL: the effect and heal pools, skill effects shown or not
// by the battle-effect setting while their hits keep their frames, a normal attack's hit by attribute,
// and the cursors over the enemies while a youkai waits for a target.

#include "BattleArtFixture.h"

#include "SampleDeployment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Length of a skill effect's scene. Waiting one frame more than this lets every copy started
// earlier finish before the next check counts what is showing.
constexpr int kCopyFrames = 12;

class CardBattleHits : public BattleArtFixture {
protected:
    // Nobody's gauge moves on its own while a case runs.
    void calm() {
        // The lists' addresses are looped over, so neither vector is copied. The gauges are zeroed
        // only at the moment of the call, which is why cases that run many frames call this again
        // each round.
        for (const auto* side : {&battle->model().getYoukais(), &battle->model().getEnemies()})
            for (BattleCard* card : *side) card->setNowATB(0.f);
    }
    std::size_t hitsShown() const {
        std::size_t n = 0;
        // Adds up the five scenes hit_0 to hit_4, so a hit of the wrong attribute is counted too.
        for (int k = 0; k < 5; ++k) n += showing("hit_" + std::to_string(k)).size();
        return n;
    }
};

TEST_F(CardBattleHits, ThePoolsPlayEachPendingRequestOnceAndAreEmptiedEveryFrame) {
    startAndStand();
    CardBattleModel& m = battle->model();
    calm();
    CCNode* enemy = battle->cardNode(m.getEnemies()[0]);
    BattleCard* youkai = m.getYoukais()[0];
    CCNode* youkaiNode = battle->cardNode(youkai);
    ASSERT_NE(nullptr, enemy);
    ASSERT_NE(nullptr, youkaiNode);

    // A request is identified by effect number and node together: the second 21 on the enemy
    // merges with the first, while 6 on the enemy and 21 on the youkai stay separate, which leaves
    // three.
    battle->addEffect(21, enemy);
    battle->addEffect(21, enemy);
    battle->addEffect(6, enemy);
    battle->addEffect(21, youkaiNode);
    EXPECT_EQ(3u, battle->pendingEffects()) << "the doubled request is pending once";
    // Both amounts go to the same card, so they are played as one figure for 42 and not as two
    // figures on top of each other.
    m.addHealNum(30, youkai);
    m.addHealNum(12, youkai);

    // Called directly rather than through a frame, so the emptied pools and the new copies can be
    // checked before any time passes.
    battle->callEffectPool();
    EXPECT_EQ(0u, battle->pendingEffects());
    EXPECT_TRUE(m.healPool.empty());
    // Copies are listed in the order they were requested: the enemy's first, then the youkai's.
    const auto drains = showing("efe_21");
    ASSERT_EQ(2u, drains.size());
    EXPECT_EQ(enemy->getPosition().x, drains[0]->getPositionX());
    EXPECT_EQ(youkaiNode->getPosition().x, drains[1]->getPositionX());
    EXPECT_EQ(1u, showing("efe_6").size());
    const auto heals = showing("damage_12");
    ASSERT_EQ(1u, heals.size()) << "one summed figure per card";
    EXPECT_FLOAT_EQ(youkaiNode->getPositionY(), heals[0]->getPositionY());

    // The next frame has nothing to play; each copy goes when it has played.
    step();
    EXPECT_EQ(2u, showing("efe_21").size());
    step(kCopyFrames + 1);
    EXPECT_TRUE(showing("efe_21").empty());
    EXPECT_TRUE(showing("efe_6").empty());
    EXPECT_TRUE(showing("damage_12").empty());
}

// Effects of one, two and three hits, the two-hit one with a quake key.
class CardBattleSkillEffects : public CardBattleHits {
protected:
    // The scenes are written before a test calls startAndStand(), and the frame cache is cleared
    // after the writing so that earlier frames do not stand in for the new artwork.
    void SetUp() override {
        CardBattleHits::SetUp();
        sample::SampleDeployment d({});
        std::vector<sample::SampleScene> scenes;
        for (std::size_t s = 0; s < std::size(kMarkers); ++s) {
            const std::string name = "efe_" + std::to_string(s);
            // The box reaches 60 to each side of the effect's position, so the pixel the test
            // reads at +50, +50 lies inside it.
            sample::SampleScene effect{name, {sample::uikit::box(name, {-60, -60, 120, 120}, kEffectColour)}, kCopyFrames};
            effect.events.push_back({"(atk_point)", kMarkers[s]});
            if (s == kQuakeScene) effect.events.push_back({"(quake)", {kQuakeFrame}});
            scenes.push_back(std::move(effect));
        }
        d.addAnimation("battle_efe_ALL", scenes).downloaded();
        for (const sample::SampleFile& f : d.files()) assets.write(f.path(), f.bytes());
        AnimationFrames::clear();
    }
    // The index is the effect's number and the values are the frames of its hits, so effect 1 hits
    // at 3 and 7. Every value must stay below kCopyFrames, or the hit would fall outside the
    // scene.
    static inline const std::vector<int> kMarkers[] = {{5}, {3, 7}, {2, 5, 9}};
    static constexpr std::size_t kQuakeScene = 1;
    static constexpr int kQuakeFrame = 6;
    static constexpr sample::Colour kEffectColour{230, 150, 60};
};

TEST_F(CardBattleSkillEffects, WithEffectsOffNothingIsShownButEveryHitKeepsItsFrame) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* enemy = m.getEnemies()[1];
    const CCPoint at = battle->cardNode(enemy)->getPosition();
    auto* bg = dynamic_cast<CCFlashPlayer*>(battle->getChildByTag(CardBattle::kTagBackground));
    ASSERT_NE(nullptr, bg);
    std::vector<int> hitsWithEffects[std::size(kMarkers)];
    // The pass with effects on has to come first: it records the hit frames that the pass with
    // effects off is compared with.
    for (bool on : {true, false})
        for (std::size_t s = 0; s < std::size(kMarkers); ++s) {
            SCOPED_TRACE(std::string(on ? "effects on, " : "effects off, ") + std::to_string(kMarkers[s].size()) + " hits");
            hub()->getSettingData()->setIsBattleEffectON(on);
            calm();
            ASSERT_EQ(1, bg->getCurrentSceneIndex()) << "the background at rest";
            const int number = static_cast<int>(s);

            int end = 0;
            std::vector<int> reported;
            // With effects off no player is returned, yet the end frame and the hit frames are
            // still filled in. That is what lets the hits keep their timing.
            CCFlashPlayer* probe = battle->createSkillEffect(number, &end, &reported);
            EXPECT_EQ(kCopyFrames, end);
            EXPECT_EQ(kMarkers[s], reported);
            EXPECT_EQ(on, probe != nullptr);
            // The probe must go before callSkillEffect(), otherwise the count of shown copies
            // below would be two instead of one.
            if (probe) battle->killEff(probe);

            int frame = 0, ended = -1;
            bool shook = false;
            std::vector<int> hits;
            // The callbacks capture the frame counter by reference and the loop raises it before
            // each step, so a hit during the third step is recorded as 3.
            m.callSkillEffect(number, enemy, nullptr, [&] { hits.push_back(frame); }, [&] { ended = frame; });
            const auto shown = showing("efe_" + std::to_string(s));
            ASSERT_EQ(on ? 1u : 0u, shown.size());
            if (on) {
                EXPECT_EQ(at.x, shown[0]->getPositionX());
                EXPECT_TRUE(looksLike(pixel(at.x + 50, at.y + 50), kEffectColour)) << "drawn over the enemy";
            } else {
                EXPECT_FALSE(looksLike(pixel(at.x + 50, at.y + 50), kEffectColour));
            }
            // Stops after 36 frames if the end callback never comes; ended then stays -1 and the
            // check on the end fails.
            while (ended < 0 && frame < 3 * kCopyFrames) {
                ++frame;
                step();
                // Once seen, the shake stays noted, since scene 0 lasts only for part of the run
                // and the background is back in scene 1 afterwards.
                shook = shook || bg->getCurrentSceneIndex() == 0;
            }
            ASSERT_EQ(kMarkers[s].size(), hits.size());
            // Only distances from the first hit are compared, so the frame on which playback
            // starts does not matter: for effect 1 the second hit comes 7 - 3 = 4 frames later and
            // the end 12 - 3 = 9 frames later.
            for (std::size_t h = 0; h < hits.size(); ++h)
                EXPECT_EQ(kMarkers[s][h] - kMarkers[s][0], hits[h] - hits[0]) << "hit " << h;
            EXPECT_EQ(kCopyFrames - kMarkers[s][0], ended - hits[0]);
            if (on)
                hitsWithEffects[s] = hits;
            else
                EXPECT_EQ(hitsWithEffects[s], hits) << "the same frames as with effects shown";
            EXPECT_EQ(on && s == kQuakeScene, shook) << "the quake key shakes the background";
            // Gives a shaken background time to return to rest, which the next round asserts at
            // its start.
            step(sample::battlefield::kBackgroundStartFrames + 2);
            EXPECT_TRUE(showing("efe_" + std::to_string(s)).empty());
        }
}

// An even attribute here means 0 or 6, not a multiple of two: attribute 2 does show a hit.
TEST_F(CardBattleHits, AHitShowsTheAttackersAttributeAndAnEvenAttributeShowsNoEffect) {
    startAndStand();
    CardBattleModel& m = battle->model();
    BattleCard* youkai = m.getYoukais()[0];
    BattleCard* enemy = m.getEnemies()[2];
    const CCPoint at = battle->cardNode(enemy)->getPosition();
    // Attribute n from 1 to 5 shows hit n - 1 and number n, and a critical hit adds 6 to the
    // number: 5 gives hit_4 and damage_11. Attribute 6 counts as 0, so it gives damage_0, or
    // damage_6 when critical.
    const struct Case {
        int attribute;
        bool critical;
        int hitScene;  // -1: none
        const char* number;
    } cases[] = {
        {2, false, 1, "damage_2"}, {5, true, 4, "damage_11"}, {0, false, -1, "damage_0"},
        {6, false, -1, "damage_0"}, {6, true, -1, "damage_6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("attribute " + std::to_string(c.attribute) + (c.critical ? ", critical" : ""));
        calm();
        // Lets the copies of the previous case run out, so the counts below belong to this case
        // alone.
        step(kCopyFrames + 1);
        ASSERT_EQ(0u, hitsShown());
        youkai->setAttribute(c.attribute);
        youkai->setAttackTarget(enemy);
        BattleHit hit;
        hit.target = enemy;
        hit.damage = 12;
        hit.critical = c.critical;
        hit.rotation = 90.f;
        battle->attackReached(youkai, hit);

        const auto numbers = showing(c.number);
        ASSERT_EQ(1u, numbers.size()) << c.number;
        EXPECT_FLOAT_EQ(at.y, numbers[0]->getPositionY());
        // A critical hit only requests its effect here. The pool is played at the end of each
        // case, so the next one starts with nothing pending.
        EXPECT_EQ(c.critical ? 1u : 0u, battle->pendingEffects()) << "the critical effect";
        if (c.hitScene < 0) {
            EXPECT_EQ(0u, hitsShown());
            EXPECT_FALSE(looksLike(pixel(at.x + 35, at.y + 35), {250, 250, 250}));
        } else {
            const auto hits = showing("hit_" + std::to_string(c.hitScene));
            ASSERT_EQ(1u, hits.size());
            EXPECT_EQ(1u, hitsShown());
            EXPECT_EQ(at.x, hits[0]->getPositionX());
            EXPECT_FLOAT_EQ(90.f, hits[0]->getRotation());
            EXPECT_TRUE(looksLike(pixel(at.x + 35, at.y + 35), {250, 250, 250})) << "the hit drawn on the enemy";
        }
        battle->callEffectPool();
    }
    // With effects off no hit shows, the number still does.
    hub()->getSettingData()->setIsBattleEffectON(false);
    step(kCopyFrames + 1);
    // Attribute 1 would show hit_0 with effects on, so the empty count comes from the setting and
    // not from the attribute.
    youkai->setAttribute(1);
    BattleHit hit;
    hit.target = enemy;
    hit.damage = 7;
    battle->attackReached(youkai, hit);
    EXPECT_EQ(0u, hitsShown());
    EXPECT_EQ(1u, showing("damage_1").size());

    // Life lost outside a hit: the plain number, raised 50 above the card.
    battle->callEffectPool();
    step(kCopyFrames + 1);
    battle->raisedDamageNumber(enemy, 30);
    const auto raised = showing("damage_0");
    ASSERT_EQ(1u, raised.size());
    EXPECT_FLOAT_EQ(at.y + 50, raised[0]->getPositionY());
}

TEST_F(CardBattleHits, AYoukaiWaitingForATargetShowsACursorOnEachLivingEnemyInTurn) {
    startAndStand();
    CardBattleModel& m = battle->model();
    calm();
    CCNode* layer = battle->getChildByTag(CardBattle::kTagIndicator);
    ASSERT_NE(nullptr, layer);
    // The middle enemy falls before the youkai acts, since the cursors are made at that moment
    // from the enemies still alive.
    m.getEnemies()[1]->setNowHP(0);
    ASSERT_TRUE(m.youkaiAction(m.getYoukais()[0]));
    EXPECT_TRUE(layer->isVisible());
    ASSERT_EQ(2u, layer->getChildrenCount()) << "the fallen enemy has none";
    CCNode* first = static_cast<CCNode*>(layer->getChildren()->objectAtIndex(0));
    // The cursors follow the order of the enemies without a gap for the fallen one, so index 1
    // belongs to enemies[2].
    CCNode* second = static_cast<CCNode*>(layer->getChildren()->objectAtIndex(1));
    EXPECT_EQ(battle->cardNode(m.getEnemies()[0])->getPosition().x, first->getPositionX());
    EXPECT_EQ(battle->cardNode(m.getEnemies()[2])->getPosition().x, second->getPositionX());
    step();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // With the single step before, seven frames have passed; at 1/30 s each that is about 0.23 s,
    // just past the second cursor's delay of 0.2 s.
    step(6);
    EXPECT_TRUE(second->isVisible()) << "0.2 s later";
    const CCPoint cursorAt = battle->cardNode(m.getEnemies()[2])->getPosition();
    const ccColor4B seen = pixel(cursorAt.x + 30, cursorAt.y + 30);
    EXPECT_TRUE(looksLike(seen, {240, 240, 90})) << seen;

    // The tapped target's attack hides them.
    ASSERT_TRUE(m.battle_01(m.actingCard));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(0u, layer->getChildrenCount());
}

}  // namespace
