/*
 * Checks a player's parties: the stats that leader skills give each slot, the cost limit,
 * membership changes, the active party and the stored form. Most tests build a party from a list
 * of slots, set the leader skills in the hub, run setMemberParamWithLSEffect and read the results
 * from the slots. Cards, skills, the battle helper and the user profile are shared through the
 * hub, so they must be in place before the call that uses them. Position 6 is the reserve, while a
 * helper is known by its flag, not by its position.
 */
#include "MyParty.h"

#include <array>

#include "FriendInfo.h"
#include "MyPartyArray.h"
#include "PlayerInfo.h"
#include "StreamBytes.h"
#include "UserInfo.h"
#include "YoukaiWorldFixture.h"

namespace {

constexpr const char* kHelper = "H";  // in party(): the helper's slot

struct Stats {
    int life, attack, defense;
    bool operator==(const Stats&) const = default;
};
// Lets GoogleTest print the three numbers when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Stats& s) {
    return out << "(" << s.life << ", " << s.attack << ", " << s.defense << ")";
}

class MyPartyTest : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, because the cards and the helper below are placed in the
        // world it prepares.
        YoukaiWorldFixture::SetUp();
        card("1", "100");  // fire r3 sp4: 1000 / 100 / 200, speed 33, leader skill 1
        card("2", "200");  // wood r2 sp4: 500 / 300 / 300, speed 20, leader skill 2
        card("3", "300");  // water r5 sp6: 800 / 400 / 100, speed 50
        card("4", "101");  // fire r3 sp5: 600 / 200 / 200, speed 40, leader skill 3 (+100 % to all)
        card("5", "103");
        FriendInfo* helper = FriendInfo::create();
        // The helper's leader has the same character as card 2 and so brings leader skill 2, but
        // h1 is not put in the player's box.
        helper->setLeader(youkai("h1", "200"));
        hub()->setBattleHelper(helper);
    }

    // Slots in order: card numbers, "0" for an empty slot, kHelper for the helper (card "h1").
    static MyParty* party(const std::string& id, std::initializer_list<const char*> slots) {
        CCArray* details = CCArray::create();
        int n = 0;
        for (const char* slot : slots) {
            MyPartyDetail* d = MyPartyDetail::create();
            // The number is raised before use, so the first slot of party p gets the id p-1.
            d->setId(id + "-" + std::to_string(++n));
            const bool isHelper = std::string(slot) == kHelper;
            d->setMyCardNo(isHelper ? "h1" : slot);
            d->setIsHelper(isHelper);
            details->addObject(d);
        }
        MyParty* p = MyParty::create();
        p->setId(id);
        p->setPartyDetails(details);
        return p;
    }
    // Changes the skill entry in the hub itself, so the setting lasts until the next call. All
    // nine parameters are written each time, and those left out of a braced list become 0, which
    // keeps values of an earlier case from leaking in. The id must exist in the table, as the
    // result is used unchecked.
    static void setLeaderSkill(const char* id, int type, std::array<int, 9> params) {
        LeaderSkillInfo* skill = hub()->getLeaderSkills()->getLeaderSkillInfoById(id);
        skill->setleader_skill_type(type);
        void (LeaderSkillInfo::*setters[9])(int) = {
            &LeaderSkillInfo::setparam1, &LeaderSkillInfo::setparam2, &LeaderSkillInfo::setparam3,
            &LeaderSkillInfo::setparam4, &LeaderSkillInfo::setparam5, &LeaderSkillInfo::setparam6,
            &LeaderSkillInfo::setparam7, &LeaderSkillInfo::setparam8, &LeaderSkillInfo::setparam9};
        for (int i = 0; i < 9; ++i) (skill->*setters[i])(params[i]);
    }
    // Positions count from 1, array indexes from 0. The values mean something only after
    // setMemberParamWithLSEffect has run on the party.
    static Stats stats(MyParty* p, int position) {
        auto* d = static_cast<MyPartyDetail*>(p->getPartyDetails()->objectAtIndex(position - 1));
        return {d->getLifeWithLS(), d->getAtkWithLS(), d->getDefWithLS()};
    }
    static void setProfileMaxCost(int maxCost) {
        UserInfo* account = UserInfo::create();
        PlayerInfo* profile = PlayerInfo::create();
        profile->setMaxCost(maxCost);
        account->setPlayerInfo(profile);
        hub()->setUserInfo(account);
    }
};

