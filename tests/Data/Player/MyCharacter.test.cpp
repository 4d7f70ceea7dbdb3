/*
 * Checks the owned youkai card: its growth by experience and bond, its stats, texts and pictures,
 * its sort order and its stored form. A card holds the player's values and looks up the rest in
 * master rows by character id, so the tests vary the card and keep the world fixed. Several tests
 * share the same fox, "100", which has ten levels and four bond levels. Comparisons answer 0, 1 or
 * 2 for first ahead, second ahead and tie.
 */
#include "MyCharacter.h"

#include "ErrandDataArray.h"
#include "RowSearch.h"
#include "StreamBytes.h"
#include "YoukaiWorldFixture.h"

namespace {

class MyCharacterTest : public YoukaiWorldFixture {};

// Experience is spent level by level, each level n costing 10 * n. From level 1 with 5, adding 30
// gives 35; 10 and 20 are spent, leaving 5 at level 3. From level 9 with 80, adding 100 gives 180;
// 90 is spent and 90 remains at level 10.
TEST_F(MyCharacterTest, experienceRaisesLevelsWhileItCoversTheirNeed) {
    struct Case {
        int level, experience, amount;
        int levelAfter, experienceAfter;
    };
    const Case cases[] = {
        {1, 0, 5, 1, 5},      {1, 0, 10, 2, 0},    {1, 5, 30, 3, 5},
        {1, 0, 60, 4, 0},     {9, 80, 100, 10, 90},  // the surplus stays at the final level
        {10, 0, 50, 10, 0},                          // nothing changes at the final level
    };
    for (const Case& c : cases) {
        MyCharacter* fox = youkai("1", "100", c.level);
        fox->setExperience(c.experience);
        fox->addExperience(c.amount);
        EXPECT_EQ(c.levelAfter, fox->getLevel()) << c.level << "+" << c.amount;
        EXPECT_EQ(c.experienceAfter, fox->getExperience()) << c.level << "+" << c.amount;
    }
}

// The base is the sum of the needs of all earlier levels: level 3 takes 10 + 20 = 30, and level 10
// takes 450. The final level needs 0, which must not be read as "the next level is free".
TEST_F(MyCharacterTest, theNeedOfALevelAndTheTotalToReachIt) {
    MyCharacter* fox = youkai("1", "100");
    struct Case { int level, need, base; };
    const Case cases[] = {{1, 10, 0}, {2, 20, 10}, {3, 30, 30}, {9, 90, 360}, {10, 0, 450}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.need, fox->getNeedExperience(c.level)) << c.level;
        EXPECT_EQ(c.base, fox->getBaseExperience(c.level)) << c.level;
    }
    EXPECT_TRUE(youkai("1", "100", 10)->isMaxLevel());
    EXPECT_FALSE(youkai("1", "100", 9)->isMaxLevel());
    MyCharacter* nine = youkai("1", "100", 9);
    // The answer does not tell whether the level rose. The first call goes from 9 to 10 and gives
    // false; the second finds no higher level, gives true and leaves 10.
    EXPECT_FALSE(nine->addLevel());
    EXPECT_TRUE(nine->addLevel());
    EXPECT_EQ(10, nine->getLevel());
}

