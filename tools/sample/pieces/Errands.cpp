// The errand screens' artwork and the player of the errands' road: the scenes of "errand_menu" (the hub,
// the preparation, the progress, the result and the slot buttons of every kind and state), the start and
// great-success effects of "out_otukai", the pictures the screens put in, and the named player `errands`,
// whose third slot has come back and is collected (bringing a youkai new to the box) and sent out again. Downloaded: the screens show only
// after the download.

#include <string>
#include <vector>

#include "CharacterInfo.h"
#include "ErrandDetailLayer.h"
#include "ErrandDuringLayer.h"
#include "ErrandResultLayer.h"
#include "ErrandTopLayer.h"
#include "Pieces.h"
#include "SoundManager.h"

namespace sample::errands {

namespace {

using uikit::Box;
using uikit::box;
using uikit::spare;

constexpr int kFrames = 3;
constexpr Colour kTextColour{40, 40, 50};
constexpr Colour kGaugeBack{40, 40, 40};
constexpr Colour kBannerColour{200, 120, 60};
constexpr Colour kLevelColour{120, 60, 160};
constexpr Colour kIconColour{150, 150, 150};
constexpr Box kBannerBox{220, 880, 300, 60};
constexpr Box kLevelPictureBox{150, 880, 60, 60};
constexpr Box kLevelBox{540, 880, 80, 60};

std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}
// A clip's objects are counted from its last child: given in object order, stored the other way round.
SampleSymbol objectClip(const std::string& name, std::vector<SampleSymbol> objects) {
    return uikit::clip(name, std::vector<SampleSymbol>(objects.rbegin(), objects.rend()));
}
std::string file(const char* path) {
    const std::string p(path);
    return p.substr(p.rfind('/') + 1);
}

// The hub: the wall, the holders of each slot's three states in one place, the return button and the
// campaign line. The opening shows the wall alone.
SampleScene hubScene(const std::string& name, bool slots) {
    using T = ErrandTopLayer;
    std::vector<SampleSymbol> s = spares(name, T::kSymbolCampaign + 1);
    for (int k = 0; slots && k < 3; ++k)
        for (int state = 0; state < 3; ++state)
            s[static_cast<std::size_t>(T::kSlots[k].holders[state])] =
                box(name + "_slot_" + std::to_string(k + 1) + "_" + std::to_string(state), kSlotBoxes[k], kWallColour);
    s[T::kSymbolReturn] = box(name + "_return", kReturnBox, {230, 230, 230}, "btn_return.png");
    s[T::kSymbolCampaign] = box(name + "_campaign", kCampaignBox, kWallColour);
    return {name, std::move(s), kFrames};
}

// A slot button of a state: its clip holds the values of that state over the plate.
SampleScene slotScene(int kind, int state) {
    using T = ErrandTopLayer;
    const std::string n = "slot_" + std::to_string(kind) + "_" + std::to_string(state);
    std::vector<SampleSymbol> o = spares(n, state == 0 ? T::kIdlePlate + 1 : T::kRunningPlate + 1);
    const Colour plate = kStateColours[state];
    if (state == 0) {
        o[T::kIdleLevel] = box(n + "_level", {20, 100, 80, 40}, plate);
        o[T::kIdleMissing] = box(n + "_missing", {120, 100, 160, 40}, plate);
        o[T::kIdleDuration] = box(n + "_duration", {300, 100, 220, 40}, plate);
        o[T::kIdleGauge] = box(n + "_gauge", {20, 30, 520, 30}, kGaugeBack);
        o[T::kIdlePlate] = box(n + "_plate", kPlateBox, plate);
    } else {
        o[state == 1 ? T::kRunningFace : T::kFinishedFace] = box(n + "_face", kSlotFaceBox, plate);
        if (state == 1) o[T::kRunningRest] = box(n + "_rest", {300, 112, 220, 36}, plate);
        o[T::kRunningPlate] = box(n + "_plate", kPlateBox, plate);
    }
    return {n, {objectClip(n + "_clip", std::move(o))}, 1};
}

// The preparation's and the progress's scenes: the banner, the level, the return button, the youkai clip
// (face, time, material icons) and the button clip.
SampleScene errandScene(const std::string& name, bool during) {
    std::vector<SampleSymbol> s = spares(name, 8);
    s[2] = box(name + "_banner", kBannerBox, kBannerColour);
    s[3] = box(name + "_return", kReturnBox, {230, 230, 230}, "btn_return.png");
    s[6] = box(name + "_level_picture", kLevelPictureBox, kLevelColour);
    s[7] = box(name + "_level", kLevelBox, kWallColour);
    const Box time{200, 620, 180, 40};
    if (!during) {
        using D = ErrandDetailLayer;
        std::vector<SampleSymbol> y = spares(name + "_youkai", D::kYoukaiFirstMaterial + 1);
        y[D::kYoukaiFace] = box(name + "_face", kFaceBox, kWallColour);
        y[D::kYoukaiDuration] = box(name + "_duration", time, kTextColour);
        y[D::kYoukaiSecondMaterial] = box(name + "_material_2", kSecondMaterialBox, kIconColour);
        y[D::kYoukaiFirstMaterial] = box(name + "_material_1", kFirstMaterialBox, kIconColour);
        s[D::kSymbolYoukai] = objectClip(name + "_youkai", std::move(y));
        std::vector<SampleSymbol> b = spares(name + "_buttons", D::kButtonChoose + 1);
        b[D::kButtonNoPaid] = box(name + "_no_paid", kPaidBox, kNoButtonColour);
        b[D::kButtonPaid] = box(name + "_paid", kPaidBox, kPaidColour, file(D::kPaidPicture));
        b[D::kButtonNoStart] = box(name + "_no_start", kStartBox, kNoButtonColour);
        b[D::kButtonStart] = box(name + "_start", kStartBox, kStartColour, file(D::kStartPicture));
        b[D::kButtonChoose] = box(name + "_choose", kChooseBox, {200, 200, 200}, file(D::kChoosePicture));
        // The price sits on the paid button, over its picture.
        b[D::kButtonCost] = box(name + "_cost", {kPaidBox.left + 180, kPaidBox.bottom + 15, 70, 40}, kPaidColour);
        s[D::kSymbolButtons] = objectClip(name + "_buttons", std::move(b));
    } else {
        using G = ErrandDuringLayer;
        std::vector<SampleSymbol> y = spares(name + "_youkai", G::kYoukaiFirstMaterial + 1);
        y[G::kYoukaiFace] = box(name + "_face", kFaceBox, kWallColour);
        y[G::kYoukaiRest] = box(name + "_rest", time, kTextColour);
        y[G::kYoukaiSecondMaterial] = box(name + "_material_2", kSecondMaterialBox, kIconColour);
        y[G::kYoukaiFirstMaterial] = box(name + "_material_1", kFirstMaterialBox, kIconColour);
        s[G::kSymbolYoukai] = objectClip(name + "_youkai", std::move(y));
        std::vector<SampleSymbol> b = spares(name + "_buttons", G::kButtonShortcut + 1);
        b[G::kButtonShortcut] = box(name + "_shortcut", kPaidBox, kPaidColour, file(G::kShortcutPicture));
        b[G::kButtonCost] = box(name + "_cost", {kPaidBox.left + 180, kPaidBox.bottom + 15, 70, 40}, kPaidColour);
        s[G::kSymbolButtons] = objectClip(name + "_buttons", std::move(b));
    }
    return {name, std::move(s), kFrames};
}

// The result: the errand's picture, banner, level, gauge and points, the youkai clip, the materials clip
// and the item.
SampleScene resultScene(const std::string& name) {
    using R = ErrandResultLayer;
    std::vector<SampleSymbol> s = spares(name, R::kSymbolItemCount + 1);
    s[R::kSymbolPicture] = box(name + "_picture", {40, 780, 120, 80}, kBannerColour);
    s[2] = box(name + "_banner", kBannerBox, kBannerColour);
    s[6] = box(name + "_level_picture", kLevelPictureBox, kLevelColour);
    s[R::kSymbolLevel] = box(name + "_level", kLevelBox, kWallColour);
    s[R::kSymbolGauge] = box(name + "_gauge", {180, 800, 300, 30}, kGaugeBack);
    s[R::kSymbolPoints] = box(name + "_points", {500, 790, 120, 50}, kWallColour);
    std::vector<SampleSymbol> y = spares(name + "_youkai", R::kYoukaiFace + 1);
    y[R::kYoukaiFace] = box(name + "_face", {60, 560, 120, 130}, kWallColour);
    y[R::kYoukaiLevel] = box(name + "_youkai_level", {60, 520, 120, 30}, kWallColour);
    y[R::kYoukaiExperience] = box(name + "_experience", {220, 650, 200, 40}, kWallColour);
    const int stats[3] = {R::kYoukaiLife, R::kYoukaiAttack, R::kYoukaiDefense};
    const int gains[3] = {R::kYoukaiLifeGain, R::kYoukaiAttackGain, R::kYoukaiDefenseGain};
    for (int i = 0; i < 3; ++i) {
        const float row = 600 - 40.0f * i;
        y[static_cast<std::size_t>(stats[i])] = box(name + "_stat_" + std::to_string(i), {220, row - 40, 120, 34}, kWallColour);
        y[static_cast<std::size_t>(gains[i])] = box(name + "_gain_" + std::to_string(i), {360, row - 40, 120, 34}, kWallColour);
    }
    s[R::kSymbolYoukai] = objectClip(name + "_youkai", std::move(y));
    std::vector<SampleSymbol> m = spares(name + "_materials", R::kFirstMaterialIcon + 5);
    for (int k = 0; k < 5; ++k) {
        const float left = 40 + 115.0f * k;
        m[static_cast<std::size_t>(R::kFirstMaterialCount + k)] = box(name + "_count_" + std::to_string(k), {left, 280, 100, 34}, kWallColour);
        m[static_cast<std::size_t>(R::kFirstMaterialIcon + k)] = box(name + "_icon_" + std::to_string(k), {left, 330, 100, 100}, kIconColour);
    }
    s[R::kSymbolMaterials] = objectClip(name + "_materials", std::move(m));
    s[R::kSymbolItem] = box(name + "_item", kResultItemBox, kIconColour);
    s[R::kSymbolItemName] = box(name + "_item_name", kResultItemNameBox, kWallColour);
    s[R::kSymbolItemCount] = box(name + "_item_count", {380, 180, 100, 40}, kWallColour);
    return {name, std::move(s), kFrames};
}

std::vector<SampleScene> menuScenes() {
    std::vector<SampleScene> scenes;
    const auto unused = [&](int i) { return SampleScene{"unused_" + std::to_string(i), {spare("unused", i)}}; };
    scenes.push_back(unused(0));
    scenes.push_back(hubScene("hub_main", true));
    scenes.push_back(hubScene("hub_out_home", true));
    scenes.push_back(hubScene("hub_out", true));
    for (const char* n : {"detail_in", "detail_main", "detail_out"}) scenes.push_back(errandScene(n, false));
    for (const char* n : {"during_in", "during_main", "during_out"}) scenes.push_back(errandScene(n, true));
    for (const char* n : {"result_in", "result_main", "result_out"}) scenes.push_back(resultScene(n));
    for (int i = 13; i < 18; ++i) scenes.push_back(unused(i));
    for (int state = 0; state < 3; ++state)
        for (int kind = 1; kind <= 3; ++kind) scenes.push_back(slotScene(kind, state));
    for (int i = 27; i < ErrandTopLayer::kSceneIn; ++i) scenes.push_back(unused(i));
    scenes.push_back(hubScene("hub_in", false));
    return scenes;
}

std::string number(double n) { return std::to_string(static_cast<long long>(n)); }

// A slot as the errand calls send it: its progress and its current or last run.
std::string slot(int kind, int level, int experience, int status, const std::string& card, const std::string& log) {
    return "{\"errand\":{\"id\":\"e" + number(kind) + "\",\"errand_type\":" + number(kind) + ",\"level\":" +
           number(level) + ",\"experience\":" + number(experience) + ",\"status\":" + number(status) +
           ",\"character_id\":" + quoted(card) + "},\"log_errand\":" + log + "}";
}
std::string run(int kind, int level, int status, double start, const std::string& card) {
    return "{\"errand_type\":" + number(kind) + ",\"level\":" + number(level) + ",\"status\":" + number(status) +
           ",\"start_datetime\":" + number(start) + ",\"character_id\":" + quoted(card) + "}";
}
// The third slot collected: the run's log with what it brought; the youkai is home again, so the log
// no longer names it (the slot's own character_id still does).
std::string collectedRun() {
    const char* keys[5] = {"material_wood", "material_fire", "material_earth", "material_metal", "material_water"};
    std::string log = "{\"errand_type\":3,\"level\":1,\"experience\":0,\"status\":0,\"start_datetime\":" +
                      number(kFinishedStart) + ",\"great_success_flag\":0,\"errand_experience\":" + number(kPointsGained) +
                      ",\"character_experience\":" + number(kExperienceGained);
    for (int k = 0; k < 5; ++k) log += ",\"" + std::string(keys[k]) + "\":" + number(kMaterialsGained[k]);
    return log + ",\"obj_type\":5,\"obj_id\":" + quoted(kItemGained) + ",\"obj_num\":1}";
}
// The three slots with the third as given; the first idle, the second out as for the sample player.
std::string slots(const std::string& third) {
    const world::Errand& first = world::kErrands[0];
    const world::Errand& second = world::kErrands[1];
    return "{\"1\":" + slot(1, first.level, first.experience, 0, first.cardNo, "{}") + ",\"2\":" +
           slot(2, second.level, second.experience, 1, second.cardNo, run(2, second.level, 1, world::kErrandStart, second.cardNo)) +
           ",\"3\":" + third + "}";
}
// The player's counts after the collection: the sample player's materials with the gains.
std::string playerAfter() {
    const int before[5] = {120, 80, 60, 40, 100};
    const char* keys[5] = {"material_wood", "material_fire", "material_earth", "material_metal", "material_water"};
    std::string json = "{\"stamina\":20,\"next_heal_second\":180,\"gem\":" + number(servercalls::kGem) +
                       ",\"free_gem\":" + number(servercalls::kFreeGem) + ",\"money\":" + number(servercalls::kMoney);
    for (int k = 0; k < 5; ++k) json += ",\"" + std::string(keys[k]) + "\":" + number(before[k] + kMaterialsGained[k]);
    return json + "}";
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(ErrandTopLayer::kAnimation, menuScenes()).downloaded();
    std::vector<SampleScene> effects;
    effects.push_back({"great", {box("great", {120, 600, 400, 200}, {250, 200, 60})}, 6});
    for (int i = 1; i < ErrandDetailLayer::kStartedScene; ++i) effects.push_back({"unused_" + std::to_string(i), {spare("unused", i)}});
    effects.push_back({"started", {box("started", {70, 400, 500, 300}, kStartedColour)}, 8});
    d.addAnimation(ErrandDetailLayer::kStartAnimation, effects).downloaded();

    struct Picture {
        std::string path;
        Box size;
        Colour colour;
        const char* label;
    };
    std::vector<Picture> pictures = {
        {ErrandDetailLayer::kChoosePicture, kChooseBox, {200, 200, 200}, "CHOOSE"},
        {ErrandDetailLayer::kStartPicture, kStartBox, kStartColour, "START"},
        {ErrandDetailLayer::kPaidPicture, kPaidBox, kPaidColour, "NOW"},
        {ErrandDetailLayer::kPlatePicture, kFaceBox, {110, 110, 110}, "?"},
    };
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        pictures.push_back({"png/parts/tit_bnr_15" + std::to_string(1 + k) + ".png", kBannerBox, kBannerColour, ""});
        pictures.push_back({"png/parts/tit_bnr_15" + std::to_string(5 + k) + ".png", kBannerBox, kBannerColour, ""});
        pictures.push_back({"png/parts/erand_lv0" + n + ".png", kLevelPictureBox, kLevelColour, ""});
        pictures.push_back({"png/parts/errand_result_p0" + n + ".png", {0, 0, 120, 80}, kBannerColour, ""});
    }
    for (const char* gauge : ErrandTopLayer::kGauges) pictures.push_back({gauge, {0, 0, 100, 30}, {90, 220, 250}, ""});
    for (const Picture& p : pictures)
        d.addPicture(p.path, static_cast<int>(p.size.width), static_cast<int>(p.size.height), p.colour, p.label)
            .downloaded();

