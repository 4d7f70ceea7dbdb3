/*
 * Takes shader programs from source to pixel and compares the colours read back from the frame.
 * The fixture's build goes through a fixed order: sources, attribute locations, link,
 * updateUniforms. After that the uniforms are set with the program in use, and a small quad is
 * drawn in the corner of the frame. The later tests repeat the drawing after a reset, a reload of
 * the standard programs or a lost context, where the same object has to go on working.
 */
#include "CCGLProgram.h"

#include "CCGLStateCache.h"
#include "CCMatrixStack.h"
#include "CCShaderCache.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

// The matrix alone places the vertices, so the quad lands on its pixels only once
// setUniformsForBuiltins has sent the current matrices.
const char* kVert = R"(
attribute vec4 a_position;
uniform mat4 CC_MVPMatrix;
void main() { gl_Position = CC_MVPMatrix * a_position; }
)";

// Colour from a vec3, a vec4 array summed, and an int array choosing which array entry counts.
const char* kFrag = R"(
precision mediump float;
uniform vec3 u_base;
uniform vec4 u_add[2];
uniform int u_pick[2];
void main() {
    vec4 c = vec4(u_base, 1.0);
    if (u_pick[0] == 1) c += u_add[0];
    if (u_pick[1] == 1) c += u_add[1];
    gl_FragColor = c;
}
)";

// A quad over design pixels 0..10 drawn with the program.
void drawQuad(CCGLProgram* p) {
    // Strip order: lower left, lower right, upper left, upper right, which makes two triangles
    // that share a diagonal.
    const GLfloat v[] = {0, 0, 10, 0, 0, 10, 10, 10};
    p->use();
    p->setUniformsForBuiltins();
    // ONE, ZERO replaces what is in the frame, so the pixel read back is the shader's own output
    // and not a mix with the clear colour.
    CCGLStateCache::blendFunc(GL_ONE, GL_ZERO);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_Position);
    // With buffer 0 bound the pointer below is read as client memory; with another buffer bound it
    // would be taken as an offset into that buffer. The array has to live until glDrawArrays has
    // returned.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, v);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

class GLProgramTest : public lvtest::GLTest {
protected:
    CCGLProgram* build() {
        auto* p = new CCGLProgram();
        // adopt takes over the reference that new gave, so the vector is the owner and callers get
        // a borrowed pointer, good for as long as the fixture lives.
        programs.push_back(CCRefPtr<CCGLProgram>::adopt(p));
        EXPECT_TRUE(p->initWithVertexShaderByteArray(kVert, kFrag));
        // Attribute locations take effect at link time, so this has to come first.
        p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        EXPECT_TRUE(p->link());
        p->updateUniforms();
        return p;
    }
    void setUniforms(CCGLProgram* p, const GLfloat base[3], const GLfloat add[8], const GLint pick[2]) {
        // In GLES2 a uniform is written to the program in use, hence use before the setters.
        p->use();
        p->setUniformLocationWith3fv(p->getUniformLocationForName("u_base"), base, 1);
        // The counts are array elements, not floats: 2 vec4 take up the 8 floats of add.
        p->setUniformLocationWith4fv(p->getUniformLocationForName("u_add"), add, 2);
        p->setUniformLocationWith1iv(p->getUniformLocationForName("u_pick"), pick, 2);
    }
    // Draws with the design projection into a cleared frame and reads the quad's pixel.
    ccColor4B drawAndRead(CCGLProgram* p) {
        gl.drawNode(nullptr);  // clears and sets the projection
        drawQuad(p);
        return gl.pixelAt(5, 5);
    }
    std::vector<CCRefPtr<CCGLProgram>> programs;
};

// One set of uniform values and the pixel the fragment shader must make of it. add holds two vec4
// in a row; the first counts when pick[0] is 1, the second when pick[1] is 1.
struct UniformCase {
    GLfloat base[3];
    GLfloat add[8];
    GLint pick[2];
    ccColor4B expected;
};

TEST_F(GLProgramTest, vec3_vec4_array_and_int_array_uniforms_reach_the_shader) {
    // The base brings alpha 1 and the added colours alpha 0, so alpha stays 255. The last case
    // picks both entries: black plus (0, 1, 0, 0) plus (0, 0, 1, 0) is cyan, and blue would be
    // lacking if only the first element of either array arrived.
    const UniformCase cases[] = {
        {{1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}, {255, 0, 0, 255}},
        {{0, 0, 0}, {0, 1, 0, 0, 0, 0, 1, 0}, {1, 0}, {0, 255, 0, 255}},
        {{0, 0, 0}, {0, 1, 0, 0, 0, 0, 1, 0}, {0, 1}, {0, 0, 255, 255}},
        {{0, 0, 0}, {0, 1, 0, 0, 0, 0, 1, 0}, {1, 1}, {0, 255, 255, 255}},
    };
    CCGLProgram* p = build();
    ASSERT_TRUE(p->isLinked());
    for (const auto& c : cases) {
        setUniforms(p, c.base, c.add, c.pick);
        EXPECT_EQ(drawAndRead(p), c.expected);
    }
}

