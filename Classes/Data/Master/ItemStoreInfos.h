#pragma once
// The item shop's material packs ("mst_store"), in the file's order. Not one of the cached master
// tables: the shop screen reads "json/mst_store.enc" with deserialize(path) each time it opens.

#include "ItemStoreInfo.h"

#define LV_ITEM_STORE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_store, RowArray<ItemStoreInfo>)

class ItemStoreInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ItemStoreInfos, nullptr, LV_ITEM_STORE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ItemStoreInfos)

    static constexpr const char* kJsonFilePath = "json/mst_store.enc";
};