TEST_F(MyCharacterTest, theLevelUpPreviewDescribesTheLevelThePoolReaches) {
    struct Case {
        const char* what;
        int level, experience, addExp;
        int reached, needExp, restExp, attack, defense, life;
    };
    // The pool is current plus added experience, and the rest is what remains of it inside the
    // reached level: 45 - 10 - 20 = 15 at level 3. At the final level need and rest are both 0, so
    // the preview drops the surplus that addExperience keeps. Stats move evenly from level 1 to 10
    // and are cut to whole numbers: attack at level 2 is 100 + 100 / 9 = 111, and defense falls
    // from 200 to 188.
    const Case cases[] = {
        {"short of the next level", 1, 5, 4, 1, 10, 9, 100, 200, 1000},
        {"exactly at the next level", 1, 5, 5, 2, 20, 0, 111, 188, 1100},
        {"past two levels", 1, 0, 45, 3, 30, 15, 122, 177, 1200},
        {"through to the final level", 1, 5, 1000, 10, 0, 0, 200, 100, 1900},
        {"already at the final level", 10, 0, 50, 10, 0, 0, 200, 100, 1900},
    };
    for (const Case& c : cases) {
        MyCharacter* fox = youkai("1", "100", c.level);
        fox->setExperience(c.experience);
        fox->setBonusNum(108);  // the preview carries no bonus points
        // Starting from -1 makes an output that was left unwritten fail, since none of the
        // expected values is negative.
        int attack = -1, defense = -1, life = -1, current = -1, need = -1, rest = -1;
        EXPECT_EQ(c.reached, fox->getLevelupData(c.addExp, attack, defense, life, current, need, rest)) << c.what;
        // This output is the card's experience before the addition, not the pool or the rest.
        EXPECT_EQ(c.experience, current) << c.what;
        EXPECT_EQ(c.needExp, need) << c.what;
        EXPECT_EQ(c.restExp, rest) << c.what;
        EXPECT_EQ(c.attack, attack) << c.what;
        EXPECT_EQ(c.defense, defense) << c.what;
        EXPECT_EQ(c.life, life) << c.what;
        EXPECT_EQ(c.level, fox->getLevel()) << "the preview changes nothing";
    }
    // The fourth argument is the bond level. Bond level 2 raises the life of 1000 to 1100, so the
    // bond counts in the preview while the bonus points do not.
    MyCharacter* bonded = youkai("1", "100", 1, 2);
    int attack = 0, defense = 0, life = 0, current = 0, need = 0, rest = 0;
    bonded->getLevelupData(0, attack, defense, life, current, need, rest);
    EXPECT_EQ(1100, life) << "life with the current bond level (+10 %)";
}

TEST_F(MyCharacterTest, bondExperiencePassesEveryBondLevelItCoversAndKeepsTheRest) {
    struct Case {
        const char* characterId;
        int bondLevel, bondExperience, amount;
        int levelAfter, experienceAfter;
    };
    // Character "100" needs 100, 200 and 300 for its three steps, so 350 from zero leaves 50 at
    // bond level 3, and 1000 leaves 400 at level 4. Character "200" has a single step of 50. A
    // card already at its final bond level takes nothing more: 20 stays 20 after adding 100.
    const Case cases[] = {
        {"100", 1, 0, 50, 1, 50},    {"100", 1, 90, 10, 2, 0},    {"100", 1, 0, 350, 3, 50},
        {"100", 3, 250, 100, 4, 50}, {"100", 1, 0, 1000, 4, 400}, {"100", 4, 0, 100, 4, 0},
        {"200", 1, 0, 70, 2, 20},    {"200", 2, 20, 100, 2, 20},
    };
    for (const Case& c : cases) {
        MyCharacter* card = youkai("1", c.characterId, 1, c.bondLevel);
        card->setBondExperience(c.bondExperience);
        card->addBondExperience(c.amount);
        EXPECT_EQ(c.levelAfter, card->getBondLevel()) << c.characterId << " " << c.bondLevel << "+" << c.amount;
        EXPECT_EQ(c.experienceAfter, card->getBondExperience()) << c.characterId << " " << c.bondLevel;
    }
    struct Need { const char* characterId; int bondLevel, need; };
    // The need is 0 at the final bond level and beyond it, as with levels 4 and 5 of "100". How
    // many steps there are depends on the character, not on one shared limit.
    const Need needs[] = {{"100", 1, 100}, {"100", 2, 200}, {"100", 3, 300}, {"100", 4, 0}, {"100", 5, 0},
                          {"200", 1, 50},  {"200", 2, 0},   {"300", 1, 10},  {"300", 2, 20}, {"300", 3, 0}};
    for (const Need& n : needs)
        EXPECT_EQ(n.need, youkai("1", n.characterId)->getNeedBondExperience(n.bondLevel))
            << n.characterId << " " << n.bondLevel;
}

