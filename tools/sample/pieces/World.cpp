// The world's master tables, written through addTable (Pieces.h).

#include <picojson.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "BattleSetup.h"
#include "DownloadLayer.h"
#include "ItemStoreInfos.h"
#include "MasterDataRegistry.h"
#include "HelpMenuInfos.h"
#include "Pieces.h"
#include "TipInfos.h"

namespace sample::world {

namespace {

using picojson::array;
using picojson::object;
using picojson::value;

// The cast picks picojson's 64-bit integer constructor. A plain long long can be a different type
// from std::int64_t, which leaves the bool, integer and double constructors equally good. Passing
// a comparison, as normalQuests() does for its icons, writes the number 0 or 1 and not a JSON
// boolean.
value n(long long number) { return value(static_cast<std::int64_t>(number)); }
value s(std::string text) { return value(std::move(text)); }
// Ids are written as JSON strings while counts and kinds go through n() as numbers: id(5) gives
// "5", n(5) gives 5. References between tables follow whichever form the row building code picks,
// for instance mst_bond_id as a string and mst_skill_id as a number.
value id(long long number) { return s(std::to_string(number)); }
// The choice between this and keyed() must agree with the kind of the table's single field:
// complete() takes an array only for kind 12 and an object only for kinds 10 and 11, and records a
// problem for any other pairing.
value rowsOf(array rows) { return value(std::move(rows)); }
value keyed(object rows) { return value(std::move(rows)); }
std::string text(long long number) { return std::to_string(number); }

// A dated period around the server time, as the period fields of a row.
object dated(object row) {
    // The row arrives by value, so the caller's object is left alone and the dated copy is
    // returned. Assignment through [] also overwrites dates already in the row, so a row that
    // needs a period of its own, such as pastLimitedQuest(), sets both fields itself and does not
    // pass through here.
    row["start_datetime"] = value(kPeriodStart);
    row["finish_datetime"] = value(kPeriodFinish);
    return row;
}

// --- filling rows from their classes' field tables --------------------------------------------------

// The field table of the rows of a table: the table class's one field, or null for a name no class
// has.
const ParameterVarList* tableFields(const std::string& name) {
    // These three names are answered before the registry is searched, directly from their classes.
    // The remaining names are found by comparing against getName() of each file type, so a type
    // with no registered class is skipped, and an unmatched name falls through to null, which
    // addCompletedTable() turns into a problem.
    if (name == "mst_tip") return &TipInfos::classVarList();
    if (name == "mst_store") return &ItemStoreInfos::classVarList();
    if (name == "mst_help") return &HelpMenuInfos::classVarList();
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        const MasterDataRegistry::TableClass* table = MasterDataRegistry::shared().find(type);
        // The address of the list is handed out, and callers read it after this statement has
        // ended. This depends on the list belonging to the class, or at least outliving the object
        // that create() returns.
        if (table && name == MasterDataRegistry::getName(type)) return &table->create()->_getClassVarList();
    }
    return nullptr;
}

value emptyOf(const ParameterVar& field) {
    // The default has to have the JSON shape that complete() accepts for the same kind: an object
    // for 10 and 11, an array for 12. If the two switches drift apart, a field that a row simply
    // left out would be reported as being of the wrong kind. A kind not listed becomes the number
    // 0.
    switch (field.type) {
        case 2:
            return s("");
        case 5:
            return value(false);
        case 6:
        case 7:
        case 8:
        case 9:
        case 12:
            return value(array{});
        case 10:
        case 11:
            return value(object{});
        default:
            return n(0);
    }
}

// Declared ahead because the two functions call each other: completeRow() hands each field to
// complete(), which calls completeRow() again for the rows found inside it.
void completeRow(SampleDeployment& d, object& row, const ParameterVarList& fields, const std::string& where);

// The value of a field that holds rows: each row gets the fields of the kind's row class.
void complete(SampleDeployment& d, value& content, const ParameterVar& field, const std::string& where) {
    // Kinds outside 10 to 12 hold no rows, so the walk ends here. Their values are not checked: a
    // string written where a number belongs passes through unreported.
    if (field.type < 10 || field.type > 12) return;
    // The factory makes an object of the row's class just to reach that class's field list. One
    // list serves all rows of the field, and the reference is used during the whole walk below, so
    // it too must outlive the object.
    const ParameterVarList& rowFields = field.factory()->_getClassVarList();
    // Kind 10 is a single row, so the object's keys are field names. Kind 11 is a map of rows, so
    // the keys are row ids and the field names are one level deeper. Mixing them up would report
    // every id as an unknown field.
    if (field.type == 10 && content.is<object>()) {
        completeRow(d, content.get<object>(), rowFields, where);
    } else if (field.type == 11 && content.is<object>()) {
        // Only the values that are objects are completed; anything else inside the map is passed
        // over without a problem. The key is added to the path, so a message tells which row it
        // means.
        for (auto& [key, row] : content.get<object>())
            if (row.is<object>()) completeRow(d, row.get<object>(), rowFields, where + "." + key);
    } else if (field.type == 12 && content.is<array>()) {
        // Array rows have no key, so the path gets "[]" for them. With array fields at each level,
        // a bad name in a quest stage is reported under
        // mst_normal_quest_map[].mst_normal_quest[].mst_normal_quest_detail[], which tells the
        // level but not the row.
        for (value& row : content.get<array>())
            if (row.is<object>()) completeRow(d, row.get<object>(), rowFields, where + "[]");
    } else {
        d.addProblem(where + " is not of its field's kind");
    }
}

void completeRow(SampleDeployment& d, object& row, const ParameterVarList& fields, const std::string& where) {
    // This first pass looks for names the class doesn't have, such as a misspelt field. It only
    // records them: the unknown member stays in the row and is serialized with it. The second pass
    // would then also add the correctly spelt field with its empty value.
    for (const auto& member : row) {
        bool known = false;
        for (const ParameterVar& field : fields) known = known || member.first == field.name;
        if (!known) d.addProblem(where + " has no field '" + member.first + "'");
    }
    for (const ParameterVar& field : fields) {
        auto found = row.find(field.name);
        // Values already in the row win; only absent fields get the empty value. The row is a
        // std::map, so adding entries leaves the iterator valid, and emplace's first result points
        // at the new entry for the call below.
        if (found == row.end()) found = row.emplace(field.name, emptyOf(field)).first;
        // This also runs for values just added. An absent field of kind 10 starts as {} and is
        // then filled with its own class's fields, and so on downwards, while kinds 11 and 12
        // start empty and stop there. A row class holding itself through kind 10 would therefore
        // never finish.
        complete(d, found->second, field, where + "." + field.name);
    }
}

// --- youkai ----------------------------------------------------------------------------------------------

constexpr int kFamilies = kYoukaiCount / 2;
// The list has twenty names, indexed by familyOf(). If kYoukaiCount grows past 40, the added
// entries are null pointers, and building a std::string from them in characterRow() or bonds() is
// undefined. The readings below must grow in step and keep the same order.
constexpr const char* kFamilyNames[kFamilies] = {
    "狐火",   "河童", "天狗", "雪女",   "座敷童子", "貓又",   "鎌鼬",     "一反木綿", "唐傘", "提燈",
    "轆轤首", "九尾", "鵺",   "土蜘蛛", "山彥",     "海坊主", "餓者髑髏", "酒吞",     "玉藻", "犬神",
};
// The families' readings, shown under a youkai's name.
constexpr const char* kFamilyReadings[kFamilies] = {
    "きつねび", "かっぱ",     "てんぐ",   "ゆきおんな", "ざしきわらし", "ねこまた",   "かまいたち", "いったんもめん",
    "からかさ", "ちょうちん", "ろくろくび", "きゅうび",   "ぬえ",         "つちぐも",   "やまびこ",   "うみぼうず",
    "がしゃどくろ", "しゅてん", "たまも", "いぬがみ",
};
// Indexed by species number minus 1 in species(), and attributeOf's sibling speciesOf() gives
// numbers from 1 to kSpecies. Raising kSpecies without adding a name here leaves a null entry that
// s() would turn into a string.
constexpr const char* kSpeciesNames[kSpecies] = {"獸", "鬼", "妖精", "神", "器物", "龍"};
constexpr const char* kRarityIds[kRarities] = {"N", "R", "SR", "SSR", "UR", "EXR"};
constexpr int kAttributes = 5;
// characterRow() hands out skill ids 1 to this number by family, and skills() writes exactly that
// range before adding the poisoner's row. Raising it adds both at once, but
// battlefield::kPoisonSkill must stay outside the range, or its row would replace a shared one.
constexpr int kSkills = 10;
constexpr int kLeaderSkills = 6;
// The scripted battles take their leader skill by this id; their skill's id is the table's first.
constexpr int kTutorialLeaderSkill = BattleSetup::kTutorialLeaderSkill;
constexpr int kTutorialSkill = 1;

// Ids come in pairs, base form first and evolved form next. Offsets 6 and 7 from kFirstYoukai are
// both family 3, and 7 is the evolved one. The id must lie within the kYoukaiCount ids from
// kFirstYoukai, since the result is used as an index into the name lists.
int familyOf(int youkai) { return (youkai - kFirstYoukai) / 2; }
bool isEvolved(int youkai) { return (youkai - kFirstYoukai) % 2 == 1; }
// Both forms of a family share attribute and species, as these depend on the family only. Family 7
// has attribute 7 % 5 + 1 = 3. The + 1 keeps the numbers starting at 1, as the loops over
// kAttributes and kSpecies in the tables do.
int attributeOf(int youkai) { return familyOf(youkai) % kAttributes + 1; }
int speciesOf(int youkai) { return familyOf(youkai) % kSpecies + 1; }
// This must build the same key as bonds(), which writes "b" and the family plus 1. Family 0 uses
// "b1", so both its forms point to one bond row.
std::string bondOf(int youkai) { return "b" + text(familyOf(youkai) + 1); }
// The one source for the level limit: youkaiFinalLevel() puts it in the character row and
// experienceCurves() uses it as the length of the curve. Rarity 1 ends at 20 and rarity 6 at 70.
int finalLevelOf(int rarity) { return 10 * (rarity + 1); }
// The evolved youkai of rarity 5 become, by high evolution, the rarity-6 youkai of the next family.
bool highlyEvolves(int youkai) {
    // Rarity 5 with the evolved form means a family whose number leaves 3 when divided by 5.
    // Offset 7 is such a one: family 3, rarity 1 + 3 + 1 = 5, and offset 9 is family 4 evolved,
    // rarity 6. The last test keeps the target id inside the table.
    return isEvolved(youkai) && youkaiRarity(youkai) == 5 && youkai + 2 < kFirstYoukai + kYoukaiCount;
}
// Used both for the reference in characters() and for the key in highEvolutions(), so the two
// cannot differ. Offset 7 gives "h4".
std::string highEvolutionOf(int youkai) { return "h" + text(familyOf(youkai) + 1); }

object characterRow(int y) {
    // The figures come from rarity and family alone, so they're the same on each run. Offset 8 has
    // family 4 and rarity 5: initial life 300 + 500 + 28 = 828, final life 900 + 1500 + 28 = 2428,
    // speed 20 + 25 + 4 = 49, skill 5 and leader skill 5. Below rarity 3 the leader skill id is 0,
    // which has no row in leaderSkills().
    const int rarity = youkaiRarity(y), f = familyOf(y);
    const std::string name = std::string(kFamilyNames[f]) + (isEvolved(y) ? "・覺醒" : "");
    object row{{"id", id(y)},
               {"name", s(name)},
               {"kana_name", s(kFamilyReadings[f])},
               {"description", s(name + "的傳說。")},
               {"attribute", n(attributeOf(y))},
               {"species", n(speciesOf(y))},
               {"rarity", n(rarity)},
               {"cost", n(youkaiCost(y))},
               {"final_level", n(youkaiFinalLevel(y))},
               {"final_bond_level", n(4)},
               {"initial_life", n(300 + 100 * rarity + 7 * f)},
               {"final_life", n(900 + 300 * rarity + 7 * f)},
               {"initial_attack", n(100 + 40 * rarity + 3 * f)},
               {"final_attack", n(300 + 120 * rarity + 3 * f)},
               {"initial_defense", n(80 + 30 * rarity + 2 * f)},
               {"final_defense", n(240 + 90 * rarity + 2 * f)},
               {"speed", n(20 + 5 * rarity + f % 7)},
               {"luck", n(5 + rarity + f % 3)},
               {"mst_bond_id", s(bondOf(y))},
               {"mst_skill_id", n(f % kSkills + 1)},
               {"mst_leader_skill_id", n(rarity >= 3 ? (f % kLeaderSkills) + 1 : 0)},
               {"sale_amount", n(100 * rarity)},
               {"synthesis_bonus_num", n(rarity >= 4 ? 1 : 0)},
               {"synthesis_experience", n(10 * rarity)},
               {"category_sort_num", n(f + 1)},
               {"skill_level_up_flag", n(1)},
               {"voice_id", id(y)}};
    return row;
}

value characters() {
    object rows;
    for (int y = kFirstYoukai; y < kFirstYoukai + kYoukaiCount; ++y) {
        // The common row is made first and the special cases are then written over it, so their
        // order against characterRow() matters. Fields left out here, such as evolution_id of an
        // evolved youkai, are added with an empty value when the table is completed.
        object row = characterRow(y);
        if (y == battleskills::kPossessingYoukai) row["possession_id"] = id(battleskills::kPossessionForm);
        if (y == battleskills::kNoSoulYoukai) row["possession_id"] = s(battleskills::kNoSoulMark);
        // Replaces the skill that the family would give. The id has its own row at the end of
        // skills(), which has to exist for this reference to lead anywhere.
        if (y == battlefield::kPoisonYoukai) row["mst_skill_id"] = n(battlefield::kPoisonSkill);
        // Only the base form points onward, to the next id. The evolved form of the last family
        // would otherwise name an id beyond the table.
        if (!isEvolved(y)) row["evolution_id"] = id(y + 1);
        if (highlyEvolves(y)) row["mst_high_evolution_id"] = s(highEvolutionOf(y));
        // The key repeats the row's id. As the map sorts keys as text, the order of the written
        // rows is numeric only while the ids have the same number of digits.
        rows[text(y)] = value(row);
    }
    return keyed(rows);
}

// The download screen's youkai: rows of their own, outside the world's ids, each like a world youkai
// of the first families (so every reference it makes names a row that exists).
value tutorialCharacters() {
    object rows;
    for (int i = 0; i < download::kPictureYoukai; ++i) {
        // The step of 2 picks base forms: picture 0 is modelled on family 0, picture 1 on family
        // 1. Id, names and voice are then replaced, while attribute, skill and bond stay those of
        // the family. kPictureYoukai must not exceed the number of families or of picture ids and
        // names.
        object row = characterRow(kFirstYoukai + 2 * i);
        row["id"] = s(DownloadLayer::kPictureIds[i]);
        row["name"] = s(download::kPictureNames[i]);
        row["kana_name"] = s(download::kPictureNames[i]);
        row["voice_id"] = s(DownloadLayer::kPictureIds[i]);
        rows[DownloadLayer::kPictureIds[i]] = value(row);
    }
    // The scripted battles' party, made from the first family: the youkai who is possessed, the soul
    // that fills first, the helper the boss fells, and the possession form whose skill ends the second
    // battle. Their attack is 1, so every enemy outlives the lessons and only the skill clears the field;
    // the battle gives them its own leader skill, whatever their rows name.
    const auto battleYoukai = [&rows](const char* id, const char* name, int life, const char* possession, int skill) {
        // All four party members begin as the first family's base form, rarity 1. Inside this
        // lambda the name id is the parameter and hides the helper function id(), which is why the
        // id is written with s().
        object row = characterRow(kFirstYoukai);
        row["id"] = s(id);
        row["name"] = s(name);
        row["kana_name"] = s(name);
        row["voice_id"] = s(id);
        row["initial_life"] = n(life);
        row["initial_attack"] = n(1);
        row["possession_id"] = s(possession);
        row["mst_skill_id"] = n(skill);
        row["mst_leader_skill_id"] = n(0);
        // Assignment by key means that a party id equal to one of the picture ids, or to an
        // earlier party id, would silently replace that row. The ids must stay distinct.
        rows[id] = value(row);
    };
    // The possessed youkai names "100480", which is the row made by the last call below. Only that
    // form has a skill; the other three pass 0. Changing one of these ids means changing it in
    // both places.
    battleYoukai("100280", "導", 2000, "100480", 0);
    battleYoukai("100030", "魂", 2000, "", 0);
    battleYoukai("100530", "援", 20, "", 0);
    battleYoukai("100480", "憑", 2000, "", kTutorialSkill);
    return keyed(rows);
}

// The scripted battles' own leader skill (the healing kind) and skill: a fixed hit on every enemy, its
// gauge so large that it fills only after the lesson that waits ten seconds has been shown.
value tutorialLeaderSkills() {
    // The map key and the id field are built from the same constant that BattleSetup uses, so the
    // battle finds the row by that id. The kind and its four parameters equal those that
    // leaderSkills() gives kind 5: 10, 5, 10, 10.
    return keyed(object{{text(kTutorialLeaderSkill), value(object{{"id", id(kTutorialLeaderSkill)},
                                                                  {"name", s("統率之導")},
                                                                  {"description", s("回復我方體力。")},
                                                                  {"leader_skill_type", n(5)},
                                                                  {"effect_num", n(5)},
                                                                  {"param1", n(10)},
                                                                  {"param2", n(5)},
                                                                  {"param3", n(10)},
                                                                  {"param4", n(10)}})}});
}

value tutorialSkills() {
    // Id 1 is also used by skills(), but this row goes into its own file, tutorial_mst_skill, so
    // the two don't collide. With a final level of 1 and equal energy at both ends, the gauge
    // needs 150 whatever the level.
    return keyed(object{{text(kTutorialSkill), value(object{{"id", id(kTutorialSkill)},
                                                            {"name", s("憑依之術")},
                                                            {"description", s("對敵方全體造成傷害。")},
                                                            {"final_level", n(1)},
                                                            {"initial_sorcery_energy", n(150)},
                                                            {"final_sorcery_energy", n(150)},
                                                            {"skill_type", n(2)},
                                                            {"param1", n(10)},
                                                            {"param2", n(0)},
                                                            {"param3", n(1000)},
                                                            {"param4", n(0)},
                                                            {"effect_num", n(1)},
                                                            {"mst_skill_extension", value(array{})}})}});
}

value highEvolutions() {
    object rows;
    for (int y = kFirstYoukai; y < kFirstYoukai + kYoukaiCount; ++y) {
        if (!highlyEvolves(y)) continue;
        // For offset 7 the row "h4" leads to offset 9, the rarity 6 form, and costs three of item
        // 503 and one youkai of offset 6, the base form of the same family. y - 1 is a valid base
        // form because highlyEvolves() accepts evolved youkai only.
        rows[highEvolutionOf(y)] = value(object{{"id", s(highEvolutionOf(y))},
                                                {"high_evolution_id", id(y + 2)},
                                                {"material1_type", n(5)},
                                                {"material1_id", s("503")},
                                                {"material1_amount", n(3)},
                                                {"material2_type", n(3)},
                                                {"material2_id", id(y - 1)},
                                                {"material2_amount", n(1)}});
    }
    return keyed(rows);
}

value experienceCurves() {
    object curves;
    // One curve for each rarity, as long as the final level of that rarity, so a youkai's level
    // always has an entry. Each level asks for 10 * level * rarity: at rarity 2, level 5 asks for
    // 100. The last level has 0 because no level follows it.
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        array levels;
        const int final = finalLevelOf(rarity);
        for (int level = 1; level <= final; ++level)
            levels.push_back(value(object{{"rarity", n(rarity)},
                                          {"level", n(level)},
                                          {"experience", n(level < final ? 10 * level * rarity : 0)}}));
        curves[text(rarity)] = value(object{{"rarity", n(rarity)}, {"level", value(levels)}});
    }
    return keyed(curves);
}

