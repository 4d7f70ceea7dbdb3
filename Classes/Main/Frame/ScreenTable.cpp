#include "ScreenTable.h"

#include "DeckLayer.h"
#include "MissionDetailLayer.h"
#include "MissionTopLayer.h"
#include "MyPageLayer.h"
#include "ReloadLayer.h"
#include "ResidenceCatLayer.h"
#include "ResidencePickupLayer.h"
#include "ResidenceRefuseLayer.h"
#include "ResidenceTopLayer.h"
#include "ShopLayer.h"
// The quest road.
#include "QuestDetailKizunaLayer.h"
#include "QuestDetailNormalLayer.h"
#include "QuestDetailSpecialLayer.h"
#include "QuestHelperLayer.h"
#include "QuestPartyLayer.h"
#include "QuestSealsLayer.h"
#include "QuestSpecialLayer.h"
#include "QuestTopLayer.h"

// One line per screen: its number and its class's factory, MainScene's screen type.
namespace {

template <class Screen>
MainLayer* makeScreen(MainScene* scene) {
    return Screen::create(scene);
}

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
    // The quest road.
    {QuestTopLayer::kScreen, makeScreen<QuestTopLayer>},
    {QuestDetailNormalLayer::kScreen, makeScreen<QuestDetailNormalLayer>},
    {QuestHelperLayer::kScreen, makeScreen<QuestHelperLayer>},
    {QuestDetailKizunaLayer::kScreen, makeScreen<QuestDetailKizunaLayer>},
    {QuestSpecialLayer::kScreen, makeScreen<QuestSpecialLayer>},
    {QuestDetailSpecialLayer::kScreen, makeScreen<QuestDetailSpecialLayer>},
    {QuestSealsLayer::kScreen, makeScreen<QuestSealsLayer>},
    {QuestPartyLayer::kScreen, makeScreen<QuestPartyLayer>},
};

}  // namespace

std::span<const GameScreen> gameScreens() {
    return std::span<const GameScreen>(kScreens);
}
