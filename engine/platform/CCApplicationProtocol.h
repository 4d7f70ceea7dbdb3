#pragma once
// The lifecycle hooks the host's events reach in the game: the game's application delegate implements
// them.

class CCApplicationProtocol {
public:
    virtual ~CCApplicationProtocol() = default;

    // The engine is ready: set up the director and run the first scene. False abandons the start.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background (the frame loop is about to stop).
    virtual void applicationDidEnterBackground() = 0;
    // The app is coming back to the foreground.
    virtual void applicationWillEnterForeground() = 0;
};
