#pragma once
// The one place engine code gets the GLES2 entry points from, the debug-build error check, and the
// framebuffer set-up that every off-screen target shares.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

// Reports file, line and expression of a pending GL error (each place once, so a per-frame fault does not
// flood the log). Returns true when there was no error.
bool ccGLCheckError(const char* file, int line, const char* expression);

// Makes a packed depth-and-stencil renderbuffer of width x height, leaves it bound and attaches it to the
// bound framebuffer. Returns its name; the caller deletes it.
GLuint ccGLAttachDepthStencil(int width, int height);

// Wraps a GL call that returns nothing. Release builds call it bare.
#ifndef NDEBUG
#define glCheck(expr)                                    \
    do {                                                 \
        expr;                                            \
        ccGLCheckError(__FILE__, __LINE__, #expr);       \
    } while (0)
#else
#define glCheck(expr) \
    do {              \
        expr;         \
    } while (0)
#endif
