#include "ErrandDataArray.h"

bool ErrandDataArray::isErrandYoukai(const std::string& cardId) const {
    if (!m_errandData) return false;
    for (const CCDictElement& e : *m_errandData) {
        auto* slot = dynamic_cast<ErrandData*>(e.getObject());
        if (slot && slot->getlog_character_id() == cardId) return true;
    }
    return false;
}

LocalNotificationData* ErrandDataArray::getLocalNotificationData(ErrandTypes) const { return nullptr; }

void ErrandDataArray::serialize(ByteStream& stream) const {
    SOutil::serialize2SsDictionary<ErrandData>(stream, m_errandData);
}

bool ErrandDataArray::deserialize(ByteStream& stream) {
    CCDictionary* slots = SOutil::deserialize4SsDictionary<ErrandData>(stream);
    if (!stream.ok()) return false;
    setErrandData(slots);
    return true;
}
