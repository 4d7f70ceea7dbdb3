#include "ScreenTable.h"

#include "MyPageLayer.h"

// One line per screen: its number and its class's factory, MainScene's screen type.
namespace {

template <class Screen>
MainLayer* makeScreen(MainScene* scene) {
    return Screen::create(scene);
}

constexpr GameScreen kScreens[] = {
    {MainScene::kLayerMyPage, makeScreen<MyPageLayer>},
};

}  // namespace

std::span<const GameScreen> gameScreens() {
    return kScreens;
}
