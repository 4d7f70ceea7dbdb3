// The footer animation's artwork: the footer's own bar (opening, idle and closing scenes with its
// buttons, badges and effect places), the bar scenes that the message bar and the caption bar draw, the
// footer's event effects, and the caption table.

#include "FooterLayer.h"
#include "MessageTelopLayer.h"
#include "Pieces.h"
#include "Qor_MessageLayer.h"

#include <string_view>

namespace sample::messagebars {

namespace {

constexpr Colour kSpare{90, 90, 90};

// Each bar its own picture name: symbols of one name share the first one's picture.
SampleScene barScene(const std::string& name, const std::string& bar, Colour colour) {
    return {name, {uikit::box(bar, kMessageBarBox, colour)}, kBarSceneFrames};
}

using uikit::spare;

using uikit::button;

// The bar's symbols at FooterLayer's indices; every footer scene has them all, so each index the footer
// colours or fills exists whichever scene shows. Pictures are named without the scene: the scenes share
// them.
std::vector<SampleSymbol> footerSymbols() {
    std::vector<SampleSymbol> s;
    s.push_back(button("f_corner", kFooterCornerBox, kFooterCornerColour));
    const char* names[kFooterButtons] = {"f_home", "f_quest", "f_deck", "f_summon", "f_friend", "f_shop"};
    for (int i = 0; i < kFooterButtons; ++i)
        s.push_back(button(names[i], footerButtonBox(i + 1), i == 0 ? kHomeButtonColour : kFooterButtonColour));
    for (int i = FooterLayer::kFirstBadge; i <= FooterLayer::kLastBadge; ++i) {
        const Colour colour = i == FooterLayer::kSymbolSummonMark   ? kSummonMarkColour
                              : i == FooterLayer::kSymbolFriendBadge ? kFriendBadgeColour
                                                                     : kSpare;
        s.push_back(uikit::box("f_badge_" + std::to_string(i), footerBadgeBox(i), colour));
    }
    const struct {
        int symbol, button;
    } effects[] = {{FooterLayer::kSymbolQuestEffect, 2},
                   {FooterLayer::kSymbolSummonEffect, 4},
                   {FooterLayer::kSymbolShopEffect, 6}};
    for (const auto& e : effects) {
        while (static_cast<int>(s.size()) < e.symbol) s.push_back(spare("f_spare_" + std::to_string(s.size())));
        s.push_back(uikit::box("f_effect_" + std::to_string(e.symbol), footerEffectBox(e.button), kEffectPlaceColour));
    }
    return s;
}

// The effects are drawn around their player's origin, which the footer puts in the middle of the
// effect's place; each scene has its own colour so that the shown scene can be told apart.
std::vector<SampleScene> effectScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < kEffectScenes; ++i) {
        const std::string name = "effect_" + std::to_string(i);
        scenes.push_back({name,
                          {uikit::box(name, kEffectBox,
                                      {static_cast<uint8_t>(60 + 12 * i), 200, static_cast<uint8_t>(240 - 12 * i)})},
                          kEffectSceneFrames});
    }
    return scenes;
}

}  // namespace

std::vector<SampleScene> footerScenes() {
    std::vector<SampleScene> scenes;
    scenes.push_back({"footer_in", footerSymbols(), kFooterSceneFrames});
    scenes.push_back({"footer", footerSymbols(), kFooterIdleFrames});
    scenes.push_back({"footer_out", footerSymbols(), kFooterSceneFrames});
    static_assert(FooterLayer::kSceneClosing == 2);
    // The scenes between the footer's and the bars' are not shown.
    for (int i = FooterLayer::kSceneClosing + 1; i < MessageTelopLayer::kSceneOpening; ++i)
        scenes.push_back({"footer_" + std::to_string(i), {spare("part")}});
    scenes.push_back(barScene("telop_in", "caption_bar", kCaptionBarColour));
    scenes.push_back(barScene("telop", "caption_bar", kCaptionBarColour));
    scenes.push_back(barScene("telop_out", "caption_bar", kCaptionBarColour));
    scenes.push_back(barScene("message_in", "message_bar", kMessageBarColour));
    scenes.push_back(barScene("message", "message_bar", kMessageBarColour));
    scenes.push_back(barScene("message_out", "message_bar", kMessageBarColour));
    static_assert(Qor_MessageLayer::kSceneClosing == 8);
    return scenes;
}

void add(SampleDeployment& d) {
    static_assert(std::string_view(MessageTickerLayer::kBarAnimation) == FooterLayer::kAnimation);
    d.addAnimation(FooterLayer::kAnimation, footerScenes()).packaged();
    d.addAnimation(FooterLayer::kEffectAnimation, effectScenes()).packaged();
    d.addPlist(MessageTelopLayer::kCaptionFile, {{"101", kHomeCaption}, {"201", kQuestCaption}}).packaged();
}

}  // namespace sample::messagebars
