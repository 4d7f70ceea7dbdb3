/*
 * Checks how the renderer gathers quads into draw calls without changing the picture. Nodes hand
 * over quads while the scene is visited, and neighbours that share texture, blend function and
 * program go out in one call; a change of state, uniform or scissor, or a node that draws for
 * itself, ends the run. The tests build small scenes from an atlas of coloured cells, count the
 * calls through CCGLStateCache and read pixels where order or clipping shows. The culling tests
 * cover quads and whole subtrees that lie out of view.
 */
#include "CCRenderer.h"

#include "CCClippingNode.h"
#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCDrawNode.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLayerColor.h"
#include "CCMatrixStack.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCShaders.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"
#include "GLTestSupport.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr ccColor4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
                    kBlack{0, 0, 0, 255};

// Allows a difference of one in each channel, since the rounding of opacity and blending can
// differ by that much between GL drivers.
bool near(ccColor4B a, ccColor4B b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && std::abs(a.a - b.a) <= 1;
}

// A premultiplied texture of 8 x 8 cells side by side, one colour each.
CCRefPtr<CCTexture2D> cells(const std::vector<ccColor4B>& colours) {
    const int w = static_cast<int>(colours.size()) * 8, h = 8;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Eight columns belong to one colour: x = 17 gives 17 / 8 = 2, the third cell.
            const ccColor4B c = colours[static_cast<size_t>(x / 8)];
            // Rows are packed without padding. With four cells w is 32, so pixel (17, 1) starts at
            // byte (32 + 17) * 4 = 196.
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    auto t = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    EXPECT_TRUE(t->initWithData(rgba.data(), w, h, CCSize(static_cast<float>(w), static_cast<float>(h)), true));
    // Puts the pixels on the reload list, so the texture can be filled again after the context is
    // lost; the context-loss test depends on it.
    CCTextureReloadList::addPixels(t, rgba.data(), rgba.size());
    return t;
}

// Cell i of the texture as a sprite whose lower-left corner is at (x, y), side long.
CCSprite* cell(CCTexture2D* texture, int i, float x, float y, float side) {
    CCSprite* s = CCSprite::createWithTexture(texture, CCRect(static_cast<float>(i * 8), 0, 8, 8));
    // With the anchor in the lower-left corner, scaling grows the sprite up and to the right and
    // leaves (x, y) in place. The cell is 8 units wide, so a side of 32 means a scale of 4.
    s->setAnchorPoint(CCPointZero);
    s->setPosition(x, y);
    s->setScale(side / 8);
    return s;
}

class RendererTest : public lvtest::GLTest {
protected:
    // Resets the counters just before drawing, so the result covers this one frame. The picture
    // stays in the frame, and gl.pixelAt can probe it afterwards.
    unsigned int drawCalls(CCNode* scene) {
        CCGLStateCache::resetDrawCalls();
        gl.drawNode(scene);
        return CCGLStateCache::drawCalls();
    }
    CCRefPtr<CCNode> root = CCNode::create();
    // Cells 0 to 3 are red, blue, green and white; the tests pick colours by these numbers.
    CCRefPtr<CCTexture2D> atlas = cells({kRed, kBlue, kGreen, kWhite});
    CCRefPtr<CCTexture2D> other = cells({kGreen});
};

TEST_F(RendererTest, interleaved_textures_and_blend_modes_keep_their_order_where_they_overlap) {
    // A (atlas) below B (another texture, added on) below C (atlas again, half transparent): A and C share
    // every state, and only the order keeps C on top of B.
    root->addChild(cell(atlas, 0, 100, 100, 32));
    // A covers x 100..132, B 116..148 and C 124..156. That gives A alone up to 116, A and B up to
    // 124, all three up to 132, B and C up to 148 and then C alone, with one probe in each
    // stretch.
    CCSprite* b = cell(other, 0, 116, 100, 32);
    b->setBlendFunc({GL_ONE, GL_ONE});
    root->addChild(b);
    CCSprite* c = cell(atlas, 1, 124, 100, 32);
    c->setOpacity(128);
    root->addChild(c);
    EXPECT_EQ(3u, drawCalls(root));
    // Worked for x = 128: red plus green is (255, 255, 0). C is blue at 128 / 255, about a half,
    // which leaves 127 of red and green and puts 128 of blue on top.
    const struct {
        float x;
        ccColor4B colour;
        const char* what;
    } probes[] = {
        {108, kRed, "A alone"},
        {120, {255, 255, 0, 255}, "B added onto A"},
        {128, {127, 127, 128, 255}, "C over B over A"},
        {140, {0, 127, 128, 255}, "C over B"},
        {150, {0, 0, 128, 255}, "C alone"},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(gl.pixelAt(p.x, 110), p.colour)) << p.what << ": " << gl.pixelAt(p.x, 110);
}

