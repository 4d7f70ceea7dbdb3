/*
 * Renders sprites made from files, textures, sheet frames and no texture, and compares single
 * screen pixels with expected colours. The fixture writes generated PNGs to a temporary directory
 * and draws a sprite under a fresh root node. Most geometry tests rely on a picture with four
 * differently coloured quadrants, so a wrong flip, rectangle or offset shows as a wrong colour.
 * Picture rows and texture rectangles count y downwards, while positions and probes count it
 * upwards. Blending tests set the clear colour before drawing, since it is the background being
 * blended over.
 */
#include "CCSprite.h"

#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCArray.h"
#include "CCImage.h"
#include "CCNode.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

constexpr ccColor4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// 8 × 8 picture in four quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
ccColor4B quadrant(int x, int y) {
    if (y < 4) return x < 4 ? kRed : kGreen;
    return x < 4 ? kBlue : kWhite;
}

class SpriteTest : public lvtest::GLTest {
protected:
    // The returned path is what the sprite and texture loaders take. The file lives in the
    // fixture's directory, so two pictures in one test need different names.
    std::string writePicture(const std::string& name, int w, int h, ccColor4B (*pixel)(int, int)) {
        auto bytes = lvtest::makePNG(w, h, pixel);
        return dir.write(name, std::string(bytes.begin(), bytes.end()));
    }
    // Draws a root node holding the sprite.
    void drawAlone(CCNode* sprite) {
        CCRefPtr<CCNode> root = CCNode::create();
        // A node can have only one parent, so the sprite is detached first. That lets a test
        // change a sprite and draw it again through a new root.
        sprite->removeFromParent();
        root->addChild(sprite);
        gl.drawNode(root);
    }
    lvtest::TempDir dir;
};

TEST_F(SpriteTest, a_sprite_from_a_file_draws_its_picture_upright_around_its_position) {
    CCSprite* s = CCSprite::create(writePicture("q.png", 8, 8, quadrant).c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), CCSize(8, 8));
    s->setPosition(100, 200);  // covers x 96..104, y 196..204
    drawAlone(s);
    // The default anchor is the centre, so 8 × 8 at (100, 200) reaches 4 to each side. The
    // picture's row 0 is the highest on screen, at y 203.
    EXPECT_EQ(gl.pixelAt(96, 203), kRed);     // top-left of the picture
    EXPECT_EQ(gl.pixelAt(103, 203), kGreen);  // top-right
    EXPECT_EQ(gl.pixelAt(96, 196), kBlue);    // bottom-left
    EXPECT_EQ(gl.pixelAt(103, 196), kWhite);  // bottom-right
    EXPECT_EQ(gl.pixelAt(95, 200), kBlack);   // just outside
    EXPECT_EQ(gl.pixelAt(104, 200), kBlack);
    EXPECT_EQ(gl.pixelAt(100, 204), kBlack);
}

// One flip setting and the colours it should bring to two opposite corners. Two corners are
// enough, because the four settings give four different pairs: a flip on x alone, for instance,
// brings green to the top left and blue to the bottom right.
struct FlipCase {
    bool flipX, flipY;
    ccColor4B topLeft, bottomRight;
};

TEST_F(SpriteTest, flipping_mirrors_the_picture_on_each_axis) {
    const FlipCase cases[] = {
        {false, false, kRed, kWhite},
        {true, false, kGreen, kBlue},
        {false, true, kBlue, kGreen},
        {true, true, kWhite, kRed},
    };
    std::string path = writePicture("q.png", 8, 8, quadrant);
    for (const auto& c : cases) {
        CCSprite* s = CCSprite::create(path.c_str());
        s->setAnchorPoint(CCPointZero);
        s->setPosition(10, 10);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        drawAlone(s);
        // With the anchor at zero the sprite covers 10..17 on both axes, and y 17 is its top row.
        EXPECT_EQ(gl.pixelAt(10, 17), c.topLeft) << "flip " << c.flipX << c.flipY;
        EXPECT_EQ(gl.pixelAt(17, 10), c.bottomRight) << "flip " << c.flipX << c.flipY;
    }
}

// The texel is the picture's only colour; opacity and color are set on the sprite, and background
// is the clear colour. The expected value is the blended pixel in the frame.
struct BlendCase {
    const char* what;
    ccColor4B texel;
    uint8_t opacity;
    ccColor3B color;
    ccColor4F background;
    ccColor4B expected;
};

