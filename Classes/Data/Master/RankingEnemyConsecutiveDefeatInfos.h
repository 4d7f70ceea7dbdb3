#pragma once
// The point rates per consecutive defeats ("mst_ranking_enemy_consecutive_defeat"), keyed by the count
// in decimal.

#include "RowSearch.h"
#include "RankingEnemyConsecutiveDefeatInfo.h"

#define LV_RANKING_ENEMY_CONSECUTIVE_DEFEAT_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_ranking_enemy_consecutive_defeat, RowDict<RankingEnemyConsecutiveDefeatInfo>)

class RankingEnemyConsecutiveDefeatInfos : public ParameterBase {
    LV_PARAMETER_CLASS(RankingEnemyConsecutiveDefeatInfos, nullptr,
                       LV_RANKING_ENEMY_CONSECUTIVE_DEFEAT_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(RankingEnemyConsecutiveDefeatInfos)

    // The rate for that many defeats in a row as a factor (15000 gives 1.5); 0 without a row.
    float getDefeatPointRate(int count) const {
        auto* row = lvdata::rowForNumber<RankingEnemyConsecutiveDefeatInfo>(
            m_mst_ranking_enemy_consecutive_defeat, count);
        return row ? static_cast<float>(row->getdefeat_point_rate()) / 10000.0f : 0.0f;
    }
};
