#pragma once
// The scene lengths and hit markers of battle animations read from their files, for a battle that plays
// with no animation players (headless): the same frame counts the drawn battle's players report.

#include "CardBattleModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class BattleSceneTimings {
public:
    // Adds an animation from its file's bytes; false (nothing added) when they do not parse.
    bool add(const std::string& animation, std::vector<std::uint8_t> bytes);
    // An unknown animation or scene lasts no frame and has no hit.
    CardBattleModel::SceneTiming operator()(const std::string& animation, int scene) const;

private:
    std::map<std::string, std::vector<CardBattleModel::SceneTiming>> m_scenes;
};
