// The quest road's artwork: the scenes of "y_quest" the quest top, the stage list and the helper choice
// play, the area strip's layout, the rows and party page of "quest_parts_list", the party screen
// "quest_menu", the map cat, the bond-quest notice, and every picture the screens put into them.
// Downloaded: the screens show only after the download.

#include <string>
#include <vector>

#include "AreaScrollLayer.h"
#include "Pieces.h"
#include "QuestDetailKizunaLayer.h"
#include "QuestDetailNormalLayer.h"
#include "QuestHelperLayer.h"
#include "QuestPartyLayer.h"
#include "QuestSealsConfirmLayer.h"
#include "QuestSealsLayer.h"
#include "QuestEventListLayer.h"
#include "QuestTopLayer.h"
#include "QuestUtil.h"

namespace sample::quests {

namespace {

using uikit::Box;
using uikit::box;
using uikit::button;
using uikit::clip;
using uikit::spare;

constexpr Colour kBackColour{50, 60, 50};
// Shared by the plain boxes across the scenes, such as arrows, markers, heads and icons, and by
// the tiny filler buttons, so one change here recolours them all.
constexpr Colour kPlaceColour{80, 80, 80};
constexpr Colour kReturnColour{230, 230, 230};
constexpr Colour kTextColour{60, 60, 70};
// Five buttons give four lines between them. The strip's symbol count and its loop both follow
// from this number, while the strip's bounds stay 640 wide whatever it is.
constexpr int kStripButtons = 5;

std::string text(int n) { return std::to_string(n); }
// Fills a scene with numbered spares so that every index below count exists before anything real
// is placed. The scene builders then overwrite the indices they need through put, and whatever
// they leave alone stays a spare, which keeps the later symbols at their numbers.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}
// Replaces the symbol at an index, and a second call for the same index replaces the first. The
// index must be below the count given to spares, because operator[] neither checks the range nor
// grows the vector.
void put(std::vector<SampleSymbol>& s, int index, SampleSymbol symbol) { s[static_cast<std::size_t>(index)] = std::move(symbol); }

// The top: the map with its markers' places, the arrows, the panels the screen fills, and the animation's
// own eight buttons (the seventh leads to the bond quests, the eighth to the special quests).
SampleScene topScene(const std::string& n) {
    using T = QuestTopLayer;
    // The 21 spares take indices 0 to 20, so the eight buttons pushed at the end land at 21 to 28.
    // Changing the count moves every button to another symbol index.
    std::vector<SampleSymbol> s = spares(n, 21);
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kBackColour));
    put(s, T::kSymbolMap, box(n + "_map", kMapBox, kMapColour));
    put(s, T::kSymbolLeft, box(n + "_left", {10, 520, 60, 60}, kPlaceColour));
    put(s, T::kSymbolRight, box(n + "_right", {570, 520, 60, 60}, kPlaceColour));
    put(s, T::kSymbolMoved, box(n + "_moved", {340, 800, 280, 50}, {70, 90, 70}));
    put(s, T::kSymbolPercentage, box(n + "_percentage", {20, 310, 300, 40}, kTextColour));
    put(s, T::kSymbolMapName, box(n + "_map_name", {20, 800, 300, 50}, kTextColour));
    put(s, T::kSymbolBadge, box(n + "_badge", {480, 310, 140, 60}, kPlaceColour));
    put(s, T::kSymbolBondCount, box(n + "_bond_count", {250, 890, 50, 40}, {200, 60, 60}));
    // These six only hold the first button positions, so that the two real ones come seventh and
    // eighth. Each is 4 by 4 and starts at -4, so it ends at the screen's corner and covers none
    // of the screen.
    for (int b = 1; b <= 6; ++b) s.push_back(button(n + "_unused_button_" + text(b), {-4, -4, 4, 4}, kPlaceColour));
    s.push_back(button(n + "_bond", kBondButtonBox, {200, 120, 160}));
    s.push_back(button(n + "_special", kSpecialButtonBox, {120, 160, 220}));
    return {n, std::move(s), kSceneFrames};
}

