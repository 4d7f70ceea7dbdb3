#pragma once
// The application object: at most one per process, reached through sharedApplication(). The game's
// delegate derives from it; the host creates it when its surface first exists and calls run(). The frame
// rate is the director's animation interval.

#include "CCApplicationProtocol.h"

class CCApplication : public CCApplicationProtocol {
public:
    // The new object becomes the shared application; a second one while the first lives is logged and
    // does not replace it.
    CCApplication();
    ~CCApplication() override;
    CCApplication(const CCApplication&) = delete;
    CCApplication& operator=(const CCApplication&) = delete;

    // Null while no application object exists.
    static CCApplication* sharedApplication();

    // Launches: calls applicationDidFinishLaunching and returns its result.
    bool run();

    // Called by rebuildGLObjects once the engine's standard programs are back: the game rebuilds the GL
    // programs it owns. Nothing by default.
    virtual void applicationDidRecreateGLContext() {}

    // What the renderer's surface entry does after the host re-created a lost GL context, in this order:
    //   1. the GL state cache is invalidated (it describes the dead context);
    //   2. the engine's standard programs are reloaded;
    //   3. the application reloads its own programs (applicationDidRecreateGLContext), when there is one;
    //   4. any other program of the dead context (held only by nodes) is rebuilt from its sources;
    //   5. every texture on the reload list is reloaded, then the recreate listeners run (render targets
    //      rebuild their framebuffers);
    //   6. "event_come_to_foreground" is posted (whoever keeps vertex buffers on the GPU rebuilds them);
    //   7. the director's GL defaults are restored.
    static void rebuildGLObjects(CCApplication* application);
};
