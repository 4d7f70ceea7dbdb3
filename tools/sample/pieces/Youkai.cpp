// The youkai management screens' artwork: the youkai list animation (the member picker's scenes, the
// list screen's, and the other pickers'), the plates, marks, badges and partition bars the list draws,
// and the shared parts' "new" effect and member highlight. Downloaded: the screens open after the
// download. The compose, party and evolution artwork and replies come from youkaiCompose::add.

#include <regex>
#include <cstdio>
#include <string>
#include <vector>

#include "CharacterDetailEntityLayer.h"
#include "CharacterInfo.h"
#include "CharacterSelectLayer.h"
#include "DeckLayer.h"
#include "YoukaiSaleSelectLayer.h"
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

// The youkai menu's scenes: the backdrop, the five button places, the bonus place beside the compose
// button (9) and two decorations the menu takes away (7, 8).
SampleScene menuScene(const std::string& name) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kMenuSymbols; ++i) s.push_back(uikit::spare(name, i));
    s[0] = box(name + "_back", kListBackBox, kListColour);
    for (int b = 0; b < 5; ++b)
        s[static_cast<std::size_t>(b + 1)] = box(name + "_button_" + number(b + 1), kMenuButtonBoxes[b], {80, 70, 90});
    s[7] = box(name + "_deco_7", {20, 140, 40, 40}, {200, 200, 60});
    s[8] = box(name + "_deco_8", {580, 140, 40, 40}, {200, 200, 60});
    s[9] = box(name + "_bonus", kMenuBonusBox, {200, 200, 60});
    return {name, std::move(s), kListSceneFrames};
}

// The detail page's scenes: the sheet, the face place, the stat lines, the gauges, the texts and the
// buttons' places (CharacterDetailEntityLayer names the symbols).
SampleScene detailScene(const std::string& name) {
    using E = CharacterDetailEntityLayer;
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kDetailSymbols; ++i) s.push_back(uikit::spare(name, i));
    s[0] = box(name + "_sheet", kDetailSheetBox, kDetailColour);
    s[1] = box(name + "_particle", {300, 860, 40, 40}, kDetailColour);
    s[E::kSymbolFace] = box(name + "_face", {60, 700, 120, 130}, {80, 80, 100});
    for (int i = E::kSymbolLevel; i <= E::kSymbolCost; ++i)
        s[static_cast<std::size_t>(i)] =
            box(name + "_stat_" + number(i), {360, 820 - 40.0f * static_cast<float>(i - E::kSymbolLevel), 180, 30}, {50, 60, 80});
    s[E::kSymbolAttribute] = box(name + "_attribute", {200, 800, 40, 40}, {50, 60, 80});
    s[E::kSymbolBondGauge] = box(name + "_bond", kDetailBondBox, {30, 30, 40});
    s[E::kSymbolExpGauge] = box(name + "_exp", kDetailExpBox, {30, 30, 40});
    s[E::kSymbolBondIcons] = box(name + "_bonds", kDetailBondIconsBox, kDetailColour);
    s[E::kSymbolUchouten] = box(name + "_uchouten", kDetailUchoutenBox, {0, 0, 0, 0});
    s[E::kSymbolSub] = box(name + "_sub", kDetailSubBox, kDetailColour);
    s[E::kSymbolName] = box(name + "_name", {60, 900, 400, 40}, kDetailColour);
    s[E::kSymbolVoice] = box(name + "_voice", {60, 610, 300, 24}, kDetailColour);
    s[E::kSymbolLoupe] = box(name + "_loupe", {200, 720, 40, 40}, {90, 90, 90});
    s[E::kSymbolSpeaker] = box(name + "_speaker", {200, 670, 40, 40}, {90, 90, 90});
    s[E::kSymbolReturn] = box(name + "_return", kDetailReturnBox, {90, 80, 100});
    s[E::kSymbolFavorite] = box(name + "_favorite", kDetailFavoriteBox, {90, 80, 100});
    s[E::kSymbolSkill] = box(name + "_skill", {60, 450, 520, 60}, kDetailColour);
    s[E::kSymbolLeaderSkill] = box(name + "_leader", {60, 380, 520, 60}, kDetailColour);
    return {name, std::move(s), kListSceneFrames};
}

