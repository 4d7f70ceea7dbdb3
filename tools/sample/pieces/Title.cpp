// The title screen's artwork: the "title" animation (scene 0) with its background, logo and start mark,
// and its six buttons, the sixth the data-restore button; the buttons' pictures are the animation's own.
// Also the new player's entry scenes of "tutrial_other", the download screen's tutorial questions in the
// same animation, and the pictures of their buttons.

#include <cstdio>
#include <string>
#include <vector>

#include "Pieces.h"
#include "TopLayer.h"

namespace sample::title {

namespace {

SampleSymbol picture(const std::string& name, int x, int y, int width, int height, Colour colour) {
    return {.name = name, .x = x, .y = y, .width = width, .height = height, .colour = colour};
}

SampleSymbol button(const std::string& name, const ButtonPlace& place, Colour colour) {
    return {.name = name,
            .kind = SampleSymbol::Kind::Button,
            .x = place.x,
            .y = place.y,
            .width = kButtonWidth,
            .height = kButtonHeight,
            .colour = colour,
            .image = "title_" + name + ".png"};
}

}  // namespace

void add(SampleDeployment& d) {
    std::vector<SampleSymbol> s{
        picture("title_bg", SampleDeployment::kDesignWidth / 2, SampleDeployment::kDesignHeight / 2,
                SampleDeployment::kDesignWidth, SampleDeployment::kDesignHeight, kBackgroundColour),
        picture("title_logo", 320, 300, 480, 220, {230, 200, 90}),
        picture("touch_start", kTouchStart.x, kTouchStart.y, kTouchStartWidth, kTouchStartHeight, kTouchStartColour),
    };
    const char* names[kButtons] = {"notice", "support", "transfer", "twitter", "facebook", "restore"};
    for (int i = 0; i < kButtons; ++i) s.push_back(button(names[i], kButtonPlaces[i], {90, 130, 200}));
    d.addAnimation(kAnimation, {{"title", std::move(s), 30}}).packaged();

    // Every entry scene carries the same symbols, so each index the layers fill exists in each.
    std::vector<SampleScene> entry;
    for (int scene = 0; scene < kAnimationScenes; ++scene) {
        const EntryBox* boxes = scene >= kChoiceFirstScene ? kChoiceBoxes : kEntryBoxes;
        std::vector<SampleSymbol> symbols;
        for (int i = 0; i < kEntrySymbols; ++i) {
            const EntryBox& b = boxes[i];
            symbols.push_back(uikit::box("entry_" + std::to_string(i), {b.left, b.bottom, b.width, b.height},
                                         i == 0 ? kEntryPlateColour : Colour{200, 200, 210}));
        }
        entry.push_back({"entry_" + std::to_string(scene), std::move(symbols), kEntrySceneFrames});
    }
    d.addAnimation(kEntryAnimation, entry).packaged();
    d.addPicture("png/button/btn_rgr_x002.png", 180, 70, {240, 240, 240}, "OK").packaged();
    d.addPicture("png/button/btn_rgr_x041.png", 180, 70, {160, 160, 160}, "SKIP").packaged();
    const struct {
        const char* file;
        const char* text;
    } answers[] = {{"png/button/btn_rgr_l026.png", "ON"},
                   {"png/button/btn_rgr_l027.png", "OFF"},
                   {"png/button/btn_rgr_x036.png", "BASIC"},
                   {"png/button/btn_rgr_x037.png", "FULL"}};
    for (const auto& a : answers) d.addPicture(a.file, 180, 70, {240, 240, 240}, a.text).packaged();
    // The title's greetings, heard before anything is downloaded.
    for (int voice = 1; voice <= kTitleVoices; ++voice) {
        char path[40];
        std::snprintf(path, sizeof path, "voice/%s_%03d.mp3", TopLayer::kTitleVoice, voice);
        d.addSound(path, 0.3, 300 + 20 * voice).packaged();
    }
}

}  // namespace sample::title
