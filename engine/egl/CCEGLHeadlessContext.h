#pragma once
// Headless GL: an EGL context on Mesa's surfaceless platform with no surface at all; the frame is an
// framebuffer object with an RGBA8 colour buffer and a 24/8 depth-stencil buffer. Needs no display
// server and no environment variables; llvmpipe's output does not depend on its thread count.

#include "CCGLContext.h"

#include <EGL/egl.h>

class CCEGLHeadlessContext : public CCGLContext {
public:
    // Null when EGL, the context or the framebuffer cannot be made (logged with the EGL/GL error).
    static std::unique_ptr<CCEGLHeadlessContext> create(int width, int height);
    ~CCEGLHeadlessContext() override;

    bool makeCurrent() override;
    CCSize getFrameSize() const override { return CCSize(static_cast<float>(m_width), static_cast<float>(m_height)); }
    void swapBuffers() override;
    bool isHeadless() const override { return true; }
    GLuint defaultFramebuffer() const override { return m_fbo; }

protected:
    bool recreateNative() override;

private:
    CCEGLHeadlessContext(int width, int height) : m_width(width), m_height(height) {}
    bool createNative();
    void destroyNative();
    bool createFramebuffer();

    int m_width, m_height;
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLConfig m_config = nullptr;
    EGLContext m_context = EGL_NO_CONTEXT;
    GLuint m_fbo = 0, m_color = 0, m_depthStencil = 0;
};
