/*
 * Answers questions about one party's slots and works out the stats its members have under leader
 * skills. Slots are walked through forEachSlot, and youkai and party names are looked up through
 * the GameManager singleton, so results follow its current state. The stat calculation runs in
 * passes: it counts the party and collects the skills, writes the plain stats, then adds the
 * skills through applyLeaderSkill and addStatus. Counting has to finish first, because some
 * effects depend on the party as a whole.
 */
#include "MyParty.h"

#include <algorithm>
#include <array>
#include <vector>

#include "CCValue.h"
#include "CharacterInfo.h"
#include "GameManager.h"
#include "LeaderSkillInfo.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"

namespace {

constexpr int kFightingSlots = 5;
constexpr int kRarities = 9;

// The slots with their 1-based positions.
template <class Visit>
void forEachSlot(const CCArray* details, Visit visit) {
    if (!details) return;
    int position = 0;
    for (CCObject* o : *details) {
        // Counted before the cast, so an element of another type still takes a position and later
        // slots keep their numbers.
        ++position;
        if (auto* detail = dynamic_cast<MyPartyDetail*>(o)) visit(detail, position);
    }
}

// A percentage computed in single precision, truncated: what the screens have always shown.
int scaled(int product) { return static_cast<int>(static_cast<float>(product) * 0.01f); }

}  // namespace

// What the leader skills of a party read of the party as a whole.
struct MyParty::PartyCounts {
    int sameRarity = 1;    // the largest number of fighting members of one rarity, at least 1
    int members = 0;       // existing slots at positions 1 to 5 and helpers
    int reserves = 0;      // existing slots after position 5 that are no helper
    int attributeBits = 0; // 1 << (attribute - 1) over the members
};

CCArray* MyParty::getMemberList() const {
    // The array comes from create() and is autoreleased, so a caller that keeps it must retain it.
    CCArray* members = CCArray::create();
    forEachSlot(m_PartyDetails, [members](MyPartyDetail* d, int) { members->addObject(CCString::create(d->getMyCardNo())); });
    return members;
}

MyPartyDetail* MyParty::getLeader() const {
    // The count is checked first because an empty list has no index 0.
    if (!m_PartyDetails || m_PartyDetails->count() == 0) return nullptr;
    return dynamic_cast<MyPartyDetail*>(m_PartyDetails->objectAtIndex(0));
}

bool MyParty::isAvailableParty() const {
    MyPartyDetail* leader = getLeader();
    return leader && leader->getMyCardNo() != "0";
}

bool MyParty::isPartyLeader(const std::string& cardNo) const {
    MyPartyDetail* leader = getLeader();
    // An empty leader slot matches the card number "0".
    return leader && leader->getMyCardNo() == cardNo;
}

bool MyParty::isPartyMember(const std::string& cardNo) const {
    bool found = false;
    forEachSlot(m_PartyDetails, [&](MyPartyDetail* d, int) { found = found || d->getMyCardNo() == cardNo; });
    return found;
}

bool MyParty::outPartyMember(const std::string& cardNo) {
    bool found = false;
    // forEachSlot cannot stop early, so found turns the remaining visits into no-ops, and a second
    // slot with the same card keeps it.
    forEachSlot(m_PartyDetails, [&](MyPartyDetail* d, int) {
        if (found || d->getMyCardNo() != cardNo) return;
        d->setMyCardNo("0");
        found = true;
    });
    return found;
}

int MyParty::getTotalCost(const std::string& excludedCardNo) const {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    if (!box) return 0;
    int cost = 0;
    forEachSlot(m_PartyDetails, [&](MyPartyDetail* d, int) {
        // The helper is left out before the lookup, since its youkai comes from the battle helper
        // and not from this box.
        if (d->getIsHelper() || (!excludedCardNo.empty() && d->getMyCardNo() == excludedCardNo)) return;
        MyCharacter* card = box->getMyCharacter(d->getMyCardNo());
        CharacterInfo* row = card ? card->getCharacterInfo() : nullptr;
        if (row) cost += row->getcost();
    });
    return cost;
}