TEST_F(MyCharacterTest, aGroupBondIsCompleteOnlyAtTheGroupsFinalBondLevel) {
    MyCharacter* fox = youkai("1", "100");
    EXPECT_FALSE(fox->isKizunaAllOpened()) << "no progress for b1 yet";
    // The youkai "101" belongs to the same bond group as the fox. Its progress is entered with
    // updateMyBond, first at bond level 3, one short of the end, and then at 4.
    MyCharacter* strong = youkai("2", "101", 1, 3);
    hub()->getMyBonds()->updateMyBond(strong);
    EXPECT_FALSE(fox->isKizunaAllOpened());
    strong->setBondLevel(4);
    hub()->getMyBonds()->updateMyBond(strong);
    EXPECT_TRUE(fox->isKizunaAllOpened()) << "any youkai of the group counts";
    // The progress recorded above is still there, but without the bond table the group cannot be
    // looked up, and the answer falls back to not complete.
    hub()->setBonds(nullptr);
    EXPECT_FALSE(fox->isKizunaAllOpened());
}

TEST_F(MyCharacterTest, statsTextsAndPicturesFollowTheCard) {
    MyCharacter* fox = youkai("1", "100", 5, 2);
    fox->setBonusNum(108);
    // The order of the steps matters: the bond's ten percent applies to the level's 1400 and gives
    // 1540, and only then are the 108 bonus points added, for 1648. Adding the bonus first would
    // raise it as well.
    EXPECT_EQ(1400 * 11 / 10 + 108, fox->getLife(""));
    // Attack and defense get the bonus points but no bond percentage; speed and luck below get
    // neither.
    EXPECT_EQ(144 + 108, fox->getAttack(""));
    EXPECT_EQ(155 + 108, fox->getDefense(""));
    EXPECT_EQ(33, fox->getSpeed(""));
    EXPECT_EQ(7, fox->getLuck(""));
    EXPECT_EQ(108, fox->getBonusTotalNum("life")) << "no bonus row in this world";
    EXPECT_TRUE(fox->isBonusMax());

    EXPECT_EQ("Lv.5", fox->getLevelText(true));
    EXPECT_EQ("Lv.最大", youkai("1", "100", 10)->getLevelText(true));
    EXPECT_EQ("Lv.10", youkai("1", "100", 10)->getLevelText(false));
    // This overload takes the level as an argument and ignores the card's own level 5, but it
    // still uses the card's character to know that 10 is the final one.
    EXPECT_EQ("Lv.最大", fox->getLevelText(10, true));
    EXPECT_EQ("Lv.9", fox->getLevelText(9, true));
    // The bonus limit is 108 points. The word for the maximum replaces the number only at the
    // limit and only when asked for, so 107 still shows its number.
    EXPECT_EQ("+最大", MyCharacter::getBonusTotalText(108, true));
    EXPECT_EQ("+108", MyCharacter::getBonusTotalText(108, false));
    EXPECT_EQ("+107", MyCharacter::getBonusTotalText(107, true));
    EXPECT_EQ("+最大", fox->getBonusTotalText(true));

    // The flag chooses between a picture path and a bare icon name without a folder.
    EXPECT_EQ("png/character/100_out_face_d.webp", fox->getFaceIconFileName(false));
    EXPECT_EQ("100_icon_d.png", fox->getFaceIconFileName(true));
    EXPECT_EQ("png/character/100_out_bustup_d.webp", fox->getBustupFileName());
    EXPECT_EQ("png/character/100_out_body.webp", fox->getBodyFileName());
    // At bond level 1 the icon ends in "_n" instead of "_d" and the bust picture has no suffix, so
    // bond progress changes which pictures are used.
    MyCharacter* shy = youkai("2", "100", 1, 1);
    EXPECT_EQ("100_icon_n.png", shy->getFaceIconFileName(true));
    EXPECT_EQ("png/character/100_out_bustup.webp", shy->getBustupFileName());

    // The fox has a next form, "101". That form is the one that counts as high evolution, while
    // the fox itself does not.
    EXPECT_TRUE(fox->isEvolution());
    EXPECT_EQ("101", fox->getEvolutionID());
    EXPECT_FALSE(fox->isHighEvolution());
    EXPECT_TRUE(youkai("3", "101")->isHighEvolution());
    EXPECT_TRUE(fox->rarityCheck());
    EXPECT_FALSE(youkai("4", "200")->rarityCheck());
    EXPECT_FALSE(fox->isMaxSkill());
    fox->setSkillLevel(5);
    EXPECT_TRUE(fox->isMaxSkill());
}

