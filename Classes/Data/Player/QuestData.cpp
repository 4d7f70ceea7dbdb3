#include "QuestData.h"

#include "GameManager.h"

bool QuestData::isOpen() const {
    return m_close_datetime == 0 || m_close_datetime >= GameManager::sharedGameManager()->getCurrentTime();
}

void QuestData::serialize(ByteStream& stream) const {
#define LV_QUEST_DATA_WRITE(name, Type) LV_RECORD_WRITE(name)
    LV_QUEST_DATA_FIELDS(LV_QUEST_DATA_WRITE)
#undef LV_QUEST_DATA_WRITE
}

bool QuestData::deserialize(ByteStream& stream) {
#define LV_QUEST_DATA_READ(name, Type) LV_RECORD_READ(name)
    LV_QUEST_DATA_FIELDS(LV_QUEST_DATA_READ)
#undef LV_QUEST_DATA_READ
    return stream.ok();
}
