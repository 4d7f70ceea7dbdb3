#pragma once
// The vertex of every Flash node: position, multiplier colour, additive offset colour and texture
// coordinate, 13 floats. The offset colour reaches the shader programs as attribute 3. A quad is four
// of them in the order bottom-left, bottom-right, top-left, top-right; the texture atlas stores the
// same quads, so batched nodes keep their offset colour.

#include "CCGLStateCache.h"
#include "CCGLTypes.h"
#include "CCGeometry.h"
#include "CCRenderer.h"

#include <cstddef>

struct ccV3F_C4F_C4F_T2F {
    ccVertex3F vertices;
    ccColor4F colors;
    ccColor4F offsetColors;
    ccTex2F texCoords;
};

struct ccV3F_C4F_C4F_T2F_Quad {
    ccV3F_C4F_C4F_T2F bl, br, tl, tr;
};

// Attribute location of the offset colour in the Flash programs.
inline constexpr GLuint kCCFlashVertexAttrib_OffsetColor = 3;
inline constexpr unsigned int kCCFlashVertexAttribFlag_OffsetColor = 1u << kCCFlashVertexAttrib_OffsetColor;
inline constexpr const char* kCCFlashAttributeNameOffsetColor = "a_offsetcolor";

static_assert(sizeof(ccV3F_C4F_C4F_T2F) == 52, "the programs read the vertex with a stride of 52 bytes");
static_assert(offsetof(ccV3F_C4F_C4F_T2F, colors) == 12, "colour at byte 12");
static_assert(offsetof(ccV3F_C4F_C4F_T2F, offsetColors) == 28, "offset colour at byte 28");
static_assert(offsetof(ccV3F_C4F_C4F_T2F, texCoords) == 44, "texture coordinates at byte 44");
static_assert(sizeof(ccV3F_C4F_C4F_T2F_Quad) == 208, "a quad is four vertices");

// The quad as the batching renderer hands it to the Flash programs: both colours normalised floats.
inline constexpr CCQuadLayout kCCFlashQuadLayout{
    sizeof(ccV3F_C4F_C4F_T2F),
    4,
    {{kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, offsetof(ccV3F_C4F_C4F_T2F, vertices)},
     {kCCVertexAttrib_Color, 4, GL_FLOAT, GL_TRUE, offsetof(ccV3F_C4F_C4F_T2F, colors)},
     {kCCFlashVertexAttrib_OffsetColor, 4, GL_FLOAT, GL_TRUE, offsetof(ccV3F_C4F_C4F_T2F, offsetColors)},
     {kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, offsetof(ccV3F_C4F_C4F_T2F, texCoords)}},
    true};
