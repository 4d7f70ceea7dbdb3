/*
 * Checks placeholder substitution on its own with a table of texts, then message lookup through
 * the shared manager. The fixture writes a small property list into a temporary directory, makes
 * that directory the only search path and purges the manager, so the first sharedMessageManager()
 * call in a test starts from that table. TearDown purges again before it puts the old paths back,
 * so no later test meets this table.
 */
#include "MessageManager.h"

#include "CCFileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageManager, placeholdersAreReplacedByTheirArguments) {
    struct Case { const char* text; std::vector<std::string> args; const char* expected; };
    // The number after %s is a zero-based index into args: with "x" and "y", "%s1 before %s0"
    // gives "y before x". A placeholder without digits or without a matching argument stays as
    // written, and "%s01" reads as 1.
    const Case cases[] = {
        {"%s0 和 %s1", {"A", "B"}, "A 和 B"},
        {"%s0%s0!", {"喵"}, "喵喵!"},
        {"%s1 before %s0", {"x", "y"}, "y before x"},
        {"no placeholder", {"A"}, "no placeholder"},
        {"%s2 has no argument", {"A", "B"}, "%s2 has no argument"},
        {"100%s sure, %s", {"A"}, "100%s sure, %s"},
        {"", {"A"}, ""},
        // The whole digit run is the number: with two arguments "%s10" names no argument.
        {"%s10 and %s1", {"A", "B"}, "%s10 and B"},
        {"%s10|%s1|%s0", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "k|b|a"},
        {"%s01", {"A", "B"}, "B"},
        // Arguments are not searched again.
        {"%s0 %s1", {"%s1", "B"}, "%s1 B"},
        {"%s99999999999999999999", {"A"}, "%s99999999999999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageManager::fillPlaceholders(c.text, c.args), c.expected) << c.text;
}

class MessageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldPaths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        m_dir.write("plist/message.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>friend_request</key><string>%s0 想成為你的妖友（等級 %s1）</string>
  <key>plain</key><string>主人,體力全都恢復囉~</string>
  <key>number</key><integer>5</integer>
</dict></plist>)");
        CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir.str() + "/"});
        // Must follow the path change: a manager left from before would not have started under the
        // new path.
        MessageManager::purge();
    }
    void TearDown() override {
        MessageManager::purge();
        CCFileUtils::sharedFileUtils()->setSearchPaths(m_oldPaths);
    }
    lvtest::TempDir m_dir;
    std::vector<std::string> m_oldPaths;
};

TEST_F(MessageManagerTest, messagesComeFromTheMessageTableByKey) {
    MessageManager* m = MessageManager::sharedMessageManager();
    EXPECT_EQ(m, MessageManager::sharedMessageManager());
    EXPECT_EQ(m->getMessage("friend_request", {"阿貓", "12"}), "阿貓 想成為你的妖友（等級 12）");
    EXPECT_EQ(m->getMessage("plain"), "主人,體力全都恢復囉~");
    EXPECT_EQ(m->getMessage("no such key"), "");
    // Numbers in the table are text too (the property-list reader turns them into strings).
    EXPECT_EQ(m->getMessage("number"), "5");
}

TEST_F(MessageManagerTest, withoutATableEveryMessageIsEmpty) {
    // Works because SetUp purged the manager and nothing has asked for it since, so it is first
    // made under this path.
    CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir.str() + "/empty/"});
    lvtest::LogCapture log;
    EXPECT_EQ(MessageManager::sharedMessageManager()->getMessage("plain"), "");
}

}  // namespace
