/*
 * Checks FontManager from both ends: its string and font-table helpers are called directly, and
 * its label factories run against a small animation built in memory. The fixture writes one scene
 * of three symbols, loads it into a player and fetches the shared manager. The tests then request
 * labels by symbol index and compare anchor, position, width and scale with numbers worked out
 * from the symbol's box. Where a colour or a centring matters, the stage is drawn and its pixels
 * are counted instead. The create forms return a label without a parent, the set forms hang it on
 * the player, and the add forms put it inside the symbol.
 */
#include "FontManager.h"

#include <gtest/gtest.h>

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCGLProgram.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "UiKitFixture.h"

using namespace uikittest;
using namespace flashwriter;

namespace {

// The match is exact: the marker is the six characters with one space and lower-case letters, and
// near misses pass through untouched. Two adjacent markers give two newlines, so none are merged.
TEST(FontManagerText, everyLineBreakMarkerBecomesANewline) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"no markers", "no markers"},
        {"a<br />b", "a\nb"},
        {"<br /><br />", "\n\n"},
        {"一行<br />二行<br />三行", "一行\n二行\n三行"},
        {"<br/> and <BR /> are not the marker", "<br/> and <BR /> are not the marker"},
        {"cut <br", "cut <br"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, FontManager::enableLineBreak(c.in)) << c.in;
}

