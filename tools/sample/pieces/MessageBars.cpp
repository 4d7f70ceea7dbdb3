// The message bars' artwork: the footer animation's bar scenes that the message bar and the caption bar
// draw, and the caption table.

#include "MessageTelopLayer.h"
#include "Pieces.h"
#include "Qor_MessageLayer.h"

namespace sample::messagebars {

namespace {

// Each bar its own picture name: symbols of one name share the first one's picture.
SampleScene barScene(const std::string& name, const std::string& bar, Colour colour) {
    return {name, {uikit::box(bar, kMessageBarBox, colour)}, kBarSceneFrames};
}

}  // namespace

std::vector<SampleScene> footerScenes() {
    std::vector<SampleScene> scenes;
    // The footer's own scenes keep their indices ahead of the bars'.
    for (int i = 0; i < MessageTelopLayer::kSceneOpening; ++i)
        scenes.push_back({"footer_" + std::to_string(i), {uikit::box("part", {-2, -2, 4, 4}, {90, 90, 90})}});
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
    d.addAnimation(MessageTickerLayer::kBarAnimation, footerScenes()).packaged();
    d.addPlist(MessageTelopLayer::kCaptionFile, {{"101", kHomeCaption}, {"201", kQuestCaption}}).packaged();
}

}  // namespace sample::messagebars
