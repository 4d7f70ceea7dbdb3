/*
 * Renders CCDecorationLabelTTF and judges the result by its texture size, its decoration extents
 * and the pixels on the stage. A label's picture is the text plus whatever room its outside
 * decorations need, and most expectations compare it with the same text rendered plainly through
 * CCLabelTTF. Tests that look at colours put the label at the screen's centre and count matching
 * pixels around it. The others watch the texture pointer or its size to tell when the picture is
 * redrawn and how large it becomes.
 */
#include "CCDecorationLabelTTF.h"

#include <gtest/gtest.h>

#include "../UiKitFixture.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCTexture2D.h"

using namespace uikittest;

namespace {

// A filled square: one glyph whose edges are easy to find.
constexpr const char* kSquare = "\u25A0";

// Offsets use the stage's upward y axis, so a negative y moves the shadow down. Zero offset with
// some blur makes a ring around the glyphs: solid at spread 0, fading at spread 1.
_ccFontShadowEx decoration(float x, float y, float blur, ccColor4B colour, bool inset = false,
                           float spread = 1) {
    _ccFontShadowEx d;
    d.enabled = 1;
    d.inset = inset ? 1 : 0;
    d.offset = CCSize(x, y);
    d.blur = blur;
    d.spread = spread;
    d.color = colour;
    return d;
}

class DecorationLabelTest : public UiKitTest {
protected:
    // One test raises the content scale factor on the shared director. Without the reset, later
    // tests would get text and extents of doubled size.
    void TearDown() override {
        CCDecorationLabelTTF::purge();
        CCDirector::sharedDirector()->setContentScaleFactor(1);
        UiKitTest::TearDown();
    }
    // The label on the stage at the screen's centre.
    CCDecorationLabelTTF* shown(CCDecorationLabelTTF* label) {
        // This point is the middle of the 200 × 200 area that colour() searches, so a label has to
        // pass through here before its pixels can be counted.
        label->setPosition(CCPoint(320, 548));
        scene->addChild(label);
        return label;
    }
    // The size of the text alone, as the engine renders it.
    static CCSize plainTextPixels(const char* text, float fontSize, CCSize dimensions = CCSizeZero) {
        auto texture = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
        ccFontDefinition d;
        // The scaled size is cut to a whole number, so the reference text has the same pixel size
        // as the label's: 12.3 at scale 2 becomes 24.
        d.m_fontSize = static_cast<int>(fontSize * CCDirector::sharedDirector()->getContentScaleFactor());
        d.m_dimensions = dimensions;
        EXPECT_TRUE(CCLabelTTF::initTextureWithString(texture, text, d));
        return texture->getContentSizeInPixels();
    }
    static CCSize pixelsOf(CCDecorationLabelTTF* label) {
        return label->getTexture()->getContentSizeInPixels();
    }
    Ink colour(const ccColor3B& c) {
        return inkIn(CCRect(220, 448, 200, 200), [c](const ccColor4B& p) { return looksLike(p, c, 8); });
    }
};

TEST_F(DecorationLabelTest, withoutDecorationsThePictureIsTheTextTintedByTheFillColour) {
    CCDecorationLabelTTF* label = shown(CCDecorationLabelTTF::create(kSquare, "", 40));
    ASSERT_NE(label, nullptr);
    // Passing true redraws at once. The missing white afterwards shows that no part of the glyph
    // kept the default fill.
    label->setFontFillColor(ccc3(255, 0, 0), true);
    const CCDecorationLabelTTF::Extents& e = label->getDecorationExtents();
    EXPECT_EQ(e.left + e.right + e.top + e.bottom, 0);
    EXPECT_EQ(pixelsOf(label), plainTextPixels(kSquare, 40));
    EXPECT_EQ(label->getContentSize(), pixelsOf(label));
    EXPECT_GT(colour(ccc3(255, 0, 0)).count, 200) << "the square in the fill colour";
    EXPECT_EQ(colour(ccc3(255, 255, 255)).count, 0);
}

// Nothing is reloaded by hand after the loss: the next draw must already show the restored
// picture. Equal pixel counts prove that text and outline both came back, not merely one of them.
TEST_F(DecorationLabelTest, aLostGLContextDrawsThePictureAgainWhenItComesBack) {
    const _ccFontShadowEx outline = decoration(0, 0, 4, {0, 0, 255, 255}, false, 0);
    CCDecorationLabelTTF* label = shown(CCDecorationLabelTTF::create(kSquare, "", 40, &outline));
    ASSERT_NE(label, nullptr);
    label->setFontFillColor(ccc3(255, 0, 0), true);
    const int red = colour(ccc3(255, 0, 0)).count;
    const int blue = colour(ccc3(0, 0, 255)).count;
    ASSERT_GT(red, 200);
    ASSERT_GT(blue, 50);
    ASSERT_TRUE(gl.loseContext());
    EXPECT_EQ(colour(ccc3(255, 0, 0)).count, red) << "the text is back";
    EXPECT_EQ(colour(ccc3(0, 0, 255)).count, blue) << "and its outline";
}

// With no blur, the room equals the offset's reach on the side it points to: 6 on the right and 6
// at the bottom, 0 elsewhere. The texture grows by exactly those amounts.
TEST_F(DecorationLabelTest, anOutsideShadowMakesRoomAndFallsBelowAndRightOfTheText) {
    const _ccFontShadowEx shadow = decoration(6, -6, 0, ccc4(0, 0, 255, 255));
    CCDecorationLabelTTF* label = shown(CCDecorationLabelTTF::create(kSquare, "", 40, &shadow));
    const CCDecorationLabelTTF::Extents& e = label->getDecorationExtents();
    EXPECT_FLOAT_EQ(e.left, 0);
    EXPECT_FLOAT_EQ(e.right, 6);
    EXPECT_FLOAT_EQ(e.top, 0);
    EXPECT_FLOAT_EQ(e.bottom, 6);
    const CCSize text = plainTextPixels(kSquare, 40);
    EXPECT_EQ(pixelsOf(label), CCSize(text.width + 6, text.height + 6));

    const Ink square = colour(ccc3(255, 255, 255));
    const Ink shade = colour(ccc3(0, 0, 255));
    ASSERT_GT(square.count, 200);
    ASSERT_GT(shade.count, 50);
    EXPECT_NEAR(shade.bounds.getMaxX() - square.bounds.getMaxX(), 6, 1) << "6 points to the right";
    EXPECT_NEAR(square.bounds.getMinY() - shade.bounds.getMinY(), 6, 1) << "6 points down";
    // The text covers most of its shadow, but the strip showing below spans the shadow's full
    // width, so the visible bounds still measure the whole shape.
    EXPECT_NEAR(shade.bounds.size.width, square.bounds.size.width, 1) << "the square's own shape, moved";
}

// The offset (4, -4) leaves a 4-point band inside the left and top edges. Green thus starts at the
// glyph's true edge and white 4 points further in, which is why the bounds differ by 4.
TEST_F(DecorationLabelTest, anInsetShadowAddsNoRoomAndDarkensTheGlyphsFromTheirTopLeftEdges) {
    const _ccFontShadowEx inset = decoration(4, -4, 0, ccc4(0, 255, 0, 255), true);
    CCDecorationLabelTTF* label = shown(CCDecorationLabelTTF::create(kSquare, "", 40, &inset));
    EXPECT_EQ(pixelsOf(label), plainTextPixels(kSquare, 40)) << "no room for an inset decoration";
    const Ink green = colour(ccc3(0, 255, 0));
    const Ink white = colour(ccc3(255, 255, 255));
    ASSERT_GT(green.count, 50);
    ASSERT_GT(white.count, 200);
    EXPECT_NEAR(green.bounds.getMinX(), white.bounds.getMinX() - 4, 1) << "along the left edge inside";
    EXPECT_NEAR(green.bounds.getMaxY(), white.bounds.getMaxY() + 4, 1) << "and along the top edge";
    EXPECT_LE(green.bounds.getMaxX(), white.bounds.getMaxX()) << "inside the glyph only";
    EXPECT_GE(green.bounds.getMinY(), white.bounds.getMinY());
}

// With a blur of 8, the sample at 3 points lies inside the ring and the one at 12 lies beyond it.
// The fill is blue, so any red that is read comes from the ring.
TEST_F(DecorationLabelTest, aBlurredOutlineFadesOutwardUnlessItsSpreadIsZero) {
    // The red of the outline 3 and 12 points out from the square's right edge, halfway up.
    auto outline = [&](float spread) {
        const _ccFontShadowEx ring = decoration(0, 0, 8, ccc4(255, 0, 0, 255), false, spread);
        CCDecorationLabelTTF* label = shown(CCDecorationLabelTTF::create(kSquare, "", 40, &ring));
        label->setFontFillColor(ccc3(0, 0, 255), true);
        const Ink glyph = colour(ccc3(0, 0, 255));
        const std::pair<int, int> red{drawAndRead(glyph.bounds.getMaxX() + 3, glyph.bounds.getMidY()).r,
                                      drawAndRead(glyph.bounds.getMaxX() + 12, glyph.bounds.getMidY()).r};
        // The label has to go before the next call, or the first ring would still be drawn beneath
        // the second.
        label->removeFromParentAndCleanup(true);
        return red;
    };
    const auto solid = outline(0);
    const auto soft = outline(1);
    EXPECT_GT(solid.first, 240) << "spread 0: a solid ring as wide as the blur";
    EXPECT_GT(soft.first, 40) << "spread 1: a soft ring";
    EXPECT_LT(soft.first, 200);
    EXPECT_EQ(solid.second, 0) << "nothing past the blur";
    EXPECT_EQ(soft.second, 0);
}

TEST_F(DecorationLabelTest, aPictureOfNoSizeIsTheTextTextureItself) {
    CCDecorationLabelTTF* label = CCDecorationLabelTTF::create();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(label->getHorizontalAlignment(), CCTextAlignment::Center);
    // An equal string causes no redraw, so the text is set to something else first. Clearing it is
    // then a real change that renders an empty picture.
    label->setString("x");
    label->setString("");
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(pixelsOf(label), CCSizeZero) << "nothing rendered and no render target made";
    EXPECT_EQ(label->getContentSize(), CCSizeZero);
}

// The room is taken out of the requested box before the text is laid out. A blur of 10 needs 20
// points per axis, so 4 - 20 falls below zero and counts as no box. The text then keeps its
// natural size and the picture adds the 20 around it.
TEST_F(DecorationLabelTest, dimensionsSmallerThanTheRoomShrinkToNoBoxAtAll) {
    const _ccFontShadowEx glow = decoration(0, 0, 10, ccc4(255, 255, 0, 255));
    CCDecorationLabelTTF* boxed =
        CCDecorationLabelTTF::create(kSquare, "", 40, CCSize(4, 4), CCTextAlignment::Left, &glow);
    const CCSize text = plainTextPixels(kSquare, 40);
    EXPECT_EQ(pixelsOf(boxed), CCSize(text.width + 20, text.height + 20))
        << "the text at its own size, not squeezed";

    // Here 200 - 20 and 100 - 20 leave a text box of 180 × 80, and adding the room back gives the
    // requested size exactly.
    CCDecorationLabelTTF* wide =
        CCDecorationLabelTTF::create(kSquare, "", 40, CCSize(200, 100), CCTextAlignment::Left, &glow);
    EXPECT_EQ(pixelsOf(wide), CCSize(200, 100)) << "a box that holds the room: text box plus room fills it";
}

// A relative offset is a multiple of the font size in pixels, so 1 becomes 24 here. A plain offset
// is in points and becomes 1 × 2 = 2.
TEST_F(DecorationLabelTest, aSizeRelativeDecorationScalesByTheWholePixelFontSize) {
    CCDirector::sharedDirector()->setContentScaleFactor(2);
    _ccFontShadowEx relative = decoration(1, 0, 0, ccc4(0, 0, 0, 255));
    relative.sizeRelative = 1;
    CCDecorationLabelTTF* label = CCDecorationLabelTTF::create("A", "", 12.3f, &relative);
    EXPECT_FLOAT_EQ(label->getDecorationExtents().right, 24) << "12.3 × 2 truncated to 24, not 24.6";
    _ccFontShadowEx plain = decoration(1, 0, 0, ccc4(0, 0, 0, 255));
    CCDecorationLabelTTF* scaled = CCDecorationLabelTTF::create("A", "", 12.3f, &plain);
    EXPECT_FLOAT_EQ(scaled->getDecorationExtents().right, 2) << "points times the content scale factor";
}

// A redraw gives the label a new texture, so comparing pointers reveals it. The saved pointers are
// compared and not dereferenced, since the label may have released them.
TEST_F(DecorationLabelTest, onlyChangesThatAlterThePictureRedrawIt) {
    CCDecorationLabelTTF* label = CCDecorationLabelTTF::create("A", "", 20);
    CCTexture2D* before = label->getTexture();
    label->setString("A");
    label->setFontSize(20);
    label->setDimensions(CCSizeZero);
    label->setHorizontalAlignment(CCTextAlignment::Center);
    label->setFontName("");
    label->setFontFillColor(ccc3(0, 255, 0), false);
    EXPECT_EQ(label->getTexture(), before) << "equal values, and a fill colour without update-now";
    label->setFontFillColor(ccc3(0, 0, 255), true);
    EXPECT_NE(label->getTexture(), before);

    CCDecorationLabelTTF* empty = CCDecorationLabelTTF::create("", "", 20);
    CCTexture2D* none = empty->getTexture();
    empty->setFontSize(30);
    empty->setDimensions(CCSize(50, 50));
    EXPECT_EQ(empty->getTexture(), none) << "no text: nothing to redraw";
    // The dimensions set while the text was empty were stored without drawing, and this forced
    // redraw is where they take effect as a 50 × 50 picture.
    empty->setFontFillColor(ccc3(1, 2, 3), true);
    EXPECT_NE(empty->getTexture(), none) << "update-now redraws whatever the text";
    EXPECT_EQ(pixelsOf(empty), CCSize(50, 50));
    EXPECT_EQ(label->description(), "<CCDecorationLabelTTF | FontName = , FontSize = 20.0>");
}

}  // namespace