// The stage list's scene. The in, wait and out scenes are all built here and differ only in the
// prefix of their names, so a symbol keeps its index and its box through all three.
SampleScene detailScene(const std::string& n) {
    using D = QuestDetailNormalLayer;
    // Four spares allow indices 0 to 3, so the layer's map, return and title constants must stay
    // within that range.
    std::vector<SampleSymbol> s = spares(n, 4);
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kBackColour));
    put(s, D::kSymbolMap, box(n + "_map", kDetailMapBox, kMapColour));
    put(s, D::kSymbolBack, box(n + "_return", kReturnBox, kReturnColour));
    put(s, D::kSymbolTitle, box(n + "_title", {160, 940, 300, 50}, kTextColour));
    return {n, std::move(s), kSceneFrames};
}

// The helper choice and the bond quests: a list under the return and sort buttons.
SampleScene listScene(const std::string& n) {
    using H = QuestHelperLayer;
    // One builder serves two layers but places the symbols by the helper layer's constants alone.
    // If the bond layer's return or sort index ever differed, its buttons would sit at the wrong
    // symbols, so the build stops here instead.
    static_assert(H::kSymbolBack == QuestDetailKizunaLayer::kSymbolBack && H::kSymbolSort == QuestDetailKizunaLayer::kSymbolSort);
    std::vector<SampleSymbol> s = spares(n, 4);
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kBackColour));
    put(s, H::kSymbolBack, box(n + "_return", kReturnBox, kReturnColour));
    put(s, H::kSymbolSort, box(n + "_sort", {460, 940, 160, 56}, kPlaceColour));
    return {n, std::move(s), kSceneFrames};
}

// The special quests: the list under the return and sealed buttons; a stage list under its title, its
// ranking banner or conditions (a quest from the sealed list has its own scenes, its symbols one further).
SampleScene specialScene(const std::string& n) {
    using S = QuestSpecialLayer;
    // Of the six symbols only the back, the return button and the sealed button are filled. The
    // rest stay spares so that the scene keeps its count.
    std::vector<SampleSymbol> s = spares(n, 6);
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kBackColour));
    put(s, S::kSymbolBack, box(n + "_return", kReturnBox, kReturnColour));
    put(s, S::kSymbolSealed, box(n + "_sealed", kSealedBox, {120, 80, 160}));
    return {n, std::move(s), kSceneFrames};
}

// Builds both kinds of stage list. An ordinary one has return, title and select bar at 2, 3 and 4;
// a sealed one has them at 3, 4 and 5, which leaves 2 a spare.
SampleScene specialDetailScene(const std::string& n, bool sealed) {
    std::vector<SampleSymbol> s = spares(n, 7);
    const int shift = sealed ? 1 : 0;
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kBackColour));
    put(s, 2 + shift, box(n + "_return", kReturnBox, kReturnColour));
    put(s, 3 + shift, box(n + "_title", {160, 940, 440, 50}, kTextColour));
    put(s, 4 + shift, box(n + "_select_bar", kRankingBannerBox, kSelectBarColour));
    // Only the unshifted scene has a ranking banner. With the shift, index 5 already holds the
    // select bar, and placing the banner there would overwrite it.
    if (!sealed) put(s, 5, box(n + "_ranking", kRankingBannerBox, {90, 80, 70}));
    // The conditions stay at 6 in both kinds. This is the last of the seven symbols, so adding the
    // shift here would write to index 7, past the end.
    put(s, 6, box(n + "_conditions", {40, 840, 560, 70}, kTextColour));
    return {n, std::move(s), kSceneFrames};
}

// The sealed quests: the list's bounds under the return button.
SampleScene sealsScene(const std::string& n) {
    using S = QuestSealsLayer;
    // Serves five scenes of the quest animation: the four in a row from 22 and the one placed at
    // kSceneToStages. All have the same symbols at the same indices.
    std::vector<SampleSymbol> s = spares(n, 5);
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kBackColour));
    put(s, S::kSymbolBack, box(n + "_return", kReturnBox, kReturnColour));
    put(s, S::kSymbolList, box(n + "_list", {10, 160, 620, 750}, {45, 55, 45}));
    return {n, std::move(s), kSceneFrames};
}

