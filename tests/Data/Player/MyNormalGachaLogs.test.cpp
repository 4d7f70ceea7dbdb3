/*
 * Checks the log of normal gacha draws: its limit and order, how its bookmarks follow the player's
 * recipes, and its stored form. The log and the recipe list hold the same entry type, so one set
 * of bytes can be written by the log and read by the recipes. Entries are compared through ids(),
 * which lists them in array order, newest first for the log.
 */
#include "MyNormalGachaLogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "CCAutoreleasePool.h"
#include "MyRecipeLogs.h"
#include "StreamBytes.h"

namespace {

MyNormalGachaLog* entry(const std::string& id, int bookFlag = 0) {
    MyNormalGachaLog* log = MyNormalGachaLog::create();
    log->setid(id);
    log->setbook_flag(bookFlag);
    return log;
}

// A null array gives an empty list, so a log that has no array yet compares as empty instead of
// crashing the test.
std::vector<std::string> ids(CCArray* logs) {
    std::vector<std::string> out;
    if (logs)
        for (CCObject* o : *logs) out.push_back(static_cast<MyNormalGachaLog*>(o)->getid());
    return out;
}

class MyNormalGachaLogsTest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->finalize(); }
};

TEST_F(MyNormalGachaLogsTest, theLogKeepsTheTwentyNewestNewestFirst) {
    MyNormalGachaLogs* logs = MyNormalGachaLogs::create();
    logs->addMyNormalGachaLog(entry("0"));
    EXPECT_EQ((std::vector<std::string>{"0"}), ids(logs->getNormalGachaLogs()));
    // Together with entry 0 this fills the log to exactly 20, the last size at which nothing is
    // dropped. Adding entry 20 then pushes out entry 0, leaving 20 at the front and 1 at the back.
    for (int i = 1; i < 20; ++i) logs->addMyNormalGachaLog(entry(std::to_string(i)));
    ASSERT_EQ(20u, logs->getNormalGachaLogs()->count());
    logs->addMyNormalGachaLog(entry("20"));
    std::vector<std::string> got = ids(logs->getNormalGachaLogs());
    ASSERT_EQ(20u, got.size());
    EXPECT_EQ("20", got.front());
    EXPECT_EQ("1", got.back()) << "the oldest went";
    // A null entry is ignored: it takes no place and pushes nothing out.
    logs->addMyNormalGachaLog(nullptr);
    EXPECT_EQ(20u, logs->getNormalGachaLogs()->count());
}

TEST_F(MyNormalGachaLogsTest, bookmarksFollowTheRecipesAndAnEntryWithoutOneLosesIt) {
    MyNormalGachaLogs* logs = MyNormalGachaLogs::create();
    logs->addMyNormalGachaLog(entry("a", 1));
    logs->addMyNormalGachaLog(entry("b", 0));
    logs->addMyNormalGachaLog(entry("c", 1));
    MyRecipeLogs* recipes = MyRecipeLogs::create();
    // These recipes exist but have no array yet; the next call passes no recipes at all. Both must
    // leave the flags alone, since treating them as an empty list would clear every bookmark.
    logs->updateBookFlags(recipes);
    logs->updateBookFlags(nullptr);
    std::vector<int> flags;
    auto readFlags = [&] {
        flags.clear();
        for (CCObject* o : *logs->getNormalGachaLogs())
            flags.push_back(static_cast<MyNormalGachaLog*>(o)->getbook_flag());
    };
    readFlags();
    EXPECT_EQ((std::vector<int>{1, 0, 1}), flags) << "no recipe list changes nothing";

    recipes->setMyRecipes(CCArray::create());
    recipes->getMyRecipes()->addObject(entry("b", 1));
    recipes->getMyRecipes()->addObject(entry("a", 1));
    // Recipe b appears twice with different flags. The first one, 1, must win; if the last won,
    // the middle flag would be 0. Entry c has no recipe and so drops from 1 to 0.
    recipes->getMyRecipes()->addObject(entry("b", 0));
    logs->updateBookFlags(recipes);
    readFlags();
    EXPECT_EQ((std::vector<int>{0, 1, 1}), flags) << "c, b (its first recipe), a";
    // A log without entries must get through the update as well; the test only needs the call to
    // return.
    MyNormalGachaLogs::create()->updateBookFlags(recipes);
}

TEST_F(MyNormalGachaLogsTest, theLogAndTheRecipesAreKeptInOrderFieldByField) {
    MyNormalGachaLog* log = entry("L9", 1);
    // The five materials get different values so that swapped fields show up in the bytes.
    log->setmaterial_wood(1);
    log->setmaterial_fire(2);
    log->setmaterial_earth(3);
    log->setmaterial_metal(4);
    log->setmaterial_water(5);
    log->set_character_id("100030");
    // The half second shows that the time is kept as a double and not cut to whole seconds.
    log->setupdate_datetime(1700000000.5);
    MyNormalGachaLogs* logs = MyNormalGachaLogs::create();
    logs->addMyNormalGachaLog(entry("L1"));
    logs->addMyNormalGachaLog(log);
    ByteStream out;
    logs->serialize(out);
    // Each entry is written as id, wood, fire, earth, metal, water, character id, bookmark flag
    // and time. L9 was added last and therefore comes first; L1 shows the defaults of the fields
    // left unset.
    const std::string expected = lvtest::StreamBytes()
                                     .container(2)
                                     .str("L9")
                                     .i32(1)
                                     .i32(2)
                                     .i32(3)
                                     .i32(4)
                                     .i32(5)
                                     .str("100030")
                                     .i32(1)
                                     .f64(1700000000.5)
                                     .str("L1")
                                     .i32(0)
                                     .i32(0)
                                     .i32(0)
                                     .i32(0)
                                     .i32(0)
                                     .str("")
                                     .i32(0)
                                     .f64(0)
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(out.str()));

    ByteStream in(out.str());
    MyRecipeLogs* recipes = MyRecipeLogs::create();
    ASSERT_TRUE(recipes->deserialize(in)) << "the recipes' form is the same array";
    EXPECT_EQ(0u, in.remaining());
    EXPECT_EQ((std::vector<std::string>{"L9", "L1"}), ids(recipes->getMyRecipes()));
    auto* back = static_cast<MyNormalGachaLog*>(recipes->getMyRecipes()->objectAtIndex(0));
    EXPECT_EQ("100030", back->get_character_id());
    EXPECT_EQ(1700000000.5, back->getupdate_datetime());
    EXPECT_EQ(5, back->getmaterial_water());

    ByteStream again;
    recipes->serialize(again);
    EXPECT_EQ(out.str(), again.str());
    // Thirty bytes end inside the first entry, whose six integers and one double alone take 32, so
    // reading must fail.
    ByteStream cut(out.str().substr(0, 30));
    EXPECT_FALSE(MyNormalGachaLogs::create()->deserialize(cut));
}

}  // namespace
