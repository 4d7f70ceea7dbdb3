/*
 * Draws system-font labels for real and judges them by their pixels, since glyph shapes depend on
 * the font and cannot be listed by hand. The tests therefore compare one drawing with another: a
 * label with a picture of the same text, a frame with the one before a lost context, or lit pixels
 * inside a box with those outside. Labels take their glyphs from an atlas shared through
 * CCTextRenderer, whereas initTextureWithString renders a text into a texture of its own, which
 * serves as the reference. Labels hang under the fixture's root, which is drawn into the headless
 * frame and read back with scan or largestDifference.
 */
#include "CCLabelTTF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CCGLStateCache.h"
#include "CCNode.h"
#include "CCTextRenderer.h"
#include "CCTexture2D.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

using lvtest::GLTest;

// The bounds start inside out, so the first lit pixel sets all four. They mean nothing while count
// is 0, so tests check the count before relying on them.
struct Lit {
    int count = 0;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    ccColor4B brightest;
};

// Frame pixels (design = frame here) brighter than the black background, inside and outside a rectangle.
void scan(const lvtest::HeadlessGL& gl, const CCRect& box, Lit* inside, Lit* outside) {
    const std::vector<uint8_t> rgba = gl.frameRGBA();
    const int w = static_cast<int>(gl.frameSize().width), h = static_cast<int>(gl.frameSize().height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel, row by row. Row y is compared directly with the box's y, so
            // rows count upwards from the bottom as design points do.
            const uint8_t* p = &rgba[(y * w + x) * 4];
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
            // The upper edges are exclusive: a box at x 120 with width 240 owns columns 120 to
            // 359, and a lit pixel in column 360 counts as outside.
            const bool in =
                x >= box.getMinX() && x < box.getMaxX() && y >= box.getMinY() && y < box.getMaxY();
            Lit* l = in ? inside : outside;
            ++l->count;
            l->minX = std::min(l->minX, x), l->maxX = std::max(l->maxX, x);
            l->minY = std::min(l->minY, y), l->maxY = std::max(l->maxY, y);
            // Brightness is the plain sum of the channels, and on a tie the pixel found first
            // stays.
            if (p[0] + p[1] + p[2] > l->brightest.r + l->brightest.g + l->brightest.b)
                l->brightest = ccc4(p[0], p[1], p[2], p[3]);
        }
}

class LabelTTF : public GLTest {
protected:
    // A label with its lower-left corner at (x, y).
    CCLabelTTF* place(CCLabelTTF* label, float x, float y) {
        label->setAnchorPoint(CCPointZero);
        label->setPosition(x, y);
        root->addChild(label);
        return label;
    }
    CCRefPtr<CCNode> root = CCNode::create();
};

TEST_F(LabelTTF, aCJKLabelDrawsGlyphPixelsInsideItsBoxAndNoneOutside) {
    const CCRect box(120, 500, 240, 90);
    // Six glyphs of 36 px need about 216 of the 240 points, so the text stays on one line and can
    // be centred both ways.
    CCLabelTTF* label = place(CCLabelTTF::create("第壹隊，出發", "", 36, box.size, CCTextAlignment::Center,
                                                 CCVerticalTextAlignment::Center),
                              box.origin.x, box.origin.y);
    ASSERT_TRUE(label);
    EXPECT_EQ(box.size, label->getContentSize());
    gl.drawNode(root);
    Lit in, out;
    scan(gl, box, &in, &out);
    EXPECT_GT(in.count, 500) << "six glyphs of 36 px";
    EXPECT_EQ(0, out.count) << "lit outside the box from (" << out.minX << ", " << out.minY << ")";
    EXPECT_EQ(ccc4(255, 255, 255, 255), in.brightest) << "fully covered pixels are the fill colour";
    // Centred both ways: the ink's middle is the box's middle.
    EXPECT_NEAR(box.getMidX(), (in.minX + in.maxX) / 2.f, 4);
    // More slack than across, because the ink does not fill a line's height evenly above and
    // below.
    EXPECT_NEAR(box.getMidY(), (in.minY + in.maxY) / 2.f, 6);
}

TEST_F(LabelTTF, textBeyondTheBoxIsClippedAtTheBoxEdges) {
    // Four lines of 40 px text in a box of 60: whatever does not fit stays inside nonetheless.
    const CCRect box(200, 300, 100, 60);
    place(CCLabelTTF::create("第壹隊第壹隊第壹隊第壹隊", "", 40, box.size, CCTextAlignment::Left),
          box.origin.x, box.origin.y);
    gl.drawNode(root);
    Lit in, out;
    scan(gl, box, &in, &out);
    // Needed beside the next check: a label that drew nothing would also have no pixels outside
    // its box.
    EXPECT_GT(in.count, 0);
    EXPECT_EQ(0, out.count);
    EXPECT_GT(in.maxY, box.getMaxY() - 16) << "the first line starts at the top (below the ascender gap)";
}

