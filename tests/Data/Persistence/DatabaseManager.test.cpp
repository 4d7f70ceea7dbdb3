#include "DatabaseManager.h"

#include "AssetInfo.h"
#include "AssetList.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCValue.h"
#include "JniHelper.h"
#include "recording/RecordingHost.h"
#include "TestSupport.h"
#include "UserInfo.h"
#include "desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const std::string kKeyA(64, 'a');
const std::string kKeyB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.str());
        useKey(kKeyA);
        ASSERT_TRUE(DatabaseManager::createDatabase());
    }
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    void useKey(const std::string& hex) {
        host.answer(DatabaseManager::kKeyMethod, DatabaseManager::kKeySignature, JniValue{hex});
    }
    // Runs SQL on the file directly, as another program would; returns the rows as "a|b" texts.
    std::vector<std::string> sql(const std::string& statement) {
        sqlite3* db = nullptr;
        std::vector<std::string> rows;
        EXPECT_EQ(SQLITE_OK, sqlite3_open(DatabaseManager::getDBFilePath().c_str(), &db));
        char* error = nullptr;
        auto collect = [](void* out, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        };
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, statement.c_str(), collect, &rows, &error)) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        return rows;
    }
    UserInfo* account(const std::string& id, const std::string& password) {
        UserInfo* u = UserInfo::create();
        u->setPlayerId(id);
        u->setPassword(password);
        return u;
    }
    AssetInfo* asset(const std::string& name, int version) {
        AssetInfo* a = AssetInfo::create();
        a->setName(name);
        a->setDownloadName(name + ".zip");
        a->setVersion(version);
        a->setSize(100 + version);
        return a;
    }

    lvtest::TempDir dir;
    RecordingHost host;
    std::string m_oldWritable;
};

TEST_F(DatabaseTest, theFileHoldsItsFiveTables) {
    EXPECT_EQ(dir.str() + "/youkai.db", DatabaseManager::getDBFilePath());
    EXPECT_TRUE(DatabaseManager::createDatabase()) << "creating again is harmless";
    EXPECT_EQ((std::vector<std::string>{"assetinfo", "assetlist", "enemy", "player", "userinfo"}),
              sql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

TEST_F(DatabaseTest, theAccountRoundTripsWithItsPasswordStoredOnlyInProtectedForm) {
    ASSERT_TRUE(DatabaseManager::saveUserData(account("40213", "server-issued-secret")));
    ASSERT_TRUE(DatabaseManager::saveUserData(account("40213", "second-secret")));
    std::vector<std::string> rows = sql("SELECT id, password FROM userinfo");
    ASSERT_EQ(1u, rows.size()) << "saving twice leaves one row";
    EXPECT_EQ(0u, rows[0].find("40213|gcm1:"));
    EXPECT_EQ(std::string::npos, rows[0].find("secret"));

    UserInfo* loaded = UserInfo::create();
    ASSERT_TRUE(DatabaseManager::loadUserData(&loaded));
    EXPECT_EQ("40213", loaded->getPlayerId());
    EXPECT_EQ("second-secret", loaded->getPassword());

    EXPECT_TRUE(DatabaseManager::deleteUserData());
    UserInfo* none = UserInfo::create();
    ASSERT_TRUE(DatabaseManager::loadUserData(&none)) << "no row still succeeds";
    EXPECT_EQ("", none->getPlayerId());
}

TEST_F(DatabaseTest, aStoredRowThatDoesNotOpenReadsAsNoAccountWithoutLoggingTheSecret) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"another device's key", [&] { useKey(kKeyB); }},
        {"a changed byte", [&] {
             sql("UPDATE userinfo SET password = substr(password, 1, 11) || "
                 "CASE substr(password, 12, 1) WHEN 'A' THEN 'B' ELSE 'A' END || substr(password, 13)");
         }},
        {"the row moved to another player id", [&] { sql("UPDATE userinfo SET id = '99999'"); }},
        {"a password stored as it is", [&] { sql("UPDATE userinfo SET password = 'plain-secret'"); }},
        {"the key storage has no key", [&] { useKey(""); }},
    };
    for (const auto& c : cases) {
        useKey(kKeyA);
        ASSERT_TRUE(DatabaseManager::saveUserData(account("40213", "plain-secret")));
        c.spoil();
        lvtest::LogCapture log;
        UserInfo* loaded = UserInfo::create();
        EXPECT_TRUE(DatabaseManager::loadUserData(&loaded)) << c.name;
        EXPECT_EQ("", loaded->getPlayerId()) << c.name;
        EXPECT_EQ("", loaded->getPassword()) << c.name;
        EXPECT_FALSE(log.lines().empty()) << c.name;
        EXPECT_FALSE(log.contains("secret")) << c.name;
    }
}

