#pragma once
// The bond-quest list of the quest screens. Only its ordering exists so far: the records are placed one
// by one, each before the first placed record it goes before under the chosen sort key, ties broken by
// the attribute key and then the youkai key, so records equal under all three keep their order. The
// screen itself (list, buttons) joins it with the quest screens.

#include "CCArray.h"
#include "CCLayer.h"

class QuestDetailKizunaLayer : public CCLayer {
public:
    // The tie-breaking sort keys: attribute, then the youkai's id.
    static constexpr int kSortTypeAttribute = 606;
    static constexpr int kSortTypeCharacterId = 608;

    // In the manner of the records' compare: 0 when a goes before b, 1 after, 2 a tie.
    using Compare = int (*)(CCObject* a, CCObject* b, int sortType);

    CREATE_FUNC(QuestDetailKizunaLayer)
    bool init() override { return CCLayer::init(); }

    // Orders the bond-quest records for display (retained as the sorted records), by the records' own
    // compare (QuestData::compare) unless another was set.
    void sort(int sortType);
    virtual CCArray* getSortedRecords() const { return m_sortedRecords; }
    // The records to order: CCArray of bond-quest records; retained.
    virtual CCArray* getRecords() const { return m_records; }
    virtual void setRecords(CCArray* v) { m_records = v; }
    void setCompare(Compare compare) { m_compare = compare; }

    // The insertion order itself: a new autoreleased array; the input is not changed.
    static CCArray* sortRecords(CCArray* records, int sortType, Compare compare);

protected:
    QuestDetailKizunaLayer();
    ~QuestDetailKizunaLayer() override = default;

private:
    CCRefPtr<CCArray> m_records;
    CCRefPtr<CCArray> m_sortedRecords;
    Compare m_compare;
};
