#pragma once
// The battle's state apart from drawing: the twelve slots, the cards on the field, the attack queue,
// the round counters, the state flags, the leader skills and the one timeline every wait runs on. The
// battle layer holds one and calls these members by the names its own code uses.

#include "BattleCard.h"
#include "BattleFlowHooks.h"
#include "BattleProperty.h"
#include "BattleResume.h"
#include "BattleTimeline.h"
#include "CardSlot.h"
#include "LeaderSkillEffect.h"
#include "TutorialScript.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleSkillView;
class CCArray;
class EnemyAction;
struct BattleSetup;
class EnemyActions;
class EnemyInfo;
class ServerObject;

class CardBattleModel {
public:
    static constexpr int kSlotCount = 12;
    static constexpr int kFirstEnemySlot = 6;
    // The player slot of each of the ten party positions (0 leader, 1-4 members, 5-8 reserves, 9 the
    // helper); -1 for the reserves, who wait for their buttons.
    static int partySlot(int position);

    CardBattleModel();
    ~CardBattleModel();
    CardBattleModel(const CardBattleModel&) = delete;
    CardBattleModel& operator=(const CardBattleModel&) = delete;

    LV_BATTLE_PROPERTY(bool, CountUpContinueSeq, false)
    LV_BATTLE_PROPERTY(bool, BattleEnd, false)
    LV_BATTLE_PROPERTY(bool, SoulSelecting, false)
    LV_BATTLE_PROPERTY(bool, SkillSelecting, false)
    LV_BATTLE_PROPERTY(bool, AnyoneActing, false)
    LV_BATTLE_PROPERTY(bool, TrueAttacking, false)
    LV_BATTLE_PROPERTY(bool, EnemyAttacking, false)
    LV_BATTLE_PROPERTY(bool, RoundProceeding, false)
    LV_BATTLE_PROPERTY(bool, ComboIn, false)
    LV_BATTLE_PROPERTY(bool, NeedPause, false)
    LV_BATTLE_PROPERTY(bool, PrologueFlag, false)
    LV_BATTLE_PROPERTY(bool, Fusioning, false)

public:
    // Which scripted tutorial battle this is (1 or 2), 0 for any other, and the script's step.
    int tutorialBattle = 0;
    int battleTutorialPhase = 0;
    // ---- Tutorial script: the scripted battles' events ----
    // An event of the fight for the tutorial script: the phase moves on, the frozen field and the open
    // popup follow, and the step's popup comes after its delay if it still applies then. Nothing happens
    // outside a tutorial battle.
    void tutorialEvent(TutorialScript::Event event, const std::string& cardId = {});
    // The gauge lessons: a youkai's soul or skill gauge full while no action runs.
    void tutorialGaugeEvents();
    // ---- Leader skills at a round's start ----
    // Kind 5 heals every living youkai and fills its gauges by its percentages; kind 9 recomputes the
    // stat bonuses for the new round while the round is below its limit. Each plays its effect.
    void roundStartLeaderSkills();

    int roundIndex = -1;
    int comboCount = 0;
    int maxDamage = 0;
    // App settings "102" (the critical-hit formula) and "103" (the defence rate).
    int CriticalCalcType = 0;
    int DefenseCalcType = 0;
    // The enemy action being carried out, for the enemy skill formulas; held while it is, like its turn.
    CCRefPtr<EnemyAction> currentEnemyAction;
    int possessionCount = 0;
    // Effect animations of the running action still due to end.
    int pendingEffectCount = 0;
    int movementCount = 0;
    float actionDelay = 0.f;
    float firstAttackWait = 0.f;
    float openingWait = 0.f;
    // The enemy that strikes first in this round, and the action of an enemy turn being carried out.
    BattleCard* firstAttacker = nullptr;
    int enemyActionIndex = 0;
    std::array<bool, 4> reserveAvailable{};
    // The reserve buttons as they were at creation, which a continue restores.
    std::array<bool, 4> reserveInitial{};
    std::vector<LeaderSkillEffect> leaderSkillEffects;

    BattleTimeline& timeline() { return m_timeline; }
    CardSlot& slot(int index) { return m_slots[static_cast<std::size_t>(index)]; }

    // A new card standing in this battle, owned by it until removeCard.
    BattleCard* createCard();
    const std::vector<BattleCard*>& getYoukais() const { return m_youkais; }
    const std::vector<BattleCard*>& getEnemies() const { return m_enemies; }
    BattleCard* getTargetEnemy() const { return m_targetEnemy; }
    void setTargetEnemy(BattleCard* card) { m_targetEnemy = card; }

