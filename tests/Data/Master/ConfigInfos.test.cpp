/*
 * Tests the configuration table from file to typed lookup. A fixture is enciphered and written to
 * a temporary folder, then loaded with the key held in the shared application settings, and its
 * values are read through numeric types that map to key strings. The other tests cover files that
 * cannot be loaded, rows that are absent and the binary cache.
 */
#include "ConfigInfos.h"

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// SetUp registers this key for loading and writeFixture enciphers with it, so the two must stay
// the same value for a fixture to load.
const std::string kKey = "cfgK3y42";

const char* kConfigJson = R"({"mst_config": {
    "APP_DOWNLOAD_ANDROID": {"config_key": "APP_DOWNLOAD_ANDROID", "int_value": 0, "string_value": "https://store.example.invalid/app"},
    "HEAL_STAMINA_INTERVAL": {"config_key": "HEAL_STAMINA_INTERVAL", "int_value": 300, "string_value": ""},
    "HIDDEN_SERIALCODE_ANDROID": {"config_key": "HIDDEN_SERIALCODE_ANDROID", "int_value": 1, "string_value": ""},
    "SUPPORT_MAIL_ADDRESS": {"config_key": "SUPPORT_MAIL_ADDRESS", "int_value": 0, "string_value": "客服@example.invalid"}
}})";

class ConfigInfosTest : public ::testing::Test {
protected:
    // The settings object is shared by the whole process, so TearDown removes the key again;
    // otherwise it would leak into later tests.
    void SetUp() override { AppConfig::shared().set(AppConfig::kDataKey, kKey); }
    void TearDown() override {
        AppConfig::shared().unset(AppConfig::kDataKey);
        // Releases the autoreleased tables the test created, since no main loop runs here to drain
        // the pool.
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // The master file as the download delivers it: the JSON, zero-padded and enciphered.
    std::string writeFixture(const std::string& json) {
        return m_dir.write("json/mst_config.enc", SOutil::encipherWhole(json, kKey));
    }
    lvtest::TempDir m_dir;
};

TEST_F(ConfigInfosTest, theTableLoadsFromAnEncipheredMasterFile) {
    ConfigInfos* table = ConfigInfos::deserialize(writeFixture(kConfigJson));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getmst_config(), nullptr);
    EXPECT_EQ(table->getmst_config()->count(), 4u);
    EXPECT_EQ(table->getConfigInt(ConfigInfos::HEAL_STAMINA_INTERVAL), 300);
    EXPECT_EQ(table->getConfigString(ConfigInfos::APP_DOWNLOAD_ANDROID), "https://store.example.invalid/app");
    EXPECT_EQ(table->getConfigString(ConfigInfos::SUPPORT_MAIL_ADDRESS), "客服@example.invalid");
    ConfigInfo* row = table->getConfigInfoByType(ConfigInfos::HEAL_STAMINA_INTERVAL);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getconfig_key(), "HEAL_STAMINA_INTERVAL");
}

TEST_F(ConfigInfosTest, aPlainJsonFileWhoseSizeIsNotAMultipleOfEightIsReadAsItStands) {
    std::string json = R"({"mst_config":{"CAP_GEM":{"config_key":"CAP_GEM","int_value":5000,"string_value":""}}})";
    while (json.size() % 8 == 0) json += ' ';
    ConfigInfos* table = ConfigInfos::deserialize(m_dir.write("plain.json", json));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getConfigInt(ConfigInfos::CAP_GEM), 5000);
}

TEST_F(ConfigInfosTest, aMissingUnparsableOrWronglyKeyedFileGivesNoTable) {
    lvtest::LogCapture log;
    EXPECT_EQ(ConfigInfos::deserialize(m_dir.str() + "/json/absent.enc"), nullptr);
    // This file deciphers correctly but holds JSON that stops after the colon, so the failure
    // comes from the parser and not from the key.
    EXPECT_EQ(ConfigInfos::deserialize(m_dir.write("broken.enc", SOutil::encipherWhole("{\"mst_config\": ", kKey))),
              nullptr);
    // Only the loading key changes; writeFixture still enciphers with kKey, so the text comes out
    // wrong. The log check below names mst_config.enc, which no earlier step of this test wrote,
    // so it belongs to this failure.
    AppConfig::shared().set(AppConfig::kDataKey, "otherKey");
    EXPECT_EQ(ConfigInfos::deserialize(writeFixture(kConfigJson)), nullptr);
    EXPECT_TRUE(log.contains("mst_config.enc"));
}

