/*
 * Works on plain vectors, flags and numbers, so no popup or request is touched here. nextSend only
 * reads the sending state and confirmSend only writes it: a caller alternates the two until Done
 * or Nothing comes back, and without the confirmation nextSend returns the same step again.
 */
#include "PartyRules.h"

#include <algorithm>

namespace party {

bool applyMemberChoice(std::vector<std::string>& slots, int subIndex, const std::string& chosen) {
    int slot = subIndex;
    if (slot < 0 || slot >= kMaxSlots || slot >= static_cast<int>(slots.size())) {
        auto empty = std::find(slots.begin(), slots.end(), "0");
        if (empty == slots.end()) return false;
        slot = static_cast<int>(empty - slots.begin());
    }
    if (slots[slot] == chosen) return false;
    // Card "0" must skip the exchange: the search would find the first empty slot and move the old
    // card there instead of taking it out.
    if (chosen != "0") {
        auto other = std::find(slots.begin(), slots.end(), chosen);
        // With {"7", "9", "0"}, choosing "9" for slot 0 gives {"9", "7", "0"}.
        if (other != slots.end()) *other = slots[slot];
    }
    slots[slot] = chosen;
    return true;
}

void rebuildParty(std::vector<std::string>& slots, const std::vector<std::string>& chosen) {
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = i < chosen.size() && i < static_cast<size_t>(kMaxSlots) ? chosen[i] : "0";
}

int createPartyTouchCode(bool owned, bool chosen, int chosenCount, int cost, int chosenCost, int limit) {
    if (!owned) return 2;
    const bool fits = chosenCost + cost <= limit;
    if (chosen || (chosenCount < kMaxSlots && fits)) return 0;
    // With 90 of 100 spent, a card of cost 20 gives 5 even when nine are chosen, while one of cost
    // 5 then gives 2.
    if (!fits || cost > limit) return 5;
    return 2;
}

bool createPartyFits(int chosenCost, int limit) { return limit >= chosenCost; }

SendStep nextSend(const SendState& state, int shownPage, int startPage) {
    const bool anyChanged = std::find(state.changed.begin(), state.changed.end(), true) != state.changed.end();
    if (!anyChanged && shownPage == startPage && !state.sentAny) return {SendStep::Kind::Nothing, -1};
    for (int i = std::max(0, state.nextParty); i < static_cast<int>(state.changed.size()); ++i)
        if (state.changed[i]) return {SendStep::Kind::Member, i};
    if (!state.currentSent) return {SendStep::Kind::Current, shownPage};
    return {SendStep::Kind::Done, -1};
}

void confirmSend(SendState& state, const SendStep& step) {
    state.sentAny = true;
    if (step.kind == SendStep::Kind::Member) {
        if (step.party >= 0 && step.party < static_cast<int>(state.changed.size())) state.changed[step.party] = false;
        state.nextParty = step.party + 1;
    } else if (step.kind == SendStep::Kind::Current) {
        state.currentSent = true;
    }
}

}  // namespace party
