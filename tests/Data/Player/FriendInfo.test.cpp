/*
 * Checks how friend records are ordered, worded and stored, using small records whose leaders come
 * from the shared youkai world. Lists go through FriendInfo::sortList and come back as ids, so
 * each expectation is a plain order of names. Single decisions go through compare, which answers 0
 * when the first record goes ahead, 1 when the second does and 2 for a tie. The stream tests then
 * write a record, match it byte by byte and read it back, with and without a leader.
 */
#include "FriendInfo.h"

#include "FriendInfos.h"
#include "FriendMaterialInfo.h"
#include "StreamBytes.h"
#include "YoukaiWorldFixture.h"

namespace {

class FriendInfoTest : public YoukaiWorldFixture {
protected:
    // The leader's card number is the record's id with "c-" in front, which is why the stream test
    // expects "c-p9" for the record "p9". The leader id selects the master row, so it decides
    // attribute, rarity, species and stats.
    static FriendInfo* player(const std::string& id, const std::string& leaderId, int leaderLevel = 1) {
        FriendInfo* f = FriendInfo::create();
        f->setId(id);
        f->setLeader(youkai("c-" + id, leaderId, leaderLevel));
        return f;
    }
    static std::vector<std::string> ids(CCArray* sorted) {
        std::vector<std::string> out;
        for (CCObject* o : *sorted) out.push_back(static_cast<FriendInfo*>(o)->getId());
        return out;
    }
    static CCArray* list(std::initializer_list<FriendInfo*> records) {
        CCArray* array = CCArray::create();
        for (FriendInfo* f : records) array->addObject(f);
        return array;
    }
};

// With the favorite value equal everywhere, the later keys decide one after another. Wood d leads
// and water e ends; among the fire leaders f wins on rarity, c falls behind on species, g follows
// the "100" leaders on leader id, and b passes a and h with level 6 against 5.
TEST_F(FriendInfoTest, equalKeysFallThroughAttributeRaritySpeciesLeaderIdAndLevel) {
    FriendInfo* a = player("a", "100", 5);
    FriendInfo* b = player("b", "100", 6);
    FriendInfo* c = player("c", "101");  // species 5
    FriendInfo* d = player("d", "200");  // wood
    FriendInfo* e = player("e", "300");  // water
    FriendInfo* f = player("f", "102");  // rarity 4
    FriendInfo* g = player("g", "103");
    FriendInfo* h = player("h", "100", 5);  // the same as a in every key
    for (FriendInfo* x : {a, b, c, d, e, f, g, h}) x->setIsFavorite(1);
    using Order = std::vector<std::string>;
    // Here a enters before h and stays before it. The next list enters h first and expects h
    // first, so a full tie keeps the input order whichever record that favors.
    EXPECT_EQ((Order{"d", "f", "b", "a", "h", "g", "c", "e"}),
              ids(FriendInfo::sortList(list({e, a, c, h, g, b, d, f}), kSortFriendFavorite)));
    EXPECT_EQ((Order{"d", "f", "b", "h", "a", "g", "c", "e"}),
              ids(FriendInfo::sortList(list({h, e, a, c, g, b, d, f}), kSortHelperFavorite)));
    EXPECT_EQ(2, FriendInfo::compareCommon(a, h));
    EXPECT_EQ(0, FriendInfo::compareCommon(b, a)) << "the higher level first";
    // Favorite is compared as a number, higher first: 2 beats the 1 of the others, although g
    // stood sixth while the values were equal.
    g->setIsFavorite(2);
    EXPECT_EQ("g", ids(FriendInfo::sortList(list({a, b, c, d, e, f, g, h}), kSortFriendFavorite)).front());
}

// Each key gets its own ranking of the three records, so a sort that read the wrong field would
// give another order: logins give b, a, c while insert dates give a, c, b. Leaders are fire, wood
// and water for a, b and c, which settles the ties.
TEST_F(FriendInfoTest, timesRanksAndUnknownKeysOrderTheLists) {
    FriendInfo* a = player("a", "100");
    FriendInfo* b = player("b", "200");
    FriendInfo* c = player("c", "300");
    a->setLastLogin(2000);
    b->setLastLogin(3000);
    c->setLastLogin(1000);
    a->setInsertDate(30);
    b->setInsertDate(10);
    c->setInsertDate(20);
    a->setLevel(40);
    b->setLevel(20);
    c->setLevel(40);
    c->setIsFriend(true);
    using Order = std::vector<std::string>;
    EXPECT_EQ((Order{"b", "a", "c"}), ids(FriendInfo::sortList(list({a, b, c}), kSortFriendPlay))) << "the latest login first";
    // Another input order with the same result shows that the login times decide, not the position
    // in the list.
    EXPECT_EQ((Order{"b", "a", "c"}), ids(FriendInfo::sortList(list({c, a, b}), kSortHelperPlay)));
    EXPECT_EQ((Order{"a", "c", "b"}), ids(FriendInfo::sortList(list({a, b, c}), kSortRequestInsertDate)))
        << "the latest request first";
    EXPECT_EQ((Order{"a", "c", "b"}), ids(FriendInfo::sortList(list({b, c, a}), kSortFriendRank)))
        << "rank 40 twice: fire before water";
    EXPECT_EQ((Order{"c", "b", "a"}), ids(FriendInfo::sortList(list({a, b, c}), kSortHelperIsFriend)))
        << "friends first, then wood, fire";
    EXPECT_EQ((Order{"b", "c", "a"}), ids(FriendInfo::sortList(list({b, c, a}), static_cast<SortTypes>(216))))
        << "a key no list has keeps the order";
    EXPECT_EQ((Order{"a", "b", "c"}), ids(FriendInfo::sortList(list({c, b, a}), kSortRequestId)));
    // An unknown key answers 1, not the tie value 2. Read as "the first does not go ahead", it
    // leaves records where they were, and the later keys do not get to reorder them.
    EXPECT_EQ(1, FriendInfo::compare(a, b, static_cast<SortTypes>(216)));
}

// Numeric keys put the larger value first by default, so attack 200 against 300 answers 1 and cost
// 12 against 5 answers 0. Leader ids run upward instead: "100" goes before "200" and answers 0.
// Attribute answers 1 because wood precedes fire.
TEST_F(FriendInfoTest, theLeadersStatsAndMasterValuesAreCompared) {
    FriendInfo* fox = player("a", "100", 10);  // attack 200, cost 12, speed 33
    FriendInfo* tree = player("b", "200", 1);  // attack 300, cost 5, speed 20
    struct Case { SortTypes key; int answer; };
    const Case cases[] = {
        {kSortFriendAttack, 1},   {kSortHelperAttack, 1},   {kSortFriendCost, 0},   {kSortHelperSpeed, 0},
        {kSortFriendLevel, 0},    {kSortFriendLife, 0},     {kSortFriendDefense, 1}, {kSortFriendRarity, 0},
        {kSortFriendAttribute, 1}, {kSortFriendLeaderId, 0}, {kSortRequestLeaderId, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, FriendInfo::compare(fox, tree, c.key)) << c.key;
    // A false fourth argument asks for ascending order, so the lower attack of 200 now goes first
    // and the answer turns from 1 to 0.
    EXPECT_EQ(0, FriendInfo::compare(fox, tree, kSortFriendAttack, false)) << "the direction can be asked for";
    EXPECT_EQ(2, FriendInfo::compare(fox, player("c", "100", 10), kSortFriendLife));
    // The fox keeps the default amount of 0 and the default new-friend time of 0, so the tree's 5
    // and then its 99 win as the larger values.
    tree->setMaterialAmount(5);
    EXPECT_EQ(1, FriendInfo::compare(fox, tree, kSortFriendMaterialAmount));
    tree->setnew_friend_datetime(99);
    EXPECT_EQ(1, FriendInfo::compare(fox, tree, kSortFriendNewFriendTime));
}

// Elapsed time is taken from the record's current time, not from the device clock, so the results
// do not depend on when the test runs. 3 * 3600 seconds gives three hours, and 59 * 60 seconds
// stays just below an hour and is therefore still told in minutes.
TEST_F(FriendInfoTest, textsMeasureAgainstTheRecordsOwnTime) {
    FriendInfo* f = player("a", "100", 10);
    f->setCurrentTime(100000);
    f->setLastLogin(100000 - 3 * 3600);
    f->setInsertDate(100000 - 59 * 60);
    EXPECT_EQ("3小時前", f->getLastLoginString());
    EXPECT_EQ("59分前", f->getInsertDateString());
    // Level 10 is the final level of "100", so the text replaces the number. Level 3 shows its
    // number, and a record without a leader gives an empty text.
    EXPECT_EQ("Lv.最大", f->getLeaderLevelString());
    EXPECT_EQ("Lv.3", player("b", "100", 3)->getLeaderLevelString());
    EXPECT_EQ("", FriendInfo::create()->getLeaderLevelString());
}

// Pins the exact byte layout, because stored records can be read back only while writer and reader
// agree on order and width. The fields set here but absent from the expected bytes are the
// new-friend time and the material list.
TEST_F(FriendInfoTest, theKeptRecordLeavesOutTheMaterialsAndTheNewFriendTime) {
    FriendInfo* f = player("p9", "100", 4);
    f->setName("妖友");
    f->setLevel(33);
    f->setLastLogin(1.5e9);
    f->setNewFriend(1);
    f->setIsFavorite(1);
    f->setInsertDate(1.4e9);
    f->setCurrentTime(1.6e9);
    f->setIsDeleted(true);
    f->setMaterialAmount(12);
    f->setIsFriend(true);
    f->setRankingRank(7);
    f->setAccumulatedTotalPoint(12345.5);
    f->setnew_friend_datetime(1.45e9);
    CCArray* materials = CCArray::create();
    materials->addObject(FriendMaterialInfo::create());
    f->setMaterialInfos(materials);

    lvtest::StreamBytes expected;
    // After the two texts come level, last login, new-friend flag, favorite and insert date. The
    // present marker tells the reader that a leader follows.
    expected.str("p9").str("妖友").i32(33).f64(1.5e9).i32(1).i32(1).f64(1.4e9).present();
    expected.str("c-p9").str("100");
    // The leader's nine ints are status, favorite, level, experience, bond level, bond experience,
    // skill level, bonus and opened extensions. Reordering them in MyCharacter changes this stream
    // too.
    for (int v : {0, 0, 4, 0, 1, 0, 1, 0, 0}) expected.i32(v);
    expected.f64(1.6e9).boolean(true).i32(12).boolean(true).i32(7).f64(12345.5);
    ByteStream stream;
    f->serialize(stream);
    EXPECT_EQ(expected.bytes(), stream.str());

    FriendInfo* back = FriendInfo::create();
    ByteStream reader(stream.str());
    ASSERT_TRUE(back->deserialize(reader));
    // Nothing may be left over: a reader that skipped a trailing field could still return true,
    // but would leave bytes here.
    EXPECT_EQ(0u, reader.remaining());
    ASSERT_NE(nullptr, back->getLeader());
    EXPECT_EQ(4, back->getLeader()->getLevel());
    EXPECT_EQ(12345.5, back->getAccumulatedTotalPoint());
    EXPECT_EQ(0, back->getnew_friend_datetime());
    EXPECT_EQ(nullptr, back->getMaterialInfos());

    FriendInfo* alone = FriendInfo::create();
    alone->setId("x");
    ByteStream aloneStream;
    alone->serialize(aloneStream);
    // Without a leader one absent marker stands in place of the whole card, and the fields after
    // it follow directly.
    EXPECT_EQ(lvtest::StreamBytes().str("x").str("").i32(0).f64(0).i32(0).i32(0).f64(0).absent()
                  .f64(0).boolean(false).i32(0).boolean(false).i32(0).f64(0).bytes(),
              aloneStream.str());
    // The target starts with a leader of its own on purpose. Reading the absent marker has to
    // clear it, or a reused record would keep a stale leader.
    FriendInfo* aloneBack = player("y", "100");
    ByteStream aloneReader(aloneStream.str());
    ASSERT_TRUE(aloneBack->deserialize(aloneReader));
    EXPECT_EQ(nullptr, aloneBack->getLeader()) << "a record kept without a leader comes back without one";
    // Forty bytes end inside the record, whose four doubles and fourteen ints alone take 88.
    // Reading must report failure instead of accepting a partial record.
    ByteStream cut(stream.str().substr(0, 40));
    EXPECT_FALSE(FriendInfo::create()->deserialize(cut));
}

TEST_F(FriendInfoTest, theFriendReplyHoldsFriendsAndStrangers) {
    FriendInfos* reply = FriendInfos::create();
    // Before a reply is filled in, the list is null rather than empty and the status is -1, so
    // callers have to check for null before counting.
    EXPECT_EQ(nullptr, reply->getFriends());
    EXPECT_EQ(-1, reply->getStatus());
    reply->setFriends(list({player("a", "100")}));
    reply->setStrangers(CCArray::create());
    EXPECT_EQ(1u, reply->getFriends()->count());
    FriendMaterialInfo* material = FriendMaterialInfo::create();
    EXPECT_EQ(0, material->getAttribute());
    EXPECT_EQ(0, material->getNum());
}

}  // namespace
