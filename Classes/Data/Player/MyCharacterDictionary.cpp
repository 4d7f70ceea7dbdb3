#include "MyCharacterDictionary.h"

#include "SOutil.h"

MyCharacter* MyCharacterDictionary::getMyCharacter(const std::string& cardNo) const {
    return m_myCharacters ? dynamic_cast<MyCharacter*>(m_myCharacters->objectForKey(cardNo)) : nullptr;
}

void MyCharacterDictionary::serialize(ByteStream& stream) const {
    SOutil::serialize2SsDictionary<MyCharacter>(stream, m_myCharacters);
}

bool MyCharacterDictionary::deserialize(ByteStream& stream) {
    CCDictionary* box = SOutil::deserialize4SsDictionary<MyCharacter>(stream);
    if (!stream.ok()) return false;
    setMyCharacters(box);
    return true;
}