// The strip: its bounds, the lines between two buttons and the buttons' centres, kStripSpacing apart.
SampleScene stripScene() {
    using A = AreaScrollLayer;
    // The count is made to end exactly at the last button's symbol. The line symbols must
    // therefore lie below it too, since they are written into the same vector.
    std::vector<SampleSymbol> s = spares("strip", A::kSymbolFirstButton + kStripButtons);
    put(s, A::kSymbolBounds, box("strip_bounds", {-320, -60, 640, 120}, {40, 40, 40}));
    // Runs for i from 0 to 3 and places a button's centre together with the line that follows it.
    // The fifth button has no line after it, so it is placed on its own after the loop.
    for (int i = 0; i + 1 < kStripButtons; ++i) {
        // The line is 20 wide and starts 90 to the right of its button's centre, so its own centre
        // is 100 from that button.
        put(s, A::kSymbolFirstLine + i, box("strip_line_" + text(i), {kStripSpacing * static_cast<float>(i) + 90, -4, 20, 8}, kPlaceColour));
        // The box is 4 by 4 and shifted by -2 on both axes, so its middle falls exactly on
        // kStripSpacing times i. Changing the size without the shift would move the centre.
        put(s, A::kSymbolFirstButton + i, box("strip_place_" + text(i), {kStripSpacing * static_cast<float>(i) - 2, -2, 4, 4}, kPlaceColour));
    }
    put(s, A::kSymbolFirstButton + kStripButtons - 1,
        box("strip_place_last", {kStripSpacing * static_cast<float>(kStripButtons - 1) - 2, -2, 4, 4}, kPlaceColour));
    // A single frame, as the strip is a still layout and has no in, wait and out phases like the
    // screens.
    return {"strip", std::move(s), 1};
}

// A scene's number is its position in this vector, so the order of the pushes matters. The top
// takes 0 to 2, the stage list 3 to 5 and the bond quests 6 to 8. Inserting a scene anywhere
// shifts all that follow, unless a filler loop behind it takes up the difference.
std::vector<SampleScene> questScenes() {
    std::vector<SampleScene> scenes{topScene("top_in"), topScene("top_wait"), topScene("top_out")};
    for (const char* n : {"detail_in", "detail_wait", "detail_out"}) scenes.push_back(detailScene(n));
    for (const char* n : {"bond_in", "bond_wait", "bond_out"}) scenes.push_back(listScene(n));
    // Fills 9, 10 and 11, each named after its own position, so that the special quests start at
    // 12. The loops below pad the same way, and they can only add scenes: if the vector is already
    // too long, they do nothing and the next scene lands too late.
    while (scenes.size() < 12)
        scenes.push_back({"unused_" + text(static_cast<int>(scenes.size())), {spare("unused", static_cast<int>(scenes.size()))}});
    for (const char* n : {"special_in", "special_wait", "special_out"}) scenes.push_back(specialScene(n));
    for (const char* n : {"special_detail_in", "special_detail_wait", "special_detail_out"})
        scenes.push_back(specialDetailScene(n, false));
    // Eighteen scenes are in place by now, so the strip lands on kLayoutScene only if that is at
    // least 18.
    while (scenes.size() < static_cast<std::size_t>(AreaScrollLayer::kLayoutScene))
        scenes.push_back({"unused_" + text(static_cast<int>(scenes.size())), {spare("unused", static_cast<int>(scenes.size()))}});
    scenes.push_back(stripScene());
    for (const char* n : {"helper_in", "helper_wait", "helper_out"}) scenes.push_back(listScene(n));
    // The strip and the three helper scenes must end by 21 for the sealed quests to begin at 22.
    // As they start at kLayoutScene, that constant can be at most 18 here.
    while (scenes.size() < 22)
        scenes.push_back({"unused_" + text(static_cast<int>(scenes.size())), {spare("unused", static_cast<int>(scenes.size()))}});
    for (const char* n : {"seals_in", "seals_wait", "seals_back", "seals_in_again"}) scenes.push_back(sealsScene(n));
    // The sealed quests' four scenes take 22 to 25, so this adds one filler at 26 and the sealed
    // stage lists get 27 to 29.
    while (scenes.size() < 27)
        scenes.push_back({"unused_" + text(static_cast<int>(scenes.size())), {spare("unused", static_cast<int>(scenes.size()))}});
    for (const char* n : {"sealed_detail_in", "sealed_detail_wait", "sealed_detail_out"})
        scenes.push_back(specialDetailScene(n, true));
    // Thirty scenes exist at this point, so kSceneToStages must be 30 or more for the last scene
    // to land on it.
    while (scenes.size() < static_cast<std::size_t>(QuestSealsLayer::kSceneToStages))
        scenes.push_back({"unused_" + text(static_cast<int>(scenes.size())), {spare("unused", static_cast<int>(scenes.size()))}});
    scenes.push_back(sealsScene("seals_to_stages"));
    return scenes;
}

