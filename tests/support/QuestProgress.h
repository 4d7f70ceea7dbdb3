#pragma once
// Quest progress for tests: a list of progress records from (quest detail id, status) pairs.

#include <initializer_list>
#include <utility>

#include "CCArray.h"
#include "QuestData.h"

namespace lvtest {

// A new array of QuestData, one per pair, in order.
inline CCArray* questRecords(std::initializer_list<std::pair<const char*, int>> records) {
    CCArray* list = CCArray::create();
    for (const auto& [id, status] : records) {
        QuestData* q = QuestData::create();
        q->setQuestDetailId(id);
        q->setQuestStatus(static_cast<QuestData::QuestStatusType>(status));
        list->addObject(q);
    }
    return list;
}

}  // namespace lvtest
