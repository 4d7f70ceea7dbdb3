// The notice, banner, news and login-bonus calls against the loopback gateway.

#include <gtest/gtest.h>

#include "ServerCallTest.h"

#include "AmfLoader.h"
#include "BannerInformation.h"
#include "BannerInformationDict.h"
#include "CCDictionary.h"
#include "FixedInformation.h"
#include "Information.h"
#include "Information2Top.h"
#include "InformationArray.h"
#include "LoginBonus.h"
#include "LoginBonusItem.h"
#include "LoopbackGateway.h"
#include "NewInformation.h"

using lvgateway::GatewayFault;

namespace {

// Checks the notice, banner, news and login-bonus requests of AmfLoader, mainly how their replies
// become objects. The prepared replies mix numbers, texts, nulls and missing keys, and the tests
// pin down what each becomes: a converted value, a dropped element, an unset field or a null
// object. The notice text is shared, since the notice call and the news call carry the same two
// lists at different depths. The last test compares a refusal, which still yields an object, with
// a failed request, which yields null.
class InformationCalls : public lvtest::ServerCallTest {};

// Two dated notices (a null element between them) and one standing notice, numbers where the server
// sends texts and texts where it sends numbers.
constexpr const char* kNotices = R"({
    "mst_information2":[{"id":41,"name":"維護公告","start_datetime":1711940000.5,"body_text":"<p>維護</p>","visible":"1"},
                        null,
                        {"id":"42","name":"新妖怪登場","start_datetime":1711944000,"visible":0}],
    "mst_information2_fixed":[{"id":"f1","image_id":3,"name":"常駐","body_text":"規約","visible":1,
                               "update_datetime":1711000000}]})";

// Gives null for a missing list, an index past the end or an element of another class, so a test
// can check the result instead of reading outside the list.
template <class T>
T* at(CCArray* list, unsigned i) {
    return list && i < list->count() ? dynamic_cast<T*>(list->objectAtIndex(i)) : nullptr;
}

}  // namespace

TEST_F(InformationCalls, eachCallSendsTheCommonArgumentsAndCountsCounterZero) {
    Receiver* r = receiver.get();
    // None of these calls adds arguments of its own, hence the empty lists, and all of them use
    // counter 0.
    const CallCase cases[] = {
        {"InformationService.getInformation2", [&] { loader()->requestGetInformation(r, cb()); }, {}, 0, 0, true},
        {"InformationService.getBannerInformation", [&] { loader()->requestGetBannerInformation(r, cb()); }, {}, 0, 0,
         true},
        {"InformationService.getInformation2Top", [&] { loader()->requestGetInformation2Top(r, cb()); }, {}, 0, 0, true},
        {"PlayerService.getNewInformation", [&] { loader()->requestGetNewInformation(r, cb()); }, {}, 0, 0, true},
        {"PlayerService.getLoginBonus", [&] { loader()->requestGetLoginBonus(r, cb()); }, {}, 0, 0, false},
    };
    for (const CallCase& c : cases) expectCall(c);
}

