#pragma once
// One leader skill of the battle as its table row gives it: the kind, nine parameters and the effect
// number. An id the table lacks gives an all-zero record, which does nothing.

#include <array>
#include <string>

class LeaderSkillInfos;

struct LeaderSkillEffect {
    int kind = 0;
    std::array<int, 9> params{};
    int effectNum = 0;

    int param(int n) const { return params[static_cast<std::size_t>(n - 1)]; }

    static LeaderSkillEffect fromTable(const LeaderSkillInfos* table, int id);
};
