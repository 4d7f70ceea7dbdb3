// The compose arithmetic on a small box: bonnou carried, lost and capped, the questions in their order,
// the soul flags, the preview and the gauges.
#include <gtest/gtest.h>

#include "CharacterInfos.h"
#include "ComposeRules.h"
#include "MyCharacter.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "YoukaiWorldFixture.h"

namespace {

class ComposeRulesTest : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        // 400 and 401 carry their own bonnou into any base; 401 is of the base's line b1.
        hub()->setCharacters(load<CharacterInfos>("mst_character", R"({"mst_character":{
          "100":{"id":"100","attribute":2,"rarity":3,"cost":12,"final_level":10,"mst_bond_id":"b1","mst_skill_id":11},
          "101":{"id":"101","attribute":2,"rarity":3,"cost":8,"synthesis_experience":4,"final_level":10,"mst_bond_id":"b1","mst_skill_id":12},
          "200":{"id":"200","attribute":1,"rarity":2,"cost":5,"final_level":5,"mst_bond_id":"b2","mst_skill_id":11},
          "201":{"id":"201","attribute":1,"rarity":1,"cost":2,"synthesis_experience":3,"final_level":5,"mst_bond_id":"b5"},
          "202":{"id":"202","attribute":1,"rarity":1,"cost":2,"final_level":5,"mst_bond_id":"b6","skill_level_up_flag":1},
          "400":{"id":"400","attribute":3,"rarity":1,"cost":1,"final_level":1,"mst_bond_id":"b9","synthesis_bonus_num":5},
          "401":{"id":"401","attribute":3,"rarity":1,"cost":1,"final_level":1,"mst_bond_id":"b1","synthesis_bonus_num":3}}})"));
        // The base of all the cases: line b1, skill 11, rarity 3. The totals below start from
        // these 20 bonnou unless a test sets another number.
        card("1", "100")->setBonusNum(20);
    }
    // The number set here is the card's own bonnou, apart from the synthesis_bonus_num its
    // character may have in the table.
    static MyCharacter* withBonnou(const std::string& no, const std::string& id, int bonnou) {
        MyCharacter* c = card(no, id);
        c->setBonusNum(bonnou);
        return c;
    }
};

TEST_F(ComposeRulesTest, bonnouIsCarriedLostOrCappedByTheMaterialsLine) {
    withBonnou("11", "101", 5);   // same line with bonnou: 10 + 5, carried
    withBonnou("12", "101", 0);   // same line without: 10
    withBonnou("13", "200", 7);   // other line with bonnou: lost, adds nothing
    withBonnou("14", "200", 0);   // other line without: nothing to say
    withBonnou("15", "400", 2);   // a bonnou material: 5, its own 2 lost
    withBonnou("16", "401", 0);   // a bonnou material of the line: 3 + 10
    // Each total is the base's 20 plus what the materials add: card 11 gives 20 + 10 + 5 = 35,
    // card 16 gives 20 + 3 + 10 = 33, and 11, 13 and 15 together 20 + 15 + 0 + 5 = 40. Card 99 is
    // not in the box and adds nothing. A warning is due as soon as a card is carried or lost, even
    // when the total is far from the cap.
    struct Case {
        std::vector<std::string> materials;
        int total;
        std::vector<std::string> carried, lost;
        bool over, warn;
    } cases[] = {
        {{"11"}, 35, {"11"}, {}, false, true},
        {{"12"}, 30, {}, {}, false, false},
        {{"13"}, 20, {}, {"13"}, false, true},
        {{"14"}, 20, {}, {}, false, false},
        {{"15"}, 25, {}, {"15"}, false, true},
        {{"16"}, 33, {}, {}, false, false},
        {{"11", "13", "15"}, 40, {"11"}, {"13", "15"}, false, true},
        {{"99"}, 20, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.materials));
        const compose::BonnouCheck check = compose::checkBonnouMax("1", c.materials);
        EXPECT_EQ(c.total, check.total);
        EXPECT_EQ(c.carried, check.carried);
        EXPECT_EQ(c.lost, check.lost);
        EXPECT_EQ(c.over, check.over);
        EXPECT_EQ(c.warn, check.warn);
    }
    // The offsets the picker shows per material agree with the totals above.
    EXPECT_EQ(15, compose::getBonnouOffset(true, "1", "11"));
    EXPECT_EQ(10, compose::getBonnouOffset(false, "1", "11"));
    EXPECT_EQ(0, compose::getBonnouOffset(true, "1", "13"));
    EXPECT_EQ(5, compose::getBonnouOffset(true, "1", "15"));
    EXPECT_EQ(13, compose::getBonnouOffset(false, "1", "16"));
}

