// The battle's timed sequences: the round start chain, the placement of youkai (the opening, the reserve
// buttons, a possession's end), the youkai attack cycle and the deaths. Each wait is a frame count on the
// battle's timeline: a fixed delay, or the length of the animation scene it waits for.

#include "BattleRules.h"
#include "BattleSetup.h"
#include "BattleTunables.h"
#include "CCValue.h"
#include "BattleStageInfo.h"
#include "BattleInfo.h"
#include "CardBattleModel.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "EnemyInfo.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestInfos.h"

#include <algorithm>

namespace {

// Scene numbers within battle_round. tunStartAnim maps checkBossFlag's 1, 2 and 4 to Boss, Kind2
// and Kind4; every other value shows the round number with one or two digits.
constexpr int kRoundSceneNumber = 0, kRoundSceneTwoDigits = 1, kRoundSceneBoss = 2, kRoundSceneKind2 = 3,
              kRoundSceneKind4 = 4;
constexpr const char* kRoundAnimation = "battle_round";
// Scene numbers within the animation that cardAnimation names for a card. Their lengths set how
// long a fallen card holds its damage pose and how long a youkai's death lasts.
constexpr int kEnemyDamageScene = 3, kYoukaiDamageScene = 4, kYoukaiDeathScene = 6;

// The scripted tutorial stages' enemies, built in place of the server's rows.
struct ScriptedEnemy {
    int level;
    const char *prefix, *name, *kana;
    int x, y;
    const char* id;
    int attribute, size, maxLife, life, attack, defence, speed;
    int materialKind, materialAmount;
    const char* dropId;
    bool attackScaled, defenceScaled;
};
// Indexed by tutorialBattle - 1, so only battles 1 and 2 have rows here. Row order is also slot
// order, and the first enemy of a pair becomes the initial target.
constexpr ScriptedEnemy kTutorialEnemies[2][2] = {
    {{1, "子式甲機", "葉", "YOU", 220, 869, "900010", 1, 0, 40, 40, 1, 1, 10, 1, 30, "", true, true},
     {4, "子式甲機", "SHIZUKU", "SHIZUKU", 420, 869, "900050", 5, 0, 60, 60, 160, 55, 80, 5, 0, "100030", true, true}},
    {{2, "自動偵查", "紫光", "SHIKOU", 185, 869, "900450", 4, 0, 60, 60, 10, 0, 40, 4, 30, "", true, false},
     {6, "巳式轉車", "流", "NAGARE", 435, 869, "900101", 5, 1, 250, 250, 85, 29, 80, 5, 0, "100030", true, true}},
};

// Turns a scripted enemy into the same row type the stages supply, so setupRound treats both
// alike. Calculation type 1 raises attack by 1.2 and halves defence, and the casts drop the
// fraction: attack 160 becomes 192, defence 55 becomes 27 (from 27.5), and attack 1 stays 1.
EnemyInfo* scriptedRow(const ScriptedEnemy& e, int defenseCalcType) {
    const float f = defenseCalcType == 1 ? 1.2f : 1.f, g = defenseCalcType == 1 ? 0.5f : 1.f;
    EnemyInfo* row = EnemyInfo::create();
    row->setLevel(e.level);
    row->setPrefix(e.prefix);
    row->setName(e.name);
    row->setKanaName(e.kana);
    row->setXCoord(e.x);
    row->setYCoord(e.y);
    row->setEnemyId(e.id);
    row->setAttribute(e.attribute);
    row->setSize(e.size);
    row->setMaxLife(e.maxLife);
    row->setLife(e.life);
    row->setAttack(e.attackScaled ? static_cast<int>(static_cast<float>(e.attack) * f) : e.attack);
    row->setDefense(e.defenceScaled ? static_cast<int>(static_cast<float>(e.defence) * g) : e.defence);
    row->setSpeed(e.speed);
    row->setMaterialAttribute(e.materialKind);
    row->setMaterialAmount(e.materialAmount);
    row->setDropCharacterId(e.dropId);
    row->setDropCharacterLevel(e.dropId[0] ? 1 : 0);
    return row;
}

// The tutorial battles' youkai by party position.
const char* tutorialYoukai(int battle, int position) {
    // Positions without a youkai give null, which setupYoukai_ takes as nothing to place. Position
    // 1 is filled in battle 2 only.
    if (position == 0) return "100280";
    if (position == 9) return "100530";
    if (position == 1 && battle == 2) return "100030";
    return nullptr;
}

// Null when there is no party, the position is out of range or the entry has another type. The
// sign is tested before the unsigned cast, which would turn a negative position into a huge index.
MyPartyDetail* partyDetail(int position) {
    MyParty* party = GameManager::sharedGameManager()->getBattleParty();
    CCArray* details = party ? party->getPartyDetails() : nullptr;
    if (!details || position < 0 || static_cast<unsigned>(position) >= details->count()) return nullptr;
    return dynamic_cast<MyPartyDetail*>(details->objectAtIndex(static_cast<unsigned>(position)));
}

}  // namespace

