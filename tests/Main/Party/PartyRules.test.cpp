// How choices land in a party's slots, what the whole-party picker lets through, and the order in which
// leaving party building sends the changes.
#include <gtest/gtest.h>

#include "PartyRules.h"

namespace {

using Slots = std::vector<std::string>;

// The result tells whether the slots changed, which is what marks a party for sending. A chosen
// card found elsewhere in the party trades places: with 1, 2, 3 and slot 1, choosing 3 gives 1, 3,
// 2, so no card stands twice. An index outside the slots falls back to the first empty one, and
// with none empty nothing changes.
TEST(PartyRules, aChoiceFillsSwapsTakesOutOrChangesNothing) {
    struct Case {
        const char* name;
        Slots before;
        int subIndex;
        const char* chosen;
        bool changed;
        Slots after;
    } cases[] = {
        {"into the tapped slot", {"1", "2", "0"}, 1, "7", true, {"1", "7", "0"}},
        {"into an empty slot", {"1", "2", "0"}, 2, "7", true, {"1", "2", "7"}},
        {"the same youkai again", {"1", "2", "0"}, 1, "2", false, {"1", "2", "0"}},
        {"one already in the party swaps", {"1", "2", "3"}, 1, "3", true, {"1", "3", "2"}},
        {"swapping with the leader", {"1", "2", "3"}, 2, "1", true, {"3", "2", "1"}},
        {"taking the only member out", {"1", "2", "0"}, 1, "0", true, {"1", "0", "0"}},
        {"no slot: the first empty", {"1", "0", "0"}, 9, "7", true, {"1", "7", "0"}},
        {"no slot and none empty", {"1", "2", "3"}, -1, "7", false, {"1", "2", "3"}},
        {"a slot past the party's", {"1", "2"}, 5, "7", false, {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slots slots = c.before;
        EXPECT_EQ(c.changed, party::applyMemberChoice(slots, c.subIndex, c.chosen));
        EXPECT_EQ(c.after, slots);
    }
}

// Slots past the chosen ones are emptied to "0", so nothing of the old party is left. The number
// of slots is kept: of ten cards the tenth is dropped with nine slots, and of seven cards the last
// two with five.
TEST(PartyRules, aRebuildTakesTheChosenInOrderAndAtMostNine) {
    Slots slots(9, "x");
    party::rebuildParty(slots, {"5", "6"});
    EXPECT_EQ((Slots{"5", "6", "0", "0", "0", "0", "0", "0", "0"}), slots);
    party::rebuildParty(slots, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    EXPECT_EQ((Slots{"1", "2", "3", "4", "5", "6", "7", "8", "9"}), slots);
    Slots five(5, "x");
    party::rebuildParty(five, {"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ((Slots{"1", "2", "3", "4", "5"}), five) << "a party's own slots bound it";
}

// Code 0 lets the youkai be tapped, 5 says it costs too much and 2 covers the rest. A chosen one
// gets 0 even at 50 of 40, so it can be taken out again. Cost is asked before the count: with nine
// chosen, 10 + 50 over 40 gives 5, while 10 + 1 gives 2. Exactly 35 + 5 = 40 still fits.
TEST(PartyRules, theWholePartyPickerDarkensByCountAndCost) {
    struct Case {
        const char* name;
        bool owned, chosen;
        int count, cost, chosenCost, limit, code;
    } cases[] = {
        {"not in the box", false, false, 0, 5, 0, 40, 2},
        {"fits", true, false, 8, 5, 35, 40, 0},
        {"chosen, even over", true, true, 9, 5, 50, 40, 0},
        {"past what is left", true, false, 8, 6, 35, 40, 5},
        {"past the limit itself", true, false, 0, 41, 0, 40, 5},
        {"nine already, fits", true, false, 9, 1, 10, 40, 2},
        {"nine already, over", true, false, 9, 50, 10, 40, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, party::createPartyTouchCode(c.owned, c.chosen, c.count, c.cost, c.chosenCost, c.limit))
            << c.name;
    EXPECT_TRUE(party::createPartyFits(40, 40)) << "the cost edge fits";
    EXPECT_FALSE(party::createPartyFits(41, 40));
}

// Plays the plan the way party building does: each step is answered by the given statuses in turn.
std::vector<std::string> play(party::SendState& state, int shown, int start, std::vector<int> statuses) {
    std::vector<std::string> sent;
    // Steps beyond the given statuses are answered with 10000, the yes, so an empty list plays a
    // run in which all is accepted.
    size_t answer = 0;
    // The bound ends the test even if the plan should not come to its end.
    for (int guard = 0; guard < 20; ++guard) {
        const party::SendStep step = party::nextSend(state, shown, start);
        using K = party::SendStep::Kind;
        if (step.kind == K::Nothing) return {"nothing"};
        if (step.kind == K::Done) break;
        sent.push_back((step.kind == K::Member ? "member " : "current ") + std::to_string(step.party));
        const int status = answer < statuses.size() ? statuses[answer++] : 10000;
        if (status != 10000) {
            sent.push_back("refused");
            break;
        }
        // The state moves on only here, after a yes. A refusal leaves the loop before this line,
        // so the refused step is planned again by the next run.
        party::confirmSend(state, step);
    }
    return sent;
}

// Changed parties go out by index, then the page. In the last case the shown page equals the
// starting one, and it is still sent because parties went before it; with no change and the same
// page there is nothing to send at all.
TEST(PartyRules, leavingSendsTheChangedPartiesThenTheShownPage) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<bool> changed;
        int shown, start;
        V sent;
    } cases[] = {
        {"no change", {false, false, false}, 0, 0, {"nothing"}},
        {"page only", {false, false, false}, 2, 0, {"current 2"}},
        {"two parties", {true, false, true}, 1, 1, {"member 0", "member 2", "current 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        party::SendState state;
        state.changed = c.changed;
        EXPECT_EQ(c.sent, play(state, c.shown, c.start, {}));
    }
}

TEST(PartyRules, aRefusalMidwayKeepsTheUnconfirmedForTheRetry) {
    party::SendState state;
    state.changed = {true, true, false};
    // Party 0 is confirmed and its mark cleared; party 1 is refused and keeps its mark, so the
    // same state carries the retry.
    EXPECT_EQ((std::vector<std::string>{"member 0", "member 1", "refused"}), play(state, 0, 0, {10000, 30000}));
    EXPECT_EQ((std::vector<bool>{false, true, false}), state.changed);
    EXPECT_EQ((std::vector<std::string>{"member 1", "current 0"}), play(state, 0, 0, {}))
        << "the retry resends only the party not confirmed, then the page";
    // After a completed run the plan answers Done and not Nothing, which tells a finished leaving
    // from one that had nothing to send.
    EXPECT_EQ(party::SendStep::Kind::Done, party::nextSend(state, 0, 0).kind);
}

}  // namespace
