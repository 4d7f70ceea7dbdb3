/*
 * Reads one experience row by position; a missing table or a row of another type gives null.
 */
#include "PlayerExpInfos.h"

PlayerExpInfo* PlayerExpInfos::getPlayerExpInfoByLevel(int level) const {
    CCArray* rows = getmst_experience();
    if (!rows || level < 0 || static_cast<unsigned int>(level) >= rows->count()) return nullptr;
    return dynamic_cast<PlayerExpInfo*>(rows->objectAtIndex(static_cast<unsigned int>(level)));
}
