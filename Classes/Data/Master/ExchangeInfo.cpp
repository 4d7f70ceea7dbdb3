/*
 * Builds a youkai for display from an offer; obj_id is read as a character id without a look at
 * obj_type, so call it for youkai offers only.
 */
#include "ExchangeInfo.h"

#include "MyCharacter.h"

MyCharacter* ExchangeInfo::createPreviewCharacter() const {
    MyCharacter* youkai = MyCharacter::create();
    youkai->setCharacterId(m_obj_id);
    youkai->setLevel(m_level);
    youkai->setBonusNum(m_bonus_num);
    youkai->setBondLevel(1);
    youkai->setSkillLevel(1);
    return youkai;
}
