#pragma once
// The rules of party building kept apart from its popups: how a picker's choice lands in a party's
// slots, how a whole party is rebuilt, what the whole-party picker lets through, and the order in which
// leaving party building sends the changes.

#include <string>
#include <vector>

namespace party {

constexpr int kMaxSlots = 9;

// The chosen youkai (card "0" takes the member out) into slot subIndex, or into the first empty slot
// when subIndex is not a slot. A youkai already in another slot trades places with the slot's old
// card. False, and the slots untouched, when nothing changes (no slot to take it, or the same card).
bool applyMemberChoice(std::vector<std::string>& slots, int subIndex, const std::string& chosen);
// Slot i takes the i-th chosen card, the rest "0"; at most the party's slots (and kMaxSlots) are taken.
void rebuildParty(std::vector<std::string>& slots, const std::vector<std::string>& chosen);

// The whole-party picker's touch mode of a listed youkai (the list's codes: 0 normal, 2 dark without
// taps, 5 cost over): a youkai missing from the box is dark; a chosen one, or one that fits while
// fewer than nine are chosen, is normal; otherwise cost over when its cost passes what is left or the
// limit, else dark (the party is full).
int createPartyTouchCode(bool owned, bool chosen, int chosenCount, int cost, int chosenCost, int limit);
// The whole-party picker's decision: the members' total cost fits the limit.
bool createPartyFits(int chosenCost, int limit);

// Where sending stands while party building closes. changed has one flag per party.
struct SendState {
    std::vector<bool> changed;
    int nextParty = 0;
    bool sentAny = false;
    bool currentSent = false;
};
struct SendStep {
    enum class Kind { Nothing, Member, Current, Done };
    Kind kind = Kind::Nothing;
    int party = -1;
};
// The next request: Nothing when there was never anything to send (no change, the shown page is the
// one shown first, nothing sent yet); Member for the first changed party from nextParty on; Current
// once every party has been examined, to make the shown page active; Done after that.
SendStep nextSend(const SendState& state, int shownPage, int startPage);
// A request of the step was confirmed (status 10000).
void confirmSend(SendState& state, const SendStep& step);

}  // namespace party