TEST_F(RendererTest, a_clipping_node_inside_a_run_of_one_texture_draws_around_it_and_clips_only_its_content) {
    // S1, the clipped S2 and S3 all share one texture and state; the clipping node splits their run.
    root->addChild(cell(atlas, 0, 100, 100, 200));
    // The stencil covers 150..200 both ways, while S1 and S2 both cover 100..300, so blue may show
    // only in that small square.
    CCLayerColor* stencil = CCLayerColor::create(ccc4(255, 255, 255, 255), 50, 50);
    stencil->setPosition(150, 150);
    CCClippingNode* clip = CCClippingNode::create(stencil);
    clip->addChild(cell(atlas, 1, 100, 100, 200));
    root->addChild(clip);
    // S3 covers 250..350: (260, 260) lies over S1 and (320, 320) over the bare frame. Green at
    // both shows that it is on top and free of the stencil.
    root->addChild(cell(atlas, 2, 250, 250, 100));
    EXPECT_EQ(4u, drawCalls(root)) << "S1, the stencil, S2, S3";
    EXPECT_EQ(kRed, gl.pixelAt(120, 120)) << "S1 outside the stencil: drawn before the clip, not clipped";
    EXPECT_EQ(kBlue, gl.pixelAt(170, 170)) << "S2 inside the stencil";
    EXPECT_EQ(kRed, gl.pixelAt(140, 270)) << "S2 clipped away outside it";
    EXPECT_EQ(kGreen, gl.pixelAt(260, 260)) << "S3 after the clip, not clipped";
    EXPECT_EQ(kGreen, gl.pixelAt(320, 320));
}

TEST_F(RendererTest, a_uniform_changed_between_two_quads_of_one_program_reaches_only_the_later_one) {
    static const char* const tintFrag = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec4 u_tint;
void main() { gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord) * u_tint; }
)";
    CCRefPtr<CCGLProgram> program = CCGLProgram::createWithSources(ccPositionTextureColor_vert, tintFrag);
    ASSERT_TRUE(program);
    const GLint tint = program->getUniformLocationForName("u_tint");
    program->use();
    // A tint of all ones leaves the colour alone, so the white cell drawn before the change stays
    // white.
    program->setUniformLocationWith4f(tint, 1, 1, 1, 1);
    // A node that changes the uniform while the scene draws, as a custom draw may.
    struct Tinter : CCNode {
        void draw() override {
            // The first sprite's quad was handed over earlier and may still be waiting here. It
            // has to go out before the new tint is written, or it would turn green as well.
            program->use();
            program->setUniformLocationWith4f(location, 0, 1, 0, 1);
        }
        // Borrowed; the test's CCRefPtr keeps the program alive while the node draws.
        CCGLProgram* program = nullptr;
        GLint location = -1;
    };
    auto tinter = CCRefPtr<Tinter>::adopt(new Tinter());
    tinter->program = program;
    tinter->location = tint;
    CCSprite* before = cell(atlas, 3, 100, 100, 16);
    CCSprite* after = cell(atlas, 3, 200, 100, 16);
    before->setShaderProgram(program);
    after->setShaderProgram(program);
    // Children are drawn in the order they are added, which puts the change between the two
    // sprites.
    root->addChild(before);
    root->addChild(tinter);
    root->addChild(after);
    gl.drawNode(root);
    EXPECT_EQ(kWhite, gl.pixelAt(108, 108)) << "drawn with the value in force when it was handed over";
    EXPECT_EQ(kGreen, gl.pixelAt(208, 108));
}

