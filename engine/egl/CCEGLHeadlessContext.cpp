/*
 * Makes an OpenGL ES 2 context that draws into its own framebuffer object instead of a window.
 * Creation goes from the shared display through a config and a context, made current without a
 * surface, to the framebuffer, and a failure at any step leaves the caller with null. The display
 * is shared by all instances and outlives them; the context and its GL objects belong to one
 * instance and can be torn down and rebuilt at the same size.
 */
#include "CCEGLHeadlessContext.h"

#include "CCLog.h"
#include "CCRenderer.h"

#include <EGL/eglext.h>

namespace {
// The display lives for the whole process: terminating EGL while Mesa still holds driver state leaks or
// crashes at exit, and re-initialising it per context is slow.
EGLDisplay sharedDisplay() {
    // The static initialiser runs once, on the first call, so a failure is remembered too: later
    // calls return EGL_NO_DISPLAY without trying again.
    static EGLDisplay display = [] {
        EGLDisplay d = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) {
            CCLogError("egl", "no surfaceless display (EGL error 0x%x)", eglGetError());
            return EGL_NO_DISPLAY;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) {
            CCLogError("egl", "eglInitialize failed (EGL error 0x%x)", eglGetError());
            return EGL_NO_DISPLAY;
        }
        return d;
    }();
    return display;
}

// The first configs offered are 10-10-10-2; take the first with exactly 8 bits per channel.
EGLConfig chooseConfig(EGLDisplay d) {
    // EGL treats the colour sizes as minimums and sorts deeper colours first, so 10-bit configs
    // pass this filter; the loop below compares the real sizes to reject them.
    const EGLint attrs[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                            EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    // Only the first 64 matches are looked at.
    EGLConfig configs[64];
    EGLint n = 0;
    if (!eglChooseConfig(d, attrs, configs, 64, &n)) return nullptr;
    for (EGLint i = 0; i < n; ++i) {
        EGLint r = 0, g = 0, b = 0, a = 0;
        eglGetConfigAttrib(d, configs[i], EGL_RED_SIZE, &r);
        eglGetConfigAttrib(d, configs[i], EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(d, configs[i], EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(d, configs[i], EGL_ALPHA_SIZE, &a);
        if (r == 8 && g == 8 && b == 8 && a == 8) return configs[i];
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<CCGLContext> CCGLContext::createHeadless(int width, int height) {
    return CCEGLHeadlessContext::create(width, height);
}

std::unique_ptr<CCEGLHeadlessContext> CCEGLHeadlessContext::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        CCLogError("egl", "frame size %d x %d is not drawable", width, height);
        return nullptr;
    }
    std::unique_ptr<CCEGLHeadlessContext> ctx(new CCEGLHeadlessContext(width, height));
    if (!ctx->createNative()) return nullptr;
    // Announced only once the context is current and its framebuffer is complete.
    ctx->becameCurrent();
    return ctx;
}

CCEGLHeadlessContext::~CCEGLHeadlessContext() {
    // Runs before destroyNative, while the GL context still exists.
    willDestroy();
    destroyNative();
}

// On success the new context is current and its framebuffer bound. Once a context has been made,
// each failure path calls destroyNative, which resets m_context, so the destructor's second call
// finds nothing to do.
bool CCEGLHeadlessContext::createNative() {
    m_display = sharedDisplay();
    if (m_display == EGL_NO_DISPLAY) return false;
    m_config = chooseConfig(m_display);
    if (!m_config) {
        CCLogError("egl", "no RGBA 8/8/8/8 GLES2 config");
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint ctxAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, ctxAttrs);
    if (m_context == EGL_NO_CONTEXT) {
        // eglGetError reports on the latest EGL call of this thread, so it is read before any
        // other EGL call, clean-up included.
        CCLogError("egl", "eglCreateContext failed (EGL error 0x%x)", eglGetError());
        return false;
    }
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
        CCLogError("egl", "eglMakeCurrent without a surface failed (EGL error 0x%x)", eglGetError());
        destroyNative();
        return false;
    }
    if (!createFramebuffer()) {
        destroyNative();
        return false;
    }
    return true;
}

// Needs the context to be current. The framebuffer stays bound on return, so drawing goes to it
// from then on.
bool CCEGLHeadlessContext::createFramebuffer() {
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    m_depthStencil = ccGLAttachDepthStencil(m_width, m_height);
    // Checked after both the colour and the depth-stencil step, since completeness depends on all
    // attachments together.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        CCLogError("egl", "frame buffer %d x %d incomplete (status 0x%x)", m_width, m_height, status);
        return false;
    }
    // A context without a surface has no window size to take its first viewport from, so it is set
    // here.
    glViewport(0, 0, m_width, m_height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

// May be called repeatedly: without a context it returns at once. The shared display is left
// alone.
void CCEGLHeadlessContext::destroyNative() {
    if (m_context == EGL_NO_CONTEXT) return;
    // Objects die with the context; releasing the binding first lets EGL free it at once.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
    m_context = EGL_NO_CONTEXT;
    // These names meant something only in the destroyed context; createFramebuffer fills them
    // again after a rebuild.
    m_fbo = m_color = m_depthStencil = 0;
}

// Every GL object of the old context is lost, and the framebuffer comes back cleared to opaque
// black. On failure no context is left, and makeCurrent then returns false.
bool CCEGLHeadlessContext::recreateNative() {
    destroyNative();
    return createNative();
}

bool CCEGLHeadlessContext::makeCurrent() {
    if (m_context == EGL_NO_CONTEXT) return false;
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) return false;
    // The framebuffer binding is context state and may have changed since the last use, so the
    // frame's own one is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    return true;
}

// With no surface there is nothing to swap. glFlush submits the commands but does not wait for
// them to finish, and the frame's contents stay in the framebuffer.
void CCEGLHeadlessContext::swapBuffers() {
    CCRenderer::viewWillChange();
    glFlush();
}
