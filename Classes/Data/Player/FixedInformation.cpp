/*
 * Decides whether a standing notice is new by comparing its update time with the one remembered in
 * the read marks that InformationArray loads and saves.
 */
#include "FixedInformation.h"

#include <cstdlib>

#include "CCValue.h"
#include "InformationArray.h"

namespace {

// The update time remembered for a standing notice, when one is.
bool readUpdateTime(CCDictionary* marks, const std::string& key, double* time) {
    // The cast gives null both for a missing key and for a value that is not a string, and time is
    // then left untouched.
    auto* mark = dynamic_cast<CCString*>(marks->objectForKey(key));
    if (!mark) return false;
    *time = std::atof(mark->getCString());
    return true;
}

}  // namespace

bool FixedInformation::isNew() const {
    double readTime = 0;
    return !readUpdateTime(InformationArray::loadData(), getSaveKey(), &readTime) ||
           m_update_datetime > readTime;
}

void FixedInformation::setAlreadyRead() const {
    CCDictionary* marks = InformationArray::loadData();
    double readTime = 0;
    // The remembered time only moves forward: with 1000 remembered, an update time of 900 changes
    // nothing and 1200 replaces it.
    if (!readUpdateTime(marks, getSaveKey(), &readTime) || m_update_datetime > readTime)
        marks->setObject(CCString::createWithFormat("%lf", m_update_datetime), getSaveKey());
    InformationArray::saveData(marks);
}
