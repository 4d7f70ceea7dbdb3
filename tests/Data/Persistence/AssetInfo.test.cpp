/*
 * Checks how one asset record reads its JSON fields and derives the type of its download from the
 * name, and how the asset list merges entries that share a name. The JSON text is parsed first and
 * handed over as a picojson value.
 */
#include "AssetInfo.h"
#include "AssetList.h"

#include "CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

picojson::value json(const std::string& text) {
    picojson::value v;
    const std::string err = picojson::parse(v, text);
    // EXPECT is used because a fatal assertion needs a function that returns void. After a parse
    // error the test goes on but counts as failed.
    EXPECT_EQ("", err);
    return v;
}

class AssetInfoTest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
};

// A name without a dot is its own extension, as README shows. The zip test minds case, so x.ZIP is
// not taken for a zip.
TEST_F(AssetInfoTest, theDownloadExtensionIsWhatFollowsTheLastDot) {
    struct Case {
        const char* name;
        const char* extension;
        bool zip;
    } cases[] = {
        {"filelist.zip", "zip", true}, {"voice/a01.mp3", "mp3", false}, {"archive.tar.zip", "zip", true},
        {"README", "README", false},   {"", "", false},                 {"x.ZIP", "ZIP", false},
    };
    for (const auto& c : cases) {
        AssetInfo* info = AssetInfo::create();
        info->setDownloadName(c.name);
        EXPECT_EQ(c.extension, info->getDownloadFileExtension()) << c.name;
        EXPECT_EQ(c.zip, info->isDownloadFileZip()) << c.name;
    }
}

// Fractions are cut, 3.9 to 3, and a number too large for the field, like 1e20, stops at
// 2147483647, the largest 32-bit int.
TEST_F(AssetInfoTest, anAssetReadsItsFieldsAndTruncatesNumbers) {
    AssetInfo* info = AssetInfo::create();
    info->deserialize(json(R"({"dl_name":"a.zip","fl_name":"flash/a.bin","ver":3.9,"fl_size":1024})"));
    EXPECT_EQ("a.zip", info->getDownloadName());
    EXPECT_EQ("flash/a.bin", info->getName());
    EXPECT_EQ(3, info->getVersion());
    EXPECT_EQ(1024, info->getSize());
    // Missing or mistyped keys leave the fields as they were.
    info->deserialize(json(R"({"ver":"7","fl_size":1e20})"));
    EXPECT_EQ(3, info->getVersion());
    EXPECT_EQ(2147483647, info->getSize());
    EXPECT_EQ("a.zip", info->getDownloadName());
}

// Entries are merged by fl_name and not by dl_name: the two named a become one, with a2.zip and
// version 2. The string among the entries is skipped, so four entries leave two assets.
TEST_F(AssetInfoTest, theListKeepsOneAssetPerNameTheLaterWinning) {
    AssetList* list = AssetList::create();
    list->deserialize(json(R"({"version":12,"file":[
        {"dl_name":"a1.zip","fl_name":"a","ver":1,"fl_size":10},
        {"dl_name":"b.mp3","fl_name":"b","ver":1,"fl_size":20},
        "not an object",
        {"dl_name":"a2.zip","fl_name":"a","ver":2,"fl_size":11}]})"));
    EXPECT_EQ(12, list->getVersion());
    ASSERT_EQ(2u, list->getAssetInfos()->count());
    ASSERT_NE(nullptr, list->getAssetInfo("a"));
    EXPECT_EQ("a2.zip", list->getAssetInfo("a")->getDownloadName());
    EXPECT_EQ(2, list->getAssetInfo("a")->getVersion());
    EXPECT_EQ(nullptr, list->getAssetInfo("c"));
}

}  // namespace