value rarities() {
    object rows;
    // Also written a second time as the tutorial's rarity table, so a change here reaches both
    // files. kRarityIds is read at r - 1 and must have an entry for each rarity up to kRarities.
    for (int r = 1; r <= kRarities; ++r)
        rows[text(r)] = value(object{
            {"rarity", n(r)}, {"rarity_text", s(kRarityIds[r - 1])}, {"rarity_id", s(kRarityIds[r - 1])}});
    return keyed(rows);
}

value bonusMaxima() {
    object rows;
    // The three limits grow linearly with rarity: at rarity 3 they are 150 life, 60 attack and 45
    // defense.
    for (int r = 1; r <= kRarities; ++r)
        rows[text(r)] = value(object{{"rarity", n(r)},
                                     {"bonus_life", n(50 * r)},
                                     {"bonus_attack", n(20 * r)},
                                     {"bonus_defense", n(15 * r)}});
    return keyed(rows);
}

value species() {
    object rows;
    for (int sp = 1; sp <= kSpecies; ++sp)
        rows[text(sp)] = value(object{{"id", n(sp)}, {"name", s(kSpeciesNames[sp - 1])}});
    return keyed(rows);
}

value bonds() {
    object rows;
    for (int f = 0; f < kFamilies; ++f) {
        // The same key that bondOf() puts into the character and bond quest rows. The final level
        // 4 has three steps of experience before it, and characterRow() writes the same 4 as
        // final_bond_level, so the two must change together.
        const std::string bond = "b" + text(f + 1);
        rows[bond] = value(object{{"id", s(bond)},
                                  {"name", s(std::string(kFamilyNames[f]) + "之絆")},
                                  {"final_bond_level", n(4)},
                                  {"bond_experience_1", n(100)},
                                  {"bond_experience_2", n(200)},
                                  {"bond_experience_3", n(400)}});
    }
    return keyed(rows);
}