    // The cat's lines at a start and a collection, and the youkai's line when chosen for an errand;
    // packaged like the other voices, so that they sound without a voice download.
    for (int line : {7, 8}) d.addSound(SoundManager::voiceFileName("nekonavi", line), 0.3, 600 + 20 * line).packaged();
    for (const world::OwnedYoukai& y : world::kBox) {
        const std::string path = SoundManager::voiceFileName(y.characterId, 18);
        if (!d.file(path)) d.addSound(path, 0.3, 420).packaged();
    }

    // The player of the errands' road: the third slot back; after its collection it is idle at level 2
    // with the same youkai, after the start out again from the server time.
    const std::string finishedRun = run(3, 1, 1, kFinishedStart, kFinishedCard);
    const std::string collected = slot(3, 2, kPointsGained - 100, 0, kFinishedCard, collectedRun());
    const std::string sent = slot(3, 2, kPointsGained - 100, 1, kFinishedCard, run(3, 2, 1, kServerTime, kFinishedCard));
    SamplePlayer& p = d.player(kPlayer);
    // The plain reply has the slot back; the second and third calls see it collected and sent again.
    const std::string back = success(slots(slot(3, 1, 0, 1, kFinishedCard, finishedRun)));
    p.addReplies("ErrandService.getAllStatus", {back, success(slots(collected)), success(slots(sent)), back});
    const std::string item = ",\"item_data\":{\"mst_item_id\":" + quoted(kItemGained) + ",\"item_num\":" +
                             number(servercalls::kItemCount + 1) + "}";
    const std::string gained = ",\"new_character\":[{\"id\":" + quoted(kNewCardNo) + ",\"mst_character_id\":" +
                               quoted(kNewYoukaiId) +
                               ",\"status\":0,\"favorite\":0,\"level\":1,\"experience\":0,\"bond_level\":1,"
                               "\"bond_experience\":0,\"skill_level\":1,\"bonus_num\":0,\"skill_extension_num\":0}]";
    p.addReply("ErrandService.finishErrand", success(collected.substr(0, collected.size() - 1) + ",\"player\":" +
                                                     playerAfter() + item + gained + "}"));
    d.addPicture(CharacterInfo::getBodyFileName(kNewYoukaiId), 300, 400, kNewYoukaiBodyColour, kNewYoukaiId).downloaded();
    p.addReply("ErrandService.startErrand",
               success(sent.substr(0, sent.size() - 1) + ",\"player\":" + playerAfter() + "}"));
}

}  // namespace sample::errands
