#pragma once
// The download screen's loading tips ("json/mst_tip.enc"), read on their own before the other master
// data and never cached: tip type (decimal text) -> the tips of that type.

#include "TipDict.h"

#define LV_TIP_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_tip, RowDict<TipDict>)

class TipInfos : public ParameterBase {
    LV_PARAMETER_CLASS(TipInfos, nullptr, LV_TIP_INFOS_FIELDS)

    static constexpr const char* kFilePath = "json/mst_tip.enc";

    // Reads the file through the engine's file utilities, deciphered with the data key of the settings
    // when its size is a multiple of 8 (else as it stands). Always a table: a missing, empty, all-zero
    // or unparsable file gives an empty one (logged), and the screen then shows no tip.
    static TipInfos* deserialize(const std::string& path);
    using ParameterBase::deserialize;

    // Array of TipInfo of that type; null when the type has no tips.
    CCArray* getTipInfosByType(int type) const;
};