    void setYoukaiSlots(CardSlot* slot, BattleCard* card);
    void addYoukaisArray(BattleCard* card, bool keepLife);
    // Enemy i of a stage stands in slot 6 + i (its SlotNo is i), shown at (x, y); a seventh and later
    // are not placed (false). Every enemy enters the field here, so whoever draws it always hears of it.
    bool addEnemy(BattleCard* card, int index, float x = 0.f, float y = 0.f);
    bool isValidCard(const BattleCard* card) const;
    void removeCard(BattleCard* card, bool resetStatus);
    // Frees the removed cards that no waiting callback was scheduled for while they stood (each frame).
    void releaseRemovedCards();
    void endDeadAnime(BattleCard* card) { removeCard(card, true); }

    // Attack queue.
    const std::deque<BattleCard*>& getAttackQueue() const { return m_attackQueue; }
    void addAttackQueue(BattleCard* card);
    void removeCard_fromAttackQueue(BattleCard* card);
    void removeEnemy_fromAttackQueue();
    // The queue's head when it may act now (it stays at the head until its action ends); null when
    // nothing may start this frame. A head that may not act is dropped.
    BattleCard* nextActor();
    void removeQueueHead(BattleCard* card);

    // Whether gauges, effects and near-death times move this frame.
    bool isRunning() const;
    // The scripted tutorial holds the field in these steps.
    bool isHeldByTutorial() const;

    // Stages: the set-up's array of BattleStageInfo, retained.
    void setStages(CCArray* stages);
    bool roundValid(int index) const;
    int stageCount() const;
    int checkBossFlag(int index) const;
    bool checkFirstAttack(int index) const;

    // A stage's enemy made into a card of this battle (not yet placed).
    BattleCard* createEnemy(const EnemyInfo& row);
    // Among living bosses those lowest in life, one drawn at random; with none, a random living enemy;
    // with no living enemy, none.
    BattleCard* getOneBoss() const;
    void killAllZakoEnemy();

    // Cleansing: every effect on the card whose skill type helps its bearer (buffs) or harms it (not
    // buffs) leaves, and stone in both cases. A type the skill-type table lacks counts as harmful.
    void removeSkillStatus(BattleCard* card, bool buffs);

    // Leader skills.
    void addLeaderSkill(int id);
    void resetCardStatus3(bool keepLife);
    // Whether a leader skill's target selector (10 every youkai, 11-15 one base attribute) takes the card.
    static bool selectorMatches(int selector, const BattleCard& card);

    // Damage. An attribute outside 1-5 is even against everything.
    int checkJanken(int attackAttribute, BattleCard* defender, bool consume);
    float getJankenRates(const BattleCard* attacker, int attackAttribute, BattleCard* defender, bool consume);
    float getDefenseRate() const { return DefenseCalcType == 1 ? 2.f : 4.f; }
    float getComboRate() const;
    float damageReduction(const BattleCard* attacker, const BattleCard* defender, float damage) const;
    int calcDamage(BattleCard* attacker, BattleCard* defender, bool* critical, bool useAttributes);
    int calcSkillDamage(BattleCard* user, BattleCard* target, bool* critical);
    int calcEnemySkillDamage(BattleCard* user, BattleCard* target, float rate);
    int calcHyouiBombDamage(BattleCard* user, BattleCard* target, float rate);
    void calcCounterDamage(BattleCard* attacker, BattleCard* defender, bool isSkill, int attackAttribute);
    // The life a poisoned card lost after its own action (0 when it carries no poison).
    int calcPoisonDamage(BattleCard* card);
    // The counter damage summed since the last call and the card it was dealt to; the total is cleared.
    struct CounterDamage {
        int total = 0;
        BattleCard* card = nullptr;
    };
    CounterDamage takeCounterDamage();
    // Every frame: the counter damage summed since the last frame, shown once at the card it was dealt to.
    void showCounterDamage();

    // The attack cycle.
    BattleCard* actingCard = nullptr;
    BattleCard* selectedCard = nullptr;
    bool autoAttack = false;
    // What the player collected: 0 money, 1-5 normal and 11-16 high materials by element, 20/21 souls.
    std::array<int, 30> dropTotals{};
    // Heal figures waiting to be shown, one entry per card, summed.
    std::vector<std::pair<BattleCard*, int>> healPool;

    bool isAliveCard(const BattleCard* card) const { return isValidCard(card) && card->getNowHP() > 0; }
    BattleCard* choiceOneEnemy() const;
    std::vector<BattleCard*> getAliveEnemies(int attribute) const;
    // Filtered by attribute when only it is given, by species when only it is; both give nothing.
    std::vector<BattleCard*> getAliveYoukais(int attribute, int species) const;
    int getAttackCountWithSkill(const BattleCard* card) const;
    void addHealNum(int amount, BattleCard* card);