TEST_F(LabelTTF, colourAndOpacityTintTheRenderedGlyphs) {
    CCLabelTTF* label = place(CCLabelTTF::create("隊", "", 60), 100, 100);
    // The default glyphs are white, so multiplying them by the label's colour gives that colour
    // unchanged where a pixel is fully covered.
    label->setColor(ccc3(255, 0, 0));
    gl.drawNode(root);
    const CCRect box(100, 100, label->getContentSize().width, label->getContentSize().height);
    Lit in, out;
    scan(gl, box, &in, &out);
    EXPECT_EQ(ccc4(255, 0, 0, 255), in.brightest);

    label->setOpacity(128);
    gl.drawNode(root);
    Lit half, none;
    scan(gl, box, &half, &none);
    EXPECT_NEAR(128, half.brightest.r, 1);
    EXPECT_EQ(0, half.brightest.g);

    // Opacity and tint go back to neutral first; a red tint left over would multiply the green
    // fill to black.
    label->setOpacity(255);
    label->setColor(ccWHITE);
    label->setFontFillColor(ccc3(0, 255, 0));
    gl.drawNode(root);
    Lit green, rest;
    scan(gl, box, &green, &rest);
    EXPECT_EQ(ccc4(0, 255, 0, 255), green.brightest) << "the fill colour is baked into the texture";
}

TEST_F(LabelTTF, changingTheTextResizesALabelWithoutDimensionsAndTheSameTextKeepsTheTexture) {
    CCLabelTTF* label = CCLabelTTF::create("第", "", 30);
    const CCSize one = label->getContentSize();
    EXPECT_GT(one.width, 25);
    label->setString("第壹隊");
    // Without dimensions the box follows the text, so three full-width characters take three times
    // the width of one; the margin of 3 covers rounding of the advances.
    EXPECT_NEAR(3 * one.width, label->getContentSize().width, 3);
    EXPECT_EQ(one.height, label->getContentSize().height);
    CCTexture2D* texture = label->getTexture();
    // Setting the text it already has must not give the label another texture.
    label->setString("第壹隊");
    EXPECT_EQ(texture, label->getTexture());
    EXPECT_STREQ("第壹隊", label->getString());

    label->setString("第\n壹");
    EXPECT_EQ(2 * one.height, label->getContentSize().height);
    // Fixed dimensions take over from the measured size, whatever the text needs.
    label->setDimensions(CCSize(50, 200));
    EXPECT_EQ(CCSize(50, 200), label->getContentSize());

    label->setString("");
    EXPECT_TRUE(label->getTexture()) << "an empty text in a fixed box still has the box's (blank) texture";
    // With neither text nor dimensions there is nothing to render: the size is zero and the
    // texture is null, so code that uses getTexture() has to expect null.
    CCLabelTTF* bare = CCLabelTTF::create("", "", 30);
    EXPECT_EQ(CCSizeZero, bare->getContentSize());
    EXPECT_FALSE(bare->getTexture());
}

TEST_F(LabelTTF, anUnknownFontNameAndAMissingFontFileDrawWithTheSystemFont) {
    lvtest::LogCapture log;
    CCLabelTTF* system = place(CCLabelTTF::create("隊", "", 40), 50, 50);
    CCLabelTTF* family = place(CCLabelTTF::create("隊", "arial", 40), 150, 50);
    CCLabelTTF* missing = place(CCLabelTTF::create("隊", "fonts/android/Missing.ttf", 40), 250, 50);
    EXPECT_EQ(system->getContentSize(), family->getContentSize());
    EXPECT_EQ(system->getContentSize(), missing->getContentSize());
    // The missing file must be named in the log even though the label still draws.
    EXPECT_TRUE(log.contains("fonts/android/Missing.ttf"));
    gl.drawNode(root);
    // The three glyphs are pixel for pixel the same, 100 px apart.
    for (int y = 50; y < 50 + static_cast<int>(system->getContentSize().height); y += 3)
        for (int x = 50; x < 50 + static_cast<int>(system->getContentSize().width); x += 3) {
            ASSERT_EQ(gl.framePixel(x, y), gl.framePixel(x + 100, y)) << x << "," << y;
            ASSERT_EQ(gl.framePixel(x, y), gl.framePixel(x + 200, y)) << x << "," << y;
        }
}

