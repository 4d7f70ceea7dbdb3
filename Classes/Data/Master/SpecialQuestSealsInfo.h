#pragma once
// One seal: the special quest that spending its items opens, how many times and for how long (as the
// server counts them), and the dated period in which it can be opened.

#include "ParameterBase.h"

#define LV_SPECIAL_QUEST_SEALS_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                        \
    FIELD(mst_special_quest_id, String)                      \
    FIELD(open_num, Int)                                     \
    FIELD(open_time, Int)                                    \
    FIELD(start_datetime, Double)                            \
    FIELD(finish_datetime, Double)

class SpecialQuestSealsInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialQuestSealsInfo, "id", LV_SPECIAL_QUEST_SEALS_INFO_FIELDS)

    // start <= the server clock <= finish.
    bool isAvailable() const;
};