// A count of zero or less means no limit and returns the whole text, as does a count beyond its
// length. Cutting the mixed text at 3 takes 3 + 3 + 1 = 7 bytes, so no character is split.
TEST(FontManagerText, subStrCountsCharactersByTheirLeadBytesAndNeverReadsPastTheEnd) {
    const std::string mixed = "妖怪ab";  // 3 + 3 + 1 + 1 bytes
    struct Case {
        std::string text;
        int n;
        std::string out;
    } cases[] = {
        {mixed, 3, "妖怪a"},
        {mixed, 10, mixed},
        {mixed, 0, mixed},
        {mixed, -2, mixed},
        {mixed, 1, "妖"},
        {"", 3, ""},
        {"\xC3\xA9x", 1, "\xC3\xA9"},
        // A four-byte lead with only two bytes after it: the rest of the text, nothing beyond.
        {"a\xF0\x9F\x98", 2, "a\xF0\x9F\x98"},
        {"\xF0\x9F", 1, "\xF0\x9F"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, FontManager::subStr(c.text, c.n)) << c.text << " / " << c.n;
}

// An empty name is the answer for an index outside the table, and also for TrueType types 0 and 2.
// The bitmap table ends at 14, which makes 15 the first index past it.
TEST(FontManagerText, theFontTablesNameTheirFilesAndNothingOutsideThem) {
    EXPECT_EQ(FontManager::getBMFontFile(0), "bmp_fnt_16.fnt");
    EXPECT_EQ(FontManager::getBMFontFile(FontManager::kBMFontSort), "bmp_fnt_sort.fnt");
    EXPECT_EQ(FontManager::getBMFontFile(14), "bmp_fnt_credit.fnt");
    EXPECT_EQ(FontManager::getBMFontFile(15), "");
    EXPECT_EQ(FontManager::getBMFontFile(-1), "");
    EXPECT_EQ(FontManager::getTTFFontFile(0), "");
    EXPECT_EQ(FontManager::getTTFFontFile(1), "fonts/android/ChiauHei-Extra-Big5.ttf");
    EXPECT_EQ(FontManager::getTTFFontFile(2), "");
}

// An animation of three symbols, each a picture hung from its top-left corner:
//   0  200 × 40 at (100, 500)
//   1  200 × 40 at (100, 400), scaled (2, 0.5)
//   2  200 × 40 at (100, 300), scaled (0, 1)
class FontManagerTest : public UiKitTest {
protected:
    // The base set-up runs first, and the scene is selected before any test looks up a symbol by
    // index.
    void SetUp() override {
        UiKitTest::SetUp();
        FlashFileWriter w;
        // With the anchor at the top-left corner a box hangs down from its position. Symbol 0
        // covers x 100 .. 300 and y 460 .. 500, so its midline is 480. Symbol 1, scaled, covers
        // 400 × 20 points with its midline at 390.
        ImageId box = w.addImage({.name = "box",
                                  .anchorX = 0,
                                  .anchorY = 1,
                                  .data = flashtest::solid(200, 40, {40, 40, 40, 255})});
        Scene& s = w.addScene("labels", 30);
        s.layers.push_back(Layer::graphic("plain", box).at(100, 500));
        s.layers.push_back(Layer::graphic("scaled", box).at(100, 400).scaled(2, 0.5f));
        s.layers.push_back(Layer::graphic("flat", box).at(100, 300).scaled(0, 1));
        player = load("labels", w);
        ASSERT_NE(player, nullptr);
        player->setSceneForIndex(0);
        fonts = FontManager::sharedFontManager();
    }
    // The manager is shared by the whole process, so it is purged after each test, before the base
    // fixture takes its own set-up down.
    void TearDown() override {
        FontManager::purge();
        UiKitTest::TearDown();
    }
    CCFlashPlayer* player = nullptr;
    FontManager* fonts = nullptr;
};

// Alignment picks the same fraction for the anchor and for the place on the box: 0, 0.5 or 1 of
// the width. For alignment 2 that is x = 100 + 200 = 300 with anchor x 1, so the text ends at the
// box's right edge.
TEST_F(FontManagerTest, aLabelOverASymbolIsAnchoredByItsAlignmentOnTheSymbolsBox) {
    struct Case {
        int alignment;
        CCPoint anchor, position;
    } cases[] = {
        {0, {0, 0.5f}, {100, 480}},
        {1, {0.5f, 0.5f}, {200, 480}},
        {2, {1, 0.5f}, {300, 480}},
    };
    for (const Case& c : cases) {
        // The tag changes with the case, so a label that ignored its tag argument would show up.
        CCLabelBMFont* label = fonts->createsBMFontToFlash(player, 0, "AB", FontManager::kBMFont30,
                                                           c.alignment, 40 + c.alignment);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getAnchorPoint(), c.anchor) << c.alignment;
        EXPECT_EQ(label->getPosition(), c.position) << c.alignment;
        EXPECT_FLOAT_EQ(label->getWidth(), 200) << "as wide as the symbol";
        EXPECT_EQ(label->getTag(), 40 + c.alignment);
        EXPECT_EQ(label->getParent(), nullptr) << "a create form adds it nowhere";
        EXPECT_EQ(label->getFntFile(), "fonts/bmp_fnt_30.fnt");
    }
    // An alignment outside 0 .. 2 still yields a label, left at the origin for the caller to
    // place.
    CCLabelBMFont* unplaced = fonts->createsBMFontToFlash(player, 0, "AB", FontManager::kBMFont30, 5, 0);
    ASSERT_NE(unplaced, nullptr);
    EXPECT_EQ(unplaced->getPosition(), CCPointZero) << "another alignment places nothing";
    // The scale counts here: 200 × 2 = 400 wide, so the right edge is 100 + 400 = 500, and half
    // the height of 20 below 400 is 390.
    CCLabelBMFont* wide = fonts->createsBMFontToFlash(player, 1, "AB", FontManager::kBMFont30, 2, 0);
    EXPECT_FLOAT_EQ(wide->getWidth(), 400) << "the bounding box of a scaled symbol";
    EXPECT_EQ(wide->getPosition(), CCPoint(500, 390));
}

TEST_F(FontManagerTest, theSetFormDrawsTheTextCentredOverTheSymbol) {
    fonts->setBMFontToFlash(player, 0, "HHHH", FontManager::kBMFont30, 1, 9);
    auto* label = dynamic_cast<CCLabelBMFont*>(player->getChildByTag(9));
    ASSERT_NE(label, nullptr) << "added to the player";
    // The search area reaches 20 points past the symbol on each side, so glyphs that stray outside
    // the box still move the measured bounds. The box's own grey of 40 fails the colour test and
    // is not counted.
    const Ink ink =
        inkIn(CCRect(80, 440, 240, 80), [](const ccColor4B& c) { return c.r > 200 && c.g > 200; });
    ASSERT_GT(ink.count, 100);
    EXPECT_NEAR(ink.bounds.getMidX(), 200, 2) << "centred on the symbol's box (x 100 .. 300)";
    EXPECT_NEAR(ink.bounds.getMidY(), 480, 3) << "halfway down it (y 460 .. 500)";
}

