/*
 * Checks how a player's box of youkai, the book of known character ids and the bond progress per
 * group stay in step, and how each of them is stored. A card added through the box is looked up
 * again in the book and the bonds, which are reached through the same hub. Cards put in with
 * card() leave the box's cached group counts untouched, which lets the cache be tested apart. The
 * last two tests build their own books and bond lists, and the round trips write to one ByteStream
 * and read from a second made from its bytes.
 */
#include "MyCharacterDictionary.h"

#include "StreamBytes.h"
#include "YoukaiWorldFixture.h"

namespace {

class MyCharacterDictionaryTest : public YoukaiWorldFixture {
protected:
    static MyCharacterDictionary* box() { return hub()->getMyCharacters(); }
};

TEST_F(MyCharacterDictionaryTest, addingAYoukaiMarksItNewAndUpdatesTheBookTheBondsAndTheGroupCount) {
    EXPECT_TRUE(box()->addCharacter(youkai("1", "100", 1, 2))) << "new to the book";
    EXPECT_EQ("100", box()->getMyCharacter("1")->getCharacterId());
    EXPECT_TRUE(box()->isNewShow("1"));
    EXPECT_TRUE(hub()->getMyBookList()->isKnownCharacter("100"));
    EXPECT_TRUE(hub()->getMyBookList()->isNewShow("100", false));
    ASSERT_NE(nullptr, hub()->getMyBonds()->getMyBondById("b1"));
    EXPECT_EQ(2, hub()->getMyBonds()->getMyBondById("b1")->getbond_level());
    EXPECT_EQ(1, box()->getCountByBondId("b1"));

    // The result tells whether the character id was new to the book, not whether the card went in:
    // card 2 returns false, yet lifts b1 from level 2 to 3 and is counted below.
    EXPECT_FALSE(box()->addCharacter(youkai("2", "100", 1, 3))) << "the book knew it";
    EXPECT_EQ(3, hub()->getMyBonds()->getMyBondById("b1")->getbond_level());
    EXPECT_TRUE(box()->addCharacter(youkai("3", "101")));
    // Characters 100 and 101 share group b1, so its count covers all three cards.
    EXPECT_EQ(3, box()->getCountByBondId("b1"));
    EXPECT_EQ(3, box()->getTotalCardCount());

    // The new mark belongs to the card number, so clearing card 1 leaves card 2 marked although
    // both are character 100.
    box()->downNewShow("1");
    EXPECT_FALSE(box()->isNewShow("1"));
    EXPECT_TRUE(box()->isNewShow("2"));
}

TEST_F(MyCharacterDictionaryTest, usedAndSoldYoukaiStayInTheBoxButDropOutOfTheCounts) {
    box()->addCharacter(youkai("1", "100"));
    box()->addCharacter(youkai("2", "100"));
    box()->addCharacter(youkai("3", "200"));
    // Group b1 starts with cards 1 and 2, so using up card 1 leaves 1. Selling card 3 then leaves
    // card 2 alone in the total, while card 1 can still be looked up.
    box()->getMyCharacter("1")->changeStatus(MyCharacter::Tags::Material);
    EXPECT_EQ(1, box()->getCountByBondId("b1")) << "changeStatus recounts the group";
    box()->getMyCharacter("3")->changeStatus(MyCharacter::Tags::Sold);
    EXPECT_EQ(1, box()->getTotalCardCount());
    EXPECT_NE(nullptr, box()->getMyCharacter("1"));
    EXPECT_EQ(1, box()->getMyCharacter("1")->getStatus());
    EXPECT_EQ(0, MyCharacterDictionary::create()->getTotalCardCount());
}

TEST_F(MyCharacterDictionaryTest, aCachedGroupCountIsUsedUntilItIsZero) {
    card("1", "100");
    card("2", "100");
    EXPECT_EQ(2, box()->getCountByBondId("b1"));
    card("3", "101");  // put in behind the box's back: the cache does not know
    EXPECT_EQ(2, box()->getCountByBondId("b1"));
    // calcCountByBondId counts afresh and stores its result, so the getter returns 3 from here on
    // instead of the stale 2.
    EXPECT_EQ(3, box()->calcCountByBondId("b1"));
    EXPECT_EQ(3, box()->getCountByBondId("b1"));
    EXPECT_EQ(0, box()->getCountByBondId("b2"));
    card("4", "200");
    EXPECT_EQ(1, box()->getCountByBondId("b2")) << "a cached 0 is counted again";
    card("5", "999");
    EXPECT_EQ(3, box()->calcCountByBondId("b1")) << "a youkai without a master row counts for no group";
}

TEST_F(MyCharacterDictionaryTest, favouritesAndCosts) {
    card("1", "100")->setIsFavorite(1);
    card("2", "200");
    // A value of 2 counts as a favourite just as 1 does; comparing with exactly 1 would drop card
    // 3 from the list.
    card("3", "300")->setIsFavorite(2);
    std::vector<std::string> favorites;
    for (CCObject* o : *box()->getFavorites()) favorites.push_back(static_cast<CCString*>(o)->getString());
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), favorites);
    EXPECT_EQ(12, box()->getCost("1"));
    EXPECT_EQ(20, box()->getCost("3"));
    // No card 4 is held, which gives cost 0.
    EXPECT_EQ(0, box()->getCost("4"));
    EXPECT_EQ(0u, MyCharacterDictionary::create()->getFavorites()->count());
}

