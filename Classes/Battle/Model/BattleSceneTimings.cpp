/*
 * Parses animation files into the length and sorted hit frames of each scene, files them by
 * animation name and looks them up by name and scene index.
 */
#include "BattleSceneTimings.h"

#include "CCFlashFile.h"
#include "CCFlashFileRecords.h"

#include <algorithm>

bool BattleSceneTimings::add(const std::string& animation, std::vector<std::uint8_t> bytes) {
    const auto file = CCFlashFile::parse(std::move(bytes), animation);
    if (!file) return false;
    std::vector<CardBattleModel::SceneTiming> scenes;
    for (const CCFlashSceneRecord& scene : file->scenes()) {
        CardBattleModel::SceneTiming t;
        // A negative length counts as 0 frames.
        t.length = std::max(scene.length, 0);
        for (const CCFlashLayerRecord& layer : scene.layers)
            if (layer.isKind(CCFlashLayerKind::Event) && layer.name == "(atk_point)")
                for (const CCFlashEvent& e : layer.events) t.hits.push_back(static_cast<int>(e.frame));
        // Hits may come from several event layers, so the joined list is put in frame order.
        std::sort(t.hits.begin(), t.hits.end());
        scenes.push_back(std::move(t));
    }
    // Replaces an earlier entry of the same name, which a failed parse leaves alone.
    m_scenes[animation] = std::move(scenes);
    return true;
}

CardBattleModel::SceneTiming BattleSceneTimings::operator()(const std::string& animation, int scene) const {
    const auto it = m_scenes.find(animation);
    if (it == m_scenes.end() || scene < 0 || scene >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<std::size_t>(scene)];
}