// Bond quests: quest id, youkai, the bond level it opens at.
struct BondQuest {
    int id;
    int youkai;
    int bondLevel;
};
// The youkai are literal ids and don't follow kFirstYoukai if it changes. Each must be an id of
// characters(), since bondQuests() uses it to look up a family name and a bond. The bond levels
// must stay within the final level 4 of bonds().
constexpr BondQuest kBondQuests[] = {{5001, 1001, 2}, {5002, 1001, 3}, {5003, 1003, 2}, {5004, 1005, 2}};

// Two quests may share a youkai and therefore a bond, as 5001 and 5002 do, told apart by the bond
// level 2 or 3. The name and bond reference are derived from the youkai, so the list above holds
// only what differs.
value bondQuests() {
    array rows;
    for (const BondQuest& q : kBondQuests)
        rows.push_back(value(object{{"id", id(q.id)},
                                    {"name", s(std::string(kFamilyNames[familyOf(q.youkai)]) + "的心願")},
                                    {"description", s("絆之試煉")},
                                    {"battle", n(2)},
                                    {"bond_level", n(q.bondLevel)},
                                    {"mst_bond_id", s(bondOf(q.youkai))},
                                    {"mst_character_id", id(q.youkai)},
                                    {"stamina", n(5)},
                                    {"icon_fire", n(1)}}));
    return rowsOf(rows);
}

// The battle's skill kinds the sample's skills take in turn: type, param1 .. param4, whether it attacks,
// and its description. Type 1 strikes the chosen enemy, 5 raises every youkai's attack, 11 heals every
// youkai, 33 strikes three times, 40 turns the chosen youkai to stone.
struct SkillKind {
    int type;
    int params[4];
    int attack;
    const char* description;
};
// The position in this list matters as well as the contents. skills() takes the entries in turn
// and skillExtensions() finds the entry from the extension number, so adding, removing or moving
// one changes which skills and extensions belong together.
constexpr SkillKind kSkillKinds[] = {
    {1, {0, 0, 150, 0}, 1, "對敵方造成傷害。"},
    {5, {10, 30, 0, 10}, 0, "提升我方攻擊。"},
    {11, {10, 30, 0, 0}, 0, "回復我方體力。"},
    {33, {1, 60, 3, 0}, 1, "連續攻擊敵方。"},
    {40, {0, 0, 5, 0}, 0, "化為石像抵擋攻擊。"},
};
// Enemy skill types the sample's enemies use, with whether they attack.
constexpr int kEnemySkillTypes[][2] = {{101, 1}, {121, 1}};

value skills() {
    object rows;
    for (int k = 1; k <= kSkills; ++k) {
        // The five kinds repeat over the ten skills: skill 3 and skill 8 both take the third
        // entry, type 11. std::size keeps the wrap right if the list grows.
        const SkillKind& kind = kSkillKinds[(k - 1) % std::size(kSkillKinds)];
        array extensions;
        // Only the first round of kinds gets extensions, two for each skill: skill 3 owns "e5" and
        // "e6". The ten ids used here are the ten that skillExtensions() writes, so this limit and
        // its loop have to change together.
        if (k <= 5)
            extensions = array{value(object{{"id", s("e" + text(2 * k - 1))}}),
                               value(object{{"id", s("e" + text(2 * k))}})};
        rows[text(k)] = value(object{{"id", id(k)},
                                     {"name", s("妖術其" + text(k))},
                                     {"description", s(kind.description)},
                                     {"final_level", n(5)},
                                     {"initial_sorcery_energy", n(100)},
                                     {"final_sorcery_energy", n(60)},
                                     {"skill_type", n(kind.type)},
                                     {"param1", n(kind.params[0])},
                                     {"param2", n(kind.params[1])},
                                     {"param3", n(kind.params[2])},
                                     {"param4", n(kind.params[3])},
                                     {"effect_num", n((k - 1) % 5 + 1)},
                                     {"mst_skill_extension", value(extensions)}});
    }
    // The poisoner's own skill, outside the cycle the other youkai share: every enemy poisoned.
    rows[text(battlefield::kPoisonSkill)] = value(object{{"id", id(battlefield::kPoisonSkill)},
                                                         {"name", s("毒霧")},
                                                         {"description", s("使敵方全體中毒。")},
                                                         {"final_level", n(5)},
                                                         {"initial_sorcery_energy", n(100)},
                                                         {"final_sorcery_energy", n(60)},
                                                         {"skill_type", n(18)},
                                                         {"param1", n(10)},
                                                         {"param2", n(battlefield::kPoisonRate)},
                                                         {"param3", n(0)},
                                                         {"param4", n(battlefield::kPoisonSeconds)},
                                                         {"effect_num", n(4)},
                                                         {"mst_skill_extension", value(array{})}});
    return keyed(rows);
}

