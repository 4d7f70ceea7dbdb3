/*
 * Checks that TutorialInfos::deserialize turns a property list on disk into a table from tutorial
 * name to an array of TutorialInfo pages. The fixture provides a temporary directory; a test
 * writes its plist there, passes the path to deserialize and reads the result back through
 * getters. The tests do not release the tables they get, as the autorelease pools are emptied
 * after each test.
 */
#include "TutorialInfos.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "TestSupport.h"

namespace {

class TutorialInfosTest : public ::testing::Test {
protected:
    // Empties the autorelease pools so that objects made in one test do not live on into the next.
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
    lvtest::TempDir dir;
};

// The three root keys cover a page with all fields, pages with gaps and a value that is not an
// array. Numbers appear both as string and as integer elements, face as the string 2 and align as
// the integer 1, and must read back alike.
const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>battle1</key>
  <array>
    <dict>
      <key>text</key><string>點一下妖怪</string>
      <key>face</key><string>2</string>
      <key>align</key><integer>1</integer>
      <key>pos</key><string>-40</string>
      <key>image</key><string>tutorial_01.png</string>
      <key>arrow</key>
      <dict><key>flash_scene</key><string>3</string><key>xpos</key><string>120</string><key>ypos</key><string>64</string></dict>
    </dict>
    <dict>
      <key>text</key><string>second</string>
    </dict>
  </array>
  <key>home</key>
  <array>
    <dict><key>face</key><string>5</string><key>arrow</key><dict><key>xpos</key><string>7</string></dict></dict>
  </array>
  <key>not_pages</key><string>skipped</string>
</dict>
</plist>)";

TEST_F(TutorialInfosTest, eachTutorialHoldsItsPagesInOrderWithTheKeysThatArePresent) {
    TutorialInfos* table = TutorialInfos::deserialize(dir.write("plist/tutorialtext.plist", kPlist));
    ASSERT_NE(nullptr, table);
    ASSERT_NE(nullptr, table->getTutorials());
    EXPECT_EQ(2u, table->getTutorials()->count()) << "a value that is no array of pages is skipped";

    auto* battle = dynamic_cast<CCArray*>(table->getTutorials()->objectForKey(std::string("battle1")));
    ASSERT_NE(nullptr, battle);
    ASSERT_EQ(2u, battle->count());
    auto* first = dynamic_cast<TutorialInfo*>(battle->objectAtIndex(0));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("點一下妖怪", first->getText());
    EXPECT_EQ(2, first->getFace());
    EXPECT_EQ(1, first->getAlign());
    EXPECT_EQ(-40, first->getPos());
    EXPECT_EQ("tutorial_01.png", first->getImageName());
    ASSERT_NE(nullptr, first->getArrow());
    EXPECT_EQ(3, first->getArrow()->getFlashScene());
    EXPECT_EQ(120, first->getArrow()->getXPos());
    EXPECT_EQ(64, first->getArrow()->getYPos());

    auto* second = dynamic_cast<TutorialInfo*>(battle->objectAtIndex(1));
    EXPECT_EQ("second", second->getText());
    // Keys the page lacks read as 0 or an empty string, but a missing arrow is a null pointer, so
    // test getArrow() before using it.
    EXPECT_EQ(0, second->getFace());
    EXPECT_EQ("", second->getImageName());
    EXPECT_EQ(nullptr, second->getArrow()) << "a page without an arrow has none";

    auto* home = dynamic_cast<CCArray*>(table->getTutorials()->objectForKey(std::string("home")));
    ASSERT_NE(nullptr, home);
    auto* page = dynamic_cast<TutorialInfo*>(home->objectAtIndex(0));
    ASSERT_NE(nullptr, page->getArrow());
    EXPECT_EQ(7, page->getArrow()->getXPos());
    EXPECT_EQ(0, page->getArrow()->getFlashScene());
}

// A failed load still returns a table with an empty dictionary, so a caller can look up tutorials
// without testing for null first.
TEST_F(TutorialInfosTest, aMissingOrBrokenFileGivesAnEmptyTable) {
    const std::string broken = dir.write("broken.plist", "<plist><dict><key>a</key>");
    for (const std::string& path : {dir.str() + "/missing.plist", broken}) {
        lvtest::LogCapture log;
        TutorialInfos* table = TutorialInfos::deserialize(path);
        ASSERT_NE(nullptr, table) << path;
        ASSERT_NE(nullptr, table->getTutorials()) << path;
        EXPECT_EQ(0u, table->getTutorials()->count()) << path;
    }
}

}  // namespace