TEST_F(ComposeRulesTest, aTotalPastTheCapIsCappedAndWarned) {
    // 99 + 10 from the shared line is 109, one past the cap. Nothing is carried or lost here, so
    // the warning comes from the cap alone.
    hub()->getMyCharacters()->getMyCharacter("1")->setBonusNum(99);
    withBonnou("11", "101", 0);
    compose::BonnouCheck check = compose::checkBonnouMax("1", {"11"});
    EXPECT_EQ(108, check.total) << "109 capped";
    EXPECT_TRUE(check.over);
    EXPECT_TRUE(check.warn);
    // 98 + 10 lands on 108 itself, which pins the comparison as strictly greater.
    hub()->getMyCharacters()->getMyCharacter("1")->setBonusNum(98);
    check = compose::checkBonnouMax("1", {"11"});
    EXPECT_EQ(108, check.total);
    EXPECT_FALSE(check.over) << "exactly 108 is not over";
}

// A party is built with just an id and its slots, each slot holding nothing but a card number. The
// arrays retain what is added to them.
MyParty* makeParty(const std::string& id, std::initializer_list<const char*> cards) {
    MyParty* p = MyParty::create();
    p->setId(id);
    CCArray* slots = CCArray::create();
    for (const char* no : cards) {
        MyPartyDetail* d = MyPartyDetail::create();
        d->setMyCardNo(no);
        slots->addObject(d);
    }
    p->setPartyDetails(slots);
    return p;
}

TEST_F(ComposeRulesTest, theQuestionsComeInTheirFixedOrder) {
    MyPartyArray* parties = MyPartyArray::create();
    CCArray* all = CCArray::create();
    // The base sits in this party too, yet the row with card 24 alone expects no warning: only the
    // materials' membership counts.
    all->addObject(makeParty("p1", {"1", "22"}));
    parties->setMyParties(all);
    hub()->setMyParties(parties);
    withBonnou("20", "101", 5);                        // carry-over, rarity 3
    withBonnou("21", "200", 4);                        // loss
    card("22", "201");                                 // in a party
    card("23", "201")->setSkillLevel(3);               // skill loss
    card("24", "201");                                 // nothing
    card("25", "401");                                 // bonnou of the line, none of its own
    using W = compose::Warning;
    // Over108 depends on the base's bonnou: card 20 adds 15, so 20 becomes 35 but 99 becomes 114.
    // Card 24 adds nothing and leaves 108 at the cap without a warning, while card 25 takes 100 to
    // 113 with no carry-over, having no bonnou of its own. In the last row card 22 precedes 23,
    // yet SkillLoss precedes Party: the order is that of the warnings, not of the materials.
    struct Case {
        std::vector<std::string> materials;
        int bonnou;
        std::vector<W> warnings;
    } cases[] = {
        {{}, 20, {W::NoMaterial}},
        {{"24"}, 20, {}},
        {{"20"}, 20, {W::HighRarity, W::CarryOver}},
        {{"20"}, 99, {W::HighRarity, W::CarryOver, W::Over108}},
        {{"21", "23", "22"}, 20, {W::Loss, W::SkillLoss, W::Party}},
        {{"24"}, 108, {}},
        {{"25"}, 100, {W::Over108}},
        {{"20", "21", "22", "23"}, 100, {W::HighRarity, W::CarryOver, W::Over108, W::Loss, W::SkillLoss, W::Party}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.materials) + " on " + std::to_string(c.bonnou));
        hub()->getMyCharacters()->getMyCharacter("1")->setBonusNum(c.bonnou);
        EXPECT_EQ(c.warnings, compose::warningsFor(compose::gatherFacts("1", c.materials)));
    }
}