TEST_F(InformationCalls, noticesReadTheDatedAndTheStandingListsWithTheirMixedTypes) {
    // The opening literal leaves the outer object open; the notices become its "value" and the
    // added brace closes it.
    auto* notices = answer<InformationArray>("InformationService.getInformation2",
                                             std::string(R"({"code":10000,"value":)") + kNotices + "}",
                                             [&] { loader()->requestGetInformation(receiver.get(), cb()); });
    ASSERT_NE(nullptr, notices);
    ASSERT_NE(nullptr, notices->getInformations());
    ASSERT_EQ(2u, notices->getInformations()->count()) << "the null element is no notice";
    // Order is kept and the null closes up, so the notice sent third is found at index 1.
    auto* first = at<Information>(notices->getInformations(), 0);
    ASSERT_NE(nullptr, first);
    // The id was sent as the number 41 and is kept as text; the flag "visible" goes the other way,
    // from the text "1" to the number 1.
    EXPECT_EQ("41", first->getid());
    EXPECT_EQ("維護公告", first->getname());
    // The half second survives, so the time must not pass through an integer on its way.
    EXPECT_DOUBLE_EQ(1711940000.5, first->getstart_datetime());
    EXPECT_EQ("<p>維護</p>", first->getbody_text());
    EXPECT_EQ(1, first->getvisible());
    auto* second = at<Information>(notices->getInformations(), 1);
    EXPECT_EQ("", second->getbody_text()) << "a missing key leaves the field unset";
    EXPECT_DOUBLE_EQ(1711944000, second->getstart_datetime());

    ASSERT_EQ(1u, notices->getFixedInformations()->count());
    auto* fixed = at<FixedInformation>(notices->getFixedInformations(), 0);
    EXPECT_EQ("常駐", fixed->getname());
    EXPECT_EQ("規約", fixed->getbody_text());
    EXPECT_DOUBLE_EQ(1711000000, fixed->getupdate_datetime());
    EXPECT_EQ("", fixed->getid()) << "a standing notice's id is not read";
    // The reply does send 3 as image_id, but for a standing notice it is not read either and the
    // field keeps its initial 0.
    EXPECT_EQ(0, fixed->getimage_id());

    // The news carries the same notices under "information", and the badge counts beside them.
    auto* news = answer<NewInformation>(
        "PlayerService.getNewInformation",
        std::string(R"({"code":10000,"value":{"presentbox":"3","new_friend":1,"pending_friend":2,"mission":4.0,
                        "next_pickup_time":1711944300.25,"information":)") + kNotices + "}}",
        [&] { loader()->requestGetNewInformation(receiver.get(), cb()); });
    ASSERT_NE(nullptr, news);
    // The badge counts accept the text "3" and the double 4.0 as well as plain integers.
    EXPECT_EQ(3, news->getpresentbox());
    EXPECT_EQ(1, news->getnew_friend());
    EXPECT_EQ(2, news->getpending_friend());
    EXPECT_EQ(4, news->getmission());
    EXPECT_DOUBLE_EQ(1711944300.25, news->getnext_pickup_time());
    ASSERT_NE(nullptr, news->getinformation());
    EXPECT_EQ(2u, news->getinformation()->getInformations()->count());
    EXPECT_EQ(1u, news->getinformation()->getFixedInformations()->count());

    news = answer<NewInformation>("PlayerService.getNewInformation", R"({"code":10000,"value":{"mission":1}})",
                                  [&] { loader()->requestGetNewInformation(receiver.get(), cb()); });
    // News without "information" has no notice object at all, so a caller must test for null
    // before asking for its lists.
    EXPECT_EQ(nullptr, news->getinformation());
}

TEST_F(InformationCalls, bannersAreTheValuesMembersWithABodyTextAndTheTopPictureIsTheValueItself) {
    // Of the four members, 12 and 15 have a body text and become banners; 13 lacks the key and 14
    // is null, so both are left out.
    auto* banners = answer<BannerInformationDict>("InformationService.getBannerInformation", R"({"code":10000,"value":{
        "12":{"information2_body_text":"<p>夏日祭典</p>","other":1},"13":{"title":"no text"},"14":null,
        "15":{"information2_body_text":77}}})",
                                                  [&] { loader()->requestGetBannerInformation(receiver.get(), cb()); });
    ASSERT_NE(nullptr, banners);
    ASSERT_NE(nullptr, banners->getInformations());
    EXPECT_EQ(2u, banners->getInformations()->count());
    ASSERT_NE(nullptr, banners->getInfoById("12"));
    EXPECT_EQ("<p>夏日祭典</p>", banners->getInfoById("12")->getinformation2_body_text());
    // The body was sent as the number 77 and is turned into text, so a number does not disqualify
    // a banner.
    EXPECT_EQ("77", banners->getInfoById("15")->getinformation2_body_text());
    EXPECT_EQ(nullptr, banners->getInfoById("13"));

    // There is no object around the picture id in this reply: "value" is the id, once as the text
    // "7" and once as the number 31.
    auto* top = answer<Information2Top>("InformationService.getInformation2Top", R"({"code":10000,"value":"7"})",
                                        [&] { loader()->requestGetInformation2Top(receiver.get(), cb()); });
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(7, top->getimage_id());
    top = answer<Information2Top>("InformationService.getInformation2Top", R"({"code":10000,"value":31})",
                                  [&] { loader()->requestGetInformation2Top(receiver.get(), cb()); });
    EXPECT_EQ(31, top->getimage_id());
}