// Card "999" has no master row. Lookups then give neutral values, 0 or an empty text, and the
// level counts as final. That last rule is what keeps addExperience from raising a card whose
// needs are all 0.
TEST_F(MyCharacterTest, aCardWithoutAMasterRowAnswersSafely) {
    MyCharacter* ghost = youkai("1", "999", 3);
    ghost->setExperience(4);
    EXPECT_EQ(nullptr, ghost->getCharacterInfo());
    EXPECT_TRUE(ghost->isMaxLevel());
    ghost->addExperience(100);
    EXPECT_EQ(3, ghost->getLevel());
    EXPECT_EQ(0, ghost->getNeedExperience(3));
    EXPECT_EQ(0, ghost->getLife(""));
    EXPECT_FALSE(ghost->isEvolution());
    EXPECT_EQ("", ghost->getHighEvolutionID());
    EXPECT_FALSE(ghost->isKizunaAllOpened());
    EXPECT_EQ(0, ghost->getUchoutenMax());
    EXPECT_EQ("", ghost->getUchoutenName(0));
    EXPECT_EQ("", ghost->getFaceIconFileName(true));
    int a = 0, d = 0, l = 0, cur = 0, need = 0, rest = 0;
    // The preview also stays at the card's own level, 3, with a need of 0.
    EXPECT_EQ(3, ghost->getLevelupData(10, a, d, l, cur, need, rest));
    EXPECT_EQ(0, need);
}

TEST_F(MyCharacterTest, theUchoutenComeFromTheSkillsExtensionsInOrder) {
    MyCharacter* fox = youkai("1", "100");
    // The maximum counts the references in the skill, not the extension rows found. The third
    // reference has no row, yet it counts and gives an empty name below.
    EXPECT_EQ(3, fox->getUchoutenMax());
    EXPECT_EQ("png/parts/i_uchouten003.png", fox->getUchoutenIcon(0));
    EXPECT_EQ(12, fox->getUchoutenImageId(1));
    EXPECT_EQ("回數", fox->getUchoutenName(1));
    EXPECT_EQ("%", fox->getUchoutenUnit(0));
    EXPECT_EQ("攻擊上升", fox->getUchoutenDescription(0));
    EXPECT_EQ(3, fox->getUchoutenValue(1));
    // The flag decides whether the unit follows the value.
    EXPECT_EQ("15%", fox->getUchoutenValueStr(0, true));
    EXPECT_EQ("15", fox->getUchoutenValueStr(0, false));
    EXPECT_EQ("", fox->getUchoutenName(2)) << "a reference without its extension row";

    struct Case { int open; const char* badge; };
    // The badge has no picture at 0, a numbered one in between and a special one when all three
    // are open, so 3 does not look for a picture "_03".
    const Case cases[] = {{0, ""}, {2, "png/parts/i_uchoten_02.png"}, {3, "png/parts/i_uchoten_max.png"}};
    for (const Case& c : cases) {
        fox->setskill_extension_num(c.open);
        EXPECT_EQ(c.badge, fox->getUchoutenNumberIconName()) << c.open;
        EXPECT_EQ(c.open, fox->getUchoutenNum());
    }
    EXPECT_EQ("", youkai("2", "200")->getUchoutenNumberIconName()) << "no skill";

    // The capture has to exist before the calls it should hear. Index 3 is one past the end and -1
    // is before the start; both give a neutral value and leave a log line naming the method.
    lvtest::LogCapture log;
    EXPECT_EQ("", fox->getUchoutenName(3));
    EXPECT_EQ(0, fox->getUchoutenValue(-1));
    EXPECT_TRUE(log.contains("function:getUchoutenName"));
    EXPECT_TRUE(log.contains("function:getUchoutenValue"));
}

