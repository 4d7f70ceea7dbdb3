/*
 * Loads a small help tree from JSON and checks lookup by id, listing by parent id and the test for
 * a page file. The entries form a tree only through their parent ids, so one flat array serves all
 * three.
 */
#include "HelpMenuInfos.h"

#include "MasterTableFixture.h"

namespace {

class HelpMenuInfosTest : public MasterTableFixture {};

TEST_F(HelpMenuInfosTest, theTreeIsWalkedByParentAndPagesAreEntriesWithAPlainFileName) {
    HelpMenuInfos* help = load<HelpMenuInfos>("mst_help", R"({"mst_help":[
        {"file":"","id":"1","name":"基本","parent_id":"0"},
        {"file":"help1.html","id":"2","name":"戰鬥","parent_id":"1"},
        {"file":"","id":"3","name":"其他","parent_id":"0"},
        {"file":"help3.html","id":"4","name":"派遣","parent_id":"1"},
        {"file":"../../secret.html","id":"5","name":"壞","parent_id":"3"},
        {"file":"other.html","id":"2","name":"重複","parent_id":"3"}]})");
    ASSERT_NE(nullptr, help);
    ASSERT_NE(nullptr, help->getHelpMenuInfoById("2"));
    EXPECT_EQ("戰鬥", help->getHelpMenuInfoById("2")->getname()) << "the first entry with the id";
    EXPECT_EQ(nullptr, help->getHelpMenuInfoById("9"));

    std::vector<std::string> children;
    for (CCObject* o : *help->getChildrenById("1")) children.push_back(dynamic_cast<HelpMenuInfo*>(o)->getid());
    EXPECT_EQ((std::vector<std::string>{"2", "4"}), children);
    // No entry has the id "0"; it is the parent id that the two top entries, 1 and 3, name.
    EXPECT_EQ(2u, help->getChildrenById("0")->count());
    EXPECT_EQ(0u, help->getChildrenById("4")->count());

    EXPECT_TRUE(help->hasFile("2"));
    EXPECT_FALSE(help->hasFile("1")) << "a menu node";
    EXPECT_FALSE(help->hasFile("9"));
    // The capture is set up before the call because hasFile logs the refused name while it runs.
    // Entry 5 has a file, but its name contains a path.
    lvtest::LogCapture log;
    EXPECT_FALSE(help->hasFile("5"));
    EXPECT_TRUE(log.contains("../../secret.html"));

    EXPECT_EQ(nullptr, HelpMenuInfos::create()->getHelpMenuInfoById("1"));
    EXPECT_EQ(0u, HelpMenuInfos::create()->getChildrenById("0")->count());
}

}  // namespace
