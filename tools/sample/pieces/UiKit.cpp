// The UI kit's shared artwork: the bitmap fonts, the shared parts animation with the scenes and symbol
// indices the kit fills, and the fixed pictures the kit puts into them. Tests of the kit write these
// same files, so a road test draws what the kit's tests checked.

#include <cstdio>
#include <string>
#include <vector>

#include "FlashManager.h"
#include "Pieces.h"
#include "ScrollLayer.h"
#include "SortLayer.h"
#include "TutorialPopup.h"

namespace sample::uikit {

// Turns a box measured from the bottom left corner into a symbol placed by its centre, with y
// counted down from the top. A box with bottom 0 and height 60 gets y = kDesignHeight - 30. The
// centre is worked out in float and then cut to whole pixels. x and y are the centre here even
// though topLeft is set.
SampleSymbol box(const std::string& name, const Box& b, Colour colour, const std::string& image) {
    return {.name = name,
            .x = static_cast<int>(b.left + b.width / 2),
            .y = static_cast<int>(SampleDeployment::kDesignHeight - (b.bottom + b.height / 2)),
            .width = static_cast<int>(b.width),
            .height = static_cast<int>(b.height),
            .colour = colour,
            .image = image,
            .topLeft = true};
}

// Takes place, colour and image from box() and then changes the two fields that set a button
// apart. The changes have to follow the box() call, which sets topLeft to true.
SampleSymbol button(const std::string& name, const Box& b, Colour colour, const std::string& image) {
    SampleSymbol s = box(name, b, colour, image);
    s.kind = SampleSymbol::Kind::Button;
    s.topLeft = false;
    return s;
}

// The box {-2, -2, 4, 4} has its centre at x = 0, y = kDesignHeight, so a spare is a 4 by 4 grey
// mark on the bottom left corner.
SampleSymbol spare(const std::string& name) { return box(name, {-2, -2, 4, 4}, {90, 90, 90}); }

// Puts the scene's name into the spare's name, so spares of different scenes can be told apart:
// ("list", 3) gives "list_part_3".
SampleSymbol spare(const std::string& scene, int index) { return spare(scene + "_part_" + std::to_string(index)); }

// Sets no place, size or colour on the clip itself; each child brings its own. The list is taken
// by value and moved in, so a caller can pass a temporary without a copy.
SampleSymbol clip(const std::string& name, std::vector<SampleSymbol> objects) {
    return {.name = name, .kind = SampleSymbol::Kind::Clip, .children = std::move(objects)};
}

namespace {

constexpr Colour kPlate{210, 200, 170};
constexpr Colour kPart{120, 140, 200};

// Symbols the code does not name get small boxes out of the way, so their indices stay in place.
SampleSymbol spare(int index) { return uikit::spare("part_" + std::to_string(index)); }

// Fills all kFacePlateSymbols places with spares first and then replaces the known ones by index.
// Assigning by index does not grow the vector, so each index used below, up to kFacePlateFirstStat
// + kFacePlateStats - 1 and those in kFacePlateMarkPlaces, must be less than kFacePlateSymbols.
SampleScene facePlate() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kFacePlateSymbols; ++i) s.push_back(spare(i));
    s[kFacePlateBase] = box("plate_base", kFacePlateBox, kPlate);
    s[kFacePlatePlate] = box("plate_zokusei", kFacePlateBox, {180, 170, 140});
    // The one symbol of this scene that is given an image of its own; the others are told apart by
    // colour and name.
    s[kFacePlateSmallRarity] = box("rarity_small", kSmallRarityBox, {240, 220, 60}, kSmallRarityImage);
    s[kFacePlateFace] = box("face", kFaceBox, {250, 250, 250});
    s[kFacePlateAttribute] = box("attribute", kAttributeBox, kPart);
    s[kFacePlateRarity] = box("rarity", kRarityBox, {240, 200, 40});
    s[kFacePlateLevel] = box("level", kLevelBox, {60, 60, 60});
    // The frame only sizes the plate; drawn clear (but for its label) so the plate shows through.
    s[kFacePlateFrame] = box("frame", kFrameBox, {30, 30, 30, 0});
    // The numbered badge and the MAX badge are two clips with one child each over the same
    // kUchoutenBox, so they cover the same place on the plate.
    s[kFacePlateUchouten] = clip("uchouten", {box("uchouten_num", kUchoutenBox, {200, 60, 200})});
    s[kFacePlateUchoutenMax] = clip("uchouten_max", {box("uchouten_max", kUchoutenBox, {230, 90, 230})});
    // The stat values' places, drawn clear: only the party pages' panel writes in them.
    for (int i = 0; i < kFacePlateStats; ++i)
        s[static_cast<std::size_t>(kFacePlateFirstStat + i)] =
            box("stat_" + std::to_string(i), facePlateStatPlace(i), {0, 0, 0, 0});
    // Places of the youkai lists' marks and cover plates, drawn clear: the lists put pictures there.
    for (const auto& [index, place] : kFacePlateMarkPlaces)
        s[static_cast<std::size_t>(index)] = box("mark_" + std::to_string(index), place, {0, 0, 0, 0});
    return {"face_plate", std::move(s)};
}

