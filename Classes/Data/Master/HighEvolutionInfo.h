#pragma once
// One high evolution: the youkai it makes and up to five materials (type, id, amount); a slot is used
// while its type is at least 1, and the first unused slot ends the list.

#include <array>

#include "ParameterBase.h"

#define LV_HIGH_EVOLUTION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                   \
    FIELD(high_evolution_id, String)                    \
    FIELD(material1_type, Int)                          \
    FIELD(material1_id, String)                         \
    FIELD(material1_amount, Int)                        \
    FIELD(material2_type, Int)                          \
    FIELD(material2_id, String)                         \
    FIELD(material2_amount, Int)                        \
    FIELD(material3_type, Int)                          \
    FIELD(material3_id, String)                         \
    FIELD(material3_amount, Int)                        \
    FIELD(material4_type, Int)                          \
    FIELD(material4_id, String)                         \
    FIELD(material4_amount, Int)                        \
    FIELD(material5_type, Int)                          \
    FIELD(material5_id, String)                         \
    FIELD(material5_amount, Int)

class HighEvolutionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(HighEvolutionInfo, "id", LV_HIGH_EVOLUTION_INFO_FIELDS)

    // The number of leading used slots, 0 to 5.
    int getMaterialNum() const;
    // New arrays over the leading used slots, in slot order: types (CCInteger), ids (CCString), amounts
    // (CCInteger).
    CCArray* getMaterialType() const;
    CCArray* getMaterialId() const;
    CCArray* getMaterialAmount() const;

private:
    struct MaterialSlot {
        int type;
        std::string id;
        int amount;
    };
    std::array<MaterialSlot, 5> materialSlots() const;
    // A new array of make(slot) over the leading used slots.
    template <class Make>
    CCArray* leadingSlots(Make make) const {
        CCArray* out = CCArray::create();
        const auto slots = materialSlots();
        for (int i = 0; i < getMaterialNum(); ++i) out->addObject(make(slots[i]));
        return out;
    }
};
