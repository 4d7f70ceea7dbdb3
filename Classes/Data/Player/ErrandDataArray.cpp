/*
 * Looks up, replaces and scans the player's errand slots, which sit in one dictionary under the
 * text of their type. Lookup and replacement share one key helper, while the questions about
 * youkai out on errands and finished runs walk the slots whatever their type. A reminder is built
 * from a looked-up slot, and reading from a stream swaps in a whole new dictionary.
 */
#include "ErrandDataArray.h"

#include "CCValue.h"
#include "RowSearch.h"

namespace {

// The enum's number as text: a type of value 2 is found under "2". Serialized slots carry these
// keys, so renumbering the enum would make kept slots answer to other types.
std::string typeKey(ErrandTypes type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

ErrandData* ErrandDataArray::getErrandDataByType(ErrandTypes type) const {
    return lvdata::rowForKey<ErrandData>(m_errandData.get(), typeKey(type));
}

void ErrandDataArray::replaceErrandData(ErrandTypes type, ErrandData* slot) {
    if (!m_errandData || !slot) return;
    m_errandData->setObject(slot, typeKey(type));
}

bool ErrandDataArray::isErrandYoukai(const std::string& cardId) const {
    return lvdata::findFirst<ErrandData>(m_errandData.get(), [&](const ErrandData* slot) {
               return slot->getlog_character_id() == cardId;
           }) != nullptr;
}

CCArray* ErrandDataArray::getErrandYoukaiList() const {
    CCArray* cards = CCArray::create();
    if (!m_errandData) return cards;
    for (const CCDictElement& e : *m_errandData) {
        auto* slot = dynamic_cast<ErrandData*>(e.getObject());
        if (slot && !slot->getlog_character_id().empty())
            cards->addObject(CCString::create(slot->getlog_character_id()));
    }
    return cards;
}

bool ErrandDataArray::isErrandCompleted() const {
    return lvdata::findFirst<ErrandData>(m_errandData.get(), [](const ErrandData* slot) {
               return slot->getClientStatus() == ErrandData::kClientFinished;
           }) != nullptr;
}

int ErrandDataArray::getLocalNotificationTag(ErrandTypes type) {
    using Tags = LocalNotificationData::LocalNotificationTags;
    switch (type) {
        case ErrandTypes::Near:
            return static_cast<int>(Tags::Errand1);
        case ErrandTypes::Walk:
            return static_cast<int>(Tags::Errand2);
        case ErrandTypes::Far:
            return static_cast<int>(Tags::Errand3);
    }
    // 0 is not a LocalNotificationTags value, so it cannot be mistaken for a real reminder.
    return 0;
}

LocalNotificationData* ErrandDataArray::getLocalNotificationData(ErrandTypes type) const {
    ErrandData* slot = getErrandDataByType(type);
    // The status is checked before anything is created, so an idle or finished slot yields no
    // reminder.
    if (!slot || slot->getClientStatus() != ErrandData::kClientRunning) return nullptr;
    LocalNotificationData* data = LocalNotificationData::create();
    data->setTag(static_cast<LocalNotificationData::LocalNotificationTags>(getLocalNotificationTag(type)));
    data->setRestSecond(slot->getRestTime());
    data->setMessage(std::string("【貓又】好像從") + getErrandTypeName(type) + "的派遣回來了喵");
    return data;
}

void ErrandDataArray::serialize(ByteStream& stream) const {
    SOutil::serialize2SsDictionary<ErrandData>(stream, m_errandData);
}

bool ErrandDataArray::deserialize(ByteStream& stream) {
    CCDictionary* slots = SOutil::deserialize4SsDictionary<ErrandData>(stream);
    // Checked before the slots are replaced: a failed read leaves the earlier dictionary in place.
    if (!stream.ok()) return false;
    setErrandData(slots);
    return true;
}

void ErrandDataArray::dump() const { SOutil::for_each(m_errandData.get(), SOutil::dumper<ErrandData>()); }
