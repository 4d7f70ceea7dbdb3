#pragma once
// The desktop's host activity: it loads the library, hands it the surface, forwards the lifecycle and
// the input, and runs the frame loop at the director's animation interval.
//
// The events mirror the device's, in its order: loadLibrary once; surfaceCreated when the surface first
// exists (the application is created and launched) and again whenever the GL context was lost and made
// anew; enterBackground / enterForeground around a pause; destroy at the end (also run by the destructor).

#include "CCGLContext.h"
#include "EventScript.h"
#include "RunnerOptions.h"

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCApplication;
class DesktopHost;

// Makes the application object (the game's delegate; tests pass their own).
using ApplicationFactory = std::function<std::unique_ptr<CCApplication>()>;

class DesktopRunner {
public:
    // The window is smaller than the design resolution so that it fits a desktop screen; headless runs
    // use the design resolution itself.
    static constexpr int kWindowWidth = 400, kWindowHeight = 685;
    static constexpr int kHeadlessWidth = 640, kHeadlessHeight = 1096;
    // The frame time of every frame with --fixed-step: the game's own frame rate.
    static constexpr float kFixedStep = 1.0f / 30;

    DesktopRunner(RunnerOptions options, ApplicationFactory makeApplication);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // The library-load entry: the desktop host's methods join the bridge, the file locations of the
    // options are set and the writable folder is created.
    void loadLibrary();
    // The renderer's surface entry, with the surface size in pixels. First call: the frame size is set
    // and the application is created and launched; false when that fails. Later calls (a re-created GL
    // context): the engine's and the application's GL objects are rebuilt and "event_come_to_foreground"
    // is posted (CCApplication::rebuildGLObjects).
    bool surfaceCreated(int width, int height);
    void enterBackground();
    void enterForeground();
    // Input, in frame pixels with the origin at the top left.
    void touch(CCGLInputEvent::Kind kind, int id, float x, float y);
    void backKey();
    // Typing from the window (text, backspace, return) goes to the focused edit box; without one a person
    // is just pressing keys, so it is dropped.
    void type(const CCGLInputEvent& event);
    // One frame of dt seconds: the host's pending callbacks, then the director's frame.
    void frame(float dt);
    // The application is destroyed and the engine torn down; idempotent.
    void destroy();

    // Writes what the frame shows now as a PNG (alpha forced to 255), redrawing the running scene first;
    // false (logged) without a context or when the file cannot be written.
    bool writeScreenshot(const std::string& path);

    // One event of an event script. Quit only marks the run as ended (quitRequested). False (logged) when
    // the event could not be done: no context to lose or draw from, no focused edit box to type into or
    // press return in, a screenshot that could not be written, no game clock to move, a finger put down
    // while it is down, moved or lifted while it is not, or a touch or drag while it is down.
    bool playEvent(const RunnerEvent& event);
    bool quitRequested() const { return m_quitRequested; }

    // The GL context of the options (headless or a window); false (logged) when none can be made. The
    // library's surface entry is not called.
    bool createContext();
    // The start of a run: loadLibrary, the context, and the first surface (which launches the
    // application). False when any of it fails.
    bool start();
    // The frame loop with an event script: runs frames at the director's animation interval, playing each
    // event once the frames drawn so far reach its frame number, until a quit (scripted or the window's),
    // Ctrl-C, the director's end, or `frames` frames drawn in all. `when` events happen once their trace
    // line has come and their frames after it have been drawn, in the order of the script, after the
    // numbered events of the same frame; those that never came are logged at the end. Frames count
    // across calls, so a run may be played in parts (events due before the part began are past). 0, or 1
    // when an event could not be done.
    int play(const std::vector<RunnerEvent>& events, std::optional<unsigned int> frames);
    unsigned int framesDone() const { return m_framesDone; }

    // The whole run as main() does it: the event script of the options, the trace file, start, play, the
    // screenshot of the options, destroy. The process exit status: 0; 1 when the run failed or an event
    // could not be done; kRunnerUsageError when the event script cannot be read or the trace file
    // cannot be written.
    int run();

    // --- the run trace -------------------------------------------------------------------------------------
    // One line of the run trace, "<frame> <kind> <detail>" as the game writes it: kept for the `when`
    // events and written (and flushed) to the trace file when one is open. main() makes the game's trace
    // sink call this.
    void traceLine(const std::string& line);
    // The frame number trace lines are written with: the frames drawn so far while events are played;
    // while a frame is drawn, that frame's number (from 1). So a line written while frame N is drawn is
    // followed by the events of frame N, and "when ... +0" happens right after it.
    unsigned int traceFrame() const { return m_framesDone + (m_inFrame ? 1 : 0); }
    // Opens (empties) the options' trace file; false (logged) when it cannot be written.
    bool openTrace();
    // How `clock` events move the game's clock forward; main() hands over the game's own. Without it a
    // clock event cannot be done.
    void setClockAdvance(std::function<void(double seconds)> advance) { m_advanceClock = std::move(advance); }

    CCApplication* application() const { return m_application.get(); }
    // While the library is loaded; null before loadLibrary and after destroy.
    DesktopHost* host() const { return m_host.get(); }
    CCGLContext* context() const { return m_context.get(); }

private:
    RunnerOptions m_options;
    ApplicationFactory m_makeApplication;
    std::unique_ptr<DesktopHost> m_host;
    std::unique_ptr<CCGLContext> m_context;
    std::unique_ptr<CCApplication> m_application;
    struct TraceLine {
        unsigned int frame;
        std::string text;  // without the frame number
    };
    // Plays the `when` events that are due now, in order; the state carries over from frame to frame.
    struct AnchoredEvents;
    bool playDueAnchored(AnchoredEvents& anchored);
    // A scripted finger that is down (or up) as the event needs; false (logged) otherwise.
    bool fingerIs(bool down, const RunnerEvent& event) const;

    bool m_launched = false;
    bool m_quitRequested = false;
    bool m_inFrame = false;
    bool m_fingerDown = false;
    unsigned int m_framesDone = 0;
    std::vector<TraceLine> m_traceLines;
    std::ofstream m_traceFile;
    bool m_traceWriteFailed = false;
    std::function<void(double seconds)> m_advanceClock;
};
