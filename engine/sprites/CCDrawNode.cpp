/*
 * Turns dots, thick segments and bordered polygons into coloured triangles in m_vertices, which
 * keeps growing until clear() empties it. The shape methods go through quad() and triangle(), and
 * triangle() is where vertices are appended. draw() sends the whole list straight from memory in
 * one GL call, in the order the shapes were added, so later shapes cover earlier ones.
 */
#include "CCDrawNode.h"

#include "CCGL.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCShaderCache.h"

#include <cmath>
#include <cstddef>

CCDrawNode* CCDrawNode::create() {
    auto* n = new CCDrawNode();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool CCDrawNode::init() {
    if (!CCNode::init()) return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    return true;
}

// Premultiplies once per triangle: colour (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0,
// 0.5), which suits the default blend source factor of ONE.
void CCDrawNode::triangle(const CCPoint& a, const CCPoint& b, const CCPoint& c, const ccColor4F& color) {
    const float r = color.r * color.a, g = color.g * color.a, bl = color.b * color.a;
    for (const CCPoint* p : {&a, &b, &c}) m_vertices.push_back({p->x, p->y, r, g, bl, color.a});
}

// The corners must run in order around the outline, since the split is along the a-c diagonal.
void CCDrawNode::quad(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d, const ccColor4F& color) {
    triangle(a, b, c, color);
    triangle(a, c, d, color);
}

void CCDrawNode::drawDot(const CCPoint& position, float radius, const ccColor4F& color) {
    if (radius <= 0) return;
    constexpr int kSegments = 32;
    for (int i = 0; i < kSegments; ++i) {
        float a0 = 2 * static_cast<float>(M_PI) * i / kSegments, a1 = 2 * static_cast<float>(M_PI) * (i + 1) / kSegments;
        triangle(position, position + CCPoint(std::cos(a0), std::sin(a0)) * radius,
                 position + CCPoint(std::cos(a1), std::sin(a1)) * radius, color);
    }
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color) {
    if (radius <= 0) return;
    CCPoint d = to - from;
    float len = d.getLength();
    // Equal end points have no direction to divide by; the band is skipped and the two dots below
    // still mark the spot.
    if (len > 0) {
        // Perpendicular to the segment and radius long: from (0, 0) to (10, 0) with radius 2 gives
        // n = (0, 2), so the band spans y -2 to 2.
        CCPoint n(-d.y / len * radius, d.x / len * radius);
        quad(from + n, to + n, to - n, from - n, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void CCDrawNode::drawPolygon(const CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                             const ccColor4F& borderColor) {
    if (!vertices || count < 3) {
        CCLogError("draw node", "a polygon needs 3 or more vertices (got %u)", count);
        return;
    }
    // A fan around the first vertex, count - 2 triangles in all: 5 vertices give 3. This is why
    // the outline has to be convex.
    for (unsigned int i = 1; i + 1 < count; ++i) triangle(vertices[0], vertices[i], vertices[i + 1], fillColor);
    if (borderWidth <= 0) return;
    float half = borderWidth / 2;
    for (unsigned int i = 0; i < count; ++i) {
        const CCPoint& a = vertices[i];
        const CCPoint& b = vertices[(i + 1) % count];
        CCPoint d = b - a;
        float len = d.getLength();
        // A vertex repeated in a row makes an edge without length, which would divide by zero.
        if (len <= 0) continue;
        CCPoint n(-d.y / len * half, d.x / len * half);
        // Extend along the edge by half the width so that corners are covered.
        CCPoint e(d.x / len * half, d.y / len * half);
        quad(a - e + n, b + e + n, b + e - n, a - e - n, borderColor);
    }
}

void CCDrawNode::clear() { m_vertices.clear(); }

void CCDrawNode::draw() {
    CCGLProgram* program = getShaderProgram();
    if (!program || m_vertices.empty()) return;
    program->use();
    program->setUniformsForBuiltins();
    CCGLStateCache::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    // With no buffer bound, the attribute pointers below are plain memory addresses, so m_vertices
    // must not change before glDrawArrays.
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    const auto* base = reinterpret_cast<const uint8_t*>(m_vertices.data());
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  base + offsetof(Vertex, x)));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  base + offsetof(Vertex, r)));
    glCheck(glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size())));
    CCGLStateCache::incrementDrawCalls();
}
