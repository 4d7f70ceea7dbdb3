#pragma once
// The residence buildings ("mst_mansion"), keyed by the building number in decimal.

#include "MansionIds.h"
#include "MansionInfo.h"
#include "ParameterRows.h"

#define LV_MANSION_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_mansion, RowDict<MansionInfo>)

class MansionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(MansionInfos, nullptr, LV_MANSION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(MansionInfos)

    // The building, or null.
    MansionInfo* getMansionInfoById(MansionIds id) const {
        return lvparam::rowForKey<MansionInfo>(m_mst_mansion, std::to_string(static_cast<int>(id)));
    }
};
