// The main frame's artwork: the header's animation (the bar with its places, the materials panel opening
// and closing, the over-full stamina effect), its two gauge pictures and the screens' backgrounds.
// Downloaded: the main scene shows only after the download.

#include <algorithm>
#include <string>
#include <vector>

#include "HeaderLayer.h"
#include "MainFrameRules.h"
#include "Pieces.h"

namespace sample::mainframe {

namespace {

using uikit::box;

constexpr Colour kPlace{70, 60, 50};
constexpr int kBarSymbols = 14;

using uikit::spare;

SampleScene barScene() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kBarSymbols; ++i) s.push_back(spare("h_bar", i));
    s[0] = box("h_bar", kHeaderBarBox, kHeaderBarColour);
    s[HeaderLayer::kSymbolSozaiButton] = box("h_sozai_btn", kSozaiButtonBox, {150, 120, 80});
    s[HeaderLayer::kSymbolStaminaBar] = box("h_stamina_place", kStaminaGaugeBox, {20, 20, 20});
    s[HeaderLayer::kSymbolExpBar] = box("h_exp_place", kExpGaugeBox, {20, 20, 20});
    s[HeaderLayer::kSymbolLevel] = box("h_level", {10, 1020, 60, 50}, kPlace);
    s[HeaderLayer::kSymbolName] = box("h_name", {80, 1060, 260, 30}, kPlace);
    s[HeaderLayer::kSymbolGem] = box("h_gem", {420, 1060, 110, 30}, kPlace);
    s[HeaderLayer::kSymbolNextExp] = box("h_next_exp", {410, 1030, 120, 24}, kPlace);
    s[HeaderLayer::kSymbolNextHeal] = box("h_next_heal", {410, 990, 120, 24}, kPlace);
    s[HeaderLayer::kSymbolStamina] = box("h_stamina", {80, 996, 60, 24}, kPlace);
    s[HeaderLayer::kSymbolMaxStamina] = box("h_max_stamina", {140, 996, 56, 24}, kPlace);
    return {"h_bar", std::move(s), 1};
}

// The panel: its clip's twelve stock places in a column, the last object (place 0) at the bottom, right
// of the plate (the clip is drawn first, so the plate must leave the places free). Closed, the panel has
// gone up above the screen: the player stays on a scene's last frame.
SampleScene sozaiScene(const std::string& name, int length, bool shown) {
    std::vector<SampleSymbol> places;
    uikit::Box p = kSozaiPanelBox;
    if (!shown) p.bottom = SampleDeployment::kDesignHeight + 10;
    for (int i = HeaderLayer::kSozaiPlaces - 1; i >= 0; --i)
        places.push_back(box(name + "_stock_" + std::to_string(i), {p.left + 150, p.bottom + 10 + 30.0f * i, 140, 24},
                             kPlace));
    return {name,
            {uikit::clip(name + "_stocks", std::move(places)),
             box(name + "_plate", {p.left, p.bottom, 140, p.height}, kSozaiPanelColour)},
            length};
}

// Every background the screens choose, by the screens' own rule.
std::vector<std::string> backgrounds() {
    std::vector<std::string> files;
    for (int previous : {0, ::mainframe::kHomeScreen})
        for (int number = 100; number < 1000; ++number) {
            const std::string file = ::mainframe::backgroundOfScreen(number, previous);
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
        }
    return files;
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(HeaderLayer::kAnimation,
                   {barScene(), sozaiScene("h_sozai_in", 4, true), {"h_unused", {spare("h_unused", 0)}, 1},
                    sozaiScene("h_sozai_out", 4, false),
                    {"h_stamina_over", {box("h_stamina_over", kStaminaOverBox, kStaminaOverColour)}, 12}})
        .downloaded();
    d.addPicture(HeaderLayer::kStaminaBarFile, static_cast<int>(kStaminaGaugeBox.width),
                 static_cast<int>(kStaminaGaugeBox.height), kStaminaBarColour, "")
        .downloaded();
    d.addPicture(HeaderLayer::kExpBarFile, static_cast<int>(kExpGaugeBox.width), static_cast<int>(kExpGaugeBox.height),
                 kExpBarColour, "")
        .downloaded();
    for (const std::string& file : backgrounds())
        d.addPicture(file, SampleDeployment::kDesignWidth, SampleDeployment::kDesignHeight,
                     kBackgroundColour, "")
            .downloaded();
}

}  // namespace sample::mainframe