TEST_F(LabelTTF, aLabelDrawsTheSameAfterTheGLContextIsLost) {
    place(CCLabelTTF::create("第壹隊", "", 32), 64, 64);
    gl.drawNode(root);
    const std::vector<uint8_t> before = gl.frameRGBA();
    // The label is not touched between the two draws, so whatever the lost context held has to be
    // restored without help from the caller, down to the last byte of the frame.
    ASSERT_TRUE(gl.loseContext());
    gl.drawNode(root);
    EXPECT_EQ(before, gl.frameRGBA());
}

TEST_F(LabelTTF, aTextureRenderedFromAFontDefinitionHasTheDefinitionsSizeInPixels) {
    ccFontDefinition d;
    d.m_fontSize = 24;
    d.m_dimensions = CCSize(120, 40);
    d.m_alignment = CCTextAlignment::Right;
    // The new texture already carries one reference, which adopt takes over; the same texture is
    // then filled by the call below.
    CCRefPtr<CCTexture2D> texture = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    ASSERT_TRUE(CCLabelTTF::initTextureWithString(texture, "隊", d));
    EXPECT_EQ(120, texture->getPixelsWide());
    EXPECT_EQ(40, texture->getPixelsHigh());
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_NE(0u, texture->getName());

    // Zero dimensions mean measuring the text, and an empty text measures nothing, so the call
    // fails and logs why instead of producing an empty texture.
    d.m_dimensions = CCSizeZero;
    lvtest::LogCapture log;
    EXPECT_FALSE(CCLabelTTF::initTextureWithString(texture, "", d));
    EXPECT_TRUE(log.contains("no pixels"));

    // The same definition still holds size 24 and right alignment, so the label has to take these
    // over from it.
    CCLabelTTF* label = CCLabelTTF::createWithFontDefinition("隊", d);
    ASSERT_TRUE(label);
    EXPECT_EQ(24.f, label->getFontSize());
    EXPECT_EQ(CCTextAlignment::Right, label->getHorizontalAlignment());
}

// --- glyphs from the shared atlas ---------------------------------------------------------------------------------

