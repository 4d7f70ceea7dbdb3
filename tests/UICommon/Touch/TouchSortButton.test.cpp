/*
 * Checks which title a sort code gets, how the button draws it over its plate, and how a new sort
 * type replaces it. The title is a bitmap font label that hangs under the button's flash player
 * with kTitleTag, so title() returning null is how the tests recognise an untitled type.
 * FontManager is shared state and is purged after each test, before the base fixture is torn down.
 */
#include "TouchSortButton.h"

#include <gtest/gtest.h>

#include "../UiKitFixture.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "FontManager.h"

using namespace uikittest;

namespace {

class TouchSortButtonTest : public UiKitTest {
protected:
    void TearDown() override {
        FontManager::purge();
        UiKitTest::TearDown();
    }
    static CCLabelBMFont* title(TouchSortButton* b) {
        return dynamic_cast<CCLabelBMFont*>(b->getPlayer()->getChildByTag(TouchSortButton::kTitleTag));
    }
    CCRefPtr<TouchRecorder> recorder = TouchRecorder::make();
};

TEST_F(TouchSortButtonTest, theTitlesFollowTheSortCodesAndOtherCodesHaveNone) {
    // Several codes may share a title, as 202 and 502 do. The untitled codes include 517 and 608,
    // which come just after the titled 516 and 607, and they must give an empty title.
    struct Case {
        int type;
        const char* title;
    } cases[] = {{202, "寵愛"},   {502, "寵愛"}, {203, "登錄順序"}, {605, "稀有度"}, {211, "COST"},
                 {513, "COST"},   {303, "RANK"}, {304, "PLAY"},     {302, "接收日"}, {403, "妖友"},
                 {411, "速"},     {503, "獲得"}, {512, "運"},       {514, "羈絆"},   {515, "煩惱"},
                 {516, "持有數"}, {602, "NEW"},  {603, "消耗"},     {604, "戰鬥數"}, {607, "種族"},
                 {201, ""},       {517, ""},     {0, ""},           {608, ""}};
    for (const Case& c : cases) EXPECT_EQ(TouchSortButton::getTitleString(c.type), c.title) << c.type;
}

TEST_F(TouchSortButtonTest, theButtonDrawsItsPlateWithTheTitleCentredOverIt) {
    TouchSortButton* button =
        TouchSortButton::create(211, recorder.get(), callfuncND_selector(TouchRecorder::onTouch), 3);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 3);
    // The button counts as a bare area although it shows something: what is seen comes from its
    // flash player child, so the touch size is taken from the scene's symbol and not from a
    // texture.
    EXPECT_TRUE(button->isAreaOnly());
    EXPECT_EQ(button->getTouchSize(), CCSize(140, 50)) << "the size of the scene's first symbol";
    EXPECT_FALSE(button->isMultiPush());
    ASSERT_NE(button->getPlayer(), nullptr);
    EXPECT_EQ(button->getPlayer()->getCurrentSceneIndex(), 4);
    ASSERT_NE(title(button), nullptr);
    EXPECT_STREQ(title(button)->getString(), "COST");
    EXPECT_EQ(title(button)->getFntFile(), "fonts/bmp_fnt_sort.fnt");

    // The plate is centred on the position, 320 ± 70 and 548 ± 25.
    button->setPosition(CCPoint(320, 548));
    scene->addChild(button);
    // The plate spans x 250 .. 390, y 523 .. 573; the title is written in white over its middle.
    const Ink ink = inkIn(CCRect(250, 523, 140, 50),
                          [](const ccColor4B& c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    // Without enough white pixels the bounds would say nothing about the title, so this has to
    // hold before the midpoints are compared.
    ASSERT_GT(ink.count, 50);
    EXPECT_NEAR(ink.bounds.getMidX(), 320, 2);
    EXPECT_NEAR(ink.bounds.getMidY(), 548, 3);
    // The point lies 6 points in from the plate's lower left corner, clear of the centred title.
    EXPECT_TRUE(flashtest::near(drawAndRead(256, 529), ccc4(70, 110, 170, 255)))
        << "the plate shows, not the area";

    tap(320, 548);
    step(10);
    // 0 is the release at touch-up and 1 the tap, which follows once the release animation is
    // over; hence the ten steps.
    EXPECT_EQ(recorder->values(), (std::vector<int>{0, 1}));
}

TEST_F(TouchSortButtonTest, anotherSortTypeReplacesTheTitleAndAnUntitledTypeShowsNone) {
    TouchSortButton* button = TouchSortButton::create(502, nullptr, nullptr, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(title(button)->getString(), "寵愛");
    button->setSortType(516);
    EXPECT_STREQ(title(button)->getString(), "持有數");
    // A count of 3 would mean that the old label was left in place under the new one.
    EXPECT_EQ(button->getPlayer()->getChildrenCount(), 2u) << "the scene and one title";
    button->setSortType(517);
    EXPECT_EQ(title(button), nullptr);
    EXPECT_EQ(title(TouchSortButton::create(201, nullptr, nullptr, 0)), nullptr);
}

}  // namespace