value skillTypes() {
    object rows;
    // Each kind used by skills() needs a row here. Attacking kinds get effect type 2 and class 1,
    // the others effect type 1 and class 2. The sources of the rows have different type numbers; a
    // repeated one would replace the earlier row.
    for (const SkillKind& kind : kSkillKinds)
        rows[text(kind.type)] = value(object{{"skill_type", n(kind.type)},
                                             {"attack_type", n(kind.attack)},
                                             {"effect_type", n(kind.attack ? 2 : 1)},
                                             {"skill_class", n(kind.attack ? 1 : 2)}});
    // The enemy kinds leave out skill_class, which the completion then adds with its empty value.
    for (const auto& [type, attack] : kEnemySkillTypes)
        rows[text(type)] = value(object{{"skill_type", n(type)}, {"attack_type", n(attack)}, {"effect_type", n(2)}});
    // The poisoner's kind is not in kSkillKinds, so its row is written by hand. It also breaks the
    // rule used above: it doesn't count as an attack, yet has effect type 2.
    rows["18"] = value(object{{"skill_type", n(18)}, {"attack_type", n(0)}, {"effect_type", n(2)}, {"skill_class", n(2)}});
    return keyed(rows);
}

value skillSounds() {
    object rows;
    // Effect numbers start at 1, so effect 1 gets kFirstSkillSound itself and effect 4 gets
    // kFirstSkillSound + 3. skills() uses effect numbers 1 to 5, so kSkillSoundEffects must be at
    // least 5 for each of them to have a row.
    for (int e = 1; e <= kSkillSoundEffects; ++e)
        rows[text(e)] = value(object{{"effect_num", n(e)}, {"se_id", n(kFirstSkillSound + e - 1)}});
    return keyed(rows);
}

value skillExtensions() {
    // Two extensions map to one skill kind by (e - 1) / 2. For "e5" that is entry 2, type 11, the
    // kind of skill 3, which lists it. Its extension type is "t2", its value 25, and being odd it
    // names parameter 3; "e6" names 0. Going past 10 would read beyond the five kinds.
    object rows;
    // Each skill's first extension adds to its third parameter, its second to its energy.
    for (int e = 1; e <= 10; ++e)
        rows["e" + text(e)] = value(object{{"id", s("e" + text(e))},
                                           {"skill_type", n(kSkillKinds[(e - 1) / 2].type)},
                                           {"mst_skill_extension_type_id", s("t" + text((e - 1) % 3 + 1))},
                                           {"param_value", n(5 * e)},
                                           {"param_num", n(e % 2 == 1 ? 3 : 0)},
                                           {"description", s("妖術強化")}});
    return keyed(rows);
}

value skillExtensionTypes() {
    const char* names[] = {"攻擊", "回數", "時間"};
    const char* units[] = {"%", "回", "秒"};
    object rows;
    // The ids "t1" to "t3" are the ones skillExtensions() hands out with its remainder by 3. A
    // further type needs an entry in both lists here and a larger divisor there.
    for (int t = 1; t <= 3; ++t)
        rows["t" + text(t)] = value(object{{"id", s("t" + text(t))},
                                           {"name", s(names[t - 1])},
                                           {"image_id", n(t)},
                                           {"unit", s(units[t - 1])}});
    return keyed(rows);
}

value leaderSkills() {
    // The kinds the battle plays: 1 raises every youkai's stats by 10 %, 5 heals 5 % and fills a tenth of
    // the gauges at each round, 6 is the possession bomb at full rate.
    const auto params = [](int kind) -> std::array<int, 4> {
        // The parameters mean different things for different kinds, so they're chosen by kind.
        // Kinds 2, 3 and 4 fall to the default, where the first parameter is a number from 1 to
        // kAttributes: kind 2 gets 3, kind 4 gets 5, with 110 in the other three.
        switch (kind) {
        case 1: return {10, 10, 10, 10};
        case 5: return {10, 5, 10, 10};
        case 6: return {10, 100, 0, 0};
        default: return {kind % kAttributes + 1, 110, 110, 110};
        }
    };
    object rows;
    // Id, kind and effect number are all the same k. characterRow() hands out ids 1 to
    // kLeaderSkills by family, so the loop has to cover that whole range.
    for (int k = 1; k <= kLeaderSkills; ++k) {
        const std::array<int, 4> p = params(k);
        rows[text(k)] = value(object{{"id", id(k)},
                                     {"name", s("統率其" + text(k))},
                                     {"description", s("提升隊伍能力。")},
                                     {"leader_skill_type", n(k)},
                                     {"effect_num", n(k)},
                                     {"param1", n(p[0])},
                                     {"param2", n(p[1])},
                                     {"param3", n(p[2])},
                                     {"param4", n(p[3])}});
    }
    return keyed(rows);
}

// Per youkai attribute, one row for each of the five materials: the evolution and sale percentages.
value attributeAdjustments(int same, int other) {
    // Serves two tables with the same shape; add() passes 50 and 25 for evolution, 150 and 100 for
    // sale. Each attribute lists all five materials and only its own gets the first figure:
    // attribute 2 in the evolution table reads 25, 50, 25, 25, 25.
    object rows;
    for (int a = 1; a <= kAttributes; ++a) {
        array materials;
        for (int m = 1; m <= kAttributes; ++m)
            materials.push_back(value(object{{"character_attribute", n(a)},
                                             {"material_attribute", n(m)},
                                             {"adjustment", n(m == a ? same : other)}}));
        rows[text(a)] =
            value(object{{"character_attribute", n(a)}, {"material_attribute", value(materials)}});
    }
    return keyed(rows);
}

value evolutionMaterials() {
    object rows;
    for (int r = 1; r <= kRarities; ++r)
        rows[text(r)] = value(object{{"rarity", n(r)}, {"material_amount", n(2 * r)}});
    return keyed(rows);
}

// --- quests ----------------------------------------------------------------------------------------------

// The stage's enemy: the youkai met there (the local enemies of an area are the first stages' enemies).
int stageEnemy(int area, int stage) { return kFirstYoukai + 10 * (area - 1) + 2 * (stage - 1); }

constexpr const char* kAreaNames[kNormalQuestAreas] = {"妖怪之森", "古寺", "河原"};

value normalQuests() {
    array areas;
    for (int area = 1; area <= kNormalQuestAreas; ++area) {
        array stages;
        // Stage ids carry area and stage: area 2, stage 3 is 1000 + 200 + 3 = 1203, and its area's
        // id is 12. Ids stay distinct while an area has fewer than 100 stages. The same stage has
        // 4 battles, costs 5 stamina and sits at 300, 300.
        for (int stage = 1; stage <= kStagesPerArea; ++stage)
            stages.push_back(value(object{{"id", id(1000 + 100 * area + stage)},
                                          {"name", s("第" + text(stage) + "話")},
                                          {"description", s("妖怪出沒。")},
                                          {"battle", n(stage + 1)},
                                          {"image_id", n(area)},
                                          {"local_enemy_flag", n(stage <= 3 ? 1 : 0)},
                                          {"mst_enemy_id", id(stageEnemy(area, stage))},
                                          {"mst_normal_quest_map_id", n(1)},
                                          {"mst_normal_quest_num", n(area)},
                                          {"stamina", n(3 + area)},
                                          {"x_coord", n(100 * stage)},
                                          {"y_coord", n(200 + 50 * area)},
                                          {"icon_wood", n(area == 1)},
                                          {"icon_fire", n(area == 2)},
                                          {"icon_water", n(area == 3)}}));
        // The 3 local enemies match the stages up to 3 that carry local_enemy_flag above; both
        // have to change together. kAreaNames is read at area - 1, so a new area needs a name
        // there too.
        areas.push_back(value(object{{"id", id(10 + area)},
                                     {"name", s(kAreaNames[area - 1])},
                                     {"local_enemy", n(3)},
                                     {"image_id", n(area)},
                                     {"x_coord", n(160 * area)},
                                     {"y_coord", n(300)},
                                     {"mst_normal_quest_detail", value(stages)}}));
    }
    return rowsOf(array{value(object{{"id", s(kNormalQuestMapId)},
                                     {"name", s("妖怪之里")},
                                     {"image_id", n(1)},
                                     {"mst_normal_quest", value(areas)}})});
}

