#pragma once
// One position of the field: 0 to 5 within its side, the card standing there, and the field effects
// laid on the position itself.

#include "SkillEffect.h"

#include <vector>

class BattleCard;
class ByteStream;

class CardSlot {
public:
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    BattleCard* getCard() const { return m_card; }
    void setCard(BattleCard* card) { m_card = card; }

    const std::vector<SkillEffect>& getSkillEffects() const { return m_skillEffects; }
    void addSkillEffect(const SkillEffect& effect) { m_skillEffects.push_back(effect); }
    bool hasSkillEffect(int type) const;
    // The first effect of that type.
    void removeSkillEffect(int type);
    // Field effects run on time only.
    void updateSkillEffects(float dt);
    // The floor curse's animation shows exactly while the slot carries it.
    bool isFloorShown() const { return hasSkillEffect(131); }

    // Resume file: the count of the slot's effects, then each effect. Reading replaces the list; false
    // (list unchanged) when the stream is short or damaged or a time is not finite.
    void serialize(ByteStream& stream) const;
    bool deserialize(ByteStream& stream);

private:
    int m_index = -1;
    BattleCard* m_card = nullptr;
    std::vector<SkillEffect> m_skillEffects;
};
