#pragma once
// The GL context the engine draws into: headless (EGL on Mesa's surfaceless platform, drawing into a
// framebuffer object) or a window (SDL2). Drawing code is the same for both.
//
// One context is live at a time. Every creation (and every lose-and-recreate) starts a new context
// generation: GL names made in an earlier generation are dead and must not be deleted. A new context
// rebuilds the engine's programs, textures and render targets of earlier generations in place, so
// objects that hold them stay valid. A re-created one (loseAndRecreate) leaves that to the renderer's
// surface entry, which rebuilds in its own order with the game's objects in between
// (CCApplication::rebuildGLObjects).

#include "CCGL.h"
#include "CCGeometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Input a window delivers, in frame pixels with y downward as the window gives them.
struct CCGLInputEvent {
    // Text, Backspace and Return are typing, meant for the focused edit box.
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, BackKey, Text, Backspace, Return, Quit };
    Kind kind = Kind::Quit;
    int id = 0;
    float x = 0, y = 0;
    std::string text;  // UTF-8, for Text
};

class CCGLContext {
public:
    // Null (with a log line) when no context can be made. The new context is current.
    static std::unique_ptr<CCGLContext> createHeadless(int width, int height);
    static std::unique_ptr<CCGLContext> createWindowed(const std::string& title, int width, int height);

    virtual ~CCGLContext();
    CCGLContext(const CCGLContext&) = delete;
    CCGLContext& operator=(const CCGLContext&) = delete;

    virtual bool makeCurrent() = 0;
    // Size of what is drawn into, in pixels.
    virtual CCSize getFrameSize() const = 0;
    // Draws what waits in the batching renderer, then shows the frame (window) or flushes it (headless).
    virtual void swapBuffers() = 0;
    // Window input since the last call; the headless context has none.
    virtual std::vector<CCGLInputEvent> pollEvents() { return {}; }
    virtual bool isHeadless() const = 0;

    // Drops the GL context with every object in it and creates a new one, as a host does when the
    // surface is re-created. Nothing is rebuilt yet; false when no new context could be made.
    bool loseAndRecreate();

    // RGBA8 pixels of the rectangle in framebuffer coordinates (origin bottom-left), rows bottom first,
    // after drawing what waits in the batching renderer.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) const;
    ccColor4B readPixel(int x, int y) const;

    // The framebuffer that the frame is drawn into (0 for a window, the FBO when headless); render
    // targets bind it back when they end.
    virtual GLuint defaultFramebuffer() const { return 0; }

    static CCGLContext* current();
    static bool hasCurrent() { return current() != nullptr; }
    // Counts context creations; 0 before the first one.
    static unsigned int generation();
    // GL_MAX_TEXTURE_SIZE of the latest context; 0 before the first one. Safe from any thread.
    static int maxTextureSize();

    // Called in each new context generation once the textures are back (render targets use it to rebuild
    // their framebuffers): by a new context itself, after a lost one by the texture reload
    // (notifyRecreateListeners). The key identifies the listener for removal; listeners are not owned.
    static void addRecreateListener(const void* key, std::function<void()> listener);
    static void removeRecreateListener(const void* key);
    static void notifyRecreateListeners();

protected:
    CCGLContext() = default;
    // Backends: drop and make the native context; the base class handles the engine's side.
    virtual bool recreateNative() = 0;
    // Backends call this once their native context is current and ready.
    void becameCurrent();
    // Backends call this before their native context goes away.
    void willDestroy();

private:
    // The context's own defaults, in every new generation.
    void startGeneration();
    static void reloadEngineObjects();
};