// A special quest of one stage, listed as special type 1 by its window.
object oneStageSpecialQuest(const char* questId, const char* stageId, const char* name, int type2, int limited) {
    // The youkai at offset 32, the base form of family 16, serves as the enemy, as the stage's
    // object and as the quest's own enemy. It must remain inside the table's range.
    array stages{value(object{{"id", s(stageId)},
                              {"name", s(name)},
                              {"description", s("第1夜")},
                              {"battle", n(2)},
                              {"mst_enemy_id", id(kFirstYoukai + 32)},
                              {"stamina", n(10)},
                              {"obj_type", n(3)},
                              {"obj_id", id(kFirstYoukai + 32)},
                              {"obj_num", n(1)}})};
    // No dates are set here, and an object rather than a value is returned, so each caller can add
    // its own period before wrapping the row.
    return object{{"id", s(questId)},
                  {"name", s(name)},
                  {"open_flag", n(1)},
                  {"special_type", n(1)},
                  {"special_type2", n(type2)},
                  {"limited_flag", n(limited)},
                  {"mst_enemy_id", id(kFirstYoukai + 32)},
                  {"mst_special_quest_detail", value(stages)}};
}

// The 2 refers to the row of specialQuestTypes() whose kitan_flag is 1. dated() gives it the
// current period.
value kitanQuest() { return value(dated(oneStageSpecialQuest(kKitanQuestId, kKitanStage, "奇譚・雨夜", 2, 0))); }

// Limited, and its window closed a month ago: never listed.
value pastLimitedQuest() {
    object row = oneStageSpecialQuest(kPastLimitedQuestId, kPastLimitedStage, "夏祭", 1, 1);
    // The window is set by hand, since dated() would make it open. It runs from 60 to 30 days
    // before the period's start, that is from 5,184,000 to 2,592,000 seconds before it, and so
    // ends before any dated row begins.
    row["start_datetime"] = value(kPeriodStart - 60 * 86400.0);
    row["finish_datetime"] = value(kPeriodStart - 30 * 86400.0);
    return value(row);
}

// The special quest: dated, three stages, its entry condition, virtue, seal and ranking.
value specialQuests() {
    array stages;
    // The number of entries in kSpecialStages decides how many stages there are. Enemy and reward
    // are the same youkai, two ids further for each stage: stage 1 is offset 32, stage 2 is 34.
    // Stamina goes 10, 12, 14. A longer list must keep these offsets below kYoukaiCount.
    for (int stage = 1; stage <= static_cast<int>(std::size(kSpecialStages)); ++stage)
        stages.push_back(value(object{{"id", s(kSpecialStages[stage - 1])},
                                      {"name", s("百鬼夜行")},
                                      {"description", s("第" + text(stage) + "夜")},
                                      {"battle", n(3)},
                                      {"mst_enemy_id", id(kFirstYoukai + 30 + 2 * stage)},
                                      {"stamina", n(8 + 2 * stage)},
                                      {"obj_type", n(3)},
                                      {"obj_id", id(kFirstYoukai + 30 + 2 * stage)},
                                      {"obj_num", n(1)},
                                      {"icon_metal", n(1)}}));
    // The quest ties several tables together by id: "v1" is written by specialVirtues(), "c1" by
    // specialQuestConditions() and effect 2 by privilegeEffects(). Renaming one means renaming it
    // there as well. seals() and rankings() point back at kSpecialQuestId.
    return rowsOf(array{value(dated(object{{"id", s(kSpecialQuestId)},
                                           {"name", s("百鬼夜行祭")},
                                           {"open_flag", n(1)},
                                           {"special_type", n(1)},
                                           {"special_type2", n(1)},
                                           {"limited_flag", n(1)},
                                           {"mst_enemy_id", id(kFirstYoukai + 32)},
                                           {"mst_privilege_effect_id", n(2)},
                                           {"mst_special_virtue_id", s("v1")},
                                           {"mst_special_quest_condition_id", s("c1")},
                                           {"mst_special_quest_detail", value(stages)}})),
                        kitanQuest(), pastLimitedQuest()});
}

value specialQuestTypes() {
    // The keys are the special_type2 numbers that the quest rows carry. The main and the past
    // quest use 1, the kitan quest 2; a quest with a new number needs a row here.
    return keyed(
        object{{"1", value(object{{"special_type2", n(1)}, {"kitan_flag", n(0)}, {"list_id", n(1)}})},
               {"2", value(object{{"special_type2", n(2)}, {"kitan_flag", n(1)}, {"list_id", n(2)}})}});
}

value specialQuestConditions() {
    // The condition only collects others: it lists the ids "bc1" and "bc2", whose kind and limit
    // are in specialQuestBaseConditions().
    return keyed(object{
        {"c1",
         value(object{{"id", s("c1")},
                      {"name", s("隊伍限制")},
                      {"mst_special_quest_base_condition_id",
                       value(array{value(object{{"id", s("bc1")}}), value(object{{"id", s("bc2")}})})}})}});
}

value specialQuestBaseConditions() {
    // By its name, "bc2" admits rarity up to 5. In this world that leaves out only the evolved
    // form of each fifth family, the only youkai to reach rarity 6.
    return keyed(object{
        {"bc1",
         value(object{
             {"id", s("bc1")}, {"name", s("總消耗40以下")}, {"condition_type", n(5)}, {"param", n(40)}})},
        {"bc2",
         value(object{
             {"id", s("bc2")}, {"name", s("稀有度5以下")}, {"condition_type", n(1)}, {"param", n(5)}})}});
}

value specialVirtues() {
    // param is written as a string in both rows, although the first holds a youkai's id and the
    // second a small number. Which is meant follows from type, so the two fields must be changed
    // together.
    array bases{value(object{{"type", n(1)},
                             {"param", id(kFirstYoukai)},
                             {"life", n(15000)},
                             {"attack", n(15000)},
                             {"defense", n(15000)},
                             {"speed", n(10000)},
                             {"luck", n(10000)}}),
                value(object{{"type", n(2)},
                             {"param", id(1)},
                             {"life", n(12000)},
                             {"attack", n(12000)},
                             {"defense", n(10000)},
                             {"speed", n(10000)},
                             {"luck", n(10000)}})};
    return keyed(object{{"v1", value(object{{"id", s("v1")},
                                            {"mst_privilege_effect_id", s("1")},
                                            {"mst_special_base_virtue_ids", value(bases)}})}});
}

value seals() {
    // The seal names the quest it closes, and sealDetails() names the seal and the item that opens
    // it. The item comes from items(), so the chain from quest to item is held together by
    // kSpecialQuestId, kSealId and kSealItemId.
    return keyed(object{{kSealId, value(dated(object{{"id", s(kSealId)},
                                                     {"mst_special_quest_id", s(kSpecialQuestId)},
                                                     {"open_num", n(3)},
                                                     {"open_time", n(3600)}}))}});
}

value sealDetails() {
    return keyed(object{{"sd1", value(object{{"id", s("sd1")},
                                             {"mst_special_quest_seals_id", s(kSealId)},
                                             {"mst_item_id", s(kSealItemId)},
                                             {"item_num", n(1)}})}});
}

// Open now: half stamina in the second normal area and in the special quest, a youkai effect, and an
// errand period.
value specialPeriods() {
    // Percentages are in ten-thousandths: 5000 halves, 10000 leaves a figure as it is, and 15000
    // adds half. The two parameter ids narrow the period, first to a map or quest and then to an
    // area; empty strings are passed where there is nothing to name.
    auto period = [](int category, int type, const std::string& first, const std::string& second,
                     int percentage, int effect) {
        return value(dated(object{{"period_setting_type", n(1)},
                                  {"special_period_category", n(category)},
                                  {"special_period_type", n(type)},
                                  {"param_id1", s(first)},
                                  {"param_id2", s(second)},
                                  {"percentage", n(percentage)},
                                  {"mst_privilege_effect_id", n(effect)}}));
    };
    return rowsOf(array{period(2, 3, kNormalQuestMapId, "2", 5000, 1),
                        period(3, 7, kSpecialQuestId, "", 5000, 1), period(1, 1, "", "", 10000, 1),
                        period(4, 1, "", "", 10000, 0),
                        // The first area's stages give half as much experience again.
                        period(2, 14, kNormalQuestMapId, text(kCampaignArea), 15000, 1)});
}

