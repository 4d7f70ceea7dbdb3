// The battle result scenes' artwork (the panels' animation, its popups and items, the card effect and the
// bond ending), their pictures and sounds, and the won battle of the player in a quest: one rank up, a
// youkai new to the picture book, the party's records raised, a helper who is not a friend yet.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BattleResultScene.h"
#include "BondEffectScene.h"
#include "CharacterInfo.h"
#include "Pieces.h"
#include "ResultEffectLayer.h"

namespace sample::battleresult {

namespace {

using uikit::box;

constexpr Colour kPlace{70, 70, 90};
constexpr int kColumns = 4;
constexpr float kCellWidth = 150, kCellHeight = 100, kCellStep = 158, kRowStep = 130;

std::string number(int n) { return std::to_string(n); }

Colour shade(int i) {
    return {static_cast<unsigned char>(60 + (i * 37) % 120), static_cast<unsigned char>(70 + (i * 53) % 110),
            static_cast<unsigned char>(90 + (i * 29) % 100)};
}

SampleScene gridScene(const std::string& name, int symbols, int length) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < symbols; ++i) s.push_back(box(name + "_" + number(i), symbolBox(i), shade(i)));
    return {name, std::move(s), length};
}

// The ranking panel's bonus titles and total clips hold seven small objects each, inside their cell.
SampleScene rankingShown() {
    SampleScene scene = gridScene("result_ranking", kMenuSymbols, 1);
    std::vector<int> clips(std::begin(kBonusTitles), std::end(kBonusTitles));
    for (int c = kFirstTotalClip; c < kFirstTotalClip + kTotalClips; ++c) clips.push_back(c);
    for (int c : clips) {
        const uikit::Box b = symbolBox(c);
        std::vector<SampleSymbol> objects;
        for (int o = 0; o < kTotalClipObjects; ++o)
            objects.push_back(box("clip_" + number(c) + "_" + number(o),
                                  {b.left + 20.0f * static_cast<float>(o), b.bottom, 18, 30}, shade(o)));
        scene.symbols[static_cast<std::size_t>(c)] = uikit::clip("clip_" + number(c), std::move(objects));
    }
    return scene;
}

std::vector<SampleScene> menuScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < kMenuScenes; ++i) {
        const bool shown = i == 1 || i == 4 || i == 7 || i == 9 || i == 12 || i == 15 || i == 18 || i == 24;
        const std::string name = "result_" + number(i);
        if (i == BattleResultScene::kMenuRankingShown)
            scenes.push_back(rankingShown());
        else if (i >= BattleResultScene::kMenuGradeIn)
            scenes.push_back(gridScene(name, kGradeObjects, shown ? 1 : kSceneFrames));
        else
            scenes.push_back(gridScene(name, kMenuSymbols, shown ? 1 : kSceneFrames));
    }
    return scenes;
}

// Scenes with content where the list names them, a spare box elsewhere.
std::vector<SampleScene> sparseScenes(const std::string& prefix, int count, const std::vector<int>& used, int symbols) {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < count; ++i) {
        const bool isUsed = std::find(used.begin(), used.end(), i) != used.end();
        scenes.push_back(isUsed ? gridScene(prefix + number(i), symbols, kSceneFrames)
                                : SampleScene{prefix + number(i), {box(prefix + "spare", {0, 0, 4, 4}, kPlace)}, 1});
    }
    return scenes;
}

// An item of the panels: its plate and its face, around its own origin.
std::vector<SampleScene> partsScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i <= BattleResultScene::kPartsRevealed; ++i)
        scenes.push_back({"parts_" + number(i),
                          {box("parts_plate_" + number(i), {-60, -60, 120, 120}, {200, 180, 120}),
                           box("parts_face_" + number(i), {-50, -50, 100, 100}, {240, 240, 240})},
                          i == BattleResultScene::kPartsRevealed ? 1 : kSceneFrames});
    return scenes;
}

std::vector<SampleScene> cardEffectScenes() {
    std::vector<SampleScene> scenes = sparseScenes("gocon_", 4, {2, 3}, kCardEffectSymbols);
    scenes[0] = youkaiCompose::soulScene();
    for (SampleScene& evolution : youkaiCompose::evolutionScenes()) scenes.push_back(std::move(evolution));
    scenes[2].symbols[16].image = ResultEffectLayer::kRarityPicture;
    scenes[3].symbols[9].image = ResultEffectLayer::kRarityPicture;
    scenes[3].length = 1;
    // The summons' card fills the card scenes by picture name: the body and the attribute plate where the
    // card effect puts them, and the first stage's scene also serves as the summoned card's way out (its
    // names on 8 and 9, the decoration of 10 to 12).
    scenes[2].symbols[9].image = "100050_out_body.png";
    scenes[2].symbols[15].image = "attribute_1.png";
    scenes[3].symbols[4].image = "100050_out_body.png";
    scenes[3].symbols[8].image = "attribute_1.png";
    for (std::size_t i = scenes[4].symbols.size(); i < 13; ++i)
        scenes[4].symbols.push_back(uikit::spare(scenes[4].name, static_cast<int>(i)));
    return scenes;
}

