/*
 * Compares what the GL state cache believes with what GL itself reports. The tests set a state
 * through the cache, in places change it directly behind the cache, and then ask GL which call got
 * through. A texture or program the cache remembers is not sent again until invalidate makes it
 * forget. The cache is static, so the counting test first brings it to a known state.
 */
#include "CCGLStateCache.h"

#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "GLTestSupport.h"

namespace {

// Asks GL and not the cache, so a bind that the cache skipped can be seen.
GLint boundTexture() {
    GLint t = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
    return t;
}

class GLStateCacheTest : public lvtest::GLTest {};

TEST_F(GLStateCacheTest, a_remembered_texture_binding_is_not_sent_again_until_the_cache_is_invalidated) {
    GLuint t[2];
    glGenTextures(2, t);
    CCGLStateCache::bindTexture2D(t[0]);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(t[0]));
    glBindTexture(GL_TEXTURE_2D, t[1]);  // behind the cache's back
    CCGLStateCache::bindTexture2D(t[0]);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(t[1])) << "the cache skips a binding it believes is in place";
    CCGLStateCache::invalidate();
    CCGLStateCache::bindTexture2D(t[0]);
    EXPECT_EQ(boundTexture(), static_cast<GLint>(t[0]));
    // Deleting through the cache makes it forget the binding as well. GL may hand out a freed name
    // again, and a cache that still remembered it would skip the bind of the new texture.
    CCGLStateCache::deleteTexture(t[0]);
    EXPECT_EQ(CCGLStateCache::boundTexture2D(), 0u);
    glDeleteTextures(1, &t[1]);
}

TEST_F(GLStateCacheTest, only_the_texture_binds_that_reach_gl_are_counted_until_the_frame_counters_reset) {
    GLuint t[2];
    glGenTextures(2, t);
    // With nothing remembered, the first bind is sure to be sent and counted.
    CCGLStateCache::invalidate();
    CCGLStateCache::resetDrawCalls();
    // Each step: the texture bound (0 for none) and the binds counted so far.
    struct Step { int texture; unsigned int binds; };
    // texture is an index into t. The first bind is sent (1) and its repeat is not; t[1] is sent
    // (2) and its repeat is not; going back to t[0] is sent again (3), since only the latest
    // binding is remembered.
    const Step steps[] = {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 3}};
    for (const Step& step : steps) {
        CCGLStateCache::bindTexture2D(t[step.texture]);
        EXPECT_EQ(CCGLStateCache::textureBinds(), step.binds) << "texture " << step.texture;
    }
    // This clears the counters but not the remembered binding: t[0] is still bound from the last
    // step.
    CCGLStateCache::resetDrawCalls();
    EXPECT_EQ(CCGLStateCache::textureBinds(), 0u);
    CCGLStateCache::bindTexture2D(t[0]);
    EXPECT_EQ(CCGLStateCache::textureBinds(), 0u) << "already bound";
    CCGLStateCache::deleteTexture(t[0]);
    CCGLStateCache::deleteTexture(t[1]);
}

TEST_F(GLStateCacheTest, a_remembered_program_is_not_sent_again_until_the_cache_is_invalidated) {
    auto* cache = CCShaderCache::sharedShaderCache();
    GLuint a = cache->programForKey(kCCShader_PositionColor)->getProgram();
    GLuint b = cache->programForKey(kCCShader_PositionTextureColor)->getProgram();
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    CCGLStateCache::useProgram(a);
    // b goes in directly, so the cache still believes a is in use and drops the next call; GL
    // stays at b.
    glUseProgram(b);
    CCGLStateCache::useProgram(a);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, static_cast<GLint>(b));
    CCGLStateCache::invalidate();
    CCGLStateCache::useProgram(a);
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, static_cast<GLint>(a));
}

TEST_F(GLStateCacheTest, the_blend_function_one_zero_switches_blending_off_and_others_on) {
    struct Case {
        GLenum src, dst;
        bool blending;
    } cases[] = {{GL_ONE, GL_ZERO, false}, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true}, {GL_ONE, GL_ONE, true}};
    for (const auto& c : cases) {
        CCGLStateCache::blendFunc(c.src, c.dst);
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blending);
        // GL ignores the factors while blending is off, so for ONE, ZERO only the switch is
        // checked.
        if (!c.blending) continue;
        GLint src = 0, dst = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &src);
        glGetIntegerv(GL_BLEND_DST_RGB, &dst);
        EXPECT_EQ(src, static_cast<GLint>(c.src));
        EXPECT_EQ(dst, static_cast<GLint>(c.dst));
    }
}

TEST_F(GLStateCacheTest, enabling_vertex_attributes_leaves_exactly_the_asked_ones_on) {
    auto enabled = [](GLuint i) {
        GLint e = 0;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &e);
        return e != 0;
    };
    // Bits 0 to 3 are switched on together, so the next call has three arrays to switch off. One
    // left on could be read by a later draw through a stale pointer.
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_PosColorTex | (1u << 3));
    for (GLuint i = 0; i < 4; ++i) EXPECT_TRUE(enabled(i)) << i;
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_Position);
    EXPECT_TRUE(enabled(0));
    for (GLuint i = 1; i < 4; ++i) EXPECT_FALSE(enabled(i)) << i;
    EXPECT_EQ(CCGLStateCache::enabledVertexAttribs(), kCCVertexAttribFlag_Position);
}

}  // namespace
