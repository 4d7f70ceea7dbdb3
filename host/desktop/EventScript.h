#pragma once
// The runner's event script (--events FILE): what a player or the device does, keyed by frame number, so
// that a run is repeatable without a window.
//
// One event per line, "N EVENT ARGUMENTS"; blank lines and lines starting with '#' are skipped. N counts
// the frames drawn so far: an event of frame N happens after the N-th frame (0: before the first one).
// Events of the same frame happen in the order of their lines. Coordinates are frame pixels with the
// origin at the top left, as a touch screen reports them.
//
//   N background            the app goes to the background (frames keep counting, nothing is drawn)
//   N foreground            it comes back
//   N touch X Y             a finger down and up at one point
//   N drag X1 Y1 X2 Y2      a finger down at the first point, moved to the second, up there
//   N back                  the back key
//   N context-lost          the GL context is lost and made anew, as when the host re-creates its surface
//   N text STRING           the rest of the line typed into the focused edit box
//   N screenshot FILE       the frame shown now written as a PNG
//   N quit                  the run ends

#include <optional>
#include <string>
#include <vector>

struct RunnerEvent {
    enum class Kind { Background, Foreground, Touch, Drag, Back, ContextLost, Text, Screenshot, Quit };

    unsigned int frame = 0;
    Kind kind = Kind::Quit;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;  // typed text or screenshot file
    int line = 0;      // line in the script, from 1
};

class EventScript {
public:
    // The events in the order they happen (by frame, then by line); nothing and *error set (naming the
    // origin and the line) when a line cannot be read.
    static std::optional<std::vector<RunnerEvent>> parse(const std::string& text, const std::string& origin,
                                                         std::string* error);
    // The same for a file; an unreadable file is an error too.
    static std::optional<std::vector<RunnerEvent>> load(const std::string& path, std::string* error);

    EventScript() = delete;
};
