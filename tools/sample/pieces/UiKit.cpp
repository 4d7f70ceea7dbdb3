// The UI kit's shared artwork: the bitmap fonts, the shared parts animation with the scenes and symbol
// indices the kit fills, and the fixed pictures the kit puts into them. Tests of the kit write these
// same files, so a road test draws what the kit's tests checked.

#include <cstdio>
#include <string>
#include <vector>

#include "FlashManager.h"
#include "Pieces.h"
#include "ScrollLayer.h"

namespace sample::uikit {

namespace {

// A picture symbol given by its box in the animation's own space (y upward from its origin, as the kit
// places labels and buttons), hung from its top-left corner.
SampleSymbol box(const std::string& name, const Box& b, Colour colour, const std::string& image = {}) {
    return {.name = name,
            .x = static_cast<int>(b.left + b.width / 2),
            .y = static_cast<int>(SampleDeployment::kDesignHeight - (b.bottom + b.height / 2)),
            .width = static_cast<int>(b.width),
            .height = static_cast<int>(b.height),
            .colour = colour,
            .image = image,
            .topLeft = true};
}

SampleSymbol clip(const std::string& name, std::vector<SampleSymbol> objects) {
    return {.name = name, .kind = SampleSymbol::Kind::Clip, .children = std::move(objects)};
}

constexpr Colour kPlate{210, 200, 170};
constexpr Colour kPart{120, 140, 200};
constexpr Colour kSpare{90, 90, 90};

// Symbols the code does not name get small boxes out of the way, so their indices stay in place.
SampleSymbol spare(int index) { return box("part_" + std::to_string(index), {-2, -2, 4, 4}, kSpare); }

SampleScene facePlate() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kFacePlateSymbols; ++i) s.push_back(spare(i));
    s[kFacePlateBase] = box("plate_base", kFacePlateBox, kPlate);
    s[kFacePlatePlate] = box("plate_zokusei", kFacePlateBox, {180, 170, 140});
    s[kFacePlateSmallRarity] = box("rarity_small", kSmallRarityBox, {240, 220, 60}, kSmallRarityImage);
    s[kFacePlateFace] = box("face", kFaceBox, {250, 250, 250});
    s[kFacePlateAttribute] = box("attribute", kAttributeBox, kPart);
    s[kFacePlateRarity] = box("rarity", kRarityBox, {240, 200, 40});
    s[kFacePlateLevel] = box("level", kLevelBox, {60, 60, 60});
    // The frame only sizes the plate; drawn clear (but for its label) so the plate shows through.
    s[kFacePlateFrame] = box("frame", kFrameBox, {30, 30, 30, 0});
    s[kFacePlateUchouten] = clip("uchouten", {box("uchouten_num", kUchoutenBox, {200, 60, 200})});
    s[kFacePlateUchoutenMax] = clip("uchouten_max", {box("uchouten_max", kUchoutenBox, {230, 90, 230})});
    return {"face_plate", std::move(s)};
}

SampleScene sortButton() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i <= kSortButtonTitle; ++i) s.push_back(spare(i));
    s[0] = box("sort_plate", kSortButtonBox, {70, 110, 170});
    s[kSortButtonTitle] = box("sort_title", kSortTitleBox, {50, 80, 130});
    return {"sort_button", std::move(s)};
}

SampleScene itemIcon() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kItemIconSymbols; ++i) s.push_back(spare(i));
    s[kItemIconBase] = box("item_base", kItemIconBox, kPlate);
    s[kItemIconIcon] = box("item_icon", kItemInnerBox, {250, 250, 250});
    s[kItemIconFace] = box("item_face", kItemInnerBox, {240, 240, 240});
    s[kItemIconRarity] = box("item_rarity", kSmallRarityBox, {240, 200, 40});
    return {"item_icon", std::move(s)};
}

SampleScene saveSdCheck() {
    std::vector<SampleSymbol> s{
        box("sd_box", kSaveSdBox, {230, 230, 230}),
        box("sd_text", {-90, -20, 230, 40}, {200, 200, 200}),
        box("sd_check", kSaveSdCheckBox, {160, 160, 160}),
    };
    return {"save_sd", std::move(s)};
}

}  // namespace

std::vector<SampleScene> partsScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i <= kSceneSaveSd; ++i) scenes.push_back({"parts_" + std::to_string(i), {}});
    scenes[kSceneFacePlate] = facePlate();
    scenes[kSceneSortButton] = sortButton();
    scenes[kSceneItemIcon] = itemIcon();
    scenes[kSceneSaveSd] = saveSdCheck();
    return scenes;
}

void add(SampleDeployment& d) {
    for (int kind = 0; !SampleDeployment::fontFileName(kind).empty(); ++kind) d.addFont(kind).packaged();
    d.addAnimation(kPartsAnimation, partsScenes()).packaged();

    d.addPicture(kCheckOnPicture, 40, 40, {40, 180, 60}, "ON").packaged();
    d.addPicture(kCheckOffPicture, 40, 40, {180, 180, 180}, "OFF").packaged();
    for (int attribute = 1; attribute <= kAttributes; ++attribute) {
        const std::string n = std::to_string(attribute);
        const Colour c = attributeColour(attribute);
        d.addPicture(FlashManager::getAttributeIconFileName(attribute), 28, 28, c, n).packaged();
        d.addPicture(FlashManager::getPlateFileName('z', attribute), 120, 120, c, "Z" + n).packaged();
        d.addPicture(FlashManager::getPlateFileName('f', attribute), 120, 120, c, "F" + n).packaged();
    }
    for (int base = 0; !FlashManager::getItemBaseFileName(base).empty(); ++base)
        d.addPicture(FlashManager::getItemBaseFileName(base), 100, 100,
                     {static_cast<uint8_t>(100 + base * 25), 120, 90}, "B" + std::to_string(base))
            .packaged();
    d.addPicture("png/party/rare_silver.png", 120, 8, {200, 200, 210}, "").packaged();
    d.addPicture("png/party/rare_gold.png", 120, 8, {230, 190, 40}, "").packaged();
    for (int n = 1; n <= kUchoutenBadges; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "png/parts/i_uchoten_%02d.png", n);
        d.addPicture(name, 30, 30, {200, 60, 200}, std::to_string(n)).packaged();
    }
    d.addPicture("png/parts/i_uchoten_max.png", 30, 30, {230, 90, 230}, "MAX").packaged();
    d.addPicture("png/parts/grey_bar.png", 200, 12, {120, 120, 120}, "").packaged();
    d.addPicture("png/parts/pink_bar.png", 200, 12, {240, 130, 170}, "").packaged();
    d.addPicture("png/parts/tsumami.png", 24, 24, {250, 250, 250}, "").packaged();
    d.addPicture("fadetex1x1.png", 1, 1, {255, 255, 255, 128}, "").packaged();
    // The lists' scroll bar: a track the lists stretch to their height, and its thumb.
    d.addPicture(ScrollLayer::kTrackPicture, kScrollBarWidth, kScrollBarHeight, {70, 70, 80}, "").packaged();
    d.addPicture(ScrollLayer::kThumbPicture, kScrollBarWidth, kScrollBarHeight, {230, 230, 240}, "").packaged();
}

Colour attributeColour(int attribute) {
    static constexpr Colour kColours[] = {
        {60, 170, 60}, {220, 60, 40}, {170, 120, 50}, {200, 200, 210}, {50, 110, 220}};
    return attribute >= 1 && attribute <= kAttributes ? kColours[attribute - 1] : Colour{128, 128, 128};
}

}  // namespace sample::uikit
