#include "desktop/EventScript.h"

#include <gtest/gtest.h>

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
        "10 quit\n";
    std::string error;
    auto events = EventScript::parse(script, "s.txt", &error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(9u, events->size());
    struct Expected {
        unsigned int frame;
        Kind kind;
        float x1, y1, x2, y2;
        std::string text;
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
    };
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const RunnerEvent& e = (*events)[i];
        EXPECT_EQ(expected[i].frame, e.frame);
        EXPECT_EQ(expected[i].kind, e.kind);
        EXPECT_EQ(expected[i].x1, e.x1);
        EXPECT_EQ(expected[i].y1, e.y1);
        EXPECT_EQ(expected[i].x2, e.x2);
        EXPECT_EQ(expected[i].y2, e.y2);
        EXPECT_EQ(expected[i].text, e.text);
        EXPECT_EQ(static_cast<int>(i) + 1, e.line);
    }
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