value rankings() {
    // The thresholds are written as doubles, unlike the other figures in the row. The first reward
    // is five of item 501 at 1000 points, the second the youkai at offset 34 at 10000 points.
    object rewards{{"p1", value(object{{"id", s("p1")},
                                       {"obj_type", n(5)},
                                       {"obj_id", s("501")},
                                       {"obj_num", n(5)},
                                       {"point_threshold", value(1000.0)}})},
                   {"p2", value(object{{"id", s("p2")},
                                       {"obj_type", n(3)},
                                       {"obj_id", id(kFirstYoukai + 34)},
                                       {"obj_num", n(1)},
                                       {"point_threshold", value(10000.0)}})}};
    // The two rankings share one special quest and are told apart by id and dates. The past one
    // gets its closed window by hand and an explicitly empty reward map, so completion adds no
    // reward rows to it.
    return keyed(object{
        {kRankingId,
         value(dated(object{{"id", s(kRankingId)},
                            {"mst_special_quest_id", s(kSpecialQuestId)},
                            {"name", s("百鬼夜行排行")},
                            {"resource_id", n(1)},
                            {"mst_privilege_effect_id", n(1)},
                            {"mst_ranking_point_reward", value(rewards)},
                            {"top_image_ids", value(array{value(object{{"top_image_id", n(1)}}),
                                                          value(object{{"top_image_id", n(2)}})})}}))},
        // A finished event, for the history.
        {ranking::kPastRankingId,
         value(object{{"id", s(ranking::kPastRankingId)},
                      {"mst_special_quest_id", s(kSpecialQuestId)},
                      {"name", s("夏日祭典排行")},
                      {"resource_id", n(2)},
                      {"start_datetime", value(kPeriodStart - 60 * 86400.0)},
                      {"finish_datetime", value(kPeriodStart - 30 * 86400.0)},
                      {"mst_privilege_effect_id", n(1)},
                      {"mst_ranking_point_reward", value(object{})},
                      {"top_image_ids", value(array{value(object{{"top_image_id", n(1)}})})}})}});
}

value consecutiveDefeats() {
    object rows;
    // The rate grows by 50 with each defeat in a row: 150, 200, then 250 at three, the last row.
    for (int count = 1; count <= 3; ++count)
        rows[text(count)] =
            value(object{{"consecutive_defeat_count", n(count)}, {"defeat_point_rate", n(100 + 50 * count)}});
    return keyed(rows);
}

// --- errands ---------------------------------------------------------------------------------------------

constexpr int kErrandTypes = 3;
// Used both for the length of the curve and for the level whose experience is 0, so changing it
// moves the end of the curve as a whole.
constexpr int kErrandLevels = 5;

value errands() {
    object rows;
    // Kind 1 takes one hour, kind 3 three hours, with experience of 50 to 150. errandExperiences()
    // and errandMaterials() loop over the same kErrandTypes, so a new kind gets its rows in all
    // three tables.
    for (int t = 1; t <= kErrandTypes; ++t)
        rows[text(t)] = value(object{{"id", id(t)},
                                     {"errand_type", n(t)},
                                     {"errand_second", n(3600 * t)},
                                     {"shortcut_second", n(600)},
                                     {"character_experience", n(50 * t)}});
    return keyed(rows);
}

value errandExperiences() {
    object rows;
    for (int t = 1; t <= kErrandTypes; ++t) {
        array levels;
        // Levels 1 to 4 ask for 100, 200, 300 and 400; level 5 is the last and has 0.
        for (int level = 1; level <= kErrandLevels; ++level)
            levels.push_back(value(object{{"errand_type", n(t)},
                                          {"level", n(level)},
                                          {"experience", n(level < kErrandLevels ? 100 * level : 0)}}));
        rows[text(t)] = value(object{{"errand_type", n(t)}, {"level", value(levels)}});
    }
    return keyed(rows);
}

// What a youkai brings back by its attribute (or species), one row per errand kind in kind order.
value errandMaterials(const char* keyField, int keys, int offset) {
    // With offset -2, attribute 1 brings materials 1, 2, 3 for the three kinds and attribute 5
    // brings 5, 1, 2, so the first kind yields the youkai's own attribute. With offset 0, species
    // 1 brings 3, 4, 5. k + t is at least 2, so an offset below -2 would make the remainder
    // negative and the material fall below 1.
    object rows;
    for (int k = 1; k <= keys; ++k) {
        array kinds;
        for (int t = 1; t <= kErrandTypes; ++t)
            kinds.push_back(value(object{{keyField, n(k)},
                                         {"errand_type", n(t)},
                                         {"material_attribute", n((k + t + offset) % kAttributes + 1)}}));
        rows[text(k)] = value(object{{keyField, n(k)}, {"errand_type", value(kinds)}});
    }
    return keyed(rows);
}

// --- shops, summons, rewards ---------------------------------------------------------------------------

value items() {
    auto item = [](const char* itemId, const char* name, const char* description, int type) {
        return value(object{{"id", s(itemId)},
                            {"name", s(name)},
                            {"description", s(description)},
                            {"item_type", n(type)},
                            {"item_max", n(99)}});
    };
    // Other tables refer to these ids: 501 is a reward and a price in rankings(), missions() and
    // exchanges(), 503 is the material in highEvolutions(). iconImages() has its own list of the
    // same three, which must be extended together with this one.
    return keyed(object{{"501", item("501", "體力藥", "回復體力。", 1)},
                        {kSealItemId, item(kSealItemId, "封印之鑰", "解開封印的鑰匙。", 2)},
                        {"503", item("503", "覺醒之玉", "高級進化的素材。", 3)}});
}

value itemStore() {
    array rows;
    // One row for each material, with the same picture name that iconImages() gives it, so
    // material 2 is material_2.png in both tables.
    for (int m = 1; m <= kAttributes; ++m)
        rows.push_back(value(object{{"id", id(m)},
                                    {"material_attribute", n(m)},
                                    {"amount", n(100)},
                                    {"price", n(1)},
                                    {"daily_limit", n(3)},
                                    {"icon_file", s("material_" + text(m) + ".png")}}));
    return rowsOf(rows);
}

value gemStore() {
    array rows;
    // Each price is 30 times the amount: 5 costs 150 and 120 costs 3600. Only the last pack is on
    // sale, which gives it effect 2 and campaign "gs1" from gemStoreCampaigns(). The loop bound
    // and the tests for 3 depend on there being four amounts.
    const int amounts[] = {5, 30, 60, 120};
    for (int k = 0; k < 4; ++k)
        rows.push_back(value(object{{"id", s("g" + text(k + 1))},
                                    {"gem_amount", n(amounts[k])},
                                    {"os", n(2)},
                                    {"price", n(amounts[k] * 30)},
                                    {"icon_file", s("gem_" + text(k + 1) + ".png")},
                                    {"product_id", s("sample.gem." + text(amounts[k]))},
                                    {"sale_type", n(k == 3 ? 1 : 0)},
                                    {"display_order", n(k + 1)},
                                    {"mst_privilege_effect_id", n(k == 3 ? 2 : 0)},
                                    {"mst_gem_store_campaign_id", s(k == 3 ? "gs1" : "")}}));
    // The shop's edge rows: a second pack of slot 2 right after the first (the slot shows the later regular
    // one), a pack of the other platform, and a limited pack whose campaign has ended.
    auto extra = [](const char* packId, int amount, int os, int order, int sale, const char* campaign) {
        // The picture number is the second character of the pack's id, so "g2x" would take
        // gem_2.png. The id must therefore have that character; an empty id would make substr
        // throw. A non-zero sale type brings effect 2 with it.
        return value(object{{"id", s(packId)},
                            {"gem_amount", n(amount)},
                            {"os", n(os)},
                            {"price", n(amount * 30)},
                            {"icon_file", s("gem_" + std::string(packId).substr(1, 1) + ".png")},
                            {"product_id", s(std::string("sample.gem.") + packId)},
                            {"sale_type", n(sale)},
                            {"display_order", n(order)},
                            {"mst_privilege_effect_id", n(sale == 0 ? 0 : 2)},
                            {"mst_gem_store_campaign_id", s(campaign)}});
    };
    // Position 2 is right after "g1" and "g2", so this has to come after the loop has filled the
    // list. The rows' order here is part of the case being set up; appending the pack at the end
    // would no longer place it directly behind slot 2's first one.
    rows.insert(rows.begin() + 2, extra(shop::kSharedSlotPack, shop::kSharedSlotGems, 2, 2, 0, ""));
    rows.push_back(extra(shop::kOtherPlatformPack, 10, 1, 1, 0, ""));
    rows.push_back(extra(shop::kEndedCampaignPack, 200, 2, 5, 1, shop::kEndedCampaign));
    return rowsOf(rows);
}