TEST_F(ConfigInfosTest, typesMapToTheirKeyStringsAndOutsideTheRangeToNothing) {
    struct Case { int type; const char* key; };
    // The valid types run from 0 to 35. The samples take both ends, some positions between them
    // and the first value outside on either side, so a key inserted or dropped in the list shifts
    // at least one of them.
    const Case cases[] = {{0, "APP_DOWNLOAD_ANDROID"}, {6, "HEAL_STAMINA_INTERVAL"}, {10, "POSSESION_ENERGY_ATTACK"},
                          {33, "EXCHANGEABLE_LEVEL"},  {35, "HIDDEN_SERIALCODE_ANDROID"}, {36, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(ConfigInfos::getConfigKeyByType(c.type), c.key) << c.type;
}

TEST_F(ConfigInfosTest, onlyAHiddenSwitchOfExactlyOneHidesTheGiftCodeEntry) {
    struct Case { const char* json; bool displayed; };
    // The switch is compared with 1 and not merely tested for being nonzero: 2 leaves the entry
    // shown, as do 0 and a missing row.
    const Case cases[] = {
        {R"({"mst_config":{"HIDDEN_SERIALCODE_ANDROID":{"config_key":"HIDDEN_SERIALCODE_ANDROID","int_value":1,"string_value":""}}})", false},
        {R"({"mst_config":{"HIDDEN_SERIALCODE_ANDROID":{"config_key":"HIDDEN_SERIALCODE_ANDROID","int_value":2,"string_value":""}}})", true},
        {R"({"mst_config":{"HIDDEN_SERIALCODE_ANDROID":{"config_key":"HIDDEN_SERIALCODE_ANDROID","int_value":0,"string_value":""}}})", true},
        {R"({"mst_config":{}})", true},
    };
    for (const auto& c : cases) {
        // The cases overwrite the same path, so each load has to read the file anew.
        ConfigInfos* table = ConfigInfos::deserialize(writeFixture(c.json));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->isSerialCodeDisplayed(), c.displayed) << c.json;
    }
}

TEST_F(ConfigInfosTest, aRowMissingFromTheTableReadsAsZeroAndEmptyAndIsLoggedOnce) {
    ConfigInfos* table = ConfigInfos::deserialize(writeFixture(kConfigJson));
    ASSERT_NE(table, nullptr);
    lvtest::LogCapture log;
    EXPECT_EQ(table->getConfigInt(ConfigInfos::NEAR_DEATH_TIME), 0);
    EXPECT_EQ(table->getConfigString(ConfigInfos::NEAR_DEATH_TIME), "");
    EXPECT_EQ(table->getConfigInt(ConfigInfos::NEAR_DEATH_TIME), 0);
    // Three reads of the absent row, as int, string and int again, leave a single line, so a value
    // polled repeatedly does not fill the log.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("NEAR_DEATH_TIME"));
    EXPECT_EQ(table->getConfigInfoByType(99), nullptr);
    EXPECT_EQ(ConfigInfos::create()->getConfigInt(ConfigInfos::CAP_GEM), 0);
}

// The first part reads the stream by hand to fix the layout, which a plain round trip would miss
// if writer and reader changed together. The second part then restores a whole table from the same
// bytes.
TEST_F(ConfigInfosTest, theBinaryCacheIsTheRowDictionaryInKeyOrder) {
    ConfigInfos* table = ConfigInfos::deserialize(writeFixture(kConfigJson));
    ASSERT_NE(table, nullptr);
    ByteStream s;
    table->serialize(s);

    // flag 0, count 4, then per row: key, flag 0, config_key, int_value, string_value.
    ByteStream reader(s.str());
    bool isNull = true;
    int count = 0;
    std::string key, configKey, text;
    int value = 0;
    ASSERT_TRUE(SOutil::deserialize4SsTemple(reader, &isNull));
    ASSERT_TRUE(SOutil::deserialize4SsTemple(reader, &count));
    // The flag says whether the object is null, so a table that is present writes 0.
    EXPECT_FALSE(isNull);
    EXPECT_EQ(count, 4);
    ASSERT_TRUE(SOutil::deserialize4SsString(reader, &key));
    ASSERT_TRUE(SOutil::deserialize4SsTemple(reader, &isNull));
    ASSERT_TRUE(SOutil::deserialize4SsString(reader, &configKey));
    ASSERT_TRUE(SOutil::deserialize4SsTemple(reader, &value));
    ASSERT_TRUE(SOutil::deserialize4SsString(reader, &text));
    EXPECT_EQ(key, "APP_DOWNLOAD_ANDROID");
    EXPECT_EQ(configKey, "APP_DOWNLOAD_ANDROID");
    EXPECT_EQ(text, "https://store.example.invalid/app");

    ConfigInfos* back = ConfigInfos::create();
    // The first reader has already consumed the header and one row, so the restore needs a stream
    // that starts at the beginning.
    ByteStream again(s.str());
    ASSERT_TRUE(back->deserialize(again));
    EXPECT_EQ(back->getConfigInt(ConfigInfos::HEAL_STAMINA_INTERVAL), 300);
    EXPECT_FALSE(back->isSerialCodeDisplayed());
    std::vector<std::string> keys;
    // Iteration after the restore must give the keys in the order they were written.
    for (const auto& e : *back->getmst_config()) keys.push_back(e.getStrKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"APP_DOWNLOAD_ANDROID", "HEAL_STAMINA_INTERVAL",
                                               "HIDDEN_SERIALCODE_ANDROID", "SUPPORT_MAIL_ADDRESS"}));
}

}  // namespace
