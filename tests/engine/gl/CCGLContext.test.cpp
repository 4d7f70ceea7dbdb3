/*
 * Checks the life of a GL context, headless and in an SDL window: creation, drawing and reading
 * back, loss and rebuild, and input events. The tests own the context themselves, since making it,
 * dropping it and finding none current is part of what they check. A loss takes two steps:
 * loseAndRecreate replaces the GL context under the same object and raises the generation, and the
 * texture cache's reload then calls the recreate listeners.
 */
#include "CCGLContext.h"

#include "CCTextureCache.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

#include <SDL.h>

#include <cstdlib>

namespace {

TEST(GLContext, a_headless_context_draws_into_rgba8_with_a_24_8_depth_stencil_buffer_of_the_frame_size) {
    auto ctx = CCGLContext::createHeadless(33, 17);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(CCGLContext::current(), ctx.get());
    EXPECT_TRUE(ctx->isHeadless());
    EXPECT_EQ(ctx->getFrameSize(), CCSize(33, 17));
    GLint bits[6] = {};
    const GLenum names[6] = {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS, GL_DEPTH_BITS, GL_STENCIL_BITS};
    for (int i = 0; i < 6; ++i) glGetIntegerv(names[i], &bits[i]);
    EXPECT_EQ(bits[0], 8);
    EXPECT_EQ(bits[1], 8);
    EXPECT_EQ(bits[2], 8);
    EXPECT_EQ(bits[3], 8);
    EXPECT_EQ(bits[4], 24);
    EXPECT_EQ(bits[5], 8);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Pixel indices start at 0, so (32, 16) is the far corner of the 33 x 17 frame; a buffer one
    // pixel short either way would not give green there.
    EXPECT_EQ(ctx->readPixel(32, 16), ccc4(0, 255, 0, 255));
    auto pixels = ctx->readPixels(0, 0, 33, 17);
    // Four bytes a pixel and no padding between rows: 33 * 17 * 4 = 2244.
    EXPECT_EQ(pixels.size(), 33u * 17u * 4u);
    ctx.reset();
    EXPECT_FALSE(CCGLContext::hasCurrent());
}

TEST(GLContext, losing_the_context_starts_a_new_generation_and_the_rebuild_tells_the_listeners) {
    auto ctx = CCGLContext::createHeadless(8, 8);
    ASSERT_NE(ctx, nullptr);
    unsigned int generation = CCGLContext::generation();
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    EXPECT_EQ(CCGLContext::maxTextureSize(), side);
    int calls = 0;
    // The address of calls is the key the listener is removed by below. The lambda refers to a
    // local, so the listener must not outlive this test.
    CCGLContext::addRecreateListener(&calls, [&calls] { ++calls; });
    GLuint texture = 0;
    glGenTextures(1, &texture);
    ASSERT_TRUE(ctx->loseAndRecreate());
    EXPECT_EQ(CCGLContext::generation(), generation + 1);
    EXPECT_EQ(calls, 0) << "the renderer's rebuild tells them, after the textures";
    EXPECT_FALSE(glIsTexture(texture)) << "objects of the old context are gone";
    EXPECT_EQ(ctx->getFrameSize(), CCSize(8, 8));
    CCTextureCache::sharedTextureCache()->reloadAllTextures();
    EXPECT_EQ(calls, 1);
    CCGLContext::removeRecreateListener(&calls);
    // The same two steps once more with the listener gone: the count has to stay at 1.
    ASSERT_TRUE(ctx->loseAndRecreate());
    CCTextureCache::sharedTextureCache()->reloadAllTextures();
    EXPECT_EQ(calls, 1);
    CCTextureCache::purgeSharedTextureCache();
}

TEST(GLContext, a_window_context_draws_and_reads_back_like_the_headless_one) {
    // No display server is needed with SDL's offscreen video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto ctx = CCGLContext::createWindowed("test", 64, 48);
    ASSERT_NE(ctx, nullptr) << "SDL could not open a GLES2 window";
    EXPECT_FALSE(ctx->isHeadless());
    EXPECT_EQ(ctx->getFrameSize(), CCSize(64, 48));
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(ctx->readPixel(10, 10), ccc4(255, 0, 255, 255));
    ctx->swapBuffers();
    EXPECT_TRUE(ctx->pollEvents().empty());
    ASSERT_TRUE(ctx->loseAndRecreate());
    EXPECT_EQ(CCGLContext::current(), ctx.get());
}

TEST(GLContext, a_window_turns_typing_into_text_backspace_and_return_events) {
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto ctx = CCGLContext::createWindowed("test", 32, 32);
    ASSERT_NE(ctx, nullptr) << "SDL could not open a GLES2 window";
    // Empties the queue of what opening the window put there, so the count below covers just the
    // events pushed here.
    ctx->pollEvents();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "貓又");
    SDL_PushEvent(&text);
    // SDLK_a must give no event: letters arrive as SDL_TEXTINPUT, and a key press that gave text
    // as well would type them twice. So five events go in and four come out.
    for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_a}) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        SDL_PushEvent(&down);
    }
    auto events = ctx->pollEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, CCGLInputEvent::Kind::Text);
    EXPECT_EQ(events[0].text, "貓又");
    EXPECT_EQ(events[1].kind, CCGLInputEvent::Kind::Backspace);
    EXPECT_EQ(events[2].kind, CCGLInputEvent::Kind::Return);
    EXPECT_EQ(events[3].kind, CCGLInputEvent::Kind::BackKey);
}

TEST(GLContext, an_undrawable_frame_size_makes_no_context) {
    lvtest::LogCapture log;
    // One side of zero is enough for a refusal.
    EXPECT_EQ(CCGLContext::createHeadless(0, 100), nullptr);
    EXPECT_TRUE(log.contains("0 x 100"));
}

}  // namespace
