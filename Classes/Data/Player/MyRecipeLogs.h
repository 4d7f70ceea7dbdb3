/*
 * Holds the recipes in the same record type as the summon log, which lets
 * MyNormalGachaLogs::updateBookFlags match the two by id and copy the flag. It reads the same
 * reply key as that log, so the request made decides which list arrives.
 */
#pragma once
// The material summons the player bookmarked as recipes to repeat; kept in the save file.

#include "ByteStream.h"
#include "MyNormalGachaLog.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_MY_RECIPE_LOGS_FIELDS(FIELD, INHERITED) FIELD(MyRecipes, RecordArray<MyNormalGachaLog>)

class MyRecipeLogs : public ServerObject {
public:
    CREATE_FUNC(MyRecipeLogs)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_RECIPE_LOGS_FIELDS)
#define LV_MY_RECIPE_LOGS_REPLY(KEY, READ, WITHIN) READ(MyRecipes, Records<MyNormalGachaLog>, "log_normal_gacha")
    LV_RECORD_REPLY(MyRecipeLogs, replyFields, LV_MY_RECIPE_LOGS_REPLY)
    LV_RECORD_STREAM(LV_MY_RECIPE_LOGS_FIELDS)
    using ServerObject::deserialize;

protected:
    MyRecipeLogs() = default;
    ~MyRecipeLogs() override = default;
};
