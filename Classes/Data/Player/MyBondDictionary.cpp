#include "MyBondDictionary.h"

#include "CharacterInfo.h"
#include "MyCharacter.h"
#include "SOutil.h"

MyBond* MyBondDictionary::getMyBondById(const std::string& bondId) const {
    return m_myBonds ? dynamic_cast<MyBond*>(m_myBonds->objectForKey(bondId)) : nullptr;
}

void MyBondDictionary::updateMyBond(const MyCharacter* character) {
    CharacterInfo* row = character ? character->getCharacterInfo() : nullptr;
    if (!row) return;
    const std::string bondId = row->getmst_bond_id();
    const int level = character->getBondLevel();
    const int experience = character->getBondExperience();
    if (MyBond* bond = getMyBondById(bondId)) {
        const bool behind = bond->getbond_level() < level ||
                            (bond->getbond_level() == level && bond->getbond_experience() < experience);
        if (behind) {
            bond->setbond_level(level);
            bond->setbond_experience(experience);
        }
        return;
    }
    MyBond* bond = MyBond::create();
    bond->setmst_bond_id(bondId);
    bond->setbond_level(level);
    bond->setbond_experience(experience);
    if (!m_myBonds) setMyBonds(CCDictionary::create());
    m_myBonds->setObject(bond, bondId);
}

void MyBondDictionary::serialize(ByteStream& stream) const { SOutil::serialize2SsDictionary<MyBond>(stream, m_myBonds); }

bool MyBondDictionary::deserialize(ByteStream& stream) {
    CCDictionary* bonds = SOutil::deserialize4SsDictionary<MyBond>(stream);
    if (!stream.ok()) return false;
    setMyBonds(bonds);
    return true;
}
