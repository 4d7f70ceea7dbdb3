/*
 * Copies the hub player's wallet into a fresh exchange reply as plain numbers, so later changes to
 * the player do not show up in it.
 */
#include "MyExchangeInfo.h"

#include "GameManager.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

bool MyExchangeInfo::init() {
    if (!ServerObject::init()) return false;
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    // Having no player yet is no failure: answering true lets the creation succeed with the
    // amounts left at their defaults.
    if (!player) return true;
    m_Money = player->getMoney();
    m_MaterialWood = player->getMaterialWood();
    m_MaterialFire = player->getMaterialFire();
    m_MaterialEarth = player->getMaterialEarth();
    m_MaterialMetal = player->getMaterialMetal();
    m_MaterialWater = player->getMaterialWater();
    m_MaterialHighWood = player->getmaterial_high_wood();
    m_MaterialHighFire = player->getmaterial_high_fire();
    m_MaterialHighEarth = player->getmaterial_high_earth();
    m_MaterialHighMetal = player->getmaterial_high_metal();
    m_MaterialHighWater = player->getmaterial_high_water();
    m_MaterialHighUnattribute = player->getmaterial_high_unattribute();
    return true;
}
