/*
 * Ties each master table index to a file name, a cache tag and, once registered, the functions
 * that create or load its table. The constructor registers the built-in list through the add()
 * template, which ends in the checking overload here, so the first shared() call fills the slots.
 * Names and tags are constant; only the optional slots in m_classes change, through add() and
 * remove(). An index is range-checked before either array is touched.
 */
#include "MasterDataRegistry.h"

#include <cstring>

#include "CCLog.h"
#include "MasterTableIncludes.h"
#include "MasterTableList.h"

namespace {

constexpr const char* kTag = "MasterDataRegistry";

struct MasterFile {
    const char* name;
    const char* tag;
};

// By index; the index is the MasterFileTypes value.
constexpr MasterFile kMasterFiles[kMasterFileTypeCount] = {
    {"mst_banner", "MD02"},
    {"mst_bond", "MD02"},
    {"mst_bond_quest_detail", "MD01"},
    {"mst_character", "MD01"},
    {"mst_character_experience", "MD01"},
    {"mst_config", "MD01"},
    {"mst_collaboration_gacha", "MD01"},
    {"mst_evolution_adjustment", "MD01"},
    {"mst_evolution_material", "MD01"},
    {"mst_leader_skill", "MD01"},
    {"mst_mansion", "MD01"},
    {"mst_mission", "MD03"},
    {"mst_normal_quest_map", "MD01"},
    {"mst_experience", "MD01"},
    {"mst_skill", "MD01"},
    {"mst_skill_se", "MD01"},
    {"mst_skill_type", "MD02"},
    {"mst_special_quest", "MD04"},
    {"mst_sale_adjustment", "MD01"},
    {"mst_serialcode", "MD01"},
    {"mst_species", "MD01"},
    {"mst_special_period", "MD01"},
    {"mst_gem_gacha", "MD02"},
    {"mst_errand", "MD01"},
    {"mst_errand_experience", "MD01"},
    {"mst_errand_reward", "MD01"},
    {"mst_errand_material_attribute", "MD01"},
    {"mst_errand_material_species", "MD01"},
    {"mst_privilege_effect", "MD01"},
    {"mst_character_bonus_max_status", "MD01"},
    {"mst_marquee", "MD01"},
    {"mst_rarity", "MD01"},
    {"mst_ranking", "MD04"},
    {"mst_ranking_enemy_consecutive_defeat", "MD01"},
    {"mst_gem_store", "MD02"},
    {"mst_high_evolution", "MD01"},
    {"mst_skill_extension", "MD01"},
    {"mst_skill_extension_type", "MD01"},
    {"mst_special_quest_type2", "MD01"},
    {"mst_special_quest_condition", "MD01"},
    {"mst_special_quest_base_condition", "MD01"},
    {"mst_exchange", "MD03"},
    {"mst_icon_image", "MD01"},
    {"mst_special_virtue", "MD02"},
    {"mst_gem_gacha_campaign", "MD03"},
    {"mst_gem_store_campaign", "MD03"},
    {"mst_item", "MD01"},
    {"mst_special_quest_seals", "MD01"},
    {"mst_special_quest_seals_detail", "MD01"},
    {"mst_gacha_charm", "MD01"},
};

}  // namespace

void MasterDataRegistry::registerBuiltInTables() {
// The entry's Name is not used in this expansion: add() takes the expected name from kMasterFiles.
// The result is not looked at either, so a refused entry shows only in the log.
#define LV_REGISTER_MASTER_TABLE(type, Class, Name) add<Class>(MasterFileTypes::type);
    LV_MASTER_TABLES(LV_REGISTER_MASTER_TABLE)
#undef LV_REGISTER_MASTER_TABLE
}

MasterDataRegistry::MasterDataRegistry() { registerBuiltInTables(); }

MasterDataRegistry& MasterDataRegistry::shared() {
    static MasterDataRegistry registry;
    return registry;
}

const char* MasterDataRegistry::getName(MasterFileTypes type) {
    const int i = static_cast<int>(type);
    // An index out of range gives an empty string rather than null, so the result can go straight
    // into a path.
    return isValid(i) ? kMasterFiles[i].name : "";
}

const char* MasterDataRegistry::getTag(MasterFileTypes type) {
    const int i = static_cast<int>(type);
    return isValid(i) ? kMasterFiles[i].tag : "";
}

bool MasterDataRegistry::add(MasterFileTypes type, const TableClass& tableClass,
                             const ParameterVarList& fields) {
    const int i = static_cast<int>(type);
    if (!isValid(i)) {
        CCLogError(kTag, "no master table has index %d; registration refused", i);
        return false;
    }
    // The size test comes first so that fields[0] exists, and the null test guards strcmp. Index
    // 3, for example, takes only a class whose single field is called "mst_character" and has type
    // 10, 11 or 12.
    const bool isTable = fields.size() == 1 && fields[0].name &&
                         std::strcmp(fields[0].name, kMasterFiles[i].name) == 0 &&
                         (fields[0].type == 10 || fields[0].type == 11 || fields[0].type == 12);
    if (!isTable || !tableClass.create || !tableClass.fromJsonFile) {
        // The field list may be empty or its first name null here, so the arguments fall back to
        // "" and 0.
        CCLogError(kTag,
                   "table %d '%s': the class's only field must be '%s' holding a row or rows (it has %zu field(s), "
                   "first '%s' "
                   "of type %d); registration refused",
                   i, kMasterFiles[i].name, kMasterFiles[i].name, fields.size(),
                   fields.empty() || !fields[0].name ? "" : fields[0].name,
                   fields.empty() ? 0 : fields[0].type);
        return false;
    }
    // Reached only after every check, so a refused call leaves an earlier registration in place.
    m_classes[i] = tableClass;
    return true;
}

void MasterDataRegistry::remove(MasterFileTypes type) {
    const int i = static_cast<int>(type);
    if (isValid(i)) m_classes[i].reset();
}

const MasterDataRegistry::TableClass* MasterDataRegistry::find(MasterFileTypes type) const {
    const int i = static_cast<int>(type);
    if (!isValid(i) || !m_classes[i]) return nullptr;
    // Points into the registry's own slot: remove() for this index ends its validity, and a later
    // add() changes what it shows.
    return &*m_classes[i];
}
