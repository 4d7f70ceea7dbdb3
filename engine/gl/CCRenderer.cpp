/*
 * Turns handed-over quads into clip-space vertices in one CPU-side run, then streams that run into
 * a shared vertex buffer and draws it with a fixed index pattern. addQuads() culls, transforms and
 * appends, and calls flush() when a quad's state differs from the run's. flush() empties the run
 * before it touches GL state, because the state cache calls back into it. The viewport and scissor
 * are read lazily and remembered until viewWillChange() or rebuildBuffers() forgets them. Buffers
 * carry the context generation they were made in, and are replaced when it no longer matches.
 */
#include "CCRenderer.h"

#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCGLTypes.h"
#include "CCMatrixStack.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

const CCQuadLayout kCCQuadLayoutPosColorTex{
    sizeof(ccV3F_C4B_T2F),
    3,
    {{kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, offsetof(ccV3F_C4B_T2F, vertices)},
     {kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ccV3F_C4B_T2F, colors)},
     {kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, offsetof(ccV3F_C4B_T2F, texCoords)}},
    true};

// Uses the same 24-byte vertex as the textured layout, so the stride steps over the unused texture
// coordinates in bytes 16 to 23.
const CCQuadLayout kCCQuadLayoutPosColor{
    sizeof(ccV3F_C4B_T2F),
    2,
    {{kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, offsetof(ccV3F_C4B_T2F, vertices)},
     {kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ccV3F_C4B_T2F, colors)}},
    false};

namespace {

// 16-bit indices reach 65536 vertices; longer runs draw in pieces.
constexpr unsigned int kMaxQuadsPerDraw = 65536 / 4;
constexpr size_t kInitialVertexBytes = 512 * 1024;

// Where drawing can land, in clip space, widened by a pixel so that rounding never drops a quad that
// would have touched a pixel.
struct Area {
    float minX = -1, minY = -1, maxX = 1, maxY = 1;
};

struct State {
    // The pending run.
    CCQuadState run;
    CCRefPtr<CCGLProgram> program;  // held while its quads wait
    // Context generation in which the pending run began; flush() discards the run if the context
    // has changed since.
    unsigned int generation = 0;
    unsigned int count = 0;
    std::vector<uint8_t> vertices;

    // The GL side: one streamed vertex buffer, one index buffer of the quad pattern.
    GLuint vbo = 0, ibo = 0;
    unsigned int bufferGeneration = 0;
    // vboUsed counts the bytes of the current store already given to draws; the next run is
    // written behind them.
    size_t vboCapacity = 0, vboUsed = 0;

    bool viewKnown = false;
    Area view;

    // added counts quads before culling, so it includes the culled ones.
    unsigned int added = 0, culled = 0;
};

State& state() {
    static State s;
    return s;
}

// Converts the viewport, cut down by the scissor if enabled, from pixels to clip space. For a
// viewport 960 wide starting at 0, a scissor edge at x = 240 becomes 240 / 960 * 2 - 1 = -0.5, and
// a pixel is 2 / 960 wide.
void readView(State& s) {
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    s.viewKnown = true;
    // An empty viewport would make the divisions below divide by zero, so the full clip square
    // stands in.
    if (vp[2] <= 0 || vp[3] <= 0) {
        s.view = Area{};
        return;
    }
    float x0 = static_cast<float>(vp[0]), y0 = static_cast<float>(vp[1]);
    float x1 = x0 + static_cast<float>(vp[2]), y1 = y0 + static_cast<float>(vp[3]);
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        GLint sc[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_SCISSOR_BOX, sc);
        x0 = std::max(x0, static_cast<float>(sc[0]));
        y0 = std::max(y0, static_cast<float>(sc[1]));
        x1 = std::min(x1, static_cast<float>(sc[0] + sc[2]));
        y1 = std::min(y1, static_cast<float>(sc[1] + sc[3]));
    }
    const float w = static_cast<float>(vp[2]), h = static_cast<float>(vp[3]);
    auto toClipX = [&](float x) { return (x - static_cast<float>(vp[0])) / w * 2 - 1; };
    auto toClipY = [&](float y) { return (y - static_cast<float>(vp[1])) / h * 2 - 1; };
    const float px = 2 / w, py = 2 / h;
    s.view = Area{toClipX(x0) - px, toClipY(y0) - py, toClipX(x1) + px, toClipY(y1) + py};
}

struct Corner {
    float x, y, z;
};

