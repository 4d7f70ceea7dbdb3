// The main frame's artwork: the header's animation (the bar with its places, the materials panel opening
// and closing, the over-full stamina effect) and its two gauge pictures. Downloaded: the main scene shows
// only after the download.

#include "HeaderLayer.h"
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

// The panel: its clip's twelve stock places in a column, the last object (place 0) at the bottom.
SampleScene sozaiScene(const std::string& name, int length) {
    std::vector<SampleSymbol> places;
    const uikit::Box& p = kSozaiPanelBox;
    for (int i = HeaderLayer::kSozaiPlaces - 1; i >= 0; --i)
        places.push_back(box(name + "_stock_" + std::to_string(i), {p.left + 150, p.bottom + 10 + 30.0f * i, 140, 24},
                             kPlace));
    return {name, {uikit::clip(name + "_stocks", std::move(places)), box(name + "_plate", p, kSozaiPanelColour)},
            length};
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(HeaderLayer::kAnimation,
                   {barScene(), sozaiScene("h_sozai_in", 4), {"h_unused", {spare("h_unused", 0)}, 1},
                    sozaiScene("h_sozai_out", 4),
                    {"h_stamina_over", {box("h_stamina_over", kStaminaOverBox, kStaminaOverColour)}, 12}})
        .downloaded();
    d.addPicture(HeaderLayer::kStaminaBarFile, static_cast<int>(kStaminaGaugeBox.width),
                 static_cast<int>(kStaminaGaugeBox.height), kStaminaBarColour, "")
        .downloaded();
    d.addPicture(HeaderLayer::kExpBarFile, static_cast<int>(kExpGaugeBox.width), static_cast<int>(kExpGaugeBox.height),
                 kExpBarColour, "")
        .downloaded();
}

}  // namespace sample::mainframe
