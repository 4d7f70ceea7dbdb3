/*
 * Checks the starting state of a server reply object and how its status and message turn into
 * text. The fixture writes a small error list into a temporary directory and makes that the
 * resource root, so lookups by status read this list. A message set on the object comes first, and
 * the list is the fallback.
 */
#include "ServerObject.h"

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The keys are five characters long, so a status is padded with zeros for the lookup: 99 is found
// under 00099. 10000 and -1 have no entry and give an empty text.
const char* kErrorMessages = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>30000</key><string>發生錯誤</string>
  <key>30003</key><string>請重新登入</string>
  <key>00099</key><string>ninety-nine</string>
</dict>
</plist>
)";

class ServerObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        // The file utilities are shared by the whole process, so the old root is kept for
        // TearDown; otherwise later tests would look in this directory after it is gone.
        m_oldRoot = files->getResourceRoot();
        dir.write("plist/errormessage.plist", kErrorMessages);
        files->setResourceRoot(dir.str());
    }
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_oldRoot);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    lvtest::TempDir dir;
    std::string m_oldRoot;
};

TEST_F(ServerObjectTest, aFreshReplyObjectHasNoStatusNoTimeAndNoMessage) {
    ServerObject* o = ServerObject::create();
    EXPECT_EQ(-1, o->getStatus());
    EXPECT_EQ(0.0, o->getTime());
    EXPECT_EQ("", o->getRawMessage());
    EXPECT_TRUE(o->getValue().isnull());
    EXPECT_EQ(0, o->getserver_version());
    EXPECT_EQ(0, o->gethidden_serial_android());
    EXPECT_EQ(0, o->gethidden_serial_ios());
    EXPECT_EQ(o, o->deserialize(picojson::value(picojson::object())));
}

TEST_F(ServerObjectTest, theDefaultTextOfAStatusComesFromTheErrorMessageList) {
    struct Case {
        int status;
        const char* text;
    } cases[] = {
        {30000, "發生錯誤"}, {30003, "請重新登入"}, {99, "ninety-nine"}, {10000, ""}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, ServerObject::getDefaultMessage(c.status)) << c.status;
}

TEST_F(ServerObjectTest, theServerMessageWinsAndIsShownOnSeveralLines) {
    ServerObject* o = ServerObject::create();
    o->setStatus(ServerObject::kStatusCodeError);
    EXPECT_EQ("發生錯誤", o->getMessage()) << "an empty message falls back to the status text";
    o->setMessage("第一行<br />第二行");
    EXPECT_EQ("第一行\n第二行", o->getMessage());
    o->setStatus(ServerObject::kStatusCodeSuccess);
    o->setMessage("");
    EXPECT_EQ("", o->getMessage()) << "no server text and no entry";
}

TEST_F(ServerObjectTest, withoutTheListEveryDefaultTextIsEmpty) {
    // This directory is never created, so the list cannot be read and even 30000, present in the
    // fixture's list, gives an empty text.
    CCFileUtils::sharedFileUtils()->setResourceRoot(dir.str() + "/nowhere");
    lvtest::LogCapture log;
    EXPECT_EQ("", ServerObject::getDefaultMessage(30000));
}

}  // namespace