// ---- A new battle ----

void CardBattleModel::startBattle(const BattleSetup& setup) {
    GameManager* hub = GameManager::sharedGameManager();
    tutorialBattle = setup.tutorialBattle;
    battleTutorialPhase = setup.tutorialBattle == 2 ? 10 : 0;
    CriticalCalcType = setup.criticalCalcType;
    DefenseCalcType = setup.defenseCalcType;
    autoAttack = setup.autoAttack;
    ranking = setup.ranking;
    BattleInfo* info = hub->getBattleInfo();
    setStages(info ? info->getBattleStages() : nullptr);
    // The rates must be read before the first placements, because giveStartBonus takes them from
    // this shared store.
    BattleSetup::readMansionRates(*hub);
    BattleTunables::current().load(hub->getConfigs());
    leaderSkillEffects.clear();
    for (int id : setup.leaderSkillIds) addLeaderSkill(id);
    // The card numbers go into storage shared through BattleSetup, where checkReserveYoukai looks
    // them up. The model keeps the availability twice: the current state, cleared as buttons are
    // used, and the state at the start.
    for (std::size_t i = 0; i < setup.reserves.size(); ++i) {
        BattleSetup::reserveCardNos()[i] = setup.reserves[i].cardNo;
        reserveAvailable[i] = reserveInitial[i] = setup.reserves[i].available;
    }
    // While this flag is set, setupYoukai_ gives each placed youkai its starting skill and soul,
    // and checkReserveYoukai refuses every button.
    setPrologueFlag(true);
    // -1 means no round has been entered yet. kickRoundStart places the party only at this value,
    // and endBattleTurnEffect raises it to 0 for the first round.
    roundIndex = -1;
    setRoundProceeding(true);
    m_timeline.afterSeconds(kFirstRoundDelay, [this] { kickRoundStart(); });
    tutorialEvent(TutorialScript::Event::Created);
}

// Copies the model's totals to the hub. The ranking figures are written only in a ranking battle
// with a BattleInfo, while the status list is replaced each time.
void CardBattleModel::handOverWin() const {
    GameManager* hub = GameManager::sharedGameManager();
    if (BattleInfo* info = hub->getBattleInfo(); info && ranking) {
        info->setDefeatPoint(defeatPointTotal);
        info->setMaxDamage(maxDamage);
        info->setMovementCount(movementCount);
    }
    CCArray* status = CCArray::create();
    for (const std::string& s : statusAfterBattle()) status->addObject(CCString::create(s));
    hub->setStatusAfterBattle(status);
}

// ---- Rounds ----

void CardBattleModel::kickRoundStart() {
    setRoundProceeding(true);
    m_hooks->roundBackground();
    if (roundIndex == -1) {
        // The opening youkai appear one step apart, the first after one step and the sixth after
        // six. setupYoukaiEnd is scheduled last, for the same frame as the sixth placement.
        const int step = BattleTimeline::framesFor(kPlacementStep);
        for (int i = 0; i < 6; ++i)
            m_timeline.after(step * (i + 1), [this, i] { setupYoukai_(kOpeningPositions[i]); });
        m_timeline.after(step * 6, [this] { setupYoukaiEnd(); });
    }
    m_timeline.afterSeconds(kRoundAnimationDelay, [this] { tunStartAnim(); });
}

