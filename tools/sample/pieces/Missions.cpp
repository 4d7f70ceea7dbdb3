// The mission screens' artwork: the menu animation of the top and detail screens, the list rows, the
// popup, the badge of the shared parts, and the pictures the screens put into them. Downloaded: the
// screens show only after the download.

#include <string>
#include <vector>

#include "MissionDetailLayer.h"
#include "MissionPopupLayer.h"
#include "MissionTopLayer.h"
#include "Pieces.h"

namespace sample::missions {

namespace {

using uikit::Box;
using uikit::box;

constexpr Colour kSpare{90, 90, 90};
constexpr Box kMenuBox{0, 120, 640, 850};

using uikit::spare;
// Fills the list with placeholders so a scene can then overwrite chosen places by index. Indexing
// is unchecked, so count must be greater than the highest index the caller writes.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}

// The top's scenes: the windows as drawn (the screen lays its buttons over them in the waiting scene).
SampleScene topScene(const std::string& name) {
    // Eleven places: the back at 0, and the windows, their badge places and the return button at
    // indices that MissionTopLayer sets. Raise the count if one of those indices reaches 11.
    std::vector<SampleSymbol> s = spares(name, 11);
    s[0] = box("menu_back", kMenuBox, kMenuColour);
    for (int g = 0; g < 4; ++g) {
        const MissionTopLayer::Window& w = MissionTopLayer::kWindows[g];
        const Box& at = kWindowBoxes[g];
        // Keeps what follows the last slash, so "png/a/b.png" would give "b.png". Without a slash,
        // rfind gives npos, npos + 1 wraps to 0 and the whole string stays.
        const std::string picture = std::string(w.picture).substr(std::string(w.picture).rfind('/') + 1);
        s[static_cast<std::size_t>(w.symbol)] = box("window_" + std::to_string(g + 1), at, kWindowColours[g], picture);
        // The offset counts from the window's left bottom corner, so a badge place moves with its
        // window; its size comes from kBadgeOffset alone.
        s[static_cast<std::size_t>(w.badgeSymbol)] =
            box("badge_place_" + std::to_string(g + 1),
                {at.left + kBadgeOffset.left, at.bottom + kBadgeOffset.bottom, kBadgeOffset.width, kBadgeOffset.height},
                kSpare);
    }
    s[MissionTopLayer::kSymbolReturn] = box("return", kTopReturnBox, kReturnColour, "btn_return.png");
    return {name, std::move(s), kSceneFrames};
}

// Symbol 0 is the back, so the return button's index has to be 1 or 2. The drawn symbols' names
// leave out the scene's name, as the same artwork serves all these scenes.
SampleScene detailScene(const std::string& name) {
    std::vector<SampleSymbol> s = spares(name, 3);
    s[0] = box("menu_back", kMenuBox, kMenuColour);
    s[MissionDetailLayer::kSymbolReturn] = box("return", kDetailReturnBox, kReturnColour, "btn_return.png");
    return {name, std::move(s), kSceneFrames};
}

// The order fixes the scene indices: the top has 0 to 2, main 3 to 5, daily 6 to 8, weekly 9 to 11
// and bonus 12 to 14. A new group belongs at the end, or the later ones shift.
std::vector<SampleScene> menuScenes() {
    std::vector<SampleScene> scenes{topScene("top_in"), topScene("top_wait"), topScene("top_out")};
    for (const char* group : {"main", "daily", "weekly", "bonus"})
        for (const char* phase : {"_in", "_wait", "_out"}) scenes.push_back(detailScene(std::string(group) + phase));
    return scenes;
}

std::vector<SampleScene> rowScenes() {
    using D = MissionDetailLayer;
    // The size relies on kRowName being the highest of the row's indices; a part added behind it
    // needs a larger list.
    std::vector<SampleSymbol> s = spares("row", D::kRowName + 1);
    s[D::kRowBase] = box("row_base", kRowBox, kRowColour);
    s[D::kRowNewMark] = box("row_new_place", {-300, 40, 60, 30}, kSpare);
    s[D::kRowCleared] = box("row_cleared", kRowClearedBox, kRowClearedColour);
    s[D::kRowDescription] = box("row_description", {-180, -12, 360, 32}, kRowColour);
    s[D::kRowIcon] = box("row_icon", kRowIconBox, kSpare);
    s[D::kRowProgress] = box("row_progress", {200, -24, 90, 30}, kRowColour);
    s[D::kRowReward] = box("row_reward", {-180, -62, 360, 40}, kRowColour);
    s[D::kRowName] = box("row_name", {-180, 24, 360, 36}, kRowColour);
    std::vector<SampleScene> scenes{{"row", std::move(s)}};
    // Scene 0 is the row itself, so fillers from 1 to kNewMarkScene - 1 make the new mark land
    // exactly on kNewMarkScene.
    for (int i = 1; i < D::kNewMarkScene; ++i) scenes.push_back({"row_" + std::to_string(i), {spare("row", i)}});
    scenes.push_back({"row_new", {box("row_new", {-30, -15, 60, 30}, kNewMarkColour)}});
    return scenes;
}

// One popup scene: both layouts share the slots; the type-1 scenes add the notice and the single place.
SampleScene popupScene(const std::string& name, bool reward) {
    // The two layouts number their symbols differently, so the places below go through these
    // indices and not through constants.
    const MissionPopupLayer::Indices at =
        MissionPopupLayer::indicesFor(reward ? MissionPopupLayer::kTypeReward : MissionPopupLayer::kTypeOverLimit);
    std::vector<SampleSymbol> s = spares(name, reward ? 21 : 20);
    s[0] = box("popup_frame", kPopupFrameBox, kPopupColour);
    s[static_cast<std::size_t>(at.ok)] = box("popup_ok", kPopupOkBox, {150, 150, 170});
    for (int i = 0; i < MissionPopupLayer::kSlots; ++i) {
        // A step of 95 with boxes 80 wide leaves gaps of 15: the slots start at 90, 185, 280 and
        // so on.
        const float x = 90 + 95.0f * i;
        // Icons, amounts and further texts each take kSlots indices in a row, so the three runs
        // must not overlap.
        s[static_cast<std::size_t>(at.firstIcon + i)] = box("popup_icon_" + std::to_string(i), {x, 600, 80, 80}, kSpare);
        s[static_cast<std::size_t>(at.firstAmount + i)] =
            box("popup_amount_" + std::to_string(i), {x, 560, 80, 30}, {60, 90, 110});
        s[static_cast<std::size_t>(at.firstFurther + i)] =
            box("popup_further_" + std::to_string(i), {x, 690, 80, 20}, {60, 90, 110});
    }
    s[static_cast<std::size_t>(at.single)] = box("popup_single", kPopupSingleBox, kSpare);
    // A negative index means the layout has no notice; cast to size_t it would point far outside
    // the list. The single place has no such test and is set in both layouts.
    if (at.notice >= 0) s[static_cast<std::size_t>(at.notice)] = box("popup_notice", {120, 420, 400, 40}, {200, 120, 60});
    return {name, std::move(s), kSceneFrames};
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(MissionTopLayer::kAnimation, menuScenes()).downloaded();
    d.addAnimation(MissionDetailLayer::kRowAnimation, rowScenes()).downloaded();
    d.addAnimation(MissionPopupLayer::kAnimation,
                   {popupScene("reward_in", true), popupScene("reward_wait", true), popupScene("reward_out", true),
                    popupScene("over_in", false), popupScene("over_wait", false), popupScene("over_out", false)})
        .downloaded();
    // Picture and window symbol take their size and colour from the same tables, so they stay
    // alike when a window is changed.
    for (int g = 0; g < 4; ++g)
        d.addPicture(MissionTopLayer::kWindows[g].picture, static_cast<int>(kWindowBoxes[g].width),
                     static_cast<int>(kWindowBoxes[g].height), kWindowColours[g], "W" + std::to_string(g + 1))
            .downloaded();
    d.addPicture(MissionTopLayer::kReturnPicture, static_cast<int>(kTopReturnBox.width),
                 static_cast<int>(kTopReturnBox.height), kReturnColour, "BACK")
        .downloaded();
    for (const char* icon : kRewardIcons)
        d.addPicture(std::string("png/item/") + icon, 100, 100, kRewardIconColour, "").downloaded();
}

// Symbol 0 is the badge and symbol 1 the place of its count, which is centred on the origin and
// has the badge's own colour.
SampleScene badgeScene() {
    return {"badge", {box("badge", kBadgeBox, kBadgeColour), box("badge_count", {-20, -15, 40, 30}, kBadgeColour)}};
}

}  // namespace sample::missions
