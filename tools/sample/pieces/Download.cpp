// The download screen's artwork: its menu animation (the in, waiting, out and picture scenes with the
// gauge, arrows, progress and name places and the youkai picture), the tip page, the gauge bar, the
// arrow buttons and the full-body pictures of the ten youkai the screen shows in turn. Packaged: the
// screen shows before anything is downloaded.

#include "DownloadLayer.h"
#include "CharacterInfo.h"
#include "Pieces.h"

namespace sample::download {

namespace {

using uikit::box;


SampleSymbol spare(int index) { return uikit::spare("dl", index); }

SampleScene menuScene(const std::string& name, int length) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kMenuSymbols; ++i) s.push_back(spare(i));
    s[kMenuBackground] = box("dl_back", {0, 0, 640, 1096}, kBackgroundColour);
    s[kMenuPicture] = box("dl_body", kPictureBox, {200, 180, 160}, DownloadLayer::kPictureImage);
    s[DownloadLayer::kSymbolGauge] = box("dl_gauge", kGaugeBox, kGaugeBackColour);
    s[DownloadLayer::kSymbolLeft] = box("dl_left", kLeftArrowBox, {70, 70, 70});
    s[DownloadLayer::kSymbolRight] = box("dl_right", kRightArrowBox, {70, 70, 70});
    s[DownloadLayer::kSymbolProgress] = box("dl_progress", kProgressBox, {40, 40, 40});
    s[DownloadLayer::kSymbolName] = box("dl_name", kNameBox, {40, 40, 40});
    return {name, std::move(s), length};
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(DownloadLayer::kAnimation,
                   {menuScene("dl_in", 6), menuScene("dl_wait", 30), menuScene("dl_out", 6),
                    menuScene("dl_picture_in", 4), menuScene("dl_picture_out", 4)})
        .packaged();
    d.addAnimation(DownloadLayer::kTipAnimation,
                   {{"dl_tip", {box("tip_plate", {-300, -120, 600, 240}, {60, 60, 90}),
                                box("tip_text", {-280, -100, 560, 200}, {60, 60, 90})}}})
        .packaged();
    d.addPicture(DownloadLayer::kGaugeBar, static_cast<int>(kGaugeBox.width), static_cast<int>(kGaugeBox.height),
                 kGaugeBarColour, "")
        .packaged();
    d.addPicture("png/button/btn_arrow_left.png", 60, 60, {220, 220, 220}, "<").packaged();
    d.addPicture("png/button/btn_arrow_right.png", 60, 60, {220, 220, 220}, ">").packaged();
    for (const char* id : DownloadLayer::kPictureIds)
        d.addPicture(CharacterInfo::getBodyFileName(id), static_cast<int>(kPictureBox.width),
                     static_cast<int>(kPictureBox.height), {180, 150, 200}, id)
            .packaged();
}

}  // namespace sample::download
