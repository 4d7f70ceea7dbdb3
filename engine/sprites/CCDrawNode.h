#pragma once
// Shapes kept as triangles and drawn in one call: dots, thick segments and filled polygons with a
// border. Colours are straight alpha (ccColor4F, 0..1); they are premultiplied when stored, and the
// default blend function is (ONE, ONE_MINUS_SRC_ALPHA).

#include "CCNode.h"
#include "CCProtocols.h"

#include <vector>

class CCDrawNode : public CCNode, public CCBlendProtocol {
public:
    static CCDrawNode* create();
    bool init() override;

    void drawDot(const CCPoint& position, float radius, const ccColor4F& color);
    void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
    // A convex polygon (vertices in order, either winding) filled and, with a border width above 0,
    // outlined by a band of that width centred on each edge.
    void drawPolygon(const CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                     const ccColor4F& borderColor);
    void clear();
    // Number of triangles kept.
    unsigned int triangleCount() const { return static_cast<unsigned int>(m_vertices.size() / 3); }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    void draw() override;

protected:
    CCDrawNode() = default;
    ~CCDrawNode() override = default;

private:
    struct Vertex {
        float x, y;
        float r, g, b, a;
    };
    void triangle(const CCPoint& a, const CCPoint& b, const CCPoint& c, const ccColor4F& color);
    void quad(const CCPoint& a, const CCPoint& b, const CCPoint& c, const CCPoint& d, const ccColor4F& color);

    std::vector<Vertex> m_vertices;
    ccBlendFunc m_blendFunc{1, 0x0303};  // GL_ONE, GL_ONE_MINUS_SRC_ALPHA
};