value gemStoreCampaigns() {
    // Its period is written directly, from 20 to 10 days before the server time, because dated()
    // would make it current. The pack that gemStore() adds last names this campaign, so the row
    // must exist even though it is over.
    object ended{{"id", s(shop::kEndedCampaign)}, {"limit_num", n(1)}};
    ended["start_datetime"] = value(kServerTime - 20 * 86400);
    ended["finish_datetime"] = value(kServerTime - 10 * 86400);
    return keyed(object{{"gs1", value(dated(object{{"id", s("gs1")}, {"limit_num", n(1)}}))},
                        {shop::kEndedCampaign, value(ended)}});
}

value gemSummons() {
    auto event = [](const char* name, int effect, int image) {
        return value(
            dated(object{{"name", s(name)},
                         {"marquee_text", s(std::string(name) + "開催中")},
                         {"bonus_flag", n(0)},
                         {"fixed_flag", n(0)},
                         {"limited_flag", n(1)},
                         {"mst_privilege_effect_id", n(effect)},
                         {"gacha_image_id", n(image)},
                         {"gacha_flash_id", n(image)},
                         {"top_image_ids", value(array{value(object{{"top_image_id", n(image)}})})}}));
    };
    // The lambda gives each summon a single picture, its own number. This one is kept in a
    // variable so its picture list can be replaced by three before it joins the array;
    // get<object>() works because event() builds an object.
    value shown = event("覺醒召喚", 3, 2);
    // The summon shown on the summon top pages through three pictures.
    shown.get<object>()["top_image_ids"] =
        value(array{value(object{{"top_image_id", n(2)}}), value(object{{"top_image_id", n(1)}}),
                    value(object{{"top_image_id", n(3)}})});
    return rowsOf(array{event("妖怪召喚", 2, 1), shown});
}

value gemSummonCampaigns() {
    auto campaign = [](const char* campaignId, int type, int gems) {
        // The button picture is the kind plus 1, so kinds 0 to 2 use pictures 1 to 3. The id is
        // passed again as the map key below, and the two must be equal.
        return value(dated(object{{"id", s(campaignId)},
                                  {"campaign_type", n(type)},
                                  {"limit_num", n(3)},
                                  {"gem_num", n(gems)},
                                  {"limit_rarity", n(3)},
                                  {"button_image_id", n(type + 1)}}));
    };
    return keyed(object{
        {"gc1", campaign("gc1", 0, 3)}, {"gc2", campaign("gc2", 1, 30)}, {"gc3", campaign("gc3", 2, 5)}});
}

value summonCharms() {
    auto charm = [](const char* effect) {
        return value(dated(object{{"mst_privilege_effect_id", s(effect)}}));
    };
    // The two keys are fixed names, one for each sort of draw, and each holds a list. The effect
    // is given as the string "3" here, though gemSummons() writes the same reference as a number;
    // the row meant is the summon effect of privilegeEffects().
    return value(object{{"gem_gacha", value(array{charm("3")})}, {"gem_gacha_11", value(array{charm("3")})}});
}

value collaborationSummons() {
    return rowsOf(
        array{value(dated(object{{"id", id(account::kCollaborationGachaId)},
                                 {"name", s("聯名召喚")},
                                 {"marquee_text", s("聯名召喚開催中")},
                                 {"bonus_flag", n(1)},
                                 {"gacha_image_id", n(3)},
                                 {"top_image_ids", value(array{value(object{{"top_image_id", n(3)}})})}}))});
}

// Effect rows: 1 a quest effect, 2 a footer effect, 3 a summon effect.
value privilegeEffects() {
    array rows;
    // Id and kind are the same number, and the effect numbers are 11, 12 and 13. Rows elsewhere
    // name these ids in mst_privilege_effect_id; 0, as in most packs of gemStore(), matches no
    // row.
    for (int e = 1; e <= 3; ++e)
        rows.push_back(value(object{{"id", id(e)}, {"effect_type", n(e)}, {"effect_num", n(10 + e)}}));
    return rowsOf(rows);
}

value iconImages() {
    const char* materials[] = {"木材", "火石", "土石", "金屬", "水晶"};
    object rows;
    // obj_type tells which table obj_id belongs to: here 1 is money, 2 a material and 5 an item.
    // Rewards and costs in the other tables use the same numbers, with 3 for a youkai.
    rows["money"] = value(object{{"id", s("money")},
                                 {"obj_type", n(1)},
                                 {"obj_id", s("0")},
                                 {"file_name", s("money.png")},
                                 {"view_name", s("錢")}});
    for (int m = 1; m <= kAttributes; ++m)
        rows["material" + text(m)] = value(object{{"id", s("material" + text(m))},
                                                  {"obj_type", n(2)},
                                                  {"obj_id", id(m)},
                                                  {"file_name", s("material_" + text(m) + ".png")},
                                                  {"view_name", s(materials[m - 1])}});
    // The row key, the id and the picture name are all built from the item's id: 501 gives
    // "item501" and item_501.png.
    for (const char* item : {"501", kSealItemId, "503"})
        rows[std::string("item") + item] =
            value(object{{"id", s(std::string("item") + item)},
                         {"obj_type", n(5)},
                         {"obj_id", s(item)},
                         {"file_name", s(std::string("item_") + item + ".png")},
                         {"view_name", s("道具")}});
    return keyed(rows);
}

value exchanges() {
    // The price has one entry of each sort: two of item 501, a hundred of material 1 and one
    // youkai, the first of the table.
    array costs{value(object{{"obj_type", n(5)}, {"obj_id", s("501")}, {"obj_num", n(2)}}),
                value(object{{"obj_type", n(2)}, {"obj_id", s("1")}, {"obj_num", n(100)}}),
                value(object{{"obj_type", n(3)}, {"obj_id", id(kFirstYoukai)}, {"obj_num", n(1)}})};
    // The name shown and the youkai given are set separately: index 15 is the family of offset 30,
    // since 30 / 2 = 15. Changing one without the other would offer a youkai under another's name.
    return rowsOf(array{value(object{{"id", s(kExchangeId)},
                                     {"item_name", s(kFamilyNames[15])},
                                     {"obj_type", n(3)},
                                     {"obj_id", id(kFirstYoukai + 30)},
                                     {"obj_num", n(1)},
                                     {"exchange_limit", n(1)},
                                     {"marquee_text", s("交換所開張")},
                                     {"level", n(1)},
                                     {"bonus_num", n(0)},
                                     {"period_setting_type", n(3)},
                                     {"mst_exchange_detail", value(costs)}})});
}

// --- missions, notices, mansion, tips ------------------------------------------------------------------

value missions() {
    auto mission = [](const char* missionId, const char* after, const char* name, int type, int rewardType,
                      const char* rewardId) {
        // The second argument is the id of the mission that must come first, or empty for one that
        // is there from the start. Money rewards, type 1, are 1000; the others are a single piece.
        // The name doubles as the description.
        return value(object{{"id", s(missionId)},
                            {"appearance_id", s(after)},
                            {"name", s(name)},
                            {"description", s(name)},
                            {"condition_type", n(type)},
                            {"condition_num", n(1)},
                            {"obj_type", n(rewardType)},
                            {"obj_id", s(rewardId)},
                            {"obj_num", n(rewardType == 1 ? 1000 : 1)}});
    };
    // The main group's first mission is cleared in the player's mission status; the second appears once
    // its reward is collected.
    auto group = [](int type, array rows) {
        return value(object{{"mission_type", n(type)}, {"mst_mission", value(std::move(rows))}});
    };
    object groups;
    groups["1"] =
        group(1, array{mission("1", "", "初次出陣", 1, 5, "501"), mission("2", "1", "再次出陣", 1, 1, "0")});
    // Mission "22" follows "21" in the same way as "2" follows "1". Its reward is the youkai
    // "1001", a literal id that must be one of characters() and does not move with kFirstYoukai.
    groups["2"] = group(
        2, array{mission("21", "", "每日出陣", 2, 2, "1"), mission("22", "21", "每日召喚", 3, 3, "1001")});
    return keyed(groups);
}

value banners() {
    array rows;
    const int functions[] = {0, 1, 5};
    // The priorities are 10, 9 and 8, falling in list order. The bound 3 is the length of the
    // functions list and must change with it.
    for (int k = 0; k < 3; ++k)
        rows.push_back(value(dated(object{{"id", id(k + 1)},
                                          {"function_id", n(functions[k])},
                                          {"image_id", n(k + 1)},
                                          {"priority", n(10 - k)},
                                          {"url", s("")},
                                          {"visible", n(1)},
                                          // The notice board lists the first two.
                                          {"visible_information2", n(k < 2 ? 1 : 0)},
                                          {"os_type", n(0)}})));
    return rowsOf(rows);
}

