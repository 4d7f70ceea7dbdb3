// Status effects as the cards show them on real GL: stone and countdown darken or tint the whole card
// while they last, and the card's icon holder shows one effect at a time, moving on every 2/3 s.

#include "BattleArtFixture.h"

#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "FlashSymbol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kIconFrames = 20;

class CardBattleStatus : public BattleArtFixture {
protected:
    void SetUp() override {
        BattleArtFixture::SetUp();
        // The kit's bitmap fonts write the icons' counts.
        sample::SampleDeployment kit({});
        sample::uikit::add(kit);
        writeArtwork(kit);
        startAndStand();
        youkai = battle->model().getYoukais().front();
        node = battle->cardNode(youkai);
        ASSERT_NE(nullptr, node);
        calm();
    }
    // Nobody's gauge moves on its own while a case runs.
    void calm() {
        for (const auto* side : {&battle->model().getYoukais(), &battle->model().getEnemies()})
            for (BattleCard* card : *side) card->setNowATB(0.f);
    }
    void carry(int type, int uses) {
        SkillEffect e;
        e.type = type;
        e.setParam(2, 1);  // counting uses
        e.setParam(3, uses);
        if (type == 130) e.setParam(2, uses);
        e.remainingTime = 9999.f;
        youkai->getSkillEffects().push_back(e);
    }
    // The looks of the card's animations (art, frame, marks): one when they all agree, -1 otherwise.
    int look() const {
        int kind = -2;
        for (CCObject* o : *node->getChildren())
            if (auto* p = dynamic_cast<CCFlashPlayer*>(o)) {
                if (kind == -2) kind = p->getShaderKind();
                else if (kind != p->getShaderKind()) return -1;
            }
        return kind;
    }
    // The count written on the icon now shown, "" for an icon without one, "none" without an icon.
    std::string iconCount() const {
        auto* frame = dynamic_cast<CCFlashPlayer*>(node->getChildByTag(1));
        CCNode* holder = frame ? FlashSymbol::at(frame, 10, "test") : nullptr;
        CCNode* icon = holder ? holder->getChildByTag(CardBattle::kTagStatusIcon) : nullptr;
        if (!icon) return "none";
        if (icon->getChildren())
            for (CCObject* o : *icon->getChildren())
                if (auto* label = dynamic_cast<CCLabelBMFont*>(o)) return label->getString();
        return "";
    }
    BattleCard* youkai = nullptr;
    CCNode* node = nullptr;
};

TEST_F(CardBattleStatus, StoneDarkensAndACountdownTintsTheWholeCardWhileTheyLast) {
    const CCPoint centre = node->convertToWorldSpace(CCPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderAddColor, look());
    const ccColor4B plain = pixel(centre.x, centre.y);

    carry(40, 3);
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderDark, look());
    const ccColor4B stone = pixel(centre.x, centre.y);
    EXPECT_LT(stone.r + stone.g + stone.b, plain.r + plain.g + plain.b) << "the stone look is darker";

    // Stone wins over a countdown; once it is gone the countdown's look shows.
    carry(130, 3);
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderDark, look());
    youkai->getSkillEffects().erase(youkai->getSkillEffects().begin());
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderPurple, look());
    const ccColor4B countdown = pixel(centre.x, centre.y);
    EXPECT_FALSE(countdown.r == plain.r && countdown.g == plain.g && countdown.b == plain.b);

    youkai->getSkillEffects().clear();
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderAddColor, look());
    const ccColor4B back = pixel(centre.x, centre.y);
    EXPECT_TRUE(back.r == plain.r && back.g == plain.g && back.b == plain.b);
}

TEST_F(CardBattleStatus, TheIconShowsOneEffectAtATimeAndGoesWithTheLast) {
    step(kIconFrames);
    EXPECT_EQ("none", iconCount());
    carry(40, 3);  // stone, 3 uses left
    carry(8, 0);   // an icon without a count
    carry(9, 4);   // 4 uses left
    // Within 2/3 s the icons move on once; each step after that shows the next effect, then the first again.
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        const std::string before = iconCount();
        step(kIconFrames);
        shown.push_back(iconCount());
        EXPECT_NE(before, shown.back()) << "step " << i;
    }
    // Whichever effect came first, the order cycles through all three.
    std::vector<std::string> cycle = {"3", "", "4"};
    const auto first = std::find(cycle.begin(), cycle.end(), shown[0]);
    ASSERT_NE(cycle.end(), first) << shown[0];
    std::rotate(cycle.begin(), first, cycle.end());
    EXPECT_EQ((std::vector<std::string>{cycle[0], cycle[1], cycle[2], cycle[0]}), shown);

    youkai->getSkillEffects().clear();
    step(kIconFrames);
    EXPECT_EQ("none", iconCount());
}

}  // namespace

