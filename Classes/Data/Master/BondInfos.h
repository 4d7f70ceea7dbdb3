#pragma once
// The bond groups ("mst_bond"), keyed by bond id.

#include "BondInfo.h"
#include "RowSearch.h"

#define LV_BOND_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_bond, RowDict<BondInfo>)

class BondInfos : public ParameterBase {
    LV_PARAMETER_CLASS(BondInfos, nullptr, LV_BOND_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(BondInfos)

    BondInfo* getBondInfoById(const std::string& id) const { return lvdata::rowForKey<BondInfo>(m_mst_bond, id); }
};