// A child inherits its parent's scale, so the label takes the reciprocal: 1 / 2 = 0.5 across and 1
// / 0.5 = 2 down, which draws the text at its natural size. Position and width are in the symbol's
// unscaled 200 × 40 content space, hence (100, 20) for the centre.
TEST_F(FontManagerTest, aLabelInsideASymbolUndoesItsScaleAndSitsOnItsContentBox) {
    CCLabelBMFont* label = fonts->addBMFontToFlash(player, 1, "AB", FontManager::kBMFont20, 1, 3);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), player->getObjectFromIndex(1));
    EXPECT_EQ(label->getPosition(), CCPoint(100, 20));
    EXPECT_FLOAT_EQ(label->getWidth(), 200) << "the content width";
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 2.0f);
    // Zero has no reciprocal, so the horizontal scale stays 0 instead of becoming infinite.
    CCLabelBMFont* flat = fonts->createsBMFontToFlashSprite(player, 2, "AB", FontManager::kBMFont20, 0, 0);
    ASSERT_NE(flat, nullptr);
    EXPECT_FLOAT_EQ(flat->getScaleX(), 0) << "a symbol of scale 0 gives its inside label scale 0";
    EXPECT_FLOAT_EQ(flat->getScaleY(), 1);
    EXPECT_EQ(flat->getPosition(), CCPoint(0, 20));
    EXPECT_EQ(flat->getAnchorPoint(), CCPoint(0, 0.5f));
}

TEST_F(FontManagerTest, eachColourTypeTintsTheWhiteGlyphsAndOtherTypesLeaveTheLabel) {
    struct Case {
        int type;
        ccColor3B glyph;
    } cases[] = {
        {FontManager::kBMFontColorRed, {255, 0, 0}},
        {FontManager::kBMFontColorYellow, {255, 255, 0}},
        {FontManager::kBMFontColorOrange, {255, 211, 3}},
        {FontManager::kBMFontColorBlue, {61, 99, 240}},
        {FontManager::kBMFontColorCyan, {0, 255, 255}},
        {FontManager::kBMFontColorReverse, {0, 0, 0}},
        {7, {255, 255, 255}},
        {0, {255, 255, 255}},
    };
    // A mid-grey ground, so black reversed glyphs show.
    gl.setClearColor(ccc4f(0.5f, 0.5f, 0.5f, 1));
    for (const Case& c : cases) {
        // The previous case's label has the same tag. Left in place, it could be the one found by
        // the lookup and its glyphs would mix into the pixel counts.
        if (CCNode* old = player->getChildByTag(9)) old->removeFromParentAndCleanup(true);
        fonts->setColoredBMFontToFlash(player, 0, "HHHH", FontManager::kBMFont30, c.type, 1, 9);
        ASSERT_NE(player->getChildByTag(9), nullptr);
        const ccColor3B want = c.glyph;
        const Ink glyphs =
            inkIn(CCRect(100, 460, 200, 40), [&](const ccColor4B& p) { return looksLike(p, want); });
        const Ink white = inkIn(CCRect(100, 460, 200, 40),
                                [](const ccColor4B& p) { return looksLike(p, ccc3(255, 255, 255)); });
        EXPECT_GT(glyphs.count, 100) << "type " << c.type;
        // For types 0 and 7 white is the expected glyph colour, so the absence of white is checked
        // for the tinted types alone.
        if (c.type >= 1 && c.type <= 6) {
            EXPECT_EQ(white.count, 0) << "type " << c.type;
        }
    }
    // Tinting works by swapping the label's shader program: an unknown type keeps the current one,
    // and cyan installs the very program the manager hands out.
    CCLabelBMFont* plain = fonts->createsBMFontToFlash(player, 0, "A", 0, 0, 0);
    CCGLProgram* before = plain->getShaderProgram();
    fonts->setColorToBMFont(plain, 7);
    EXPECT_EQ(plain->getShaderProgram(), before);
    fonts->setColorToBMFont(plain, FontManager::kBMFontColorCyan);
    EXPECT_EQ(plain->getShaderProgram(), fonts->getCyanShader());
}

