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

    // After the host re-created a lost GL context and the engine rebuilt its own GL objects, before
    // "event_come_to_foreground" is posted: the game rebuilds the GL objects it owns. Nothing by default.
    virtual void applicationDidRecreateGLContext() {}
};