// A stage or bond row: its size (symbol 2), the head picture, texts and numbers, marks and icons.
SampleScene rowScene(const std::string& n, bool bond) {
    using U = QuestUtil;
    std::vector<SampleSymbol> s = spares(n, 15);
    // Symbol 2 gives the row its size and draws nothing; the plate under everything is symbol 0.
    put(s, 0, box(n + "_base", {-300, -90, 600, 180}, kRowColour));
    put(s, 2, box(n + "_size", {-300, -90, 600, 180}, {0, 0, 0, 0}));
    put(s, U::kSymbolTitlePicture, box(n + "_head", {-290, -80, 160, 160}, kPlaceColour));
    put(s, U::kSymbolName, box(n + "_name", {-110, 40, 380, 36}, kRowColour));
    put(s, U::kSymbolDescription, box(n + "_description", {-110, 0, 380, 36}, kRowColour));
    put(s, U::kSymbolStamina, box(n + "_stamina", {-110, -60, 80, 36}, kRowColour));
    put(s, U::kSymbolBattles, box(n + "_battles", {20, -60, 80, 36}, kRowColour));
    // The two kinds of row keep their marks and icons at different indices, so these three are
    // chosen once and the code below serves both. Everything placed before them sits at the same
    // index in either row.
    const int newMark = bond ? U::kSymbolBondNewMark : U::kSymbolNewMark;
    const int clearMark = bond ? U::kSymbolBondClearMark : U::kSymbolClearMark;
    const int firstIcon = bond ? U::kSymbolBondFirstIcon : U::kSymbolFirstIcon;
    put(s, newMark, box(n + "_new", {220, 50, 60, 30}, kRowColour));
    put(s, clearMark, box(n + "_clear", {200, -80, 90, 40}, {250, 210, 30}));
    if (bond) put(s, U::kSymbolBondAttribute, box(n + "_attribute", {-150, 50, 40, 40}, kRowColour));
    // Places up to five icons but stops at the scene's fifteenth symbol: a first icon at 12 would
    // get three, at 12, 13 and 14. The x positions run 110, 144, 178, 212 and 246, so the fifth
    // ends at 276, inside the row's right edge at 300.
    for (int i = 0; i < 5 && firstIcon + i < 15; ++i)
        put(s, firstIcon + i, box(n + "_icon_" + text(i), {110 + 34.0f * static_cast<float>(i), -60, 30, 30}, kRowColour));
    return {n, std::move(s), 1};
}

SampleScene helperRowScene() {
    using H = QuestHelperLayer;
    // The count comes from the material symbol, which must therefore stay the highest index used
    // in this row. A new symbol above it needs a larger count.
    std::vector<SampleSymbol> s = spares("helper_row", H::kRowMaterial + 1);
    put(s, 0, box("helper_row_base", {-300, -70, 600, 140}, kHelperRowColour));
    put(s, H::kRowName, box("helper_row_name", {-150, 10, 300, 40}, kHelperRowColour));
    put(s, H::kRowLevel, box("helper_row_level", {180, 10, 100, 40}, kHelperRowColour));
    put(s, H::kRowFace, box("helper_row_face", {-290, -60, 120, 120}, kPlaceColour));
    put(s, H::kRowMaterial, box("helper_row_material", {-150, -50, 240, 40}, kHelperRowColour));
    return {"helper_row", std::move(s), 1};
}

// A party page around its centre (the screen's): five places in front, four behind, the helper beside.
SampleScene partyPageScene() {
    // Indices 1 to 5 are the front places, 6 the helper and 11 to 14 the back places. Index 0 and
    // 7 to 10 stay spares.
    std::vector<SampleSymbol> s = spares("party_page", 15);
    // These are the heights of the rows' centres. Taking off 50 gives the lower edge of a 100-high
    // place, so the front row spans 42 to 142 and the back row -118 to -18.
    const float front = 92, back = -68;
    // The places are 100 wide and 105 apart, starting at -310, so the fifth spans 110 to 210. The
    // helper's box at 215 continues the row with the same gap of 5.
    for (int i = 0; i < 5; ++i)
        put(s, 1 + i, box("party_front_" + text(i), {-310 + 105.0f * static_cast<float>(i), front - 50, 100, 100}, kPlaceColour));
    for (int i = 0; i < 4; ++i)
        put(s, 11 + i, box("party_back_" + text(i), {-310 + 105.0f * static_cast<float>(i), back - 50, 100, 100}, kPlaceColour));
    put(s, 6, box("party_helper", {215, front - 50, 100, 100}, {90, 70, 60}));
    return {"party_page", std::move(s), 1};
}

