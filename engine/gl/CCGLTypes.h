#pragma once
// Vertex layouts shared by the engine's drawing classes and by code that draws quads of its own.

#include "CCGL.h"

#include <cstdint>

struct ccVertex2F {
    GLfloat x = 0, y = 0;
};
struct ccVertex3F {
    GLfloat x = 0, y = 0, z = 0;
};
struct ccTex2F {
    GLfloat u = 0, v = 0;
};
struct ccColor4BGL {
    GLubyte r = 0, g = 0, b = 0, a = 0;
};

// Position, colour as normalised bytes, texture coordinate: 24 bytes.
struct ccV3F_C4B_T2F {
    ccVertex3F vertices;
    ccColor4BGL colors;
    ccTex2F texCoords;
};

// A quad drawn as a four-vertex triangle strip: bottom-left, bottom-right, top-left, top-right.
struct ccV3F_C4B_T2F_Quad {
    ccV3F_C4B_T2F bl, br, tl, tr;
};

static_assert(sizeof(ccV3F_C4B_T2F) == 24, "vertex layout is read by attribute pointers with this stride");
static_assert(sizeof(ccV3F_C4B_T2F_Quad) == 96, "quads are drawn straight from memory");
