/*
 * Checks how the player's account record is loaded and serialized. Loading takes the id and
 * password from the account database, adds the device's system and model, hands the record to the
 * GameManager hub and, when asked, logs in for a session. RecordingHost answers the calls to the
 * Java side and the gateway answers the login. The serialized form is much narrower than the
 * record: it carries the profile but no credentials.
 */
#include "UserInfo.h"

#include <gtest/gtest.h>

#include "AmfLoader.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "DatabaseManager.h"
#include "GameManager.h"
#include "ServerApiEnvironment.h"
#include "TestSupport.h"
#include "recording/RecordingHost.h"

namespace {

const std::string kDeviceKey(64, 'c');

UserInfo* account(const std::string& id, const std::string& password) {
    UserInfo* u = UserInfo::create();
    u->setPlayerId(id);
    u->setPassword(password);
    return u;
}

// The account store needs the device's key from the host, and the device reports its model.
void offerDevice(RecordingHost& host) {
    host.answer(DatabaseManager::kKeyMethod, DatabaseManager::kKeySignature, JniValue{kDeviceKey});
    host.answer("getModelInfo", "()Ljava/lang/String;", JniValue{std::string("Pixel-T")});
}

class UserInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
        // The path must change before the database is created, so that its files land in the
        // temporary directory. The key must be on offer by then as well.
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.str() + "/");
        offerDevice(host);
        ASSERT_TRUE(DatabaseManager::createDatabase());
        GameManager::purge();
    }
    void TearDown() override {
        GameManager::purge();
        // The file utilities are shared by the process, so the old path returns here, while the
        // members, `dir` among them, still exist.
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    lvtest::TempDir dir;
    RecordingHost host;
    std::string m_oldWritable;
};

TEST_F(UserInfoTest, loadingTakesTheStoredAccountAndTheDeviceAndHandsTheRecordToTheHub) {
    ASSERT_TRUE(DatabaseManager::saveUserData(account("p-1", "pass-1")));
    UserInfo* user = UserInfo::load(false);
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(user, GameManager::sharedGameManager()->getUserInfo());
    EXPECT_EQ("p-1", user->getPlayerId());
    EXPECT_EQ("pass-1", user->getPassword());
    EXPECT_EQ("", user->getSession()) << "no login asked for";
    EXPECT_EQ(static_cast<int>(AppPlatform::OsTypes::Android), user->getOs());
    EXPECT_EQ("Pixel-T", user->getModel());
    // Loading fills in the account only; the profile stays unset.
    EXPECT_EQ(nullptr, user->getPlayerInfo());
}

TEST_F(UserInfoTest, withoutAStoredAccountTheRecordIsEmptyButStillHeld) {
    // A missing account does not lead to a null result: the device data is filled in and the hub
    // gets the record all the same.
    UserInfo* user = UserInfo::load(true);  // no account: no login is tried either
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(user, GameManager::sharedGameManager()->getUserInfo());
    EXPECT_EQ("", user->getPlayerId());
    EXPECT_EQ("", user->getSession());
    EXPECT_EQ("Pixel-T", user->getModel());
}

TEST_F(UserInfoTest, theKeptFormIsTheProfileAloneBehindAFlag) {
    UserInfo* user = account("p-9", "pw-9");
    user->setSession("s-9");
    ByteStream empty;
    user->serialize(empty);
    // The id, password and session are set, yet a single byte is written: the flag for an absent
    // profile.
    EXPECT_EQ(std::string("\x01"), empty.str());

    PlayerInfo* profile = PlayerInfo::create();
    profile->setName("Ana");
    profile->setGem(4);
    user->setPlayerInfo(profile);
    ByteStream full;
    user->serialize(full);
    ByteStream profileOnly;
    profile->serialize(profileOnly);
    // The count-and-character constructor is needed here, because std::string("\0") would stop at
    // the terminator and be empty. Flag 0 means that a profile follows.
    EXPECT_EQ(std::string(1, '\0') + profileOnly.str(), full.str());

    UserInfo* back = UserInfo::create();
    ASSERT_TRUE(back->deserialize(full));
    ASSERT_NE(nullptr, back->getPlayerInfo());
    EXPECT_EQ("Ana", back->getPlayerInfo()->getName());
    EXPECT_EQ(4, back->getPlayerInfo()->getGem());
    EXPECT_EQ("", back->getPlayerId());
    EXPECT_EQ("", back->getPassword());

    // `back` still holds the profile read above, so this shows that the flag 1 clears it instead
    // of skipping it.
    ByteStream none(std::string("\x01"));
    ASSERT_TRUE(back->deserialize(none));
    EXPECT_EQ(nullptr, back->getPlayerInfo()) << "a form without a profile drops the one held";
    ByteStream bad(std::string("\x02"));
    EXPECT_FALSE(back->deserialize(bad));
}

TEST(UserInfoSessionTest, loadingWithASessionLogsInWithTheStoredAccount) {
    lvgateway::ServerApiEnvironment env;
    RecordingHost host;
    offerDevice(host);
    ASSERT_TRUE(DatabaseManager::createDatabase());
    ASSERT_TRUE(DatabaseManager::saveUserData(account("p-5", "pw-5")));
    // The answer must be in place before the load below, since the login happens inside
    // UserInfo::load.
    env.gateway().onJson("AccountService.existingUserLogin",
                         R"({"code":10000,"value":{"sessioncode":"sess-5"}})");
    env.loader();

    UserInfo* user = UserInfo::load(true);
    ASSERT_NE(nullptr, user);
    EXPECT_EQ("sess-5", user->getSession());
    EXPECT_EQ(user, GameManager::sharedGameManager()->getUserInfo());
    // The loop checks arguments only on login calls, so without this flag the test would pass even
    // if no login had been sent.
    bool loggedIn = false;
    for (const auto& call : env.gateway().calls()) {
        if (call.target != "AccountService.existingUserLogin") continue;
        loggedIn = true;
        EXPECT_EQ("p-5", call.arg(0));
        EXPECT_EQ("pw-5", call.arg(1));
    }
    EXPECT_TRUE(loggedIn);

    // The earlier load ended with "sess-5"; the empty session shows that a later failure does not
    // carry the old one over.
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":30000})");
    EXPECT_EQ("", UserInfo::load(true)->getSession()) << "a failed login leaves no session";
}

}  // namespace
