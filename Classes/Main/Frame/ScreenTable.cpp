/*
 * Ties each screen number to a function that builds the screen, in a table fixed at compile time.
 * A caller gets the table through gameScreens(), looks for the number it wants and calls the
 * factory beside it with the scene. Naming a class in the table also refers to its create
 * function, which is what makes the linker take in that screen's code. A new screen therefore
 * needs its header included above and one row below.
 */
#include "ScreenTable.h"

#include "AccountTransfer.h"
#include "CodeInputLayer.h"
#include "CollectionLayer.h"
#include "DeckLayer.h"
#include "ErrandDetailLayer.h"
#include "ErrandDuringLayer.h"
#include "ErrandResultLayer.h"
#include "ErrandTopLayer.h"
#include "FriendAcceptLayer.h"
#include "FriendInviteLayer.h"
#include "FriendLayer.h"
#include "FriendListLayer.h"
#include "FriendSearchLayer.h"
#include "HelpLayer.h"
#include "ItemLayer.h"
#include "MissionDetailLayer.h"
#include "MissionTopLayer.h"
#include "MyPageLayer.h"
#include "OtherLayer.h"
#include "PresentLayer.h"
#include "ReloadLayer.h"
#include "ResidenceCatLayer.h"
#include "ResidencePickupLayer.h"
#include "ResidenceRefuseLayer.h"
#include "ResidenceTopLayer.h"
#include "RankingConfirmLayer.h"
#include "RankingListLayers.h"
#include "RankingPageLayer.h"
#include "RankingTopLayer.h"
#include "SettingLayer.h"
#include "StoryLayer.h"
#include "ShopLayer.h"
// The quest road.
#include "QuestDetailKizunaLayer.h"
#include "QuestDetailNormalLayer.h"
#include "QuestEventDetailLayer.h"
#include "QuestHelperLayer.h"
#include "QuestPartyLayer.h"
#include "QuestSealsLayer.h"
#include "QuestEventListLayer.h"
#include "QuestTopLayer.h"

#include "NormalSummonEffectLayer.h"
#include "NormalSummonLayer.h"
#include "RareOneSummonEffectLayer.h"
#include "RareOneSummonLayer.h"
#include "RareTenSummonEffectLayer.h"
#include "RareTenSummonLayer.h"
#include "SummonLayer.h"

