#pragma once
// The player-experience table ("mst_experience"): one row per rank, in rank order from rank 1.

#include "PlayerExpInfo.h"

#define LV_PLAYER_EXP_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_experience, RowArray<PlayerExpInfo>)

class PlayerExpInfos : public ParameterBase {
    LV_PARAMETER_CLASS(PlayerExpInfos, nullptr, LV_PLAYER_EXP_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(PlayerExpInfos)

    // The row at the 0-based index: with rows from rank 1, the row of rank level + 1. Null past the end
    // (or for a negative index).
    PlayerExpInfo* getPlayerExpInfoByLevel(int level) const;
};
