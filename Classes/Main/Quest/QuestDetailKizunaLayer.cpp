#include "QuestDetailKizunaLayer.h"

#include "QuestData.h"

namespace {

int keepOrder(CCObject*, CCObject*, int) { return 1; }

}  // namespace

CCArray* QuestDetailKizunaLayer::sortRecords(CCArray* records, int sortType, Compare compare) {
    CCArray* sorted = CCArray::create();
    if (!records) return sorted;
    if (!compare) compare = &keepOrder;
    for (CCObject* record : *records) {
        unsigned int at = sorted->count();
        for (unsigned int i = 0; i < sorted->count(); ++i) {
            CCObject* placed = sorted->objectAtIndex(i);
            int result = compare(record, placed, sortType);
            if (result == 2) result = compare(record, placed, kSortTypeAttribute);
            if (result == 2) result = compare(record, placed, kSortTypeCharacterId);
            if (result == 0) {
                at = i;
                break;
            }
        }
        sorted->insertObject(record, at);
    }
    return sorted;
}

QuestDetailKizunaLayer::QuestDetailKizunaLayer() : m_compare(static_cast<Compare>(&QuestData::compare)) {}

void QuestDetailKizunaLayer::sort(int sortType) {
    m_sortedRecords = sortRecords(m_records, sortType, m_compare);
}
