// The mansion screens' artwork and the player of the mansion's road: the scenes of "y_oyashiki" (the top,
// the cat's screen, the upgrade panel, its page and confirmation, the hot spring's two pictures), the cat's
// poses and the visitors of "out_oyashiki_cat_x", the upgrade flourish, the two cats, their pictures and
// the named player `residence`. Downloaded: the screens show only after the download.

#include <string>
#include <vector>

#include "Pieces.h"
#include "ResidenceCatLayer.h"
#include "ResidenceConfirmLayer.h"
#include "ResidenceLargeCatLayer.h"
#include "ResidencePageLayer.h"
#include "ResidenceRefuseLayer.h"
#include "ResidenceStrengthLayer.h"
#include "ResidenceTopLayer.h"

namespace sample::residence {

namespace {

using uikit::Box;
using uikit::box;
using uikit::clip;
using uikit::spare;

constexpr int kFrames = 3;
// In the order main house, warehouse, sub house, hot spring, gate. The level keys in playerWith
// and the page's pictures follow the same order, so an index means the same building in all three.
constexpr Colour kBuildingColours[5] = {{180, 60, 50}, {150, 110, 60}, {90, 120, 170}, {60, 170, 190}, {120, 40, 40}};
constexpr Colour kTextColour{40, 40, 50};
constexpr Colour kRowColour{80, 70, 60};

// Every slot starts as a spare, and scenes then overwrite the ones they use. The count must exceed
// the highest symbol index a scene assigns, as the assignments are unchecked.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}
// A clip's objects are counted from its last child: given in object order, stored the other way round.
SampleSymbol objectClip(const std::string& name, std::vector<SampleSymbol> objects) {
    // Reading the range backwards turns {icon, cost, owned, left} into the stored order left,
    // owned, cost, icon, so that object 0, counted from the last child, is the icon again.
    return clip(name, std::vector<SampleSymbol>(objects.rbegin(), objects.rend()));
}
// The part after the last slash: "a/b.png" gives "b.png". Without a slash rfind returns npos, npos
// + 1 wraps to 0, and the whole name comes back. The path must not be null.
std::string file(const char* path) {
    const std::string p(path);
    return p.substr(p.rfind('/') + 1);
}

// The in, wait and out scenes of the top share this layout and differ only in the prefix of most
// symbol names.
SampleScene topScene(const std::string& name) {
    using T = ResidenceTopLayer;
    std::vector<SampleSymbol> s = spares(name, 12);
    s[0] = box("ground", {0, 120, 640, 840}, kGroundColour);
    // places, tags and colours are parallel: entry k of each describes the same building. The
    // colours are picked out of kBuildingColours by index because that table has another order.
    const Box places[] = {kSubHouseBox, kWarehouseBox, kGateBox, kMainHouseBox};
    const int tags[] = {T::kTagSubHouse, T::kTagWarehouse, T::kTagGate, T::kTagMainHouse};
    const Colour colours[] = {kBuildingColours[2], kBuildingColours[1], kBuildingColours[4], kBuildingColours[0]};
    for (const T::Button& b : T::kButtons) {
        // Buttons without a picture have no file name to build a symbol from, and file() can't
        // take null. The return button gets its own box after the loop.
        if (!b.picture || b.tag == T::kTagReturn) continue;
        // Looks the button's tag up among the four buildings. A button whose tag isn't listed
        // keeps its spare.
        for (int k = 0; k < 4; ++k)
            if (tags[k] == b.tag) s[static_cast<std::size_t>(b.symbol)] = box(name + "_" + file(b.picture), places[k], colours[k], b.picture);
    }
    // The hot spring is placed by a fixed slot number and without a picture name, unlike the
    // buildings placed from the button table.
    s[5] = box(name + "_hot_spring", kHotSpringBox, kBuildingColours[3]);
    // The sky starts at 960, exactly where the ground (120 + 840) ends, and its 136 pixels fill
    // the design height of 1096.
    s[T::kSymbolBackground] = box(name + "_sky", {0, 960, 640, 136}, {120, 160, 220}, "y_oyashiki_bg2.webp");
    // This takes the first entry of kButtons to be the return button; reordering that table would
    // move the return box onto another button's slot.
    s[T::kButtons[0].symbol] = box(name + "_return", kReturnBox, {230, 230, 230}, "btn_return.png");
    return {name, std::move(s), kFrames};
}

SampleScene catScene(const std::string& name) {
    using C = ResidenceCatLayer;
    std::vector<SampleSymbol> s = spares(name, 9);
    s[0] = box(name + "_back", {0, 120, 640, 840}, kGroundColour);
    // The cat's place is a clip with a single box as its child, not a plain box like its
    // neighbours.
    s[C::kSymbolCat] = clip(name + "_cat", {box(name + "_cat_place", kCatPlaceBox, {90, 110, 80})});
    // The layer's constants hold the pictures' paths, while a symbol carries the bare file name,
    // so file() strips the folders. The full paths are used for the pictures added below.
    s[C::kSymbolCollect] = box(name + "_collect", kCollectBox, {200, 200, 90}, file(C::kCollectPicture));
    s[C::kSymbolUpgrade] = box(name + "_upgrade", kUpgradeBox, {90, 200, 200}, file(C::kUpgradePicture));
    s[C::kSymbolMark] = box(name + "_mark", {520, 720, 60, 60}, {90, 110, 80});
    s[C::kSymbolSpeech] = box(name + "_speech", {60, 760, 520, 120}, {230, 230, 220});
    s[C::kSymbolReturn] = box(name + "_return", kCatReturnBox, {230, 230, 230}, "btn_return.png");
    return {name, std::move(s), kFrames};
}

// Three slots in all: the plate at 0 and the two arrows, so both arrow indices must be 1 or 2.
SampleScene panelScene(const std::string& name) {
    std::vector<SampleSymbol> s = spares(name, 3);
    s[0] = box(name + "_plate", kPanelBox, kPanelColour);
    s[ResidenceStrengthLayer::kSymbolLeft] = box(name + "_left", kLeftArrowBox, {200, 200, 200}, "btn_arrow_left.png");
    s[ResidenceStrengthLayer::kSymbolRight] = box(name + "_right", kRightArrowBox, {200, 200, 200}, "btn_arrow_right.png");
    return {name, std::move(s), kFrames};
}

// One still scene holds the parts for all states of the page at once, including ones that share
// the same area: the material rows, the gem row and the notice for the highest level overlap.
SampleScene pageScene() {
    using P = ResidencePageLayer;
    std::vector<SampleSymbol> s = spares("page", 21);
    s[P::kSymbolClose] = box("page_close", kPageCloseBox, {200, 200, 200}, "btn_rgr_l001.png");
    // The strength button and its short variant lie in the same box and differ in colour and
    // picture.
    s[P::kSymbolStrength] = box("page_strength", kStrengthBox, kStrengthColour, "btn_rgr_l035.png");
    s[P::kSymbolShort] = box("page_short", kStrengthBox, kShortColour, "btn_rgr_l035d.png");
    s[P::kSymbolPicture] = box("page_picture", {170, 660, 300, 180}, {150, 150, 150});
    // Rows go down by 70 from 480: y is 480, 410, 340 and 270. With icons 60 high that leaves gaps
    // of 10, and the last row ends just above the short notice, which spans 240 to 270. A fifth
    // row would run into it.
    for (int r = 0; r < 4; ++r) {
        const float y = 480 - 70.0f * r;
        const std::string n = "page_row_" + std::to_string(r);
        // The objects count as 0 icon, 1 cost, 2 owned, 3 left. Their order in this list is what
        // code that picks them by number depends on.
        s[static_cast<std::size_t>(P::kSymbolFirstMaterial + r)] =
            objectClip(n, {box(n + "_icon", {60, y, 60, 60}, kRowColour), box(n + "_cost", {140, y + 10, 100, 40}, kRowColour),
                     box(n + "_owned", {260, y + 10, 100, 40}, kRowColour), box(n + "_left", {380, y + 10, 100, 40}, kRowColour)});
    }
    s[P::kSymbolShortNotice] = box("page_short_notice", {100, 240, 440, 30}, {200, 60, 60});
    // No icon here, so the numbers are one lower than in the material rows: 0 cost, 1 owned, 2
    // left.
    s[P::kSymbolGems] = objectClip("page_gems", {box("page_gem_cost", {100, 420, 120, 40}, kRowColour),
                                           box("page_gem_owned", {260, 420, 120, 40}, kRowColour),
                                           box("page_gem_left", {420, 420, 120, 40}, kRowColour)});
    s[P::kSymbolMaxNotice] = box("page_max", {100, 400, 440, 80}, {230, 200, 60});
    s[P::kSymbolMaterialTab] = box("page_material_tab", kMaterialTabBox, {160, 120, 80});
    s[P::kSymbolGemTab] = box("page_gem_tab", kGemTabBox, {80, 120, 200});
    s[P::kSymbolNextDescription] = box("page_next_description", {330, 610, 250, 40}, kTextColour);
    s[P::kSymbolDescription] = box("page_description", {60, 610, 250, 40}, kTextColour);
    s[P::kSymbolNextLevel] = box("page_next_level", {400, 560, 140, 40}, kTextColour);
    s[P::kSymbolArrow] = box("page_arrow", {260, 560, 120, 40}, kTextColour);
    s[P::kSymbolLevel] = box("page_level", {100, 560, 140, 40}, kTextColour);
    return {"page", std::move(s), 1};
}

// The cat's text and the other text occupy the same box under separate symbols, so drawing both
// would put one over the other.
SampleScene confirmScene(const std::string& name) {
    using C = ResidenceConfirmLayer;
    std::vector<SampleSymbol> s = spares(name, 6);
    s[0] = box(name + "_plate", {60, 330, 520, 440}, {50, 60, 90});
    s[C::kSymbolCancel] = box(name + "_cancel", kConfirmNoBox, {200, 200, 200}, "btn_rgr_l001.png");
    s[C::kSymbolStrength] = box(name + "_strength", kConfirmYesBox, kStrengthColour, "btn_rgr_l035.png");
    s[C::kSymbolCatText] = box(name + "_cat_text", {90, 560, 460, 160}, {70, 80, 110});
    s[C::kSymbolOtherText] = box(name + "_text", {90, 560, 460, 160}, {70, 80, 110});
    return {name, std::move(s), kFrames};
}

// The order gives the scene numbers: top 0 to 2, cat 3 to 6, then fillers, then from kSceneIn on
// the panel (+0 to +2), the page (+3), the confirmation (+4 to +6), the rare hot spring (+7) and
// the plain one (+8). Insert nothing without moving the layers' constants.
std::vector<SampleScene> mansionScenes() {
    std::vector<SampleScene> scenes{topScene("top_in"), topScene("top_wait"), topScene("top_out")};
    for (const char* n : {"cat_in", "cat_wait", "cat_wait_again", "cat_out"}) scenes.push_back(catScene(n));
    // Seven scenes are in place by now, so the fillers start at 7 and stop short of kSceneIn,
    // which puts panel_in exactly there.
    for (int i = 7; i < ResidenceStrengthLayer::kSceneIn; ++i) scenes.push_back({"unused_" + std::to_string(i), {spare("unused", i)}});
    for (const char* n : {"panel_in", "panel_wait", "panel_out"}) scenes.push_back(panelScene(n));
    scenes.push_back(pageScene());
    for (const char* n : {"confirm_in", "confirm_wait", "confirm_out"}) scenes.push_back(confirmScene(n));
    scenes.push_back({"hot_spring_rare", {box("hot_spring_rare", {0, 0, 200, 130}, {250, 250, 250})}});
    scenes.push_back({"hot_spring", {box("hot_spring", {0, 0, 200, 130}, kBuildingColours[3])}});
    return scenes;
}

// Poses take scenes 0 to kOyashikiCatRare. The visitors follow in threes, so visitor k of group b
// is scene kOyashikiCatRare + 1 + 3 * b + k, and the mark comes after all fifteen. For example, b
// = 2 and k = 1 is the eighth visitor.
std::vector<SampleScene> catScenes() {
    std::vector<SampleScene> scenes;
    for (int pose = 0; pose <= kOyashikiCatRare; ++pose) {
        const std::string n = "pose_" + std::to_string(pose);
        // The cat is symbol 1, behind a spare at 0. Only the last pose has the rare colour.
        scenes.push_back({n, {spare(n, 0), box(n + "_cat", kCatBox, pose == kOyashikiCatRare ? kRareCatColour : kCatColour)}});
    }
    for (int b = 0; b < 5; ++b)
        for (int k = 0; k < 3; ++k) {
            const std::string n = "visitor_" + std::to_string(b) + "_" + std::to_string(k);
            // The three visitors of a group stand side by side: each is kVisitorStep to the right
            // of the one before, at the same height.
            scenes.push_back({n, {box(n, {kVisitorPlaces[b][0] + kVisitorStep * k, kVisitorPlaces[b][1], kVisitorSize, kVisitorSize},
                                      kVisitorColours[k])}});
        }
    scenes.push_back({"mark", {box("mark", {-20, -20, 40, 40}, {250, 40, 40}, "mark.png")}});
    return scenes;
}

std::vector<SampleScene> largeCatScenes() {
    using L = ResidenceLargeCatLayer;
    // Builds both kinds of large cat screen. With rows the body has no picture name and the gain
    // rows are laid out; without rows the body names its picture and the row slots stay spares, so
    // the symbol indices are the same in both.
    const auto scene = [](const std::string& n, Colour cat, bool rows) {
        std::vector<SampleSymbol> s = spares(n, L::kSymbolLastRow + 1);
        s[L::kSymbolBody] = box(n + "_body", kLargeCatBox, cat, rows ? "" : "ya_bakeneko_bodyL_h.png");
        s[L::kSymbolText] = box(n + "_text", {60, 880, 520, 60}, {230, 230, 220});
        s[L::kSymbolClose] = box(n + "_close", kLargeCloseBox, {200, 200, 200}, "btn_rgr_l001.png");
        // Testing rows in the condition skips the loop entirely for the refusing cat. Row r sits
        // at 400 - 50 * r: 400, 350, 300 and so on, 40 high with a gap of 10.
        for (int r = 0; rows && r <= L::kSymbolLastRow - L::kSymbolFirstRow; ++r) {
            const float y = 400 - 50.0f * r;
            const std::string c = n + "_row_" + std::to_string(r);
            s[static_cast<std::size_t>(L::kSymbolFirstRow + r)] =
                objectClip(c, {box(c + "_icon", {120, y, 40, 40}, kRowColour), box(c + "_count", {200, y, 140, 40}, kRowColour),
                         box(c + "_gain", {360, y, 140, 40}, kRowColour)});
        }
        return SampleScene{n, std::move(s), 1};
    };
    // Scene numbers 0 to 3: pickup, its talk, refusal, its talk.
    return {scene("pickup", kLargeCatColour, true), scene("pickup_talk", kLargeCatColour, true),
            scene("refuse", kRefusedCatColour, false), scene("refuse_talk", kRefusedCatColour, false)};
}

// The number after "key": in the JSON replaced.
void setNumber(std::string& json, const std::string& key, int value) {
    // The opening quote keeps a key from matching the tail of a longer one: "material_wood"
    // doesn't hit "max_material_wood". The colon must follow directly, as servercalls::player()
    // writes it.
    const std::string quotedKey = "\"" + key + "\":";
    const std::size_t at = json.find(quotedKey);
    // A key that isn't there leaves the JSON as it was, with no error, so a misspelt key shows
    // only as an old value.
    if (at == std::string::npos) return;
    const std::size_t from = at + quotedKey.size();
    // The old value runs up to the next comma or brace, which suits plain numbers only. In
    // {"gem":7,"level":2} with key "gem" and value 15, the 7 is replaced and the comma stays.
    json.replace(from, json.find_first_of(",}", from) - from, std::to_string(value));
}

// The sample player with these building levels and enough of every material for the next upgrades.
std::string playerWith(const int (&levels)[6]) {
    std::string json = servercalls::player();
    // Parallel to levels: the five buildings in the colour table's order, then the cat.
    const char* keys[6] = {"main_house_level", "warehouse_level", "sub_house_level", "hot_spring_level", "gate_level",
                           "bakeneko_level"};
    for (int b = 0; b < 6; ++b) setNumber(json, keys[b], levels[b]);
    // Only the amounts change; the max_material values keep what servercalls::player() gives.
    for (const char* material : {"material_wood", "material_fire", "material_earth", "material_metal", "material_water"})
        setNumber(json, material, kMaterials);
    return json;
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(ResidenceTopLayer::kAnimation, mansionScenes()).downloaded();
    d.addAnimation(ResidenceTopLayer::kCatAnimation, catScenes()).downloaded();
    // A single scene of eight frames, unlike the still and three-frame scenes around it.
    d.addAnimation(ResidenceStrengthLayer::kUpgradeAnimation,
                   {{"up", {box("up_flourish", {120, 400, 400, 300}, kUpgradeFlourishColour)}, 8}})
        .downloaded();
    // The lambda is called on the spot to build six numbered scenes inside the argument.
    d.addAnimation(ResidenceCatLayer::kCatAnimation,
                   [] {
                       std::vector<SampleScene> poses;
                       for (int p = 0; p < 6; ++p)
                           poses.push_back({"neko_" + std::to_string(p), {box("neko_" + std::to_string(p), {-100, 0, 200, 260}, kSmallCatColour)}});
                       return poses;
                   }())
        .downloaded();
    d.addAnimation(ResidenceLargeCatLayer::kAnimation, largeCatScenes()).downloaded();

    // Only the width and height of size are used, which lets the layout boxes serve here too and
    // keeps the pictures as large as their symbols.
    struct Picture {
        const char* path;
        Box size;
        Colour colour;
        const char* label;
    };
    const Picture pictures[] = {
        {ResidenceTopLayer::kBackgroundPicture, {0, 0, 640, 136}, {120, 160, 220}, ""},
        {"i_ya_hanare.webp", kSubHouseBox, kBuildingColours[2], "SUB"},
        {"i_ya_kura.webp", kWarehouseBox, kBuildingColours[1], "STORE"},
        {"i_ya_mon.webp", kGateBox, kBuildingColours[4], "GATE"},
        {"i_ya_omoya.webp", kMainHouseBox, kBuildingColours[0], "MAIN"},
        {ResidencePageLayer::kStrengthPicture, kStrengthBox, kStrengthColour, "UP"},
        {ResidencePageLayer::kShortPicture, kStrengthBox, kShortColour, "UP"},
        {ResidencePageLayer::kClosePicture, kPageCloseBox, {200, 200, 200}, "CLOSE"},
        {ResidenceCatLayer::kCollectPicture, kCollectBox, {200, 200, 90}, "GET"},
        {ResidenceCatLayer::kUpgradePicture, kUpgradeBox, {90, 200, 200}, "UP"},
        {ResidenceRefuseLayer::kBodyPicture, kLargeCatBox, kRefusedCatColour, ""},
    };
    for (const Picture& p : pictures)
        d.addPicture(p.path, static_cast<int>(p.size.width), static_cast<int>(p.size.height), p.colour, p.label)
            .downloaded();
    // Six pictures for five buildings and the cat. The test on b also keeps index 5 from reading
    // past the end of kBuildingColours.
    for (int b = 0; b < 6; ++b)
        d.addPicture(std::string(ResidencePageLayer::kPictureFolder) + ResidencePageLayer::kPictures[b], 300, 180,
                     b < 5 ? kBuildingColours[b] : kSmallCatColour, "")
            .downloaded();

    SamplePlayer& p = d.player(kPlayer);
    // The status reply is the player object itself, while the upgrade reply wraps it in "player".
    // The first has the levels before the upgrade, the second those after it; both texts are built
    // once, here.
    p.addReply("PlayerService.getNowPlayerStatusAll", success(playerWith(kLevels)));
    p.addReply("PlayerService.levelupMansion", success("{\"player\":" + playerWith(kLevelsAfterUpgrade) + "}"));
}

}  // namespace sample::residence
