#pragma once
// The gem shop's products ("mst_gem_store"), in the file's order.

#include <vector>

#include "GemStoreInfo.h"

#define LV_GEM_STORE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_gem_store, RowArray<GemStoreInfo>)

class GemStoreInfos : public ParameterBase {
    LV_PARAMETER_CLASS(GemStoreInfos, nullptr, LV_GEM_STORE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(GemStoreInfos)

    // The product of a display slot, among this platform's rows of that slot in table order: the first
    // whose campaign runs and is available, else the last regular (sale_type 0) row; null when none.
    GemStoreInfo* getDisplayedGemStoreInfoByDisplayOrder(int order) const;
    // The effect values the shop footer announces: the footer effects of this OS's sale rows, by
    // ascending effect id without repeats, then that of the item store when it is open. Empty without
    // rows or without the privilege-effect table.
    std::vector<int> getFooterEffects() const;
};
