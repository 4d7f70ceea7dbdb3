/*
 * Chooses the one base virtue that favours a youkai. The youkai's row is looked up once, then the
 * list is scanned with matches, which compares param with the id, species or attribute according
 * to the base's type. For the last two, numberOf first turns the param text into a number.
 */
#include "SpecialVirtueInfo.h"

#include <cstdlib>

#include "CharacterInfos.h"
#include "GameManager.h"
#include "RowSearch.h"

namespace {

// The number a param text holds ("12" gives 12); a text that is no number never matches a species or an
// attribute, both of which start at 1.
int numberOf(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 999999: "12x" stops strtol at the x and gives 0,
    // as do "" and "-3".
    return end != text.c_str() && *end == '\0' && value > 0 && value < 1000000 ? static_cast<int>(value) : 0;
}

bool matches(const SpecialBaseVirtueInfo* base, const CharacterInfo* youkai) {
    switch (base->gettype()) {
        case SpecialBaseVirtueInfo::kVirtueCharacter:
            return base->getparam() == youkai->getid();
        case SpecialBaseVirtueInfo::kVirtueSpecies:
            return numberOf(base->getparam()) == youkai->getspecies();
        case SpecialBaseVirtueInfo::kVirtueAttribute:
            return numberOf(base->getparam()) == youkai->getattribute();
        default:
            return false;
    }
}

}  // namespace

SpecialBaseVirtueInfo* SpecialVirtueInfo::getAvailableSpecialBaseVirtueInfo(
    const std::string& characterId) const {
    CharacterInfos* table = GameManager::sharedGameManager()->getCharacters();
    CharacterInfo* youkai = table ? table->getCharacterInfoById(characterId) : nullptr;
    if (!youkai) return nullptr;
    SpecialBaseVirtueInfo* held = nullptr;
    lvdata::forEach<SpecialBaseVirtueInfo>(
        m_mst_special_base_virtue_ids.get(), [&](SpecialBaseVirtueInfo* base) {
            // The strict < keeps the earlier row among equals: if types 3, 2, 2 all match, the
            // first 2 replaces the 3 and the second changes nothing.
            if ((!held || base->gettype() < held->gettype()) && matches(base, youkai)) held = base;
        });
    return held;
}
