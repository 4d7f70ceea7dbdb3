#pragma once
// The reply of an exchange: the player's money and materials after the trade, the offer taken and how
// often it has now been taken, and the youkai and items added and removed. Not kept across runs.

#include "CCDictionary.h"
#include "RecordFields.h"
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

protected:
    MyExchangeInfo() = default;
    ~MyExchangeInfo() override = default;
};
