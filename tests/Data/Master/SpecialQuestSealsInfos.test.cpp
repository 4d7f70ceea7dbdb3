/*
 * Checks that the seals open at the current time are picked by their dates, and that the item rows
 * of a seal are gathered by the seal's id. The two tables are installed and tested apart; the seal
 * id in the detail rows is what links them. Each test ends by reading a reloaded table, which must
 * still hold its fields and its row order.
 */
#include "SpecialQuestSealsInfos.h"

#include "MasterTableFixture.h"
#include "SpecialQuestSealsDetailInfos.h"

namespace {

constexpr double kStart = 1700000000;
constexpr double kFinish = 1700086400;

// s2 starts in the very second in which s1 finishes. At kFinish both are open, which shows in one
// case that both ends count.
const std::string kSealsJson =
    R"({"mst_special_quest_seals": {
    "s1": {"id": "s1", "mst_special_quest_id": "q1", "open_num": 3, "open_time": 60,
           "start_datetime": )" +
    std::to_string(kStart) + R"(, "finish_datetime": )" + std::to_string(kFinish) + R"(},
    "s2": {"id": "s2", "mst_special_quest_id": "q2", "open_num": 1, "open_time": 30,
           "start_datetime": )" +
    std::to_string(kFinish) + R"(, "finish_datetime": )" + std::to_string(kFinish + 100) + R"(}}})";

// d2 belongs to s2 but stands between rows of s1, and item i1 occurs under both seals, so a lookup
// has to go through all rows and match on the seal id.
const char* kDetailsJson = R"({"mst_special_quest_seals_detail": {
    "d1": {"id": "d1", "mst_special_quest_seals_id": "s1", "mst_item_id": "i1", "item_num": 2},
    "d2": {"id": "d2", "mst_special_quest_seals_id": "s2", "mst_item_id": "i1", "item_num": 1},
    "d3": {"id": "d3", "mst_special_quest_seals_id": "s1", "mst_item_id": "i2", "item_num": 5},
    "d4": {"id": "d4", "mst_special_quest_seals_id": "s1", "mst_item_id": "i3", "item_num": 1}}})";

class SpecialQuestSealsInfosTest : public MasterTableFixture {};

TEST_F(SpecialQuestSealsInfosTest, aSealIsOpenFromItsStartToItsFinishBothIncluded) {
    SpecialQuestSealsInfos* seals = install<SpecialQuestSealsInfos>(kSealsJson);
    ASSERT_NE(nullptr, seals);
    struct Case {
        double now;
        const char* open;
    } cases[] = {
        {kStart - 1, ""}, {kStart, "s1 "}, {kFinish, "s1 s2 "}, {kFinish + 1, "s2 "}, {kFinish + 101, ""}};
    for (const Case& c : cases) {
        setNow(c.now);
        std::string ids;
        for (CCObject* o : *seals->getAvailableSpecialQuestSealsInfos())
            ids += static_cast<SpecialQuestSealsInfo*>(o)->getid() + " ";
        EXPECT_EQ(c.open, ids) << static_cast<long>(c.now);
    }
    // A table without seals gives an empty list and not null, so callers can loop over the result
    // directly.
    EXPECT_EQ(0u, SpecialQuestSealsInfos::create()->getAvailableSpecialQuestSealsInfos()->count());
    SpecialQuestSealsInfo* s1 = static_cast<SpecialQuestSealsInfo*>(
        reload(seals)->getmst_special_quest_seals()->objectForKey(std::string("s1")));
    ASSERT_NE(nullptr, s1);
    EXPECT_EQ("q1", s1->getmst_special_quest_id());
    EXPECT_EQ(60, s1->getopen_time());
    EXPECT_EQ(kFinish, s1->getfinish_datetime());
}

// The id passed is the seal's and not the detail row's: s1 collects d1, d3 and d4 in table order,
// and the unknown s9 gets an empty list.
TEST_F(SpecialQuestSealsInfosTest, aSealsItemsAreEveryDetailRowNamingIt) {
    SpecialQuestSealsDetailInfos* details = install<SpecialQuestSealsDetailInfos>(kDetailsJson);
    ASSERT_NE(nullptr, details);
    std::string items;
    for (CCObject* o : *details->getSpecialQuestSealsDetailInfoById("s1"))
        items += static_cast<SpecialQuestSealsDetailInfo*>(o)->getmst_item_id() + " ";
    EXPECT_EQ("i1 i2 i3 ", items);
    EXPECT_EQ(1u, details->getSpecialQuestSealsDetailInfoById("s2")->count());
    EXPECT_EQ(0u, details->getSpecialQuestSealsDetailInfoById("s9")->count());
    // Position 1 is d3, the second row of s1, so the 5 is found just when the reload keeps the
    // rows in order.
    EXPECT_EQ(5, static_cast<SpecialQuestSealsDetailInfo*>(
                     reload(details)->getSpecialQuestSealsDetailInfoById("s1")->objectAtIndex(1))
                     ->getitem_num());
}

}  // namespace
