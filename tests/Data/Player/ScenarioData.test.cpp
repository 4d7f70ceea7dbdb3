/*
 * Checks the record that describes which story script to play and where to go with it. The script
 * path is derived from the script type and one of two names, with names that could point outside
 * the script folder turned away. The rest covers the serialized form: its exact bytes, the round
 * trip, and the refusal of cut or invalid streams.
 */
#include "ScenarioData.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"
#include "CCValue.h"
#include "StreamBytes.h"
#include "TestSupport.h"

namespace {

class ScenarioDataTest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }

    static ScenarioData* filled() {
        ScenarioData* data = ScenarioData::create();
        data->setDestScene(ScenarioData::kTransitionBondEffect);
        // The two flags set below are opposite and the strings all differ, so fields that trade
        // places in the stream are noticed.
        data->setScenarioType(ScenarioData::kScenarioBond);
        data->setScriptType(ScenarioData::kScriptEpilogue);
        data->setprologue_script("b100_pro");
        data->setepilogue_script("b100_epi");
        data->setcharacter_id("c42");
        data->setIsPlayPrologue(false);
        data->setIsPlayEpilogue(true);
        CCArray* list = CCArray::create();
        // The script list is filled on purpose: the null found after reading back then shows that
        // serialization leaves it out.
        list->addObject(CCString::create("s1"));
        data->setScriptList(list);
        return data;
    }
};

TEST_F(ScenarioDataTest, theScriptFileFollowsTheScriptType) {
    struct Case {
        int scriptType;
        const char* expected;
    } cases[] = {{0, "script/n01_pro.enc"}, {1, "script/n01_epi.enc"}, {2, "script/.enc"}, {-1, "script/.enc"}};
    for (const Case& c : cases) {
        ScenarioData* data = ScenarioData::create();
        data->setprologue_script("n01_pro");
        data->setepilogue_script("n01_epi");
        data->setScriptType(static_cast<ScenarioData::ScriptTypes>(c.scriptType));
        EXPECT_EQ(c.expected, data->getScriptFile()) << c.scriptType;
    }
}

TEST_F(ScenarioDataTest, aScriptNameThatCouldLeaveTheScriptFolderGivesNoPath) {
    // Either kind of slash is enough for refusal, and so are two dots in a row, even inside a name
    // such as "x..y". The result is an empty path, and the log must mention the refused name.
    for (const char* name : {"../save", "a/b", "sub\\x", "..", "x..y"}) {
        ScenarioData* data = ScenarioData::create();
        data->setprologue_script(name);
        lvtest::LogCapture log;
        EXPECT_EQ("", data->getScriptFile()) << name;
        EXPECT_TRUE(log.contains(name)) << name;
    }
    ScenarioData* data = ScenarioData::create();
    data->setprologue_script("../bad");
    // A single dot is allowed, so "fine.v2" passes. The bad prologue name does no harm while the
    // type selects the epilogue.
    data->setepilogue_script("fine.v2");
    data->setScriptType(ScenarioData::kScriptEpilogue);
    EXPECT_EQ("script/fine.v2.enc", data->getScriptFile()) << "only the script in use is judged";
}

TEST_F(ScenarioDataTest, theKeptFormHoldsEveryFieldButTheScriptListInItsOrder) {
    ByteStream stream;
    filled()->serialize(stream);
    // The character id is written last, after the two flags, although it is set before them above.
    const std::string expected = lvtest::StreamBytes()
                                     .i32(2)
                                     .i32(1)
                                     .i32(1)
                                     .str("b100_pro")
                                     .str("b100_epi")
                                     .boolean(false)
                                     .boolean(true)
                                     .str("c42")
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(stream.str()));

    ScenarioData* back = ScenarioData::create();
    ASSERT_TRUE(back->deserialize(stream));
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_EQ(ScenarioData::kTransitionBondEffect, back->getDestScene());
    EXPECT_EQ(ScenarioData::kScenarioBond, back->getScenarioType());
    EXPECT_EQ(ScenarioData::kScriptEpilogue, back->getScriptType());
    EXPECT_EQ("b100_pro", back->getprologue_script());
    EXPECT_EQ("b100_epi", back->getepilogue_script());
    EXPECT_EQ("c42", back->getcharacter_id());
    EXPECT_FALSE(back->getIsPlayPrologue());
    EXPECT_TRUE(back->getIsPlayEpilogue());
    EXPECT_EQ(nullptr, back->getScriptList());
}

TEST_F(ScenarioDataTest, aShortOrCorruptStreamIsRefused) {
    ByteStream stream;
    filled()->serialize(stream);
    const std::string whole = stream.str();
    // A proper prefix must be refused wherever it ends: inside a number, inside a string or
    // between two fields.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        ByteStream shortStream(whole.substr(0, cut));
        EXPECT_FALSE(ScenarioData::create()->deserialize(shortStream)) << cut;
    }
    std::string badFlag = whole;
    // Three ints take 12 bytes, and each script name takes 4 for its length plus 8 characters, so
    // the first flag is at offset 36. A flag byte of 7 is neither 0 nor 1 and must be refused.
    badFlag[4 * 3 + 12 + 12] = 7;  // the first flag byte
    ByteStream corrupt(badFlag);
    EXPECT_FALSE(ScenarioData::create()->deserialize(corrupt));
}

}  // namespace