TEST_F(ComposeRulesTest, soulFlagsFollowTheMaterialsInChoiceOrder) {
    withBonnou("30", "201", 0);   // rarity 1
    withBonnou("31", "200", 2);   // rarity 2, bonnou
    withBonnou("32", "101", 0);   // rarity 3
    // Each material takes two bits holding its rarity less one, the first in the lowest pair: 0,
    // 1, 2 become 10 01 00. The bonus flag takes one bit each, so only the second is set.
    EXPECT_EQ(0b100100u, compose::makeRarityBitFlag({"30", "31", "32"}));
    EXPECT_EQ(0b010u, compose::makeBonusBitFlag({"30", "31", "32"}));
    // Sixteen pairs fill 32 bits exactly, so the seventeenth has no room in the rarity flag, while
    // the bonus flag still holds all seventeen.
    std::vector<std::string> sixteen(16, "32"), seventeen(17, "31");
    EXPECT_EQ(0xAAAAAAAAu, compose::makeRarityBitFlag(sixteen));
    EXPECT_EQ(0x55555555u, compose::makeRarityBitFlag(seventeen)) << "bits past 31 are dropped";
    EXPECT_EQ(0x1FFFFu, compose::makeBonusBitFlag(seventeen));
}

TEST_F(ComposeRulesTest, idListsTravelAsOneBracketedText) {
    // An empty list keeps its brackets, and the ids stay in the given order with no spaces.
    EXPECT_EQ("[]", compose::idsText({}));
    EXPECT_EQ("[7]", compose::idsText({"7"}));
    EXPECT_EQ("[12,3,45]", compose::idsText({"12", "3", "45"}));
}

TEST_F(ComposeRulesTest, thePreviewSumsExperienceAndSeesSkillChances) {
    // Skill level 1 leaves room to rise, so each chance below depends on the material alone.
    hub()->getMyCharacters()->getMyCharacter("1")->setSkillLevel(1);
    card("40", "101", 3);   // same line
    card("41", "200", 2);   // same skill, other line
    card("42", "201", 2);   // nothing in common
    card("43", "202", 1);   // skill flag
    // The expected numbers come from the table's own method, so the sum is tested and not the
    // formula. Both calls pass 2, the base's attribute, followed by the material's level.
    const int one = hub()->getCharacters()->getCharacterInfoById("101")->getSynthesisExperience(2, 3);
    const int two = hub()->getCharacters()->getCharacterInfoById("201")->getSynthesisExperience(2, 2);
    // Keeps the sum from holding trivially with both sides at zero.
    ASSERT_GT(one, 0);
    compose::Preview p = compose::preview("1", {"40", "42"});
    EXPECT_EQ(one + two, p.experience);
    EXPECT_TRUE(p.skillUpChance);
    // Three separate grounds give a chance: card 40 shares the line though its skill is 12, card
    // 41 shares skill 11 though its line is b2, and card 43 has the skill flag. Card 42 has none
    // of them.
    struct Case {
        const char* material;
        bool chance;
    } cases[] = {{"40", true}, {"41", true}, {"42", false}, {"43", true}};
    for (const Case& c : cases) EXPECT_EQ(c.chance, compose::preview("1", {c.material}).skillUpChance) << c.material;
    hub()->getMyCharacters()->getMyCharacter("1")->setSkillLevel(5);
    EXPECT_FALSE(compose::preview("1", {"40"}).skillUpChance) << "a skill at its maximum cannot rise";
    EXPECT_TRUE(compose::preview("1", {"40"}).uchoutenChance) << "but it can open an extension";
    EXPECT_FALSE(compose::preview("1", {"41"}).uchoutenChance) << "same skill alone opens none";
    // An unknown base yields a default preview instead of a failure.
    EXPECT_EQ(compose::Preview{}.level, compose::preview("nobody", {"40"}).level);
}

// The share is have over need, held to at most 1: 5 of 10 is 0.5, 15 of 10 is 1. A need of 0
// counts as full, which also avoids dividing by zero, and the max flag fills the gauge whatever
// the numbers say.
TEST(ComposeGauge, fullAtTheMaximumOrOverNothingElseTheShare) {
    struct Case {
        int have, need;
        bool max;
        float fill;
    } cases[] = {{5, 10, false, 0.5f}, {0, 10, false, 0.f}, {15, 10, false, 1.f}, {3, 0, false, 1.f}, {3, 10, true, 1.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.fill, compose::gaugeFraction(c.have, c.need, c.max));
}

}  // namespace
