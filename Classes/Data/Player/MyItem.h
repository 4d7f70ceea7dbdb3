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

    // Items sent as an object "item id": count, one MyItem per present member, as an array or as a
    // dictionary under the item ids.
    static MyItem* ofCount(const lvreply::Node& member) {
        MyItem* item = create();
        item->setmst_item_id(member->name);
        item->setitem_num(lvreply::intOf(member));
        return item;
    }
    struct Counts {
        using Value = CCArray*;
        static bool read(const lvreply::Node& node, CCArray*& out) {
            out = CCArray::createWithCapacity(static_cast<unsigned int>(node->children.size()));
            lvreply::forEachPresent(node, [&](const lvreply::Node& member) { out->addObject(ofCount(member)); });
            return true;
        }
        static CCArray* empty() { return CCArray::create(); }
    };
    struct CountsByName {
        using Value = CCDictionary*;
        static bool read(const lvreply::Node& node, CCDictionary*& out) {
            out = CCDictionary::create();
            lvreply::forEachPresent(node, [&](const lvreply::Node& member) { out->setObject(ofCount(member), member->name); });
            return true;
        }
    };

protected:
    MyItem() = default;
    ~MyItem() override = default;
};
