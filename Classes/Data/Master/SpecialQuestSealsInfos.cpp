/*
 * Asks each seal's own isAvailable, so the array holds good only for the moment of the call.
 */
#include "SpecialQuestSealsInfos.h"

#include "RowSearch.h"

CCArray* SpecialQuestSealsInfos::getAvailableSpecialQuestSealsInfos() const {
    return lvdata::filter<SpecialQuestSealsInfo>(
        m_mst_special_quest_seals.get(), [](SpecialQuestSealsInfo* seal) { return seal->isAvailable(); });
}