TEST_F(MyPartyTest, theLeadersSkillChangesTheMembersItsKindAndParametersSelect) {
    struct Case {
        const char* what;
        int type;
        std::array<int, 9> params;
        Stats s1, s2, s3, s6;  // positions 1 to 3 and the reserve at 6
    };
    const Stats b1{1000, 100, 200}, b2{500, 300, 300}, b3{800, 400, 100}, b6{600, 200, 200};
    // In the plain kinds P2, P3 and P4 are percentages for life, attack and defense: kind 17 with
    // {12, 50, 0, 100} turns 1000/100/200 into 1500/100/400. Other kinds use the parameters
    // differently. Kind 11 adds 100 less the speed as a percentage of life, so speed 33 gives 67 %
    // and 1670. Kind 13 gives 50 x 4 x 0.01 = 2 %, hence 1020. A P1 of 10 selects everybody in
    // kind 1 but nobody in kind 15.
    const Case cases[] = {
        {"1: every attribute", 1, {10, 50, 50, 0}, {1500, 150, 200}, {750, 450, 300}, {1200, 600, 100}, {900, 300, 200}},
        {"17: fire only", 17, {12, 50, 0, 100}, {1500, 100, 400}, b2, b3, {900, 200, 400}},
        {"22: an attribute nobody has", 22, {14, 50, 50, 50}, b1, b2, b3, b6},
        {"10: species 4", 10, {4, 0, 100, 0}, {1000, 200, 200}, {500, 600, 300}, b3, b6},
        {"9: always", 9, {0, 10, 10, 10}, {1100, 110, 220}, {550, 330, 330}, {880, 440, 110}, {660, 220, 220}},
        {"13: three members give 4 x 50 %", 13, {10, 50}, {1020, 100, 200}, {510, 300, 300}, {816, 400, 100}, {612, 200, 200}},
        {"12: no two fighters share a rarity", 12, {10, 100}, {1010, 100, 200}, {505, 300, 300}, {808, 400, 100}, {606, 200, 200}},
        {"11: 100 less the speed", 11, {10, 100}, {1670, 100, 200}, {900, 300, 300}, {1200, 400, 100}, {960, 200, 200}},
        {"15: species 6", 15, {10, 6, 10, 0, 0}, b1, b2, {880, 400, 100}, b6},
        {"15: fire by P1", 15, {12, 9, 10, 0, 0}, {1100, 100, 200}, b2, b3, {660, 200, 200}},
        {"15: every attribute is no match", 15, {10, 9, 10, 10, 10}, b1, b2, b3, b6},
        {"20: wood and fire present", 20, {10, 1, 1, 0, 0, 0, 20, 0, 0}, {1200, 100, 200}, {600, 300, 300}, {960, 400, 100}, {720, 200, 200}},
        {"20: metal missing", 20, {10, 0, 0, 0, 1, 0, 20, 0, 0}, b1, b2, b3, b6},
        {"20: an empty mask", 20, {10, 0, 0, 0, 0, 0, 0, 50, 0}, {1000, 150, 200}, {500, 450, 300}, {800, 600, 100}, {600, 300, 200}},
        {"21: by position", 21, {10, 10, 0, 0, 0, 50, 0}, {1100, 100, 200}, {550, 300, 300}, {800, 600, 100}, b6},
        {"26: one reserve gives x 3", 26, {10, 0, 10, 0, 0}, {1300, 100, 200}, {650, 300, 300}, {1040, 400, 100}, {780, 200, 200}},
        {"26: species 6 by P2", 26, {14, 6, 10, 0, 0}, b1, b2, {1040, 400, 100}, b6},
        {"a kind the battle applies", 5, {10, 50, 50, 50}, b1, b2, b3, b6},
    };
    for (const Case& c : cases) {
        setLeaderSkill("1", c.type, c.params);
        // Slots 4 and 5 stay empty so that card 4 lands on position 6, the reserve. Its skill
        // would double everything if it were applied.
        MyParty* p = party("p", {"1", "2", "3", "0", "0", "4"});
        p->setMemberParamWithLSEffect("");
        EXPECT_EQ(c.s1, stats(p, 1)) << c.what;
        EXPECT_EQ(c.s2, stats(p, 2)) << c.what;
        EXPECT_EQ(c.s3, stats(p, 3)) << c.what;
        EXPECT_EQ(c.s6, stats(p, 6)) << c.what << " (a reserve's own leader skill never applies)";
        EXPECT_EQ((Stats{0, 0, 0}), stats(p, 4)) << c.what << " (an empty slot)";
    }
}