// Labels hold a pointer to the manager's program. The reload must therefore link the same object
// again, because a replacement would leave existing labels pointing at the old one.
TEST_F(FontManagerTest, theProgramsAreRebuiltInPlaceAfterTheContextIsLost) {
    fonts->setColoredBMFontToFlash(player, 0, "HHHH", FontManager::kBMFont30, FontManager::kBMFontColorRed, 1,
                                   9);
    CCGLProgram* red = fonts->getRedShader();
    ASSERT_NE(red, nullptr);
    ASSERT_TRUE(gl.loseContext());
    FontManagerShaderReload();
    EXPECT_EQ(fonts->getRedShader(), red);
    EXPECT_TRUE(red->isLinked());
    const Ink glyphs =
        inkIn(CCRect(100, 460, 200, 40), [](const ccColor4B& p) { return looksLike(p, ccc3(255, 0, 0)); });
    EXPECT_GT(glyphs.count, 100) << "the label still draws red";
}

TEST_F(FontManagerTest, trueTypeLabelsFillTheSymbolsBoxOrOneLineOfIt) {
    // The last three arguments are horizontal alignment, tag and vertical alignment: 2 is right, 5
    // the tag and 1 centre.
    CCLabelTTF* boxed = fonts->createTTFontToFlash(player, 0, "妖怪", FontManager::kTTFFontSystem, 20,
                                                   ccc3(255, 0, 0), 2, 5, 1);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getDimensions(), CCSize(200, 40));
    EXPECT_EQ(boxed->getContentSize(), CCSize(200, 40));
    EXPECT_EQ(boxed->getColor(), ccc3(255, 0, 0));
    EXPECT_EQ(boxed->getHorizontalAlignment(), CCTextAlignment::Right);
    EXPECT_EQ(boxed->getVerticalAlignment(), CCVerticalTextAlignment::Center);
    EXPECT_EQ(boxed->getPosition(), CCPoint(300, 480));
    EXPECT_EQ(boxed->getTag(), 5);

    // Zero dimensions turn wrapping off, yet the content size is still the symbol's box, so the
    // left-middle anchor lands on the box's left edge at (100, 480).
    fonts->setTTFontToFlashWithoutLineBreak(player, 0, "one line", FontManager::kTTFFontSystem, 20,
                                            ccc3(255, 255, 255), 6);
    auto* line = dynamic_cast<CCLabelTTF*>(player->getChildByTag(6));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getDimensions(), CCSizeZero) << "no wrapping";
    EXPECT_EQ(line->getContentSize(), CCSize(200, 40));
    EXPECT_EQ(line->getHorizontalAlignment(), CCTextAlignment::Left);
    EXPECT_EQ(line->getAnchorPoint(), CCPoint(0, 0.5f));
    EXPECT_EQ(line->getPosition(), CCPoint(100, 480));

    // Inside the symbol the box is the unscaled 200 × 40, not the 400 × 20 it covers on the stage,
    // and the inverse scale makes up the difference.
    CCLabelTTF* inside =
        fonts->addTTFontToFlash(player, 1, "x", FontManager::kTTFFontChiauHei, 20, ccc3(0, 0, 255), 0, 0, 0);
    ASSERT_NE(inside, nullptr) << "an absent font file renders with the system font";
    EXPECT_EQ(inside->getParent(), player->getObjectFromIndex(1));
    EXPECT_EQ(inside->getDimensions(), CCSize(200, 40)) << "the content size";
    EXPECT_FLOAT_EQ(inside->getScaleX(), 0.5f);
    EXPECT_EQ(inside->getPosition(), CCPoint(0, 20));
}

// The three symbols have indices 0 .. 2, so 3 is the first missing one. Failure is a null label
// plus a log line naming the cause.
TEST_F(FontManagerTest, aMissingSymbolOrAFontWithoutAFileGivesNoLabelAndSaysWhy) {
    lvtest::LogCapture log;
    EXPECT_EQ(fonts->createsBMFontToFlash(player, 3, "x", 0, 0, 0), nullptr);
    EXPECT_TRUE(log.contains("scene 0 'labels' has no symbol 3 (it has 3)"));
    EXPECT_EQ(fonts->createsBMFontToFlash(player, 0, "x", 15, 0, 0), nullptr);
    EXPECT_TRUE(log.contains("bitmap font type 15 has no file"));
    EXPECT_EQ(fonts->createTTFontToFlash(player, 0, "x", 2, 20, ccc3(0, 0, 0), 0, 0, 0), nullptr);
    EXPECT_TRUE(log.contains("TrueType font type 2 has no file"));
    // The set form hands back no label here, so the check is that no child with the tag was added.
    fonts->setBMFontToFlash(player, -1, "x", 0, 0, 4);
    EXPECT_EQ(player->getChildByTag(4), nullptr);
}

}  // namespace