TEST_F(DatabaseTest, withoutAKeyTheAccountIsNotSaved) {
    ASSERT_TRUE(DatabaseManager::saveUserData(account("1", "old")));
    for (const char* key : {"", "not-hex-not-hex-not-hex-not-hex-not-hex-not-hex-not-hex-not-hex-", "abcd"}) {
        useKey(key);
        lvtest::LogCapture log;
        EXPECT_FALSE(DatabaseManager::saveUserData(account("2", "new-secret"))) << key;
        EXPECT_FALSE(log.contains("new-secret"));
    }
    EXPECT_EQ(0u, sql("SELECT id FROM userinfo")[0].find("1")) << "the old row stays";
}

TEST_F(DatabaseTest, theAssetListRoundTrips) {
    AssetList* empty = nullptr;
    ASSERT_TRUE(DatabaseManager::loadAssetList(&empty));
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->getVersion());
    EXPECT_EQ(0u, empty->getAssetInfos()->count());

    AssetList* list = AssetList::create();
    list->setVersion(11);
    ASSERT_TRUE(DatabaseManager::saveAssetList(list));
    list->setVersion(12);
    ASSERT_TRUE(DatabaseManager::saveAssetList(list));
    CCArray* infos = CCArray::create();
    infos->addObject(asset("flash/a.bin", 1));
    infos->addObject(asset("sound/b.mp3", 2));
    ASSERT_TRUE(DatabaseManager::saveAssetInfos(infos));
    ASSERT_TRUE(DatabaseManager::saveAssetInfo(asset("json/c.enc", 3)));
    ASSERT_TRUE(DatabaseManager::saveAssetInfo(asset("flash/a.bin", 4)));

    AssetList* loaded = AssetList::create();
    ASSERT_TRUE(DatabaseManager::loadAssetList(&loaded));
    EXPECT_EQ(12, loaded->getVersion());
    ASSERT_EQ(3u, loaded->getAssetInfos()->count());
    AssetInfo* a = loaded->getAssetInfo("flash/a.bin");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(4, a->getVersion());
    EXPECT_EQ(104, a->getSize());
    EXPECT_EQ("flash/a.bin.zip", a->getDownloadName());

    AssetInfo* b = DatabaseManager::getAssetInfoByName("sound/b.mp3");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(2, b->getVersion());
    EXPECT_EQ(nullptr, DatabaseManager::getAssetInfoByName("missing"));
    EXPECT_EQ(nullptr, DatabaseManager::getAssetInfoByName("x' OR '1'='1")) << "the name is a bound value";

    ASSERT_TRUE(DatabaseManager::deleteAssetInfos(std::vector<std::string>{"flash/a.bin", "nothing"}));
    EXPECT_EQ((std::vector<std::string>{"json/c.enc", "sound/b.mp3"}), sql("SELECT name FROM assetinfo ORDER BY name"));
    ASSERT_TRUE(DatabaseManager::deleteAssetInfos());
    EXPECT_TRUE(sql("SELECT name FROM assetinfo").empty());
}

