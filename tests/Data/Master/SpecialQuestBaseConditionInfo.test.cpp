/*
 * Judges parties and single youkai against one quest condition, chosen by a type number and a
 * param. The fixture puts five cards in the box and a helper on the hub; a slot names its card by
 * number, and the card's master id leads to the character row and from there to the skill and its
 * type. The party overload also collects the ids of the slots that break the condition, while the
 * youkai overload passes whatever it does not judge.
 */
#include "SpecialQuestBaseConditionInfo.h"

#include "CharacterInfos.h"
#include "FriendInfo.h"
#include "MasterTableFixture.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "SkillInfos.h"
#include "SkillTypeInfos.h"

namespace {

// Youkai by master id: rarity, attribute, species, cost, skill (skill 1 is of class 1, skill 2 of class 2).
const char* kYoukaiJson = R"({"mst_character": {
    "w": {"id": "w", "rarity": 2, "attribute": 1, "species": 3, "cost": 10, "mst_skill_id": 1},
    "f": {"id": "f", "rarity": 3, "attribute": 2, "species": 3, "cost": 12, "mst_skill_id": 2},
    "e": {"id": "e", "rarity": 4, "attribute": 3, "species": 5, "cost": 8, "mst_skill_id": 0},
    "m": {"id": "m", "rarity": 5, "attribute": 4, "species": 3, "cost": 5, "mst_skill_id": 1},
    "a": {"id": "a", "rarity": 1, "attribute": 5, "species": 7, "cost": 1, "mst_skill_id": 9}}})";

class ConditionTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        ASSERT_NE(nullptr, install<CharacterInfos>(kYoukaiJson));
        install<SkillInfos>(
            R"({"mst_skill": {"1": {"id": "1", "skill_type": 11}, "2": {"id": "2", "skill_type": 12}}})");
        install<SkillTypeInfos>(R"({"mst_skill_type": {"11": {"skill_type": 11, "skill_class": 1},
                                                       "12": {"skill_type": 12, "skill_class": 2}}})");
        // Cards 1 to 5 hold the youkai w, f, e, m, a.
        CCDictionary* cards = CCDictionary::create();
        const char* ids[] = {"w", "f", "e", "m", "a"};
        // The keys 1 to 5 are the card numbers that party slots refer to, so a slot with 3 holds
        // e.
        for (int i = 0; i < 5; ++i) cards->setObject(card(ids[i]), std::to_string(i + 1));
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        box->setMyCharacters(cards);
        hub()->setMyCharacters(box);
        FriendInfo* helper = FriendInfo::create();
        helper->setLeader(card("a"));
        hub()->setBattleHelper(helper);
    }
    // Sets the master id alone; rarity, attribute, species, cost and skill come from the installed
    // tables. An id without a row is allowed.
    static MyCharacter* card(const char* masterId) {
        MyCharacter* youkai = MyCharacter::create();
        youkai->setCharacterId(masterId);
        return youkai;
    }
    // Slots "p1".. in order: a card number, "0" for an empty slot, "H" for the helper.
    static MyParty* party(std::initializer_list<const char*> slots) {
        CCArray* details = CCArray::create();
        int n = 0;
        for (const char* s : slots) {
            MyPartyDetail* d = MyPartyDetail::create();
            // The slot id counts empty slots and the helper too: in 1, 0, 2 the card f sits in p3.
            d->setId("p" + std::to_string(++n));
            const bool helper = std::string(s) == "H";
            d->setIsHelper(helper);
            d->setMyCardNo(helper ? "h" : s);
            details->addObject(d);
        }
        MyParty* p = MyParty::create();
        p->setPartyDetails(details);
        return p;
    }
    static SpecialQuestBaseConditionInfo* condition(int type, int param) {
        SpecialQuestBaseConditionInfo* c = SpecialQuestBaseConditionInfo::create();
        c->setcondition_type(type);
        c->setparam(param);
        return c;
    }
    // Each id is followed by a space, the last one included, which is why the expected texts end
    // in one.
    static std::string joined(const std::vector<std::string>& ids) {
        std::string out;
        for (const std::string& id : ids) out += id + " ";
        return out;
    }
};