// A special quest's banner: the banner (symbol 2, the row's size) beside its head picture.
SampleScene bannerScene() {
    using U = QuestUtil;
    std::vector<SampleSymbol> s = spares("special_banner", 17);
    put(s, 0, box("special_banner_base", {-300, -80, 600, 160}, kRowColour));
    put(s, U::kSymbolTitlePicture, box("special_banner_head", {-290, -70, 140, 140}, kPlaceColour));
    // The box is 440 by 160, the same size as the list button pictures with suffix 1 that add
    // registers. It begins at -140, so it reaches the row's right edge at 300.
    put(s, U::kBannerPicture, box("special_banner_picture", {-140, -80, 440, 160}, kRowColour));
    put(s, U::kBannerCondition, box("special_banner_condition", {-130, -70, 420, 40}, kRowColour));
    put(s, U::kBannerNewMark, box("special_banner_new", {220, 40, 60, 30}, kRowColour));
    put(s, U::kBannerTitle, box("special_banner_title", {-130, 20, 300, 40}, kRowColour));
    put(s, U::kBannerClearMark, box("special_banner_clear", {200, -20, 90, 40}, {250, 210, 30}));
    put(s, U::kBannerConditionText, box("special_banner_condition_text", {-120, -66, 400, 32}, kRowColour));
    put(s, U::kBannerTimeLeft, box("special_banner_time", {60, 20, 200, 36}, kRowColour));
    return {"special_banner", std::move(s), 1};
}

// A special (or kitan) stage: its plate (symbol 2, the row's size, takes the quest's button picture).
SampleScene specialRowScene(const std::string& n) {
    using U = QuestUtil;
    std::vector<SampleSymbol> s = spares(n, 15);
    put(s, 0, box(n + "_base", {-300, -90, 600, 180}, kRowColour));
    put(s, U::kSymbolTitlePicture, box(n + "_head", {-290, -80, 160, 160}, kPlaceColour));
    // Fully transparent at 600 by 180, so the base shows through until a picture is put in. The
    // list button pictures with suffix 2 have this same size.
    put(s, U::kSpecialButton, box(n + "_plate", {-300, -90, 600, 180}, {0, 0, 0, 0}));
    put(s, U::kSpecialNewMark, box(n + "_new", {220, 50, 60, 30}, kRowColour));
    put(s, U::kSpecialStageName, box(n + "_name", {-110, 20, 380, 40}, kRowColour));
    put(s, U::kSymbolStamina, box(n + "_stamina", {-110, -60, 80, 36}, kRowColour));
    put(s, U::kSymbolBattles, box(n + "_battles", {20, -60, 80, 36}, kRowColour));
    put(s, U::kSpecialClearMark, box(n + "_clear", {200, -80, 90, 40}, {250, 210, 30}));
    // Unlike the loop in rowScene this one has no bound, so kSpecialFirstIcon can be at most 10 in
    // a scene of fifteen symbols. The icons sit at -20, above the clear mark, whose top is at -40.
    for (int i = 0; i < 5; ++i)
        put(s, U::kSpecialFirstIcon + i, box(n + "_icon_" + text(i), {110 + 34.0f * static_cast<float>(i), -20, 30, 30}, kRowColour));
    // The announcement is a clip with its text box as a child, so the text is reached through the
    // clip and takes no index in the row itself.
    put(s, U::kSpecialAnnounce, clip(n + "_announce", {box(n + "_announce_text", {-200, -30, 400, 60}, {40, 40, 40})}));
    return {n, std::move(s), 1};
}

