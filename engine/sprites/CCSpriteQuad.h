#pragma once
// The geometry every sprite-like quad shares whatever its vertex type: where the picture rectangle
// lies in node space and which texture coordinates the corners take. Quad is any struct with bl, br,
// tl and tr vertices that have `vertices` (ccVertex3F) and `texCoords` (ccTex2F).

#include "CCGLTypes.h"
#include "CCGeometry.h"

#include <utility>

// The lower-left corner of the drawn rectangle in node space: a trimmed frame's offset from the centre
// (mirrored by the flips) plus the centring of the trimmed rectangle inside the untrimmed size.
inline CCPoint ccSpriteQuadOffset(const CCPoint& unflippedOffsetFromCenter, bool flipX, bool flipY,
                                  const CCSize& rectSize, const CCSize& untrimmedSize) {
    CCPoint relative = unflippedOffsetFromCenter;
    if (flipX) relative.x = -relative.x;
    if (flipY) relative.y = -relative.y;
    return CCPoint(relative.x + (untrimmedSize.width - rectSize.width) / 2,
                   relative.y + (untrimmedSize.height - rectSize.height) / 2);
}

// The corners of an axis-aligned rectangle at z 0.
template <class Quad>
void ccSetQuadVertices(Quad& quad, const CCPoint& origin, const CCSize& size) {
    const float x1 = origin.x, y1 = origin.y;
    const float x2 = x1 + size.width, y2 = y1 + size.height;
    quad.bl.vertices = {x1, y1, 0};
    quad.br.vertices = {x2, y1, 0};
    quad.tl.vertices = {x1, y2, 0};
    quad.tr.vertices = {x2, y2, 0};
}

// The texture coordinates of a rectangle given in pixels from the top left of a texture of
// pixelsWide x pixelsHigh. A rotated rectangle is stored turned in its sheet, so its width runs down
// the texture and the flips exchange their axes.
template <class Quad>
void ccSetQuadTexCoords(Quad& quad, const CCRect& pixels, float pixelsWide, float pixelsHigh, bool rotated, bool flipX,
                        bool flipY) {
    const float x = pixels.origin.x, y = pixels.origin.y, w = pixels.size.width, h = pixels.size.height;
    if (rotated) {
        float left = x / pixelsWide, right = (x + h) / pixelsWide;
        float top = y / pixelsHigh, bottom = (y + w) / pixelsHigh;
        if (flipX) std::swap(top, bottom);
        if (flipY) std::swap(left, right);
        quad.bl.texCoords = {left, top};
        quad.br.texCoords = {left, bottom};
        quad.tl.texCoords = {right, top};
        quad.tr.texCoords = {right, bottom};
    } else {
        float left = x / pixelsWide, right = (x + w) / pixelsWide;
        float top = y / pixelsHigh, bottom = (y + h) / pixelsHigh;
        if (flipX) std::swap(left, right);
        if (flipY) std::swap(top, bottom);
        quad.bl.texCoords = {left, bottom};
        quad.br.texCoords = {right, bottom};
        quad.tl.texCoords = {left, top};
        quad.tr.texCoords = {right, top};
    }
}