// Runs before roundIndex moves on, so the coming round is roundIndex + 1 counted from 0, and its
// displayed number is roundIndex + 2. For the first round, with roundIndex -1, these are 0 and 1.
void CardBattleModel::tunStartAnim() {
    const int next = roundIndex + 1;
    if (roundValid(next)) m_hooks->updateRoundIndicator(next + 1);
    const int kind = checkBossFlag(next);
    int scene = kRoundSceneNumber, units = -1, tens = -1, voice = 0;
    if (kind == 2) {
        scene = kRoundSceneKind2;
    } else if (kind == 4) {
        scene = kRoundSceneKind4;
    } else if (kind == 1) {
        scene = kRoundSceneBoss;
        // This draw is made for a boss round only. It takes a number from the battle's random
        // source, so adding, removing or moving it can shift later draws in a replay with the same
        // seed.
        voice = battle::uniform() < 0.5 ? 14 : 15;
    } else {
        // With roundIndex 11 the number is 13: units 3, tens 1. From 100 on, both digits stay -1
        // and the two-digit scene plays without a number.
        const int n = roundIndex + 2;
        if (n <= 9) {
            units = n;
        } else if (n <= 99) {
            scene = kRoundSceneTwoDigits;
            units = n % 10;
            tens = n / 10;
        } else {
            scene = kRoundSceneTwoDigits;
        }
    }
    m_hooks->roundAnimation(scene, units, tens, voice);
    // Only one of the two waits is set. setupRound later reads a positive firstAttackWait as the
    // sign that this round opens with a first strike.
    if (checkFirstAttack(next))
        firstAttackWait = kRoundStartWait;
    else
        openingWait = kRoundStartWait;
    // The round is entered only when its animation has ended, so the enemies are not created while
    // the round number is still showing.
    m_timeline.after(m_hooks->sceneFrames(kRoundAnimation, scene), [this] { endBattleTurnEffect(); });
}

void CardBattleModel::endBattleTurnEffect() {
    m_hooks->roundAnimationEnded();
    // Everything below works on the new index. Past the last round no field is set up, yet the
    // proceeding flag is still cleared so that the round change ends.
    ++roundIndex;
    if (roundValid(roundIndex)) {
        calcKillCombo();
        setupRound();
        roundStartLeaderSkills();
        GameTrace::battleRound(roundIndex + 1);
    }
    setRoundProceeding(false);
}

void CardBattleModel::setupRound() {
    std::vector<EnemyInfo*> rows;
    if (tutorialBattle == 1 || tutorialBattle == 2) {
        for (const ScriptedEnemy& e : kTutorialEnemies[tutorialBattle - 1]) rows.push_back(scriptedRow(e, DefenseCalcType));
    } else if (m_stages && roundIndex >= 0 && roundIndex < static_cast<int>(m_stages->count())) {
        auto* stage = dynamic_cast<BattleStageInfo*>(m_stages->objectAtIndex(static_cast<unsigned>(roundIndex)));
        if (CCArray* enemies = stage ? stage->getEnemies() : nullptr)
            for (CCObject* o : *enemies)
                if (auto* row = dynamic_cast<EnemyInfo*>(o)) rows.push_back(row);
    }
    BattleCard* striker = nullptr;
    // Rows beyond the number of enemy slots are left out. The striker is the first placed enemy
    // that has first attacks, even if later ones have them too.
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kSlotCount - kFirstEnemySlot); ++i) {
        BattleCard* card = createEnemy(*rows[i]);
        addEnemy(card, static_cast<int>(i), static_cast<float>(rows[i]->getXCoord()),
                 static_cast<float>(rows[i]->getYCoord()));
        if (!striker && rows[i]->getFirstAttacks() && rows[i]->getFirstAttacks()->count() > 0) striker = card;
    }
    if (!m_enemies.empty()) setTargetEnemy(m_enemies.front());
    // The striker's gauge is filled at once, so it need not wait for its turn to charge. Without a
    // first-strike round, or without an enemy that has first attacks, nobody is given this start.
    if (firstAttackWait > 0.f && striker) {
        firstAttacker = striker;
        striker->setNowATB(100.f);
    }
    tutorialEvent(TutorialScript::Event::RoundSetUp);
}

// ---- Youkai onto the field ----

std::string CardBattleModel::specialQuestVirtue() {
    // Gives the id of the special quest being fought, which createYoukai passes to the stat
    // lookups as the virtue key. Other battle types, and a quest that is not found, give an empty
    // key.
    GameManager* hub = GameManager::sharedGameManager();
    BattleInfo* info = hub->getBattleInfo();
    if (info && info->getBattleType() == BattleInfo::kBattleTypeSpecial)
        if (const SpecialQuestInfos* quests = hub->getSpecialQuests())
            if (const SpecialQuestInfo* quest = quests->getSpecialQuestInfoByDetailId(info->getQuestDetailId()))
                return quest->getid();
    return {};
}