// A sealed quest's row: its size and plate (0), the head picture, banner, title, what is left or needed,
// and the seal's three marks.
SampleScene sealRowScene() {
    using S = QuestSealsLayer;
    std::vector<SampleSymbol> s = spares("seal_row", S::kRowLastSeal + 1);
    put(s, 0, box("seal_row_base", {-300, -80, 600, 160}, kRowColour));
    put(s, S::kRowHead, box("seal_row_head", {-290, -70, 140, 140}, kPlaceColour));
    put(s, S::kRowBanner, box("seal_row_banner", {-140, 0, 430, 70}, kRowColour));
    put(s, S::kRowTitle, box("seal_row_title", {-130, 20, 300, 40}, kRowColour));
    put(s, S::kRowRest, box("seal_row_rest", {-130, -60, 400, 40}, kRowColour));
    // Here k is the symbol index itself, so the names carry that index and not a count from zero.
    // The x position counts from the first seal: 160, 200 and 240 for three marks, the last ending
    // at 270.
    for (int k = S::kRowFirstSeal; k <= S::kRowLastSeal; ++k)
        put(s, k, box("seal_row_seal_" + text(k), {160 + 40.0f * static_cast<float>(k - S::kRowFirstSeal), -70, 30, 30}, {200, 40, 40}));
    return {"seal_row", std::move(s), 1};
}

// The rows' scene numbers are their positions here: normal 0, bond 1, banner 2, special 3, helper
// 4, party page 5 and kitan 7. The sealed quest's row follows at kRowScene, which must be at least
// 8.
std::vector<SampleScene> listScenes() {
    std::vector<SampleScene> scenes{rowScene("normal_row", false), rowScene("bond_row", true)};
    scenes.push_back(bannerScene());
    scenes.push_back(specialRowScene("special_row"));
    scenes.push_back(helperRowScene());
    scenes.push_back(partyPageScene());
    // Holds position 6 so that the kitan row comes at 7.
    scenes.push_back({"unused_6", {spare("unused", 6)}});
    scenes.push_back(specialRowScene("kitan_row"));
    while (scenes.size() < static_cast<std::size_t>(QuestSealsLayer::kRowScene))
        scenes.push_back({"unused_" + text(static_cast<int>(scenes.size())), {spare("unused", static_cast<int>(scenes.size()))}});
    scenes.push_back(sealRowScene());
    return scenes;
}

SampleScene menuScene(const std::string& n) {
    using P = QuestPartyLayer;
    // The 24 spares fix where the buttons begin: the first one pushed below gets symbol index 24.
    std::vector<SampleSymbol> s = spares(n, 24);
    put(s, 0, box(n + "_back", {0, 96, 640, 1000}, kMenuColour));
    put(s, P::kSymbolBack, box(n + "_return", kReturnBox, kReturnColour));
    put(s, P::kSymbolLeftArrow, box(n + "_left", kPartyLeftArrowBox, kPlaceColour));
    put(s, P::kSymbolRightArrow, box(n + "_right", kPartyRightArrowBox, kPlaceColour));
    // The two selectors are 40 by 40, like the selector pictures registered in add, and lie evenly
    // about the screen's middle at 320: one starts 140 to its left, the other ends 140 to its
    // right.
    put(s, P::kSymbolLeftSelector, box(n + "_left_selector", {180, 380, 40, 40}, kPlaceColour));
    put(s, P::kSymbolRightSelector, box(n + "_right_selector", {420, 380, 40, 40}, kPlaceColour));
    // Seven markers, each 16 wide and 20 apart, run from 250 to 386. The box has the size of the
    // marker picture, and the seven indices from kSymbolFirstMarker must all stay below 24.
    for (int k = 0; k < 7; ++k)
        put(s, P::kSymbolFirstMarker + k, box(n + "_marker_" + text(k), {250 + 20.0f * static_cast<float>(k), 408, 16, 16}, kPlaceColour));
    put(s, P::kSymbolStart, box(n + "_start", kStartBox, kStartColour));
    put(s, P::kSymbolName, box(n + "_name", {220, 860, 200, 40}, kTextColour));
    put(s, P::kSymbolCost, box(n + "_cost", {300, 320, 100, 40}, kTextColour));
    put(s, P::kSymbolMaxCost, box(n + "_max_cost", {420, 320, 100, 40}, kTextColour));
    // Both condition texts are children of one clip, so they belong to a single symbol of the menu
    // and can be handled together.
    put(s, P::kSymbolConditions,
        clip(n + "_conditions", {box(n + "_condition_stage", {40, 830, 560, 30}, kTextColour),
                                 box(n + "_condition_text", {40, 740, 560, 80}, kTextColour)}));
    put(s, P::kSymbolInvalid, box(n + "_invalid", kInvalidBox, {220, 40, 40}));
    // The leader-skill button is the menu's own button object, after others it does not use here.
    for (int b = 0; b < P::kBalloonButton; ++b) s.push_back(button(n + "_unused_button_" + text(b), {-4, -4, 4, 4}, kPlaceColour));
    s.push_back(button(n + "_leader_skill", kLeaderSkillButtonBox, kLeaderSkillButtonColour));
    return {n, std::move(s), kSceneFrames};
}

