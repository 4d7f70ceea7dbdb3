/*
 * Checks that the tips file is deciphered with the data key held in AppConfig, parsed, and split
 * by tip type. SetUp sets the key, each test writes its files to a temporary folder, and
 * TipInfos::deserialize reads them back. An unreadable file yields a table without tips and not
 * null, so failure shows in the result of getTipInfosByType.
 */
#include "TipInfos.h"

#include <gtest/gtest.h>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "SOutil.h"
#include "TestSupport.h"

namespace {

const std::string kKey = "tipK3y!!";

// mst_tip occurs at two levels: the outer one is an object keyed by tip type, and inside each
// entry it is the array of that type's tips.
const char* kTipsJson = R"({"mst_tip": {
    "1": {"mst_tip": [{"title": "妖怪", "tip_type": 1, "description": "first"},
                      {"title": "second", "tip_type": 1, "description": "2nd"}]},
    "2": {"mst_tip": [{"title": "tutorial", "tip_type": 2, "description": "during the tutorial"}]}
}})";

class TipInfosTest : public ::testing::Test {
protected:
    void SetUp() override { AppConfig::shared().set(AppConfig::kDataKey, kKey); }
    // AppConfig is shared by the whole process, so the key is removed again for the tests that
    // follow. Finalizing the pool manager releases the autoreleased tables.
    void TearDown() override {
        AppConfig::shared().unset(AppConfig::kDataKey);
        CCPoolManager::sharedPoolManager()->finalize();
    }
    // Null becomes an empty vector, so a missing type appears as a failed comparison.
    static std::vector<std::string> titles(CCArray* tips) {
        std::vector<std::string> out;
        if (tips)
            for (CCObject* o : *tips) out.push_back(static_cast<TipInfo*>(o)->gettitle());
        return out;
    }
    lvtest::TempDir m_dir;
};

TEST_F(TipInfosTest, tipsAreReadFromTheEncipheredFileAndTakenByType) {
    TipInfos* tips = TipInfos::deserialize(m_dir.write(TipInfos::kFilePath, SOutil::encipherWhole(kTipsJson, kKey)));
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ((std::vector<std::string>{"妖怪", "second"}), titles(tips->getTipInfosByType(1)));
    EXPECT_EQ((std::vector<std::string>{"tutorial"}), titles(tips->getTipInfosByType(2)));
    auto* first = static_cast<TipInfo*>(tips->getTipInfosByType(1)->objectAtIndex(0));
    EXPECT_EQ(1, first->gettip_type());
    EXPECT_EQ("first", first->getdescription());
    // A type without tips gives null and not an empty array, so callers must check before looping.
    EXPECT_EQ(nullptr, tips->getTipInfosByType(3));
    EXPECT_EQ(nullptr, tips->getTipInfosByType(0));
}

// One file is read under two keys. It gives no tips under the first and both under the second, so
// the key has to be fetched at each deserialize and not kept from an earlier one.
TEST_F(TipInfosTest, theDataKeyOfTheSettingsDeciphersTheFile) {
    const std::string path = m_dir.write(TipInfos::kFilePath, SOutil::encipherWhole(kTipsJson, "otherKey"));
    lvtest::LogCapture log;
    EXPECT_EQ(nullptr, TipInfos::deserialize(path)->getTipInfosByType(1));
    AppConfig::shared().set(AppConfig::kDataKey, "otherKey");
    EXPECT_EQ(2u, TipInfos::deserialize(path)->getTipInfosByType(1)->count());
}

TEST_F(TipInfosTest, aFileWithoutTipsGivesAnEmptyTable) {
    // A size that is a multiple of 8 would be taken for enciphered data. The loop below then adds
    // a space, for example 72 to 73 bytes, so that the text is read as plain JSON.
    std::string plain = R"({"mst_tip":{"1":{"mst_tip":[{"title":"plain","tip_type":1,"description":""}]}}})";
    while (plain.size() % 8 == 0) plain += ' ';
    EXPECT_EQ((std::vector<std::string>{"plain"}),
              titles(TipInfos::deserialize(m_dir.write("plain.json", plain))->getTipInfosByType(1)))
        << "a size that is not a multiple of 8 is read as it stands";

    // The cases stop the loading at different points: no file, no bytes, nothing but zeros once
    // deciphered, text that doesn't parse, and valid JSON without the expected member.
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", m_dir.str() + "/json/none.enc"},
        {"empty", m_dir.write("empty.enc", "")},
        {"zeros only", m_dir.write("zeros.enc", SOutil::encipherWhole(std::string(16, '\0'), kKey))},
        {"not JSON", m_dir.write("broken.enc", SOutil::encipherWhole("{\"mst_tip\": [", kKey))},
        {"no tips member", m_dir.write("other.enc", SOutil::encipherWhole("{\"other\": 1}", kKey))},
    };
    lvtest::LogCapture log;
    for (const Case& c : cases) {
        TipInfos* tips = TipInfos::deserialize(c.path);
        ASSERT_NE(nullptr, tips) << c.what;
        EXPECT_EQ(nullptr, tips->getTipInfosByType(1)) << c.what;
    }
}

}  // namespace