TEST_F(MyCharacterDictionaryTest, theKeptFormIsTheBoxAloneWithoutItsMarks) {
    box()->addCharacter(youkai("7", "100", 3));
    lvtest::StreamBytes expected;
    // The card number appears twice: first as the dictionary key, then, after the presence marker,
    // as the first field of the card itself.
    expected.container(1).str("7").present().str("7").str("100");
    // Nine integers follow the two ids, and the third is the level 3 given to youkai(). Their
    // order is the stored format, so bytes written before a reordering would be misread after it.
    for (int v : {0, 0, 3, 0, 1, 0, 1, 0, 0}) expected.i32(v);
    ByteStream stream;
    box()->serialize(stream);
    EXPECT_EQ(expected.bytes(), stream.str());

    MyCharacterDictionary* back = MyCharacterDictionary::create();
    ByteStream reader(stream.str());
    ASSERT_TRUE(back->deserialize(reader));
    ASSERT_NE(nullptr, back->getMyCharacter("7"));
    EXPECT_EQ(3, back->getMyCharacter("7")->getLevel());
    EXPECT_FALSE(back->isNewShow("7"));

    // A box that never got a card writes the absent marker, not a container of size 0.
    ByteStream none;
    MyCharacterDictionary::create()->serialize(none);
    EXPECT_EQ(lvtest::StreamBytes().absent().bytes(), none.str());
}

TEST_F(MyCharacterDictionaryTest, theBookCountsAnIdOnceAndMarksOnlyNewIds) {
    BookList* book = BookList::create();
    EXPECT_FALSE(book->isKnownCharacter("100"));
    // The second argument is the answer for an id the book lacks. For a known id the mark alone
    // decides, as the checks on 100 and 200 below show.
    EXPECT_TRUE(book->isNewShow("100", true)) << "unknown ids count as new when asked";
    EXPECT_FALSE(book->isNewShow("100", false));
    EXPECT_TRUE(book->addCharacter("100"));
    EXPECT_TRUE(book->addCharacter("200"));
    book->downNewShow("100");
    EXPECT_FALSE(book->addCharacter("100"));
    EXPECT_FALSE(book->isNewShow("100", true)) << "no new mark for a known id";
    EXPECT_TRUE(book->isNewShow("200", false));
    EXPECT_EQ(2, book->getCount());

    CCArray* fromServer = CCArray::create();
    for (const char* id : {"1", "1", "2"}) fromServer->addObject(CCString::create(id));
    // setBookList replaces the contents, so 100 and 200 are gone from the bytes below. The
    // repeated 1 is counted once, giving 2, yet it is written twice, giving a container of 3.
    book->setBookList(fromServer);
    EXPECT_EQ(2, book->getCount());
    EXPECT_EQ(0, BookList::create()->getCount());

    ByteStream stream;
    book->serialize(stream);
    EXPECT_EQ(lvtest::StreamBytes().container(3).str("1").str("1").str("2").bytes(), stream.str());
    BookList* back = BookList::create();
    ByteStream reader(stream.str());
    ASSERT_TRUE(back->deserialize(reader));
    EXPECT_EQ(2, back->getCount());
    EXPECT_FALSE(back->isNewShow("200", false)) << "marks are not kept";
}

TEST_F(MyCharacterDictionaryTest, aGroupsBondProgressTakesOnlyAYoukaiThatIsAhead) {
    struct Case { int level, experience; int levelAfter, experienceAfter; };
    // Each case is set against a held 2/50. Level is compared first and experience only at equal
    // level: 3/0 wins with less experience, 1/999 loses with more, and an equal 2/50 changes
    // nothing.
    const Case cases[] = {
        {2, 60, 2, 60}, {3, 0, 3, 0}, {2, 40, 2, 50}, {1, 999, 2, 50}, {2, 50, 2, 50},
    };
    for (const Case& c : cases) {
        // A fresh dictionary per case keeps the progress of one case from becoming the starting
        // point of the next.
        MyBondDictionary* bonds = MyBondDictionary::create();
        MyCharacter* held = youkai("1", "100", 1, 2);
        held->setBondExperience(50);
        bonds->updateMyBond(held);
        MyCharacter* other = youkai("2", "101", 1, c.level);
        other->setBondExperience(c.experience);
        bonds->updateMyBond(other);
        MyBond* bond = bonds->getMyBondById("b1");
        ASSERT_NE(nullptr, bond);
        EXPECT_EQ(c.levelAfter, bond->getbond_level()) << c.level << "/" << c.experience;
        EXPECT_EQ(c.experienceAfter, bond->getbond_experience()) << c.level << "/" << c.experience;
    }
    MyBondDictionary* bonds = MyBondDictionary::create();
    bonds->updateMyBond(youkai("9", "999"));
    EXPECT_EQ(nullptr, bonds->getMyBonds()) << "a youkai without a master row changes nothing";

    bonds->updateMyBond(youkai("1", "200", 1, 2));
    ByteStream stream;
    bonds->serialize(stream);
    EXPECT_EQ(lvtest::StreamBytes().container(1).str("b2").present().str("b2").i32(2).i32(0).bytes(), stream.str());
    MyBondDictionary* back = MyBondDictionary::create();
    ByteStream reader(stream.str());
    ASSERT_TRUE(back->deserialize(reader));
    ASSERT_NE(nullptr, back->getMyBondById("b2"));
    EXPECT_EQ(2, back->getMyBondById("b2")->getbond_level());
}

}  // namespace