std::vector<SampleScene> bondEndScenes() {
    std::vector<SampleScene> scenes;
    for (int i = 0; i < 2; ++i) {
        SampleScene s = gridScene("kizuna_end_" + number(i), kBondEndPictures, i == 0 ? kSceneFrames : 1);
        s.symbols[0].image = BondEffectScene::kBustPicture;
        for (int b = 0; b < kBondEndButtons; ++b) {
            SampleSymbol button = box("kizuna_btn_" + number(b), {20.0f + 40 * static_cast<float>(b), 20, 36, 36}, {200, 90, 60});
            button.kind = SampleSymbol::Kind::Button;
            s.symbols.push_back(button);
        }
        scenes.push_back(std::move(s));
    }
    return scenes;
}

std::string youkaiRecord(const std::string& cardNo, const std::string& characterId, int level, int experience) {
    return "{\"id\":" + quoted(cardNo) + ",\"mst_character_id\":" + quoted(characterId) +
           ",\"status\":0,\"favorite\":0,\"level\":" + number(level) + ",\"experience\":" + number(experience) +
           ",\"bond_level\":1,\"bond_experience\":" + number(kBondExperience) +
           ",\"skill_level\":1,\"bonus_num\":0,\"skill_extension_num\":0}";
}

// The reply part of the ranking values: all zero outside a ranking quest.
std::string rankingValues(const RankingWin& r) {
    auto list = [](std::initializer_list<int> types) {
        std::string out;
        for (int t : types) out += (out.empty() ? "" : ",") + number(t);
        return "[" + out + "]";
    };
    return "\"max_damage_bonus\":" + number(r.maxDamageBonus) + ",\"movement_count_bonus\":" +
           number(r.movementCountBonus) + ",\"character_count_bonus\":" + number(r.characterCountBonus) +
           ",\"battle_grade_id\":" + number(r.gradeId) + ",\"attribute_bonus\":" + number(r.attributeBonus) +
           ",\"species_bonus\":" + number(r.speciesBonus) + ",\"time_bonus\":" + number(r.timeBonus) +
           ",\"accumulated_total_point\":" + number(r.accumulatedTotal) + ",\"attribute_bonus_type\":" +
           (r.attributeBonus ? list({kRankingBonusAttribute}) : "[]") +
           ",\"species_bonus_type\":" + (r.speciesBonus ? list({kRankingBonusSpecies[0], kRankingBonusSpecies[1]}) : "[]");
}

// A won battle of the sample's party: its experience, materials and money, the area-clear and new-enemy
// flags, the new youkai inserted, the party's records updated, the player one rank up.
std::string wonBattle(const RankingWin& ranking) {
    const world::Party& party = world::kParties[0];
    std::string updated;
    for (const char* card : party.cards) {
        if (std::string(card) == "0") continue;
        for (const world::OwnedYoukai& y : world::kBox)
            if (std::string(y.cardNo) == card)
                updated += std::string(updated.empty() ? "" : ",") + quoted(card) + ":" +
                           youkaiRecord(card, y.characterId, y.level, kPartyExperience);
    }
    return "{\"battle_result\":{\"player_experience\":" + number(kPlayerExperience) +
           ",\"character_experience\":" + number(kPartyExperience) + ",\"bond_experience\":" + number(kBondExperience) +
           ",\"material_wood\":" + number(kMaterials[0]) + ",\"material_fire\":" + number(kMaterials[1]) +
           ",\"material_earth\":" + number(kMaterials[2]) + ",\"material_metal\":" + number(kMaterials[3]) +
           ",\"material_water\":0,\"material_high_wood\":0,\"material_high_fire\":0,\"material_high_earth\":0,"
           "\"material_high_metal\":0,\"material_high_water\":0,\"material_high_unattribute\":0,\"money\":" +
           number(kMoney) +
           ",\"normal_quest_area_clear\":1,\"normal_quest_local_enemy_complete\":0,"
           "\"normal_quest_new_local_enemy\":1,\"bond_quest_clear\":0,\"special_quest_all_clear\":0,"
           "\"new_bond_quest\":0,\"new_character\":[{\"drop_mst_character_id\":" +
           quoted(kNewYoukaiId) + ",\"drop_character_level\":1}]},\"character_data_insert\":[" +
           youkaiRecord(kNewCardNo, kNewYoukaiId, 1, 0) + "],\"character_data_update\":{" + updated +
           "},\"player\":" + servercalls::player(kNewRank) + "," + rankingValues(ranking) + "}";
}

