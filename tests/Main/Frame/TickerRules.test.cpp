// The message bar's line: joining messages under the length limit, the type and id it leaves, and how
// long a line is shown.

#include "TickerRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mainframe;

TEST(TickerRules, aLineIsShownByItsLengthAndShortNonAnnouncementsRunPastAMinute) {
    struct Case {
        std::size_t bytes;
        int type;
        float period;
    };
    const Case cases[] = {
        {300, 1, 109.8f},   // 54.9 s, twice to pass a minute
        {300, 0, 54.9f},    // an announcement keeps its own length
        {100, 1, 73.2f},    // 18.3 s: three times would be 54.9, four pass the minute
        {99, 1, 68.508f},   // no hundredth below a hundred bytes: 17.127 s four times
        {400, 1, 73.2f},    // 69.2 + 4 s: already past the minute
        {347, 7, 63.031f},  // any type but 0 is stretched: 60.031 + 3, already past
        {0, 1, 0.0f},       // no line, no stretching (and no division by zero)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.period, tickerPeriod(c.bytes, c.type), 1e-3f) << c.bytes << " bytes, type " << c.type;
}

TEST(TickerRules, messagesAreJoinedUntilTheLineHasPassedTheLimit) {
    const std::string half(400, 'a');
    const std::string crossing(401, 'b');
    const TickerLine line =
        joinTickerMessages({{1, 0, half}, {2, 0, crossing}, {3, 0, "dropped"}, {9, 0, "dropped too"}}, 0, 0);
    EXPECT_EQ(half + "     " + crossing, line.text) << "the message that crosses stays whole, the rest go";
    EXPECT_EQ(2, line.lastId) << "dropped messages leave no id";

    const TickerLine exact = joinTickerMessages({{1, 0, std::string(800, 'a')}, {2, 1, "next"}}, 0, 0);
    EXPECT_EQ(std::string(800, 'a') + "     next", exact.text)
        << "a line of exactly the limit takes one more";
    EXPECT_EQ(1, exact.type);
}

TEST(TickerRules, theLastIdIsTheHighestAnnouncementSeenAndOtherTypesLeaveNone) {
    struct Case {
        std::vector<TickerMessage> messages;
        int type, lastId;
        TickerLine expected;
    };
    const Case cases[] = {
        {{{5, 0, "a"}, {3, 0, "b"}}, 1, 0, {"a     b", 0, 5}},
        {{{5, 0, "a"}, {20, 1, "b"}}, 0, 0, {"a     b", 1, 5}},  // the last one decides the type
        {{{4, 0, "a"}}, 0, 12, {"a", 0, 12}},                    // never lowered
        {{{40, 3, "a"}}, 0, 12, {"a", 1, 12}},
        {{}, 1, 7, {"", 1, 7}},  // nothing leaves both as they were
    };
    for (const Case& c : cases) {
        const TickerLine line = joinTickerMessages(c.messages, c.type, c.lastId);
        EXPECT_EQ(c.expected.text, line.text);
        EXPECT_EQ(c.expected.type, line.type) << c.expected.text;
        EXPECT_EQ(c.expected.lastId, line.lastId) << c.expected.text;
    }
}

}  // namespace
