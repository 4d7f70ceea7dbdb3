// The summon screens' artwork and the default player's summons: the scenes of "y_gacha_menu" (the top,
// the two confirmations plain and under a campaign, the ten pull's acquired souls), the charms of
// "y_gacha_charm", the start screens of "y_gacha_action", the souls of "out_summon" and "y_gacha_parts",
// the drum popup of the material summon, the buttons and pictures the screens put into them, and the
// replies of a single pull, an eleven-youkai pull and a material summon. Downloaded: the screens show
// only after the download.

#include <cstdio>
#include <string>
#include <vector>

#include "CharacterInfo.h"
#include "DrumDialog.h"
#include "NormalSummonLayer.h"
#include "Pieces.h"
#include "RareOneSummonLayer.h"
#include "RareSummonConfirmDialog.h"
#include "RareTenSoulParts.h"
#include "RareTenSummonLayer.h"
#include "SoundManager.h"
#include "SummonCard.h"
#include "SummonLayer.h"

namespace sample::gacha {

namespace {

using uikit::Box;
using uikit::box;
using uikit::spare;

std::string number(int n) { return std::to_string(n); }
// Returns the part behind the last slash. The pictures are registered under their full path, while
// the symbols built here carry the bare file name. Without a slash rfind returns npos, and npos +
// 1 wraps to 0, so the whole text comes back.
std::string file(const char* path) {
    const std::string p(path);
    return p.substr(p.rfind('/') + 1);
}
// Fills every index of a scene with a filler, so the callers overwrite only the symbols they need.
// The count must be larger than the highest index written afterwards, because the writes are not
// range checked.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}
SampleScene spareScene(const std::string& name) { return {name, {spare(name, 0)}, 1}; }

// --- y_gacha_menu ------------------------------------------------------------------------------------------

SampleScene topScene(const std::string& name, int length) {
    // The symbol constants of SummonLayer used below must all be smaller than 17.
    std::vector<SampleSymbol> s = spares(name, 17);
    s[0] = box(name + "_back", {0, 120, 640, 880}, kBackColour);
    s[1] = box(name + "_picture", kStripBox, {90, 70, 120}, SummonLayer::kTopPicture);
    s[SummonLayer::kSymbolMaterial] = box(name + "_material", kMaterialBox, {120, 160, 90}, file(SummonLayer::kMaterialPicture));
    s[SummonLayer::kSymbolContents] = box(name + "_contents", kContentsBox, {160, 120, 90}, file(SummonLayer::kContentsPicture));
    s[SummonLayer::kSymbolCount] = box(name + "_count", kCountBox, {30, 30, 40});
    s[SummonLayer::kSymbolLimit] = box(name + "_limit", kLimitBox, {30, 30, 40});
    s[SummonLayer::kSymbolHistory] = uikit::button(name + "_history", kHistoryBox, {70, 70, 90});
    s[SummonLayer::kSymbolRecipes] = uikit::button(name + "_recipes", kRecipesBox, {70, 70, 90});
    return {name, std::move(s), length};
}

// Serves the single and the ten pull, plain and under a campaign. The scenes differ only in name
// and length.
SampleScene confirmScene(const std::string& name, int length) {
    using C = RareSummonConfirmDialog;
    std::vector<SampleSymbol> s = spares(name, 12);
    s[0] = box(name + "_plate", kConfirmPlateBox, kConfirmColour);
    s[C::kSymbolCancel] = box(name + "_cancel", kConfirmCancelBox, {200, 200, 200}, file(C::kCancelPicture));
    s[C::kSymbolOk] = box(name + "_ok", kConfirmOkBox, {240, 160, 60}, file(C::kOkPicture));
    // Six number places stand in a row, 70 apart and 60 wide: symbol 6 starts at x 100 and symbol
    // 11 at x 450, which leaves a gap of 10 between neighbours.
    for (int k = 6; k <= 11; ++k)
        s[static_cast<std::size_t>(k)] = box(name + "_number_" + number(k), {100.0f + 70 * static_cast<float>(k - 6), 600, 60, 40}, {30, 30, 40});
    return {name, std::move(s), length};
}

// The ten pull's acquired scenes: soul places 10, 9, .. 1, 14 for souls 1 .. 11, the gems' clip on 11, the
// return button on 13.
SampleScene acquiredScene(const std::string& name, int length) {
    // Fifteen symbols are needed because the last soul takes index 14.
    std::vector<SampleSymbol> s = spares(name, 15);
    s[0] = box(name + "_back", {0, 120, 640, 880}, kBackColour);
    // The table maps a soul to its symbol. It counts down from 10 to 1 and then jumps to 14, as 0
    // is the background, 11 the gems and 13 the return button; 12 stays a filler.
    const int places[11] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 14};
    for (int i = 0; i < 11; ++i)
        s[static_cast<std::size_t>(places[i])] = box(name + "_soul_place_" + number(i), soulPlaceBox(i), {50, 40, 70});
    s[11] = uikit::clip(name + "_gems", {box(name + "_gems_place", {440, 880, 160, 40}, {30, 30, 40})});
    s[13] = box(name + "_return", kTenReturnBox, {230, 230, 230}, "btn_return.png");
    return {name, std::move(s), length};
}

// The position in this list is the scene's number, so the order is fixed: 0 to 2 the top, 3 to 8
// the plain confirmations, 14 to 19 the acquired scenes with a filler at 15, and 41 to 46 the
// campaign confirmations. The gaps are padded with fillers, which keep a scene added in a gap from
// moving the blocks behind it as long as the gap has room.
std::vector<SampleScene> menuScenes() {
    std::vector<SampleScene> scenes{topScene("top_in", kSceneFrames), topScene("top_wait", 1), topScene("top_out", kSceneFrames)};
    // A name containing "shown" marks the resting scene and gets one frame; the in and out scenes
    // get the full length.
    for (const char* n : {"one_in", "one_shown", "one_out", "ten_in", "ten_shown", "ten_out"})
        scenes.push_back(confirmScene(n, std::string(n).find("shown") != std::string::npos ? 1 : kSceneFrames));
    while (scenes.size() < 14) scenes.push_back(spareScene("menu_spare_" + number(static_cast<int>(scenes.size()))));
    // The padding just before ends at fourteen scenes, so this one gets number 14. The numbers
    // beside the following lines depend on that.
    scenes.push_back(acquiredScene("acquired_wait", 1));       // 14
    scenes.push_back(spareScene("menu_spare_15"));
    scenes.push_back(acquiredScene("acquired_in", kSceneFrames));     // 16
    scenes.push_back(acquiredScene("stone_in", kSceneFrames));        // 17
    scenes.push_back(acquiredScene("stone_shown", 1));                // 18
    scenes.push_back(acquiredScene("acquired_out", kSceneFrames));    // 19
    while (scenes.size() < 41) scenes.push_back(spareScene("menu_spare_" + number(static_cast<int>(scenes.size()))));
    // The second padding stops at 41 scenes, so these six take 41 to 46, in the same in, shown,
    // out order as the plain ones at 3 to 8.
    for (const char* n : {"one_campaign_in", "one_campaign_shown", "one_campaign_out", "ten_campaign_in",
                          "ten_campaign_shown", "ten_campaign_out"})
        scenes.push_back(confirmScene(n, std::string(n).find("shown") != std::string::npos ? 1 : kSceneFrames));
    return scenes;
}

// The charm scenes are numbered by the charms' effect values; each a small flame over the button.
std::vector<SampleScene> charmScenes() {
    std::vector<SampleScene> scenes;
    // Each box reaches from -20 to 20 both ways, so a charm is centred on the point where it is
    // placed. Sixteen scenes cover the numbers 0 to 15.
    for (int i = 0; i < 16; ++i)
        scenes.push_back({"charm_" + number(i), {box("charm_" + number(i), {-20, -20, 40, 40}, {250, 120, 40})}, 6});
    return scenes;
}

// --- y_gacha_action ----------------------------------------------------------------------------------------

SampleScene startScene(const std::string& name, int startSymbol, int length) {
    // The start button's index is a parameter because the single and the ten pull each name their
    // own. It has to be below 27 and differ from 0 and from the return button's index, or it would
    // replace one of them.
    std::vector<SampleSymbol> s = spares(name, 27);
    s[0] = box(name + "_picture", kStartPictureBox, {110, 60, 90});
    s[RareSummonStartLayer::kSymbolReturn] = box(name + "_return", kStartReturnBox, {230, 230, 230}, "btn_return.png");
    s[static_cast<std::size_t>(startSymbol)] = box(name + "_start", kStartBox, kStartColour, file(RareSummonStartLayer::kStartPicture));
    return {name, std::move(s), length};
}

std::vector<SampleScene> actionScenes() {
    std::vector<SampleScene> scenes;
    // Four fillers come first, so the single pull's scenes are 4 to 7 and the ten pull's 8 to 11.
    for (int i = 0; i < 4; ++i) scenes.push_back(spareScene("action_spare_" + number(i)));
    // Both indices are read from the layers' own kKind, so the button is drawn on the symbol that
    // the layer names.
    const int one = RareOneSummonLayer::kKind.symbolStart, ten = RareTenSummonLayer::kKind.symbolStart;
    scenes.push_back(startScene("one_in", one, kSceneFrames));
    scenes.push_back(startScene("one_wait", one, 1));
    scenes.push_back(startScene("one_out_start", one, kSceneFrames));
    scenes.push_back(startScene("one_out_return", one, kSceneFrames));
    scenes.push_back(startScene("ten_in", ten, kSceneFrames));
    scenes.push_back(startScene("ten_wait", ten, 1));
    scenes.push_back(startScene("ten_out_start", ten, kSceneFrames));
    scenes.push_back(startScene("ten_out_return", ten, kSceneFrames));
    return scenes;
}

// --- souls ---------------------------------------------------------------------------------------------------

std::vector<SampleScene> soulScenes() {
    // The filler takes scene 0, which makes the single soul scene 1 and the ten pull's souls scene
    // 2.
    std::vector<SampleScene> scenes{spareScene("soul_spare")};
    // Long enough for a touch to cut it short.
    scenes.push_back({"soul_one", {box("soul_back", {0, 120, 640, 880}, kBackColour), box("soul_one", kSoulBox, kBlueSoulColour, ::summon::kSoulPicture)}, 60});
    // The background is symbol 0, so soul i is symbol i + 1. The boxes come from soulPlaceBox, as
    // in the acquired scenes, so each soul appears in the same place on both screens.
    std::vector<SampleSymbol> ten{box("souls_back", {0, 120, 640, 880}, kBackColour)};
    for (int i = 0; i < kTenYoukai; ++i) {
        char picture[32];
        // File numbers start at 1 and have two digits: soul 0 uses summon_soul_01.png and soul 10
        // summon_soul_11.png. Such a name has 18 characters and fits the buffer with its
        // terminator.
        std::snprintf(picture, sizeof picture, "summon_soul_%02d.png", i + 1);
        ten.push_back(box("soul_ten_" + number(i), soulPlaceBox(i), kBlueSoulColour, picture));
    }
    scenes.push_back({"soul_ten", std::move(ten), 60});
    return scenes;
}

// A ten pull's soul, around its own origin: the soul, its face, the place of the new mark.
std::vector<SampleScene> partsScenes() {
    std::vector<SampleScene> scenes;
    // Makes nineteen scenes, 0 to 18, one for each pass of the loop, so that a scene's number
    // equals i.
    for (int i = 0; i <= 18; ++i) {
        const std::string n = "parts_" + number(i);
        // The new mark is a scene of its own, put over an opened soul.
        if (i == RareTenSoulParts::kSceneNewMark) {
            // The mark is 36 by 24 and centred on the origin, so whoever puts it over a soul
            // decides where it goes.
            scenes.push_back({n, {box(n + "_mark", {-18, -12, 36, 24}, kNewMarkColour)}, 1});
            // The new mark replaces the ordinary scene of this number. Without the continue a
            // second scene would be added and all later numbers would move up by one.
            continue;
        }
        // The coordinates are relative to the soul's centre: from -56 to 56 is 112, the size in
        // which the soul pictures are registered below. Scenes 0 and 12 have a single frame, the
        // others the full length.
        scenes.push_back({n,
                          {box(n + "_soul", {-56, -56, 112, 112}, kBlueSoulColour, ::summon::kSoulPicture),
                           box(n + "_face", {-30, -30, 60, 60}, {240, 220, 200}, "chara_test_icon_01.png"),
                           box(n + "_mark", {20, 30, 36, 24}, {250, 60, 120})},
                          i == 0 || i == 12 ? 1 : kSceneFrames});
    }
    return scenes;
}

// --- the material summon and its drum -------------------------------------------------------------------

SampleScene normalScene(const std::string& name, int length) {
    using N = NormalSummonLayer;
    // The return, start, icon and amount symbols of NormalSummonLayer must all lie below 33.
    std::vector<SampleSymbol> s = spares(name, 33);
    s[0] = box(name + "_back", {0, 120, 640, 880}, kBackColour);
    s[N::kSymbolReturn] = box(name + "_return", kStartReturnBox, {230, 230, 230}, "btn_return.png");
    s[N::kSymbolStart] = box(name + "_start", kNormalStartBox, kStartColour, file(N::kStartPicture));
    // m counts the five materials from 0, while attributeColour is given 1 to 5. The symbol
    // numbers are looked up in the layer's two tables, so they needn't be consecutive.
    for (int m = 0; m < 5; ++m) {
        s[static_cast<std::size_t>(N::kIconSymbols[m])] = box(name + "_icon_" + number(m), materialIconBox(m), uikit::attributeColour(m + 1));
        s[static_cast<std::size_t>(N::kAmountSymbols[m])] = box(name + "_amount_" + number(m), materialAmountBox(m), {30, 30, 40});
    }
    return {name, std::move(s), length};
}

std::vector<SampleScene> drumScenes() {
    std::vector<SampleScene> scenes;
    for (const char* n : {"drum_in", "drum_wait", "drum_out"}) {
        const std::string name(n);
        // The list is as long as the dialog's own symbol count, so every index of the dialog has
        // at least a filler.
        std::vector<SampleSymbol> s = spares(name, DrumDialog::kSymbolCount);
        s[0] = box(name + "_plate", {80, 300, 480, 520}, kConfirmColour);
        s[DrumDialog::kSymbolIcon] = box(name + "_icon", {110, 700, 80, 80}, {120, 160, 90}, "i_item_011.png");
        s[DrumDialog::kSymbolName] = box(name + "_name", {210, 720, 200, 40}, {200, 200, 200}, "d_name_001.png");
        s[DrumDialog::kSymbolAttribute] = box(name + "_attribute", {430, 720, 40, 40}, {200, 200, 200}, "i_att_001.png");
        // Three drums with three digits each fill nine consecutive symbols from kSymbolDigits on.
        // Drum 1, digit 2 has offset 3 * 1 + 2 = 5 and shows d_samp_num6.png, as the pictures
        // count from 1. The last offset is 8, so kSymbolDigits + 8 must stay below kSymbolCount.
        for (int d = 0; d < 3; ++d)
            for (int k = 0; k < 3; ++k)
                s[static_cast<std::size_t>(DrumDialog::kSymbolDigits + 3 * d + k)] =
                    box(name + "_digit_" + number(3 * d + k), drumDigitBox(d, k), {240, 240, 240},
                        "d_samp_num" + number(3 * d + k + 1) + ".png");
        s[DrumDialog::kSymbolOk] = box(name + "_ok", kDrumOkBox, {240, 160, 60}, file(DrumDialog::kOkPicture));
        s[DrumDialog::kSymbolCancel] = box(name + "_cancel", kDrumCancelBox, {200, 200, 200}, file(DrumDialog::kCancelPicture));
        scenes.push_back({name, std::move(s), name == "drum_wait" ? 1 : kSceneFrames});
    }
    return scenes;
}

// --- replies ---------------------------------------------------------------------------------------------------

std::string card(const std::string& cardNo, const std::string& characterId) {
    // Returns one member, the card number as key and the card as value, without braces around the
    // pair. The caller joins the members with commas inside an object. The number is repeated as
    // the card's id and must match the key.
    return quoted(cardNo) + ":{\"id\":" + quoted(cardNo) + ",\"mst_character_id\":" + quoted(characterId) +
           ",\"status\":0,\"favorite\":0,\"level\":1,\"experience\":0,\"bond_level\":1,\"bond_experience\":0,"
           "\"skill_level\":1,\"bonus_num\":0,\"skill_extension_num\":0}";
}

// Splits a total into gem and free_gem, filling the free part first up to kFreeGem. If that limit
// were 100, a total of 130 would give 30 and 100, and a total of 30 would give 0 and 30. The two
// counts always add up to the total.
std::string gems(int total) {
    const int free = total < servercalls::kFreeGem ? total : servercalls::kFreeGem;
    return "\"player\":{\"gem\":" + number(total - free) + ",\"free_gem\":" + number(free) + "}";
}

// Gives the id of the pull's youkai i. The first ten follow one another from kFirstYoukai + 30 to
// + 39. For i = 10 the offset is 30 - 11 = 19, so the eleventh lies outside that run and differs
// from the others.
std::string tenYoukai(int i) { return number(world::kFirstYoukai + 30 + (i < 10 ? i : -11)); }

// Adds a picture only if the deployment has no file at that path yet. The first one stays, and the
// size, colour and label of a later call are then ignored, so the order in which the pieces are
// added can decide which picture is shown.
void addPictureOnce(SampleDeployment& d, const std::string& path, int w, int h, Colour c, const std::string& label) {
    if (!d.file(path)) d.addPicture(path, w, h, c, label).downloaded();
}

}  // namespace

