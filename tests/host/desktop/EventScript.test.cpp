#include "desktop/EventScript.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using Kind = RunnerEvent::Kind;

TEST(EventScript, everyEventKindIsReadWithItsFrameAndArguments) {
    const std::string script =
        "0 background\n"
        "3 foreground\n"
        "4 touch 100 200.5\n"
        "5 drag 10 20 30 -40\n"
        "6 back\n"
        "7 context-lost\n"
        "8 text 妖怪  with  spaces \n"
        "9 screenshot /tmp/a b.png\n"
        "10 quit\n"
        "11 down 1 2\n"
        "12 move -3 4.25\n"
        "13 up 5 6\n"
        "14 key return\n"
        "15 clock 86400.5\n";
    std::string error;
    auto events = EventScript::parse(script, "s.txt", &error);
    ASSERT_TRUE(events) << error;
    struct Expected {
        unsigned int frame;
        Kind kind;
        float x1, y1, x2, y2;
        std::string text;
        double seconds = 0;
    };
    const Expected expected[] = {
        {0, Kind::Background, 0, 0, 0, 0, ""},
        {3, Kind::Foreground, 0, 0, 0, 0, ""},
        {4, Kind::Touch, 100, 200.5f, 0, 0, ""},
        {5, Kind::Drag, 10, 20, 30, -40, ""},
        {6, Kind::Back, 0, 0, 0, 0, ""},
        {7, Kind::ContextLost, 0, 0, 0, 0, ""},
        // The line's trailing blanks go; the text keeps its inner ones.
        {8, Kind::Text, 0, 0, 0, 0, "妖怪  with  spaces"},
        {9, Kind::Screenshot, 0, 0, 0, 0, "/tmp/a b.png"},
        {10, Kind::Quit, 0, 0, 0, 0, ""},
        {11, Kind::Down, 1, 2, 0, 0, ""},
        {12, Kind::Move, -3, 4.25f, 0, 0, ""},
        {13, Kind::Up, 5, 6, 0, 0, ""},
        {14, Kind::KeyReturn, 0, 0, 0, 0, ""},
        {15, Kind::Clock, 0, 0, 0, 0, "", 86400.5},
    };
    ASSERT_EQ(std::size(expected), events->size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const RunnerEvent& e = (*events)[i];
        EXPECT_EQ(expected[i].frame, e.frame);
        EXPECT_EQ(expected[i].kind, e.kind);
        EXPECT_EQ(expected[i].x1, e.x1);
        EXPECT_EQ(expected[i].y1, e.y1);
        EXPECT_EQ(expected[i].x2, e.x2);
        EXPECT_EQ(expected[i].y2, e.y2);
        EXPECT_EQ(expected[i].text, e.text);
        EXPECT_EQ(expected[i].seconds, e.seconds);
        EXPECT_FALSE(e.anchored);
        EXPECT_EQ(static_cast<int>(i) + 1, e.line);
    }
}

