#include "HighEvolutionInfo.h"

std::array<HighEvolutionInfo::MaterialSlot, 5> HighEvolutionInfo::materialSlots() const {
    return {{
        {m_material1_type, m_material1_id, m_material1_amount},
        {m_material2_type, m_material2_id, m_material2_amount},
        {m_material3_type, m_material3_id, m_material3_amount},
        {m_material4_type, m_material4_id, m_material4_amount},
        {m_material5_type, m_material5_id, m_material5_amount},
    }};
}

int HighEvolutionInfo::getMaterialNum() const {
    int count = 0;
    for (const MaterialSlot& slot : materialSlots()) {
        if (slot.type < 1) break;
        ++count;
    }
    return count;
}

CCArray* HighEvolutionInfo::getMaterialType() const {
    return leadingSlots([](const MaterialSlot& slot) { return CCInteger::create(slot.type); });
}

CCArray* HighEvolutionInfo::getMaterialId() const {
    return leadingSlots([](const MaterialSlot& slot) { return CCString::create(slot.id); });
}

CCArray* HighEvolutionInfo::getMaterialAmount() const {
    return leadingSlots([](const MaterialSlot& slot) { return CCInteger::create(slot.amount); });
}