TEST_F(RendererTest, draw_calls_of_small_scenes) {
    // Cells 0, 1 and 2 start at x = 10, 30 and 50 and are 16 wide, so they do not overlap and the
    // number of calls depends on state and order alone.
    auto sprite = [this](int i) { return cell(atlas, i, static_cast<float>(10 + 20 * i), 10, 16); };
    const struct Case {
        const char* scene;
        // Fills an empty root. The order of adding matters, as a run joins only quads that follow
        // each other.
        std::function<void(CCNode*)> build;
        unsigned int calls;
    } cases[] = {
        {"nothing", [](CCNode*) {}, 0},
        {"three pictures of one atlas", [&](CCNode* r) { for (int i : {0, 1, 2}) r->addChild(sprite(i)); }, 1},
        {"one atlas, another texture, the atlas",
         [&](CCNode* r) {
             r->addChild(sprite(0));
             // The two atlas sprites are not joined across this one, although nothing overlaps:
             // the renderer keeps the order and does not look for quads it could move.
             r->addChild(cell(other, 0, 100, 100, 16));
             r->addChild(sprite(1));
         },
         3},
        {"two of one texture then two of another",
         [&](CCNode* r) {
             r->addChild(sprite(0));
             r->addChild(sprite(1));
             r->addChild(cell(other, 0, 100, 100, 16));
             r->addChild(cell(other, 0, 140, 100, 16));
         },
         2},
        {"a different blend function in the middle",
         [&](CCNode* r) {
             r->addChild(sprite(0));
             CCSprite* added = sprite(1);
             added->setBlendFunc({GL_ONE, GL_ONE});
             r->addChild(added);
             r->addChild(sprite(2));
         },
         3},
        {"colour layers and textureless sprites batch with each other",
         [&](CCNode* r) {
             r->addChild(CCLayerColor::create(ccc4(0, 0, 255, 255), 50, 50));
             // A sprite without a texture is a plain box like the layers around it. The half alpha
             // of the last layer does not split the run either.
             CCSprite* box = CCSprite::create();
             box->setTextureRect(CCRect(0, 0, 20, 20));
             r->addChild(box);
             r->addChild(CCLayerColor::create(ccc4(255, 0, 0, 128), 30, 30));
         },
         1},
        {"a draw node between two pictures",
         [&](CCNode* r) {
             r->addChild(sprite(0));
             // A draw node issues its own call, so the waiting quad goes out before it and the
             // second picture starts a new run: 1 + 1 + 1 = 3.
             CCDrawNode* dots = CCDrawNode::create();
             dots->drawDot(CCPoint(300, 300), 10, ccc4f(1, 1, 1, 1));
             r->addChild(dots);
             r->addChild(sprite(1));
         },
         3},
    };
    for (const Case& c : cases) {
        // A new root for each case, so nodes of the one before are not counted.
        CCRefPtr<CCNode> scene = CCNode::create();
        c.build(scene);
        EXPECT_EQ(c.calls, drawCalls(scene)) << c.scene;
    }
}

TEST_F(RendererTest, the_batch_draws_the_same_after_the_gl_context_is_lost) {
    for (int i = 0; i < 4; ++i) root->addChild(cell(atlas, i, 40.f * i, 40, 32));
    gl.drawNode(root);
    const std::vector<uint8_t> before = gl.frameRGBA();
    ASSERT_TRUE(gl.loseContext());
    gl.drawNode(root);
    // The whole frame is compared byte for byte, so the texture, the program and the batch's own
    // GL objects all have to be back, with nothing shifted.
    EXPECT_EQ(before, gl.frameRGBA());
}

// --- culling ---------------------------------------------------------------------------------------------------

TEST_F(RendererTest, quads_wholly_outside_the_view_are_dropped_and_those_reaching_into_it_draw_their_inside_part) {
    // The sprites have a side of 32. At x = -40 one ends at -8 and is wholly outside, while at x =
    // -16 it reaches 16 into the view. The view is 1096 high, so at y = 1080 the lower 16 still
    // show.
    const struct {
        float x, y;
        bool drawn;
        const char* where;
    } cases[] = {
        {-40, 500, false, "left of the view"},
        {660, 500, false, "right of it"},
        {300, -40, false, "below it"},
        {300, 1100, false, "above it"},
        {-16, 500, true, "half across the left edge"},
        {300, 1080, true, "half across the top edge"},
    };
    for (const auto& c : cases) {
        CCRefPtr<CCNode> scene = CCNode::create();
        scene->addChild(cell(atlas, 0, c.x, c.y, 32));
        // drawCalls resets the counters of CCGLStateCache; the cull count is kept by the renderer
        // and needs its own reset.
        CCRenderer::resetStatistics();
        EXPECT_EQ(c.drawn ? 1u : 0u, drawCalls(scene)) << c.where;
        EXPECT_EQ(c.drawn ? 0u : 1u, CCRenderer::quadsCulled()) << c.where;
    }
    // The frame still holds the last case, whose sprite starts at y = 1080: 1090 is inside it and
    // 1070 is below it.
    EXPECT_EQ(kRed, gl.pixelAt(308, 1090)) << "the inside part of the last one";
    EXPECT_EQ(kBlack, gl.pixelAt(300, 1070));
}

