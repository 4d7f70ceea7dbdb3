#pragma once
// A window with a GLES2 context through SDL2 (works under Xvfb, and with SDL_VIDEODRIVER=offscreen
// without any display server). The mouse's left button is touch 0; Escape is the back key.

#include "CCGLContext.h"

struct SDL_Window;

class CCSDLWindowContext : public CCGLContext {
public:
    static std::unique_ptr<CCSDLWindowContext> create(const std::string& title, int width, int height);
    ~CCSDLWindowContext() override;

    bool makeCurrent() override;
    CCSize getFrameSize() const override;
    void swapBuffers() override;
    std::vector<CCGLInputEvent> pollEvents() override;
    bool isHeadless() const override { return false; }

protected:
    bool recreateNative() override;

private:
    CCSDLWindowContext() = default;
    bool createGL();
    void destroyGL();

    SDL_Window* m_window = nullptr;
    void* m_gl = nullptr;  // SDL_GLContext
    bool m_mouseDown = false;
};
