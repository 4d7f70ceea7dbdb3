#pragma once
// One card on the battle field, youkai (Type 0) or enemy (Type 1): its stats, gauges and status
// effects, and the rules that run on them alone. Drawing belongs to the battle layer, which reads the
// gauge ratios and marks from here.

#include "CCArray.h"
#include "DispersedNumeric.h"
#include "BattleProperty.h"
#include "SkillEffect.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class ByteStream;
class CCArray;
class CardBattleModel;
class CardSlot;
class EnemyAction;
class EnemyActions;

class BattleCard {
public:
    static constexpr int kYoukai = 0;
    static constexpr int kEnemy = 1;

    BattleCard() = default;
    BattleCard(const BattleCard&) = delete;
    BattleCard& operator=(const BattleCard&) = delete;

    LV_BATTLE_PROPERTY(int, Type, -1)
    LV_BATTLE_PROPERTY(int, SlotNo, -1)
    LV_BATTLE_PROPERTY(int, BossFlag, 0)
    LV_BATTLE_PROPERTY(int, Level, 0)
    LV_BATTLE_PROPERTY(int, AddLevel, 0)
    LV_BATTLE_PROPERTY(int, BondLevel, 0)
    LV_BATTLE_PROPERTY(int, SkillLevel, 0)
    LV_BATTLE_PROPERTY(int, NowHP, 0)
    LV_BATTLE_PROPERTY(float, NowATB, 0.f)
    LV_BATTLE_PROPERTY(float, NowSoul, 0.f)
    LV_BATTLE_PROPERTY(float, NowSkill, 0.f)
    LV_BATTLE_PROPERTY(int, BonusNum, 0)
    LV_BATTLE_PROPERTY(std::string, NamePre, {})
    LV_BATTLE_PROPERTY(std::string, NameMain, {})
    LV_BATTLE_PROPERTY(std::string, NameKana, {})
    LV_BATTLE_PROPERTY(int, Attribute, 0)
    LV_BATTLE_PROPERTY(int, Species, 0)
    LV_BATTLE_PROPERTY(int, Rank, 0)
    LV_BATTLE_PROPERTY(int, Cost, 0)
    LV_BATTLE_PROPERTY(int, HyouiFlag, 0)
    LV_BATTLE_PROPERTY(int, SkillID, 0)
    LV_BATTLE_PROPERTY(int, Size, 4)
    LV_BATTLE_PROPERTY(int, MaterialAttribute, 0)
    LV_BATTLE_PROPERTY(int, MaterialAmount, 0)
    LV_BATTLE_PROPERTY(int, MoneyAmount, 0)
    LV_BATTLE_PROPERTY(int, DropCharacterId, 0)
    LV_BATTLE_PROPERTY(int, DropCharacterLevel, 0)
    LV_BATTLE_PROPERTY(int, DefeatPoint, 0)
    LV_BATTLE_PROPERTY(int, SkillExtensionNum, 0)
    LV_BATTLE_PROPERTY(std::string, ID, {})
    LV_BATTLE_PROPERTY(std::string, HyouiID, {})
    LV_BATTLE_PROPERTY(bool, Virtue, false)
    LV_BATTLE_PROPERTY(DispersedNumeric, MaxHP, {})
    LV_BATTLE_PROPERTY(DispersedNumeric, Attack, {})
    LV_BATTLE_PROPERTY(DispersedNumeric, Defense, {})
    LV_BATTLE_PROPERTY(DispersedNumeric, Speed, {})
    LV_BATTLE_PROPERTY(DispersedNumeric, Luck, {})
    LV_BATTLE_PROPERTY(int, MaxHP3, 0)
    LV_BATTLE_PROPERTY(int, Attack3, 0)
    LV_BATTLE_PROPERTY(int, Defense3, 0)
    LV_BATTLE_PROPERTY(int, HealCount, 0)
    LV_BATTLE_PROPERTY(bool, IsChargeAttack, false)
    LV_BATTLE_PROPERTY(bool, SoulButtonOn, false)
    LV_BATTLE_PROPERTY(bool, IsRepeatAttacking, false)

public:
    // The battle the card stands in; a card outside one fills no action gauge.
    CardBattleModel* battle() const { return m_battle; }
    void setBattle(CardBattleModel* battle) { m_battle = battle; }
    CardSlot* slot() const { return m_slot; }
    void setSlot(CardSlot* slot) { m_slot = slot; }

    // The charged enemy action waiting to fire (its Param5 is the charge time in seconds); retained.
    EnemyAction* getChargeAttackInfo() const { return m_chargeAttackInfo; }
    void setChargeAttackInfo(EnemyAction* action);
    ~BattleCard();

    // The attack's target: a card, or a player slot (whose card, if any, takes the hit).
    void setAttackTarget(BattleCard* card);
    void setAttackTarget(CardSlot* slot);
    BattleCard* attackTargetCard() const;
    bool attackTargetIsSlot() const { return m_attackTargetSlot != nullptr; }
    CardSlot* attackTargetSlot() const { return m_attackTargetSlot; }

    bool isBoss() const { return m_BossFlag != 0; }

    // Gauges.
    float getRateATB() const;
    void addNowATB(float delta);
    bool isMaxATB() const { return m_NowATB >= 100.f; }
    float getMaxSoul() const { return static_cast<float>(m_Cost) * 10.f; }
    // 100 until the skill's own maximum is known.
    float getMaxSkill() const { return m_maxSkill >= 0.f ? m_maxSkill : 100.f; }
    void setMaxSkill(float maximum) { m_maxSkill = maximum; }
    // The card's skill record (type, param1 .. param9, effect number) once read from the skill table.
    const SkillEffect& getSkill() const { return m_skill; }
    void setSkill(const SkillEffect& skill) { m_skill = skill; }
    // The skill's name and description (its line-break markers made newlines) from the skill table;
    // empty without a row.
    std::string getSkillName() const;
    std::string getSkillDescription() const;
    void addNowSoul(float delta);
    void addNowSkill(float delta);
    void calcSoulGauge(int damage);
    void calcSkillGauge(int damage);
    // Life changes go through here: clamped to 0 .. the maximum, then the field's stat bonuses follow.
    void addNowHP(int delta);