TEST_F(MyPartyTest, theCountsThatScaleAnEffectFollowThePartysShape) {
    struct Case {
        const char* what;
        int type;
        std::array<int, 9> params;
        std::initializer_list<const char*> slots;
        int leaderLife;
    };
    // Kind 13 scales with 7 less the members, helper included: one gives 6, six give 1, and 0.5 %
    // is cut to 0. Kind 12 scales with the fighters that share a rarity, leaving out the reserve.
    // Kind 26 scales with 4 less the reserves, so 10 x 4 turns 1000 into 1400.
    const Case cases[] = {
        {"13: the leader alone, 50 x 6 x 0.01", 13, {10, 50}, {"1"}, 1030},
        {"13: five members and the helper, 50 x 1 x 0.01 truncated", 13, {10, 50}, {"1", "2", "3", "4", "5", kHelper}, 1000},
        {"12: two fighters of rarity 3", 12, {10, 100}, {"1", "4"}, 1020},
        {"12: the second rarity 3 is a reserve", 12, {10, 100}, {"1", "2", "3", "0", "0", "4"}, 1010},
        {"20: the helper brings the wood", 20, {10, 1, 1, 0, 0, 0, 20}, {"1", kHelper}, 1200},
        {"20: without the helper no wood", 20, {10, 1, 1, 0, 0, 0, 20}, {"1", "0", "0", "0", "0", "0"}, 1000},
        {"26: no reserve gives x 4", 26, {10, 0, 10}, {"1"}, 1400},
        {"26: a helper is no reserve", 26, {10, 0, 10}, {"1", "0", "0", "0", "0", "0", kHelper}, 1400},
    };
    for (const Case& c : cases) {
        setLeaderSkill("1", c.type, c.params);
        // The helper shares skill 2, which is switched off here so that the leader's life shows
        // the effect of skill 1 alone.
        setLeaderSkill("2", 0, {});
        MyParty* p = party("p", c.slots);
        p->setMemberParamWithLSEffect("");
        EXPECT_EQ(c.leaderLife, stats(p, 1).life) << c.what;
    }
}

TEST_F(MyPartyTest, theHelpersSkillFollowsTheLeadersAndLifeEffectsCompound) {
    // Kind 9 selects every member, so the numbers depend only on how two skills combine.
    setLeaderSkill("1", 9, {0, 50, 50, 0});
    setLeaderSkill("2", 9, {0, 50, 50, 0});
    MyParty* p = party("p", {"1", "0", "0", "0", "0", "4", kHelper});
    p->setMemberParamWithLSEffect("");
    // Life is multiplied twice, while attack gets 50 % of its base value twice: 100 + 50 + 50 =
    // 200, not 225.
    EXPECT_EQ((Stats{2250, 200, 200}), stats(p, 1)) << "life 1000 -> 1500 -> 2250, attack 100 -> 150 -> 200";
    EXPECT_EQ((Stats{1350, 400, 200}), stats(p, 6)) << "the reserve too; its own leader skill stays out";
    EXPECT_EQ((Stats{1125, 600, 300}), stats(p, 7)) << "the helper itself";
    auto* helperSlot = static_cast<MyPartyDetail*>(p->getPartyDetails()->objectAtIndex(6));
    EXPECT_EQ(20, helperSlot->getSpdWithLS());
    EXPECT_EQ(2, helperSlot->getLuckWithLS());

    hub()->setBattleHelper(nullptr);
    // Running it again starts from the base stats. If it built on the earlier results, life would
    // rise above 2250 instead of falling back to 1500.
    p->setMemberParamWithLSEffect("");
    EXPECT_EQ((Stats{1500, 150, 200}), stats(p, 1)) << "a helper slot without a helper adds nothing";
}

