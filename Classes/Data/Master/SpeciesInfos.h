#pragma once
// The species ("mst_species"), keyed by the decimal text of the species number.

#include "RowSearch.h"
#include "SpeciesInfo.h"

#define LV_SPECIES_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_species, RowDict<SpeciesInfo>)

class SpeciesInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SpeciesInfos, nullptr, LV_SPECIES_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpeciesInfos)

    SpeciesInfo* getSpeciesInfoById(int id) const { return lvdata::rowForNumber<SpeciesInfo>(m_mst_species, id); }
};