namespace {

TEST_F(CardBattleStatus, AnEnemyShowsItsChangedAttributeOnlyWhileTheChangeLasts) {
    BattleCard* enemy = battle->model().getEnemies().front();
    CCNode* enemyNode = battle->cardNode(enemy);
    ASSERT_NE(nullptr, enemyNode);
    auto* gauge = dynamic_cast<CCFlashPlayer*>(enemyNode->getChildByTag(1));
    ASSERT_NE(nullptr, gauge);
    CCNode* place = FlashSymbol::at(gauge, 3, "test");
    ASSERT_NE(nullptr, place);
    const auto icon = [place] { return place->getChildByTag(14); };
    step();
    EXPECT_EQ(nullptr, icon());

    SkillEffect change;
    change.type = 27;
    change.setParam(2, 5);  // the attribute it becomes
    change.remainingTime = 9999.f;
    enemy->getSkillEffects().push_back(change);
    step();
    ASSERT_NE(nullptr, icon());
    EXPECT_EQ(enemy->getAttributeWithSkill(true), icon()->getZOrder()) << "the icon of the attribute it has now";
    CCNode* first = icon();
    step();
    EXPECT_EQ(first, icon()) << "kept while nothing changes";

    enemy->getSkillEffects().clear();
    step();
    EXPECT_EQ(nullptr, icon());
}

TEST_F(CardBattleStatus, AnAnimationAddedToAStonedCardTakesTheStoneLookAndLosesItWithTheCard) {
    carry(40, 3);
    step();
    ASSERT_EQ(CCFlashPlayer::kShaderDark, look());
    // A mark put on the card while it is stone, as a charging enemy's is, and one put in another's place.
    CCFlashPlayer* mark = CCFlashPlayer::create("btl_menu_number");
    ASSERT_NE(nullptr, mark);
    node->addChild(mark, 30, 40);
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderDark, mark->getShaderKind());
    EXPECT_EQ(CCFlashPlayer::kShaderDark, look());
    CCNode* replaced = node->getChildByTag(40);
    replaced->removeFromParentAndCleanup(true);
    CCFlashPlayer* again = CCFlashPlayer::create("btl_menu_number");
    ASSERT_NE(nullptr, again);
    node->addChild(again, 30, 40);
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderDark, again->getShaderKind());

    youkai->getSkillEffects().clear();
    step();
    EXPECT_EQ(CCFlashPlayer::kShaderAddColor, look());
    EXPECT_EQ(CCFlashPlayer::kShaderAddColor, again->getShaderKind());
}

// What a card's number player shows, place by place, beside a fresh number player given the value.
::testing::AssertionResult showsNumber(CCFlashPlayer* shown, int value) {
    CCFlashPlayer* fresh = CCFlashPlayer::create("btl_menu_number");
    if (!shown || !fresh) return ::testing::AssertionFailure() << "no number player";
    fresh->setSceneForIndex(0);
    fresh->UpdateNumber(static_cast<unsigned long long>(value), 0, 9, 1, false, ccc4f(1, 1, 1, 1));
    for (unsigned int i = 0; i < 10 && i < fresh->getObjectCount(); ++i) {
        auto* want = dynamic_cast<CCFlashSprite*>(fresh->getObjectFromIndex(i));
        auto* got = dynamic_cast<CCFlashSprite*>(shown->getObjectFromIndex(i));
        if (!want) continue;
        if (!got || got->getDrawable() != want->getDrawable() || got->getTexture() != want->getTexture() ||
            !(got->getTextureRect() == want->getTextureRect()))
            return ::testing::AssertionFailure() << "place " << i << " does not show the digit of " << value;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CardBattleStatus, AYoukaisLifeNumbersShowItsLifeAndFollowItWhenItChanges) {
    auto* frame = dynamic_cast<CCFlashPlayer*>(node->getChildByTag(1));
    ASSERT_NE(nullptr, frame);
    const auto number = [frame](int object) -> CCFlashPlayer* {
        CCNode* place = FlashSymbol::at(frame, object, "test");
        return place ? dynamic_cast<CCFlashPlayer*>(place->getChildByTag(3)) : nullptr;
    };
    const int full = youkai->getMaxHP_withSkill();
    ASSERT_GT(full, 20);
    // Each step: the life set before the frames, and how many frames then pass.
    struct Step { int life; int frames; };
    for (const Step& s : {Step{full, 2}, Step{full - 7, 1}, Step{full - 7, 3}, Step{12, 1}, Step{full, 1}}) {
        youkai->setNowHP(s.life);
        calm();
        step(s.frames);
        EXPECT_TRUE(showsNumber(number(8), youkai->getNowHP())) << "life " << s.life;
        EXPECT_TRUE(showsNumber(number(9), full)) << "life " << s.life;
    }
}

}  // namespace