std::string MyParty::getPartyName() const {
    static const std::array<const char*, 7> kNames = {"第壹隊", "第貳隊", "第參隊", "第肆隊",
                                                      "第伍隊", "第陸隊", "第柒隊"};
    MyPartyArray* parties = GameManager::sharedGameManager()->getMyParties();
    CCArray* all = parties ? parties->getMyParties() : nullptr;
    if (!all) return std::string();
    // Compares pointers, so a copy of a party gets no name even with the same Id. The bound on
    // kNames keeps an eighth party from reading past the names.
    for (unsigned int i = 0; i < all->count() && i < kNames.size(); ++i)
        if (all->objectAtIndex(i) == this) return kNames[i];
    return std::string();
}

std::string MyParty::getMemberJson() const {
    std::string json = "[";
    // Empty slots stay in the text, so it keeps the slot order: cards 12, "0" and 34 give
    // [12,0,34].
    forEachSlot(m_PartyDetails, [&json](MyPartyDetail* d, int position) {
        if (position > 1) json += ",";
        json += d->getMyCardNo();
    });
    return json + "]";
}

void MyParty::setMemberParamWithLSEffect(const std::string& virtueId) {
    PartyCounts counts;
    std::array<int, kRarities> byRarity{};
    std::vector<const LeaderSkillInfo*> skills;
    forEachSlot(m_PartyDetails, [&](MyPartyDetail* d, int position) {
        if (!d->isExists()) return;
        // A helper counts as fighting wherever its slot lies: at position 6 it adds to members,
        // while the player's own youkai there adds to reserves.
        const bool fighting = position <= kFightingSlots || d->getIsHelper();
        (fighting ? counts.members : counts.reserves) += 1;
        MyCharacter* youkai = d->getMyCharacter();
        CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
        // The slot has been counted by now, so one without a master row still affects members or
        // reserves, but not rarity, attributes or skills.
        if (!row) return;
        if (fighting) {
            const int rarity = row->getrarity();
            // A rarity outside 1 to 9 would index outside the array.
            if (rarity >= 1 && rarity <= kRarities) ++byRarity[rarity - 1];
            // The range check keeps the shift within 0 to 4; attribute 3, for example, sets the
            // bit with value 4.
            if (row->getattribute() >= 1 && row->getattribute() <= 5) counts.attributeBits |= 1 << (row->getattribute() - 1);
        }
        if (position == 1 || d->getIsHelper())
            if (const LeaderSkillInfo* skill = row->getLeaderSkillInfo()) skills.push_back(skill);
    });
    // Counts of 2, 3 and 0 give 3. The floor of 1 keeps type 12 from multiplying by zero when no
    // rarity was counted.
    counts.sameRarity = std::max(1, *std::max_element(byRarity.begin(), byRarity.end()));

    // Writes the plain stats afresh, so calling the method again does not stack effects on earlier
    // ones. Slots without a youkai keep the stats they had.
    forEachSlot(m_PartyDetails, [&](MyPartyDetail* d, int) {
        MyCharacter* youkai = d->isExists() ? d->getMyCharacter() : nullptr;
        if (!youkai) return;
        d->setLifeWithLS(youkai->getLife(virtueId));
        d->setAtkWithLS(youkai->getAttack(virtueId));
        d->setDefWithLS(youkai->getDefense(virtueId));
        d->setLuckWithLS(youkai->getLuck(virtueId));
        d->setSpdWithLS(youkai->getSpeed(virtueId));
    });
    // Needs the plain stats in place: addStatus builds on them and type 11 reads the speed.
    forEachSlot(m_PartyDetails, [&](MyPartyDetail* d, int position) {
        if (!d->isExists() || !d->getMyCharacter()) return;
        for (const LeaderSkillInfo* skill : skills) applyLeaderSkill(skill, d, position, counts, virtueId);
    });
}

