#pragma once
// One kind of item the player holds and how many. An item never held has no entry.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_MY_ITEM_FIELDS(FIELD, INHERITED) \
    FIELD(mst_item_id, String)              \
    FIELD(item_num, Int)

class MyItem : public CCObject {
public:
    CREATE_FUNC(MyItem)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_MY_ITEM_FIELDS)
    LV_RECORD_STREAM(LV_MY_ITEM_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(MyItem, replyFields, LV_MY_ITEM_FIELDS)

protected:
    MyItem() = default;
    ~MyItem() override = default;
};
