#pragma once
// The player's belongings: a list of MyItem, as the item calls send it; kept in the save file as the
// array of records.

#include "ByteStream.h"
#include "MyItem.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_MY_ITEM_ARRAY_FIELDS(FIELD, INHERITED) FIELD(MyItems, RecordArray<MyItem>)
#define LV_MY_ITEM_ARRAY_REPLY(KEY, READ, WITHIN) READ(MyItems, Always<Records<MyItem>>, "item_data")

class MyItemArray : public ServerObject {
public:
    CREATE_FUNC(MyItemArray)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_ITEM_ARRAY_FIELDS)
    LV_RECORD_STREAM(LV_MY_ITEM_ARRAY_FIELDS)
    LV_RECORD_REPLY(MyItemArray, replyFields, LV_MY_ITEM_ARRAY_REPLY)
    using ServerObject::deserialize;

    // The first entry of that item id; null when there is none (an item never held is absent, not 0).
    MyItem* getMyItemById(const std::string& id) const;

protected:
    MyItemArray() = default;
    ~MyItemArray() override = default;
};
