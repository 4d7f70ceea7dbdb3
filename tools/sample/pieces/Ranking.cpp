// The ranking screens' artwork: the menu animation of the hub, the list, the point rewards, the history,
// the rank rewards and the explanation; the list's rows; the top pictures, buttons and banners; the
// explanation page. Downloaded: the screens show only after the download.

#include <cstdio>
#include <string>
#include <vector>

#include "Pieces.h"
#include "RankingBaseLayer.h"
#include "RankingConfirmLayer.h"
#include "RankingListLayers.h"
#include "RankingPageLayer.h"
#include "RankingTopLayer.h"

namespace sample::ranking {

namespace {

using uikit::Box;
using uikit::box;
using uikit::spare;

constexpr Colour kPlace{90, 90, 100};
constexpr Colour kReturnColour{230, 230, 230};
constexpr Colour kTextPlace{60, 50, 60};
// Left, bottom, width and height in design pixels: the plate spans the full 640 width and reaches
// from 120 up to 970.
constexpr Box kMenuBox{0, 120, 640, 850};

// The format must take exactly one int. snprintf cuts the result at 79 characters plus the
// terminator, so a longer path would come out shortened without an error. With
// "png/button/btn_rank%02d.png" and 2 it gives "png/button/btn_rank02.png".
std::string formatted(const char* format, int n) {
    char text[80];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Fills all slots with spares first, so that callers can assign symbols by their layer's index in
// any order and unassigned slots still hold their place. Slot 0 is the plate. The indexing is
// unchecked: count must be greater than kSymbolReturn.
std::vector<SampleSymbol> plateAndReturn(const std::string& name, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(name, i));
    s[0] = box(name + "_plate", kMenuBox, kMenuColour);
    s[RankingBaseLayer::kSymbolReturn] = box(name + "_return", kReturnBox, kReturnColour, "btn_return.png");
    return s;
}

SampleScene hubScene(const std::string& name) {
    using T = RankingTopLayer;
    // The list ends at kSymbolPoint, so the strip, the buttons and the rank must have lower
    // indices than the point.
    std::vector<SampleSymbol> s = plateAndReturn(name, T::kSymbolPoint + 1);
    s[T::kSymbolStrip] = box(name + "_strip", kStripBox, kPlace);
    // Slots count from 0 but names from 1: i = 0 fills kSymbolFirstButton and is called
    // "_button_1", in step with the button pictures added below.
    for (int i = 0; i < T::kButtons; ++i)
        s[static_cast<std::size_t>(T::kSymbolFirstButton + i)] =
            box(name + "_button_" + std::to_string(i + 1), kHubButtonBoxes[i], kHubButtonColour);
    s[T::kSymbolRank] = box(name + "_rank", kRankBox, kTextPlace);
    s[T::kSymbolPoint] = box(name + "_point", kPointBox, kTextPlace);
    return {name, std::move(s), kSceneFrames};
}

SampleScene listScene(const std::string& name) {
    // The three modes take kSymbolFirstMode to kSymbolFirstMode + 2, hence a count of + 3.
    std::vector<SampleSymbol> s = plateAndReturn(name, RankingConfirmLayer::kSymbolFirstMode + 3);
    for (int i = 0; i < 3; ++i)
        s[static_cast<std::size_t>(RankingConfirmLayer::kSymbolFirstMode + i)] =
            box(name + "_mode_" + std::to_string(i + 1), kModeBoxes[i], kHubButtonColour);
    return {name, std::move(s), kSceneFrames};
}

// The point rewards' header, or the web view's page place.
SampleScene placeScene(const std::string& name, const Box& place) {
    // Four slots put the place last, at index 3, behind the plate and the return button.
    std::vector<SampleSymbol> s = plateAndReturn(name, 4);
    s[3] = box(name + "_place", place, kTextPlace);
    return {name, std::move(s), kSceneFrames};
}

// The order of the pushes fixes the scene numbers: three scenes (in, wait, out) per screen, so hub
// 0 to 2, list 3 to 5, points 6 to 8, history 9 to 11, rewards 12 to 14 and about 15 to 17. A new
// screen put in the middle shifts all that follow.
std::vector<SampleScene> menuScenes() {
    std::vector<SampleScene> scenes;
    for (const char* phase : {"_in", "_wait", "_out"}) scenes.push_back(hubScene(std::string("hub") + phase));
    for (const char* phase : {"_in", "_wait", "_out"}) scenes.push_back(listScene(std::string("list") + phase));
    for (const char* phase : {"_in", "_wait", "_out"})
        scenes.push_back(placeScene(std::string("points") + phase, {40, 820, 560, 60}));
    // The history has no place symbol: its three slots are the plate, the return button and a
    // spare.
    for (const char* phase : {"_in", "_wait", "_out"})
        scenes.push_back({std::string("history") + phase, plateAndReturn(std::string("history") + phase, 3), kSceneFrames});
    for (const char* screen : {"rewards", "about"})
        for (const char* phase : {"_in", "_wait", "_out"})
            scenes.push_back(placeScene(std::string(screen) + phase, kPageBox));
    return scenes;
}

// Scene 0 is the list's row and scene kPagingScene the paging row; the layer's constants number
// both the scenes and their symbols.
std::vector<SampleScene> partsScenes() {
    using C = RankingConfirmLayer;
    std::vector<SampleScene> scenes;
    std::vector<SampleSymbol> row;
    for (int i = 0; i <= C::kRowFace; ++i) row.push_back(spare("rank_row", i));
    row[0] = box("rank_row_plate", kRankRowBox, kRankRowColour);
    // Row parts are measured from the row's own origin, so coordinates go negative. From left to
    // right: rank -290 to -200, face -190 to -90, name and level from -70, point 120 to 290.
    row[C::kRowRank] = box("rank_row_rank", {-290, -20, 90, 40}, kTextPlace);
    row[C::kRowPoint] = box("rank_row_point", {120, -20, 170, 40}, kTextPlace);
    row[C::kRowName] = box("rank_row_name", {-70, 10, 180, 36}, kTextPlace);
    row[C::kRowLevel] = box("rank_row_level", {-70, -40, 80, 30}, kTextPlace);
    row[C::kRowFace] = box("rank_row_face", {-190, -50, 100, 100}, kPlace);
    scenes.push_back({"rank_row", std::move(row), 1});
    // Fillers for scenes 1 to kPagingScene - 1, so that the paging scene pushed next lands on its
    // number.
    for (int i = 1; i < C::kPagingScene; ++i) scenes.push_back({"unused_" + std::to_string(i), {spare("unused", i)}, 1});
    std::vector<SampleSymbol> paging;
    for (int i = 0; i <= C::kPagingText; ++i) paging.push_back(spare("paging", i));
    paging[0] = box("paging_plate", kPagingRowBox, kPagingColour);
    // Two arrows on either side of the text, which spans -80 to 80: the outer ones start at -290
    // and 230, the inner ones at -220 and 160, mirrored about 0 with their width of 60.
    const float lefts[4] = {-290, -220, 160, 230};
    for (int i = 0; i < 4; ++i)
        paging[static_cast<std::size_t>(C::kPagingFirst + i)] = box("paging_" + std::to_string(i), {lefts[i], -25, 60, 50}, kPlace);
    paging[C::kPagingText] = box("paging_text", {-80, -20, 160, 40}, kTextPlace);
    scenes.push_back({"paging", std::move(paging), 1});
    return scenes;
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(RankingBaseLayer::kAnimation, menuScenes()).downloaded();
    d.addAnimation(RankingConfirmLayer::kPartsAnimation, partsScenes()).downloaded();
    // kTopImageColours runs parallel to kTopImages and needs an entry for each one. The path and
    // the label use the image's number, not its position i.
    for (int i = 0; i < static_cast<int>(std::size(kTopImages)); ++i)
        d.addPicture(formatted(RankingTopLayer::kTopImageFormat, kTopImages[i]), 640, static_cast<int>(kStripBox.height),
                     kTopImageColours[i], "TOP" + std::to_string(kTopImages[i]))
            .downloaded();
    for (int i = 0; i < RankingTopLayer::kButtons; ++i)
        d.addPicture(formatted(RankingTopLayer::kButtonFormat, i + 1), static_cast<int>(kHubButtonBoxes[i].width),
                     static_cast<int>(kHubButtonBoxes[i].height), kHubButtonColour, "R" + std::to_string(i + 1))
            .downloaded();
    // All three pictures take their size from the first mode box, so a change to one box's size
    // alone would leave its picture out of step.
    for (int i = 1; i <= 3; ++i)
        d.addPicture(formatted("png/button/btn_rank%02d.png", i), static_cast<int>(kModeBoxes[0].width),
                     static_cast<int>(kModeBoxes[0].height), kHubButtonColour, "M" + std::to_string(i))
            .downloaded();
    // 60 by 50 is the size of the arrow boxes in the paging scene; change both together.
    for (const char* arrow : {"l1", "l2", "r1", "r2"})
        d.addPicture(std::string("png/button/btn_send_") + arrow + ".png", 60, 50, {200, 200, 230}, arrow).downloaded();
    d.addPicture(RankingPointRewardLayer::kRowPicture, 600, 90, kRankRowColour, "").downloaded();
    d.addPicture(formatted(RankingHistoryLayer::kBannerFormat, 2), 600, 120, {120, 90, 160}, "PAST").downloaded();
    d.addFile(formatted(RankingAboutLayer::kPageFormat, 1), "<html><body><p>活動期間打倒妖怪累積點數。</p></body></html>")
        .downloaded();
}

}  // namespace sample::ranking
