#pragma once
// The game's own screens by number. The game library is linked statically, so a screen file that only
// registered itself would never be linked in; the main scene reads this one list instead.

#include <span>

#include "MainScene.h"

struct GameScreen {
    int number;
    MainScene::ScreenFactory factory;
};

// Every built screen, each number once.
std::span<const GameScreen> gameScreens();
