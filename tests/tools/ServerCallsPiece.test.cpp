// The sample player's server-call replies, served from a written sample deployment, fill the hub's
// records through the all-user-data chain as the game would after its sign-in.

#include <gtest/gtest.h>

#include "AmfLoader.h"
#include "BookList.h"
#include "CCDictionary.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "ErrandDataArray.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "MyPartyArray.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "QuestDataArray.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "TestSupport.h"
#include "UserInfo.h"

namespace sc = sample::servercalls;

TEST(ServerCallsPiece, theSamplePlayersDataFillsEveryRecordOfTheAllUserDataChain) {
    lvtest::TempDir dir;
    sample::SampleDeployment deployment({"testdata", "testbttl"});
    sample::buildSample(deployment);
    std::string error;
    ASSERT_TRUE(deployment.write(dir.str() + "/d", &error)) << error;

    lvgateway::ServerApiEnvironment env;
    lvgateway::DeploymentFolder(dir.str() + "/d").serve(env.gateway());
    auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
    env.loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
    ASSERT_TRUE(env.framesUntil([&] { return receiver->calls == 1; }));
    ASSERT_NE(nullptr, receiver->as<MyItemArray>()) << "every step succeeded";

    GameManager* hub = GameManager::sharedGameManager();
    PlayerInfo* player = env.user()->getPlayerInfo();
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(sc::kPlayerName, player->getName());
    EXPECT_EQ(sc::kPlayerLevel, player->getLevel());
    EXPECT_EQ(sc::kMoney, player->getMoney());
    EXPECT_EQ(sc::kGem + sc::kFreeGem, player->getTotalGem());

    CCDictionary* box = hub->getMyCharacters()->getMyCharacters();
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(std::size(sc::kYoukai), box->count());
    for (const sc::Youkai& y : sc::kYoukai) {
        auto* youkai = dynamic_cast<MyCharacter*>(box->objectForKey(y.cardNo));
        ASSERT_NE(nullptr, youkai) << y.cardNo;
        EXPECT_EQ(y.characterId, youkai->getCharacterId());
        EXPECT_EQ(y.level, youkai->getLevel());
    }
    ASSERT_NE(nullptr, hub->getMyParties()->getMyParties());
    EXPECT_EQ(2u, hub->getMyParties()->getMyParties()->count());
    ASSERT_NE(nullptr, hub->getMyItemArray()->getMyItemById(sc::kItemId));
    EXPECT_EQ(sc::kItemCount, hub->getMyItemArray()->getMyItemById(sc::kItemId)->getitem_num());
    EXPECT_EQ(std::size(sc::kYoukai), hub->getMyBookList()->getBookList()->count());
    EXPECT_EQ(3u, hub->getMyErrandData()->getErrandData()->count());
    ASSERT_NE(nullptr, hub->getMyQuestData()->getNormalQuestDataByDetailId(sc::kNormalQuestDetailId));
}