    // A normal attack's hit, at its reach moment: damage, the attacker's gains, drain, regeneration,
    // poison, counter and the leader heals on criticals. What the layer shows of it comes back.
    using Hit = BattleHit;
    Hit reachAttack(BattleCard* attacker);
    // Closes an action: the user's countdowns, gauges, counters and flags. True when a countdown ran out
    // and the user fell.
    bool endAction();
    // After a character animation: a card at 0 life dies (an enemy, with its drops and the leader heals
    // on an enemy's death) or enters near death (a youkai, once, with a full soul gauge).
    void endCharaAnime(BattleCard* card);
    // The one way into the death step: every card at 0 life that is neither dying nor in near death
    // enters endCharaAnime once its damage pose (counted from its fall) has played, whatever took its
    // life. Runs at the end of each frame.
    void sweepFallen();
    // How long a card's damage pose lasts, in frames.
    int damagePoseFrames(const BattleCard& card);

    // The frame loop, the end check and the hand-over to the result.
    float comboTimer = 0.f;
    // The kill chain of ranking battles.
    bool ranking = false;
    int killCombo = 0;
    float killComboTimer = 0.f;
    int killComboDefeatPoints = 0;
    int killComboBonusPoints = 0;
    int defeatPointTotal = 0;
    static constexpr int kMaxKillCombo = 7;
    static constexpr float kKillChainTime = 5.f;
    // Who shows the battle (not owned); none: nothing is shown and nothing answers.
    void setHooks(BattleFlowHooks* hooks);
    BattleFlowHooks& hooks() const { return *m_hooks; }
    // One frame of the battle's clock, dt in seconds: the round-start waits, the next queued action,
    // the skill combo's window, the kill chain, the field effects and the end check.
    void battleUpdate(float dt);
    // One frame of 1/30 s: every card's own update, the battle update, then the timeline.
    static constexpr float kFrameSeconds = 1.f / BattleTimeline::kFramesPerSecond;
    void frame();
    void checkBattleEnd();
    // An enemy fell (null: restoring a chain, nothing changes); the chain's points follow the rate table.
    void kickKillCombo(const BattleCard* card);
    // Banks the open chain's points and closes it.
    void calcKillCombo();
    void updateKillCombo(float dt);
    // The round start chain: the background, the opening placement of the party (first round only), the
    // round animation, then the stage's enemies and the round-start waits.
    static constexpr float kPlacementStep = 0.2333f;
    static constexpr float kRoundAnimationDelay = 0.2f;
    static constexpr float kRoundStartWait = 2.5f;
    static constexpr int kOpeningPositions[6] = {0, 1, 2, 3, 4, 9};
    void kickRoundStart();
    void tunStartAnim();
    void endBattleTurnEffect();
    void setupRound();
    // Places the youkai of a party position in its slot; false when nothing is placed.
    bool setupYoukai_(int position);
    void setupYoukaiEnd() { setPrologueFlag(false); }
    // A youkai of the battle made from its master row; none when the id is empty or has no row.
    BattleCard* createYoukai(const std::string& id, int level, int bondLevel, int skillLevel, int addLevel,
                             int bonusNum, int skillExtensionNum);
    // A reserve button: its youkai into the first free player slot (every press counts as a move). The
    // youkai called in, or none.
    BattleCard* checkReserveYoukai(int button);
    // The end of a possession entry: the card joins the field.
    void cardWorldIn(BattleCard* card);
    // A card's death started: it leaves the field when its death animation has played.
    void cardDying(BattleCard* card);
    // A defeated enemy's youkai soul: counted, a rare one (rarity above 2) apart, when it has flown into
    // the soul counter.
    static constexpr float kSoulDropWait = 1.3333f;
    static constexpr float kDropFlight = 0.5f;
    void kickSoulDrop(int youkaiId);
    static bool isRareSoul(int youkaiId);
    // Seconds an enemy's death animation lasts by its size.
    static float enemyDeathSeconds(int size);
    // The card animation of a card (its character artwork) and its scenes.
    static std::string cardAnimation(const BattleCard& card);

    // The youkai attack cycle.
    bool youkaiAction(BattleCard* card);
    void autoAttackTrigger();
    // Switching automatic attack on makes a youkai waiting for a target strike at once.
    void setAutoAttack(bool on);
    bool battle_01(BattleCard* card);
    void kicKAttack2(BattleCard* card);
    void cardEndAttack(BattleCard* card);
    void endAttack(BattleCard* card);
    // endAction and what follows it: every youkai back to its pose, the resume file, a pending long press.
    void finishAction();

