// The notice board's artwork: its scenes of the notice animation (the tab buttons, the OK, back, list,
// badge, banner and page places), the entry template, and the notices' pictures (the event banners'
// pictures are the home screen's).

#include <iterator>
#include <string>
#include <vector>

#include "InformationLayer.h"
#include "Pieces.h"

namespace sample::information {

namespace {

using uikit::Box;
using uikit::box;

constexpr Colour kPart{110, 100, 140};

SampleSymbol spare(int index) { return uikit::spare("board", index); }

SampleSymbol button(const std::string& name, const Box& b) { return uikit::button(name, b, {150, 130, 220}); }

// The board's symbols: the list scenes carry the tab buttons, the detail scenes two plain titles there.
std::vector<SampleSymbol> boardSymbols(bool list) {
    using L = InformationLayer;
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kBoardSymbols; ++i) s.push_back(spare(i));
    s[0] = box("board_plate", kPlateBox, kPlateColour);
    s[1] = box("board_title", kNoticeTitleBox, kPart);
    s[L::kSymbolNoticeTitle] = box("board_notice_title", kToNoticesBox, kPart);
    s[L::kSymbolToNotices] =
        list ? button("board_to_notices", kToNoticesBox) : box("board_event_title", kToEventsBox, kPart);
    s[L::kSymbolToEvents] = list ? button("board_to_events", kToEventsBox) : spare(L::kSymbolToEvents);
    s[L::kSymbolNoticeNew] = box("board_notice_new", kNoticeNewBox, kNewMarkColour);
    s[L::kSymbolEventNew] = box("board_event_new", kEventNewBox, kNewMarkColour);
    if (list) {
        s[L::kSymbolOk] = box("board_ok", kOkBox, kPart);
        s[L::kSymbolList] = box("board_list", kListBox, {60, 50, 95});
    } else {
        s[L::kSymbolBack] = box("board_back", kBackBox, kPart);
        s[L::kSymbolBanner] = box("board_banner", kBannerBox, kEntryColour);
        s[L::kSymbolPage] = box("board_page", kPageBox, {250, 250, 250});
    }
    return s;
}

}  // namespace

std::vector<SampleScene> boardScenes() {
    std::vector<SampleScene> scenes;
    const char* names[] = {"board_in", "board_list", "board_out", "detail_in", "detail", "detail_out"};
    for (int i = 0; i < 6; ++i)
        scenes.push_back({names[i], boardSymbols(i < 3), i == 1 || i == 4 ? 1 : kSceneFrames});
    using L = InformationLayer;
    // The title and date places only size their labels: drawn clear, so the banner shows through.
    constexpr Colour kClear{30, 30, 30, 0};
    std::vector<SampleSymbol> entry{
        box("entry_picture", kEntryBox, kEntryColour), box("entry_title", kEntryTitleBox, kClear),
        box("entry_date", kEntryDateBox, kClear), box("entry_new", kEntryNewBox, kNewMarkColour)};
    static_assert(L::kEntryPicture == 0 && L::kEntryTitle == 1 && L::kEntryDate == 2 &&
                  L::kEntryNewMark == 3);
    scenes.push_back({"entry", std::move(entry)});
    return scenes;
}

void add(SampleDeployment& d) {
    const int w = static_cast<int>(kEntryBox.width), h = static_cast<int>(kEntryBox.height);
    d.addPicture(InformationLayer::getBannerImagePath(InformationLayer::kNoticeImageId), w, h,
                 kNoticeBannerColour, "NOTICE")
        .downloaded();
    d.addPicture(InformationLayer::getBannerImagePath(0), w, h, kFixedBannerColour, "RULES").downloaded();
    d.addPicture("png/gacha/gacha_top_" + std::to_string(servercalls::kTopImageId) + ".webp", w,
                 kTopPictureHeight, kTopPictureColour, "TOP")
        .downloaded();
}

}  // namespace sample::information