std::vector<SampleScene> detailPartsScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < CharacterDetailEntityLayer::kSwitchOffScene; ++i)
        scenes.push_back({"detail_parts_" + number(i), {uikit::spare("detail_parts", i)}});
    // The skill's uchouten panels, of one to five slots.
    for (int n = 1; n <= CharacterDetailEntityLayer::kUchoutenSlotsMax; ++n) {
        // A short name: the panel's label stays clear of the slots.
        std::vector<SampleSymbol> s{box("u", {-205, -30, 410, 60}, {40, 30, 60})};
        for (int i = 0; i < n; ++i) s.push_back(box("uchouten_slot_" + number(i), detailUchoutenSlot(i), {0, 0, 0, 0}));
        scenes[static_cast<std::size_t>(n)] = {"uchouten_" + number(n), std::move(s)};
    }
    scenes.push_back({"favorite_off", {box("favorite_off", {-40, -20, 80, 40}, kFavoriteOffColour)}, 3});
    scenes.push_back({"favorite_on", {box("favorite_on", {-40, -20, 80, 40}, kFavoriteOnColour)}, 3});
    return scenes;
}


// The bonus effects: scene n is the effect of number n.
std::vector<SampleScene> effectScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < kEffectScenes; ++i)
        scenes.push_back({"effect_" + number(i), {box("effect_" + number(i), {-40, -15, 80, 30}, kEffectColour)}, kEffectFrames});
    // The quest screens' badges play the effect numbers of the world's special periods: symbol 0 the
    // badge, symbol 1 the point a charm is laid on.
    for (int i = kEffectScenes; i < quests::kCharmScenes; ++i)
        scenes.push_back({"charm_" + number(i),
                          {box("charm_" + number(i), {-40, -15, 80, 30}, quests::kCharmColour), uikit::spare("charm_" + number(i), 1)},
                          kEffectFrames});
    return scenes;
}

}  // namespace

// A scene of the sale panel (6 in, 7 wait, 8 out of "character_list_popup", which the compose piece
// writes): its frame, the clear and sell places, the five elements' amounts and above them their icons.
SampleScene salePanelScene(int index) {
    const std::string name = "panel_" + number(index);
    std::vector<SampleSymbol> s{box(name + "_frame", kPanelBox, {50, 60, 70}),
                                box(name + "_clear", kPanelClearBox, {90, 80, 100}),
                                box(name + "_sell", kPanelSellBox, {90, 80, 100})};
    for (int e = 0; e < 5; ++e)
        s.push_back(box(name + "_amount_" + number(e), {20.0f + 120 * e, 248, 110, 52}, {40, 40, 50}));
    for (int e = 0; e < 5; ++e) s.push_back(box(name + "_icon_" + number(e), salePanelIconBox(e), {40, 40, 50}));
    return {name, std::move(s), kListSceneFrames};
}

namespace {

// The player's record after the road's sale: its five materials at their new amounts.
std::string playerAfterSale() {
    static const char* const keys[5] = {"material_wood", "material_fire", "material_earth", "material_metal", "material_water"};
    std::string record = servercalls::player();
    for (int e = 0; e < 5; ++e)
        record = std::regex_replace(record, std::regex("\"" + std::string(keys[e]) + "\":[0-9]+"),
                                    "\"" + std::string(keys[e]) + "\":" + number(kMaterialsAfterSale[e]));
    return record;
}

// The detail page's three scenes, then the party screen's leader-skill balloon further on: its frame,
// then the places of the page leader's heading and description and of the helper leader's.
std::vector<SampleScene> detailMenuScenes() {
    namespace q = quests;
    std::vector<SampleScene> scenes{detailScene("detail_in"), detailScene("detail_wait"), detailScene("detail_out")};
    std::vector<SampleSymbol> balloon{box("leader_balloon_frame", q::kLeaderBalloonBox, q::kLeaderBalloonColour)};
    for (int i = 0; i < 4; ++i)
        balloon.push_back(box("leader_balloon_text_" + number(i), q::kLeaderBalloonTexts[i],
                              i % 2 == 0 ? q::kLeaderBalloonHeadingColour : q::kLeaderBalloonColour));
    const int in = q::kLeaderBalloonScenes[0], wait = q::kLeaderBalloonScenes[1], out = q::kLeaderBalloonScenes[2];
    for (int i = static_cast<int>(scenes.size()); i <= out; ++i) {
        if (i == in || i == out) scenes.push_back({"leader_balloon_" + number(i), balloon, q::kSceneFrames});
        else if (i == wait) scenes.push_back({"leader_balloon_wait", balloon, 1});
        else scenes.push_back({"detail_spare_" + number(i), {uikit::spare("detail_spare", i)}, 1});
    }
    return scenes;
}

}  // namespace

