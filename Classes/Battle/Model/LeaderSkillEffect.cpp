/*
 * Looks a leader skill up by its number written as text and copies the columns into a record of
 * plain integers that keeps no pointer to the row.
 */
#include "LeaderSkillEffect.h"

#include "LeaderSkillInfos.h"

#include <string>

LeaderSkillEffect LeaderSkillEffect::fromTable(const LeaderSkillInfos* table, int id) {
    LeaderSkillEffect effect;
    const LeaderSkillInfo* row = table ? table->getLeaderSkillInfoById(std::to_string(id)) : nullptr;
    if (!row) return effect;
    effect.kind = row->getleader_skill_type();
    // param1 lands at index 0, where param(1) reads it.
    effect.params = {row->getparam1(), row->getparam2(), row->getparam3(), row->getparam4(), row->getparam5(),
                     row->getparam6(), row->getparam7(), row->getparam8(), row->getparam9()};
    effect.effectNum = row->geteffect_num();
    return effect;
}
