#include "MyPartyDetail.h"

#include "FriendInfo.h"
#include "GameManager.h"
#include "MyCharacterDictionary.h"
#include "SOutil.h"

MyCharacter* MyPartyDetail::getMyCharacter() const {
    GameManager* hub = GameManager::sharedGameManager();
    if (m_isHelper) {
        FriendInfo* helper = hub->getBattleHelper();
        return helper ? helper->getLeader() : nullptr;
    }
    MyCharacterDictionary* box = hub->getMyCharacters();
    return box ? box->getMyCharacter(m_myCardNo) : nullptr;
}

void MyPartyDetail::serialize(ByteStream& stream) const {
    SOutil::serialize2SsString(stream, m_id);
    SOutil::serialize2SsString(stream, m_myCardNo);
    SOutil::serialize2SsTemple<bool>(stream, m_isHelper);
}

bool MyPartyDetail::deserialize(ByteStream& stream) {
    SOutil::deserialize4SsString(stream, &m_id);
    SOutil::deserialize4SsString(stream, &m_myCardNo);
    SOutil::deserialize4SsTemple<bool>(stream, &m_isHelper);
    return stream.ok();
}
