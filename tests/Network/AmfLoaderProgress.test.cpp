// Quest progress, picture book, campaign and summon-log calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include <functional>

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "BookList.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "CampaignInfo.h"
#include "LoopbackGateway.h"
#include "MyNormalGachaLog.h"
#include "MyNormalGachaLogs.h"
#include "MyRecipeLogs.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "ServerApiEnvironment.h"

using lvgateway::GatewayCall;

namespace {

// Checks the quest progress, picture book, campaign and summon-log requests of AmfLoader by
// sending each one and reading a prepared reply. The replies contain null elements, missing keys
// and numbers sent as texts, and the tests fix what each leaves behind in the result. Lists come
// out without holes, so their indexes can differ from those in the reply. Two tests also look at
// the recorded call, where the request's own arguments start at index 5.
class ProgressCalls : public lvtest::ServerCallTest {};

}  // namespace

TEST_F(ProgressCalls, questProgressSetsEveryListEvenWhenMissingAndTheLastDetailIdWins) {
    // Areas 11 to 13 cover the three cases of a found-enemy list: present, missing from the area,
    // and no area at all.
    auto* q = answer<QuestDataArray>("QuestService.getQuestDetail", R"({"code":10000,"value":{
        "normal_quest":{"11":{"mst_enemy_id":[301,"302",null]},"12":{"other":1},"13":null},
        "normal_quest_detail":[{"mst_normal_quest_detail_id":1101,"status":2,"enemy_status":3,"new_quest":1},null,
                               {"mst_normal_quest_detail_id":"1102","new_quest":2}],
        "special_quest_detail":[{"mst_normal_quest_detail_id":"n","mst_special_quest_detail_id":"s9",
                                 "open_num":2,"open_datetime":1711940000.5,"close_datetime":1712000000}],
        "special_quest_seals":{"7":{"mst_special_quest_seals_id":"7","status":1}}}})",
                                   [&] { loader()->requestGetQuestDetail(receiver.get(), cb()); });
    ASSERT_NE(nullptr, q);
    ASSERT_NE(nullptr, q->getLocalEnemies());
    ASSERT_EQ(1u, q->getLocalEnemies()->count()) << "only areas with a found-enemy list";
    auto* found = dynamic_cast<CCArray*>(q->getLocalEnemies()->objectForKey("11"));
    ASSERT_NE(nullptr, found);
    // The list was sent with three elements; the null is dropped, and the number 301 and the text
    // "302" are both stored as texts.
    ASSERT_EQ(2u, found->count());
    EXPECT_STREQ("301", dynamic_cast<CCString*>(found->objectAtIndex(0))->getCString());

    ASSERT_EQ(2u, q->getNormalQuests()->count());
    // The null between the two details is skipped, so the detail sent third is at index 1.
    auto* first = dynamic_cast<QuestData*>(q->getNormalQuests()->objectAtIndex(0));
    EXPECT_EQ("1101", first->getQuestDetailId());
    EXPECT_EQ(3, first->getEnemyStatus());
    EXPECT_TRUE(first->getIsNewQuest());
    EXPECT_FALSE(dynamic_cast<QuestData*>(q->getNormalQuests()->objectAtIndex(1))->getIsNewQuest()) << "2 is not new";

    auto* special = dynamic_cast<QuestData*>(q->getSpecialQuests()->objectAtIndex(0));
    // The entry carries both a normal and a special detail id; the special one is read later and
    // replaces "n".
    EXPECT_EQ("s9", special->getQuestDetailId());
    EXPECT_EQ(2, special->getopen_num());
    EXPECT_DOUBLE_EQ(1711940000.5, special->getopen_datetime());
    ASSERT_NE(nullptr, q->getBondQuests()) << "a missing list is an empty one";
    EXPECT_EQ(0u, q->getBondQuests()->count());
    // The seals are a dictionary keyed by the member name, unlike the detail lists, which are
    // arrays.
    ASSERT_NE(nullptr, q->getSpecialQuestSeals()->objectForKey("7"));

    q = answer<QuestDataArray>("QuestService.getQuestDetail", R"({"code":10000,"value":{}})",
                               [&] { loader()->requestGetQuestDetail(receiver.get(), cb()); });
    ASSERT_NE(nullptr, q->getSpecialQuestSeals());
    EXPECT_EQ(0u, q->getSpecialQuestSeals()->count());
    // The found enemies are the exception for an empty value: they stay null, while the seals and
    // the quest lists come out empty.
    EXPECT_EQ(nullptr, q->getLocalEnemies());
}

