#include "FontManager.h"

#include <gtest/gtest.h>

namespace {

TEST(FontManager, everyLineBreakMarkerBecomesANewline) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"no markers", "no markers"},
        {"a<br />b", "a\nb"},
        {"<br /><br />", "\n\n"},
        {"一行<br />二行<br />三行", "一行\n二行\n三行"},
        {"<br/> and <BR /> are not the marker", "<br/> and <BR /> are not the marker"},
        {"cut <br", "cut <br"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, FontManager::enableLineBreak(c.in)) << c.in;
}

}  // namespace