TEST_F(MyPartyTest, thePartyCostCountsThePlayersOwnYoukaiAgainstTheLimit) {
    MyParty* p = party("p", {"1", "2", "3", "0", kHelper});
    // Cards 1, 2 and 3 cost 12 + 5 + 20 = 37; the empty slot and the helper add nothing.
    EXPECT_EQ(37, p->getTotalCost(""));
    EXPECT_EQ(32, p->getTotalCost("2")) << "without the youkai about to be replaced";
    EXPECT_EQ(37, p->getTotalCost("h1")) << "the helper costs nothing either way";
    EXPECT_EQ(0, party("e", {"0", "0"})->getTotalCost(""));

    MyPartyArray* parties = MyPartyArray::create();
    CCArray* all = CCArray::create();
    all->addObject(party("a", {"1", "2"}));     // 17
    all->addObject(party("b", {"1", "3"}));     // 32
    all->addObject(party("c", {"3", "4", "2"}));  // 33
    parties->setMyParties(all);
    struct Case { int maxCost, over; };
    // The result is the index of the first party over the limit, or -1. A cost equal to the limit
    // is allowed: 32 passes party b and reports c at index 2, while 31 already stops at b.
    for (const Case& c : {Case{33, -1}, Case{32, 2}, Case{31, 1}, Case{16, 0}}) {
        setProfileMaxCost(c.maxCost);
        EXPECT_EQ(c.over, parties->costOverCheck()) << c.maxCost;
    }
    EXPECT_EQ(-1, MyPartyArray::create()->costOverCheck());
    hub()->setUserInfo(nullptr);
    EXPECT_EQ(-1, parties->costOverCheck()) << "no profile, no limit";
}

TEST_F(MyPartyTest, membershipNamesAndTheActiveParty) {
    MyParty* first = party("a", {"1", "2", "1"});
    MyParty* second = party("b", {"12", "3"});
    MyParty* third = party("c", {"0", "2"});
    MyPartyArray* parties = MyPartyArray::create();
    CCArray* all = CCArray::create();
    for (MyParty* p : {first, second, third}) all->addObject(p);
    parties->setMyParties(all);
    // A party finds its name by its place among the hub's parties, so the array has to be set
    // there before getPartyName is called.
    hub()->setMyParties(parties);

    EXPECT_EQ("第壹隊", first->getPartyName());
    EXPECT_EQ("第參隊", third->getPartyName());
    EXPECT_EQ("", party("x", {"1"})->getPartyName()) << "not among the player's parties";
    EXPECT_EQ("[1,2,1]", first->getMemberJson());
    EXPECT_EQ("[]", party("x", {})->getMemberJson());
    EXPECT_EQ("[]", MyParty::create()->getMemberJson());

    EXPECT_TRUE(first->isAvailableParty());
    // A party needs a youkai in its first slot; the 0 there rules out the third one even though
    // card 2 follows.
    EXPECT_FALSE(third->isAvailableParty());
    EXPECT_FALSE(MyParty::create()->isAvailableParty());
    EXPECT_TRUE(parties->isPartiesLeader("12"));
    EXPECT_FALSE(parties->isPartiesLeader("2"));
    EXPECT_TRUE(parties->isPartiesMember("2"));
    EXPECT_FALSE(parties->isPartiesMember("4"));

    auto texts = [](CCArray* array) {
        std::vector<std::string> out;
        for (CCObject* o : *array) out.push_back(static_cast<CCString*>(o)->getString());
        return out;
    };
    EXPECT_EQ((std::vector<std::string>{"1", "12"}), texts(parties->getFullLeader()));
    // The full member list drops repeats and empty slots and is ordered as text, which puts 12
    // before 2. The list of a single party below keeps its slots as they are, 0 included.
    EXPECT_EQ((std::vector<std::string>{"1", "12", "2", "3"}), texts(parties->getFullMember()));
    EXPECT_EQ((std::vector<std::string>{"0", "2"}), texts(third->getMemberList()));

    EXPECT_TRUE(first->outPartyMember("1"));
    EXPECT_EQ("[0,2,1]", first->getMemberJson()) << "only the first slot with the card";
    // Every party is searched, but each loses one slot at most. Card 1 in the first party shows
    // the same rule: its second copy is still there.
    parties->outAllPartyMember("2");
    EXPECT_EQ("[0,0,1]", first->getMemberJson());
    EXPECT_EQ("[0,0]", third->getMemberJson());
    // False tells the caller that the card was in no slot of this party.
    EXPECT_FALSE(second->outPartyMember("7"));

    // No party has been made active yet, so the index is -1 and the party null. setActiveParty
    // takes an index from 0, here the second party.
    EXPECT_EQ(-1, parties->getActivePartyIndex());
    EXPECT_EQ(nullptr, parties->getActiveParty());
    parties->setActiveParty(1);
    EXPECT_EQ(1, parties->getActivePartyIndex());
    EXPECT_EQ(second, parties->getActiveParty());
    EXPECT_EQ(0, first->getStatus());
    EXPECT_EQ(3, parties->getPartyCount());
    EXPECT_EQ(nullptr, parties->getParty(3));
    EXPECT_EQ(0, MyPartyArray::create()->getPartyCount());
    EXPECT_EQ(-1, MyPartyArray::create()->getActivePartyIndex());
}