TEST_F(ProgressCalls, thePictureBookIsDecimalTextsAndItsReplyCountsCounterZeroOnce) {
    // Taken before the request, as the test does not store a value of its own in counter 0.
    const int counter = AmfLoader::getSeqCount(0);
    auto* book = answer<BookList>("InformationService.getBookList", R"({"code":10000,"value":{"book_list":[1001,1002]}})",
                                  [&] { loader()->requestGetBookList(receiver.get(), cb(), 3); });
    ASSERT_NE(nullptr, book);
    ASSERT_EQ(2u, book->getBookList()->count());
    // The book numbers arrive as integers and are stored as decimal texts, so a lookup has to
    // compare texts.
    EXPECT_STREQ("1002", dynamic_cast<CCString*>(book->getBookList()->objectAtIndex(1))->getCString());
    // Exactly one step: a reply that was counted twice would end at plus two.
    EXPECT_EQ(counter + 1, AmfLoader::getSeqCount(0));
    auto call = env.gateway().callsTo("InformationService.getBookList").at(0);
    // Five common arguments plus the one passed to the request make six.
    ASSERT_EQ(6u, call.argCount());
    EXPECT_EQ("3", call.arg(5));
}

TEST_F(ProgressCalls, campaignsAreIntegersByNameAndLogListsHaveNoHoles) {
    auto* campaigns = answer<CampaignInfo>(
        "PlayerService.getCampaignInfo",
        R"({"code":10000,"value":{"gacha_campaign":{"c1":2,"c2":"3"},"store_campaign":{}}})",
        [&] { loader()->requestGetCampaignInfo(receiver.get(), cb()); });
    ASSERT_NE(nullptr, campaigns);
    // The text "3" is stored as an integer object, the same class as for a campaign sent as a
    // number.
    EXPECT_EQ(3, dynamic_cast<CCInteger*>(campaigns->getgacha_campaign()->objectForKey("c2"))->getValue());
    ASSERT_NE(nullptr, campaigns->getstore_campaign());
    // An empty object in the reply gives an empty dictionary, not null.
    EXPECT_EQ(0u, campaigns->getstore_campaign()->count());

    // The same log text answers two requests that read it into different classes: the summon log
    // and the recipe list.
    const char* logs = R"({"code":10000,"value":{"log_normal_gacha":[
        {"id":"L1","mst_character_id":1001,"material_wood":10,"material_water":"5","book_flag":1,
         "update_datetime":1711944000},null,{"id":"L2"}]}})";
    auto* log = answer<MyNormalGachaLogs>("GachaService.getMyNormalGachaLog", logs,
                                          [&] { loader()->requestGetMyNormalGachaLog(receiver.get(), cb()); });
    ASSERT_NE(nullptr, log);
    // Three elements were sent; the null is dropped and "L2" counts although it has nothing but an
    // id.
    ASSERT_EQ(2u, log->getNormalGachaLogs()->count());
    auto* entry = dynamic_cast<MyNormalGachaLog*>(log->getNormalGachaLogs()->objectAtIndex(0));
    EXPECT_EQ("1001", entry->get_character_id());
    EXPECT_EQ(5, entry->getmaterial_water());
    EXPECT_EQ(1, entry->getbook_flag());
    EXPECT_DOUBLE_EQ(1711944000, entry->getupdate_datetime());

    // Changing a bookmark is answered with the whole list, so the result replaces what the caller
    // held before instead of describing one entry.
    auto* recipes = answer<MyRecipeLogs>("GachaService.setMyNormalGachaLogBookmarkFlag", logs, [&] {
        loader()->requestSetMyNormalGachaLogBookmarkFlag(receiver.get(), cb(), "L1", true);
    });
    ASSERT_NE(nullptr, recipes);
    EXPECT_EQ(2u, recipes->getMyRecipes()->count());
    auto call = env.gateway().callsTo("GachaService.setMyNormalGachaLogBookmarkFlag").at(0);
    // Five common arguments, then the log id and the flag, with true sent as "1".
    ASSERT_EQ(7u, call.argCount());
    EXPECT_EQ("L1", call.arg(5));
    EXPECT_EQ("1", call.arg(6));
}