SampleScene newEffectScene() { return {"new_mark", {box("new_mark", kNewMarkBox, kNewMarkColour)}}; }

SampleScene memberScene() {
    return {"member_glow", {box("member_glow", kMemberGlowBox, kMemberGlowColour), uikit::spare("member_glow", 1)}};
}

void add(SampleDeployment& d) {
    d.addAnimation(CharacterSelectLayer::kMenuAnimation, listScenes()).downloaded();
    d.addPicture("png/button/btn_rgr_l007.png", 180, 70, {200, 140, 90}, "CLEAR").downloaded();
    d.addAnimation(CharacterDetailEntityLayer::kAnimation, detailMenuScenes()).downloaded();
    d.addAnimation(CharacterDetailEntityLayer::kPartsAnimation, detailPartsScenes()).downloaded();
    // The uchouten kinds' small icons, by their image ids.
    for (int id = 1; id <= 3; ++id) {
        char file[40];
        std::snprintf(file, sizeof file, "png/parts/i_uchouten%03d.png", id);
        d.addPicture(file, 40, 40, kUchoutenIconColour, number(id)).downloaded();
    }
    d.addPicture("png/parts/detail_exp_gage_01.png", 200, 12, kExpGaugeColour, "").downloaded();
    d.addPicture("png/parts/detail_kizuna_gage_02.png", 200, 12, kBondGaugeColour, "").downloaded();
    d.addPicture("png/parts/detail_kizuna_gage_03.png", 200, 12, {250, 200, 60}, "").downloaded();
    d.addPicture("png/parts/config_loupe.png", 40, 40, {200, 200, 200}, "Q").downloaded();
    d.addPicture("png/button/config_speaker.png", 40, 40, {200, 200, 200}, "V").downloaded();
    // The box's kinds stand whole in the new-youkai page and the magnifier's view.
    for (const world::OwnedYoukai& y : world::kBox)
        d.addPicture(CharacterInfo::getBodyFileName(y.characterId), 300, 400, kBodyColour, y.characterId).downloaded();
    d.addAnimation(DeckLayer::kAnimation, {menuScene("menu_in"), menuScene("menu_wait"), menuScene("menu_out")})
        .downloaded();
    d.addAnimation(DeckLayer::kPartsAnimation, {{"parts_0", {uikit::spare("menu_parts", 0)}},
                                                {"parts_1", {box("menu_parts_1", {0, 0, 120, 40}, {90, 90, 90})}}})
        .downloaded();
    d.addAnimation(DeckLayer::kEffectAnimation, effectScenes()).downloaded();
    for (int b = 0; b < 5; ++b)
        d.addPicture("png/button/btn_form00" + number(b + 1) + ".png", static_cast<int>(kMenuButtonBoxes[b].width),
                     static_cast<int>(kMenuButtonBoxes[b].height), kMenuButtonColours[b], kMenuButtonLabels[b])
            .downloaded();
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
    // The confirmation popups' buttons the dialogs' art does not carry.
    for (const ConfirmButton& b : kConfirmButtons)
        d.addPicture(b.file, 180, 70, b.colour, b.label).downloaded();
    SamplePlayer& firstCompose = d.player(kFirstComposePlayer);
    firstCompose.addReply("QorService.checkTallowinId", success(account::platformRecord(kFirstComposeExtraTutorial)));
    firstCompose.addReply("QorService.GetTallowin", success(account::platformRecord(kFirstComposeExtraTutorial)));
    firstCompose.addReply("PlayerService.getLoginBonus", success("", 10001));
    firstCompose.addReply("PlayerService.getNewInformation",
                          success("{\"presentbox\":0,\"new_friend\":0,\"pending_friend\":0,\"mission\":0,"
                                  "\"next_pickup_time\":" +
                                  std::to_string(static_cast<long long>(kServerTime + 1800)) + "}"));
    // The player's one sale is the road's (an ids text cannot name a reply file of its own).
    firstCompose.addReply("CharacterService.sellCharacter", success("{\"player\":" + playerAfterSale() + "}"));
    youkaiCompose::add(d);
}

}  // namespace sample::youkai
