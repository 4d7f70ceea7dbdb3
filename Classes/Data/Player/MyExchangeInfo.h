#pragma once
// The reply of an exchange: the player's money and materials after the trade, the offer taken and how
// often it has now been taken, and the youkai and items added and removed. Not kept across runs.

#include "CCDictionary.h"
#include "MyCharacter.h"
#include "MyItem.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_MY_EXCHANGE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(Money, Int)                                \
    FIELD(MaterialWood, Int)                         \
    FIELD(MaterialFire, Int)                         \
    FIELD(MaterialEarth, Int)                        \
    FIELD(MaterialMetal, Int)                        \
    FIELD(MaterialWater, Int)                        \
    FIELD(MaterialHighWood, Int)                     \
    FIELD(MaterialHighFire, Int)                     \
    FIELD(MaterialHighEarth, Int)                    \
    FIELD(MaterialHighMetal, Int)                    \
    FIELD(MaterialHighWater, Int)                    \
    FIELD(MaterialHighUnattribute, Int)              \
    FIELD(ExchangeCount, Int)                        \
    FIELD(Presentbox, Int)                           \
    FIELD(ExchangeID, String)                        \
    FIELD(CharacterDicAdd, Object<CCDictionary>)     \
    FIELD(CharacterDicRemove, Object<CCDictionary>)  \
    FIELD(ItemDicAdd, Object<CCDictionary>)          \
    FIELD(ItemDicRemove, Object<CCDictionary>)

class MyExchangeInfo : public ServerObject {
public:
    CREATE_FUNC(MyExchangeInfo)
    // Starts from the player's current money and materials (zeros before there is a player), so fields
    // the reply lacks keep the values before the trade.
    bool init() override;
    LV_RECORD_FIELDS(LV_MY_EXCHANGE_INFO_FIELDS)
    // The wallet after the trade is the value's "player"; each element of "mst_exchange" (the offers
    // taken) is read by exchangeReplyFields, the last one winning.
#define LV_MY_EXCHANGE_INFO_REPLY(KEY, READ, WITHIN)                                       \
    WITHIN("player", playerReplyFields) READ(CharacterDicAdd, RecordsByName<MyCharacter>, "character_data_add") \
    READ(CharacterDicRemove, RecordsByName<MyCharacter>, "character_data_remove")          \
    READ(ItemDicAdd, RecordsByName<MyItem>, "item_data_add")                               \
    READ(ItemDicRemove, MyItem::CountsByName, "item_data_remove") KEY(Presentbox, "presentbox")
#define LV_MY_EXCHANGE_INFO_PLAYER_REPLY(KEY, READ, WITHIN)                                    \
    KEY(Money, "money") KEY(MaterialWood, "material_wood") KEY(MaterialFire, "material_fire")   \
    KEY(MaterialEarth, "material_earth") KEY(MaterialMetal, "material_metal")                   \
    KEY(MaterialWater, "material_water") KEY(MaterialHighWood, "material_high_wood")            \
    KEY(MaterialHighFire, "material_high_fire") KEY(MaterialHighEarth, "material_high_earth")   \
    KEY(MaterialHighMetal, "material_high_metal") KEY(MaterialHighWater, "material_high_water") \
    KEY(MaterialHighUnattribute, "material_high_unattribute")
#define LV_MY_EXCHANGE_INFO_OFFER_REPLY(KEY, READ, WITHIN) KEY(ExchangeID, "mst_exchange_id") KEY(ExchangeCount, "count")
    LV_RECORD_REPLY(MyExchangeInfo, playerReplyFields, LV_MY_EXCHANGE_INFO_PLAYER_REPLY)
    LV_RECORD_REPLY(MyExchangeInfo, exchangeReplyFields, LV_MY_EXCHANGE_INFO_OFFER_REPLY)
    LV_RECORD_REPLY(MyExchangeInfo, replyFields, LV_MY_EXCHANGE_INFO_REPLY)

protected:
    MyExchangeInfo() = default;
    ~MyExchangeInfo() override = default;
};
