/*
 * Formats a dated notice's start day and tracks whether it was read, by looking for its id in the
 * list kept in the read marks.
 */
#include "Information.h"

#include "CCValue.h"
#include "CommonFunctions.h"
#include "InformationArray.h"

std::string Information::getStartDateText() const { return formatServerTime(m_start_datetime, "%Y/%m/%d"); }

bool Information::isNew() const {
    return !InformationArray::isInReadList(InformationArray::getReadList(InformationArray::loadData()), m_id);
}

void Information::setAlreadyRead() const {
    CCDictionary* marks = InformationArray::loadData();
    CCArray* list = InformationArray::getReadList(marks);
    if (!list) {
        // refreshData makes the list when the notices arrive; a mark set before that still counts.
        list = CCArray::create();
        // The new list has to be hung into the marks, because saving writes the marks and not the
        // list.
        marks->setObject(list, InformationArray::kReadListKey);
    }
    // The check keeps an id from being listed twice when a notice is opened again.
    if (!InformationArray::isInReadList(list, m_id)) list->addObject(CCString::create(m_id));
    InformationArray::saveData(marks);
}
