/*
 * Picks rows by their seal id rather than by dictionary key, because the dictionary is keyed by
 * the row's own id.
 */
#include "SpecialQuestSealsDetailInfos.h"

#include "RowSearch.h"

CCArray* SpecialQuestSealsDetailInfos::getSpecialQuestSealsDetailInfoById(const std::string& sealId) const {
    return lvdata::filter<SpecialQuestSealsDetailInfo>(
        m_mst_special_quest_seals_detail.get(),
        [&](SpecialQuestSealsDetailInfo* row) { return row->getmst_special_quest_seals_id() == sealId; });
}
