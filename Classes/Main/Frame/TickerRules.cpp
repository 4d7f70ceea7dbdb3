/*
 * Joins messages into the ticker's line and turns the line's length into seconds, using nothing
 * but the arguments.
 */
#include "TickerRules.h"

#include <cmath>

namespace mainframe {

namespace {
constexpr float kSecondsPerByte = 0.173f;
}

TickerLine joinTickerMessages(const std::vector<TickerMessage>& messages, int type, int lastId) {
    TickerLine line{.text = {}, .type = type, .lastId = lastId};
    for (const TickerMessage& message : messages) {
        // The length is tested before a message is added, so a line of exactly 800 bytes still
        // takes one more. Messages dropped here do not move the last id.
        if (line.text.size() > kTickerLengthLimit) break;
        if (message.type == 0) {
            line.type = 0;
            if (message.id > line.lastId) line.lastId = message.id;
        } else {
            line.type = 1;
        }
        if (!line.text.empty()) line.text += kTickerSeparator;
        line.text += message.text;
    }
    return line;
}

float tickerPeriod(std::size_t bytes, int type) {
    // The integer division adds one second for each full hundred bytes: 250 bytes give 43.25 + 2 =
    // 45.25 seconds.
    float period = static_cast<float>(bytes) * kSecondsPerByte + static_cast<float>(bytes / 100);
    if (period > 0.0f && period < kTickerIdleSeconds && type != 0)
        period = (std::floor(kTickerIdleSeconds / period) + 1.0f) * period;
    return period;
}

}  // namespace mainframe
