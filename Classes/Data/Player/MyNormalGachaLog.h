/*
 * Holds one summon as a reference-counted record whose members, JSON keys and byte stream come
 * from macro lists. One field list feeds both the members and the stream, while the reply list is
 * separate, so a new field also needs an entry there before the server can fill it.
 */
#pragma once
// One material summon of the player's log: the five materials put in, the youkai that came out, and
// whether the entry is bookmarked as a recipe.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

// The stream expands this list too, so a change here also changes what is saved and data written
// earlier may no longer match.
#define LV_MY_NORMAL_GACHA_LOG_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                   \
    FIELD(material_wood, Int)                           \
    FIELD(material_fire, Int)                           \
    FIELD(material_earth, Int)                          \
    FIELD(material_metal, Int)                          \
    FIELD(material_water, Int)                          \
    FIELD(_character_id, String)                        \
    FIELD(book_flag, Int)                               \
    FIELD(update_datetime, Double)

class MyNormalGachaLog : public CCObject {
public:
    CREATE_FUNC(MyNormalGachaLog)
    virtual bool init() { return true; }
    // In the reply list below, _character_id is the one member whose JSON key has a different
    // name.
    LV_RECORD_FIELDS(LV_MY_NORMAL_GACHA_LOG_FIELDS)
#define LV_MY_NORMAL_GACHA_LOG_REPLY(KEY, READ, WITHIN)                                                \
    KEY(id, "id") KEY(_character_id, "mst_character_id") KEY(material_wood, "material_wood")           \
    KEY(material_fire, "material_fire") KEY(material_earth, "material_earth")                          \
    KEY(material_metal, "material_metal") KEY(material_water, "material_water") KEY(book_flag, "book_flag") \
    KEY(update_datetime, "update_datetime")
    LV_RECORD_REPLY(MyNormalGachaLog, replyFields, LV_MY_NORMAL_GACHA_LOG_REPLY)
    LV_RECORD_STREAM(LV_MY_NORMAL_GACHA_LOG_FIELDS)

protected:
    MyNormalGachaLog() = default;
    ~MyNormalGachaLog() override = default;
};
