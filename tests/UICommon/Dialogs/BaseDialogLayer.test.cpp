#include "BaseDialogLayer.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "TestSupport.h"

namespace {

TEST(BaseDialogLayer, aDialogTextIsReadAfreshUnderItsThreeDigitType) {
    lvtest::TempDir dir;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string oldRoot = files->getResourceRoot();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setResourceRoot(dir.str() + "/");
    files->setSearchPaths({""});
    {
        lvtest::LogCapture log;
        EXPECT_EQ("", BaseDialogLayer::getMessageByType(259)) << "no file";
    }
    auto write = [&](const std::string& entries) {
        dir.write(BaseDialogLayer::kDialogTextFile,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                      "</dict></plist>");
    };
    write(
        "<key>007</key><string>seven</string><key>259</key><string>活動已結束</string>"
        "<key>300</key><array><string>x</string></array>");
    EXPECT_EQ("活動已結束",
              BaseDialogLayer::getMessageByType(BaseDialogLayer::kDialogSpecialQuestFinishAnnounce));
    EXPECT_EQ("seven", BaseDialogLayer::getMessageByType(7));
    EXPECT_EQ("", BaseDialogLayer::getMessageByType(300)) << "not text";
    EXPECT_EQ("", BaseDialogLayer::getMessageByType(1)) << "no such key";
    write("<key>259</key><string>changed</string>");
    EXPECT_EQ("changed", BaseDialogLayer::getMessageByType(259)) << "read afresh";
    files->setResourceRoot(oldRoot);
    files->setSearchPaths(oldPaths);
    CCPoolManager::sharedPoolManager()->finalize();
}

}  // namespace
