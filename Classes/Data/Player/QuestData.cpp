#include "QuestData.h"

#include "GameManager.h"

bool QuestData::isOpen() const {
    return m_close_datetime == 0 || m_close_datetime >= GameManager::sharedGameManager()->getCurrentTime();
}
