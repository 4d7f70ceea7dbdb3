/*
 * Checks how the bond quest list orders its records. The first test sorts plain records with a
 * compare function of its own, which shows the layer's chain of keys and that full ties keep their
 * order. The tests after it sort real quest records by the layer's default compare, which looks up
 * stamina, battles, rarity, attribute and species in master tables that the fixture installs
 * first. Both halves write an order as a short string of record names, so an expectation reads as
 * the list itself.
 */
#include "QuestDetailKizunaLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "BondQuestInfos.h"
#include "CCAutoreleasePool.h"
#include "CharacterInfos.h"
#include "MasterTableFixture.h"
#include "QuestData.h"

namespace {

// A stand-in record: its value under the list's key, its attribute and its youkai id.
class Record : public CCObject {
public:
    // The record is handed to the autorelease pool, so the array it is added to is what keeps it
    // alive.
    static Record* create(const char* name, int key, int attribute, int id) {
        auto* r = new Record();
        r->name = name;
        r->key = key;
        r->attribute = attribute;
        r->id = id;
        r->autorelease();
        return r;
    }
    std::string name;
    int key = 0, attribute = 0, id = 0;
};

// The key needs only to differ from the attribute and youkai id keys, since the compare below
// tests for it first.
constexpr int kListKey = 601;

// Ascending under every key, in the records' manner: 0 before, 1 after, 2 a tie.
int compare(CCObject* a, CCObject* b, int sortType) {
    auto* x = static_cast<Record*>(a);
    auto* y = static_cast<Record*>(b);
    int l = 0, r = 0;
    if (sortType == kListKey)
        l = x->key, r = y->key;
    else if (sortType == QuestDetailKizunaLayer::kSortTypeAttribute)
        l = x->attribute, r = y->attribute;
    else if (sortType == QuestDetailKizunaLayer::kSortTypeCharacterId)
        l = x->id, r = y->id;
    else
        ADD_FAILURE() << "asked for key " << sortType;
    return l == r ? 2 : (l < r ? 0 : 1);
}

std::string names(CCArray* array) {
    std::string out;
    for (CCObject* o : *array) out += static_cast<Record*>(o)->name;
    return out;
}

TEST(QuestDetailKizunaLayerTest,
     recordsAreOrderedByTheKeyThenTheAttributeThenTheYoukaiKeepingFullTiesInOrder) {
    CCArray* records = CCArray::create();
    for (Record* r :
         {Record::create("A", 2, 1, 5), Record::create("B", 1, 1, 1), Record::create("C", 2, 0, 9),
          Record::create("D", 2, 1, 5), Record::create("E", 1, 1, 1), Record::create("F", 2, 1, 3)})
        records->addObject(r);
    // B and E have key 1 and tie in everything, so they stay in input order. Of those with key 2,
    // C leads with attribute 0; F, with id 3, comes before A and D, which share id 5 and keep
    // their order.
    EXPECT_EQ("BECFAD", names(QuestDetailKizunaLayer::sortRecords(records, kListKey, &compare)));
    EXPECT_EQ("ABCDEF", names(records)) << "the input keeps its order";

    QuestDetailKizunaLayer* layer = QuestDetailKizunaLayer::create();
    ASSERT_NE(nullptr, layer);
    layer->setRecords(records);
    layer->sort(kListKey);
    // The layer's default compare is in use here and finds no quest progress in these records, so
    // it has nothing to order them by.
    EXPECT_EQ("ABCDEF", names(layer->getSortedRecords()))
        << "records that are no bond-quest progress keep their order";
    layer->setCompare(&compare);
    layer->sort(kListKey);
    EXPECT_EQ("BECFAD", names(layer->getSortedRecords()));
    layer->setRecords(nullptr);
    layer->sort(kListKey);
    // Null records give an empty sorted array, not a null one, so the caller can count it without
    // a check.
    EXPECT_EQ(0u, layer->getSortedRecords()->count());
    // No frame loop runs in this test, so the pool is emptied by hand.
    CCPoolManager::sharedPoolManager()->finalize();
}

// Bond quests of youkai c1 to c5: (stamina, battles) and (rarity, attribute, species).
class BondQuestOrder : public MasterTableFixture {
protected:
    // Each row becomes one quest, bq1 to bq5, that points to its youkai, c1 to c5. The quests form
    // a JSON array and the youkai an object keyed by id, which is why the two strings are built
    // differently; a comma goes before all entries but the first.
    void SetUp() override {
        MasterTableFixture::SetUp();
        std::string quests, youkai;
        struct Row {
            const char* id;
            int stamina, battle, rarity, attribute, species;
        } rows[] = {{"1", 10, 2, 3, 1, 2},
                    {"2", 5, 3, 5, 2, 1},
                    {"3", 10, 1, 3, 2, 1},
                    {"4", 5, 2, 1, 1, 2},
                    {"5", 10, 2, 3, 1, 2}};
        for (const Row& r : rows) {
            const std::string id = r.id;
            quests += std::string(quests.empty() ? "" : ",") + R"({"id": "bq)" + id +
                      R"(", "mst_character_id": "c)" + id + R"(", "stamina": )" + std::to_string(r.stamina) +
                      R"(, "battle": )" + std::to_string(r.battle) + "}";
            youkai += std::string(youkai.empty() ? "" : ",") + R"("c)" + id + R"(": {"id": "c)" + id +
                      R"(", "rarity": )" + std::to_string(r.rarity) + R"(, "attribute": )" +
                      std::to_string(r.attribute) + R"(, "species": )" + std::to_string(r.species) + "}";
        }
        ASSERT_NE(nullptr, install<BondQuestInfos>(R"({"mst_bond_quest_detail": [)" + quests + "]}"));
        ASSERT_NE(nullptr, install<CharacterInfos>(R"({"mst_character": {)" + youkai + "}}"));
    }
    // Progress records of the named bond quests; those in isNew carry the new mark.
    static CCArray* records(const std::string& order, const std::string& isNew = "") {
        CCArray* list = CCArray::create();
        for (char c : order) {
            QuestData* q = QuestData::create();
            q->setQuestDetailId(std::string("bq") + c);
            q->setIsNewQuest(isNew.find(c) != std::string::npos);
            list->addObject(q);
        }
        return list;
    }
    // Cuts the "bq" off each id, so that the order reads as a string of digits like the input.
    static std::string order(CCArray* sorted) {
        std::string out;
        for (CCObject* o : *sorted) out += static_cast<QuestData*>(o)->getQuestDetailId().substr(2);
        return out;
    }
};

