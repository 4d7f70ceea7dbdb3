/*
 * Finds a slot's youkai through GameManager and streams the slot's lasting fields.
 */
#include "MyPartyDetail.h"

#include "FriendInfo.h"
#include "GameManager.h"
#include "MyCharacterDictionary.h"

MyCharacter* MyPartyDetail::getMyCharacter() const {
    GameManager* hub = GameManager::sharedGameManager();
    // Checked first, so a helper slot does not use its card number for the lookup.
    if (m_IsHelper) {
        FriendInfo* helper = hub->getBattleHelper();
        return helper ? helper->getLeader() : nullptr;
    }
    MyCharacterDictionary* box = hub->getMyCharacters();
    return box ? box->getMyCharacter(m_MyCardNo) : nullptr;
}

// Writing and reading expand the same list, which keeps their fields in the same order.
void MyPartyDetail::serialize(ByteStream& stream) const { LV_MY_PARTY_DETAIL_KEPT(LV_RECORD_WRITE) }

bool MyPartyDetail::deserialize(ByteStream& stream) {
    LV_MY_PARTY_DETAIL_KEPT(LV_RECORD_READ)
    return stream.ok();
}
