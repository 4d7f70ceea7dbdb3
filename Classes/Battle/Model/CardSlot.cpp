/*
 * Looks up, removes and ages the effects laid on one position, where only an active effect counts
 * as present and one whose time reaches 0 is dropped.
 */
#include "CardSlot.h"

#include <algorithm>

bool CardSlot::hasSkillEffect(int type) const {
    return std::any_of(m_skillEffects.begin(), m_skillEffects.end(),
                       [type](const SkillEffect& e) { return e.type == type && e.active; });
}

// Takes out one match, active or not; an absent type changes nothing.
void CardSlot::removeSkillEffect(int type) {
    auto it = std::find_if(m_skillEffects.begin(), m_skillEffects.end(),
                           [type](const SkillEffect& e) { return e.type == type; });
    if (it != m_skillEffects.end()) m_skillEffects.erase(it);
}

void CardSlot::updateSkillEffects(float dt) {
    for (auto& e : m_skillEffects) e.remainingTime -= dt;
    std::erase_if(m_skillEffects, [](const SkillEffect& e) { return e.remainingTime <= 0.f; });
}
