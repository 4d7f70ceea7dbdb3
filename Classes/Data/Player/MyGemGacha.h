#pragma once
// The reply of a gem summon (single, ten or collaboration): the youkai gained, the player's gems
// afterwards and the campaign counters (campaign id -> used count).

#include "CCDictionary.h"
#include "MyCharacter.h"
#include "RecordFields.h"
#include "ReplyFields.h"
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
#define LV_MY_GEM_GACHA_REPLY(KEY, READ, WITHIN)                                                    \
    WITHIN("player", playerReplyFields) READ(CharacterDic, RecordsByName<MyCharacter>, "character_data") \
    READ(GachaCampaignDict, IntegersByName, "gacha_campaign")
#define LV_MY_GEM_GACHA_PLAYER_REPLY(KEY, READ, WITHIN) KEY(Gem, "gem") KEY(FreeGem, "free_gem")
    LV_RECORD_REPLY(MyGemGacha, playerReplyFields, LV_MY_GEM_GACHA_PLAYER_REPLY)
    LV_RECORD_REPLY(MyGemGacha, replyFields, LV_MY_GEM_GACHA_REPLY)

protected:
    MyGemGacha() = default;
    ~MyGemGacha() override = default;
};
