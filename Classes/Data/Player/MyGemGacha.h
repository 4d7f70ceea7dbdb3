#pragma once
// The reply of a gem summon (single, ten or collaboration): the youkai gained, the player's gems
// afterwards and the campaign counters (campaign id -> used count).

#include "CCDictionary.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_MY_GEM_GACHA_FIELDS(FIELD, INHERITED) \
    FIELD(CharacterDic, Object<CCDictionary>)    \
    FIELD(Gem, Int)                              \
    FIELD(FreeGem, Int)                          \
    FIELD(GachaCampaignDict, Object<CCDictionary>)

class MyGemGacha : public ServerObject {
public:
    CREATE_FUNC(MyGemGacha)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_GEM_GACHA_FIELDS)

protected:
    MyGemGacha() = default;
    ~MyGemGacha() override = default;
};
