/*
 * Remembers the program, textures, blending and vertex attributes last set in GL, and skips calls
 * that would change nothing. Each setter first flushes the batching renderer, then compares with
 * the one shared State, and calls GL only on a difference. State changed in GL directly goes
 * unnoticed, so invalidate must follow such changes, as it must a new context.
 */
#include "CCGLStateCache.h"

#include "CCRenderer.h"

namespace {
constexpr int kTextureUnits = 16;
// Stands for "not known". It differs from the values requested in practice, so the next request
// reaches GL.
constexpr GLuint kUnknown = 0xFFFFFFFFu;

struct State {
    GLuint program = kUnknown;
    GLuint textures[kTextureUnits];
    GLuint activeUnit = kUnknown;
    GLenum blendSrc = kUnknown, blendDst = kUnknown;
    bool attribsKnown = false;
    unsigned int attribs = 0;
    unsigned int drawCalls = 0;
    unsigned int textureBinds = 0;
    State() { forget(); }
    // The two counters are left alone: they are statistics, not GL state.
    void forget() {
        program = kUnknown;
        for (auto& t : textures) t = kUnknown;
        activeUnit = kUnknown;
        blendSrc = blendDst = kUnknown;
        attribsKnown = false;
        attribs = 0;
    }
};

State& state() {
    static State s;
    return s;
}

// Quads waiting in the batch were meant to draw with the state in force now.
void flushBatch() {
    if (CCRenderer::hasPending()) CCRenderer::flush();
}
}  // namespace

void CCGLStateCache::invalidate() { state().forget(); }

void CCGLStateCache::useProgram(GLuint program) {
    flushBatch();
    auto& s = state();
    if (s.program == program) return;
    s.program = program;
    glCheck(glUseProgram(program));
}

void CCGLStateCache::deleteProgram(GLuint program) {
    flushBatch();
    auto& s = state();
    // GL may give the freed name to a new program. If 7 were still remembered as in use,
    // useProgram(7) for the new one would be skipped.
    if (s.program == program) s.program = kUnknown;
    glCheck(glDeleteProgram(program));
}

GLuint CCGLStateCache::currentProgram() {
    auto p = state().program;
    return p == kUnknown ? 0 : p;
}

void CCGLStateCache::bindTexture2D(GLuint texture) { bindTexture2DN(0, texture); }

void CCGLStateCache::bindTexture2DN(GLuint unit, GLuint texture) {
    flushBatch();
    auto& s = state();
    if (unit >= kTextureUnits) return;
    // The unit is selected even when the texture is already bound, because a caller's following
    // texture upload goes to the active unit.
    if (s.activeUnit != unit) {
        s.activeUnit = unit;
        glCheck(glActiveTexture(GL_TEXTURE0 + unit));
    }
    if (s.textures[unit] == texture) return;
    s.textures[unit] = texture;
    ++s.textureBinds;
    glCheck(glBindTexture(GL_TEXTURE_2D, texture));
}

void CCGLStateCache::deleteTexture(GLuint texture) {
    flushBatch();
    auto& s = state();
    // GL unbinds a deleted texture from every unit.
    for (auto& t : s.textures)
        if (t == texture) t = 0;
    glCheck(glDeleteTextures(1, &texture));
}

GLuint CCGLStateCache::boundTexture2D(GLuint unit) {
    if (unit >= kTextureUnits) return 0;
    auto t = state().textures[unit];
    return t == kUnknown ? 0 : t;
}

void CCGLStateCache::blendFunc(GLenum source, GLenum destination) {
    flushBatch();
    auto& s = state();
    if (s.blendSrc == source && s.blendDst == destination) return;
    s.blendSrc = source;
    s.blendDst = destination;
    // One and zero write the source colour unchanged, so blending is switched off. The next
    // different pair enables it again and sets its factors.
    if (source == GL_ONE && destination == GL_ZERO) {
        glCheck(glDisable(GL_BLEND));
    } else {
        glCheck(glEnable(GL_BLEND));
        glCheck(glBlendFunc(source, destination));
    }
}

void CCGLStateCache::enableVertexAttribs(unsigned int flags) {
    flushBatch();
    auto& s = state();
    flags &= 0xFFFFu;
    if (!s.attribsKnown) {
        // After an invalidate we do not know what is on: make GL match the request for the standard three.
        for (GLuint i = 0; i < 3; ++i) {
            if (flags & (1u << i)) glCheck(glEnableVertexAttribArray(i));
            else glCheck(glDisableVertexAttribArray(i));
        }
        for (GLuint i = 3; i < 16; ++i)
            if (flags & (1u << i)) glCheck(glEnableVertexAttribArray(i));
        s.attribs = flags;
        s.attribsKnown = true;
        return;
    }
    // Only the bits that differ reach GL: from 011 to 101 the difference is 110, so attribute 1
    // goes off, 2 goes on and 0 is not touched.
    unsigned int changed = s.attribs ^ flags;
    for (GLuint i = 0; i < 16; ++i) {
        if (!(changed & (1u << i))) continue;
        if (flags & (1u << i)) glCheck(glEnableVertexAttribArray(i));
        else glCheck(glDisableVertexAttribArray(i));
    }
    s.attribs = flags;
}

// Reads 0 after an invalidate, until the next enableVertexAttribs.
unsigned int CCGLStateCache::enabledVertexAttribs() { return state().attribs; }

void CCGLStateCache::incrementDrawCalls(unsigned int count) { state().drawCalls += count; }
unsigned int CCGLStateCache::drawCalls() { return state().drawCalls; }
// Counts binds that reached GL, not requests answered from the cache.
unsigned int CCGLStateCache::textureBinds() { return state().textureBinds; }
void CCGLStateCache::resetDrawCalls() {
    state().drawCalls = 0;
    state().textureBinds = 0;
}
