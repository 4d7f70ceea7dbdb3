/*
 * Works across the whole list of parties: finds and sets the active one, gathers or removes cards,
 * and compares costs with the player's limit. Slot details are left to MyParty. forEachParty
 * visits the whole list, so the searches keep their first hit in a captured variable instead of
 * stopping early.
 */
#include "MyPartyArray.h"

#include <set>

#include "CCValue.h"
#include "GameManager.h"
#include "RowSearch.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace {

CCArray* sortedCardNumbers(const std::set<std::string>& cards) {
    CCArray* out = CCArray::create();
    // The set has already dropped duplicates and orders the numbers as text, so "10" comes before
    // "9".
    for (const std::string& card : cards)
        if (card != "0") out->addObject(CCString::create(card));
    return out;
}

}  // namespace

// Can be defined here and not in the header because it is private and used by the methods of this
// file.
template <class Visit>
void MyPartyArray::forEachParty(Visit visit) const {
    if (!m_MyParties) return;
    int index = 0;
    for (CCObject* o : *m_MyParties) {
        if (auto* party = dynamic_cast<MyParty*>(o)) visit(party, index);
        // Advances for elements of another type too, so the index stays the element's place in the
        // array.
        ++index;
    }
}

MyParty* MyPartyArray::getParty(int index) const { return lvdata::rowAt<MyParty>(m_MyParties, index); }

int MyPartyArray::getPartyCount() const { return m_MyParties ? static_cast<int>(m_MyParties->count()) : 0; }

// Without an active party the index is -1, for which getParty gives null.
MyParty* MyPartyArray::getActiveParty() const { return getParty(getActivePartyIndex()); }

int MyPartyArray::getActivePartyIndex() const {
    int active = -1;
    forEachParty([&active](MyParty* party, int index) {
        if (active < 0 && party->getStatus() == 1) active = index;
    });
    return active;
}

void MyPartyArray::setActiveParty(int index) {
    // An index that no party has, such as -1, leaves every party inactive.
    forEachParty([index](MyParty* party, int i) { party->setStatus(i == index ? 1 : 0); });
}

bool MyPartyArray::isPartiesLeader(const std::string& cardNo) const {
    bool found = false;
    forEachParty([&](MyParty* party, int) { found = found || party->isPartyLeader(cardNo); });
    return found;
}

bool MyPartyArray::isPartiesMember(const std::string& cardNo) const {
    bool found = false;
    forEachParty([&](MyParty* party, int) { found = found || party->isPartyMember(cardNo); });
    return found;
}

void MyPartyArray::outAllPartyMember(const std::string& cardNo) {
    forEachParty([&cardNo](MyParty* party, int) { party->outPartyMember(cardNo); });
}

CCArray* MyPartyArray::getFullLeader() const {
    std::set<std::string> leaders;
    forEachParty([&leaders](MyParty* party, int) {
        if (MyPartyDetail* leader = party->getLeader()) leaders.insert(leader->getMyCardNo());
    });
    return sortedCardNumbers(leaders);
}

CCArray* MyPartyArray::getFullMember() const {
    std::set<std::string> members;
    forEachParty([&members](MyParty* party, int) {
        // The cast needs no check, since getMemberList adds nothing but CCString objects.
        for (CCObject* o : *party->getMemberList()) members.insert(static_cast<CCString*>(o)->getString());
    });
    return sortedCardNumbers(members);
}

int MyPartyArray::costOverCheck() const {
    UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
    PlayerInfo* profile = account ? account->getPlayerInfo() : nullptr;
    if (!profile) return -1;
    const int limit = profile->getMaxCost();
    int over = -1;
    forEachParty([&](MyParty* party, int index) {
        // over is tested first, so once a party is found the costs of later ones are not worked
        // out.
        if (over < 0 && party->getTotalCost("") > limit) over = index;
    });
    return over;
}