// The title has the highest index, so the loop runs up to and including kSortButtonTitle. The
// plate is symbol 0, and what lies between stays spare.
SampleScene sortButton() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i <= kSortButtonTitle; ++i) s.push_back(spare(i));
    s[0] = box("sort_plate", kSortButtonBox, {70, 110, 170});
    s[kSortButtonTitle] = box("sort_title", kSortTitleBox, {50, 80, 130});
    return {"sort_button", std::move(s)};
}

// Icon and face share kItemInnerBox, so either one fills the same inner area of the base. The
// rarity mark uses the face plate's small rarity box, which ties the two layouts together: moving
// that box moves both marks.
SampleScene itemIcon() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kItemIconSymbols; ++i) s.push_back(spare(i));
    s[kItemIconBase] = box("item_base", kItemIconBox, kPlate);
    s[kItemIconIcon] = box("item_icon", kItemInnerBox, {250, 250, 250});
    s[kItemIconFace] = box("item_face", kItemInnerBox, {240, 240, 240});
    s[kItemIconRarity] = box("item_rarity", kSmallRarityBox, {240, 200, 40});
    return {"item_icon", std::move(s)};
}

// The order of the list gives the indices: 0 the box, 1 the text, 2 the check. The text box is
// laid out around the origin: left -90 and width 230 put its centre at x = 25, and bottom -20 with
// height 40 puts it at y = kDesignHeight.
SampleScene saveSdCheck() {
    std::vector<SampleSymbol> s{
        box("sd_box", kSaveSdBox, {230, 230, 230}),
        box("sd_text", {-90, -20, 230, 40}, {200, 200, 200}),
        box("sd_check", kSaveSdCheckBox, {160, 160, 160}),
    };
    return {"save_sd", std::move(s)};
}

// --- popups ------------------------------------------------------------------------------------------

SampleScene popupConfirmScene(const std::string& name) {
    std::vector<SampleSymbol> s;
    // Makes kPopupMessage + 1 symbols, so the frame and the three buttons assigned below need
    // indices no higher than kPopupMessage.
    for (int i = 0; i <= kPopupMessage; ++i) s.push_back(spare(i));
    s[kPopupFrame] = box("popup_frame", kPopupFrameBox, {70, 60, 90});
    s[kPopupLeftButton] = box("popup_left", kPopupLeftButtonBox, {150, 150, 170});
    s[kPopupRightButton] = box("popup_right", kPopupRightButtonBox, {150, 150, 170});
    s[kPopupCentreButton] = box("popup_centre", kPopupCentreButtonBox, {150, 150, 170});
    s[kPopupMessage] = box("popup_message", kPopupMessageBox, {90, 80, 110});
    return {name, std::move(s), kPopupSceneFrames};
}