// The match goes by the card number in the slot, not by the character: card "78" is the same
// character as "77" and is still at home. With no errand data in the hub the answer is false.
TEST_F(MyCharacterTest, anErrandYoukaiIsTheOneAnErrandSlotHasOut) {
    MyCharacter* fox = youkai("77", "100");
    EXPECT_FALSE(fox->isErrand());
    ErrandData* errand = ErrandData::create();
    errand->setlog_character_id("77");
    CCDictionary* slots = CCDictionary::create();
    slots->setObject(errand, "1");
    ErrandDataArray* errands = ErrandDataArray::create();
    errands->setErrandData(slots);
    hub()->setMyErrandData(errands);
    EXPECT_TRUE(fox->isErrand());
    EXPECT_FALSE(youkai("78", "100")->isErrand());
}

// The owned-youkai list's order: the key, then attribute, rarity, species, youkai id and level.
std::vector<std::string> boxOrder(std::initializer_list<MyCharacter*> cards, SortTypes key) {
    CCArray* sorted = CCArray::create();
    // Each card is placed by insertion, and only an answer of 0 moves it ahead of one already
    // there. A full tie gives 2 and leaves the new card behind, which keeps the input order. An
    // unknown key gives 1 at once, so the tie keys after it are not reached.
    for (MyCharacter* card : cards)
        lvdata::insertSorted(sorted, card, [key](const MyCharacter* a, const MyCharacter* b) {
            return lvdata::firstDecided([a, b](SortTypes k) { return MyCharacter::compare(a, b, k); },
                                        {key, kSortCharacterAttribute, kSortCharacterRarity, kSortCharacterSpecies,
                                         kSortCharacterId, kSortCharacterLevel}) == 0;
        });
    std::vector<std::string> out;
    for (CCObject* o : *sorted) out.push_back(static_cast<MyCharacter*>(o)->getMyCardNo());
    return out;
}

// The four cards are chosen to tie in parts: a and d differ only in card number and bonus, and c
// is stronger but of a later species. The expected lists hold card numbers, not character ids.
TEST_F(MyCharacterTest, theBoxSortsByEachKeyInItsOwnDirectionAndKeepsFullTiesInOrder) {
    MyCharacter* a = youkai("9", "100", 5);
    MyCharacter* b = youkai("10", "200", 5);
    MyCharacter* c = youkai("100", "101", 7);
    MyCharacter* d = youkai("11", "100", 5);
    b->setIsFavorite(1);
    a->setBonusNum(20);
    c->setBonusNum(20);
    using Order = std::vector<std::string>;
    // Card numbers are compared by value, so 100 comes before 11. As text in descending order, "9"
    // would lead.
    EXPECT_EQ((Order{"100", "11", "10", "9"}), boxOrder({a, b, c, d}, kSortCharacterObtained)) << "numbers, newest first";
    EXPECT_EQ((Order{"9", "11", "100", "10"}), boxOrder({a, b, c, d}, kSortCharacterId)) << "text, full ties in order";
    // Entering d before a turns the pair around, since both are character "100" at level 5 and no
    // key separates them.
    EXPECT_EQ((Order{"11", "9", "100", "10"}), boxOrder({d, a, c, b}, kSortCharacterId));
    EXPECT_EQ((Order{"100", "10", "9", "11"}), boxOrder({a, b, c, d}, kSortCharacterLevel)) << "ties: wood first";
    // Only b is a favorite. The rest fall to the tie keys: a and d come before c on species, even
    // though c has the higher level, because level is the last key.
    EXPECT_EQ((Order{"10", "9", "11", "100"}), boxOrder({a, b, c, d}, kSortCharacterFavorite));
    EXPECT_EQ((Order{"9", "100", "10", "11"}), boxOrder({a, b, c, d}, kSortCharacterBonus))
        << "ties on the bonus fall to attribute, rarity, species, id";
    // The bonus counts in the attack key: a has 144 + 20 = 164 and passes d with 144, and the 220
    // of c also includes its 20 points.
    EXPECT_EQ((Order{"10", "100", "9", "11"}), boxOrder({a, b, c, d}, kSortCharacterAttack)) << "300, 220, 164, 144";
    EXPECT_EQ((Order{"9", "10", "100", "11"}), boxOrder({a, b, c, d}, static_cast<SortTypes>(599)))
        << "an unknown key keeps the order";

    // The names give the character ids, while the card numbers are "1" and "2". The id key
    // compares text and the obtained key compares card numbers, so the two keys rank this pair in
    // opposite ways.
    MyCharacter* nine = youkai("1", "9");
    MyCharacter* ten = youkai("2", "10");
    EXPECT_EQ(0, MyCharacter::compare(ten, nine, kSortCharacterId)) << "\"10\" sorts before \"9\"";
    EXPECT_EQ(0, MyCharacter::compare(nine, ten, kSortCharacterObtained, false)) << "card 1 before card 2 ascending";
    EXPECT_EQ(1, MyCharacter::compare(nine, ten, static_cast<SortTypes>(501)));
}