TEST_F(GLProgramTest, attributes_are_bound_to_the_locations_asked_for) {
    // All three attributes feed an output so that the linker keeps them: an unused one may be
    // dropped, and glGetAttribLocation would then give -1.
    const char* vert = R"(
attribute vec4 a_position;
attribute vec4 a_offsetcolor;
attribute vec2 a_texCoord;
varying vec4 v;
void main() { v = a_offsetcolor + vec4(a_texCoord, 0.0, 0.0); gl_Position = a_position; }
)";
    const char* frag = "precision mediump float; varying vec4 v; void main() { gl_FragColor = v; }";
    CCRefPtr<CCGLProgram> p = CCRefPtr<CCGLProgram>::adopt(new CCGLProgram());
    ASSERT_TRUE(p->initWithVertexShaderByteArray(vert, frag));
    // The numbers skip 1 and do not follow the order of declaration, so they are unlikely to come
    // from a linker left to choose for itself.
    p->addAttribute("a_position", 0);
    p->addAttribute("a_texCoord", 2);
    p->addAttribute("a_offsetcolor", 3);
    ASSERT_TRUE(p->link());
    EXPECT_EQ(glGetAttribLocation(p->getProgram(), "a_position"), 0);
    EXPECT_EQ(glGetAttribLocation(p->getProgram(), "a_texCoord"), 2);
    EXPECT_EQ(glGetAttribLocation(p->getProgram(), "a_offsetcolor"), 3);
}

TEST_F(GLProgramTest, a_source_that_does_not_compile_or_link_is_refused_with_the_compiler_message) {
    lvtest::LogCapture log;
    EXPECT_EQ(CCGLProgram::createWithSources(kVert, "void main() { gl_FragColor = undefinedThing; }"), nullptr);
    EXPECT_TRUE(log.contains("fragment shader does not compile"));
    EXPECT_TRUE(log.contains("undefinedThing"));
    // Clears the compile error, so the next check can match only what the link logs.
    log.clear();
    // The fragment stage reads a varying the vertex stage never writes.
    const char* frag = "precision mediump float; varying vec4 v_missing; void main() { gl_FragColor = v_missing; }";
    EXPECT_EQ(CCGLProgram::createWithSources(kVert, frag), nullptr);
    EXPECT_TRUE(log.contains("does not link"));
}

TEST_F(GLProgramTest, the_mvp_uniform_follows_the_matrix_stacks) {
    CCGLProgram* p = build();
    const GLfloat base[3] = {1, 1, 1}, add[8] = {};
    const GLint pick[2] = {0, 0};
    setUniforms(p, base, add, pick);
    gl.drawNode(nullptr);
    // drawNode sets the projection, so it comes before this. The translated matrix has to be in
    // force when drawQuad sends the built-in uniforms.
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPushMatrix();
    CCMat4 t;
    // The translation sits in elements 12 to 14 of the matrix. The quad over 0..10 moves to
    // 100..110, so (105, 5) is white and (5, 5) keeps the clear colour.
    t.m[12] = 100;  // 100 to the right
    ccMultMatrix(t);
    drawQuad(p);
    // The matrix stack is shared state; without the pop, later drawing would be shifted too.
    ccPopMatrix();
    EXPECT_EQ(gl.pixelAt(105, 5), ccc4(255, 255, 255, 255));
    EXPECT_EQ(gl.pixelAt(5, 5), ccc4(0, 0, 0, 255));
}

TEST_F(GLProgramTest, reset_and_rebuild_keeps_the_same_object_with_new_sources) {
    CCGLProgram* p = build();
    const GLfloat base[3] = {1, 0, 0}, add[8] = {};
    const GLint pick[2] = {0, 0};
    setUniforms(p, base, add, pick);
    ASSERT_EQ(drawAndRead(p), ccc4(255, 0, 0, 255));
    // After the reset the program counts as unlinked, and the steps of build are taken again in
    // the same order on the same object.
    p->reset();
    EXPECT_FALSE(p->isLinked());
    ASSERT_TRUE(p->initWithVertexShaderByteArray(kVert, "precision mediump float; void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }"));
    p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    ASSERT_TRUE(p->link());
    p->updateUniforms();
    EXPECT_EQ(drawAndRead(p), ccc4(0, 0, 255, 255));
}

