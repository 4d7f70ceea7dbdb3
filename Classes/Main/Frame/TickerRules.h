#pragma once
// The message bar's rules that need no scene: joining the server's messages into one line and how long
// that line stays before the next request.

#include <cstddef>
#include <string>
#include <vector>

namespace mainframe {

// Seconds the bar waits between requests when it has nothing (new) to show, and the least show time
// of a line that is not a type-0 announcement.
inline constexpr float kTickerIdleSeconds = 60.0f;
// Bytes of joined text after which no further message is taken.
inline constexpr std::size_t kTickerLengthLimit = 800;
inline constexpr const char* kTickerSeparator = "     ";

struct TickerMessage {
    int id = 0;
    int type = 0;
    std::string text;
};

// The joined line and what it leaves behind for the next request.
struct TickerLine {
    std::string text;
    int type = 0;    // 0 when the last message taken had type 0, else 1
    int lastId = 0;  // the highest type-0 id seen, never lowered
};

// Joins messages in their order; the message that pushes the line past the limit stays whole, the ones
// after it are dropped. The type and last id start from the bar's current ones.
TickerLine joinTickerMessages(const std::vector<TickerMessage>& messages, int type, int lastId);

// How long a line of that many bytes is shown: 0.173 s a byte plus a hundredth of a second per hundred
// bytes; a line of another type than 0 that would end before the idle period runs for the least whole
// number of its periods past it.
float tickerPeriod(std::size_t bytes, int type);

}  // namespace mainframe