// The unseal question over the sealed list: the item's icon, name, description and count, and its two
// buttons.
SampleScene sealAskScene(const std::string& n) {
    using C = QuestSealsConfirmLayer;
    // The cancel symbol must remain the highest index of this scene, since the count is taken from
    // it.
    std::vector<SampleSymbol> s = spares(n, C::kSymbolCancel + 1);
    put(s, 0, box(n + "_plate", kSealAskPlateBox, kSealAskColour));
    put(s, C::kSymbolIcon, box(n + "_icon", kSealAskIconBox, kPlaceColour));
    put(s, C::kSymbolName, box(n + "_name", {230, 660, 320, 40}, kSealAskColour));
    put(s, C::kSymbolDescription, box(n + "_description", {230, 540, 320, 100}, kSealAskColour));
    put(s, C::kSymbolHeld, box(n + "_held", {90, 520, 120, 40}, kSealAskColour));
    put(s, C::kSymbolUnseal, box(n + "_unseal", kSealAskUnsealBox, kPlaceColour));
    put(s, C::kSymbolCancel, box(n + "_cancel", kSealAskCancelBox, kPlaceColour));
    return {n, std::move(s), kSceneFrames};
}

}  // namespace

// Registers everything with the deployment. The scene vectors go in as built, so their order is
// the numbering the screens rely on. The pictures are collected in one table first and registered
// by a single loop, while the two voices are the only packaged entries.
void add(SampleDeployment& d) {
    d.addAnimation(QuestTopLayer::kAnimation, questScenes()).downloaded();
    d.addAnimation(QuestUtil::kListAnimation, listScenes()).downloaded();
    d.addAnimation(QuestPartyLayer::kAnimation, {menuScene("menu_in"), menuScene("menu_wait"), menuScene("menu_out")})
        .downloaded();
    d.addAnimation(QuestSealsConfirmLayer::kAnimation, {sealAskScene("seal_ask_in"), sealAskScene("seal_ask_wait"), sealAskScene("seal_ask_out")})
        .downloaded();
    // The cat has two scenes with the same box and colour. The first gives no frame count and
    // takes the default, the second is a walk of 4 frames.
    d.addAnimation(QuestTopLayer::kCatAnimation,
                   {{"cat_0", {box("cat_0", kCatBox, kCatColour)}}, {"cat_walk", {box("cat_walk", kCatBox, kCatColour)}, 4}})
        .downloaded();
    d.addAnimation(QuestDetailNormalLayer::kBondAnimation, {{"kizuna_open", {box("kizuna_open", {120, 400, 400, 300}, {250, 120, 170})}, 8}})
        .downloaded();

    // The path is a std::string because many entries are put together at run time from area
    // numbers, states and ids. The label is left empty for pictures that carry no text.
    struct Picture {
        std::string path;
        int width, height;
        Colour colour;
        std::string label;
    };
    // The two start pictures share kStartBox with the menu's start symbol, so changing one for the
    // other keeps the button's size. The casts are needed because brace initialisation refuses a
    // narrowing conversion to int.
    std::vector<Picture> pictures{
        {"png/quest/topmap/1_base.png", 640, 480, kMapColour, ""},
        {"png/quest/quest_parts_line.png", 20, 8, {200, 200, 200}, ""},
        {QuestDetailNormalLayer::kBossPicture, 40, 40, {200, 40, 40}, "B"},
        {QuestUtil::kRiddlePicture, 160, 160, {110, 110, 130}, "?"},
        {QuestUtil::kClearedPicture, 160, 160, {200, 180, 90}, ""},
        {QuestPartyLayer::kStartPicture, static_cast<int>(kStartBox.width), static_cast<int>(kStartBox.height), kStartColour, "GO"},
        {QuestPartyLayer::kStartOffPicture, static_cast<int>(kStartBox.width), static_cast<int>(kStartBox.height), {120, 110, 110}, "GO"},
        {QuestPartyLayer::kMarkerPicture, 16, 16, {250, 250, 250}, ""},
        {"png/party/selector_btn_left.png", 40, 40, {200, 200, 200}, "<"},
        {"png/party/selector_btn_right.png", 40, 40, {200, 200, 200}, ">"},
        {QuestPartyLayer::kHelperLeaderPicture, 28, 24, {90, 200, 250}, ""},
    };
    // The special quests' button pictures (list 1 and 2, the ranking's), tints over the rows.
    for (const char* list : {"01", "02", "08"})
        for (int suffix = 1; suffix <= 2; ++suffix)
            pictures.push_back({std::string("png/quest/btn_quest_list") + list + "_" + text(suffix) + ".png", suffix == 1 ? 440 : 600,
                                suffix == 1 ? 160 : 180, {200, 120, 60, 90}, ""});
    pictures.push_back({QuestSpecialLayer::kSealedPicture, static_cast<int>(kSealedBox.width), static_cast<int>(kSealedBox.height),
                        {120, 80, 160}, "SEALED"});
    // 430 by 70 is the size of the banner box in sealRowScene; the two have to be changed
    // together.
    pictures.push_back({"png/quest/special/sp_quest_banner_" + std::string(world::kSpecialQuestId) + ".webp", 430, 70,
                        {240, 110, 60}, "SPECIAL"});
    pictures.push_back({"png/ranking/quest_banner_1.png", static_cast<int>(kRankingBannerBox.width),
                        static_cast<int>(kRankingBannerBox.height), kRankingBannerColour, "RANKING"});
    // Takes its size from the same box as the icon in sealAskScene, so the item's picture fills
    // that place exactly.
    pictures.push_back({"png/item/item_" + std::string(world::kSealItemId) + ".png", static_cast<int>(kSealAskIconBox.width),
                        static_cast<int>(kSealAskIconBox.height), kSealItemColour, "KEY"});
    // The three status pictures take their colours from the same table as the area buttons below,
    // so a given number has one colour in both places.
    for (int status = 0; status <= 2; ++status)
        pictures.push_back({"png/quest/quest_parts0" + text(status) + ".png", 30, 30, kAreaStateColours[status], ""});
    // The icon array counts from 0 but the attribute colours from 1, so icon 0 gets the colour of
    // attribute 1 and icon 4 that of attribute 5.
    for (int a = 0; a < 5; ++a) pictures.push_back({QuestUtil::kAttributeIcons[a], 30, 30, uikit::attributeColour(a + 1), ""});
    // Areas are numbered from 1 and the last one is included. Each adds nine pictures: one detail
    // map, and four button states in each of two folders. Area 1, for example, gives 1_base.png
    // and 1_btn_0.png to 1_btn_3.png.
    for (int area = 1; area <= world::kNormalQuestAreas; ++area) {
        pictures.push_back({"png/quest/detailmap/" + text(area) + "_base.png", 640, 320, kMapColour, ""});
        // The state indexes kAreaStateColours directly, so that table needs at least four entries.
        for (int state = 0; state < 4; ++state) {
            // The same file name is used under both the top and the detail folder. Only the label
            // tells the two apart: the top's shows the area's number, the detail's reads STAGE.
            const std::string name = text(area) + "_btn_" + text(state) + ".png";
            pictures.push_back({"png/quest/top/" + name, static_cast<int>(kAreaButtonBox.width),
                                static_cast<int>(kAreaButtonBox.height), kAreaStateColours[state], "AREA" + text(area)});
            pictures.push_back({"png/quest/detail/" + name, static_cast<int>(kAreaButtonBox.width),
                                static_cast<int>(kAreaButtonBox.height), kAreaStateColours[state], "STAGE"});
        }
    }
    for (const Picture& p : pictures) d.addPicture(p.path, p.width, p.height, p.colour, p.label).downloaded();
    // The navigator cat's two cheers when a quest starts.
    for (const char* voice : {"voice/nekonavi_010.mp3", "voice/nekonavi_011.mp3"}) d.addSound(voice, 0.3, 520).packaged();

    // The unseal road's player: the default player's items and the seal's one key, the quest sealed as
    // for everyone; the seal's unlock answers as for the default player.
    d.player(kUnsealPlayer)
        .addReply("ItemService.getMyItem",
                  success("{\"item_data\":[{\"mst_item_id\":" + quoted(servercalls::kItemId) + ",\"item_num\":" +
                          text(servercalls::kItemCount) + "},{\"mst_item_id\":" + quoted(world::kSealItemId) +
                          ",\"item_num\":1}]}"));
}

}  // namespace sample::quests