// Builds a card from the character table without placing it; the callers put it in a slot and in
// the youkai list. An empty id, no table or an unknown id gives null before any card is created.
BattleCard* CardBattleModel::createYoukai(const std::string& id, int level, int bondLevel, int skillLevel,
                                          int addLevel, int bonusNum, int skillExtensionNum) {
    GameManager* hub = GameManager::sharedGameManager();
    const CharacterInfos* table = hub->getCharacters();
    const CharacterInfo* row = id.empty() || !table ? nullptr : table->getCharacterInfoById(id);
    if (!row) return nullptr;
    const std::string virtueKey = specialQuestVirtue();
    BattleCard* c = createCard();
    c->setType(BattleCard::kYoukai);
    c->setLevel(level);
    c->setAddLevel(addLevel);
    c->setBondLevel(bondLevel);
    c->setSkillLevel(skillLevel);
    c->setSkillExtensionNum(skillExtensionNum);
    c->setBonusNum(bonusNum);
    c->setID(id);
    c->setHyouiID(row->getpossession_id());
    c->setHyouiFlag(row->getpossession_flag());
    c->setVirtue(row->hasVirtue(virtueKey));
    // The table is read at the sum of both levels, while the card keeps them apart: level 50 with
    // 5 added takes the stats of level 55 but still reports level 50.
    const int l = level + addLevel;
    c->setMaxHP(row->getLife(l, bondLevel, bonusNum, virtueKey));
    c->setAttack(row->getAttack(l, bonusNum, virtueKey));
    c->setDefense(row->getDefense(l, bonusNum, virtueKey));
    c->setSpeed(row->getSpeed(virtueKey));
    c->setLuck(row->getLuck(virtueKey));
    c->setAttribute(row->getattribute());
    c->setSpecies(row->getspecies());
    c->setRank(row->getrarity());
    c->setCost(row->getcost());
    c->setSkillID(row->getmst_skill_id());
    // Current life comes after the maximum life, levels and skill are set, so that
    // getMaxHP_withSkill works on a filled card.
    c->setNowHP(c->getMaxHP_withSkill());
    c->load();
    return c;
}

namespace {

BattleCard* youkaiOfCard(CardBattleModel& battle, const MyCharacter& youkai) {
    return battle.createYoukai(youkai.getCharacterId(), youkai.getLevel(), youkai.getBondLevel(),
                               youkai.getSkillLevel(), 0, youkai.getBonusNum(), youkai.getskill_extension_num());
}

// Sets the gauges to a share of their maximum and does not add to them. With a maximum of 100 and
// a rate of 0.2 the card starts at 20, whatever it held before.
void giveStartBonus(BattleCard& card) {
    const auto& rates = BattleSetup::mansionRates();
    card.setNowSkill(card.getMaxSkill() * rates.skillRate);
    card.setNowSoul(card.getMaxSoul() * rates.soulRate);
}

}  // namespace

// Returns false and changes nothing on the field when the position has no slot or yields no card.
// Tutorial battles use the scripted youkai and never look at the party; elsewhere card number "0"
// marks an empty position.
bool CardBattleModel::setupYoukai_(int position) {
    const int slotIndex = partySlot(position);
    if (slotIndex < 0) return false;
    BattleCard* card = nullptr;
    if (tutorialBattle != 0) {
        if (const char* id = tutorialYoukai(tutorialBattle, position)) card = createYoukai(id, 1, 1, 1, 0, 0, 0);
    } else if (MyPartyDetail* detail = partyDetail(position); detail && detail->getMyCardNo() != "0") {
        if (MyCharacter* youkai = detail->getMyCharacter()) card = youkaiOfCard(*this, *youkai);
    }
    if (!card) return false;
    setYoukaiSlots(&slot(slotIndex), card);
    addYoukaisArray(card, false);
    // Only placements during the opening get the bonus here. Reserve youkai get theirs in
    // checkReserveYoukai, which cannot run while the flag is set.
    if (m_PrologueFlag) giveStartBonus(*card);
    m_hooks->youkaiPlaced(card, false);
    return true;
}