void MyParty::applyLeaderSkill(const LeaderSkillInfo* skill, MyPartyDetail* d, int position,
                               const PartyCounts& counts, const std::string& virtueId) {
    // getMyCharacter() is used unchecked because the caller has already left out slots without a
    // youkai.
    CharacterInfo* row = d->getMyCharacter()->getCharacterInfo();
    if (!row) return;
    const int attribute = row->getattribute();
    const int species = row->getspecies();
    const int p1 = skill->getparam1(), p2 = skill->getparam2(), p3 = skill->getparam3(), p4 = skill->getparam4(),
              p5 = skill->getparam5(), p6 = skill->getparam6(), p7 = skill->getparam7(), p8 = skill->getparam8(),
              p9 = skill->getparam9();
    // P1 names one attribute as 11 to 15, or every attribute as 10.
    const bool ownAttribute = p1 >= 11 && p1 <= 15 && p1 - 10 == attribute;
    // ownAttribute stays separate because type 15 does not accept 10 as every attribute, while
    // type 26 does. With p1 = 13, both are true for attribute 3 only.
    const bool attributeMatches = p1 == 10 || ownAttribute;
    auto apply = [&](int life, int atk, int def) { addStatus(d, life, atk, def, virtueId); };
    // Here p2 to p4 are hundredths of a percent per unit of factor: p2 = 50 with factor 3 gives
    // 150, which becomes 1 percent after truncation.
    auto applyScaled = [&](int factor) { apply(scaled(p2 * factor), scaled(p3 * factor), scaled(p4 * factor)); };

    switch (skill->getleader_skill_type()) {
        case 1:
        case 17:
        case 22:
            if (attributeMatches) apply(p2, p3, p4);
            break;
        case 9: apply(p2, p3, p4); break;
        case 10:
            if (p1 == species) apply(p2, p3, p4);
            break;
        case 11:
            // Slower members gain more: speed 40 gives factor 60, so p2 = 51 yields 3060 and then
            // 30 percent. Above speed 100 the factor turns negative. addStatus leaves speed alone,
            // so earlier skills do not change this factor.
            if (attributeMatches) applyScaled(100 - d->getSpdWithLS());
            break;
        case 12:
            if (attributeMatches) applyScaled(counts.sameRarity);
            break;
        case 13:
            // Fewer members weigh more: 2 give factor 5, and 5 plus a helper give 1.
            if (attributeMatches) applyScaled(7 - counts.members);
            break;
        case 15:
            if (p2 == species || ownAttribute) apply(p3, p4, p5);
            break;
        case 20: {
            // p2 to p6 act as 0 or 1 flags for attributes 1 to 5. With p2 and p4 set the mask is
            // 5, so attributes 1 and 3 must both be among the members; with none set the mask is 0
            // and every party meets it.
            const int mask = p2 | p3 << 1 | p4 << 2 | p5 << 3 | p6 << 4;
            if (attributeMatches && (counts.attributeBits & mask) == mask) apply(p7, p8, p9);
            break;
        }
        case 21:
            if (!attributeMatches) break;
            // The two tests are not exclusive: a helper at position 2 gets both effects, while a
            // reserve that is no helper gets neither.
            if (position == 1 || position == 2 || position == 5) apply(p2, p3, p4);
            if (position == 3 || position == 4 || d->getIsHelper()) apply(p5, p6, p7);
            break;
        case 26:
            if (p2 == species || attributeMatches) {
                // No reserves give factor 4 and three give 1. The products are whole percentages,
                // without the 0.01 of applyScaled.
                const int factor = 4 - counts.reserves;
                apply(p3 * factor, p4 * factor, p5 * factor);
            }
            break;
        default:
            break;  // the battle's own kinds
    }
}

void MyParty::addStatus(MyPartyDetail* detail, int lifePercent, int atkPercent, int defPercent,
                        const std::string& virtueId) {
    MyCharacter* youkai = detail ? detail->getMyCharacter() : nullptr;
    if (!youkai) return;
    // Life compounds and the others do not: two effects of 10 percent take a life of 1000 to 1100
    // and then 1210, but an attack of 1000 to 1100 and then 1200.
    const int life = detail->getLifeWithLS();
    detail->setLifeWithLS(life + lifePercent * life / 100);
    detail->setAtkWithLS(detail->getAtkWithLS() + atkPercent * youkai->getAttack(virtueId) / 100);
    detail->setDefWithLS(detail->getDefWithLS() + defPercent * youkai->getDefense(virtueId) / 100);
}