TEST_F(DatabaseTest, aFailingStatementRollsItsWholeTransactionBack) {
    ASSERT_TRUE(DatabaseManager::saveAssetInfo(asset("kept", 1)));
    ASSERT_TRUE(DatabaseManager::saveUserData(account("1", "old")));
    sql("CREATE TRIGGER refuse_asset BEFORE INSERT ON assetinfo WHEN NEW.name = 'bad' BEGIN SELECT RAISE(ABORT, 'no'); END");
    sql("CREATE TRIGGER refuse_account BEFORE INSERT ON userinfo WHEN NEW.id = 'bad' BEGIN SELECT RAISE(ABORT, 'no'); END");

    CCArray* infos = CCArray::create();
    infos->addObject(asset("first", 1));
    infos->addObject(asset("bad", 1));
    EXPECT_FALSE(DatabaseManager::saveAssetInfos(infos));
    CCArray* mixed = CCArray::create();
    mixed->addObject(asset("second", 1));
    mixed->addObject(CCString::create("not an asset"));
    EXPECT_FALSE(DatabaseManager::saveAssetInfos(mixed));
    EXPECT_EQ((std::vector<std::string>{"kept"}), sql("SELECT name FROM assetinfo"));

    EXPECT_FALSE(DatabaseManager::saveUserData(account("bad", "new")));
    EXPECT_EQ(1u, sql("SELECT id FROM userinfo WHERE id = '1'").size()) << "the delete before the insert is undone";
}

TEST_F(DatabaseTest, aFileThatCannotBeOpenedFailsEveryOperation) {
    CCFileUtils::sharedFileUtils()->setWritablePath(dir.str() + "/blocked");
    // The database's path is taken by a folder.
    std::filesystem::create_directories(dir.str() + "/blocked/youkai.db");
    lvtest::LogCapture log;
    EXPECT_FALSE(DatabaseManager::createDatabase());
    AssetList* list = nullptr;
    EXPECT_FALSE(DatabaseManager::loadAssetList(&list));
    UserInfo* user = UserInfo::create();
    EXPECT_FALSE(DatabaseManager::loadUserData(&user));
    EXPECT_FALSE(DatabaseManager::saveAssetInfo(asset("a", 1)));
    EXPECT_FALSE(log.lines().empty());
}

TEST(DesktopKeyStorage, theDesktopHostKeepsOneKeyInAFileOnlyTheUserCanRead) {
    lvtest::TempDir dir;
    const std::string oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
    CCFileUtils::sharedFileUtils()->setWritablePath(dir.str());
    {
        DesktopHost desktop;
        auto key = [] {
            return JniHelper::callStaticStringMethod(JniHelper::kHostClassName, DatabaseManager::kKeyMethod,
                                                     DatabaseManager::kKeySignature);
        };
        const std::string first = key();
        EXPECT_EQ(64u, first.size());
        EXPECT_EQ(first, key());
        struct stat st {};
        ASSERT_EQ(0, stat((dir.str() + "/secure_storage.key").c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777);

        ASSERT_TRUE(DatabaseManager::createDatabase());
        UserInfo* saved = UserInfo::create();
        saved->setPlayerId("7");
        saved->setPassword("pw");
        ASSERT_TRUE(DatabaseManager::saveUserData(saved));
        UserInfo* loaded = UserInfo::create();
        ASSERT_TRUE(DatabaseManager::loadUserData(&loaded));
        EXPECT_EQ("pw", loaded->getPassword());

        // A key file left readable by others is tightened again.
        chmod((dir.str() + "/secure_storage.key").c_str(), 0644);
        EXPECT_EQ(first, key());
        ASSERT_EQ(0, stat((dir.str() + "/secure_storage.key").c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777);
    }
    CCFileUtils::sharedFileUtils()->setWritablePath(oldWritable);
    CCPoolManager::sharedPoolManager()->finalize();
}

}  // namespace