TEST_F(MyPartyTest, aSlotsYoukaiIsTheHelpersLeaderOrTheCardInTheBox) {
    MyParty* p = party("p", {"1", kHelper, "0", "", "77"});
    auto slot = [p](int i) { return static_cast<MyPartyDetail*>(p->getPartyDetails()->objectAtIndex(i)); };
    EXPECT_EQ("100", slot(0)->getMyCharacter()->getCharacterId());
    EXPECT_EQ("200", slot(1)->getMyCharacter()->getCharacterId());
    EXPECT_FALSE(slot(2)->isExists());
    EXPECT_TRUE(slot(3)->isExists()) << "an empty card number is not the empty slot";
    // Card 77 is not in the box, so a slot that counts as filled can still give a null youkai;
    // callers have to check for it.
    EXPECT_EQ(nullptr, slot(4)->getMyCharacter());
}

TEST_F(MyPartyTest, theKeptFormHoldsIdsCardsAndHelperFlagsButNoStats) {
    setLeaderSkill("1", 9, {0, 50});
    MyParty* p = party("p1", {"1", kHelper});
    p->setStatus(1);
    // The stats are worked out before writing, so their absence from the bytes shows that they are
    // left out and not merely zero.
    p->setMemberParamWithLSEffect("");
    MyPartyArray* parties = MyPartyArray::create();
    CCArray* all = CCArray::create();
    all->addObject(p);
    parties->setMyParties(all);

    ByteStream stream;
    parties->serialize(stream);
    // A party is written as id, status and slots, and a slot as id, card number and helper flag.
    const std::string expected = lvtest::StreamBytes()
                                     .container(1)
                                     .str("p1")
                                     .i32(1)
                                     .container(2)
                                     .str("p1-1").str("1").boolean(false)
                                     .str("p1-2").str("h1").boolean(true)
                                     .bytes();
    EXPECT_EQ(expected, stream.str());

    MyPartyArray* back = MyPartyArray::create();
    ByteStream reader(expected);
    ASSERT_TRUE(back->deserialize(reader));
    MyParty* again = back->getParty(0);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1, again->getStatus());
    EXPECT_EQ("[1,h1]", again->getMemberJson());
    // Stats read as 0 after loading, until setMemberParamWithLSEffect is run on the party again.
    EXPECT_EQ(0, stats(again, 1).life);

    ByteStream none;
    MyPartyArray::create()->serialize(none);
    EXPECT_EQ(lvtest::StreamBytes().absent().bytes(), none.str());
}

}  // namespace
