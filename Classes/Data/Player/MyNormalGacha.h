#pragma once
// The reply of a material summon: the new log entry, the youkai gained and the player's materials
// afterwards.

#include "CCDictionary.h"
#include "MyNormalGachaLog.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_MY_NORMAL_GACHA_FIELDS(FIELD, INHERITED)   \
    FIELD(MyNormalGachaLog, Object<MyNormalGachaLog>) \
    FIELD(CharacterDic, Object<CCDictionary>)         \
    FIELD(MaterialWood, Int)                          \
    FIELD(MaterialFire, Int)                          \
    FIELD(MaterialEarth, Int)                         \
    FIELD(MaterialMetal, Int)                         \
    FIELD(MaterialWater, Int)

class MyNormalGacha : public ServerObject {
public:
    CREATE_FUNC(MyNormalGacha)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_NORMAL_GACHA_FIELDS)

protected:
    MyNormalGacha() = default;
    ~MyNormalGacha() override = default;
};