    // A new battle from its set-up: the tutorial, the formulas, the kill chain, the stages of the hub's
    // battle, the residence bonuses, the tunables, the leader skills and the reserve buttons; then the
    // party's entry and round 1 after kFirstRoundDelay.
    static constexpr float kFirstRoundDelay = 1.5f;
    void startBattle(const BattleSetup& setup);
    // The won battle's hand-over to the result scene: a ranking battle's counters into the hub's battle,
    // and the status after the battle.
    void handOverWin() const;

    // Six strings per player slot 0-5: the youkai's id, then its maximum life, attack, defence, speed and
    // luck with the leader skills; "-1" six times for an empty slot.
    std::vector<std::string> statusAfterBattle() const;
    // ---- Enemy turns, skills and possession ----
public:
    BattleCard* skillTarget = nullptr;
    BattleCard* hyouiTarget = nullptr;
    // Held while it is acted on: the turn a caller hands over may have no other owner.
    CCRefPtr<EnemyActions> currentEnemyActions;
    bool greatPossession = false;
    // Setting 1: ask before a possession.
    bool hyouiConfirm = true;
    // The running enemy skill as copied when its message ends: type, param1 .. param9, effect number.
    SkillEffect enemySkill;

    // An enemy turn goes on with its next action (true), or the turn is over.
    bool continueEnemyTurn();
    // Whether the skill-type table marks the type an attack (attack_type 1).
    static bool isAttackSkillType(int skillType);

    // Enemy turns.
    BattleCard* getFirstAttackEnemy() const;
    bool DoEnemyAttack(BattleCard* enemy, EnemyActions* actions);
    bool enemyAttack(BattleCard* enemy);
    void beginEnemyAttack();

    // Youkai skills.
    void battle_02(BattleCard* card);
    void kickSkill();
    void endSkillDialogIn();
    void skillMenu();
    void endSkillDialogOut();
    // The cards a skill of the user may be aimed at, lifted while the board waits.
    std::vector<BattleCard*> getSkillTargets(BattleCard* user) const;
    void triggerSkill();
    void endSkillCutin();
    void applySkillEffet(BattleCard* user);
    // Plays an effect animation on a card, a slot or centred (both null) and times its hits on the
    // timeline: perHit at each hit marker, onEnd at its end.
    void callSkillEffect(int effectNum, BattleCard* card, CardSlot* at, std::function<void()> perHit,
                         std::function<void()> onEnd);
    // The hits of an attack skill: on its one target, or on every living enemy at each hit.
    void attackTimingCB(BattleCard* user, BattleCard* target);
    void attackTimingAllCB(BattleCard* user);
    void skillDamage(BattleCard* user, BattleCard* target);
    void attackTimingApplySkillEff(BattleCard* target, const SkillEffect& record);
    void youkaiSkillEndCB();
    // A skill is over: the combo display goes out and the combo's window may take the next skill.
    void youkaiSkillEnd();
    // The next target of a multi-hit skill's strike: a fallen one replaced (the aimed enemy for param1 0,
    // else a random living one); none ends the strikes and clears the queue.
    BattleCard* takeRepeatTarget(BattleCard* user);

    // Enemy skills.
    void kickEnemySkill();
    void enemySkillCutinEnterEnd();
    void enemySkillCutinWaitEnd();
    void enemySkillCutinExitEnd();
    void applyEnemySkill();
    // A target of an enemy skill: a player slot (whatever stands there) or a card.
    struct SkillTarget {
        CardSlot* slot = nullptr;
        BattleCard* card = nullptr;
        BattleCard* hitCard() const;
    };
    std::vector<SkillTarget> getEnemySkillTargets();
    std::vector<SkillTarget> getEnemySkillTargets_2() const;
    void enemySkillDamage(BattleCard* user, const SkillTarget& target, float rate);
    void enemySkill_113(BattleCard* target);
    void enemySkill_114(BattleCard* target);
    void enemySkill_115(BattleCard* target);
    // Indexes within the stage of the enemies that may be revived.
    std::vector<int> getResurrectionTargets() const;
    void enemySkillEndCB();