// The order of the names sets the scene indices: 0 in, 1 loop, 2 out. All three hold the same
// single symbol, so symbol 0 is the loading mark in each of them.
std::vector<SampleScene> loadingScenes() {
    std::vector<SampleScene> scenes;
    for (const char* name : {"loading_in", "loading_loop", "loading_out"})
        scenes.push_back({name, {box("loading", kLoadingBox, kLoadingColour)}, kLoadingSceneFrames});
    return scenes;
}

// The title is symbol 0 and the dialog symbol 1, so sort button i is symbol 2 + i. Adding a symbol
// before the loop would shift every button.
SampleScene sortScene(const std::string& name) {
    std::vector<SampleSymbol> s{box("sort_title", {70, 848, 500, 60}, {50, 50, 80})};
    s.push_back(box("sort_dialog", kSortDialogBox, {40, 40, 60}));
    for (int i = 0; i < kSortButtons; ++i)
        s.push_back(box("sort_" + std::to_string(i), sortButtonBox(i), kSortSymbolColour));
    return {name, std::move(s), kSortSceneFrames};
}

std::vector<SampleScene> sortScenes() {
    std::vector<SampleScene> scenes;
    // The friend screens' dialogs come first; the youkai lists' dialog is the kit's own.
    scenes = friends::sortDialogScenes();
    // Pads with empty scenes so that "sort_in" lands on index kSortSceneIn, with wait and out
    // right after it. This holds as long as the friend screens bring no more than kSortSceneIn
    // scenes; with more, the loop adds nothing and the three scenes move up.
    for (int i = static_cast<int>(scenes.size()); i < kSortSceneIn; ++i) scenes.push_back({"sort_" + std::to_string(i), {}});
    scenes.push_back(sortScene("sort_in"));
    scenes.push_back(sortScene("sort_wait"));
    scenes.push_back(sortScene("sort_out"));
    return scenes;
}

// Scenes 0 to 2 are the cat coming in, talking and leaving, each with body, face and text as
// symbols 0 to 2. The arrows follow, so arrow i is scene 3 + i.
std::vector<SampleScene> catScenes() {
    std::vector<SampleScene> scenes;
    for (const char* name : {"cat_in", "cat_talk", "cat_out"}) {
        std::vector<SampleSymbol> s{box("cat_body", kCatBodyBox, {200, 200, 200}),
                                    box("cat_face", kCatFaceBox, {128, 128, 128}, kCatFacePicture),
                                    box("cat_text", kCatTextBox, {255, 255, 255})};
        scenes.push_back({name, std::move(s), kTutorialSceneFrames});
    }
    for (int i = 0; i < kArrowScenes; ++i)
        scenes.push_back({"arrow_" + std::to_string(i), {box("arrow", kArrowBox, kArrowColour)}, kTutorialSceneFrames});
    return scenes;
}

std::vector<SampleScene> windowScenes() {
    std::vector<SampleScene> scenes;
    for (const char* name : {"window_in", "window_wait", "window_out"})
        scenes.push_back({name, {box("window", kWindowBox, kWindowColour)}, kTutorialSceneFrames});
    // Becomes scene 3, after in, wait and out. It lasts a single frame and has its own box and
    // colour.
    scenes.push_back({"window_frame", {box("window_frame", kWindowFrameBox, kWindowFrameColour)}, 1});
    return scenes;
}

// Both calls write into one list of scenes, each at its own fixed indices. The confirm scenes come
// second and replace whatever is at theirs, so the two sets of indices must not overlap.
void addPopupArtwork(SampleDeployment& d) {
    std::vector<SampleScene> popup;
    addDialogScenes(popup);
    addPopupConfirmScenes(popup);
    d.addAnimation(kPopupAnimation, popup).packaged();
    d.addAnimation(kLoadingAnimation, loadingScenes()).packaged();

    d.addAnimation(kSortAnimation, sortScenes()).packaged();
    // Each file number gives two pictures of the same size, plain and selected, with different
    // colours and labels: file 7 is labelled "7" and "7S".
    for (int file : kSortButtonFiles)
        for (bool selected : {false, true})
            d.addPicture(SortLayer::getButtonFileName(file, selected), static_cast<int>(kSortButtonWidth),
                         static_cast<int>(kSortButtonHeight), selected ? kSortSelectedColour : kSortButtonColour,
                         std::to_string(file) + (selected ? "S" : ""))
                .packaged();

    d.addAnimation(kCatAnimation, catScenes()).packaged();
    d.addAnimation(kWindowAnimation, windowScenes()).packaged();
    // Faces 0 to 3 are made at the size of the cat's face box, so kFaceColours needs at least four
    // entries.
    for (int face = 0; face <= 3; ++face)
        d.addPicture(TutorialPopup::getFaceFileName(face), static_cast<int>(kCatFaceBox.width),
                     static_cast<int>(kCatFaceBox.height), kFaceColours[face], "F" + std::to_string(face))
            .packaged();
    d.addPicture(std::string("png/tutrial/") + kTutorialPagePicture, SampleDeployment::kDesignWidth,
                 SampleDeployment::kDesignHeight, kTutorialPageColour, "PAGE")
        .packaged();
}

}  // namespace

