// The battle field's artwork: the stage background, the HUD's animations (cursors, effects, numbers, the
// counters panel, drops, the round and combo displays) and the cards' (the enemies' four sizes with their
// gauges, the youkai's card and bar, the ready marks, the enemy name plate), each a labelled box where the
// battle layer puts or reads something. Downloaded, as every battle picture is.
//
// Also the quests' replies and the device of the player left in the normal quest's battle, as a restart
// finds it.

#include "AmfFixtures.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "AssetInfo.h"
#include "AssetList.h"
#include "BattleSetup.h"
#include "BattleInfo.h"
#include "BookList.h"
#include "CCArray.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "DatabaseManager.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "GameManagerRecords.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "PlayerInfo.h"
#include "Pieces.h"
#include "ReplyFields.h"
#include "SettingData.h"
#include "UserInfo.h"

#include <picojson.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <stdlib.h>
#include <string>
#include <vector>

namespace sample::battlefield {

namespace {

using uikit::box;

constexpr Colour kSpare{90, 90, 90};
constexpr Colour kMark{240, 240, 90};
constexpr Colour kEffect{250, 250, 250};
constexpr Colour kBar{60, 200, 90};
constexpr Colour kPlace{70, 60, 50};

using uikit::spare;

// Scenes named "<name>_<i>" holding the same symbols.
std::vector<SampleScene> scenes(const std::string& name, int count, const std::vector<SampleSymbol>& symbols,
                                int length) {
    std::vector<SampleScene> out;
    for (int i = 0; i < count; ++i) out.push_back({name + "_" + std::to_string(i), symbols, length});
    return out;
}

// A symbol of the given object count, every one a spare except those given.
std::vector<SampleSymbol> objects(const std::string& name, int count,
                                  const std::vector<std::pair<int, SampleSymbol>>& placed) {
    std::vector<SampleSymbol> out;
    for (int i = 0; i < count; ++i) out.push_back(spare(name + "_" + std::to_string(i)));
    for (const auto& [index, symbol] : placed) out[static_cast<std::size_t>(index)] = symbol;
    return out;
}

void add(SampleDeployment& d, const std::string& name, const std::vector<SampleScene>& list) {
    d.addAnimation(name, list).downloaded();
}

// Ten digit places showing "number_N.png"; the doubled pictures "number_NN.png" in a second scene, as
// large as the places, since the pause menu's counters show them there.
std::vector<SampleScene> numberScenes() {
    std::vector<SampleSymbol> places, doubled;
    for (int i = 0; i < 10; ++i) {
        const uikit::Box place{-12.f * static_cast<float>(i) - 12, -8, 12, 16};
        places.push_back(box("number_place_" + std::to_string(i), place, kEffect, "number_" + std::to_string(i) + ".png"));
        doubled.push_back(box("number_double_" + std::to_string(i), place, kDoubledDigitColour,
                              "number_" + std::to_string(i) + std::to_string(i) + ".png"));
    }
    return {{"number", places, 1}, {"number_doubled", doubled, 1}};
}

void addHud(SampleDeployment& d) {
    add(d, "Card_battle_BG_move",
        scenes("bg", 5, {box("bg", {0, 0, 640, 1096}, kBackgroundPlaceholderColour, "BG_1000.png")},
               kBackgroundStartFrames));
    add(d, "btl_efe_cursor", scenes("cursor", 4, {box("cursor", {-40, -40, 80, 80}, kMark)}, 6));
    add(d, "Card_battle_player_hyoui", scenes("hyoui", 4, {box("hyoui", {-60, -60, 120, 120}, kMark)}, 6));
    add(d, "btl_efe_HIT", scenes("hit", 5, {box("hit", {-50, -50, 100, 100}, kEffect)}, 6));
    add(d, "btl_damage_number", scenes("damage", 13, numberScenes()[0].symbols, 10));
    add(d, "btl_menu_number", numberScenes());
    add(d, "btl_menu_number_set",
        {{"counters",
          objects("counters", 6,
                  {{0, box("counters", kCountersBox, kCountersColour)},
                   {1, box("souls", {560, 1024, 60, 30}, kPlace)},
                   {2, box("round", {300, 1024, 40, 30}, kPlace)},
                   {3, box("stages", {360, 1024, 40, 30}, kPlace)},
                   {4, box("soul_counter", {480, 1020, 40, 40}, kPlace)},
                   {5, box("item_box", {20, 1020, 40, 40}, kPlace)}}),
          1}});
    add(d, "btl_menu_number_set_ranking",
        {{"ranking", objects("ranking", 2, {{0, box("ranking", {0, 980, 300, 50}, kCountersColour)},
                                            {1, box("ranking_points", {200, 990, 90, 30}, kPlace)}}),
          1}});
    add(d, "btl_menu_soul", scenes("soul", 3, {box("soul", {-20, -20, 40, 40}, kMark)}, 4));
    add(d, "btl_menu_box", scenes("box", 2, {box("box", {-20, -20, 40, 40}, kMark)}, 4));
    add(d, "btl_drop_item", {{"item", {box("item_a", {-20, -20, 40, 40}, kMark, "sozai_1.png"),
                                       box("item_b", {-10, -10, 20, 20}, kMark, "sozai_1.png")}, 30}});
    add(d, "btl_drop_rare_item", {{"rare", {box("rare_a", {-20, -20, 40, 40}, kMark, "sozai_021.png"),
                                            box("rare_b", {-10, -10, 20, 20}, kMark, "sozai_021.png"),
                                            box("rare_c", {-6, -6, 12, 12}, kMark, "sozai_021.png")}, 30}});
    add(d, "btl_drop_coin", {{"coin", {box("coin", {-20, -20, 40, 40}, kMark)}, 30}});
    add(d, "btl_drop_soul", {{"drop_soul", {box("drop_soul", {-20, -20, 40, 40}, kMark, "summon_soul_01.png")}, 30}});
    add(d, "btl_Fast_Foward", scenes("fast", 2, {box("fast", {4, 6, 92, 60}, kPlace)}, 1));
    add(d, "battle_round",
        scenes("round", 5,
               objects("round", 16, {{0, box("round", {120, 500, 400, 120}, kMark)},
                                     {14, box("round_units", {330, 520, 40, 60}, kEffect, "number_1.png")},
                                     {15, box("round_tens", {280, 520, 40, 60}, kEffect, "number_1.png")}}),
               kRoundFrames));
    add(d, "battle_combo",
        scenes("combo", 2,
               {box("combo", {500, 700, 120, 60}, kMark), box("combo_count", {504, 704, 40, 52}, kEffect, "number_1.png"),
                box("combo_rate", {550, 704, 66, 52}, kEffect, "x10.png")},
               10));
    add(d, "battle_rengeki",
        {{"rengeki", objects("rengeki", 13, {{0, box("rengeki", {20, 700, 200, 80}, kMark)},
                                             {11, box("rengeki_rate", {30, 710, 80, 60}, kMark, "ranking_10.png")},
                                             {12, box("rengeki_points", {120, 710, 90, 60}, kPlace)}}),
          10}});
    add(d, "Card_battle_floor", {{"floor", {box("floor", {-85, -40, 170, 80}, kMark)}, 10}});
    // The "auto" mark: a youkai's, an enemy's and an extra-large enemy's automatic attack.
    add(d, "btl_atk_message", scenes("atk_message", 3, {box("atk_message", {120, 400, 400, 60}, kMark)}, 10));
    d.addPicture(kBackgroundPicture, 640, 1096, kBackgroundColour, "BG_1000").downloaded();
    d.addPicture("ingame/BG.webp", 640, 1096, kFrameColour, "").downloaded();
    d.addPicture("ingame/menu_05.png", 640, kTopBarHeight, {60, 50, 40}, "menu_05").downloaded();
    for (const char* button : {"ingame/btn_FF.png", "ingame/btn_autoATK.png", "ingame/btn_autoATK_off.png",
                               "ingame/menu_01.png", "ingame/btn_FF_g.png", "ingame/btn_autoATK_g.png",
                               "ingame/menu_01_g.png"})
        d.addPicture(button, 90, 56, {150, 150, 160}, std::string(button).substr(7)).downloaded();
}

void addCards(SampleDeployment& d) {
    // The enemy cards: appear, wait, attack, damage, death.
    const struct {
        const char* name;
        float width;
    } sizes[] = {{"Card_battle_card_ene_S", 104}, {"Card_battle_card_ene_M", 210}, {"Card_battle_card_ene_L", 424},
                 {"Card_battle_card_ene_XL", 424}};
    for (const auto& s : sizes)
        add(d, s.name,
            scenes(std::string(s.name).substr(17), 5,
                   {box(std::string(s.name) + "_art", {0, 0, s.width, 450}, kEnemyPlaceholderColour, "900010.png")},
                   kCardSceneFrames));
    for (const char* gauge : {"Card_battle_gauge_ene_S", "Card_battle_gauge_ene_M", "Card_battle_gauge_ene_L"})
        add(d, gauge,
            {{"gauge", objects(std::string(gauge) + "_obj", 5,
                               {{0, box(std::string(gauge) + "_plate", {0, 0, 104, 24}, kPlace)},
                                {1, box(std::string(gauge) + "_life", {4, 14, 96, 6}, kBar)},
                                {2, box(std::string(gauge) + "_atb", {4, 4, 96, 6}, kMark)},
                                {3, box(std::string(gauge) + "_attribute", {100, 0, 24, 24}, kPlace, "attribute_1.png")},
                                {4, box(std::string(gauge) + "_icon", {0, 24, 24, 24}, kPlace)}}),
              1}});
    add(d, "Card_battle_player",
        scenes("player", 12,
               {box("player_frame", {0, 0, 210, 250}, {120, 120, 140}, "playercard_N_gold.png"),
                box("player_a", {10, 40, 190, 200}, {160, 140, 200}, "100600_btl_a.png"),
                box("player_a_s", {-2, -2, 4, 4}, kSpare, "100600_btl_a_s.png"),
                box("player_b", {120, 160, 80, 80}, kSpare, "100600_btl_b.png"),
                box("player_b_a", {-2, -2, 4, 4}, kSpare, "100600_btl_b_a.png")},
               kCardSceneFrames));
    add(d, "Card_battle_bar",
        scenes("bar", 2,
               objects("bar", 11, {{0, box("bar_plate", {0, 0, 210, 40}, kPlace)},
                                   {1, box("bar_life", {10, 26, 190, 8}, kBar)},
                                   {2, box("bar_atb", {10, 16, 190, 6}, kMark)},
                                   {3, box("bar_soul", {0, 40, 8, 200}, {120, 90, 230})},
                                   {5, box("bar_skill", {202, 40, 8, 200}, {230, 90, 90}, "gauge_skill_1.png")},
                                   {7, box("bar_life_frame", {8, 24, 194, 12}, kPlace)},
                                   {8, box("bar_now", {20, 2, 80, 12}, kPlace)},
                                   {6, box("bar_rarity", {150, 200, 58, 32}, kPlace, "rarity_58x32_N.png")},
                                   {9, box("bar_max", {110, 2, 80, 12}, kPlace)},
                                   {10, box("bar_icon", {4, 208, 24, 24}, kPlace)}}),
               1));
    for (const char* mark : {"Card_battle_efe_Skillgauge_MAX", "Card_battle_efe_soulgauge_MAX", "Card_battle_efe_NO_soul"})
        add(d, mark, scenes(std::string(mark).substr(16), 5, {box(std::string(mark) + "_box", {0, 0, 60, 60}, kMark)}, 6));
    add(d, "ene_name",
        scenes("ene_name", 2,
               objects("ene_name", 6, {{0, box("ene_name_plate", {-100, 200, 200, 80}, kPlace)},
                                       {2, box("ene_name_kana", {-90, 205, 180, 14}, kPlace)},
                                       {3, box("ene_name_main", {-90, 222, 180, 34}, kPlace)},
                                       {4, box("ene_name_prefix", {-90, 258, 180, 20}, kPlace)},
                                       {5, box("ene_name_level", {40, 205, 50, 18}, kPlace)}}),
               15));
    for (int attribute = 1; attribute <= 5; ++attribute)
        d.addPicture("ingame/attribute_" + std::to_string(attribute) + ".png", 24, 24, uikit::attributeColour(attribute),
                     "").downloaded();
    // Each picture fills its card: the small enemies' narrow one, the boss's large (size 2) one.
    for (int i = 0; i < static_cast<int>(std::size(kEnemyIds)); ++i)
        d.addPicture(std::string("png/character/") + kEnemyIds[i] + ".webp", i == kSmallEnemies ? 424 : 104, 450,
                     kEnemyArtColour, kEnemyIds[i])
            .downloaded();
    // Every youkai's own battle pictures, which the cards, boards and cut-ins swap in, and the card frame
    // of each attribute.
    for (int id = world::kFirstYoukai; id < world::kFirstYoukai + world::kYoukaiCount; ++id) {
        const std::string stem = "png/character/" + std::to_string(id) + "_btl_";
        d.addPicture(stem + "a.webp", 190, 200, kYoukaiArtColour, std::to_string(id)).downloaded();
        for (const char* part : {"b", "c_a", "c_d"})
            d.addPicture(stem + part + ".webp", 80, 80, kYoukaiArtColour, std::to_string(id)).downloaded();
        // The card's two variants the sample never shows: as small as the card's spare places.
        for (const char* part : {"a_s", "b_a"})
            d.addPicture(stem + part + ".webp", 4, 4, kYoukaiArtColour, "").downloaded();
    }
    // The rarity marks the cards' bars and the possession boards show.
    for (const char* rarity : {"N", "R", "SR", "SSR", "UR", "EXR"}) {
        d.addPicture(std::string("png/parts/rarity_58x32_") + rarity + ".png", 58, 32, {240, 220, 60}, rarity)
            .downloaded();
        d.addPicture(std::string("png/parts/rarity_80x48_") + rarity + ".png", 80, 48, {240, 220, 60}, rarity)
            .downloaded();
    }
    // The skill gauge in each attribute's colour.
    for (int a = 1; a <= uikit::kAttributes; ++a)
        d.addPicture("ingame/gauge_skill_" + std::to_string(a) + ".png", 8, 200, uikit::attributeColour(a), "").downloaded();
    // The status icons.
    for (int icon = 0; icon <= kStatusIcons; ++icon)
        d.addPicture("ingame/btl_icon_" + std::string(icon < 10 ? "0" : "") + std::to_string(icon) + ".png", 24, 24,
                     kStatusIconColour, "")
            .downloaded();
    const char* const attributes[] = {"wood", "fire", "ground", "gold", "water"};
    for (int a = 1; a <= uikit::kAttributes; ++a)
        d.addPicture(std::string("ingame/playercard_N_") + attributes[a - 1] + ".webp", 210, 250,
                     uikit::attributeColour(a), "")
            .downloaded();
}

std::string number(int n) { return std::to_string(n); }

// An enemy's action: a normal attack on `count` youkai drawn at random, or an enemy skill with its
// parameters (1 .. 4), effect number and message.
std::string action(const EnemyMove& m) {
    const bool skill = m.skillType != 0;
    return "{\"type\":" + number(skill ? 1 : 0) + ",\"count\":" + number(m.count) + ",\"skill_type\":" +
           number(m.skillType) + ",\"param1\":" + number(m.params[0]) + ",\"param2\":" + number(m.params[1]) +
           ",\"param3\":" + number(m.params[2]) + ",\"param4\":" + number(m.params[3]) +
           ",\"effect_num\":" + number(m.effect) + ",\"message\":" + quoted(m.message) + "}";
}

// A pattern from the life percentage given down: one turn per move, each its only action.
std::string pattern(int lifeRate, std::initializer_list<EnemyMove> turns) {
    std::string list;
    for (const EnemyMove& m : turns)
        list += std::string(list.empty() ? "" : ",") + "[{\"probability\":100,\"actions\":[" + action(m) + "]}]";
    return "{\"life_rate\":" + number(lifeRate) + ",\"pattern\":[" + list + "]}";
}

// One enemy of the quests. A small one attacks and casts its skill in turn, and drops material and money,
// the first of them also a youkai's soul. The boss strikes first; above half its life it attacks and
// casts the small ones' skill, below it charges and lets the charged strike go.
std::string questEnemy(int index, bool ranking) {
    const bool boss = index == kSmallEnemies;
    const int life = boss ? kBossLife : kSmallEnemyLife;
    const int defeatPoint = ranking ? kSmallEnemyDefeatPoint * (index + 1) : 0;
    const std::string patterns =
        boss ? pattern(kBossPatternLifeRate, {kEnemyAttack, kEnemySkill}) + "," +
                   pattern(0, {kBossCharge, kEnemyAttack})
             : pattern(0, {kEnemyAttack, kEnemySkill});
    return "{\"x_coord\":" + number(kEnemyX[index]) + ",\"y_coord\":" + number(kEnemyY) + ",\"mst_enemy_id\":" +
           quoted(kEnemyIds[index]) + ",\"boss_flag\":" + number(boss ? 1 : 0) + ",\"attribute\":" +
           number(1 + index) + ",\"rikiddo_flag\":0,\"size\":" + number(boss ? 2 : 0) +
           ",\"local_enemy_flag\":0,\"max_life\":" + number(life) + ",\"life\":" + number(life) +
           ",\"attack\":" + number(kEnemyAttackPower) + ",\"defense\":0,\"speed\":" + number(kEnemySpeed) +
           ",\"luck\":0,\"money_amount\":" +
           number(boss ? 0 : kEnemyMoney) + ",\"material_attribute\":" + number(boss ? 0 : 1 + index) +
           ",\"material_amount\":" + number(boss ? 0 : kEnemyMaterialAmount) + ",\"drop_mst_character_id\":" +
           quoted(index == 0 ? servercalls::kDropCharacterId : "") + ",\"drop_character_level\":" +
           number(index == 0 ? 1 : 0) + ",\"prefix\":\"\",\"name\":\"火車\",\"kana_name\":\"かしゃ\",\"level\":" +
           number(boss ? 9 : 1) + ",\"defeat_point\":" + number(boss && ranking ? 4 * kSmallEnemyDefeatPoint : defeatPoint) +
           ",\"attack_pattern\":[" + patterns + "]" +
           (boss ? ",\"first_attack\":[" + pattern(0, {kBossFirstStrike}) + "]" : std::string()) + "}";
}

// The battle of a quest start: the small enemies, then the boss.
std::string questBattle(bool ranking) {
    std::string small;
    for (int i = 0; i < kSmallEnemies; ++i) small += (i ? "," : "") + questEnemy(i, ranking);
    return "\"battle_info\":{\"battle_background_id\":" + quoted(kQuestBackgroundId) + ",\"battle\":[{\"enemy\":[" +
           small + "]},{\"enemy\":[" + questEnemy(kSmallEnemies, ranking) + "]}]},\"log_id\":" +
           quoted(kQuestLogId) + ",\"continue_num\":0";
}

std::string questStart(bool ranking) {
    return "{\"player\":" + servercalls::player() + "," + questBattle(ranking) + "}";
}

// The normal quest's battle as the last-quest reply names it.
std::string lastQuest() {
    return "{\"mst_normal_quest_detail_id\":" + quoted(servercalls::kNormalQuestDetailId) + "," + questBattle(false) +
           "}";
}

// An action of the battle played by hand, with all six parameters the counter stance reads.
std::string handAction(int type, int skillType, std::initializer_list<int> params, int effect) {
    std::string text = "{\"type\":" + number(type) + ",\"count\":1,\"skill_type\":" + number(skillType);
    int n = 1;
    for (int p : params) text += ",\"param" + number(n++) + "\":" + number(p);
    return text + ",\"effect_num\":" + number(effect) + ",\"message\":\"\"}";
}

// One small enemy of the battle played by hand: each turn one of its actions, in order.
std::string handEnemy(int index, int life, const std::vector<std::string>& turns) {
    std::string list;
    for (const std::string& t : turns) list += std::string(list.empty() ? "" : ",") + "[{\"probability\":100,\"actions\":[" + t + "]}]";
    return "{\"x_coord\":" + number(kEnemyX[index]) + ",\"y_coord\":" + number(kEnemyY) + ",\"mst_enemy_id\":" +
           quoted(kEnemyIds[index]) + ",\"boss_flag\":0,\"attribute\":" + number(1 + index) +
           ",\"rikiddo_flag\":0,\"size\":0,\"local_enemy_flag\":0,\"max_life\":" + number(life) +
           ",\"life\":" + number(life) + ",\"attack\":" + number(kEnemyAttackPower) +
           ",\"defense\":0,\"speed\":" + number(kEnemySpeed) + ",\"luck\":0,\"money_amount\":" +
           number(kEnemyMoney) + ",\"material_attribute\":" + number(1 + index) + ",\"material_amount\":" +
           number(kEnemyMaterialAmount) + ",\"drop_mst_character_id\":\"\",\"drop_character_level\":0,"
           "\"prefix\":\"\",\"name\":\"火車\",\"kana_name\":\"かしゃ\",\"level\":1,\"defeat_point\":0,"
           "\"attack_pattern\":[{\"life_rate\":0,\"pattern\":[" + list + "]}]}";
}

// The last-quest reply of a battle fought by hand: one stage of these enemies.
std::string handStage(const std::string& enemies) {
    return "{\"mst_normal_quest_detail_id\":" + quoted(servercalls::kNormalQuestDetailId) +
           ",\"battle_info\":{\"battle_background_id\":" + quoted(kQuestBackgroundId) +
           ",\"battle\":[{\"enemy\":[" + enemies + "]}]},\"log_id\":" + quoted(kQuestLogId) +
           ",\"continue_num\":0}";
}

// The battle a player fights by hand: the first enemy brings a fallen one back, the second takes a third
// of the youkai's life, the third stands ready to answer every normal attack; between their skills they
// attack.
std::string handQuest() {
    const std::string attack = handAction(0, 0, {}, 0);
    const std::string enemies = handEnemy(0, kHandReviverLife, {handAction(1, 128, {1, 100}, 1), attack}) + "," +
                                handEnemy(1, kHandEnemyLife, {handAction(1, 103, {0b000011, 2, 30, 0}, 2), attack}) + "," +
                                handEnemy(2, kHandEnemyLife, {handAction(1, 122, {0, 0, 30, 0, 6, 100}, 3), attack});
    return handStage(enemies);
}

// The battle of poison and counters: the first enemy only attacks, the last takes its counter stance at
// its first turn and attacks after it.
std::string poisonQuest() {
    const std::string attack = handAction(0, 0, {}, 0);
    const std::string enemies = handEnemy(0, kHandEnemyLife, {attack}) + "," +
                                handEnemy(2, kStanceEnemyLife, {handAction(1, 122, {0, 0, 30, 0, 6, 100}, 3), attack});
    return handStage(enemies);
}

// The player who fights by hand: the sample player with the hot spring and the gate at their top level,
// so every youkai enters the battle with its skill and soul gauges full.
std::string handPlayer() {
    std::string json = servercalls::player();
    for (const char* building : {"\"hot_spring_level\":", "\"gate_level\":"}) {
        const std::size_t at = json.find(building);
        if (at == std::string::npos) return {};
        const std::size_t from = at + std::string(building).size();
        json.replace(from, json.find_first_of(",}", from) - from, std::to_string(kHandBuildingLevel));
    }
    return json;
}

// The files a device keeps after its first start, made by the game's own code in a scratch writable
// folder under the sample's data key; every file left there is returned by its path in the folder. The
// folder, the key and the user defaults are the caller's again afterwards.
std::optional<std::map<std::string, std::string>> writtenFiles(const std::string& dataKey,
                                                              const std::function<bool()>& write) {
    namespace fs = std::filesystem;
    std::string scratch = (fs::temp_directory_path() / "lv-sample-device-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return std::nullopt;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string oldWritable = files->getWritablePath();
    const std::optional<std::string> oldKey = AppConfig::shared().find(AppConfig::kDataKey);
    files->setWritablePath(scratch + "/");
    AppConfig::shared().set(AppConfig::kDataKey, dataKey);
    CCUserDefault::sharedUserDefault()->reload();
    std::optional<std::map<std::string, std::string>> written;
    if (write()) {
        written.emplace();
        std::error_code ec;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(scratch, ec)) {
            if (!e.is_regular_file(ec)) continue;
            std::ifstream in(e.path(), std::ios::binary);
            (*written)[fs::relative(e.path(), scratch, ec).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    files->setWritablePath(oldWritable);
    if (oldKey) AppConfig::shared().set(AppConfig::kDataKey, *oldKey);
    else AppConfig::shared().unset(AppConfig::kDataKey);
    CCUserDefault::sharedUserDefault()->reload();
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return written;
}

// The device of the player in the normal quest, restarted after the game was killed mid-battle: what its
// first start left (the settings, the download's record and files) and the hub's save file holding the
// unfinished quest. The hub is one of its own, so the shared one is left alone.
class RestartedDevice : public GameManager {
public:
    // The quest's last-quest reply, whether the player attacks automatically, and the card numbers of the
    // party's five slots.
    RestartedDevice(std::string quest, bool autoAttack, const char* const (&party)[5])
        : m_quest(std::move(quest)), m_autoAttack(autoAttack), m_party(party) {}
    // The player record the save file keeps, when the device has one: the battle reads its buildings.
    void keepPlayer(std::string json) { m_player = std::move(json); }
    // A youkai its box holds besides the world's.
    void keepYoukai(const world::OwnedYoukai& youkai) { m_extra.push_back(youkai); }

    bool write(const SampleDeployment& d) {
        return writeSettings() && writeDownload(d) && writeSaveFile();
    }

private:
    std::string m_quest;
    bool m_autoAttack;
    const char* const (&m_party)[5];
    std::string m_player;
    std::vector<world::OwnedYoukai> m_extra;

    // A first start's settings: every one at its default, the platform login's tutorial step, automatic
    // attack as the player has it.
    bool writeSettings() const {
        SettingData* settings = SettingData::create();
        if (!settings) return false;
        settings->reset();
        settings->setTutorialStep(account::kTutorialStep);
        settings->setIsAutoAttack(m_autoAttack);
        return true;
    }

    // The download of the first start: the asset list recorded and every file it fetched (no voices, which
    // only a full download brings) in the resource folder.
    bool writeDownload(const SampleDeployment& d) {
        picojson::value json;
        if (!picojson::parse(json, d.assetListJson()).empty() || !DatabaseManager::createDatabase()) return false;
        AssetList* list = AssetList::create();
        list->deserialize(json);
        CCArray* fetched = CCArray::create();
        for (const CCDictElement& e : *list->getAssetInfos())
            if (auto* info = dynamic_cast<AssetInfo*>(e.getObject()); info && !info->getName().starts_with("voice/"))
                fetched->addObject(info);
        const std::filesystem::path folder = getResourcePath(0);
        for (const SampleFile& f : d.files()) {
            if (!f.isDownloaded() || f.path().starts_with("voice/")) continue;
            std::error_code ec;
            std::filesystem::create_directories((folder / f.path()).parent_path(), ec);
            std::ofstream out(folder / f.path(), std::ios::binary);
            if (!(out << f.bytes())) return false;
        }
        return DatabaseManager::saveAssetInfos(fetched) && DatabaseManager::saveAssetList(list);
    }

    bool writeSaveFile() {
        BattleInfo* battle = BattleInfo::create();
        lvreply::fill(battle, lvgateway::amf(m_quest), BattleInfo::replyFields());
        battle->setBattleType(BattleInfo::kBattleTypeNormal);
        battle->setQuestDetailId(servercalls::kNormalQuestDetailId);
        setBattleInfo(battle);
        if (!m_player.empty()) {
            PlayerInfo* record = PlayerInfo::create();
            lvreply::fill(record, lvgateway::amf(m_player), PlayerInfo::replyFields());
            UserInfo* account = UserInfo::create();
            account->setPlayerInfo(record);
            setUserInfo(account);
        }

        // The box the party's youkai are found in: no user data is fetched before a resumed battle.
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        std::vector<world::OwnedYoukai> owns(std::begin(world::kBox), std::end(world::kBox));
        owns.insert(owns.end(), m_extra.begin(), m_extra.end());
        for (const world::OwnedYoukai& owned : owns) {
            MyCharacter* youkai = MyCharacter::create();
            youkai->setMyCardNo(owned.cardNo);
            youkai->setCharacterId(owned.characterId);
            youkai->setLevel(owned.level);
            youkai->setBondLevel(owned.bondLevel);
            youkai->setSkillLevel(1);
            box->addCharacter(youkai);
        }
        setMyCharacters(box);
        // The picture book: every youkai of the box, so the battle's result can tell a new one.
        BookList* book = BookList::create();
        for (const world::OwnedYoukai& owned : owns) book->addCharacter(owned.characterId);
        setMyBookList(book);

        // The current party's five, the next party's first four as reserves, the helper last.
        CCArray* details = CCArray::create();
        for (int i = 0; i < kBattlePartyPositions; ++i) {
            const bool helper = i == BattleSetup::kHelperPosition;
            const int reserve = i - BattleSetup::kFirstReservePosition;
            const char* card = helper     ? kInQuestHelper.leaderCardNo
                               : reserve < 0 ? m_party[i]
                                             : world::kParties[1].cards[reserve];
            MyPartyDetail* detail = MyPartyDetail::create();
            detail->setId(number(i + 1));
            detail->setMyCardNo(card);
            detail->setIsHelper(helper);
            details->addObject(detail);
        }
        MyParty* party = MyParty::create();
        party->setId(world::kParties[0].id);
        party->setStatus(world::kParties[0].status);
        party->setPartyDetails(details);
        setBattleParty(party);
        setBattleHelper(AmfLoader::parseFriend(lvgateway::amf(servercalls::otherPlayer(kInQuestHelper, 5)), kServerTime,
                                               false));
        return serialize();
    }
};

void addQuests(SampleDeployment& d) {
    d.addReply("QuestService.normalQuest", success(questStart(false)));
    d.addReply("QuestService.specialQuest", success(questStart(true)));
    d.addReply("QuestService.continueBattle",
               success("{\"player\":[" + servercalls::player() + "],\"continue_num\":1}"));
    d.player(kInQuestPlayer).addReply("QuestService.getLastQuest", success(lastQuest()));
    d.player(kHandPlayer).addReply("QuestService.getLastQuest", success(handQuest()));
    d.player(kPoisonPlayer).addReply("QuestService.getLastQuest", success(poisonQuest()));
}

}  // namespace

void add(SampleDeployment& d) {
    addHud(d);
    addCards(d);
    addQuests(d);
}

void addRestartedDevice(SampleDeployment& d) {
    const struct {
        const char* name;
        std::string quest;
        bool autoAttack;
        const char* const (&party)[5];
    } players[] = {{kInQuestPlayer, lastQuest(), true, world::kParties[0].cards},
                   {kHandPlayer, handQuest(), false, kHandParty},
                   {kPoisonPlayer, poisonQuest(), false, kPoisonParty}};
    for (const auto& p : players) {
        CCRefPtr<RestartedDevice> device(new RestartedDevice(p.quest, p.autoAttack, p.party));
        device->release();
        if (p.name != std::string(kInQuestPlayer)) device->keepPlayer(handPlayer());
        static const std::string poisoner = std::to_string(kPoisonYoukai);
        if (p.name == std::string(kPoisonPlayer)) device->keepYoukai({kPoisonCardNo, poisoner.c_str(), 1, 1});
        const auto files = writtenFiles(d.keys().data, [&] { return device->write(d); });
        if (!files) {
            d.addProblem(std::string("the device of the player '") + p.name + "' could not be written");
            return;
        }
        SamplePlayer& player = d.player(p.name);
        for (const auto& [path, bytes] : *files) player.addDataFile(path, bytes);
        // The list it recorded is the server's.
        player.addReply("ResourceService.getList", success("", 10001));
    }
}

}  // namespace sample::battlefield
