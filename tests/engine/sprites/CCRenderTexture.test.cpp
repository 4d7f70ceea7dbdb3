/*
 * Paints a small offscreen target and checks its pixels through a copied image, through the sprite
 * on screen and through a saved PNG. The tests share one painted picture, red in a corner and blue
 * elsewhere, whose asymmetry exposes a flipped or shifted result. Image rows count from the top
 * while screen rows count from the bottom, so the same red corner has different coordinates in the
 * two kinds of probe.
 */
#include "CCRenderTexture.h"

#include "CCImage.h"
#include "CCLayerColor.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

class RenderTextureTest : public lvtest::GLTest {};

// A 10 × 6 target with red in its lower-left 5 × 3 corner.
CCRenderTexture* paintedTarget() {
    CCRenderTexture* rt = CCRenderTexture::create(10, 6);
    // The clear gives the blue background and must come before the layer is visited; only what is
    // visited before end() goes into the target.
    rt->beginWithClear(0, 0, 1, 1);
    CCLayerColor::create(ccc4(255, 0, 0, 255), 5, 3)->visit();
    rt->end();
    return rt;
}

TEST_F(RenderTextureTest, drawing_between_begin_and_end_lands_in_a_texture_of_the_exact_pixel_size) {
    CCRenderTexture* rt = paintedTarget();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getTexture()->getPixelsWide(), 10);
    EXPECT_EQ(rt->getTexture()->getPixelsHigh(), 6);
    CCImage* image = rt->newCCImage();
    ASSERT_NE(image, nullptr);
    auto at = [&](int x, int yFromTop) {
        // Rows are 10 pixels of 4 bytes, top row first: at(0, 5) starts at byte (5 * 10 + 0) * 4 =
        // 200.
        const uint8_t* p = image->getData().data() + (static_cast<size_t>(yFromTop) * 10 + x) * 4;
        return ccc4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(at(0, 5), ccc4(255, 0, 0, 255)) << "bottom-left is red";
    // Red is 3 rows high, so row 3 from the top is its uppermost row and column 4 its last.
    EXPECT_EQ(at(4, 3), ccc4(255, 0, 0, 255));
    EXPECT_EQ(at(5, 5), ccc4(0, 0, 255, 255));
    EXPECT_EQ(at(0, 0), ccc4(0, 0, 255, 255)) << "top row is the clear colour";
}

TEST_F(RenderTextureTest, the_frame_is_untouched_and_the_result_shows_upright_through_the_sprite) {
    CCRenderTexture* rt = paintedTarget();
    rt->setPosition(100, 100);
    gl.drawNode(rt);
    EXPECT_EQ(gl.pixelAt(100, 100), ccc4(255, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(104, 102), ccc4(255, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(100, 105), ccc4(0, 0, 255, 255));
    EXPECT_EQ(gl.pixelAt(110, 100), ccc4(0, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(0, 0), ccc4(0, 0, 0, 255)) << "nothing drawn into the target reached the frame";
}

TEST_F(RenderTextureTest, a_saved_picture_reads_back_the_same_pixels) {
    lvtest::TempDir dir;
    CCRenderTexture* rt = paintedTarget();
    std::string path = dir.str() + "/rt.png";
    ASSERT_TRUE(rt->saveToFile(path.c_str()));
    CCRefPtr<CCImage> back = CCImage::create();
    ASSERT_TRUE(back->initWithImageFile(path));
    EXPECT_EQ(back->getWidth(), 10);
    EXPECT_EQ(back->getData()[(5 * 10 + 0) * 4 + 0], 255);
}

TEST_F(RenderTextureTest, after_a_context_loss_the_target_works_again) {
    CCRenderTexture* rt = paintedTarget();
    CCRefPtr<CCRenderTexture> keep = rt;
    ASSERT_TRUE(gl.loseContext());
    rt->beginWithClear(0, 1, 0, 1);
    rt->end();
    CCImage* image = rt->newCCImage();
    ASSERT_NE(image, nullptr);
    // The earlier picture had blue here, with green 0, so a green byte of 255 can only come from
    // the clear after the context loss.
    EXPECT_EQ(image->getData()[1], 255);
    EXPECT_EQ(image->getData()[0], 0);
}

TEST_F(RenderTextureTest, a_size_that_cannot_be_drawn_is_refused) {
    lvtest::LogCapture log;
    EXPECT_EQ(CCRenderTexture::create(0, 10), nullptr);
    EXPECT_TRUE(log.contains("0 x 10"));
}

}  // namespace