// The voices the result scenes play: the party's level-up, bond level-up and bond ending, and the card
// effect of the party's youkai and of the new one. Packaged, like the leaders' greetings, so that they
// sound without a voice download.
void addVoices(SampleDeployment& d) {
    auto voice = [&d](const std::string& characterId, int kind) {
        char name[16];
        std::snprintf(name, sizeof name, "_%03d.mp3", kind);
        d.addSound("voice/" + characterId + name, 0.3, 280 + 10 * kind).packaged();
    };
    for (const char* card : world::kParties[0].cards)
        for (const world::OwnedYoukai& y : world::kBox)
            if (std::string(y.cardNo) == card)
                for (int kind : kPartyVoiceKinds) voice(y.characterId, kind);
    voice(kNewYoukaiId, ResultEffectLayer::kVoiceKind);
}

}  // namespace

uikit::Box symbolBox(int i) {
    return {10 + kCellStep * static_cast<float>(i % kColumns), 950 - kRowStep * static_cast<float>(i / kColumns),
            kCellWidth, kCellHeight};
}

void add(SampleDeployment& d) {
    d.addAnimation(BattleResultScene::kMenuAnimation, menuScenes()).downloaded();
    d.addAnimation(BattleResultScene::kPopupAnimation, sparseScenes("result_popup_", 14, {0, 1, 3, 4, 5, 7, 11, 13}, 8))
        .downloaded();
    d.addAnimation(BattleResultScene::kPartsAnimation, partsScenes()).downloaded();
    d.addAnimation(ResultEffectLayer::kAnimation, cardEffectScenes()).downloaded();
    d.addAnimation(BondEffectScene::kAnimation, bondEndScenes()).downloaded();

    for (int g = 1; g <= 4; ++g)
        d.addPicture("png/parts/kizuna_exp_gage_0" + number(g) + ".png", kGaugeWidth, kGaugeHeight,
                     g == 1 ? Colour{90, 200, 250} : g == 2 ? Colour{250, 120, 180} : Colour{30, 30, 40}, "")
            .downloaded();
    d.addPicture(kPlayerGaugePicture, kGaugeWidth, kGaugeHeight, {250, 200, 60}, "").downloaded();
    for (const char* title : {BattleResultScene::kSpeciesTitlePicture, BattleResultScene::kAttributeTitlePicture})
        d.addPicture(title, 140, 40, {200, 120, 200}, "BONUS").downloaded();
    for (const char* rarity : {"N", "R", "SR", "SSR", "UR", "EXR"})
        d.addPicture(std::string("png/parts/rarity_156x82_") + rarity + ".png", 156, 82, {240, 220, 60}, rarity)
            .downloaded();
    // The attribute plates of the card effect and of the ranking's attribute bonus.
    for (int attribute = 1; attribute <= uikit::kAttributes; ++attribute)
        d.addPicture("png/parts/attribute_" + number(attribute) + ".png", 40, 40, uikit::attributeColour(attribute), "")
            .downloaded();
    for (int species = 1; species <= 5; ++species)
        d.addPicture("png/party/sort_symbol_" + number(species) + ".png", 28, 28, {150, 150, 220}, number(species))
            .downloaded();
    d.addPicture(CharacterInfo::getBodyFileName(kNewYoukaiId), 300, 400, kNewYoukaiBodyColour,
                 kNewYoukaiId)
        .downloaded();
    d.addSound(BattleResultScene::kCountSound, 0.2, 660).downloaded();
    for (int jingle = 6; jingle <= 8; ++jingle) d.addSound("se/jingle_0" + number(jingle) + ".mp3", 0.5, 520).downloaded();
    d.addSound("bgm/" + std::string(BattleResultScene::kWinMusic) + ".mp3", 1.0, 440).downloaded();

    addVoices(d);

    d.player(kRankingPlayer).addReply("QuestService.winBattle", success(wonBattle(kRankingWin)));
    SamplePlayer& p = d.player(kPlayer);
    p.addReply("QuestService.winBattle", success(wonBattle({})));
    p.addReply("QuestService.loseBattle", success(""));
    p.addReply("PlayerService.getNowPlayerStatusAll", success(servercalls::player(kNewRank)));
    // After a lost battle the player's record is the one it had: no rank was won.
    p.addReplySince("PlayerService.getNowPlayerStatusAll", "QuestService.loseBattle", success(servercalls::player()));
    p.addReply("FriendService.sendFriendRequest", success(""));
}

}  // namespace sample::battleresult