// The largest channel difference between two frame rectangles of the same size.
int largestDifference(const lvtest::HeadlessGL& gl, const CCRect& a, const CCPoint& bOrigin) {
    int worst = 0;
    for (int y = 0; y < static_cast<int>(a.size.height); ++y)
        for (int x = 0; x < static_cast<int>(a.size.width); ++x) {
            const ccColor4B p = gl.framePixel(static_cast<int>(a.origin.x) + x, static_cast<int>(a.origin.y) + y);
            const ccColor4B q = gl.framePixel(static_cast<int>(bOrigin.x) + x, static_cast<int>(bOrigin.y) + y);
            // The channels are widened to int before subtracting, so a negative difference does
            // not wrap. Alpha is left out, because only the visible colour matters here.
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return worst;
}

TEST_F(LabelTTF, glyphsFromTheAtlasLookLikeTheTextRenderedIntoAPictureOfItsOwn) {
    const struct {
        const char* text;
        CCPoint at;
        float scale;
        ccColor3B fill;
        uint8_t opacity;
        const char* what;
    } cases[] = {
        {"第壹隊，出發！", CCPoint(40, 100), 1, ccWHITE, 255, "on whole pixels"},
        {"妖怪 Lv.12", CCPoint(40.5f, 300.25f), 1, ccc3(255, 160, 20), 255, "between pixels, tinted"},
        {"隊長", CCPoint(40, 500), 1.7f, ccc3(80, 200, 255), 128, "scaled and half transparent"},
    };
    for (const auto& c : cases) {
        // A new root for each case, so the glyphs of the case before are not in the frame.
        root = CCNode::create();
        ccFontDefinition d;
        d.m_fontSize = 28;
        d.m_dimensions = CCSizeZero;
        d.m_fontFillColor = c.fill;
        CCLabelTTF* label = CCLabelTTF::createWithFontDefinition(c.text, d);
        CCRefPtr<CCTexture2D> picture = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
        ASSERT_TRUE(CCLabelTTF::initTextureWithString(picture, c.text, d)) << c.what;
        CCSprite* reference = CCSprite::createWithTexture(picture);
        // The label is cast so that both list entries have the type CCSprite*, without which the
        // loop's list has no single type. Both sprites get the same anchor, scale and opacity and
        // then differ only in where their pixels come from.
        for (CCSprite* s : {static_cast<CCSprite*>(label), reference}) {
            s->setAnchorPoint(CCPointZero);
            s->setScale(c.scale);
            s->setOpacity(c.opacity);
            root->addChild(s);
        }
        EXPECT_EQ(reference->getContentSize(), label->getContentSize()) << c.what;
        label->setPosition(c.at);
        // The offset is a whole 300 pixels, so the reference has the same fraction of a pixel as
        // the label and is filtered alike. The widest text is about 7 × 28 = 196, so the two do
        // not overlap.
        reference->setPosition(c.at + CCPoint(300, 0));
        gl.drawNode(root);
        const CCSize size(label->getContentSize().width * c.scale, label->getContentSize().height * c.scale);
        // One pixel of margin on each side takes in the soft edge of a text that lies between
        // pixels: at x 40.5 the area starts at 39.
        const CCRect area(std::floor(c.at.x) - 1, std::floor(c.at.y) - 1, size.width + 3, size.height + 3);
        EXPECT_LE(largestDifference(gl, area, area.origin + CCPoint(300, 0)), 2) << c.what;
        Lit in, out;
        scan(gl, area, &in, &out);
        // Two empty areas would also match, so this makes sure that something was drawn.
        EXPECT_GT(in.count, 100) << c.what;
    }
}

TEST_F(LabelTTF, labelsOfAnyFaceSizeAndColourDrawTogetherAndATextChangeRedrawsOnlyItsLabel) {
    CCLabelTTF* a = place(CCLabelTTF::create("第壹隊", "", 24), 50, 100);
    CCLabelTTF* b = place(CCLabelTTF::create("出發", "", 40), 50, 200);
    b->setColor(ccc3(255, 0, 0));
    CCLabelTTF* c = place(CCLabelTTF::create("123", "fonts/none/Missing.ttf", 18), 50, 300);
    c->setFontFillColor(ccc3(0, 255, 0));
    // Reset after the labels are built, so the count covers only the drawing of the tree. A tint,
    // a fill colour and different sizes must not split the batch.
    CCGLStateCache::resetDrawCalls();
    gl.drawNode(root);
    EXPECT_EQ(1u, CCGLStateCache::drawCalls()) << "one atlas page, one program, one blend";
    const std::vector<uint8_t> before = gl.frameRGBA();
    // A copy, not a reference, so the comparison after the text change is against the quads as
    // they were.
    const std::vector<ccV3F_C4B_T2F_Quad> bQuads = b->getGlyphQuads();
    CCTexture2D* page = a->getTexture();

    a->setString("新的妖怪名");  // glyphs the atlas has not seen yet
    EXPECT_EQ(page, a->getTexture()) << "the same atlas page";
    EXPECT_EQ(5u, a->getGlyphQuads().size());
    // The sizes have to agree first, or the byte comparison below could read past the end of the
    // shorter list.
    ASSERT_EQ(bQuads.size(), b->getGlyphQuads().size());
    EXPECT_EQ(0, std::memcmp(bQuads.data(), b->getGlyphQuads().data(), bQuads.size() * sizeof bQuads[0]));
    gl.drawNode(root);
    const std::vector<uint8_t> after = gl.frameRGBA();
    // Rows of the other two labels are as they were; rows of the changed one are not.
    const int w = static_cast<int>(gl.frameSize().width);
    // Compares rows y0 up to but not including y1; each row is w * 4 bytes. The ranges used below
    // frame the labels at y 200, 300 and 100 with some room around each.
    auto sameRows = [&](int y0, int y1) {
        return std::equal(before.begin() + y0 * w * 4, before.begin() + y1 * w * 4, after.begin() + y0 * w * 4);
    };
    EXPECT_TRUE(sameRows(190, 260));
    EXPECT_TRUE(sameRows(290, 330));
    EXPECT_FALSE(sameRows(95, 135));

    // The changed label draws what a new label of that text draws.
    CCLabelTTF* fresh = place(CCLabelTTF::create("新的妖怪名", "", 24), 350, 100);
    gl.drawNode(root);
    // No tolerance here: both labels use the same atlas glyphs and lie a whole 300 pixels apart.
    EXPECT_EQ(0, largestDifference(gl, CCRect(50, 100, fresh->getContentSize().width, fresh->getContentSize().height),
                                   CCPoint(350, 100)));
}

TEST_F(LabelTTF, theGlyphAtlasSurvivesALostContextForOldLabelsNewLabelsAndNewGlyphs) {
    place(CCLabelTTF::create("第壹隊", "", 32), 64, 64);
    // Made before the loss but kept out of the tree, so its first draw comes only after the
    // context is gone.
    CCLabelTTF* later = CCLabelTTF::create("第壹隊", "", 32);
    gl.drawNode(root);
    const std::vector<uint8_t> before = gl.frameRGBA();
    ASSERT_TRUE(gl.loseContext());
    gl.drawNode(root);
    EXPECT_EQ(before, gl.frameRGBA()) << "a label made before the loss";
    // Glyphs cached before the loss, in a label made after it, and glyphs first seen after it.
    root->removeAllChildren();
    place(CCLabelTTF::create("第壹隊", "", 32), 64, 64);
    gl.drawNode(root);
    EXPECT_EQ(before, gl.frameRGBA()) << "a label made after the loss";
    root->removeAllChildren();
    place(later, 64, 64);
    CCLabelTTF* fresh = place(CCLabelTTF::create("首次", "", 32), 64, 200);
    gl.drawNode(root);
    const std::vector<uint8_t> now = gl.frameRGBA();
    // The size in bytes of the lowest 150 rows. They hold the label at y 64 but not the new one at
    // y 200, which was not in the first frame.
    const size_t rows = 150 * static_cast<size_t>(gl.frameSize().width) * 4;
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + rows, now.begin()))
        << "a label made before the loss and first drawn after it";
    Lit in, out;
    scan(gl, CCRect(64, 200, fresh->getContentSize().width, fresh->getContentSize().height), &in, &out);
    EXPECT_GT(in.count, 100) << "new glyphs after the loss";
}