TEST_F(GLProgramTest, after_a_context_loss_a_held_program_draws_again_with_its_uniform_values) {
    CCGLProgram* p = build();
    // The first entry of add is (1, 0, 1, 0) and is the one picked, so black becomes magenta.
    // These values are set once, before the loss; the same colour afterwards shows that they were
    // sent again to the rebuilt program.
    const GLfloat base[3] = {0, 0, 0}, add[8] = {1, 0, 1, 0, 0, 0, 0, 0};
    const GLint pick[2] = {1, 0};
    setUniforms(p, base, add, pick);
    ASSERT_EQ(drawAndRead(p), ccc4(255, 0, 255, 255));
    unsigned int generation = CCGLContext::generation();
    ASSERT_TRUE(gl.loseContext());
    EXPECT_EQ(CCGLContext::generation(), generation + 1);
    EXPECT_TRUE(p->isLinked());
    EXPECT_EQ(drawAndRead(p), ccc4(255, 0, 255, 255));
}

TEST_F(GLProgramTest, reloading_the_standard_programs_keeps_their_objects_and_they_draw_again) {
    auto* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* before = cache->programForKey(kCCShader_PositionColor);
    ASSERT_NE(before, nullptr);
    // before was fetched ahead of the reload. The rebuild has to happen inside that object, or
    // whoever holds such a pointer would be left with a program no longer in the cache.
    cache->reloadDefaultShaders();
    EXPECT_EQ(cache->programForKey(kCCShader_PositionColor), before);
    EXPECT_TRUE(before->isLinked());
    const GLfloat v[] = {0, 0, 10, 0, 0, 10, 10, 10};
    // One RGBA colour for each of the 4 vertices, all yellow, so interpolation gives the same
    // colour across the quad.
    const GLfloat c[] = {1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1};
    gl.drawNode(nullptr);
    before->use();
    before->setUniformsForBuiltins();
    CCGLStateCache::blendFunc(GL_ONE, GL_ZERO);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, v);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, c);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    EXPECT_EQ(gl.pixelAt(5, 5), ccc4(255, 255, 0, 255));
    lvtest::LogCapture log;
    EXPECT_EQ(cache->programForKey("no such program"), nullptr);
    EXPECT_TRUE(log.contains("no such program"));
}

TEST_F(GLProgramTest, a_standard_program_first_asked_for_after_a_lost_context_is_built_in_the_new_one) {
    auto* cache = CCShaderCache::sharedShaderCache();
    // This key is asked for on both sides of the loss; the test asks for the other two only
    // afterwards, so the loop covers a rebuilt program as well as first-time builds.
    CCGLProgram* early = cache->programForKey(kCCShader_PositionTextureColor);
    ASSERT_NE(early, nullptr);
    ASSERT_TRUE(gl.loseContext());
    lvtest::LogCapture log;
    for (const char* key : {kCCShader_PositionTextureColor, kCCShader_PositionColor,
                            kCCShader_PositionTextureColorAlphaTest}) {
        CCGLProgram* p = cache->programForKey(key);
        ASSERT_NE(p, nullptr) << key;
        EXPECT_TRUE(p->isLinked()) << key;
        // Asks the context now current whether the name is one of its programs, which a name kept
        // from the lost context need not be.
        EXPECT_EQ(GL_TRUE, glIsProgram(p->getProgram())) << key;
        EXPECT_EQ(p, cache->programForKey(key)) << key << ": one object for the whole run";
    }
    EXPECT_EQ(early, cache->programForKey(kCCShader_PositionTextureColor));
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// A plain TEST, because the body needs a time without a context before it makes one.
TEST(GLProgramWithoutContext, a_program_made_before_any_context_is_built_when_one_appears) {
    ASSERT_FALSE(CCGLContext::hasCurrent());
    CCRefPtr<CCGLProgram> p = CCRefPtr<CCGLProgram>::adopt(new CCGLProgram());
    ASSERT_TRUE(p->initWithVertexShaderByteArray(kVert, "precision mediump float; void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }"));
    p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    // Without a context link still reports success, but the GL name stays 0. The sources and
    // attribute locations are kept until HeadlessGL brings up a context, and the real program is
    // built from them then.
    ASSERT_TRUE(p->link());
    EXPECT_EQ(p->getProgram(), 0u);
    lvtest::HeadlessGL gl;
    ASSERT_TRUE(gl.ok());
    EXPECT_NE(p->getProgram(), 0u);
    gl.drawNode(nullptr);
    drawQuad(p);
    EXPECT_EQ(gl.pixelAt(5, 5), ccc4(0, 255, 0, 255));
}

}  // namespace
