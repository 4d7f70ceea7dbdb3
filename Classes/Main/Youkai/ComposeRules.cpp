/*
 * Works out what a set of materials does to a base youkai, looking card numbers up through owned()
 * and keeping no state between calls. gatherFacts collects what is worth asking about, including
 * the result of checkBonnouMax, and warningsFor turns those facts into an ordered list of
 * questions. The flag builders encode materials by their position in the list, so the order of the
 * ids matters there. preview predicts experience, level and the two chances without changing
 * anything itself.
 */
#include "ComposeRules.h"

#include <algorithm>

#include "CharacterInfo.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"

namespace compose {
namespace {

MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

// False when either row is null, so a base missing from the box shares a line with no material.
bool sameLine(const CharacterInfo* base, const CharacterInfo* material) {
    return base && material && base->getmst_bond_id() == material->getmst_bond_id();
}

}  // namespace

// Sorts each material's own bonnou into carried or lost, then caps the sum. With a base at 95 and
// one same-line material that has no synthesis bonus and 5 bonnou of its own, added is 10 and
// carried 5; 110 is cut to 108 and over is set.
BonnouCheck checkBonnouMax(const std::string& baseNo, const std::vector<std::string>& materials) {
    BonnouCheck check;
    MyCharacter* base = owned(baseNo);
    const CharacterInfo* baseRow = base ? base->getCharacterInfo() : nullptr;
    int added = 0, carried = 0;
    for (const std::string& id : materials) {
        MyCharacter* material = owned(id);
        const CharacterInfo* row = material ? material->getCharacterInfo() : nullptr;
        if (!row) continue;
        const int own = material->getBonusNum();
        if (row->getsynthesis_bonus_num() < 1) {
            if (sameLine(baseRow, row)) {
                added += kSameLineBonnou;
                if (own >= 1) {
                    check.carried.push_back(id);
                    carried += own;
                }
            } else if (own >= 1) {
                check.lost.push_back(id);
            }
        } else {
            // A material with a synthesis bonus brings that bonus, plus 10 for the same line, but
            // its own bonnou is lost even when the line matches.
            added += row->getsynthesis_bonus_num() + (sameLine(baseRow, row) ? kSameLineBonnou : 0);
            if (own >= 1) check.lost.push_back(id);
        }
    }
    check.total = added + (base ? base->getBonusNum() : 0) + carried;
    if (check.total > kBonnouMax) {
        check.total = kBonnouMax;
        check.over = true;
    }
    check.warn = check.over || !check.lost.empty() || !check.carried.empty();
    return check;
}

// Follows the same rules as checkBonnouMax for a single material, without the cap. A same-line
// material with no synthesis bonus and 5 bonnou gives 15 with withCarry and 10 without; withCarry
// changes nothing for a material that has a synthesis bonus.
int getBonnouOffset(bool withCarry, const std::string& baseNo, const std::string& materialNo) {
    MyCharacter* base = owned(baseNo);
    MyCharacter* material = owned(materialNo);
    const CharacterInfo* baseRow = base ? base->getCharacterInfo() : nullptr;
    const CharacterInfo* row = material ? material->getCharacterInfo() : nullptr;
    if (!row) return 0;
    const bool line = sameLine(baseRow, row);
    if (row->getsynthesis_bonus_num() < 1)
        return line ? kSameLineBonnou + (withCarry ? material->getBonusNum() : 0) : 0;
    return row->getsynthesis_bonus_num() + (line ? kSameLineBonnou : 0);
}

ComposeFacts gatherFacts(const std::string& baseNo, const std::vector<std::string>& materials) {
    ComposeFacts facts;
    // Taken from the list itself, so ids that are not in the box still count as materials here.
    facts.noMaterial = materials.empty();
    facts.bonnou = checkBonnouMax(baseNo, materials);
    MyPartyArray* parties = GameManager::sharedGameManager()->getMyParties();
    for (const std::string& id : materials) {
        MyCharacter* material = owned(id);
        if (!material) continue;
        const CharacterInfo* row = material->getCharacterInfo();
        if (row && row->getrarity() >= 3) facts.highRarity = true;
        if (material->getSkillLevel() > 1) facts.skillLoss.push_back(id);
        if (parties && (parties->isPartiesLeader(id) || parties->isPartiesMember(id))) facts.party.push_back(id);
    }
    return facts;
}

std::vector<Warning> warningsFor(const ComposeFacts& facts) {
    std::vector<Warning> out;
    if (facts.highRarity) out.push_back(Warning::HighRarity);
    if (facts.noMaterial) {
        // Nothing else can be said of an empty compose, and it is never sent.
        out.push_back(Warning::NoMaterial);
        return out;
    }
    if (!facts.bonnou.carried.empty()) out.push_back(Warning::CarryOver);
    if (facts.bonnou.over) out.push_back(Warning::Over108);
    if (!facts.bonnou.lost.empty()) out.push_back(Warning::Loss);
    if (!facts.skillLoss.empty()) out.push_back(Warning::SkillLoss);
    if (!facts.party.empty()) out.push_back(Warning::Party);
    return out;
}

unsigned makeRarityBitFlag(const std::vector<std::string>& materials) {
    unsigned flags = 0;
    // Two bits per material fill the 32 bits after 16 materials, and the bound keeps the shifts in
    // range. Rarities 2 then 3 set bits 0 and 3, giving 9.
    for (size_t i = 0; i < materials.size() && 2 * i < 32; ++i) {
        MyCharacter* material = owned(materials[i]);
        const CharacterInfo* row = material ? material->getCharacterInfo() : nullptr;
        const int rarity = row ? row->getrarity() : 0;
        if (rarity == 2) flags |= 1u << (2 * i);
        if (rarity > 2 && 2 * i + 1 < 32) flags |= 1u << (2 * i + 1);
    }
    return flags;
}

unsigned makeBonusBitFlag(const std::vector<std::string>& materials) {
    unsigned flags = 0;
    for (size_t i = 0; i < materials.size() && i < 32; ++i) {
        MyCharacter* material = owned(materials[i]);
        // The bit follows the list index, so a material that is not found leaves a gap and does
        // not shift the later ones.
        if (material && material->getBonusNum() > 0) flags |= 1u << i;
    }
    return flags;
}

std::string idsText(const std::vector<std::string>& ids) {
    std::string text = "[";
    // The ids are not quoted: 12 and 7 give [12,7], and an empty list gives [].
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + ids[i];
    return text + "]";
}

Preview preview(const std::string& baseNo, const std::vector<std::string>& materials) {
    Preview out;
    MyCharacter* base = owned(baseNo);
    const CharacterInfo* baseRow = base ? base->getCharacterInfo() : nullptr;
    // Without a base the result stays at its defaults, including level 0, which callers must not
    // show as a real level.
    if (!baseRow) return out;
    bool skillPeer = false, uchoutenPeer = false;
    for (const std::string& id : materials) {
        MyCharacter* material = owned(id);
        const CharacterInfo* row = material ? material->getCharacterInfo() : nullptr;
        if (!row) continue;
        out.experience += row->getSynthesisExperience(baseRow->getattribute(), material->getLevel());
        const bool line = sameLine(baseRow, row);
        const bool sameSkill = row->getmst_skill_id() > 0 && row->getmst_skill_id() == baseRow->getmst_skill_id();
        const bool flag = row->getskill_level_up_flag() != 0;
        if (line || sameSkill || flag) skillPeer = true;
        // If the base has a skill, a same-line material must have one too to count here; if the
        // base has none, the line is enough. The level-up flag counts regardless of line.
        if ((line && (baseRow->getmst_skill_id() <= 0 || row->getmst_skill_id() > 0)) || flag) uchoutenPeer = true;
    }
    int attack = 0, defense = 0, life = 0, currentExp = 0, needExp = 0, restExp = 0;
    // Only the returned level is used; the six output arguments are there because the call needs
    // them.
    out.level = base->getLevelupData(out.experience, attack, defense, life, currentExp, needExp, restExp);
    const bool hasSkill = baseRow->getmst_skill_id() > 0;
    out.skillUpChance = hasSkill && skillPeer && !base->isMaxSkill();
    // Needs a skill already at its maximum, while skillUpChance needs one that is not, so the two
    // are never both true.
    out.uchoutenChance = base->isMaxSkill() && base->getUchoutenMax() >= 1 &&
                         base->getUchoutenNum() < base->getUchoutenMax() && uchoutenPeer;
    return out;
}

float gaugeFraction(int have, int need, bool atMaximum) {
    // Also keeps a zero span from being divided by. Otherwise 30 of 120 gives 0.25, and 150 of 120
    // is clamped to 1.
    if (atMaximum || need <= 0) return 1.f;
    return std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.f, 1.f);
}

}  // namespace compose