TEST_F(RendererTest, quads_outside_the_scissor_are_dropped_inside_the_viewport_too) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // The scissor spans 100..300 both ways. The sprite at 400 is dropped, and the one covering
    // 280..320 is kept because its corner reaches in.
    view->setScissorInPoints(100, 100, 200, 200);
    view->setScissorEnabled(true);
    root->addChild(cell(atlas, 0, 120, 120, 32));   // inside
    root->addChild(cell(atlas, 1, 400, 120, 32));   // right of the scissor
    root->addChild(cell(atlas, 2, 280, 280, 40));   // across its corner
    // Drawn as the director draws, under the view's viewport and scissor.
    ccMatrixMode(CCMatrixMode::Projection);
    ccLoadMatrix(CCMat4::orthographic(0, lvtest::kDesignWidth, 0, lvtest::kDesignHeight, -1024, 1024));
    ccMatrixMode(CCMatrixMode::ModelView);
    CCRenderer::resetStatistics();
    CCGLStateCache::resetDrawCalls();
    root->visit();
    // Quads still waiting are sent by this flush, so it has to come while the scissor is on.
    CCRenderer::flush();
    view->setScissorEnabled(false);
    EXPECT_EQ(1u, CCRenderer::quadsCulled());
    // The two quads that are kept share the atlas and the scissor, so they go out together.
    EXPECT_EQ(1u, CCGLStateCache::drawCalls());
}

// Clips its children through the GL view's scissor stack, as clipping layers do.
struct ScissorNode : CCNode {
    static CCRefPtr<ScissorNode> make(const CCRect& clip) {
        auto n = CCRefPtr<ScissorNode>::adopt(new ScissorNode());
        (void)n->init();
        n->clip = clip;
        return n;
    }
    // The clip encloses the whole visit, children included. Push and pop have to pair up: a
    // scissor left on the stack would go on clipping the siblings drawn afterwards.
    void visit() override {
        CCEGLView::sharedOpenGLView()->pushScissor(clip);
        CCNode::visit();
        CCEGLView::sharedOpenGLView()->popScissor();
    }
    // Handed to the view as it stands, without being moved by the node's own position.
    CCRect clip;
};

TEST_F(RendererTest, a_run_of_one_texture_crossing_nested_scissor_pushes_and_pops_clips_each_quad_by_its_own_clip) {
    // Every sprite is cut from one atlas, so without the breaks the whole scene would be one run drawn
    // under whatever scissor is in force at the end.
    root->addChild(cell(atlas, 0, 100, 100, 32));  // red, before any clip
    // The outer clip spans x 150..170 and y 90..190, the inner one x 160..260 and y 140..180.
    // Nested clips intersect, so the white sprite is left with x 160..170 and y up to 180.
    CCRefPtr<ScissorNode> outer = ScissorNode::make(CCRect(150, 90, 20, 100));
    CCRefPtr<ScissorNode> inner = ScissorNode::make(CCRect(160, 140, 100, 40));
    inner->addChild(cell(atlas, 3, 140, 150, 32));  // white, inside both
    outer->addChild(inner);
    // The sprite spans x 140..172, so the outer clip cuts it on both sides and leaves 150..170.
    outer->addChild(cell(atlas, 1, 140, 100, 32));  // blue, after the inner clip ended
    root->addChild(outer);
    root->addChild(cell(atlas, 2, 200, 100, 32));  // green, after every clip
    // A push or a pop lies between each sprite and the next, so the four cannot share a call.
    EXPECT_EQ(4u, drawCalls(root));
    EXPECT_EQ(0u, CCEGLView::sharedOpenGLView()->getScissorDepth());
    const struct {
        float x, y;
        ccColor4B colour;
        const char* what;
    } probes[] = {
        {110, 110, kRed, "drawn before the first push, unclipped"},
        {145, 110, kBlack, "left of the outer clip"},
        {152, 110, kBlue, "inside the outer clip though outside the inner one: the pop restored the outer"},
        {169, 110, kBlue, "at the outer clip's right edge"},
        {171, 110, kBlack, "right of the outer clip"},
        {171, 160, kBlack, "inside the inner rectangle but right of the outer clip"},
        {155, 160, kBlack, "inside the outer clip but left of the inner one"},
        {165, 160, kWhite, "inside both"},
        {165, 181, kBlack, "above the inner clip"},
        {210, 110, kGreen, "drawn after the last pop, unclipped"},
    };
    for (const auto& p : probes) EXPECT_EQ(p.colour, gl.pixelAt(p.x, p.y)) << p.what;
}

