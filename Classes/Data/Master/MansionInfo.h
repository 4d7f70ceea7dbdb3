#pragma once
// One residence building and its levels, level 1 first.

#include "MansionLevelInfo.h"

#define LV_MANSION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(mansion_type, Int)                     \
    FIELD(level, RowArray<MansionLevelInfo>)

class MansionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(MansionInfo, "mansion_type", LV_MANSION_INFO_FIELDS)

    // The entry of that level; null below 1, past the last level or without levels.
    MansionLevelInfo* getMainsionLevelInfoByLevel(int level) const;
    // The level is the last one (or past it).
    bool isMaxLevel(int level) const;
};
