#pragma once
// The list classes of special quests ("mst_special_quest_type2"), keyed by the decimal text of
// special_type2.

#include "RowSearch.h"
#include "SpecialQuestType2Info.h"

#define LV_SPECIAL_QUEST_TYPE2_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_special_quest_type2, RowDict<SpecialQuestType2Info>)

class SpecialQuestType2Infos : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestType2Infos, nullptr, LV_SPECIAL_QUEST_TYPE2_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SpecialQuestType2Infos)

    SpecialQuestType2Info* getInfoBySpecialType2(int specialType2) const {
        return lvdata::rowForNumber<SpecialQuestType2Info>(m_mst_special_quest_type2, specialType2);
    }
};
