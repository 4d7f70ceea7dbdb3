#pragma once
// The material summons the player bookmarked as recipes to repeat; kept in the save file.

#include "ByteStream.h"
#include "MyNormalGachaLog.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_MY_RECIPE_LOGS_FIELDS(FIELD, INHERITED) FIELD(MyRecipes, RecordArray<MyNormalGachaLog>)

class MyRecipeLogs : public ServerObject {
public:
    CREATE_FUNC(MyRecipeLogs)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_RECIPE_LOGS_FIELDS)
    LV_RECORD_STREAM(LV_MY_RECIPE_LOGS_FIELDS)
    using ServerObject::deserialize;

protected:
    MyRecipeLogs() = default;
    ~MyRecipeLogs() override = default;
};
