// The cache tags of the master tables. A cache written by one build is read by the next only when its
// tag matches, so a table whose kept form changes (a field added, removed, renamed, of another kind, or
// moved) must carry another tag: else an old cache is misread without a word. Each table's kept form is
// held here as a fingerprint beside its tag; an edit of a field list fails below until the tag moves.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "CCAutoreleasePool.h"
#include "MasterDataRegistry.h"
#include "ParameterBase.h"

namespace {

// Field names, kinds and order of the stream form, nested rows included.
std::string keptForm(ParameterBase* row) {
    // For SwapTestAB this builds "{a:T,b:T,}", with T standing for the number of the Int kind.
    // Names follow the kept order, not the declared one, so a field that only moves still changes
    // the text.
    std::string form = "{";
    for (const char* name : row->keptFieldOrder()) {
        const ParameterVar* var = row->findVar(name);
        // A kept name with no matching field ends the text early with a mark, so the table's
        // fingerprint no longer fits its recorded one.
        if (!var) return form + name + ":unknown}";
        form += name;
        // The kind goes in as its number, so renumbering the kinds changes the fingerprint of
        // every table that uses them.
        form += ':' + std::to_string(var->type);
        if (var->keyItemName) form += std::string("@") + var->keyItemName;
        // Nested rows are described in place, so a change to a nested row's fields shows in each
        // table that holds it. A row type that nested itself would never come to an end here.
        if (var->factory) form += keptForm(var->factory());
        form += ',';
    }
    return form + '}';
}

// Each byte is mixed in and the result multiplied, wrapping at 64 bits, so the order of the
// characters counts as well as their values. Changing either constant would invalidate all the
// recorded fingerprints.
std::string fingerprint(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminator. The zero padding keeps the length fixed, as in
    // "05e94afe6c25b015", where the leading zero would otherwise be lost.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

struct Kept {
    const char* tag;
    const char* fingerprint;
};

// When a table's form changes: move its tag (and its row here) to the next MDnn, then its fingerprint.
const std::map<std::string, Kept> kKeptForms = {
    {"mst_banner", {"MD02", "a583e8a1463d2260"}},
    {"mst_bond", {"MD02", "c68b22a3d6623a8a"}},
    {"mst_bond_quest_detail", {"MD01", "89e31e0f0a782807"}},
    {"mst_character", {"MD01", "ce97fb9b3c2b2402"}},
    {"mst_character_experience", {"MD01", "5b8ed50fa5d1f0f1"}},
    {"mst_config", {"MD01", "c82ae464ce216775"}},
    {"mst_collaboration_gacha", {"MD01", "f5d9bc8a11e32fb9"}},
    {"mst_evolution_adjustment", {"MD01", "31ecbd6a7012b45c"}},
    {"mst_evolution_material", {"MD01", "b41bdce2eef65651"}},
    {"mst_leader_skill", {"MD01", "05e94afe6c25b015"}},
    {"mst_mansion", {"MD01", "b28d783863064d75"}},
    {"mst_mission", {"MD03", "0fbcea6e2c6d6cbd"}},
    {"mst_normal_quest_map", {"MD01", "0ea17b6fa63ec79b"}},
    {"mst_experience", {"MD01", "52712abbc534aa48"}},
    {"mst_skill", {"MD01", "d6b7f5ffda6050f6"}},
    {"mst_skill_se", {"MD01", "88f170b92c4ca049"}},
    {"mst_skill_type", {"MD02", "23e194d7d44cc69e"}},
    {"mst_special_quest", {"MD04", "2a5c0cdd99edc4e5"}},
    {"mst_sale_adjustment", {"MD01", "b16fedd2b296b3cc"}},
    {"mst_serialcode", {"MD01", "e8655f590a7e6cbf"}},
    {"mst_species", {"MD01", "39f9b38b88b0d4f4"}},
    {"mst_special_period", {"MD01", "d1481a96de3e60ac"}},
    {"mst_gem_gacha", {"MD02", "f77a2b2a359d1b8d"}},
    {"mst_errand", {"MD01", "5b417b960037f70d"}},
    {"mst_errand_experience", {"MD01", "cbea38b16df6f39e"}},
    {"mst_errand_reward", {"MD01", "128f15d2d928f5dc"}},
    {"mst_errand_material_attribute", {"MD01", "ac49cdcedb83c921"}},
    {"mst_errand_material_species", {"MD01", "669ddf870a6bba84"}},
    {"mst_privilege_effect", {"MD01", "61f5aa20365cd560"}},
    {"mst_character_bonus_max_status", {"MD01", "a63543d09453ce57"}},
    {"mst_marquee", {"MD01", "2b0d63d606a4f6e5"}},
    {"mst_rarity", {"MD01", "e7d804df64107cfe"}},
    {"mst_ranking", {"MD04", "f2ac9c9656f45c8c"}},
    {"mst_ranking_enemy_consecutive_defeat", {"MD01", "a7efed3a3e82d55d"}},
    {"mst_gem_store", {"MD02", "a8805adb1c90c04a"}},
    {"mst_high_evolution", {"MD01", "d77284fed8fd29c4"}},
    {"mst_skill_extension", {"MD01", "aee551038cfb478a"}},
    {"mst_skill_extension_type", {"MD01", "8ca1b5e0db3dc5bb"}},
    {"mst_special_quest_type2", {"MD01", "a6303f958d9dd404"}},
    {"mst_special_quest_condition", {"MD01", "e2c80a04060ad5b3"}},
    {"mst_special_quest_base_condition", {"MD01", "00a6e0d5309cb32a"}},
    {"mst_exchange", {"MD03", "5c94890eaa81eef1"}},
    {"mst_icon_image", {"MD01", "8fadf8f46ee05da2"}},
    {"mst_special_virtue", {"MD02", "9c77ef3ff2866261"}},
    {"mst_gem_gacha_campaign", {"MD03", "90d0a2536886686b"}},
    {"mst_gem_store_campaign", {"MD03", "793b87c60fbd5aa2"}},
    {"mst_item", {"MD01", "f1e4c58e72f98602"}},
    {"mst_special_quest_seals", {"MD01", "37f8f123bc2b90da"}},
    {"mst_special_quest_seals_detail", {"MD01", "61c2a64339b44cc8"}},
    {"mst_gacha_charm", {"MD01", "a3f9cf67ea341f68"}},
};

// The two lists differ in nothing but order: same names, same kind. A form that ignored order
// could not tell them apart.
#define SWAP_TEST_AB(FIELD, INHERITED) FIELD(a, Int) FIELD(b, Int)
#define SWAP_TEST_BA(FIELD, INHERITED) FIELD(b, Int) FIELD(a, Int)

class SwapTestAB : public ParameterBase {
    LV_PARAMETER_CLASS(SwapTestAB, "a", SWAP_TEST_AB)
};
class SwapTestBA : public ParameterBase {
    LV_PARAMETER_CLASS(SwapTestBA, "a", SWAP_TEST_BA)
};
// Declares its fields as SwapTestAB does but keeps them as SwapTestBA does, which separates the
// effect of the kept order from that of the declaration.
class SwapTestKeptBA : public ParameterBase {
    LV_PARAMETER_CLASS(SwapTestKeptBA, "a", SWAP_TEST_AB)
    LV_PARAMETER_KEPT_ORDER("b", "a")
};

}  // namespace

// Rebuilds every table's form from its class and compares it with the recorded row. A moved tag
// and a changed form are checked apart, so the message says which of the two needs recording.
TEST(MasterDataRegistryTags, everyTablesKeptFormIsTheOneItsTagWasGivenFor) {
    // Takes up the autoreleased rows made below, so that the matching pop frees them at the end of
    // the test.
    CCPoolManager::sharedPoolManager()->push();
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        const std::string name = MasterDataRegistry::getName(type);
        const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type);
        ASSERT_NE(nullptr, tableClass) << name << " has no class";
        const std::string print = fingerprint(keptForm(tableClass->create()));
        const auto kept = kKeptForms.find(name);
        if (kept == kKeptForms.end()) {
            ADD_FAILURE() << name << ": no kept form recorded; add {\"" << name << "\", {\""
                          << MasterDataRegistry::getTag(type) << "\", \"" << print << "\"}},";
            // Goes on to the next table, so one run lists every missing row together with the text
            // to paste in.
            continue;
        }
        // Both sides are C strings, so they are compared by content; a plain equality check would
        // compare addresses. The fingerprint below has a std::string on one side and needs no such
        // care.
        EXPECT_STREQ(kept->second.tag, MasterDataRegistry::getTag(type))
            << name << ": its tag moved; record the new tag with fingerprint " << print;
        EXPECT_EQ(kept->second.fingerprint, print)
            << name << ": its kept form changed; move its tag past " << kept->second.tag
            << " and record fingerprint " << print;
    }
    // The loop catches a table without a row; this catches the reverse, a row left behind after
    // its table is gone.
    EXPECT_EQ(static_cast<std::size_t>(kMasterFileTypeCount), kKeptForms.size()) << "a recorded table is gone";
    CCPoolManager::sharedPoolManager()->pop();
}

TEST(MasterDataRegistryTags, swappingTwoFieldsOfOneKindChangesTheKeptForm) {
    CCPoolManager::sharedPoolManager()->push();
    const std::string ab = keptForm(SwapTestAB::create());
    // "{a:T,b:T,}" against "{b:T,a:T,}": two fields of one kind would be read into each other's
    // place from an old cache without any error.
    EXPECT_NE(ab, keptForm(SwapTestBA::create())) << "declared in the other order";
    EXPECT_NE(ab, keptForm(SwapTestKeptBA::create())) << "kept in the other order";
    // Equal although the declarations differ: only the order in the stream counts, so reordering a
    // declaration while holding the kept order needs no new tag.
    EXPECT_EQ(keptForm(SwapTestBA::create()), keptForm(SwapTestKeptBA::create())) << "the same stream form";
    CCPoolManager::sharedPoolManager()->pop();
}