// Leaves out the w row, which is why the matrix has to be affine: the result is used with no
// perspective division.
inline Corner apply(const CCMat4& m, float x, float y, float z) {
    return {m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12], m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13],
            m.m[2] * x + m.m[6] * y + m.m[10] * z + m.m[14]};
}

// Compares the bounding box of the corners, so a rotated quad may be kept although it misses the
// area, but one that reaches it is not dropped. Depth is not tested.
bool outside(const Area& a, const Corner (&c)[4]) {
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return maxX < a.minX || minX > a.maxX || maxY < a.minY || minY > a.maxY;
}

void deleteBuffers(State& s) {
    // Names from an earlier generation died with their context, and the same numbers may now
    // belong to other buffers, so they are only forgotten.
    if (s.vbo && s.bufferGeneration == CCGLContext::generation() && CCGLContext::hasCurrent()) {
        const GLuint names[2] = {s.vbo, s.ibo};
        glDeleteBuffers(2, names);
    }
    s.vbo = s.ibo = 0;
    s.vboCapacity = s.vboUsed = 0;
}

void makeBuffers(State& s) {
    deleteBuffers(s);
    GLuint names[2] = {0, 0};
    glGenBuffers(2, names);
    s.vbo = names[0];
    s.ibo = names[1];
    s.bufferGeneration = CCGLContext::generation();
    std::vector<GLushort> indices(static_cast<size_t>(kMaxQuadsPerDraw) * 6);
    // Two triangles per quad sharing the diagonal from bottom-right to top-left, as a strip draws them.
    constexpr unsigned int kPattern[6] = {0, 1, 2, 3, 2, 1};
    for (unsigned int q = 0; q < kMaxQuadsPerDraw; ++q)
        for (unsigned int i = 0; i < 6; ++i) indices[q * 6 + i] = static_cast<GLushort>(q * 4 + kPattern[i]);
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo));
    glCheck(glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                         indices.data(), GL_STATIC_DRAW));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    s.vboCapacity = kInitialVertexBytes;
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, s.vbo));
    glCheck(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vboCapacity), nullptr, GL_STREAM_DRAW));
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
}

void dropRun(State& s) {
    s.count = 0;
    s.vertices.clear();
    s.program.reset();
}

}  // namespace

void CCRenderer::addQuads(const CCQuadState& quadState, const void* quads, unsigned int count) {
    if (!count || !quads || !quadState.program || !quadState.layout || !CCGLContext::hasCurrent()) return;
    State& s = state();
    s.added += count;
    if (!s.viewKnown) readView(s);
    const CCMat4 mvp = ccGetMVPMatrix();
    const CCQuadLayout& layout = *quadState.layout;
    const size_t vertexBytes = layout.stride;
    const size_t quadBytes = vertexBytes * 4;
    // The header's rule that the first attribute is the position, three floats, is relied on here
    // and in the copy back below.
    const size_t positionAt = layout.attributes[0].offset;
    const auto* src = static_cast<const uint8_t*>(quads);
    for (unsigned int q = 0; q < count; ++q, src += quadBytes) {
        Corner corners[4];
        for (int v = 0; v < 4; ++v) {
            float p[3];
            // Copied rather than cast, since the caller's bytes need not be aligned for floats.
            std::memcpy(p, src + v * vertexBytes + positionAt, sizeof p);
            corners[v] = apply(mvp, p[0], p[1], p[2]);
        }
        if (outside(s.view, corners)) {
            ++s.culled;
            continue;
        }
        // Tested after culling, so an invisible quad with another state does not break the run.
        if (s.count && !(s.run == quadState)) flush();
        if (!s.count) {
            s.run = quadState;
            // run.program is a bare pointer; this reference keeps the program alive until the
            // flush.
            s.program = quadState.program;
            s.generation = CCGLContext::generation();
        }
        const size_t at = s.vertices.size();
        s.vertices.insert(s.vertices.end(), src, src + quadBytes);
        // Overwrites the copied positions with the clip-space ones, so quads added under different
        // matrices can share one draw.
        for (int v = 0; v < 4; ++v)
            std::memcpy(&s.vertices[at + v * vertexBytes + positionAt], &corners[v], sizeof(Corner));
        ++s.count;
    }
}

