#pragma once
// The batching renderer. Nodes that draw quads (sprites, labels, colour layers, the animation runtime's
// pictures) hand them here instead of drawing; consecutive quads with the same program, texture, blend
// function and vertex layout reach GL as one indexed draw from one vertex buffer. The draw order is the
// order of the hand-overs, so what is drawn is what separate draws would have drawn.
//
// What breaks a run: a different state, and anything else that changes how the pending quads would
// draw. Most of that flushes by itself: every program, texture, blend and attribute request through
// CCGLStateCache (so custom GL drawing that goes through the cache, as all of the engine's does, and a
// uniform change, which needs its program in use first), the GL view's viewport and scissor, render
// targets and clipping nodes' stencil work, reading pixels and presenting the frame. Code that changes
// other GL state itself calls flush() first.
//
// Positions are transformed on the way in by the current model-view-projection matrix (which must be
// affine, as every projection of the engine is), and the batch draws with an identity matrix. Quads
// that land wholly outside the viewport or the scissor in force are dropped: they could not show.
//
// GL buffers belong to one context generation; the texture reload path rebuilds them for a new one.
// Main thread only.

#include "CCGL.h"
#include "CCGeometry.h"

class CCGLProgram;

// One attribute of a vertex: its location, how GL reads it and where in the vertex it sits.
struct CCVertexAttribute {
    GLuint location = 0;
    GLint components = 0;
    GLenum type = GL_FLOAT;
    GLboolean normalized = GL_FALSE;
    unsigned int offset = 0;
};

// The layout of a quad's vertices. The first attribute is the position, three floats. Layouts are
// compared by address, so each is one constant.
struct CCQuadLayout {
    static constexpr unsigned int kMaxAttributes = 6;
    unsigned int stride = 0;
    unsigned int attributeCount = 0;
    CCVertexAttribute attributes[kMaxAttributes];
    // Whether the quads sample a texture (a textureless layout leaves the texture binding alone).
    bool textured = true;
};

// The engine's ccV3F_C4B_T2F quads: textured, and colour only (textureless sprites, colour layers).
extern const CCQuadLayout kCCQuadLayoutPosColorTex;
extern const CCQuadLayout kCCQuadLayoutPosColor;

// Everything a run of quads shares.
struct CCQuadState {
    CCGLProgram* program = nullptr;
    GLuint texture = 0;  // a GL name of the current context; 0 for none
    ccBlendFunc blend;
    const CCQuadLayout* layout = nullptr;
    bool operator==(const CCQuadState& o) const {
        return program == o.program && texture == o.texture && blend == o.blend && layout == o.layout;
    }
};

class CCRenderer {
public:
    // Appends count quads of four vertices each (bottom-left, bottom-right, top-left, top-right) with
    // positions in the current model-view space. Nothing happens without a current GL context.
    static void addQuads(const CCQuadState& state, const void* quads, unsigned int count);
    // Draws the pending quads.
    static void flush();
    // Flushes, and reads the viewport and scissor again before the next quad is culled. For code that
    // changes either, or the frame buffer, behind the GL view's back.
    static void viewWillChange();
    static bool hasPending();

    // Whether a rectangle of the current model-view space lies wholly outside what can show (the
    // viewport and the scissor in force), so a subtree inside it can be skipped.
    static bool isOutsideView(const CCRect& rect);

    // New GL buffers for the current context generation; quads pending from an old context are dropped.
    static void rebuildBuffers();

    // Quads appended and quads dropped as invisible since the last reset (tests and statistics).
    static unsigned int quadsAdded();
    static unsigned int quadsCulled();
    static void resetStatistics();
};