TEST_F(SpriteTest, opacity_colour_and_premultiplied_alpha_blend_over_the_background) {
    // Results follow source + background * (1 - alpha), with the source already scaled by alpha.
    // The half-transparent red gives red 128 and leaves 255 - 128 = 127 of the blue. In the last
    // case opacity 51 is 51 / 255 = 0.2, so white keeps 0.8 * 255 = 204 in red and green, while
    // blue gets 204 + 51 = 255.
    const BlendCase cases[] = {
        {"opaque white at half opacity over black", kWhite, 128, ccWHITE, {0, 0, 0, 1}, {128, 128, 128, 255}},
        {"half-transparent red texel over blue", {255, 0, 0, 128}, 255, ccWHITE, {0, 0, 1, 1}, {128, 0, 127, 255}},
        {"white tinted red", kWhite, 255, ccRED, {0, 0, 0, 1}, kRed},
        {"transparent texel leaves the background", {255, 255, 255, 0}, 255, ccWHITE, {0, 1, 0, 1}, kGreen},
        {"tint and opacity together over white", kWhite, 51, ccc3(0, 0, 255), {1, 1, 1, 1}, {204, 204, 255, 255}},
    };
    for (const auto& c : cases) {
        auto bytes = lvtest::makeSolidPNG(4, 4, c.texel);
        CCRefPtr<CCImage> image = CCImage::create();
        ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
        CCTexture2D* t = CCTextureCache::sharedTextureCache()->addUIImage(image, nullptr);
        // The expected values cover the premultiplied path; the straight-alpha path has its own
        // test below.
        ASSERT_TRUE(t->hasPremultipliedAlpha());
        CCSprite* s = CCSprite::createWithTexture(t);
        s->setPosition(50, 50);
        s->setOpacity(c.opacity);
        s->setColor(c.color);
        gl.setClearColor(c.background);
        drawAlone(s);
        EXPECT_EQ(gl.pixelAt(50, 50), c.expected) << c.what;
    }
}

TEST_F(SpriteTest, a_straight_alpha_texture_blends_by_source_alpha_without_premultiplying_the_colour) {
    const uint8_t texel[4] = {255, 0, 0, 128};  // straight alpha: full red at half coverage
    // The object from new already carries one reference, which adopt takes over without adding
    // another.
    CCRefPtr<CCTexture2D> t = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    // The last argument marks the data as not premultiplied, and the blend function checked below
    // depends on it.
    ASSERT_TRUE(t->initWithData(texel, 1, 1, CCSize(1, 1), false));
    CCSprite* s = CCSprite::createWithTexture(t);
    EXPECT_FALSE(s->isOpacityModifyRGB());
    EXPECT_EQ(s->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    // A 1 × 1 sprite centred on (50, 50) would cover only part of pixel 50. Scaled by 4 it spans
    // 48 to 52 and covers the pixel whole.
    s->setScale(4);
    s->setPosition(50, 50);
    gl.setClearColor({0, 0, 1, 1});
    drawAlone(s);
    ccColor4B c = gl.pixelAt(50, 50);
    // Source alpha 128 / 255 gives 255 * 128 / 255 = 128 of red and leaves 127 of the blue.
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.b, 127);
    s->setOpacity(0);  // the colour is not scaled, but the alpha is: nothing shows
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(50, 50), kBlue);
}

TEST_F(SpriteTest, a_named_animation_frame_becomes_the_display_frame) {
    std::string path = writePicture("q.png", 8, 8, quadrant);
    CCTexture2D* t = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    CCArray* frames = CCArray::create();
    frames->addObject(CCSpriteFrame::createWithTexture(t, CCRect(0, 0, 4, 4)));  // red
    frames->addObject(CCSpriteFrame::createWithTexture(t, CCRect(4, 4, 4, 4)));  // white
    // The animation is stored under a name because the sprite looks it up by that name, not by
    // pointer.
    CCAnimationCache::sharedAnimationCache()->addAnimation(CCAnimation::createWithSpriteFrames(frames, 0.1f), "blink");
    CCSprite* s = CCSprite::createWithTexture(t);
    s->setAnchorPoint(CCPointZero);
    // Frame indexes start at 0, so 1 picks the second frame, the white quadrant.
    s->setDisplayFrameWithAnimationName("blink", 1);
    EXPECT_EQ(s->getTextureRect(), CCRect(4, 4, 4, 4));
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(1, 1), kWhite);
    lvtest::LogCapture log;
    // With two frames, index 2 is one past the end. The call must log and leave the current
    // rectangle as it was.
    s->setDisplayFrameWithAnimationName("blink", 2);
    EXPECT_TRUE(log.contains("has no frame 2"));
    EXPECT_EQ(s->getTextureRect(), CCRect(4, 4, 4, 4)) << "a missing frame changes nothing";
}

TEST_F(SpriteTest, a_texture_rectangle_shows_only_that_part_and_sets_the_content_size) {
    std::string path = writePicture("q.png", 8, 8, quadrant);
    // Texture y starts at the top of the picture, so (4, 0) is the upper right quadrant.
    CCSprite* s = CCSprite::create(path.c_str(), CCRect(4, 0, 4, 4));  // the green quadrant
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), CCSize(4, 4));
    s->setAnchorPoint(CCPointZero);
    s->setPosition(20, 20);
    drawAlone(s);
    for (auto p : {CCPoint(20, 20), CCPoint(23, 23)}) EXPECT_EQ(gl.pixelAt(p.x, p.y), kGreen);
    // The sprite is now 4 wide and ends at x 23, so column 24 shows the background.
    EXPECT_EQ(gl.pixelAt(24, 20), kBlack);
    // A gauge shrinks its rectangle: the left half of the bottom row of quadrants.
    s->setTextureRect(CCRect(0, 4, 4, 4));
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(21, 21), kBlue);
}