    // Soul and possession.
    static std::string possessionId(const BattleCard& card);
    // The form the source's soul makes of the target: master id, levels, bond, bonus, skill values.
    struct MergedForm {
        std::string id;
        int level = 0, addLevel = 0, bondLevel = 0, bonusNum = 0, skillLevel = 0, skillExtensionNum = 0;
    };
    static MergedForm mergedForm(const BattleCard& source, const BattleCard& target, bool great);
    void battle_03(BattleCard* card);
    // The soul released over a card (null for none): true when the possession starts.
    bool spirittingEnded(BattleCard* target);
    void endSpirittingCancel();
    bool hyouiTrigger();
    void endHyouiDialogIn();
    // The board's buttons: 164 confirms, 443 cancels.
    void hyouiMenu(int tag);
    void endHyouiDialogOut();
    // The great possession's chance in percent, then the cut-in.
    static int greatPossessionChance(const BattleCard& source, const BattleCard& target);
    void kickHyouiCutin();
    void endHyouiCutin();
    // The possession bomb of one leader effect of kind 6 for the entering youkai.
    void hyouiBombCallSkillEffect(BattleCard* youkai, const LeaderSkillEffect& effect);
    void hyouiBombDamage(BattleCard* youkai, BattleCard* enemy, float rate);
    void hyouiBombEndCB();
    // Youkai skills' and possession's drawing: the special quest's virtue key the youkai's stats take in
    // this battle (empty outside special quests).
    static std::string specialQuestVirtue();

private:
    // Waits for a scene of an animation on the timeline, then runs onEnd.
    void afterScene(const std::string& animation, int scene, std::function<void()> onEnd);
    // The user's frame shows and its skill action ends (nothing was hit or nothing is left to play).
    void finishEnemySkill();
    // Status effects of an enemy skill, centred or one animation per target; none played ends the action.
    void playEnemySkillOn(const std::vector<SkillTarget>& targets, bool centred, std::function<void(const SkillTarget&)> perHit);
    void addEnemySkillStatus(BattleCard* card, int type, int paramCount, float time, bool replace);
    // The one effect animation of a youkai skill, ending in youkaiSkillEndCB.
    void playYoukaiSkill(BattleCard* user, BattleCard* on, std::function<void()> perHit);
    // A skill that plays nothing ends at once.
    void endSkillNow();
    EnemyAction* m_substituteAction = nullptr;
    BattleCard* m_boardCard = nullptr;

public:
    // Resume file, pause menu, give up and continue
    friend class BattleResume;
    // 0 none; 1 the server refused the continue (its message, then the title); 2 the request failed
    // (the default text, then the request again).
    int continueErrorKind = 0;
    std::string continueErrorMessage;
    // After a continue has placed the party again: full action, skill and soul gauges for every youkai,
    // and the reserve buttons of the battle's start.
    void refillAfterContinue();
    // A continue: every youkai leaves, the party is placed again as at the opening and refilled.
    void continueDo();
    // The server's answer to the continue request (null: no answer): granted, the battle goes on with
    // the party placed again and the save file written; refused, the error kind and message are set.
    void continueReplied(const ServerObject* reply);
    // A battle read back from its resume file (a damaged or other version's file changes nothing): the
    // opening does not run, the youkai wait a moment before they act, and a continue already paid for in
    // the shop is applied once. The result of the read.
    static constexpr float kResumedActionDelay = 1.f;
    BattleResume::Result resume(const std::string& bytes, int appVersion, BattleResume::Layout* layout);
    // The tap on a won battle's ending: the result is the win and the battle's screen goes.
    void winTapped();
    // The loss is final (no continue offered, the offer declined, or the battle given up): only now is
    // the result told, since a fallen party that continues has not lost.
    void defeatDecided();

private:
    void healByLeaderSkill(BattleCard* card, int lifePct, int skillPct, int soulPct);
    // The end common to the hits that a card's own attack deals: leader reduction, at least 1, attribute
    // immunity, the defender's cuts and stones, the attacker's failure, the largest damage.
    int finishAttackDamage(BattleCard* attacker, BattleCard* defender, float raw, bool isNormal, bool immunity);
    void applyLeaderSkill(const LeaderSkillEffect& effect, BattleCard& card, float lifeRatio, int maxRankShare,
                          int alive);

    std::array<CardSlot, kSlotCount> m_slots;
    std::vector<std::unique_ptr<BattleCard>> m_cards;
    // Cards off the field whose memory waits for the callbacks scheduled before they left (numbered
    // below lastCallback).
    struct RemovedCard {
        std::uint64_t lastCallback;
        std::unique_ptr<BattleCard> card;
    };
    std::vector<RemovedCard> m_removedCards;
    std::vector<BattleCard*> m_youkais;
    std::vector<BattleCard*> m_enemies;
    std::deque<BattleCard*> m_attackQueue;
    BattleCard* m_targetEnemy = nullptr;
    CCArray* m_stages = nullptr;
    CounterDamage m_counter;
    BattleTimeline m_timeline;
    BattleFlowHooks* m_hooks;
};