// Ties fall to the lower attribute and then the lower youkai id. For key 602, quests 2 and 4 are
// new, and 4 leads with attribute 1 against 2; quests 1 and 3 follow by the same rule. For key
// 604, quests 1 and 4 tie on 2 battles and on attribute 1, so the id puts 1 before 4.
TEST_F(BondQuestOrder, theListsOrdersFollowTheRecordsCompareWithItsTieBreaks) {
    struct Case {
        const char* what;
        int sortType;
        const char* input;
        const char* isNew;
        const char* expected;
    } cases[] = {
        {"new marks first", 602, "1234", "24", "4213"},
        {"the higher stamina first, ties by attribute", 603, "1234", "", "1342"},
        {"the higher battle count first", 604, "1234", "", "2143"},
        {"the higher rarity first", 605, "1234", "", "2134"},
        {"the lower attribute first, ties by youkai id", 606, "4321", "", "1423"},
        {"the lower species first, ties by attribute then youkai id", 607, "1234", "", "2314"},
        {"equal attributes fall to the youkai id, whatever the insertion order", 603, "51", "", "15"},
        {"a key the records do not know keeps the order", 700, "3142", "", "3142"},
    };
    for (const Case& c : cases) {
        QuestDetailKizunaLayer* layer = QuestDetailKizunaLayer::create();
        ASSERT_NE(nullptr, layer);
        layer->setRecords(records(c.input, c.isNew));
        layer->sort(c.sortType);
        EXPECT_EQ(c.expected, order(layer->getSortedRecords())) << c.what;
    }
}

// A failed lookup counts as 0 and not as an error. Under 603, where the higher stamina leads, 5
// against 0 puts the known quest before; under 606, where the lower attribute leads, 2 against 0
// puts it after.
TEST_F(BondQuestOrder, aQuestOrYoukaiTheTablesLackComparesAsZero) {
    QuestData* known = static_cast<QuestData*>(records("2")->objectAtIndex(0));
    QuestData* unknown = QuestData::create();
    unknown->setQuestDetailId("bq9");
    EXPECT_EQ(2, QuestData::compare(unknown, unknown, 603));
    EXPECT_EQ(0, QuestData::compare(known, unknown, 603)) << "5 against 0, ascending";
    EXPECT_EQ(1, QuestData::compare(known, unknown, 606)) << "2 against 0, descending";
    // With the youkai table gone both rarities count as 0, so even the known quest ties.
    hub()->setCharacters(nullptr);
    EXPECT_EQ(2, QuestData::compare(known, unknown, 605));
    EXPECT_EQ(1, QuestData::compare(known, nullptr, 603));
}

}  // namespace
