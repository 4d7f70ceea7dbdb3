/*
 * Draws small node trees and reads single pixels back to see which parts of the content a stencil
 * lets through. The helpers build a rectangular stencil and a clip around one content node, and
 * the tests vary the alpha threshold, inversion and nesting. Content is mostly red on a black
 * background, so a pixel's colour tells whether content reached it. Nested clips share static
 * stencil bookkeeping, which has to be back at zero after drawing.
 */
#include "CCClippingNode.h"

#include "CCImage.h"
#include "CCLayerColor.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "GLTestSupport.h"

namespace {

constexpr ccColor4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

// A solid rectangle stencil in node space.
CCSprite* box(float x, float y, float w, float h) {
    // Without a picture the sprite takes its size from the texture rectangle. The zero anchor
    // makes x and y its lower-left corner, so it covers x to x + w.
    CCSprite* s = CCSprite::create();
    s->setTextureRect(CCRect(0, 0, w, h));
    s->setAnchorPoint(CCPointZero);
    s->setPosition(x, y);
    return s;
}

CCClippingNode* clipOver(CCNode* stencil, CCNode* content) {
    CCClippingNode* clip = CCClippingNode::create(stencil);
    clip->addChild(content);
    return clip;
}

class ClippingTest : public lvtest::GLTest {};

TEST_F(ClippingTest, content_shows_inside_the_stencil_and_not_outside) {
    // A solid stencil clips the same with or without the alpha test.
    for (float threshold : {1.0f, 0.01f}) {
        CCClippingNode* clip = clipOver(box(20, 20, 30, 40), CCLayerColor::create(ccc4(255, 0, 0, 255), 100, 100));
        clip->setPosition(100, 100);
        clip->setAlphaThreshold(threshold);
        gl.drawNode(clip);
        EXPECT_EQ(gl.pixelAt(120, 120), kRed) << threshold;
        // The last pixel inside the stencil's upper right corner: 100 + 20 + 30 - 1 = 149 and 100
        // + 20 + 40 - 1 = 159. The black checks at 150 and 160 lie one pixel further out.
        EXPECT_EQ(gl.pixelAt(149, 159), kRed) << threshold;
        EXPECT_EQ(gl.pixelAt(119, 130), kBlack) << threshold;
        EXPECT_EQ(gl.pixelAt(150, 130), kBlack) << threshold;
        EXPECT_EQ(gl.pixelAt(130, 160), kBlack) << threshold;
        EXPECT_EQ(gl.pixelAt(190, 190), kBlack) << "the rest of the layer is clipped";
    }
}

TEST_F(ClippingTest, inverted_shows_content_everywhere_but_the_stencil) {
    CCClippingNode* clip = clipOver(box(20, 20, 30, 40), CCLayerColor::create(ccc4(255, 0, 0, 255), 100, 100));
    clip->setInverted(true);
    gl.drawNode(clip);
    EXPECT_EQ(gl.pixelAt(30, 30), kBlack);
    EXPECT_EQ(gl.pixelAt(10, 10), kRed);
    EXPECT_EQ(gl.pixelAt(90, 90), kRed);
}

TEST_F(ClippingTest, with_an_alpha_threshold_only_visible_texels_of_the_stencil_clip) {
    // 8 × 4 picture: left half transparent, right half opaque.
    auto bytes = lvtest::makePNG(8, 4, [](int x, int) { return x < 4 ? ccc4(0, 0, 0, 0) : ccc4(255, 255, 255, 255); });
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(image, "half");
    struct Case {
        float threshold;
        // At threshold 1 the transparent texels still count as stencil, so content shows there; at
        // 0.01 they are dropped and the left half stays black.
        ccColor4B leftHalf;
    } cases[] = {{1.0f, kRed}, {0.01f, kBlack}};
    for (const auto& c : cases) {
        CCSprite* stencil = CCSprite::createWithTexture(texture);
        stencil->setAnchorPoint(CCPointZero);
        stencil->setScale(10);  // 80 × 40
        CCClippingNode* clip = clipOver(stencil, CCLayerColor::create(ccc4(255, 0, 0, 255), 200, 200));
        clip->setAlphaThreshold(c.threshold);
        gl.drawNode(clip);
        // Scaled by 10, x = 10 falls in transparent texel 1 and x = 60 in opaque texel 6. x = 100
        // is past the 80-wide stencil but still within the 200-wide content.
        EXPECT_EQ(gl.pixelAt(10, 20), c.leftHalf) << "threshold " << c.threshold;
        EXPECT_EQ(gl.pixelAt(60, 20), kRed) << "threshold " << c.threshold;
        EXPECT_EQ(gl.pixelAt(100, 20), kBlack) << "threshold " << c.threshold;
        EXPECT_NE(stencil->getShaderProgram(), nullptr) << "the stencil gets its own program back";
    }
}

TEST_F(ClippingTest, nested_clips_show_only_the_intersection_and_leave_the_outer_clip_working) {
    // The inner stencil spans x 40 to 100 and the outer one 0 to 60, so just 40 to 60 is in both.
    CCClippingNode* inner = clipOver(box(40, 0, 60, 100), CCLayerColor::create(ccc4(255, 0, 0, 255), 100, 100));
    CCClippingNode* outer = clipOver(box(0, 0, 60, 100), inner);
    // A sibling drawn after the inner clip inside the outer one: clipped by the outer stencil only.
    CCLayerColor* after = CCLayerColor::create(ccc4(0, 255, 0, 255), 100, 20);
    after->setPosition(0, 150);
    // Drawn after the nested pair, so its green shows correctly only if they put the stencil state
    // back. Its stencil ends at x = 60 and cuts the 100-wide layer there.
    CCClippingNode* outerAgain = clipOver(box(0, 150, 60, 20), after);
    CCRefPtr<CCNode> root = CCNode::create();
    root->addChild(outer);
    root->addChild(outerAgain);
    gl.drawNode(root);
    EXPECT_EQ(gl.pixelAt(50, 50), kRed);
    EXPECT_EQ(gl.pixelAt(30, 50), kBlack) << "outside the inner stencil";
    EXPECT_EQ(gl.pixelAt(70, 50), kBlack) << "outside the outer stencil";
    EXPECT_EQ(gl.pixelAt(30, 160), ccc4(0, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(80, 160), kBlack);
    // The depth is static and outlives the nodes, so an unbalanced count would carry over into the
    // next clip drawn.
    EXPECT_EQ(CCClippingNode::currentLayer(), 0);
}

TEST_F(ClippingTest, a_clip_without_a_stencil_draws_its_children_as_they_are) {
    CCClippingNode* clip = CCClippingNode::create();
    clip->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 10, 10));
    gl.drawNode(clip);
    EXPECT_EQ(gl.pixelAt(5, 5), kRed);
}

}  // namespace