// Calls the reserve youkai of a button into the first empty slot below the enemy slots. Null means
// that none came: the opening is still running, the button is invalid or used, the field is full,
// or its card could not be built.
BattleCard* CardBattleModel::checkReserveYoukai(int button) {
    if (m_PrologueFlag || button < 0 || button >= BattleSetup::kReserveButtons) return nullptr;
    const auto b = static_cast<std::size_t>(button);
    if (!reserveAvailable[b]) return nullptr;
    int free = -1;
    for (int i = 0; i < kFirstEnemySlot && free < 0; ++i)
        if (!slot(i).getCard()) free = i;
    ++movementCount;
    if (free < 0) return nullptr;
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    MyCharacter* youkai = box ? box->getMyCharacter(BattleSetup::reserveCardNos()[b]) : nullptr;
    BattleCard* card = youkai ? youkaiOfCard(*this, *youkai) : nullptr;
    if (!card) return nullptr;
    // The button is used up only once a card exists, so a failed lookup leaves it available.
    reserveAvailable[b] = false;
    setYoukaiSlots(&slot(free), card);
    addYoukaisArray(card, false);
    giveStartBonus(*card);
    m_hooks->youkaiPlaced(card, true);
    return card;
}

void CardBattleModel::cardWorldIn(BattleCard* card) {
    ++movementCount;
    addYoukaisArray(card, true);
    setFusioning(false);
    pendingEffectCount = 0;
    // A bonus that grows with the possessions is counted again at each entry, up to its limit.
    for (const LeaderSkillEffect& e : std::vector<LeaderSkillEffect>(leaderSkillEffects))
        if (e.kind == 3 && e.param(5) >= possessionCount) {
            // param(5) is the last possession count that still triggers this. With a limit of 3, a
            // possessionCount of 3 counts the bonus again and 4 does not.
            resetCardStatus3(false);
            m_hooks->skillEffect(e.effectNum, nullptr, nullptr);
        }
    // Each possession bomb ends the action when its animation ends; without one it ends now.
    bool bombed = false;
    for (const LeaderSkillEffect& e : std::vector<LeaderSkillEffect>(leaderSkillEffects))
        if (e.kind == 6 && isValidCard(card)) {
            hyouiBombCallSkillEffect(card, e);
            bombed = true;
        }
    tutorialEvent(TutorialScript::Event::PossessionEntryEnded);
    if (!bombed) finishAction();
}

// ---- Deaths ----

bool CardBattleModel::isRareSoul(int youkaiId) {
    // Rare means a rarity above 2. A youkai missing from the table counts as rarity 1, so its soul
    // is a common one.
    const CharacterInfos* table = GameManager::sharedGameManager()->getCharacters();
    const CharacterInfo* row = table ? table->getCharacterInfoById(std::to_string(youkaiId)) : nullptr;
    return (row ? row->getrarity() : 1) > 2;
}

void CardBattleModel::kickSoulDrop(int youkaiId) {
    const bool rare = isRareSoul(youkaiId);
    // Rarity is settled when the soul drops, but the total grows only after the wait and the
    // flight, together with the counter on screen. Entry 21 counts rare souls, entry 20 the
    // others.
    m_timeline.after(BattleTimeline::framesFor(kSoulDropWait) + BattleTimeline::framesFor(kDropFlight), [this, rare] {
        ++dropTotals[rare ? 21 : 20];
        m_hooks->soulCounted();
    });
}

// At 30 frames a second these are about 11, 15 and 40 frames. Every size other than 0 and 1 takes
// the longest.
float CardBattleModel::enemyDeathSeconds(int size) {
    if (size == 0) return 0.3667f;
    if (size == 1) return 0.5f;
    return 1.3333f;
}

std::string CardBattleModel::cardAnimation(const BattleCard& card) {
    if (card.getType() != BattleCard::kEnemy) return "Card_battle_player";
    // Boss flag 3 selects the extra-large animation whatever the card's size; kicKAttack2 makes
    // the same choice for the attack timing.
    if (card.getBossFlag() == 3) return "Card_battle_card_ene_XL";
    static const char* const kSizes[] = {"Card_battle_card_ene_S", "Card_battle_card_ene_M", "Card_battle_card_ene_L",
                                         "Card_battle_card_ene_XL"};
    // The clamp keeps an unexpected size within the four names, so a size of 5 uses the XL
    // animation.
    const int size = std::clamp(card.getSize(), 0, 3);
    return kSizes[size];
}