TEST(EventScript, whenLinesKeepTheirTraceTextAndOffsetAndFollowTheNumberedEventsInFileOrder) {
    std::string error;
    auto events = EventScript::parse(
        "when screen   101 +15 touch 320 980\n"
        "9 back\n"
        "when call QorService.checkTallowinId +0 text a  b\n"
        "2 quit\n"
        "when scene +4294967295 quit\n"
        "after +3 back\n",
        "s.txt", &error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(6u, events->size());
    EXPECT_EQ(Kind::Quit, (*events)[0].kind);
    EXPECT_EQ(Kind::Back, (*events)[1].kind);
    struct Expected {
        int line;
        std::string anchor;
        unsigned int frames;
        Kind kind;
    } const expected[] = {
        // The text is the words as written, one blank between them.
        {1, "screen 101", 15, Kind::Touch},
        {3, "call QorService.checkTallowinId", 0, Kind::Text},
        {5, "scene", 4294967295u, Kind::Quit},
        // An `after` line counts from the line before it: no text of its own.
        {6, "", 3, Kind::Back},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const RunnerEvent& e = (*events)[2 + i];
        SCOPED_TRACE(e.line);
        EXPECT_EQ(expected[i].line, e.line);
        EXPECT_TRUE(e.anchored);
        EXPECT_EQ(expected[i].anchor, e.anchorText);
        EXPECT_EQ(expected[i].frames, e.frame);
        EXPECT_EQ(expected[i].kind, e.kind);
    }
    EXPECT_EQ(320, (*events)[2].x1);
    EXPECT_EQ(980, (*events)[2].y1);
    EXPECT_EQ("a  b", (*events)[3].text);
}

TEST(EventScript, eventsRunInFrameOrderAndInLineOrderWithinAFrameSkippingCommentsAndBlankLines) {
    std::string error;
    auto events = EventScript::parse(
        "# start\n\n5 back\n2 touch 1 1\n  # indented comment\n5 quit\n2 background\n", "s.txt", &error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(4u, events->size());
    EXPECT_EQ(Kind::Touch, (*events)[0].kind);
    EXPECT_EQ(Kind::Background, (*events)[1].kind);
    EXPECT_EQ(Kind::Back, (*events)[2].kind);
    EXPECT_EQ(Kind::Quit, (*events)[3].kind);
    EXPECT_EQ(3, (*events)[2].line);
}

TEST(EventScript, aBadLineIsAnErrorNamingTheScriptTheLineAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"x background", "'x' is not a frame number"},
        {"-1 background", "'-1' is not a frame number"},
        {"99999999999 quit", "is not a frame number"},
        {"3", "an event is missing"},
        {"3 jump", "unknown event 'jump'"},
        {"3 touch 10", "'touch' needs 2 coordinates"},
        {"3 touch 10 y", "'y' is not a coordinate"},
        {"3 drag 1 2 3", "'drag' needs 4 coordinates"},
        {"3 back now", "unexpected 'now' after 'back'"},
        {"3 text", "'text' needs a text"},
        {"3 screenshot", "'screenshot' needs a file name"},
        {"3 down 1", "'down' needs 2 coordinates"},
        {"3 up 1 2 3", "unexpected '3' after 'up'"},
        {"3 move x 2", "'x' is not a coordinate"},
        {"3 key", "'key' needs a key name (return)"},
        {"3 key escape", "unknown key 'escape' (return)"},
        {"3 clock", "'clock' needs a number of seconds"},
        {"3 clock -5", "'-5' is not a number of seconds from 0 on"},
        {"3 clock inf", "'inf' is not a number of seconds"},
        {"3 clock 60 s", "unexpected 's' after 'clock'"},
        {"when", "'when' needs the start of a trace line and +N"},
        {"when +5 quit", "'when' needs the start of a trace line before +5"},
        {"when screen 101 quit", "'when screen 101 quit' needs +N"},
        {"when screen +x quit", "'+x' is not a count of frames after the trace line (+N)"},
        {"when screen +-1 quit", "'+-1' is not a count of frames"},
        {"when screen +99999999999 quit", "'+99999999999' is not a count of frames"},
        {"when screen 101 +15", "an event is missing after +15"},
        {"when screen 101 +15 jump", "unknown event 'jump'"},
        {"when screen 101 +15 touch 1", "'touch' needs 2 coordinates"},
        {"3 when screen +1 quit", "unknown event 'when'"},
        {"after +5 quit", "'after' needs a 'when' line before it"},
        {"after 5 quit", "'after' needs +N, the frames after the line before it"},
        {"after +x quit", "'after' needs +N"},
        {"after", "'after' needs +N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        auto events = EventScript::parse(std::string("1 back\n# fine so far\n") + c.line + "\n4 quit\n",
                                         "run.events", &error);
        EXPECT_FALSE(events);
        EXPECT_NE(std::string::npos, error.find("run.events line 3: ")) << error;
        EXPECT_NE(std::string::npos, error.find(c.message)) << error;
        EXPECT_NE(std::string::npos, error.find(std::string("\"") + c.line + "\"")) << error;
    }
}

TEST(EventScript, aScriptIsReadFromItsFileAndAMissingFileIsAnError) {
    lvtest::TempDir dir;
    std::string error;
    auto events = EventScript::load(dir.write("run.events", "2 background\r\n4 foreground\r\n"), &error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(2u, events->size());
    EXPECT_EQ(Kind::Foreground, (*events)[1].kind);

    EXPECT_FALSE(EventScript::load(dir.str() + "/absent.events", &error));
    EXPECT_NE(std::string::npos, error.find("absent.events")) << error;
}

}  // namespace
