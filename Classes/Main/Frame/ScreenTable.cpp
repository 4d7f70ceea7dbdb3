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

#include "NormalSummonEffectLayer.h"
#include "NormalSummonLayer.h"
#include "RareOneSummonEffectLayer.h"
#include "RareOneSummonLayer.h"
#include "RareTenSummonEffectLayer.h"
#include "RareTenSummonLayer.h"
#include "SummonLayer.h"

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
    {SummonLayer::kScreen, makeScreen<SummonLayer>},
    {NormalSummonLayer::kScreen, makeScreen<NormalSummonLayer>},
    {NormalSummonEffectLayer::kScreen, makeScreen<NormalSummonEffectLayer>},
    {RareOneSummonLayer::kScreen, makeScreen<RareOneSummonLayer>},
    {RareOneSummonEffectLayer::kScreen, makeScreen<RareOneSummonEffectLayer>},
    {RareTenSummonLayer::kScreen, makeScreen<RareTenSummonLayer>},
    {RareTenSummonEffectLayer::kScreen, makeScreen<RareTenSummonEffectLayer>},
};

}  // namespace

std::span<const GameScreen> gameScreens() {
    return std::span<const GameScreen>(kScreens);
}
