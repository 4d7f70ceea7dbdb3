/*
 * Defines small value types that are copied freely and own nothing, with the constants and helpers
 * built on them. Rectangles are made of a point and a size, and their edges are worked out on
 * demand instead of being stored. The transform functions take a transform and return a new one,
 * so a chain of calls must pass each result on. Equality throughout is exact, component by
 * component, with no tolerance.
 */
#pragma once
// Points, sizes, rectangles, affine transforms and colours. Coordinates are points with y upward.

#include <cmath>
#include <cstdint>

struct CCPoint {
    float x = 0, y = 0;
    constexpr CCPoint() = default;
    constexpr CCPoint(float ax, float ay) : x(ax), y(ay) {}
    constexpr CCPoint operator+(const CCPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr CCPoint operator-(const CCPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr CCPoint operator*(float s) const { return {x * s, y * s}; }
    constexpr CCPoint operator-() const { return {-x, -y}; }
    // Floats that differ only by rounding compare unequal, and a NaN coordinate makes a point
    // unequal even to itself. Compare getDistance with a tolerance for computed positions.
    constexpr bool operator==(const CCPoint& o) const { return x == o.x && y == o.y; }
    bool equals(const CCPoint& o) const { return *this == o; }
    // For (3,4) this is the root of 9 + 16, which is 5. The squares can overflow to infinity for
    // very large coordinates.
    float getLength() const { return std::sqrt(x * x + y * y); }
    float getDistance(const CCPoint& o) const { return (*this - o).getLength(); }
};

struct CCSize {
    float width = 0, height = 0;
    constexpr CCSize() = default;
    constexpr CCSize(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const CCSize& o) const { return width == o.width && height == o.height; }
    bool equals(const CCSize& o) const { return *this == o; }
};

// Nothing normalises a negative size. With x 10 and width -4, getMinX is 10 and getMaxX is 6, so
// containsPoint is false for every point; pass sizes of zero or more.
struct CCRect {
    CCPoint origin;
    CCSize size;
    constexpr CCRect() = default;
    constexpr CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr CCRect(const CCPoint& o, const CCSize& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    bool containsPoint(const CCPoint& p) const {
        // Two rectangles sharing an edge both contain the points on it, so a hit test over
        // adjacent areas can match twice.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const CCRect& r) const {
        // Tests for a gap on either axis and negates it. The comparisons are strict, so rectangles
        // that share just an edge or a corner intersect, in line with containsPoint.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The overlap of two rectangles; a zero rectangle when they do not overlap.
    CCRect intersection(const CCRect& r) const;
    CCRect unionWithRect(const CCRect& r) const;
    constexpr bool operator==(const CCRect& o) const { return origin == o.origin && size == o.size; }
    bool equals(const CCRect& o) const { return *this == o; }
};

// Being inline constexpr, these constants can be used in headers without duplicate definitions and
// do not depend on initialisation order between source files.
inline constexpr CCPoint CCPointZero{0, 0};
inline constexpr CCSize CCSizeZero{0, 0};
inline constexpr CCRect CCRectZero{0, 0, 0, 0};

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
inline CCSize CCSizeMake(float w, float h) { return CCSize(w, h); }
inline CCRect CCRectMake(float x, float y, float w, float h) { return CCRect(x, y, w, h); }

// [a c tx; b d ty; 0 0 1] acting on column vectors.
struct CCAffineTransform {
    // The defaults form the identity, which CCAffineTransformIdentity relies on. The pair (a,b) is
    // where the unit x vector lands, (c,d) is where the unit y vector lands, and (tx,ty) is where
    // the origin lands.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

inline constexpr CCAffineTransform CCAffineTransformIdentity{};
CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
CCPoint CCPointApplyAffineTransform(const CCPoint& p, const CCAffineTransform& t);
CCSize CCSizeApplyAffineTransform(const CCSize& s, const CCAffineTransform& t);
// The bounding box of the transformed rectangle.
CCRect CCRectApplyAffineTransform(const CCRect& r, const CCAffineTransform& t);
CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
// Positive angles turn counter-clockwise with y upward: from the identity, a quarter turn sends
// (1,0) to (0,1).
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float radians);
CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy);
// t1 then t2: the result maps p to t2(t1(p)).
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
// Returns the identity when the determinant is exactly zero.
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);
bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2);

struct ccColor3B {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const ccColor3B& o) const { return r == o.r && g == o.g && b == o.b; }
};
// A default value has alpha 0, unlike ccColor3B, which has no alpha and becomes opaque when
// converted to floats.
struct ccColor4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const ccColor4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
// Components are not clamped; the conversions below produce values from 0 to 1.
struct ccColor4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const ccColor4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

inline constexpr ccColor3B ccc3(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
inline constexpr ccColor4B ccc4(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {r, g, b, a}; }
inline constexpr ccColor4F ccc4f(float r, float g, float b, float a) { return {r, g, b, a}; }
// The float divisor matters, since integer division would turn every component below 255 into 0. A
// component of 51 becomes 0.2.
inline ccColor4F ccc4FFromccc3B(ccColor3B c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f}; }
inline ccColor4F ccc4FFromccc4B(ccColor4B c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

inline constexpr ccColor3B ccWHITE{255, 255, 255};
inline constexpr ccColor3B ccBLACK{0, 0, 0};
inline constexpr ccColor3B ccRED{255, 0, 0};
inline constexpr ccColor3B ccGREEN{0, 255, 0};
inline constexpr ccColor3B ccBLUE{0, 0, 255};
inline constexpr ccColor3B ccYELLOW{255, 255, 0};
// Lighter than the midpoint: 166 / 255 is about 0.65.
inline constexpr ccColor3B ccGRAY{166, 166, 166};

// Source and destination factors of glBlendFunc.
struct ccBlendFunc {
    // The default of 0 is GL_ZERO for both factors, which keeps neither source nor destination, so
    // set both before blending.
    unsigned int src = 0, dst = 0;
    constexpr bool operator==(const ccBlendFunc& o) const { return src == o.src && dst == o.dst; }
};

// The factor is pi / 180, so 90 degrees gives about 1.5708.
inline float CC_DEGREES_TO_RADIANS(float deg) { return deg * 0.01745329252f; }
inline float CC_RADIANS_TO_DEGREES(float rad) { return rad * 57.29577951f; }
