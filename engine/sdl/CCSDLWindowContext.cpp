/*
 * Wraps an SDL2 window and its GLES2 context, and turns mouse and keyboard events into the
 * engine's input events. Creation goes from the video subsystem to the window to the context, and
 * the destructor takes them down in the reverse order. The context can be replaced on its own
 * while the window stays. The pressed state of the left button lives in the object, so a drag can
 * span several polls.
 */
#include "CCSDLWindowContext.h"

#include "CCAudioMixer.h"
#include "CCLog.h"
#include "CCRenderer.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

std::unique_ptr<CCGLContext> CCGLContext::createWindowed(const std::string& title, int width, int height) {
    return CCSDLWindowContext::create(title, width, height);
}

std::unique_ptr<CCSDLWindowContext> CCSDLWindowContext::create(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) {
        CCLogError("sdl", "window size %d x %d is not drawable", width, height);
        return nullptr;
    }
    CCAudioMixer::settle();  // SDL's subsystem counts are not safe against the mixer's worker
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CCLogError("sdl", "no video: %s", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Made only once the video subsystem is up, because the destructor gives that subsystem back.
    // Each early return below runs the destructor, which skips a window or context that is still
    // null.
    std::unique_ptr<CCSDLWindowContext> ctx(new CCSDLWindowContext());
    ctx->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!ctx->m_window) {
        CCLogError("sdl", "window %d x %d could not be made: %s", width, height, SDL_GetError());
        return nullptr;
    }
    if (!ctx->createGL()) return nullptr;
    // Typed characters arrive as text events for the focused edit box.
    SDL_StartTextInput();
    ctx->becameCurrent();
    return ctx;
}

namespace {
// SDL unloads the GL driver when its window goes; keeping the driver mapped for the life of the process
// makes a re-created window cheap and lets leak reports name the driver's own allocations.
int pinDriverObject(struct dl_phdr_info* info, size_t, void*) {
    // The main program is usually listed with an empty name, hence the test before the searches.
    const char* path = info->dlpi_name;
    if (path && *path && (std::strstr(path, "/dri/") || std::strstr(path, "libEGL_mesa") || std::strstr(path, "libgallium"))) {
        // RTLD_NOLOAD loads nothing new: it finds the object already mapped, and RTLD_NODELETE
        // then marks that one as never to be unmapped.
        dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    // Zero tells dl_iterate_phdr to go on, so several matching driver objects can be pinned in one
    // walk.
    return 0;
}
}  // namespace

bool CCSDLWindowContext::createGL() {
    m_gl = SDL_GL_CreateContext(m_window);
    if (!m_gl) {
        CCLogError("sdl", "no GLES2 context: %s", SDL_GetError());
        return false;
    }
    // Done after the context exists, as the driver libraries have been loaded by then.
    dl_iterate_phdr(&pinDriverObject, nullptr);
    SDL_GL_MakeCurrent(m_window, m_gl);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent
    // and is repeated for a re-created context.
    SDL_GL_SetSwapInterval(0);  // the runner paces frames itself
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    glViewport(0, 0, w, h);
    return true;
}

// Does nothing without a context, so it can run again after a failed re-creation. The context is
// detached from the thread before it is deleted.
void CCSDLWindowContext::destroyGL() {
    if (!m_gl) return;
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_gl);
    m_gl = nullptr;
}

CCSDLWindowContext::~CCSDLWindowContext() {
    // Runs first, while the context still exists. The context then goes before its window, and the
    // window before the video subsystem.
    willDestroy();
    destroyGL();
    if (m_window) SDL_DestroyWindow(m_window);
    CCAudioMixer::settle();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure m_gl stays null while the window lives on; makeCurrent then returns false.
bool CCSDLWindowContext::recreateNative() {
    destroyGL();
    return createGL();
}

bool CCSDLWindowContext::makeCurrent() { return m_gl && SDL_GL_MakeCurrent(m_window, m_gl) == 0; }

CCSize CCSDLWindowContext::getFrameSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return CCSize(static_cast<float>(w), static_cast<float>(h));
}

void CCSDLWindowContext::swapBuffers() {
    CCRenderer::viewWillChange();
    SDL_GL_SwapWindow(m_window);
}

std::vector<CCGLInputEvent> CCSDLWindowContext::pollEvents() {
    std::vector<CCGLInputEvent> out;
    SDL_Event e;
    // Mouse positions are in window points; scale them to drawable pixels (high-density displays).
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    // With a window 800 points wide and a drawable of 1600 pixels, sx is 2 and a click at x = 100
    // is reported at 200. A zero window size gives a factor of 1 instead of a division by zero.
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.f;
    auto pushTouch = [&](CCGLInputEvent::Kind kind, int x, int y) {
        CCGLInputEvent ev;
        ev.kind = kind;
        ev.x = static_cast<float>(x) * sx;
        ev.y = static_cast<float>(y) * sy;
        out.push_back(ev);
    };
    while (SDL_PollEvent(&e)) {
        CCGLInputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.kind = CCGLInputEvent::Kind::Quit;
                out.push_back(ev);
                break;
            case SDL_KEYDOWN:
                // A held Escape or Return counts once, since key repeats are dropped; Backspace
                // keeps its repeats, so holding it goes on deleting.
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
                    ev.kind = CCGLInputEvent::Kind::BackKey;
                    out.push_back(ev);
                } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    ev.kind = CCGLInputEvent::Kind::Backspace;
                    out.push_back(ev);
                } else if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && !e.key.repeat) {
                    ev.kind = CCGLInputEvent::Kind::Return;
                    out.push_back(ev);
                }
                break;
            case SDL_TEXTINPUT:
                ev.kind = CCGLInputEvent::Kind::Text;
                ev.text = e.text.text;
                out.push_back(ev);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                m_mouseDown = true;
                pushTouch(CCGLInputEvent::Kind::TouchBegan, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only between a press and its release, so a moved event always
                // follows a began event.
                if (!m_mouseDown) break;
                pushTouch(CCGLInputEvent::Kind::TouchMoved, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen here is dropped, so an ended event is not
                // sent without a began event.
                if (e.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
                m_mouseDown = false;
                pushTouch(CCGLInputEvent::Kind::TouchEnded, e.button.x, e.button.y);
                break;
            default: break;
        }
    }
    return out;
}