TEST_F(InformationCalls, theLoginBonusReadsTheSeriesTheTotalAndTheComebackBonusOnlyWhenSent) {
    // Day 3 of a seven-day series.
    std::string series = R"("login_bonus":{"login_day":3,"mst_login_bonus":[)";
    // Builds seven entries whose object id is 500 plus the day, so the entry of day 3 has id 503
    // and can be told from its neighbours. The comma is put before each entry but the first.
    for (int day = 1; day <= 7; ++day)
        series += (day > 1 ? "," : "") + std::string(R"({"login_day":)") + std::to_string(day) +
                  R"(,"obj_type":2,"obj_id":)" + std::to_string(500 + day) + R"(,"description":"第)" +
                  std::to_string(day) + R"(天"})";
    series += "]}";
    // Unlike the series, the total bonus holds a single object under "mst_login_bonus", not a
    // list.
    const std::string total = R"("total_login_bonus":{"login_day":"45","next_login_day":50,
        "mst_login_bonus":{"login_day":50,"obj_type":1,"obj_id":"0","description":"累積登入"}})";
    auto* bonus = answer<LoginBonus>("PlayerService.getLoginBonus",
                                     R"({"code":10000,"value":{)" + series + "," + total + "}}",
                                     [&] { loader()->requestGetLoginBonus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(3, bonus->getLogin_day());
    ASSERT_NE(nullptr, bonus->getMst_login_bonus());
    EXPECT_EQ(7u, bonus->getMst_login_bonus()->count());
    // Picks today's entry out of the series by the day reached. Day 3 lies inside the list, so
    // taking the first or the last entry would fail here.
    LoginBonusItem* today = bonus->getLoginBonusItem();
    ASSERT_NE(nullptr, today);
    EXPECT_EQ("503", today->getObj_id());
    EXPECT_EQ(2, today->getObj_type());
    EXPECT_EQ("第3天", today->getDescription());
    EXPECT_EQ(45, bonus->getTotal_login_day());
    EXPECT_EQ(50, bonus->getNext_login_day());
    ASSERT_NE(nullptr, bonus->getTotal_mst_login_bonus());
    EXPECT_EQ("累積登入", bonus->getTotal_mst_login_bonus()->getDescription());
    EXPECT_EQ(0, bonus->getComeback_login_day()) << "no come-back bonus was sent";
    // Both ways of asking for the come-back bonus give null when the reply has none.
    EXPECT_EQ(nullptr, bonus->getComeback_login_bonus());
    EXPECT_EQ(nullptr, bonus->getComebackLoginBonusItem());

    // The come-back bonus arrives under "return_login_bonus" with one object in place of a list.
    // This reply has no "login_bonus", so the series of the new result is null, not empty.
    bonus = answer<LoginBonus>("PlayerService.getLoginBonus", R"({"code":10000,"value":{"return_login_bonus":{
        "login_day":2,"mst_login_bonus":{"login_day":2,"obj_type":3,"obj_id":"g","description":"歡迎回來"}}}})",
                               [&] { loader()->requestGetLoginBonus(receiver.get(), cb()); });
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(2, bonus->getComeback_login_day());
    ASSERT_NE(nullptr, bonus->getComebackLoginBonusItem());
    EXPECT_EQ("歡迎回來", bonus->getComebackLoginBonusItem()->getDescription());
    EXPECT_EQ(nullptr, bonus->getMst_login_bonus());
}

TEST_F(InformationCalls, aRefusedReplyIsHandedOverWithItsStatusAndNoReplyGivesNull) {
    // The test does not set counter 0 itself, so it compares with the value found at the start.
    const int counter = AmfLoader::getSeqCount(0);
    auto* refused = answer<InformationArray>("InformationService.getInformation2",
                                             R"({"code":30000,"message":"稍後再試"})",
                                             [&] { loader()->requestGetInformation(receiver.get(), cb()); });
    ASSERT_NE(nullptr, refused);
    EXPECT_EQ(ServerObject::kStatusCodeError, refused->getStatus());
    // The refusal has no "value", so the object carries the status while its notice list stays
    // null. Callers should look at the status before the lists.
    EXPECT_EQ(nullptr, refused->getInformations());
    EXPECT_EQ(counter + 1, AmfLoader::getSeqCount(0)) << "a refusal counts too";

    // Makes the gateway answer this method with an HTTP 500, so no reply object can be read.
    env.gateway().inject("PlayerService.getLoginBonus", {GatewayFault::Http500, -1});
    loader()->requestGetLoginBonus(receiver.get(), cb());
    // The refused call was the receiver's first callback, so this one is the second.
    ASSERT_TRUE(replied(2));
    EXPECT_EQ(nullptr, receiver->reply.get());
    EXPECT_EQ(counter + 1, AmfLoader::getSeqCount(0)) << "no reply, no count";
}