TEST_F(RendererTest, a_subtree_declared_inside_its_box_is_skipped_while_the_box_is_outside_the_view) {
    // Counts the draws that reach it and paints nothing, so a skipped subtree shows as a number
    // and needs no pixels.
    struct Probe : CCNode {
        void draw() override { ++draws; }
        int draws = 0;
    };
    auto probe = [](CCNode* parent) {
        auto p = CCRefPtr<Probe>::adopt(new Probe());
        parent->addChild(p);
        // The parent holds a reference after addChild, so the raw pointer stays valid when the
        // local p goes.
        return p.get();
    };
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(200, 50));
    // A promise by the caller that no child reaches outside the content size. It lets the renderer
    // judge the whole subtree by this one box; a child sticking out would vanish together with it.
    row->setChildrenInsideBox(true);
    Probe* inRow = probe(row);
    root->addChild(row);
    CCNode* plain = CCNode::create();
    plain->setContentSize(CCSize(200, 50));
    Probe* inPlain = probe(plain);
    root->addChild(plain);

    // The boxes are 50 high: at -60 the top is at -10, still below the view, and at 1094 two
    // points remain under the upper edge at 1096.
    for (float y : {500.f, -60.f, 1094.f, 1100.f}) {
        row->setPosition(0, y);
        plain->setPosition(0, y);
        gl.drawNode(root);
    }
    EXPECT_EQ(2, inRow->draws) << "drawn at 500 and with 2 points showing at the top; skipped below and above";
    EXPECT_EQ(4, inPlain->draws) << "a node that declares nothing is always visited";
}

TEST_F(RendererTest, a_node_outside_the_view_still_runs_its_actions_and_shows_where_they_bring_it) {
    CCRefPtr<CCScene> scene = CCScene::create();
    // The scene is entered by hand because the director does not run it here. Actions stay paused
    // on a node that is not running, so this comes before runAction.
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(32, 32));
    row->setChildrenInsideBox(true);
    // From -200 a row 32 wide ends at -168, so it is skipped in the first frames, until the move
    // brings it in.
    row->setPosition(-200, 100);
    CCSprite* sprite = cell(atlas, 1, 0, 0, 32);
    row->addChild(sprite);
    scene->addChild(row);
    sprite->runAction(CCFadeTo::create(0.5f, 255));
    // Starts from 0 so that 255 at the end can come only from the action.
    sprite->setOpacity(0);
    row->runAction(CCMoveTo::create(1, CCPoint(100, 100)));
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    // An action's first step counts as time 0. Taking it here leaves the loop's 20 steps of 0.1 s,
    // 2 s in all, for a move of 1 s and a fade of 0.5 s.
    scheduler->update(0);
    for (int i = 0; i < 20; ++i) {
        gl.drawNode(scene);
        scheduler->update(0.1f);
    }
    EXPECT_EQ(CCPoint(100, 100), row->getPosition());
    EXPECT_EQ(255, sprite->getOpacity()) << "the child's own action ran while its row was skipped";
    gl.drawNode(scene);
    EXPECT_EQ(kBlue, gl.pixelAt(110, 110));
    // The director's action manager outlives this test, so the scene is left and its actions are
    // removed by hand.
    scene->onExit();
    scene->cleanup();
}

}  // namespace
