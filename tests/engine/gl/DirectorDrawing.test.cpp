// The director's frame drawn for real: show-all letter-boxing, the view's scissor, and the two
// transitions' drawing.

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLayerColor.h"
#include "CCScene.h"
#include "CCTransitionFade.h"
#include "CCTransitionScene.h"
#include "GLTestSupport.h"

namespace {

constexpr ccColor4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

CCScene* sceneOf(ccColor4B colour) {
    CCScene* s = CCScene::create();
    // The layer covers the full design area, so wherever a test probes inside that area the colour
    // tells which scene was drawn.
    s->addChild(CCLayerColor::create(colour, lvtest::kDesignWidth, lvtest::kDesignHeight));
    return s;
}

class DirectorDrawingTest : public lvtest::GLTest {
protected:
    DirectorDrawingTest() = default;
    DirectorDrawingTest(int w, int h) : lvtest::GLTest(w, h) {}
    void SetUp() override {
        // The base fixture runs first because it prepares the GL side that the view belongs to;
        // only then is the view handed to the director, which needs it before runWithScene and
        // mainLoop.
        lvtest::GLTest::SetUp();
        director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
    }
    void TearDown() override { CCDirector::purgeDirector(); }
    CCDirector* director = nullptr;
};

class LetterBoxTest : public DirectorDrawingTest {
protected:
    LetterBoxTest() : DirectorDrawingTest(720, 1280) {}
};

TEST_F(LetterBoxTest, show_all_fits_the_design_area_into_a_720_by_1280_frame_with_bars_above_and_below) {
    director->runWithScene(sceneOf(kRed));
    director->mainLoop(1.f / 30);
    // Scale 720 / 640 = 1.125; the design height becomes 1233 of 1280 pixels, centred.
    EXPECT_FLOAT_EQ(gl.scale(), 1.125f);
    // The bars are (1280 - 1233) / 2, about 23 pixels each. Rows 5 and 1275 therefore lie in the
    // bars, while 30 and 1250 are just inside the scene. framePixel takes frame pixels; pixelAt
    // below takes design points, so (639, 1095) is the far corner of the scene.
    const struct {
        int x, y;
        ccColor4B colour;
    } probes[] = {{360, 5, kBlack},  {360, 1275, kBlack}, {360, 640, kRed}, {0, 640, kRed},
                  {719, 640, kRed}, {360, 30, kRed},     {360, 1250, kRed}};
    for (const auto& p : probes) EXPECT_EQ(gl.framePixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    EXPECT_EQ(gl.pixelAt(0, 0), kRed);
    EXPECT_EQ(gl.pixelAt(639, 1095), kRed);
    EXPECT_EQ(gl.frameSize(), CCSize(720, 1280));
}

TEST_F(DirectorDrawingTest, the_views_scissor_in_points_clips_drawing_until_it_is_disabled) {
    director->runWithScene(sceneOf(kRed));
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // The rectangle owns x 100..149 and y 200..259. The probes take its first and last points,
    // then one point past the left edge (99) and one past the top (260).
    view->setScissorInPoints(100, 200, 50, 60);
    view->setScissorEnabled(true);
    director->mainLoop(1.f / 30);
    EXPECT_EQ(gl.pixelAt(100, 200), kRed);
    EXPECT_EQ(gl.pixelAt(149, 259), kRed);
    EXPECT_EQ(gl.pixelAt(99, 220), kBlack);
    EXPECT_EQ(gl.pixelAt(120, 260), kBlack);
    EXPECT_EQ(gl.pixelAt(400, 800), kBlack) << "the clear reaches the whole frame, drawing only the scissor";
    view->setScissorEnabled(false);
    director->mainLoop(1.f / 30);
    EXPECT_EQ(gl.pixelAt(400, 800), kRed);
}

TEST_F(DirectorDrawingTest, a_cross_fade_at_its_midpoint_shows_half_of_each_scene) {
    director->runWithScene(sceneOf(kRed));
    director->mainLoop(1.f / 30);
    CCTransitionCrossFade* fade = CCTransitionCrossFade::create(0.5f, sceneOf(kBlue));
    // The reference keeps the transition alive after the director has moved on to the in scene,
    // because the second loop still asks it for getInScene().
    CCRefPtr<CCTransitionCrossFade> keep = fade;
    director->replaceScene(fade);
    // Steps of 0.125 s in a 0.5 s fade are exact in binary, so progress lands on 0.5 itself. The
    // limit of 10 turns a stalled transition into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && fade->getProgress() < 0.5f; ++i) director->mainLoop(0.125f);
    ASSERT_FLOAT_EQ(fade->getProgress(), 0.5f);
    // Out scene (red) at opacity 128 over the in scene (blue).
    EXPECT_EQ(gl.pixelAt(320, 548), ccc4(128, 0, 127, 255));
    for (int i = 0; i < 10 && director->getRunningScene() != keep->getInScene(); ++i) director->mainLoop(0.125f);
    // One more frame, so that the pixel read next comes from a frame drawn with the in scene
    // already running.
    director->mainLoop(0.125f);
    EXPECT_EQ(gl.pixelAt(320, 548), kBlue);
}

TEST_F(DirectorDrawingTest, a_fade_through_white_covers_the_out_scene_then_uncovers_the_in_scene) {
    director->runWithScene(sceneOf(kRed));
    director->mainLoop(1.f / 30);
    CCTransitionFade* fade = CCTransitionFade::create(2.0f, sceneOf(kBlue), ccWHITE);
    CCRefPtr<CCTransitionFade> keep = fade;
    director->replaceScene(fade);
    struct Step {
        float progress;
        // The white cover is half opaque at 0.25, giving red (255, 128, 128), full at 0.5, and
        // half gone at 0.75, over blue by then. Each 0.25 s frame advances the 2 s fade by 0.125,
        // so all three values are hit exactly.
        ccColor4B colour;
    } steps[] = {{0.25f, ccc4(255, 128, 128, 255)}, {0.5f, ccc4(255, 255, 255, 255)}, {0.75f, ccc4(128, 128, 255, 255)}};
    for (const auto& s : steps) {
        for (int i = 0; i < 20 && fade->getProgress() < s.progress; ++i) director->mainLoop(0.25f);
        ASSERT_FLOAT_EQ(fade->getProgress(), s.progress);
        // The frame's own alpha is not shown; compare what the screen shows.
        ccColor4B shown = gl.pixelAt(320, 548);
        shown.a = 255;
        EXPECT_EQ(shown, s.colour) << "at progress " << s.progress;
    }
}

}  // namespace
