#include "ScreenTable.h"

// One line per screen: its number and its class's factory, MainScene's screen type.
namespace {

template <class Screen>
MainLayer* makeScreen(MainScene* scene) {
    return Screen::create(scene);
}

// An empty list still needs an element type the compiler can size.
constexpr GameScreen kScreens[] = {
    {0, nullptr},
};

}  // namespace

std::span<const GameScreen> gameScreens() {
    // The first entry is a placeholder so the array is never empty.
    return std::span<const GameScreen>(kScreens).subspan(1);
}
