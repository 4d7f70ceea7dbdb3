/*
 * Computes rectangles and affine transforms by value, changing no argument and keeping no state.
 * Translate, rotate and scale put the new step before the given transform, so it acts on the point
 * first, whereas concat takes its arguments in the order they apply.
 */
#include "CCGeometry.h"

#include <algorithm>

CCRect CCRect::intersection(const CCRect& r) const {
    if (!intersectsRect(r)) return CCRectZero;
    float x0 = std::max(getMinX(), r.getMinX());
    float y0 = std::max(getMinY(), r.getMinY());
    float x1 = std::min(getMaxX(), r.getMaxX());
    float y1 = std::min(getMaxY(), r.getMaxY());
    // Touching edges count as an intersection, so (0,0,10,10) with (10,0,5,5) gives (10,0,0,5):
    // zero width, yet not equal to CCRectZero.
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

CCRect CCRect::unionWithRect(const CCRect& r) const {
    // An empty rectangle still counts: CCRectZero joined with (5,5,1,1) gives (0,0,6,6).
    float x0 = std::min(getMinX(), r.getMinX());
    float y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX());
    float y1 = std::max(getMaxY(), r.getMaxY());
    return CCRect(x0, y0, x1 - x0, y1 - y0);
}

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return CCAffineTransform{a, b, c, d, tx, ty};
}

CCPoint CCPointApplyAffineTransform(const CCPoint& p, const CCAffineTransform& t) {
    return CCPoint(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

CCSize CCSizeApplyAffineTransform(const CCSize& s, const CCAffineTransform& t) {
    // Translation is left out, as a size has no position. Signs are kept: a quarter turn takes 2
    // by 3 to -3 by 2.
    return CCSize(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

CCRect CCRectApplyAffineTransform(const CCRect& r, const CCAffineTransform& t) {
    // All four corners are needed because rotation can make any of them the extreme one. A quarter
    // turn takes (0,0,2,1) to (-1,0,1,2).
    CCPoint p[4] = {
        CCPointApplyAffineTransform(CCPoint(r.getMinX(), r.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(r.getMaxX(), r.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(r.getMinX(), r.getMaxY()), t),
        CCPointApplyAffineTransform(CCPoint(r.getMaxX(), r.getMaxY()), t),
    };
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty) {
    // The offset passes through the existing matrix: under a scale of 2, translating by 5 moves tx
    // by 10.
    return {t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}

CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float radians) {
    float s = std::sin(radians), c = std::cos(radians);
    return {t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx, t.ty};
}

CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy) {
    return {t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2) {
    // Order matters: a move by 5 and then a scale of 2 gives tx 10, while the scale followed by
    // the move gives tx 5.
    return {t1.a * t2.a + t1.b * t2.c,  t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,  t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    // A singular matrix yields the identity, so the result alone does not tell a caller that
    // inversion failed. Otherwise a scale of 2 with tx 10 inverts to a scale of 0.5 with tx -5.
    if (det == 0) return CCAffineTransformIdentity;
    float inv = 1.0f / det;
    return {inv * t.d, -inv * t.b, -inv * t.c, inv * t.a, inv * (t.c * t.ty - t.d * t.tx),
            inv * (t.b * t.tx - t.a * t.ty)};
}

bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2) {
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}