std::vector<SampleScene> partsScenes() {
    std::vector<SampleScene> scenes;
    // Creates scenes 0 to kSceneSaveSd as empty ones, so the assignments below can go in by index.
    // A scene index above kSceneSaveSd can't be assigned this way and has to be appended further
    // down.
    for (int i = 0; i <= kSceneSaveSd; ++i) scenes.push_back({"parts_" + std::to_string(i), {}});
    scenes[kSceneFacePlate] = facePlate();
    scenes[0] = friends::noticeScene();
    scenes[missions::kBadgeScene] = missions::badgeScene();
    scenes[kSceneSortButton] = sortButton();
    scenes[kSceneItemIcon] = itemIcon();
    scenes[kSceneSaveSd] = saveSdCheck();
    // The gauge: its frame, and symbol 1, the place and size its bar is stretched over.
    scenes[kSceneGauge] = {"parts_" + std::to_string(kSceneGauge),
                           {box("gauge_frame", kGaugeFrameBox, {60, 50, 40}),
                            box("gauge_place", kGaugePlaceBox, {30, 30, 30})}};
    scenes[youkai::kNewEffectScene] = youkai::newEffectScene();
    // Lands on index kSceneSaveSd + 1, as the list holds exactly kSceneSaveSd + 1 scenes at this
    // point. Another push_back before it would move it.
    scenes.push_back(youkai::memberScene());
    while (scenes.size() < kSceneVirtueMark) scenes.push_back({"parts_" + std::to_string(scenes.size()), {}});
    // The padding above brings the size to kSceneVirtueMark, which makes that this scene's index.
    // For that, kSceneVirtueMark must be above the member scene's index.
    scenes.push_back({"virtue_mark", {box("virtue_mark", kVirtueMarkBox, kVirtueMarkColour)}});
    return scenes;
}

