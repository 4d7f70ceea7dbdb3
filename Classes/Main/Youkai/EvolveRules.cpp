/*
 * Works out the element price of an evolution and answers whether a youkai may evolve, which cards
 * a high evolution would use up, and whether a party would go over its limit. Each call reads the
 * hub's tables and the player's records anew, and nothing is kept between calls. The high check
 * and the consumed list both draw on candidates and skip cards already taken, so the cards counted
 * by the one are those named by the other as long as the records stay the same.
 */
#include "EvolveRules.h"

#include <algorithm>

#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "ErrandDataArray.h"
#include "EvolutionAdjustmentInfos.h"
#include "EvolutionMaterialInfos.h"
#include "GameManager.h"
#include "HighEvolutionInfos.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace evolve {
namespace {

// The element costs are looked up as items of this kind, with the ids "1" to "5".
constexpr int kMaterialKind = 2;
// A slot of this type is filled with owned cards; a slot of any other type is counted as an item.
constexpr int kYoukaiKind = 3;

GameManager* hub() { return GameManager::sharedGameManager(); }

MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

PlayerInfo* player() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

bool onErrand(const std::string& cardNo) {
    ErrandDataArray* errands = hub()->getMyErrandData();
    return errands && errands->isErrandYoukai(cardNo);
}

// Null covers a missing card, a missing table and a youkai without a high form alike, so callers
// need one test.
HighEvolutionInfo* highRow(const MyCharacter* card) {
    HighEvolutionInfos* table = hub()->getHighEvolutionInfos();
    return card && table && card->isHighEvolution() ? table->getHighEvolutionInfoById(card->getHighEvolutionID())
                                                   : nullptr;
}

struct Slot {
    int type;
    std::string id;
    int amount;
};

// The three arrays run in parallel and the types' count drives the loop, so ids and amounts must
// be at least as long. A null row gives no slots.
std::vector<Slot> slotsOf(const HighEvolutionInfo* row) {
    std::vector<Slot> slots;
    if (!row) return slots;
    CCArray* types = row->getMaterialType();
    CCArray* ids = row->getMaterialId();
    CCArray* amounts = row->getMaterialAmount();
    for (unsigned i = 0; i < types->count(); ++i)
        slots.push_back({static_cast<CCInteger*>(types->objectAtIndex(i))->getValue(),
                         static_cast<CCString*>(ids->objectAtIndex(i))->getCString(),
                         static_cast<CCInteger*>(amounts->objectAtIndex(i))->getValue()});
    return slots;
}

// The youkai a slot may take, best first.
std::vector<MyCharacter*> candidates(const std::string& masterId, const std::string& baseNo) {
    std::vector<MyCharacter*> out;
    for (CCObject* o : *hub()->getMyCharactersByCharacterMasterID(masterId, baseNo))
        out.push_back(static_cast<MyCharacter*>(o));
    MyPartyArray* parties = hub()->getMyParties();
    auto inParty = [parties](const MyCharacter* c) { return parties && parties->isPartiesMember(c->getMyCardNo()); };
    // With free cards 10 and 20 at level 1, free card 30 at level 5 and a party card at level 1,
    // the order is 20, 10, 30, then the party card.
    std::stable_sort(out.begin(), out.end(), [&](const MyCharacter* a, const MyCharacter* b) {
        if (inParty(a) != inParty(b)) return !inParty(a);
        if (a->getLevel() != b->getLevel()) return a->getLevel() < b->getLevel();
        // Card numbers are strings, so they are compared as numbers: 10 counts as newer than 9,
        // where text order would put 9 first.
        return std::atoll(a->getMyCardNo().c_str()) > std::atoll(b->getMyCardNo().c_str());
    });
    return out;
}

bool readyToChange(const MyCharacter* card) { return card && card->isMaxLevel() && !onErrand(card->getMyCardNo()); }

}  // namespace

// Every refusal comes before the loop that writes, which is what keeps costs untouched on false.
bool caliculate(const std::string& cardNo, Costs& costs) {
    MyCharacter* card = owned(cardNo);
    const CharacterInfo* row = card ? card->getCharacterInfo() : nullptr;
    CharacterInfos* rows = hub()->getCharacters();
    if (!row || row->getevolution_id().empty() || !rows || !rows->getCharacterInfoById(row->getevolution_id()))
        return false;
    EvolutionMaterialInfos* amounts = hub()->getEvoMaterial();
    EvolutionAdjustmentInfos* adjustments = hub()->getEvoAdjustment();
    // A missing table becomes -1 and so falls under the same refusal as an amount below 1.
    const int amount = amounts ? amounts->getValue(row->getrarity()) : -1;
    if (amount < 1 || !adjustments) return false;
    int corrections[kElements] = {0, 0, 0, 0, 0};
    // Without the attribute's percentages there is no price to ask, so no evolution.
    if (!adjustments->getCorrectionValues(row->getattribute(), corrections)) return false;
    // The division comes last because it drops the remainder: amount 3, cost 7 and 50 percent give
    // 1050 / 100 = 10, while 50 / 100 taken first would give 0.
    for (int i = 0; i < kElements; ++i) costs[i] = amount * row->getcost() * corrections[i] / 100;
    return true;
}