int CardBattleModel::damagePoseFrames(const BattleCard& card) {
    const int scene = card.getType() == BattleCard::kEnemy ? kEnemyDamageScene : kYoukaiDamageScene;
    return m_hooks->sceneFrames(cardAnimation(card), scene);
}

// Starts the death of cards whose damage pose has played out. It walks copies of both lists, so a
// card leaving the field during the sweep does not disturb the loop.
void CardBattleModel::sweepFallen() {
    const std::int64_t now = m_timeline.now();
    for (const auto* side : {&m_youkais, &m_enemies})
        for (BattleCard* card : std::vector<BattleCard*>(*side)) {
            // Cards already dying are skipped so that a death starts once. A youkai in near death
            // is also left alone, although its life is 0.
            if (!isValidCard(card) || card->getNowHP() > 0 || card->isDying()) continue;
            if (card->getType() == BattleCard::kYoukai && card->isNearDeath()) continue;
            // Life set to 0 outside the life changes (a restored field): the pose counts from now.
            if (card->fellAt() < 0) card->setFellAt(now);
            // A card that fell at frame 100 with a 12-frame pose passes this test from frame 112
            // on.
            if (now >= card->fellAt() + damagePoseFrames(*card)) endCharaAnime(card);
        }
}

// Only starts the death; the card stays valid until the wait ends. Enemies wait a fixed time by
// size, youkai the length of their death scene.
void CardBattleModel::cardDying(BattleCard* card) {
    m_hooks->cardDying(card);
    const int frames = card->getType() == BattleCard::kEnemy
                           ? BattleTimeline::framesFor(enemyDeathSeconds(card->getSize()))
                           : m_hooks->sceneFrames(cardAnimation(*card), kYoukaiDeathScene);
    m_timeline.after(frames, [this, card] {
        // The card may have been removed by other means during the wait. The removal hook runs
        // before endDeadAnime, while the card is still there for the view.
        if (!isValidCard(card)) return;
        m_hooks->cardRemoved(card);
        endDeadAnime(card);
    });
}

// ---- The youkai attack cycle ----

bool CardBattleModel::youkaiAction(BattleCard* card) {
    // With no enemy to attack the action does not start, and false is returned before any state
    // changes.
    if (!choiceOneEnemy()) return false;
    m_hooks->hideIndicator();
    m_hooks->youkaiActing(card, !autoAttack);
    setAnyoneActing(true);
    // Must be set before autoAttackTrigger, which attacks with this card. With automatic attack
    // off the card waits here, and setAutoAttack can start it later.
    actingCard = card;
    if (autoAttack) autoAttackTrigger();
    tutorialEvent(TutorialScript::Event::YoukaiActs);
    return true;
}

void CardBattleModel::autoAttackTrigger() { battle_01(actingCard); }

void CardBattleModel::setAutoAttack(bool on) {
    autoAttack = on;
    // Switching on also launches a youkai that is waiting for a target. The other two conditions
    // keep an attack that is already under way from starting a second time.
    if (on && actingCard && !m_TrueAttacking && !selectedCard) battle_01(actingCard);
}

// Starts one hit and schedules the rest. False means no hit was started, and endAttack relies on
// that to close the action when the targets run out between hits.
bool CardBattleModel::battle_01(BattleCard* card) {
    if (!isValidCard(card)) return false;
    const bool repeating = card->getIsRepeatAttacking();
    if (repeating && card->repeatTargets.empty()) return false;
    // 0 marks the start of a series. A follow-up hit arrives with a count above 0, so the series
    // is not filled up again.
    if (card->remainingAttacks == 0) card->remainingAttacks = getAttackCountWithSkill(card);
    BattleCard* target = repeating ? takeRepeatTarget(card) : choiceOneEnemy();
    if (!isAliveCard(target)) return false;
    card->setAttackTarget(target);
    setTrueAttacking(true);
    m_hooks->hideIndicator();
    selectedCard = card;
    kicKAttack2(card);
    if (autoAttack && !repeating) m_hooks->autoMark(0);
    return true;
}

