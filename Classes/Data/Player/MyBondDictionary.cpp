/*
 * Finds and updates the best bond progress per group, creating the dictionary when the first group
 * is stored.
 */
#include "MyBondDictionary.h"

#include "CharacterInfo.h"
#include "MyCharacter.h"
#include "RowSearch.h"

MyBond* MyBondDictionary::getMyBondById(const std::string& bondId) const {
    return lvdata::rowForKey<MyBond>(m_MyBonds, bondId);
}

void MyBondDictionary::updateMyBond(const MyCharacter* character) {
    CharacterInfo* row = character ? character->getCharacterInfo() : nullptr;
    if (!row) return;
    const std::string bondId = row->getmst_bond_id();
    const int level = character->getBondLevel();
    const int experience = character->getBondExperience();
    if (MyBond* bond = getMyBondById(bondId)) {
        // With the group at level 2 and 50 points, a youkai at level 2 with 60 or level 3 with 0
        // is ahead; level 1 with 900 is not.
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
    if (!m_MyBonds) setMyBonds(CCDictionary::create());
    m_MyBonds->setObject(bond, bondId);
}
