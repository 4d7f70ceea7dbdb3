/*
 * Checks the quest records a player holds: three lists (normal, special, bond), a dictionary of
 * seals quests and a dictionary of local enemies. One filled sample serves the lookups, the round
 * trip and the refusal of short streams. The byte layout is compared with a stream built by hand,
 * so a change to field order or to the way missing collections are marked fails here even when
 * writer and reader still agree with each other.
 */
#include "QuestDataArray.h"

#include "CCValue.h"
#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// Status is passed as an int and cast, so that cases can be written compactly: 1 is cleared and 0
// is not. A close time of 0 means that the quest has no end.
QuestData* record(const std::string& id, int status, bool isNew = false, double close = 0) {
    QuestData* q = QuestData::create();
    q->setQuestDetailId(id);
    q->setQuestStatus(static_cast<QuestData::QuestStatusType>(status));
    q->setIsNewQuest(isNew);
    q->setclose_datetime(close);
    return q;
}

CCArray* list(std::initializer_list<QuestData*> records) {
    CCArray* a = CCArray::create();
    for (QuestData* q : records) a->addObject(q);
    return a;
}

CCArray* strings(std::initializer_list<const char*> values) {
    CCArray* a = CCArray::create();
    for (const char* v : values) a->addObject(CCString::create(v));
    return a;
}

class QuestDataArrayTest : public MasterTableFixture {
protected:
    static QuestDataArray* filled() {
        QuestDataArray* data = QuestDataArray::create();
        CCDictionary* enemies = CCDictionary::create();
        enemies->setObject(strings({"e1", "e2"}), "a1");
        // An enemy list that exists but is empty; the round trip must bring it back as an empty
        // array and not lose it.
        enemies->setObject(strings({}), "a2");
        data->setLocalEnemies(enemies);
        // n1 appears twice with different statuses, so a lookup reveals which record it picked,
        // and the duplicate must also survive serialization.
        data->setNormalQuests(list({record("n1", 1), record("n2", 1), record("n1", 0), record("n3", 0)}));
        data->setSpecialQuests(list({record("sp1", 1, true)}));
        data->setBondQuests(list({record("b1", 0), record("b2", 1), record("b3", 0)}));
        CCDictionary* seals = CCDictionary::create();
        // The detail id differs from the dictionary key, which shows that seals quests are found
        // by the key. The fractions .5 and .25 are exact in binary, so the times can be compared
        // for equality after a round trip.
        QuestData* seal = record("sp9", 0, false, 1700003600.5);
        seal->setmst_special_quest_seals_id("seal-1");
        seal->setopen_num(2);
        seal->setopen_datetime(1700000000.25);
        seal->setEnemyStatus(7);
        seals->setObject(seal, "seal-1");
        data->setSpecialQuestSeals(seals);
        return data;
    }
};

TEST_F(QuestDataArrayTest, recordsAreLookedUpPerListTheFirstOneWinning) {
    QuestDataArray* data = filled();
    ASSERT_NE(nullptr, data->getNormalQuestDataByDetailId("n1"));
    // The first n1 is cleared and the second is not, so this status proves that the earlier record
    // won.
    EXPECT_EQ(QuestData::kQuestCleared, data->getNormalQuestDataByDetailId("n1")->getQuestStatus());
    EXPECT_EQ(nullptr, data->getNormalQuestDataByDetailId("sp1")) << "another list's record";
    EXPECT_TRUE(data->getSpecialQuestDataByDetailId("sp1")->getIsNewQuest());
    EXPECT_EQ("b2", data->getBondQuestDataByDetailId("b2")->getQuestDetailId());
    EXPECT_EQ(nullptr, data->getBondQuestDataByDetailId("b9"));
    EXPECT_EQ(2, data->getSealsQuestDataById("seal-1")->getopen_num());
    EXPECT_EQ(nullptr, data->getSealsQuestDataById("sp9"));
    // The second n1 is not cleared either and comes before n3, so the current quest is not simply
    // the first uncleared record.
    EXPECT_EQ("n3", data->getCurrentNormalDetailId());
    // b1 and b3 have status 0; b2 is cleared and left out.
    EXPECT_EQ(2, data->getNotClearedBondQuestCount());

    // Without lists or dictionaries, the lookups give null, an empty id or a count of 0.
    QuestDataArray* empty = QuestDataArray::create();
    EXPECT_EQ(nullptr, empty->getNormalQuestDataByDetailId("n1"));
    EXPECT_EQ(nullptr, empty->getSpecialQuestDataByDetailId("sp1"));
    EXPECT_EQ(nullptr, empty->getSealsQuestDataById("seal-1"));
    EXPECT_EQ("", empty->getCurrentNormalDetailId());
    EXPECT_EQ(0, empty->getNotClearedBondQuestCount());
}

TEST_F(QuestDataArrayTest, aDetailIsOpenUntilPastItsCloseTime) {
    setNow(1700000000);
    struct Case {
        double close;
        // The close second itself still counts as open. Half a second past it is closed, so the
        // comparison must not round the time to whole seconds.
        bool open;
    } cases[] = {
        {0, true}, {1700000000, true}, {1700000001, true}, {1699999999, false}, {1699999999.5, false}};
    for (const Case& c : cases) EXPECT_EQ(c.open, record("x", 0, false, c.close)->isOpen()) << c.close;
}