void CCRenderer::flush() {
    State& s = state();
    if (!s.count) return;
    // Taken out first: the state requests below would otherwise flush again.
    const CCQuadState run = s.run;
    const CCRefPtr<CCGLProgram> program = std::move(s.program);
    const unsigned int count = s.count;
    s.count = 0;
    // Quads of a lost context name textures and programs that died with it.
    if (s.generation != CCGLContext::generation() || !CCGLContext::hasCurrent()) {
        dropRun(s);
        return;
    }
    if (!s.vbo || s.bufferGeneration != CCGLContext::generation()) makeBuffers(s);

    static const CCMat4 identity;
    // The program must be in use before its uniform is set. The matrix is the identity because the
    // vertices are already transformed.
    program->use();
    program->setUniformLocationWithMatrix4fv(program->getUniformMVPLocation(), identity.m, 1);
    CCGLStateCache::blendFunc(run.blend.src, run.blend.dst);
    const CCQuadLayout& layout = *run.layout;
    if (layout.textured) CCGLStateCache::bindTexture2D(run.texture);
    unsigned int flags = 0;
    for (unsigned int i = 0; i < layout.attributeCount; ++i) flags |= 1u << layout.attributes[i].location;
    CCGLStateCache::enableVertexAttribs(flags);

    const size_t bytes = s.vertices.size();
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, s.vbo));
    // With 512 KB, 5461 quads of 96 bytes fit. After 5000 quads (480000 bytes), a run of 1000 more
    // (96000) does not, so it starts at offset 0 of a new store. A run larger than the capacity
    // raises it for good, until the buffers are rebuilt.
    if (s.vboUsed + bytes > s.vboCapacity) {
        // A fresh store: earlier draws of the frame may still read the old one.
        s.vboCapacity = std::max(s.vboCapacity, bytes);
        glCheck(
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vboCapacity), nullptr, GL_STREAM_DRAW));
        s.vboUsed = 0;
    }
    glCheck(glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(s.vboUsed), static_cast<GLsizeiptr>(bytes),
                            s.vertices.data()));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo));
    const size_t quadBytes = static_cast<size_t>(layout.stride) * 4;
    for (unsigned int first = 0; first < count; first += kMaxQuadsPerDraw) {
        const unsigned int n = std::min(kMaxQuadsPerDraw, count - first);
        // Indices restart at 0 in every piece, so the attribute pointers move instead. A run of
        // 20000 quads draws 16384, then 3616 starting 16384 * quadBytes further on.
        const size_t base = s.vboUsed + first * quadBytes;
        for (unsigned int i = 0; i < layout.attributeCount; ++i) {
            const CCVertexAttribute& a = layout.attributes[i];
            glCheck(glVertexAttribPointer(a.location, a.components, a.type, a.normalized,
                                          static_cast<GLsizei>(layout.stride),
                                          reinterpret_cast<const void*>(base + a.offset)));
        }
        glCheck(glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr));
        CCGLStateCache::incrementDrawCalls();
    }
    s.vboUsed += bytes;
    // While a buffer is bound, GL reads attribute and index pointers as offsets into it; unbinding
    // lets other code pass plain memory addresses.
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    glCheck(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    // clear() keeps the vector's capacity, so later runs reuse the memory.
    s.vertices.clear();
}

// Call this before the change: the waiting quads must draw under the old view. The new one is read
// at the next quad or isOutsideView() call, by which time it should be in force.
void CCRenderer::viewWillChange() {
    flush();
    state().viewKnown = false;
}

bool CCRenderer::hasPending() { return state().count != 0; }

bool CCRenderer::isOutsideView(const CCRect& r) {
    // Without a context there is no view to compare with, so nothing is reported as skippable.
    if (!CCGLContext::hasCurrent()) return false;
    State& s = state();
    if (!s.viewKnown) readView(s);
    const CCMat4 mvp = ccGetMVPMatrix();
    const Corner corners[4] = {
        apply(mvp, r.getMinX(), r.getMinY(), 0), apply(mvp, r.getMaxX(), r.getMinY(), 0),
        apply(mvp, r.getMinX(), r.getMaxY(), 0), apply(mvp, r.getMaxX(), r.getMaxY(), 0)};
    return outside(s.view, corners);
}

void CCRenderer::rebuildBuffers() {
    State& s = state();
    // Pending quads are discarded undrawn, since their texture names may belong to the lost
    // context.
    dropRun(s);
    s.viewKnown = false;
    if (!CCGLContext::hasCurrent()) return;
    makeBuffers(s);
}

unsigned int CCRenderer::quadsAdded() { return state().added; }
unsigned int CCRenderer::quadsCulled() { return state().culled; }
void CCRenderer::resetStatistics() {
    State& s = state();
    s.added = s.culled = 0;
}