void CardBattleModel::kicKAttack2(BattleCard* card) {
    m_hooks->attackStarted(card, card->attackTargetCard());
    // Each stage is converted to frames on its own and then added, so the end of the attack keeps
    // its distance from the reach moment whatever the rounding.
    const auto frames = [](float seconds) { return BattleTimeline::framesFor(seconds); };
    const auto reach = [this, card] {
        if (!isValidCard(card)) return;
        // A target brought to 0 life dies through the frame's sweep once its damage pose has played.
        m_hooks->attackReached(card, reachAttack(card));
    };
    if (card->getType() == BattleCard::kYoukai) {
        m_timeline.after(frames(0.2333f), reach);
        // There is no validity check here: cardEndAttack must run even if the attacker has gone,
        // or the action would never finish.
        m_timeline.after(frames(0.2333f) + frames(0.1667f), [this, card] { cardEndAttack(card); });
    } else if (card->getSize() == 3 || card->getBossFlag() == 3) {
        // Extra-large attackers rise, strike, sink and end at about frames 26, 44, 50 and 55. The
        // running sum keeps the four steps in that order.
        int at = frames(0.8667f);
        m_timeline.after(at, [this, card] {
            if (isValidCard(card)) m_hooks->attackRaised(card, true);
        });
        at += frames(0.6f);
        m_timeline.after(at, reach);
        at += frames(0.2f);
        m_timeline.after(at, [this, card] {
            if (isValidCard(card)) m_hooks->attackRaised(card, false);
        });
        at += frames(0.1667f);
        m_timeline.after(at, [this, card] { cardEndAttack(card); });
    } else {
        m_timeline.after(frames(0.7f), reach);
        m_timeline.after(frames(0.7f) + frames(0.1333f), [this, card] { cardEndAttack(card); });
    }
}

void CardBattleModel::cardEndAttack(BattleCard* card) {
    if (isValidCard(card)) {
        // A youkai's gauge is emptied after each normal hit. Hits of a multi-hit skill leave it as
        // it is.
        if (card->getType() == BattleCard::kYoukai && !card->getIsRepeatAttacking()) card->setNowATB(0.f);
        m_hooks->attackEnded(card);
    }
    endAttack(card);
}

void CardBattleModel::endAttack(BattleCard* card) {
    // Cleared before the follow-ups below, since battle_01 sets it again for the next hit.
    setTrueAttacking(false);
    // An enemy strikes its next queued slot; a multi-hit skill its next target, or it is over.
    if (isAliveCard(card) && card->getType() == BattleCard::kEnemy && !card->targetSlots.empty()) {
        enemyAttack(card);
        return;
    }
    if (isValidCard(card) && card->getIsRepeatAttacking()) {
        // While targets remain, the skill goes on and nothing below runs. If the list is empty or
        // the next target is no longer alive, the skill is closed here.
        if (!card->repeatTargets.empty() && battle_01(card)) return;
        card->setIsRepeatAttacking(false);
        card->repeatTargets.clear();
        youkaiSkillEnd();
    }
    if (isValidCard(card)) {
        // Counts the hit just made. From 3 the count goes to 2 and 1, each time with another hit,
        // then to 0, which gives three hits. If battle_01 finds no target, the series stops early
        // and the count is reset.
        const int left = card->remainingAttacks;
        card->remainingAttacks = left - 1;
        if (left >= 2 && battle_01(card)) return;
        card->remainingAttacks = 0;
        if (card->getType() == BattleCard::kYoukai && !card->getIsRepeatAttacking()) removeQueueHead(card);
    } else {
        // A card removed during its animation still ends its action, and leaves the queue.
        removeCard_fromAttackQueue(card);
    }
    finishAction();
}

void CardBattleModel::finishAction() {
    // True means the enemy's turn still goes on, so the end-of-action steps wait for a later call.
    if (continueEnemyTurn()) return;
    // A countdown run out: its bearer falls with its whole life shown.
    BattleCard* user = selectedCard;
    // Read before endAction, which can bring the card down; afterwards the number to show would be
    // lost.
    const int life = user ? user->getNowHP() : 0;
    if (endAction() && isValidCard(user)) {
        m_hooks->damagePose(user);
        m_hooks->raisedDamageNumber(user, life);
        m_hooks->skillEffect(0, user, nullptr);
    }
    for (BattleCard* y : std::vector<BattleCard*>(m_youkais)) endCharaAnime(y);
    m_hooks->actionEnded();
    // Written after the fallen youkai have been dealt with and the view told of the end, so that
    // the file holds the state between two actions.
    m_hooks->writeResumeFile();
    m_hooks->triggerLongTap();
}
