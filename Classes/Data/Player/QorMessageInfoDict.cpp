/*
 * Finds and lists message records in the retained dictionary, treating a missing dictionary as an
 * empty one.
 */
#include "QorMessageInfoDict.h"

QorMessageInfo* QorMessageInfoDict::getInfoById(const std::string& key) const {
    return m_infos ? dynamic_cast<QorMessageInfo*>(m_infos->objectForKey(key)) : nullptr;
}

bool QorMessageInfoDict::getQorMessageAll(CCArray& out) const {
    if (!m_infos) return true;
    // Objects of another class are skipped, and out keeps what it already held.
    for (const CCDictElement& e : *m_infos)
        if (auto* info = dynamic_cast<QorMessageInfo*>(e.getObject())) out.addObject(info);
    return true;
}
