// The sample player's server-call replies, served from a written sample deployment, fill the hub's
// records through the all-user-data chain as the game would after its sign-in.

#include <gtest/gtest.h>

#include <functional>

#include "AmfLoader.h"
#include "BannerInformationDict.h"
#include "BookList.h"
#include "CCDictionary.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "ErrandDataArray.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "Information2Top.h"
#include "Information.h"
#include "InformationArray.h"
#include "LoginBonus.h"
#include "LoginBonusItem.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "MyPartyArray.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "QuestDataArray.h"
#include "RankingListData.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "TestSupport.h"
#include "UserInfo.h"

#include <set>
#include <string>

namespace sc = sample::servercalls;

namespace {

// The sample deployment written to a temporary folder and served by a loopback gateway.
struct ServedSample {
    // The environment and receiver are members and so exist before this body runs. A constructor
    // cannot use ASSERT, so the outcome of the write is kept in a flag, which each test asserts
    // before it sends anything.
    ServedSample() {
        sample::SampleDeployment deployment({"testdata", "testbttl"});
        sample::buildSample(deployment);
        std::string error;
        written = deployment.write(dir.str() + "/d", &error);
        EXPECT_TRUE(written) << error;
        lvgateway::DeploymentFolder(dir.str() + "/d").serve(env.gateway());
    }
    // The reply handed to the caller of one request.
    template <class T>
    T* reply(const std::function<void(CCObject*, SEL_CallFuncO)>& request) {
        // The one receiver serves all requests of a test, so a reply is told from earlier ones by
        // the call count rising above this value. The reply's status is not compared here; the
        // caller checks the pointer.
        const int before = receiver->calls;
        request(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        EXPECT_TRUE(env.framesUntil([&] { return receiver->calls > before; }));
        return receiver->as<T>();
    }

    // Declared before the environment and so destroyed after it: the folder stays as long as the
    // gateway that serves from it.
    lvtest::TempDir dir;
    bool written = false;
    lvgateway::ServerApiEnvironment env;
    CCRefPtr<lvtest::CallbackRecorder<>> receiver = lvtest::CallbackRecorder<>::create();
};

}  // namespace

// A single request runs the whole chain. Its last reply, the items, goes to the caller, and the
// rest is read from the hub and the user, where each record has ended up.
TEST(ServerCallsPiece, theSamplePlayersDataFillsEveryRecordOfTheAllUserDataChain) {
    ServedSample served;
    ASSERT_TRUE(served.written);
    lvgateway::ServerApiEnvironment& env = served.env;
    ASSERT_NE(nullptr, served.reply<MyItemArray>([&](CCObject* t, SEL_CallFuncO c) { env.loader()->requestAllUserData(t, c); }))
        << "every step succeeded";

    GameManager* hub = GameManager::sharedGameManager();
    PlayerInfo* player = env.user()->getPlayerInfo();
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(sc::kPlayerName, player->getName());
    EXPECT_EQ(sc::kPlayerLevel, player->getLevel());
    EXPECT_EQ(sc::kMoney, player->getMoney());
    // The total must be the sum of the sample's two gem amounts. With 30 and 12, for instance, it
    // would have to be 42.
    EXPECT_EQ(sc::kGem + sc::kFreeGem, player->getTotalGem());

    CCDictionary* box = hub->getMyCharacters()->getMyCharacters();
    ASSERT_NE(nullptr, box);
    // The box is keyed by card number. An equal count rules out extra cards, and the lookups below
    // find the ones that are missing or wrong.
    ASSERT_EQ(std::size(sc::kYoukai), box->count());
    for (const sc::Youkai& y : sc::kYoukai) {
        auto* youkai = dynamic_cast<MyCharacter*>(box->objectForKey(y.cardNo));
        ASSERT_NE(nullptr, youkai) << y.cardNo;
        EXPECT_EQ(y.characterId, youkai->getCharacterId());
        EXPECT_EQ(y.level, youkai->getLevel());
    }
    ASSERT_NE(nullptr, hub->getMyParties()->getMyParties());
    EXPECT_EQ(std::size(sample::world::kParties), hub->getMyParties()->getMyParties()->count());
    ASSERT_NE(nullptr, hub->getMyItemArray()->getMyItemById(sc::kItemId));
    EXPECT_EQ(sc::kItemCount, hub->getMyItemArray()->getMyItemById(sc::kItemId)->getitem_num());
    // The book lists characters and not cards, so the expected size is the number of different
    // character ids. Three cards with the ids A, A and B make two entries, and the set drops the
    // repeated one.
    std::set<std::string> kinds;
    for (const sc::Youkai& y : sc::kYoukai) kinds.insert(y.characterId);
    EXPECT_EQ(kinds.size(), hub->getMyBookList()->getBookList()->count()) << "each youkai once";
    EXPECT_EQ(3u, hub->getMyErrandData()->getErrandData()->count());
    ASSERT_NE(nullptr, hub->getMyQuestData()->getNormalQuestDataByDetailId(sc::kNormalQuestDetailId));
}

// Runs three requests on one served sample: the information chain, the login bonus and the ranking
// list. Only the first is checked through the hub; the other two are read from their replies.
TEST(ServerCallsPiece, theSamplesNewsFillTheInformationChainTheLoginBonusAndTheRankingList) {
    ServedSample served;
    ASSERT_TRUE(served.written);
    AmfLoader* loader = served.env.loader();
    auto* top = served.reply<Information2Top>(
        [&](CCObject* t, SEL_CallFuncO c) { loader->requestAllInformationData(t, c); });
    ASSERT_NE(nullptr, top) << "every step succeeded";
    EXPECT_EQ(sc::kTopImageId, top->getimage_id());
    GameManager* hub = GameManager::sharedGameManager();
    InformationArray* notices = hub->getInformationArray();
    ASSERT_NE(nullptr, notices);
    // Asserted first because the loop takes entries by index and uses them at once. Titles are
    // compared by position, so the order of the notices matters too.
    ASSERT_EQ(std::size(sc::kNotices), notices->getInformations()->count());
    for (unsigned i = 0; i < std::size(sc::kNotices); ++i)
        EXPECT_EQ(sc::kNotices[i].title, dynamic_cast<Information*>(notices->getInformations()->objectAtIndex(i))->getname());
    ASSERT_EQ(1u, notices->getFixedInformations()->count());
    for (const sc::BannerText& b : sc::kBannerTexts) {
        // Banner texts are looked up by id, so their order in the reply does not matter. A missing
        // id ends the test and is named in the message.
        ASSERT_NE(nullptr, hub->getBannerInfoDict()->getInfoById(b.id)) << b.id;
        EXPECT_EQ(b.text, hub->getBannerInfoDict()->getInfoById(b.id)->getinformation2_body_text());
    }

    auto* bonus = served.reply<LoginBonus>([&](CCObject* t, SEL_CallFuncO c) { loader->requestGetLoginBonus(t, c); });
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(static_cast<unsigned>(sc::kLoginSeriesDays), bonus->getMst_login_bonus()->count());
    ASSERT_NE(nullptr, bonus->getLoginBonusItem());
    EXPECT_EQ(sc::kLoginDay, bonus->getLoginBonusItem()->getLogin_day());
    EXPECT_EQ(sc::kNextTotalLoginDay, bonus->getNext_login_day());

    auto* ranking = served.reply<RankingListData>(
        [&](CCObject* t, SEL_CallFuncO c) { loader->requestGetRankingList(t, c, sc::kRankingId, 1, 0); });
    ASSERT_NE(nullptr, ranking);
    ASSERT_EQ(std::size(sc::kRanking), ranking->getRanking()->count());
    // Ranks start at 1 and indexes at 0, so the player of rank 3 is found at index 2.
    auto* own = dynamic_cast<FriendInfo*>(ranking->getRanking()->objectAtIndex(sc::kOwnRank - 1));
    EXPECT_EQ(sample::account::kPlayerId, own->getId());
    EXPECT_EQ(sc::kOwnRank, own->getRankingRank());
    // The player's rank is in the reply twice, in the list entry and in the separate point data,
    // and both must agree with the entry's place in the list.
    EXPECT_EQ(sc::kOwnRank, ranking->getRankingPointData()->getrank());
    EXPECT_DOUBLE_EQ(sc::kRanking[1].points,
                     dynamic_cast<FriendInfo*>(ranking->getRanking()->objectAtIndex(1))->getAccumulatedTotalPoint());
}