// One line per screen: its number and its class's factory, MainScene's screen type.
namespace {

// Gives the screens' create functions one common signature. A screen fits when it has a static
// create() that takes the scene and returns a pointer convertible to MainLayer*; a class that does
// not fit fails to compile at its row in the table.
template <class Screen>
MainLayer* makeScreen(MainScene* scene) {
    // The result is passed on as it is, null included: ReloadLayer::create(), for one, returns
    // null when its init fails and otherwise an autoreleased object, which the caller has to
    // retain or add to a parent to keep.
    return Screen::create(scene);
}

// Being constexpr, the table is ready before any code runs, and each number in it has to be a
// compile-time constant. Nothing here sorts the rows or rejects a repeated number, so a new number
// has to be checked against the others by hand. Two numbers may share a class, as the shop and the
// gem shop do; the factory is handed only the scene, so such a class must learn from elsewhere
// which of its numbers was asked for.
constexpr GameScreen kScreens[] = {
    {MainScene::kLayerMyPage, makeScreen<MyPageLayer>},
    {DeckLayer::kScreen, makeScreen<DeckLayer>},
    {MissionTopLayer::kScreen, makeScreen<MissionTopLayer>},
    {MissionDetailLayer::kScreen, makeScreen<MissionDetailLayer>},
    {MainScene::kLayerReload, makeScreen<ReloadLayer>},
    {MainScene::kLayerShop, makeScreen<ShopLayer>},
    {MainScene::kLayerGemShop, makeScreen<ShopLayer>},
    {ResidenceTopLayer::kScreen, makeScreen<ResidenceTopLayer>},
    {ResidenceCatLayer::kScreen, makeScreen<ResidenceCatLayer>},
    {ResidencePickupLayer::kScreen, makeScreen<ResidencePickupLayer>},
    {ResidenceRefuseLayer::kScreen, makeScreen<ResidenceRefuseLayer>},
    {ErrandTopLayer::kScreen, makeScreen<ErrandTopLayer>},
    {ErrandDetailLayer::kScreen, makeScreen<ErrandDetailLayer>},
    {ErrandDuringLayer::kScreen, makeScreen<ErrandDuringLayer>},
    {ErrandResultLayer::kScreen, makeScreen<ErrandResultLayer>},
    // Friends.
    {FriendLayer::kScreen, makeScreen<FriendLayer>},
    {FriendListLayer::kScreen, makeScreen<FriendListLayer>},
    {FriendAcceptLayer::kScreen, makeScreen<FriendAcceptLayer>},
    {FriendSearchLayer::kScreen, makeScreen<FriendSearchLayer>},
    {FriendInviteLayer::kScreen, makeScreen<FriendInviteLayer>},
    // The ranking event.
    {RankingTopLayer::kScreen, makeScreen<RankingTopLayer>},
    {RankingPointRewardLayer::kScreen, makeScreen<RankingPointRewardLayer>},
    {RankingConfirmLayer::kScreen, makeScreen<RankingConfirmLayer>},
    {RankingHistoryLayer::kScreen, makeScreen<RankingHistoryLayer>},
    {RankingRewardLayer::kScreen, makeScreen<RankingRewardLayer>},
    {RankingAboutLayer::kScreen, makeScreen<RankingAboutLayer>},
    {OtherLayer::kScreen, makeScreen<OtherLayer>},
    {PresentLayer::kScreen, makeScreen<PresentLayer>},
    {CodeInputLayer::kScreen, makeScreen<CodeInputLayer>},
    {SettingLayer::kScreen, makeScreen<SettingLayer>},
    {DataTransportLayer::kScreen, makeScreen<DataTransportLayer>},
    {CollectionLayer::kScreen, makeScreen<CollectionLayer>},
    {HelpLayer::kScreen, makeScreen<HelpLayer>},
    {ItemLayer::kScreen, makeScreen<ItemLayer>},
    {StoryLayer::kScreen, makeScreen<StoryLayer>},
    {CollectionProfileLayer::kScreen, makeScreen<CollectionProfileLayer>},
    {PresentHistoryLayer::kScreen, makeScreen<PresentHistoryLayer>},
    // The quest road.
    {QuestTopLayer::kScreen, makeScreen<QuestTopLayer>},
    {QuestDetailNormalLayer::kScreen, makeScreen<QuestDetailNormalLayer>},
    {QuestHelperLayer::kScreen, makeScreen<QuestHelperLayer>},
    {QuestDetailKizunaLayer::kScreen, makeScreen<QuestDetailKizunaLayer>},
    {QuestSpecialLayer::kScreen, makeScreen<QuestSpecialLayer>},
    {QuestDetailSpecialLayer::kScreen, makeScreen<QuestDetailSpecialLayer>},
    {QuestSealsLayer::kScreen, makeScreen<QuestSealsLayer>},
    {QuestPartyLayer::kScreen, makeScreen<QuestPartyLayer>},
    {SummonLayer::kScreen, makeScreen<SummonLayer>},
    {NormalSummonLayer::kScreen, makeScreen<NormalSummonLayer>},
    {NormalSummonEffectLayer::kScreen, makeScreen<NormalSummonEffectLayer>},
    {RareOneSummonLayer::kScreen, makeScreen<RareOneSummonLayer>},
    {RareOneSummonEffectLayer::kScreen, makeScreen<RareOneSummonEffectLayer>},
    {RareTenSummonLayer::kScreen, makeScreen<RareTenSummonLayer>},
    {RareTenSummonEffectLayer::kScreen, makeScreen<RareTenSummonEffectLayer>},
};

}  // namespace

// The span is only a view of the static table. It owns nothing, stays valid for the whole run and
// can be fetched again at no cost.
std::span<const GameScreen> gameScreens() {
    return std::span<const GameScreen>(kScreens);
}