value marquees() {
    return rowsOf(array{value(dated(object{{"id", n(1)}, {"body_text", s("百鬼夜行祭開催中！")}})),
                        value(dated(object{{"id", n(2)}, {"body_text", s("每日登入送體力藥。")}}))});
}

value serialCodes() { return rowsOf(array{value(dated(object{{"id", s("1")}, {"image_id", n(1)}}))}); }

value errandRewards() { return rowsOf(array{value(dated(object{{"name", s("差事大豐收")}}))}); }

constexpr int kMansionTypes = 6;
// Ten levels, so that every visitor of a building can be reached.
constexpr int kMansionLevels = 10;

value mansion() {
    const char* names[kMansionTypes] = {"本館", "倉庫", "別館", "溫泉", "大門", "貓屋"};
    object rows;
    // The first level costs no gems; from the second it is 5 for each level, so level 10 takes 50
    // gems and 1000 of each material but water. The names are read at t - 1, so raising
    // kMansionTypes needs another name in the list.
    for (int t = 1; t <= kMansionTypes; ++t) {
        array levels;
        for (int level = 1; level <= kMansionLevels; ++level)
            levels.push_back(value(object{{"mansion_type", n(t)},
                                          {"level", n(level)},
                                          {"description", s(std::string(names[t - 1]) + " Lv" + text(level))},
                                          {"gem", n(level == 1 ? 0 : 5 * level)},
                                          {"material_wood", n(100 * level)},
                                          {"material_fire", n(100 * level)},
                                          {"material_earth", n(100 * level)},
                                          {"material_metal", n(100 * level)},
                                          // Water costs nothing: a page shows only what an upgrade takes.
                                          {"material_water", n(0)},
                                          {"param1", n(10 * level)},
                                          {"param2", n(level)}}));
        rows[text(t)] = value(object{{"mansion_type", n(t)}, {"level", value(levels)}});
    }
    return keyed(rows);
}

value tips() {
    object types;
    // Each kind of tip becomes a row holding its own list named mst_tip, the same name as the
    // table, one level further in. Three tips are written for each kind, and only the title
    // depends on the kind.
    for (int type : kTipTypes) {
        array rows;
        for (int k = 1; k <= 3; ++k)
            rows.push_back(value(object{{"title", s(type == 1 ? "小提示" : "新手提示")},
                                        {"tip_type", n(type)},
                                        {"description", s("提示其" + text(k) + "：妖怪會隨著等級成長。")}}));
        types[text(type)] = value(object{{"mst_tip", value(rows)}});
    }
    return keyed(types);
}

}  // namespace

// Rarity runs from 1 to 6: the family's remainder by 5 gives 1 to 5 and evolving adds 1. Family 4
// is 5 as base form and 6 evolved. These four functions lie outside the unnamed namespace so that
// other pieces can call them; characterRow() already uses them further up.
int youkaiRarity(int youkai) { return 1 + familyOf(youkai) % 5 + (isEvolved(youkai) ? 1 : 0); }
// From 5 at rarity 1 to 20 at rarity 6, in steps of 3.
int youkaiCost(int youkai) { return 2 + 3 * youkaiRarity(youkai); }
int youkaiAttribute(int youkai) { return attributeOf(youkai); }
int youkaiFinalLevel(int youkai) { return finalLevelOf(youkaiRarity(youkai)); }

namespace {
// {table: rows} with every field of the table's rows, as the file `file` (json/<file>.enc).
SampleFile& addCompletedTable(SampleDeployment& d, const std::string& file, const std::string& name,
                              const std::string& rows) {
    // The rows come as text, so hand-written tables from other pieces and those built here take
    // the same way. They are parsed, matched to their class's fields, completed in place, then
    // wrapped under the table's name.
    value content;
    const std::string error = picojson::parse(content, rows);
    const ParameterVarList* fields = tableFields(name);
    if (!error.empty()) {
        d.addProblem("the rows of " + name + " are not JSON: " + error);
    } else if (!fields || fields->size() != 1) {
        d.addProblem("no table class is named " + name);
    } else {
        complete(d, content, fields->front(), name);
    }
    object root;
    // The file is added even after a problem was recorded, so the caller always gets a file to
    // mark as downloaded or packaged; the problem list is where a failure shows. The key is the
    // table's name, not the file's, which lets tutorial_mst_character hold a table called
    // mst_character.
    root[name] = std::move(content);
    return d.addMaster(file, value(std::move(root)).serialize());
}
}  // namespace

SampleFile& addTable(SampleDeployment& d, const std::string& name, const std::string& rows) {
    // File and table have the same name here. A table whose file is named differently must go
    // through addCompletedTable(), as the tutorial's tables do.
    return addCompletedTable(d, name, name, rows).downloaded();
}

void add(SampleDeployment& d) {
    // Returns the file so a caller can mark it further, as the mst_tip line does with packaged()
    // after addTable() has already called downloaded(). The rows are serialized here only to be
    // parsed again, which gives these tables the same checks as text from other pieces.
    const auto w = [&d](const char* name, const value& rows) -> SampleFile& {
        return addTable(d, name, rows.serialize());
    };
    w("mst_banner", banners());
    w("mst_bond", bonds());
    w("mst_bond_quest_detail", bondQuests());
    w("mst_character", characters());
    // Packaged: the download screen names its youkai before anything is downloaded.
    // The tutorial's other tables go with it: the scripted battles read them all together.
    addCompletedTable(d, "tutorial_mst_character", "mst_character", tutorialCharacters().serialize())
        .packaged();
    addCompletedTable(d, "tutorial_mst_leader_skill", "mst_leader_skill", tutorialLeaderSkills().serialize())
        .packaged();
    addCompletedTable(d, "tutorial_mst_skill", "mst_skill", tutorialSkills().serialize()).packaged();
    addCompletedTable(d, "tutorial_mst_rarity", "mst_rarity", rarities().serialize()).packaged();
    w("mst_character_experience", experienceCurves());
    w("mst_collaboration_gacha", collaborationSummons());
    // The same function fills the sale table further down with other figures, so a change to its
    // row layout affects both.
    w("mst_evolution_adjustment", attributeAdjustments(50, 25));
    w("mst_evolution_material", evolutionMaterials());
    w("mst_leader_skill", leaderSkills());
    w("mst_mansion", mansion());
    w("mst_mission", missions());
    w("mst_normal_quest_map", normalQuests());
    w("mst_skill", skills());
    w("mst_skill_se", skillSounds());
    w("mst_skill_type", skillTypes());
    w("mst_special_quest", specialQuests());
    w("mst_sale_adjustment", attributeAdjustments(150, 100));
    w("mst_serialcode", serialCodes());
    w("mst_species", species());
    w("mst_special_period", specialPeriods());
    w("mst_gem_gacha", gemSummons());
    w("mst_errand", errands());
    w("mst_errand_experience", errandExperiences());
    w("mst_errand_reward", errandRewards());
    // The offset -2 makes the first errand kind bring the youkai's own attribute. The species
    // table below uses 0, as species and material numbers have no such tie. The field name passed
    // must be one of the row class's fields, or completion records a problem.
    w("mst_errand_material_attribute", errandMaterials("character_attribute", kAttributes, -2));
    w("mst_errand_material_species", errandMaterials("mst_species_id", kSpecies, 0));
    w("mst_privilege_effect", privilegeEffects());
    w("mst_character_bonus_max_status", bonusMaxima());
    w("mst_marquee", marquees());
    w("mst_rarity", rarities());
    w("mst_ranking", rankings());
    w("mst_ranking_enemy_consecutive_defeat", consecutiveDefeats());
    w("mst_gem_store", gemStore());
    w("mst_high_evolution", highEvolutions());
    w("mst_skill_extension", skillExtensions());
    w("mst_skill_extension_type", skillExtensionTypes());
    w("mst_special_quest_type2", specialQuestTypes());
    w("mst_special_quest_condition", specialQuestConditions());
    w("mst_special_quest_base_condition", specialQuestBaseConditions());
    w("mst_exchange", exchanges());
    w("mst_icon_image", iconImages());
    w("mst_special_virtue", specialVirtues());
    w("mst_gem_gacha_campaign", gemSummonCampaigns());
    w("mst_gem_store_campaign", gemStoreCampaigns());
    w("mst_item", items());
    w("mst_special_quest_seals", seals());
    w("mst_special_quest_seals_detail", sealDetails());
    w("mst_gacha_charm", summonCharms());
    w("mst_tip", tips()).packaged();
    w("mst_store", itemStore());
}

}  // namespace sample::world
