#pragma once
// The item kinds ("mst_item"), keyed by item id.

#include "ItemInfo.h"
#include "RowSearch.h"

#define LV_ITEM_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_item, RowDict<ItemInfo>)

class ItemInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ItemInfos, nullptr, LV_ITEM_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ItemInfos)

    // The row, or null.
    ItemInfo* getItemInfoById(const std::string& id) const {
        return lvdata::rowForKey<ItemInfo>(m_mst_item, id);
    }
};