// The number of opened extensions decides first, and the skill level is asked only when those are
// equal. With 2 against 1, a wins in spite of its skill level of 1 against 3.
TEST_F(MyCharacterTest, theUchoutenKeyBreaksItsTieBySkillLevel) {
    MyCharacter* a = youkai("1", "100");
    MyCharacter* b = youkai("2", "100");
    a->setskill_extension_num(2);
    b->setskill_extension_num(2);
    a->setSkillLevel(1);
    b->setSkillLevel(3);
    EXPECT_EQ(1, MyCharacter::compare(a, b, kSortCharacterUchouten)) << "more skill levels first";
    b->setskill_extension_num(1);
    EXPECT_EQ(0, MyCharacter::compare(a, b, kSortCharacterUchouten));
    b->setskill_extension_num(2);
    b->setSkillLevel(1);
    EXPECT_EQ(2, MyCharacter::compare(a, b, kSortCharacterUchouten));
}

TEST_F(MyCharacterTest, theSameBondCountKeyComparesTheGroupsOwnedCounts) {
    // card() adds to the owned youkai, while the cards built for the comparison are not counted
    // themselves; otherwise the group b1 would have three.
    card("1", "100");
    card("2", "101");
    card("3", "200");
    EXPECT_EQ(0, MyCharacter::compare(youkai("8", "100"), youkai("9", "200"), kSortCharacterSameBondCount))
        << "b1 has two owned youkai, b2 one";
    // Ascending order puts the smaller count first, so the second card with its one owned youkai
    // goes ahead.
    EXPECT_EQ(1, MyCharacter::compare(youkai("8", "100"), youkai("9", "200"), kSortCharacterSameBondCount, false));
}

// Each field gets a value before writing, so a field left out of the stream changes the bytes.
// FriendInfo embeds this same form for its leader, which means that a change of order here affects
// stored friend records as well.
TEST_F(MyCharacterTest, theKeptFormIsTheTwoIdsThenTheNineIntsInOrder) {
    MyCharacter* fox = youkai("501", "100", 7, 2);
    fox->setStatus(0);
    fox->setIsFavorite(1);
    fox->setExperience(33);
    fox->setBondExperience(44);
    fox->setSkillLevel(3);
    fox->setBonusNum(108);
    fox->setskill_extension_num(2);
    ByteStream stream;
    fox->serialize(stream);
    const std::string expected =
        lvtest::StreamBytes().str("501").str("100").i32(0).i32(1).i32(7).i32(33).i32(2).i32(44).i32(3).i32(108).i32(2).bytes();
    EXPECT_EQ(expected, stream.str());

    MyCharacter* back = MyCharacter::create();
    // Reads from the expected bytes rather than from the written stream, so the reader is checked
    // against the fixed layout on its own.
    ByteStream reader(expected);
    ASSERT_TRUE(back->deserialize(reader));
    EXPECT_EQ("501", back->getMyCardNo());
    EXPECT_EQ(44, back->getBondExperience());
    EXPECT_EQ(2, back->getskill_extension_num());
    // One byte is missing from the last int. Reading has to fail even though all the fields before
    // it are complete.
    ByteStream shortStream(expected.substr(0, expected.size() - 1));
    EXPECT_FALSE(MyCharacter::create()->deserialize(shortStream));
}

}  // namespace
