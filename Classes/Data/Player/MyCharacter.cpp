#include "MyCharacter.h"

#include "ErrandDataArray.h"
#include "GameManager.h"
#include "SOutil.h"

bool MyCharacter::isErrand() const {
    ErrandDataArray* errands = GameManager::sharedGameManager()->getMyErrandData();
    return errands && errands->isErrandYoukai(m_myCardNo);
}

void MyCharacter::serialize(ByteStream& stream) const {
    SOutil::serialize2SsString(stream, m_myCardNo);
    SOutil::serialize2SsString(stream, m_characterId);
    for (int v : {m_status, m_isFavorite, m_level, m_experience, m_bondLevel, m_bondExperience, m_skillLevel,
                  m_bonusNum, m_skillExtensionNum})
        SOutil::serialize2SsTemple<int>(stream, v);
}

bool MyCharacter::deserialize(ByteStream& stream) {
    SOutil::deserialize4SsString(stream, &m_myCardNo);
    SOutil::deserialize4SsString(stream, &m_characterId);
    for (int* v : {&m_status, &m_isFavorite, &m_level, &m_experience, &m_bondLevel, &m_bondExperience,
                   &m_skillLevel, &m_bonusNum, &m_skillExtensionNum})
        SOutil::deserialize4SsTemple<int>(stream, v);
    return stream.ok();
}