void add(SampleDeployment& d) {
    // Counts font kinds up from 0 and stops at the first one without a file name, so kinds after a
    // gap would be left out.
    for (int kind = 0; !SampleDeployment::fontFileName(kind).empty(); ++kind) d.addFont(kind).packaged();
    d.addAnimation(kPartsAnimation, partsScenes()).packaged();

    d.addPicture(kCheckOnPicture, 40, 40, {40, 180, 60}, "ON").packaged();
    d.addPicture(kCheckOffPicture, 40, 40, {180, 180, 180}, "OFF").packaged();
    // Attributes count from 1. Each gets an icon and two plates in one colour, told apart by their
    // labels: attribute 2 has "2", "Z2" and "F2".
    for (int attribute = 1; attribute <= kAttributes; ++attribute) {
        const std::string n = std::to_string(attribute);
        const Colour c = attributeColour(attribute);
        d.addPicture(FlashManager::getAttributeIconFileName(attribute), 28, 28, c, n).packaged();
        d.addPicture(FlashManager::getPlateFileName('z', attribute), 120, 120, c, "Z" + n).packaged();
        d.addPicture(FlashManager::getPlateFileName('f', attribute), 120, 120, c, "F" + n).packaged();
    }
    // Runs until the first base without a file name. Red rises by 25 for each base, from 100 at
    // base 0 to 250 at base 6; at base 7 the sum is 275, which the cast to eight bits turns into
    // 19.
    for (int base = 0; !FlashManager::getItemBaseFileName(base).empty(); ++base)
        d.addPicture(FlashManager::getItemBaseFileName(base), 100, 100,
                     {static_cast<uint8_t>(100 + base * 25), 120, 90}, "B" + std::to_string(base))
            .packaged();
    d.addPicture("png/party/rare_silver.png", 120, 8, {200, 200, 210}, "").packaged();
    d.addPicture("png/party/rare_gold.png", 120, 8, {230, 190, 40}, "").packaged();
    for (int n = 1; n <= kUchoutenBadges; ++n) {
        char name[40];
        // The number in the file name has two digits, but the label has no leading zero: n = 1
        // gives "png/parts/i_uchoten_01.png" with the label "1". That path is 26 characters long,
        // well within the buffer.
        std::snprintf(name, sizeof name, "png/parts/i_uchoten_%02d.png", n);
        d.addPicture(name, 30, 30, {200, 60, 200}, std::to_string(n)).packaged();
    }
    d.addPicture("png/parts/i_uchoten_max.png", 30, 30, {230, 90, 230}, "MAX").packaged();
    d.addPicture("png/parts/grey_bar.png", 200, 12, {120, 120, 120}, "").packaged();
    d.addPicture("png/parts/pink_bar.png", 200, 12, {240, 130, 170}, "").packaged();
    d.addPicture("png/parts/tsumami.png", 24, 24, {250, 250, 250}, "").packaged();
    // A single white pixel with alpha 128, about half transparent.
    d.addPicture("fadetex1x1.png", 1, 1, {255, 255, 255, 128}, "").packaged();
    // The lists' scroll bar: a track the lists stretch to their height, and its thumb.
    d.addPicture(ScrollLayer::kTrackPicture, kScrollBarWidth, kScrollBarHeight, {70, 70, 80}, "").packaged();
    d.addPicture(ScrollLayer::kThumbPicture, kScrollBarWidth, kScrollBarHeight, {230, 230, 240}, "").packaged();
    addPopupArtwork(d);
    addDialogs(d);
}

void addPopupConfirmScenes(std::vector<SampleScene>& scenes) {
    // Adds empty scenes until index kPopupSceneOut exists and leaves those already in the list
    // alone, so it works on an empty list as well as after the dialogs' scenes. kPopupSceneOut
    // must be the highest of the three indices.
    while (scenes.size() <= static_cast<std::size_t>(kPopupSceneOut))
        scenes.push_back({"popup_" + std::to_string(scenes.size()), {}});
    scenes[kPopupSceneIn] = popupConfirmScene("popup_in");
    scenes[kPopupSceneWait] = popupConfirmScene("popup_wait");
    scenes[kPopupSceneOut] = popupConfirmScene("popup_out");
}

// Lays the buttons out three to a row, from the top left of the dialog. Button 4 is in column 1,
// row 1: one button width plus 10 to the right of the first column, and one button height plus 20
// below the first row. Rows are measured from the dialog's top edge, so the height is taken off at
// the end to get the box's bottom.
Box sortButtonBox(int i) {
    const float left = kSortDialogBox.left + 15 + static_cast<float>(i % 3) * (kSortButtonWidth + 10);
    const float top = kSortDialogBox.bottom + kSortDialogBox.height - 30 - static_cast<float>(i / 3) * (kSortButtonHeight + 20);
    return {left, top - kSortButtonHeight, kSortButtonWidth, kSortButtonHeight};
}

Colour attributeColour(int attribute) {
    static constexpr Colour kColours[] = {
        {60, 170, 60}, {220, 60, 40}, {170, 120, 50}, {200, 200, 210}, {50, 110, 220}};
    // Attribute 1 takes the first colour; 0, negative numbers and anything above kAttributes get
    // grey. The table has five colours, so kAttributes must not go above 5 without new entries.
    return attribute >= 1 && attribute <= kAttributes ? kColours[attribute - 1] : Colour{128, 128, 128};
}

}  // namespace sample::uikit
