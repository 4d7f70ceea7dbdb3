#pragma once
// Remembers what is bound in GL so that drawing code can ask for a state without paying for redundant
// calls. Everything that changes these states must go through here, or call invalidate() afterwards;
// a fresh or re-created context also starts with invalidate().
//
// Every request that can change a state (and every deletion) first draws the quads waiting in the
// batching renderer, which were handed over under the state in force until now.

#include "CCGL.h"

// Attribute locations of the engine's standard programs. Programs of their own may add more (from 3 up).
enum : GLuint {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
};

inline constexpr unsigned int kCCVertexAttribFlag_None = 0;
inline constexpr unsigned int kCCVertexAttribFlag_Position = 1u << kCCVertexAttrib_Position;
inline constexpr unsigned int kCCVertexAttribFlag_Color = 1u << kCCVertexAttrib_Color;
inline constexpr unsigned int kCCVertexAttribFlag_TexCoords = 1u << kCCVertexAttrib_TexCoords;
inline constexpr unsigned int kCCVertexAttribFlag_PosColorTex =
    kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords;

class CCGLStateCache {
public:
    // Forgets every remembered state, so the next request of each reaches GL.
    static void invalidate();

    static void useProgram(GLuint program);
    // Deletes a program; the cache forgets it when it is the one in use.
    static void deleteProgram(GLuint program);
    static GLuint currentProgram();

    // Binds a 2D texture on unit 0 (N: on the given unit, which is then the active unit).
    static void bindTexture2D(GLuint texture);
    static void bindTexture2DN(GLuint unit, GLuint texture);
    static void deleteTexture(GLuint texture);
    static GLuint boundTexture2D(GLuint unit = 0);

    // Sets the blend function; (ONE, ZERO) switches blending off, anything else on.
    static void blendFunc(GLenum source, GLenum destination);

    // Enables exactly the attribute arrays whose bits are set (bits 0..15) and disables the others that
    // this cache enabled. Arrays enabled directly by other code are left alone.
    static void enableVertexAttribs(unsigned int flags);
    static unsigned int enabledVertexAttribs();

    // Draw calls issued since the counters were last reset (the frame statistics read them), and the
    // texture binds that reached GL (a bind of the texture already bound is not one).
    static void incrementDrawCalls(unsigned int count = 1);
    static unsigned int drawCalls();
    static unsigned int textureBinds();
    static void resetDrawCalls();
};