TEST_F(ConditionTest, aPartyIsJudgedMemberByMemberAndTheBreakersAreNamed) {
    // The cost rows add w 10, f 12, a 1 and m 5 to 28, which passes a limit of 28 and breaks 27;
    // the helper's cost of 1 is left out, or the sum would be 29. For the attributes the helper
    // does count, since its 5 completes the set 1 to 4. These two types judge the party as a
    // whole, so they fail without naming a slot.
    struct Case {
        const char* what;
        int type, param;
        MyParty* party;
        bool clear;
        const char* failed;
    } cases[] = {
        {"rarity at most 3", 1, 3, party({"1", "2", "3", "H"}), false, "p3 "},
        {"rarity: the helper is not judged", 1, 1, party({"5", "0", "H"}), true, ""},
        {"attribute 1", 2, 1, party({"2", "1", "4"}), false, "p1 p3 "},
        {"species 3", 4, 3, party({"1", "2", "0", "4"}), true, ""},
        {"species 3 broken", 4, 3, party({"3", "1", "5"}), false, "p1 p3 "},
        {"cost one over its limit", 5, 27, party({"1", "2", "5", "H", "4"}), false, ""},
        {"cost exactly at its limit", 5, 28, party({"1", "2", "5", "H", "4"}), true, ""},
        {"all five attributes, the helper's included", 3, 0, party({"1", "2", "3", "4", "H"}), true, ""},
        {"all five attributes, one missing", 3, 0, party({"1", "2", "3", "4", "4"}), false, ""},
        {"fewer than 4 members: three own and the helper", 6, 4, party({"1", "0", "2", "3", "H"}), true, ""},
        {"fewer than 4 members: an own fourth", 6, 4, party({"1", "H", "2", "0", "3", "4"}), false, "p5 p6 "},
        {"no skill of class 1", 7, 1, party({"2", "1", "3", "4", "H"}), false, "p2 p4 "},
        {"no skill of class 2", 7, 2, party({"2", "1"}), false, "p1 "},
        {"skill class 3 restricts nothing", 7, 3, party({"1", "2"}), true, ""},
        {"no continue: any party", 8, 0, party({"1", "2", "3"}), true, ""},
        {"an unknown type", 9, 0, party({"1"}), true, ""},
        {"a card the box lacks passes", 1, 1, party({"77"}), true, ""},
    };
    for (const Case& c : cases) {
        // A fresh list for each case keeps slots named by an earlier case out of this one.
        std::vector<std::string> failed;
        EXPECT_EQ(c.clear, condition(c.type, c.param)->isConditionClear(c.party, failed)) << c.what;
        EXPECT_EQ(c.failed, joined(failed)) << c.what;
    }
    std::vector<std::string> failed;
    // A null party passes, whereas an empty one fails the attribute condition because it covers
    // none of the five.
    EXPECT_TRUE(condition(1, 1)->isConditionClear(nullptr, failed));
    EXPECT_FALSE(condition(3, 0)->isConditionClear(MyParty::create(), failed)) << "no members, no attributes";
}

TEST_F(ConditionTest, oneYoukaiIsJudgedByAttributeSpeciesAndSkillClassOnly) {
    MyCharacter* water = card("a");  // rarity 1, attribute 5, species 7, skill 9 without a row
    MyCharacter* wood = card("w");   // rarity 2, attribute 1, species 3, skill of class 1
    // Type 1 passes for wood although its rarity 2 is above 1, and type 5 although its cost 10 is
    // above 0, so this overload leaves both alone. A null youkai passes too, as does zz, which has
    // no character row.
    struct Case {
        int type, param;
        MyCharacter* youkai;
        bool clear;
    } cases[] = {{2, 5, water, true}, {2, 1, water, false},  {4, 3, wood, true},      {4, 7, wood, false},
                 {7, 1, wood, false}, {7, 1, water, true},   {7, 2, wood, true},      {1, 1, wood, true},
                 {5, 0, wood, true},  {2, 1, nullptr, true}, {2, 1, card("zz"), true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.clear, condition(c.type, c.param)->isConditionClear(c.youkai))
            << c.type << "/" << c.param << " " << (c.youkai ? c.youkai->getCharacterId() : "null");
    // Rarity has a method of its own, in which param is the highest rarity allowed: 2 fails at 1
    // and passes at 2.
    EXPECT_FALSE(condition(1, 1)->isRarityConditionClear(wood));
    EXPECT_TRUE(condition(1, 2)->isRarityConditionClear(wood));
    EXPECT_TRUE(condition(1, 0)->isRarityConditionClear(nullptr));
    EXPECT_TRUE(condition(7, 1)->isSkillClassConditionClear(card("e"))) << "no skill at all";
}

}  // namespace
