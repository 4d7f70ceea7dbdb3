#pragma once
// The runner's event script (--events FILE): what a player or the device does, keyed by frame number or
// by the run trace, so that a run is repeatable without a window.
//
// One event per line; blank lines and lines starting with '#' are skipped. A line "N EVENT ARGUMENTS"
// happens after the N-th frame drawn (0: before the first one); events of the same frame happen in the
// order of their lines. A line "when TEXT +N EVENT ARGUMENTS" is anchored on the run trace instead: it
// happens N frames after the first trace line whose text (the line without its frame number) starts
// with TEXT and that comes later than the line the previous `when` line was anchored on. `when` lines
// happen in the order of the file: one whose time has come waits for the `when` line before it. So a
// script waits for a download or a server reply for as long as it takes, within the run's --frames.
// A line "after +N EVENT ARGUMENTS" joins the same order: it happens N frames after the `when` or `after`
// line before it happened, for steps that leave no trace line of their own (a button appearing once a
// panel's scene has played). It needs such a line before it.
// Coordinates are frame pixels with the origin at the top left, as a touch screen reports them.
//
//   background            the app goes to the background (frames keep counting, nothing is drawn)
//   foreground            it comes back
//   touch X Y             a finger down and up at one point
//   drag X1 Y1 X2 Y2      a finger down at the first point, moved to the second, up there
//   down X Y              a finger goes down and stays (a long touch, a flick or a swipe over frames)
//   move X Y              the finger that is down moves
//   up X Y                the finger that is down is lifted
//   back                  the back key
//   key return            the return key of the focused edit box
//   context-lost          the GL context is lost and made anew, as when the host re-creates its surface
//   text STRING           the rest of the line typed into the focused edit box
//   clock SECONDS         the game's clock moves forward (errand timers, stamina, periods)
//   screenshot FILE       the frame shown now written as a PNG
//   quit                  the run ends

#include <optional>
#include <string>
#include <vector>

struct RunnerEvent {
    enum class Kind {
        Background,
        Foreground,
        Touch,
        Drag,
        Down,
        Move,
        Up,
        Back,
        KeyReturn,
        ContextLost,
        Text,
        Clock,
        Screenshot,
        Quit
    };

    // The frame number; for a `when` line, the frames after its anchor.
    unsigned int frame = 0;
    // A `when` line: anchored on the first later trace line whose text starts with anchorText; an `after`
    // line: anchored, with no text, on the anchored line before it.
    bool anchored = false;
    std::string anchorText;
    Kind kind = Kind::Quit;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double seconds = 0;  // clock
    std::string text;    // typed text or screenshot file
    int line = 0;        // line in the script, from 1
};

class EventScript {
public:
    // The frame-numbered events in the order they happen (by frame, then by line), followed by the
    // `when` lines in the order of the file; nothing and *error set (naming the origin and the line) when
    // a line cannot be read.
    static std::optional<std::vector<RunnerEvent>> parse(const std::string& text, const std::string& origin,
                                                         std::string* error);
    // The same for a file; an unreadable file is an error too.
    static std::optional<std::vector<RunnerEvent>> load(const std::string& path, std::string* error);

    EventScript() = delete;
};
