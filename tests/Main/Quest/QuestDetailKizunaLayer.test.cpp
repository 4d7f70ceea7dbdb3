#include "QuestDetailKizunaLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "CCAutoreleasePool.h"

namespace {

// A stand-in record: its value under the list's key, its attribute and its youkai id.
class Record : public CCObject {
public:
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
    EXPECT_EQ("BECFAD", names(QuestDetailKizunaLayer::sortRecords(records, kListKey, &compare)));
    EXPECT_EQ("ABCDEF", names(records)) << "the input keeps its order";

    QuestDetailKizunaLayer* layer = QuestDetailKizunaLayer::create();
    ASSERT_NE(nullptr, layer);
    layer->setRecords(records);
    layer->sort(kListKey);
    EXPECT_EQ("ABCDEF", names(layer->getSortedRecords())) << "no compare yet: the order stands";
    layer->setCompare(&compare);
    layer->sort(kListKey);
    EXPECT_EQ("BECFAD", names(layer->getSortedRecords()));
    layer->setRecords(nullptr);
    layer->sort(kListKey);
    EXPECT_EQ(0u, layer->getSortedRecords()->count());
    CCPoolManager::sharedPoolManager()->finalize();
}

}  // namespace