// Registers artwork, sounds and replies. The scene lists are built anew here and passed by number,
// so the layers' constants and the lists above have to agree.
void add(SampleDeployment& d) {
    d.addAnimation(SummonLayer::kAnimation, menuScenes()).downloaded();
    d.addAnimation(SummonLayer::kCharmAnimation, charmScenes()).downloaded();
    d.addAnimation(RareSummonStartLayer::kAnimation, actionScenes()).downloaded();
    d.addAnimation(::summon::kSoulAnimation, soulScenes()).downloaded();
    d.addAnimation("y_gacha_parts", partsScenes()).downloaded();
    d.addAnimation(NormalSummonLayer::kAnimation,
                   {normalScene("normal_in", kSceneFrames), normalScene("normal_wait", 1), normalScene("normal_out", kSceneFrames)})
        .downloaded();
    d.addAnimation(DrumDialog::kAnimation, drumScenes()).downloaded();

    // The buttons.
    d.addPicture(SummonLayer::kMaterialPicture, 260, 80, {120, 160, 90}, "MATERIAL").downloaded();
    d.addPicture(SummonLayer::kContentsPicture, 140, 56, {160, 120, 90}, "LIST").downloaded();
    d.addPicture(RareSummonStartLayer::kStartPicture, 300, 100, kStartColour, "START").downloaded();
    d.addPicture(RareSummonConfirmDialog::kOkPicture, 200, 80, {240, 160, 60}, "OK").downloaded();
    // Images 10000, 1 and 3 are drawn as the single pull's button; 10001 and 2, in the next line,
    // as the ten pull's.
    for (int image : {10000, 1, 3}) addPictureOnce(d, "png/gacha/gacha_button_" + number(image) + ".png", 260, 100, kPullColour, "ONE");
    for (int image : {10001, 2}) addPictureOnce(d, "png/gacha/gacha_button_" + number(image) + ".png", 260, 100, kTenPullColour, "TEN");
    for (int image = 1; image <= 3; ++image) {
        // The green part tells the three pictures apart: 100, 140 and 180, all within a byte. The
        // cast is needed because braces do not allow an int to be narrowed silently.
        addPictureOnce(d, "png/gacha/gacha_top_" + number(image) + ".webp", 640, 530, {90, static_cast<unsigned char>(60 + 40 * image), 140}, "TOP " + number(image));
        addPictureOnce(d, "png/banner/banner_" + number(image) + ".png", 600, 100, {200, 90, 150}, "BANNER " + number(image));
    }
    // The souls, their faces and the bodies of the youkai the pulls bring.
    for (const char* colour : {"blue", "gold"})
        for (const char* plus : {"", "_plus"})
            d.addPicture(std::string("png/parts/soul_") + colour + plus + ".png", 112, 112,
                         std::string(colour) == "gold" ? kGoldSoulColour : kBlueSoulColour, plus).downloaded();
    // Six more souls, each rank with and without the plus. They share the gold colour, and the
    // label carries only the rank.
    for (const char* rank : {"SSR", "UR", "EXR"})
        for (const char* plus : {"", "_plus"})
            d.addPicture(std::string("png/parts/soul_") + rank + plus + ".png", 112, 112, kGoldSoulColour, rank).downloaded();
    d.addPicture(CharacterInfo::getBodyFileName(kSingleYoukai), 300, 400, kSummonedBodyColour, kSingleYoukai).downloaded();
    // The bodies use the same tenYoukai ids as the reply at the end, so each youkai that the pull
    // brings has a picture.
    for (int i = 0; i < kTenYoukai; ++i) {
        const std::string id = tenYoukai(i);
        // The single pull's youkai got its body just above with its id as label, so it is passed
        // over here should the ten pull bring it too.
        if (id != kSingleYoukai) addPictureOnce(d, CharacterInfo::getBodyFileName(id), 300, 400, kSummonedBodyColour, id);
    }
    // The material summon's pictures.
    d.addPicture(NormalSummonLayer::kGaugePicture, 640, 8, {250, 230, 120}, "").downloaded();
    d.addPicture(NormalSummonLayer::kVertexPicture, 30, 30, kVertexColour, "").downloaded();
    d.addPicture(DrumDialog::kOkPicture, 180, 70, {240, 160, 60}, "OK").downloaded();
    // The digit is appended to a fixed stem, so material 1 gives i_item_011.png, d_name_001.png
    // and i_att_001.png, the names that the drum scenes use. This works only for one-digit
    // materials.
    for (int m = 1; m <= 5; ++m) {
        // The item icon is added only if it is not there yet, while the name and attribute
        // pictures are added without that check.
        addPictureOnce(d, "png/item/i_item_01" + number(m) + ".png", 80, 80, uikit::attributeColour(m), number(m));
        d.addPicture("png/summon/d_name_00" + number(m) + ".png", 200, 40, {200, 200, 200}, number(m)).downloaded();
        d.addPicture("png/summon/i_att_00" + number(m) + ".png", 40, 40, uikit::attributeColour(m), number(m)).downloaded();
    }
    // Each digit exists in two sets, b and r, named d_num_b00.png to d_num_b09.png and likewise
    // for r. Only the r set uses the red colour.
    for (int digit = 0; digit <= 9; ++digit) {
        d.addPicture("png/summon/d_num_b0" + number(digit) + ".png", 80, 80, {240, 240, 240}, number(digit)).downloaded();
        d.addPicture("png/summon/d_num_r0" + number(digit) + ".png", 80, 80, kRedDigitColour, number(digit)).downloaded();
    }
    // The guide cat's summon voices.
    for (int cue : {::summon::kNaviCuePlain, ::summon::kNaviCueRare})
        d.addSound(SoundManager::voiceFileName(::summon::kNaviVoice, cue), 0.3, 500).packaged();

    // A single pull under the single campaign uses it up; the ten campaign's pull brings eleven youkai
    // and takes the gems that were left.
    d.addReplyFor("GachaService.GemGacha", "gc1",
                  success("{" + gems(kGemsAfterSingle) + ",\"character_data\":{" + card(kSingleCardNo, kSingleYoukai) +
                          "},\"gacha_campaign\":{\"gc1\":3}}"));
    // Collects the eleven cards as members of one object. The card numbers count up from
    // kTenFirstCardNo, so no key occurs twice, and the comma is left out before the first.
    std::string eleven;
    for (int i = 0; i < kTenYoukai; ++i)
        eleven += (i ? "," : "") + card(number(kTenFirstCardNo + i), tenYoukai(i));
    // Both pulls call the same action and are told apart by the campaign id, gc1 or gc2. Each
    // reply also names the gems that remain and that campaign's new value, so the three parts must
    // be changed together.
    d.addReplyFor("GachaService.GemGacha", "gc2",
                  success("{" + gems(kGemsAfterTen) + ",\"character_data\":{" + eleven + "},\"gacha_campaign\":{\"gc2\":1}}"));
}

}  // namespace sample::gacha