bool checkLevelupOk0(const std::string& cardNo) {
    MyCharacter* card = owned(cardNo);
    Costs costs{};
    if (!card || !card->isEvolution() || !readyToChange(card) || !caliculate(cardNo, costs)) return false;
    PlayerInfo* profile = player();
    if (!profile) return false;
    for (int i = 0; i < kElements; ++i)
        if (profile->getItemNum(kMaterialKind, std::to_string(i + 1)) < costs[i]) return false;
    return true;
}

bool checkLevelupOk1(const std::string& cardNo) {
    MyCharacter* card = owned(cardNo);
    HighEvolutionInfo* row = highRow(card);
    // A null row must be refused here: it yields no slots, so the loop below would find nothing
    // lacking and answer true.
    if (!row || !readyToChange(card)) return false;
    PlayerInfo* profile = player();
    // Shared by all slots, so one card cannot fill two: two slots asking for one youkai of the
    // same master id need two cards.
    std::vector<std::string> taken;
    for (const Slot& slot : slotsOf(row)) {
        if (slot.type == kYoukaiKind) {
            int held = 0;
            for (MyCharacter* c : candidates(slot.id, cardNo))
                if (std::find(taken.begin(), taken.end(), c->getMyCardNo()) == taken.end() && held < slot.amount) {
                    taken.push_back(c->getMyCardNo());
                    ++held;
                }
            if (held < slot.amount) return false;
        } else if (!profile || profile->getItemNum(slot.type, slot.id) < slot.amount) {
            // The player's record matters only for item slots; a row made of youkai slots alone
            // passes without it.
            return false;
        }
    }
    return true;
}

// This does not refuse when cards run short but returns those it found, so a complete list needs
// checkLevelupOk1 to have passed. A youkai without a high row gives an empty list.
std::vector<std::string> getSelectConsumedCharacterIds(const std::string& cardNo) {
    std::vector<std::string> taken;
    MyCharacter* card = owned(cardNo);
    for (const Slot& slot : slotsOf(highRow(card))) {
        if (slot.type != kYoukaiKind) continue;
        int held = 0;
        for (MyCharacter* c : candidates(slot.id, cardNo)) {
            if (held >= slot.amount) break;
            if (std::find(taken.begin(), taken.end(), c->getMyCardNo()) != taken.end()) continue;
            taken.push_back(c->getMyCardNo());
            ++held;
        }
    }
    return taken;
}

bool checkPartyCost(const std::string& cardNo, bool high) {
    MyCharacter* card = owned(cardNo);
    CharacterInfos* rows = hub()->getCharacters();
    const CharacterInfo* row = card ? card->getCharacterInfo() : nullptr;
    if (!row || !rows) return false;
    std::string target = row->getevolution_id();
    if (high) {
        HighEvolutionInfo* h = highRow(card);
        target = h ? h->gethigh_evolution_id() : std::string();
    }
    const CharacterInfo* next = rows->getCharacterInfoById(target);
    PlayerInfo* profile = player();
    MyPartyArray* parties = hub()->getMyParties();
    // False here means only that there is nothing to warn about, not that the evolution is
    // possible.
    if (!next || !profile || !parties) return false;
    for (int i = 0; i < parties->getPartyCount(); ++i) {
        MyParty* party = parties->getParty(i);
        if (!party || !party->isPartyMember(cardNo)) continue;
        // One party over the limit is enough. If getTotalCost gives 40 and the new form costs 12,
        // a limit of 50 warns, while a limit of 52 does not.
        if (party->getTotalCost(cardNo) + next->getcost() > profile->getMaxCost()) return true;
    }
    return false;
}

// Numbers no longer in the box are passed over, and an empty list gives false.
bool checkConsumedCharacterLevel(const std::vector<std::string>& consumed) {
    return std::any_of(consumed.begin(), consumed.end(), [](const std::string& id) {
        MyCharacter* c = owned(id);
        return c && c->getLevel() != 1;
    });
}

}  // namespace evolve
