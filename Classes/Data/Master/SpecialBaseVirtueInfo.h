#pragma once
// One favour of a special quest's virtue: the youkai it applies to (type 1 a youkai by its id, 2 a
// species, 3 an attribute, named by param as text) and its stat percentages in units of 1/10000.

#include "ParameterBase.h"

#define LV_SPECIAL_BASE_VIRTUE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(type, Int)                                         \
    FIELD(param, String)                                     \
    FIELD(life, Int)                                         \
    FIELD(attack, Int)                                       \
    FIELD(defense, Int)                                      \
    FIELD(speed, Int)                                        \
    FIELD(luck, Int)

class SpecialBaseVirtueInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpecialBaseVirtueInfo, nullptr, LV_SPECIAL_BASE_VIRTUE_INFO_FIELDS)

    enum VirtueTypes : int { kVirtueCharacter = 1, kVirtueSpecies = 2, kVirtueAttribute = 3 };

    // value x 0.0001 in single precision (15000 gives 1.5).
    static float getPercentage(int value) { return static_cast<float>(value) * 0.0001f; }
    // The stat multipliers.
    float getTimesOfLife() const { return getPercentage(m_life); }
    float getTimesOfAtk() const { return getPercentage(m_attack); }
    float getTimesOfDef() const { return getPercentage(m_defense); }
    float getTimesOfLuck() const { return getPercentage(m_luck); }
    float getTimesOfSpd() const { return getPercentage(m_speed); }
};