    // The frame update with the frame time in seconds: gauges, effect ageing and the near-death count.
    void update(float dt);

    // What the layer draws: bar fills (0 when the maximum is 0 or less), the ready marks, the life colour.
    float lifeRatio() const;
    float atbRatio() const { return m_NowATB / 100.f; }
    float soulRatio() const;
    float skillRatio() const;
    bool isSkillReady() const { return m_NowSkill >= getMaxSkill(); }
    bool isSoulReady() const { return m_NowSoul >= getMaxSoul(); }
    struct Colour {
        int r, g, b;
        bool operator==(const Colour&) const = default;
    };
    Colour lifeColour() const;

    // Attacks left in the running action (0 until it starts).
    int remainingAttacks = 0;

    // Near death: entered at 0 life, it lasts the near-death time while the battle runs, then the card dies.
    void enterNearDeath();
    bool isNearDeath() const { return m_nearDeath; }
    bool isNearDeathExpired() const { return m_nearDeathExpired; }
    float nearDeathTimer() const { return m_nearDeathTimer; }
    // Starts the card's death; the layer's death animation ends it with the battle's endDeadAnime.
    void kickDead();
    bool isDying() const { return m_dying; }
    // The battle clock's frame at which life last fell to 0 (-1: not fallen, or set to 0 from outside
    // the life changes); the death step waits from there for the damage pose.
    std::int64_t fellAt() const { return m_fellAt; }
    void setFellAt(std::int64_t frame) { m_fellAt = frame; }

    // Status effects.
    void addSkillEffect(const SkillEffect& effect);
    void removeSkillEffect(int type);
    void removeSkillEffectAll() { m_skillEffects.clear(); }
    bool hasSkillEffect(int type) const;
    const std::vector<SkillEffect>& getSkillEffects() const { return m_skillEffects; }
    std::vector<SkillEffect>& getSkillEffects() { return m_skillEffects; }
    void updateSkillEffects(float dt);
    void decrementSkillCount(int type);
    float regeneSkillRate() const;
    int poisonSkillValue() const;
    float confuSkillRate() const;
    float getCounterDamageRate() const;
    bool checkIgnoreDamage(int attribute) const;
    int checkIgnoreDamageByAttackType(bool isNormal, int damage);
    bool checkAttackFailed() const;
    bool canSkillGo() const;
    bool canSpritting() const;

    // Stats with leader skills, then with status effects.
    int getMaxHP_withSkill() const;
    int getAttackWithLS() const;
    int getDefenseWithLS() const;
    int getSpeedWithLS() const;
    int getLuckWithLS() const;
    int getAttackWithSkill() const;
    int getDefenseWithSkill() const;
    int getSpeedWithSkill() const;
    int getAttributeWithSkill(bool defenderView) const;
    void addCardStatus3(int lifePct, int attackPct, int defencePct);

    // ---- Enemy turns, skills and possession ----
    // The enemy's patterns by remaining life and its first-strike patterns (AttackPatternInfos); retained.
    CCArray* getAttackPatterns() const { return m_attackPatterns; }
    void setAttackPatterns(CCArray* patterns) { m_attackPatterns = patterns; }
    CCArray* getFirstAttacks() const { return m_firstAttacks; }
    void setFirstAttacks(CCArray* patterns) { m_firstAttacks = patterns; }
    // The enemy's next turn (none without a pattern its life reaches, or when the drawn group is empty).
    EnemyActions* getAttackPattern();
    EnemyActions* getFirstAttack();
    // The next turn within the current pattern; back to 0 when life crosses a pattern's threshold.
    int turnCounter = 0;
    // Player slots the running normal attack still aims at, and the targets of a multi-hit skill.
    std::deque<int> targetSlots;
    std::deque<BattleCard*> repeatTargets;
    // Reads the skill record, its extensions and the skill maximum from the tables.
    void load();

    // Resume file: the card's stream form.
    void serialize(ByteStream& stream) const;
    // False when the stream is short or damaged, or a gauge or time is not a finite number.
    bool deserialize(ByteStream& stream);

private:
    void restartTurnsOnThreshold(int oldHP);
    bool isRunning() const;
    // The percent points the card's effects (and its slot's) add to one stat; stat 0 attack, 1 defence, 2 speed.
    int effectPercent(int stat) const;
    int largestParam(int type, int param) const;
    // What the speed-and-luck leader skills that take this youkai add, by their parameter.
    int leaderSkillBonus(int param) const;

    CardBattleModel* m_battle = nullptr;
    CardSlot* m_slot = nullptr;
    BattleCard* m_attackTargetCard = nullptr;
    CardSlot* m_attackTargetSlot = nullptr;
    EnemyAction* m_chargeAttackInfo = nullptr;
    std::vector<SkillEffect> m_skillEffects;
    float m_maxSkill = -1.f;
    SkillEffect m_skill;
    bool m_nearDeath = false;
    bool m_nearDeathExpired = false;
    bool m_dying = false;
    std::int64_t m_fellAt = -1;
    float m_nearDeathTimer = 0.f;
    CCRefPtr<CCArray> m_attackPatterns;
    CCRefPtr<CCArray> m_firstAttacks;
};