TEST_F(SpriteTest, a_rotated_sheet_frame_draws_upright) {
    // The sheet stores a 6 × 2 frame turned clockwise: 2 wide, 6 high in the texture. The frame's left
    // end (red) lies at the top of the stored column, its right end (green) at the bottom.
    auto pixel = [](int, int y) { return y < 3 ? kRed : kGreen; };
    auto bytes = lvtest::makePNG(2, 6, pixel);
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* t = CCTextureCache::sharedTextureCache()->addUIImage(image, "sheet");
    // The rectangle gives the upright size, 6 × 2, although the texture region is 2 × 6. The
    // rotated flag tells the sprite to swap the two when it reads the texture.
    CCSpriteFrame* f = CCSpriteFrame::createWithTexture(t, CCRect(0, 0, 6, 2), true, CCPointZero, CCSize(6, 2));
    CCSprite* s = CCSprite::createWithSpriteFrame(f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), CCSize(6, 2));
    s->setAnchorPoint(CCPointZero);
    s->setPosition(30, 30);
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(30, 30), kRed);
    // Upright, the red half fills x 30..32 and the green half x 33..35.
    EXPECT_EQ(gl.pixelAt(35, 31), kGreen);
    EXPECT_EQ(gl.pixelAt(30, 32), kBlack);  // only 2 high
}

TEST_F(SpriteTest, a_trimmed_frame_is_placed_by_its_offset_inside_the_untrimmed_size) {
    auto bytes = lvtest::makeSolidPNG(2, 2, kWhite);
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* t = CCTextureCache::sharedTextureCache()->addUIImage(image, "dot");
    // A 2 × 2 picture trimmed out of 10 × 10, its centre 3 right and 2 up of the untrimmed centre.
    CCSpriteFrame* f = CCSpriteFrame::createWithTexture(t, CCRect(0, 0, 2, 2), false, CCPoint(3, 2), CCSize(10, 10));
    CCSprite* s = CCSprite::createWithSpriteFrame(f);
    EXPECT_EQ(s->getContentSize(), CCSize(10, 10));
    // The offset runs from the lower left of the untrimmed box to that of the picture: (10 - 2) /
    // 2 + 3 = 7 across and (10 - 2) / 2 + 2 = 6 up. Placed at (100, 100), the picture covers x
    // 107..108 and y 106..107.
    EXPECT_EQ(s->getOffsetPosition(), CCPoint(7, 6));
    s->setAnchorPoint(CCPointZero);
    s->setPosition(100, 100);
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(107, 106), kWhite);
    EXPECT_EQ(gl.pixelAt(108, 107), kWhite);
    EXPECT_EQ(gl.pixelAt(106, 106), kBlack);
    EXPECT_TRUE(s->isFrameDisplayed(f));
}

TEST_F(SpriteTest, a_sprite_without_texture_draws_a_solid_colour_rectangle) {
    CCSprite* s = CCSprite::create();
    ASSERT_NE(s, nullptr);
    // Without a texture there is no picture to take a size from, so the rectangle alone decides
    // what is filled.
    s->setTextureRect(CCRect(0, 0, 20, 10));
    s->setColor(ccc3(0, 255, 0));
    s->setAnchorPoint(CCPointZero);
    s->setPosition(200, 300);
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(200, 300), kGreen);
    EXPECT_EQ(gl.pixelAt(219, 309), kGreen);
    EXPECT_EQ(gl.pixelAt(220, 305), kBlack);
    s->setOpacity(0);
    drawAlone(s);
    EXPECT_EQ(gl.pixelAt(205, 305), kBlack);
}

TEST_F(SpriteTest, an_unknown_file_or_frame_name_makes_no_sprite_and_logs_the_name) {
    lvtest::LogCapture log;
    // Failure is a null result plus a log line with the requested name, so callers have to check
    // the pointer.
    EXPECT_EQ(CCSprite::create((dir.str() + "/missing.png").c_str()), nullptr);
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_EQ(CCSprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_TRUE(log.contains("nowhere.png"));
}

TEST_F(SpriteTest, children_follow_the_parent_transform) {
    std::string path = writePicture("q.png", 8, 8, quadrant);
    CCSprite* parent = CCSprite::create(path.c_str());
    CCSprite* child = CCSprite::create(path.c_str());
    parent->setAnchorPoint(CCPointZero);
    parent->setPosition(300, 300);
    parent->setScale(2);
    child->setAnchorPoint(CCPointZero);
    child->setPosition(20, 0);  // 40 to the right in the parent's scaled space
    parent->addChild(child);
    drawAlone(parent);
    // The parent's scale applies to the child's offset and size: it starts at 300 + 2 * 20 = 340
    // and is 2 * 8 = 16 wide, ending at 355. The parent itself ends at 315, so these probes see
    // only the child.
    EXPECT_EQ(gl.pixelAt(340, 300), kBlue);   // child's bottom-left
    EXPECT_EQ(gl.pixelAt(355, 315), kGreen);  // child's top-right, 16 × 16 on screen
    EXPECT_EQ(gl.pixelAt(356, 300), kBlack);
}

}  // namespace
