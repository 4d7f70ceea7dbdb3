// The youkai management screens' artwork: the youkai list animation (the member picker's scenes, the
// list screen's, and the other pickers'), the plates, marks, badges and partition bars the list draws,
// and the shared parts' "new" effect and member highlight. Downloaded: the screens open after the
// download. The compose, party and evolution artwork and replies come from youkaiCompose::add.

#include <string>
#include <vector>

#include "CharacterSelectLayer.h"
#include "FlashManager.h"
#include "Pieces.h"
#include "ShopDialogTypeLayer.h"

namespace sample::youkai {

namespace {

using uikit::Box;
using uikit::box;

// One list scene: the backdrop, the return and sort places, the count and maximum places; the other
// symbols are spares so the indices the lists use stay in place.
SampleScene listScene(const std::string& name) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kListSymbols; ++i) s.push_back(uikit::spare(name, i));
    s[0] = box(name + "_back", kListBackBox, kListColour);
    s[kListReturnSymbol] = box(name + "_return", kListReturnBox, {90, 80, 100});
    s[kListSortSymbol] = box(name + "_sort", kListSortBox, {90, 80, 100});
    s[kListCountSymbol] = box(name + "_count", kListCountBox, {40, 30, 50});
    s[kListMaxSymbol] = box(name + "_max", kListMaxBox, {40, 30, 50});
    return {name, std::move(s), kListSceneFrames};
}

std::vector<SampleScene> listScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < kListScenes; ++i) {
        const bool used = i <= 8 || i >= 12;
        const std::string name = "list_" + std::to_string(i);
        scenes.push_back(used ? listScene(name) : SampleScene{name, {uikit::spare(name, 0)}});
    }
    return scenes;
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

SampleScene newEffectScene() { return {"new_mark", {box("new_mark", kNewMarkBox, kNewMarkColour)}}; }

SampleScene memberScene() {
    return {"member_glow", {box("member_glow", kMemberGlowBox, kMemberGlowColour), uikit::spare("member_glow", 1)}};
}

void add(SampleDeployment& d) {
    d.addAnimation(CharacterSelectLayer::kMenuAnimation, listScenes()).downloaded();
    for (int attribute = 0; attribute <= 6; ++attribute)
        if (attribute == 0 || attribute == 6)
            d.addPicture(FlashManager::getPlateFileName('z', attribute), 120, 120,
                         attribute == 0 ? Colour{120, 120, 120} : kTakeOutColour, attribute == 0 ? "?" : "OUT")
                .downloaded();
    d.addPicture("png/party/face_unknown.png", 80, 80, {60, 60, 60}, "?").downloaded();
    d.addPicture("png/party/face_bg.png", 58, 32, {200, 190, 160}, "").downloaded();
    d.addPicture(kUsePlate, 120, 120, {20, 20, 20, 150}, "USE").downloaded();
    d.addPicture(kLeaderPlate, 120, 120, {90, 20, 20, 150}, "LEAD").downloaded();
    d.addPicture(kErrandPlate, 120, 120, {20, 40, 90, 150}, "OUT").downloaded();
    d.addPicture(kCostPlate, 120, 40, kCostPlateColour, "COST").downloaded();
    d.addPicture(kFavouriteMark, 24, 24, kFavouriteColour, "").downloaded();
    d.addPicture("png/parts/leader_A.png", 28, 24, {250, 200, 40}, "L").downloaded();
    d.addPicture("png/party/i_otsukai.png", 26, 26, {60, 120, 230}, "").downloaded();
    for (int i = 0; i < 10; ++i)
        d.addPicture(CharacterSelectLayer::getNumberSozai(i), 40, 40, kBadgeColour, number(i + 1)).downloaded();
    d.addPicture("png/party/sort_bar_00.png", kBarWidth, kBarHeight, kBarColour, "").downloaded();
    d.addPicture("png/party/sort_bar_02.png", kBarWidth, kBarHeight, kBarOnColour, "").downloaded();
    d.addPicture("png/party/sort_other_00.png", 60, 30, {40, 40, 40}, "").downloaded();
    d.addPicture("png/party/sort_other_01.png", 20, 20, {240, 240, 240}, "V").downloaded();
    d.addPicture("png/party/sort_other_02.png", 20, 20, {240, 240, 240}, ">").downloaded();
    d.addPicture("png/party/sort_other_03.png", 120, 28, {160, 160, 160}, "KIZUNA").downloaded();
    d.addPicture("png/party/sort_other_04.png", 120, 28, {240, 180, 60}, "KIZUNA").downloaded();
    d.addPicture("png/party/sort_other_05.png", 120, 28, {240, 120, 160}, "FAV").downloaded();
    d.addPicture("png/party/sort_other_06.png", 120, 28, {160, 160, 160}, "OTHER").downloaded();
    // The battle result's art carries the first five species' symbols.
    for (int species = 6; species <= world::kSpecies; ++species)
        d.addPicture("png/party/sort_symbol_" + number(species) + ".png", 28, 28, {150, 150, 220}, number(species))
            .downloaded();
    d.addPicture("png/menu/wall_menu.webp", SampleDeployment::kDesignWidth, SampleDeployment::kDesignHeight,
                 kListColour, "")
        .downloaded();
    // The confirmation popups' buttons the dialogs' art does not carry.
    for (const ConfirmButton& b : kConfirmButtons)
        d.addPicture(b.file, 180, 70, b.colour, b.label).downloaded();
    youkaiCompose::add(d);
}

}  // namespace sample::youkai