TEST_F(LabelTTF, aTextWhoseGlyphsFillMoreThanOnePageDrawsFromEachPage) {
    // 40 different characters at 180 pixels, five to a line, take more than one page of the atlas.
    const std::string text = "天地玄黃宇宙洪荒日月盈昃辰宿列張寒來暑往秋收冬藏閏餘成歲律呂調陽雲騰致雨露結為霜";
    // The atlas is shared and may already hold pages from other tests, so the test looks for
    // growth, not for a fixed number of pages.
    const int pagesBefore = CCTextRenderer::sharedRenderer()->atlas().pageCount();
    // A height of 0 leaves the height open. Five glyphs of 180 make 900 of the 920 points, so the
    // 40 characters take eight lines.
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "", 180, CCSize(920, 0), CCTextAlignment::Left);
    ASSERT_TRUE(label && label->getTexture());
    EXPECT_GT(CCTextRenderer::sharedRenderer()->atlas().pageCount(), pagesBefore);
    // Halved, the whole label shows.
    label->setAnchorPoint(CCPointZero);
    label->setPosition(0, 20);
    label->setScale(0.5f);
    root->addChild(label);
    // The same size, width and alignment as the label, so that both wrap at the same characters.
    ccFontDefinition d;
    d.m_fontSize = 180;
    d.m_dimensions = CCSize(920, 0);
    d.m_alignment = CCTextAlignment::Left;
    CCRefPtr<CCTexture2D> picture = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    ASSERT_TRUE(CCLabelTTF::initTextureWithString(picture, text.c_str(), d));
    gl.drawNode(root);
    const std::vector<uint8_t> drawn = gl.frameRGBA();
    Lit in, out;
    scan(gl, CCRect(0, 20, 640, 1076), &in, &out);
    // At half scale a character is about 90 × 90 = 8100 pixels, so a thousand lit pixels for each
    // is a modest demand, yet glyphs missing from a page would pull the total down.
    EXPECT_GT(in.count, 40 * 1000) << "every character";
    CCSprite* reference = CCSprite::createWithTexture(picture);
    reference->setAnchorPoint(CCPointZero);
    reference->setPosition(label->getPosition());
    reference->setScale(0.5f);
    // The reference gets a root of its own and is drawn in the same place in a second frame, as
    // the two would not fit side by side at this size.
    CCRefPtr<CCNode> alone = CCNode::create();
    alone->addChild(reference);
    gl.drawNode(alone);
    const std::vector<uint8_t> expected = gl.frameRGBA();
    int worst = 0;
    // Runs over the whole frame, alpha included, so a glyph drawn from the wrong page or outside
    // the label shows up as well. The limit of 2 below leaves room for rounding only.
    for (size_t i = 0; i < drawn.size(); ++i) worst = std::max(worst, std::abs(drawn[i] - expected[i]));
    EXPECT_LE(worst, 2);
}

}  // namespace