TEST_F(QuestDataArrayTest, aRecordKeepsItsFieldsInItsOrder) {
    QuestData* seal = filled()->getSealsQuestDataById("seal-1");
    ByteStream stream;
    seal->serialize(stream);
    // The order is detail id, quest status, enemy status, new flag, seals id, open number, open
    // time and close time. The enemy status of 7 and the two different times make a swap of
    // neighbouring fields visible.
    const std::string expected = lvtest::StreamBytes()
                                     .str("sp9")
                                     .i32(0)
                                     .i32(7)
                                     .boolean(false)
                                     .str("seal-1")
                                     .i32(2)
                                     .f64(1700000000.25)
                                     .f64(1700003600.5)
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(stream.str()));
}

TEST_F(QuestDataArrayTest, theKeptFormStartsWithTheLocalEnemiesAndKeepsEveryListsOrder) {
    QuestDataArray* data = QuestDataArray::create();
    CCDictionary* enemies = CCDictionary::create();
    enemies->setObject(strings({"e1"}), "a1");
    data->setLocalEnemies(enemies);
    data->setBondQuests(list({record("b1", 1, true)}));
    ByteStream stream;
    data->serialize(stream);
    // A record whose seals fields were never set still writes all of them, as an empty string and
    // zeros, so a record has no optional parts.
    const std::string bond =
        lvtest::StreamBytes().str("b1").i32(1).i32(0).boolean(true).str("").i32(0).f64(0).f64(0).bytes();
    // Each collection starts with a flag; one that is present adds its count and then its entries.
    // The collections follow in a fixed order: local enemies, normal, special, bond, seals.
    const std::string expected = lvtest::StreamBytes()
                                     .present(1)
                                     .str("a1")
                                     .present(1)
                                     .str("e1")  // local enemies
                                     .absent()
                                     .absent()  // normal, special
                                     .present(1)
                                     .raw(bond)  // bond
                                     .absent()   // seals
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(stream.str()));

    ByteStream full;
    filled()->serialize(full);
    QuestDataArray* back = QuestDataArray::create();
    ASSERT_TRUE(back->deserialize(full));
    EXPECT_EQ(0u, full.remaining());
    std::vector<std::string> ids;
    for (CCObject* o : *back->getNormalQuests())
        ids.push_back(static_cast<QuestData*>(o)->getQuestDetailId());
    // Both n1 records return in their old places, so the list is neither sorted nor stripped of
    // duplicates.
    EXPECT_EQ((std::vector<std::string>{"n1", "n2", "n1", "n3"}), ids);
    EXPECT_EQ(3u, back->getBondQuests()->count());
    ASSERT_NE(nullptr, back->getLocalEnemies());
    auto* a2 = dynamic_cast<CCArray*>(back->getLocalEnemies()->objectForKey(std::string("a2")));
    ASSERT_NE(nullptr, a2) << "an empty enemy list survives";
    EXPECT_EQ(0u, a2->count());
    EXPECT_EQ(2u, static_cast<CCArray*>(back->getLocalEnemies()->objectForKey(std::string("a1")))->count());
    QuestData* seal = back->getSealsQuestDataById("seal-1");
    ASSERT_NE(nullptr, seal);
    EXPECT_EQ(1700000000.25, seal->getopen_datetime());
    EXPECT_EQ(1700003600.5, seal->getclose_datetime());
    EXPECT_EQ("seal-1", seal->getmst_special_quest_seals_id());
    EXPECT_EQ(7, seal->getEnemyStatus());
    EXPECT_TRUE(back->getSpecialQuestDataByDetailId("sp1")->getIsNewQuest());
}

TEST_F(QuestDataArrayTest, absentLocalEnemiesLeaveTheFieldAsItWasAndAShortStreamIsRefused) {
    ByteStream stream;
    QuestDataArray::create()->serialize(stream);
    // One absent flag for each of the five collections, and nothing else.
    EXPECT_EQ(std::string(5, '\1'), stream.str());
    QuestDataArray* data = filled();
    // The pointer is kept so that the check below tells an untouched dictionary from an equal one
    // newly built. Local enemies differ here from the lists and seals, which an absent flag resets
    // to null.
    CCDictionary* before = data->getLocalEnemies();
    ASSERT_TRUE(data->deserialize(stream));
    EXPECT_EQ(before, data->getLocalEnemies());
    EXPECT_EQ(nullptr, data->getNormalQuests()) << "the lists are read as they were written";
    EXPECT_EQ(nullptr, data->getSpecialQuestSeals());

    ByteStream full;
    filled()->serialize(full);
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        ByteStream shortStream(full.str().substr(0, cut));
        // A filled target, not an empty one, is needed to see the effect: its four normal quests
        // must still be there after the refusal.
        QuestDataArray* target = filled();
        EXPECT_FALSE(target->deserialize(shortStream)) << cut;
        EXPECT_EQ(4u, target->getNormalQuests()->count()) << "a refused stream changes nothing: " << cut;
    }
}

}  // namespace
