// Whatever takes a card's last life, the card dies as after a normal hit: a whole battle is played
// headless by the player's own moves (taps, the skill button, the soul) or by the enemy's first strike,
// and the fallen card leaves, drops what it carries, counts in the kill chain and ends the battle.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AttackPatternInfos.h"
#include "BattleDriver.h"
#include "../BattleParty.h"
#include "BattleRandom.h"
#include "BattleTunables.h"
#include "CCAutoreleasePool.h"
#include "CharacterInfos.h"
#include "EnemyAction.h"
#include "EnemyInfo.h"
#include "GameTrace.h"
#include "LeaderSkillInfos.h"
#include "MasterTableFixture.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "SettingData.h"
#include "ServerObject.h"
#include "SkillInfos.h"

namespace {

// An effect laid on a card as a skill would lay it.
SkillEffect status(int type, std::initializer_list<int> params, float seconds = 9999.f) {
    SkillEffect e;
    e.type = type;
    // setParam counts from 1, so {0, 1000} puts 0 in the first parameter and 1000 in the second.
    int n = 1;
    for (int p : params) e.setParam(n++, p);
    e.remainingTime = seconds;
    e.active = true;
    return e;
}

// Builds one enemy action whose numbers go to setParam1 to setParam6 in order; a shorter list
// leaves the rest as create set them, and a seventh number is dropped. In the ways below type 0 is
// the normal strike and type 1 a skill chosen by skillType.
EnemyAction* action(int type, int skillType, std::initializer_list<int> params) {
    EnemyAction* a = EnemyAction::create();
    a->setType(type);
    a->setSkillType(skillType);
    a->setCount(1);
    int n = 1;
    for (int p : params) {
        if (n == 1) a->setParam1(p);
        if (n == 2) a->setParam2(p);
        if (n == 3) a->setParam3(p);
        if (n == 4) a->setParam4(p);
        if (n == 5) a->setParam5(p);
        if (n == 6) a->setParam6(p);
        ++n;
    }
    a->setEffectNum(50);
    return a;
}

// A pattern list of one turn of one action.
CCArray* onePattern(EnemyAction* a) {
    // Built from the inside out: one action, in a group, in a turn, in a pattern, in the list
    // returned. The action has no rival at any level, so it is the one the enemy makes. The
    // objects are autoreleased and each container retains what it holds, so the caller has to hand
    // the list on before the pool is popped.
    CCArray* actions = CCArray::create();
    actions->addObject(a);
    EnemyActions* group = EnemyActions::create();
    group->setProbability(1);
    group->setActions(actions);
    CCArray* groups = CCArray::create();
    groups->addObject(group);
    EnemyTurnAction* turn = EnemyTurnAction::create();
    turn->setActions(groups);
    CCArray* turns = CCArray::create();
    turns->addObject(turn);
    AttackPatternInfos* pattern = AttackPatternInfos::create();
    pattern->setTurnActions(turns);
    CCArray* patterns = CCArray::create();
    patterns->addObject(pattern);
    return patterns;
}

// How the life is lost, and by whom.
enum class Move { Tap, Skill, Soul, None };

// One row of the tables below: what prepare installs, what the Driver lays on the cards and which
// side should fall. firstStrike is a counted pointer because play pops the autorelease pool on
// every frame, and an action held by a bare pointer would be freed before a later prepare hands it
// over.
struct Way {
    const char* name;
    Move move;
    int skillType = 0;
    std::vector<int> skillParams;
    int leaderKind = 0;
    std::vector<int> leaderParams;
    // Laid on the enemy or the youkai when they enter.
    std::vector<SkillEffect> onEnemy, onYoukai;
    // The enemy's first strike (none: it never acts).
    CCRefPtr<EnemyAction> firstStrike;
    // Picks the side that must lose, and with it the enemy's defence in prepare, its life and
    // attack in the tests and the results checked.
    bool enemyFalls = true;
};
// The ways that need only a move and maybe a skill.
Way byMove(const char* name, Move move, int skillType = 0, std::vector<int> skillParams = {}) {
    return Way{name, move, skillType, std::move(skillParams), 0, {}, {}, {}, nullptr, true};
}

// Scenes of 10 frames, effects hitting at frame 5: a battle without its animation files still strikes.
class Driver : public BattleDriver {
public:
    // boardsOpen and confirmations tell play that the battle waits for an answer; chains and dying
    // are counted for the checks.
    int boardsOpen = 0, confirmations = 0, chains = 0, placed = 0, dying = 0;
    std::vector<BattleCard*> removed;
    // Must be set before the first frame or a resume, since enemyPlaced and youkaiPlaced read
    // their effects through it.
    const Way* way = nullptr;
    int sceneFrames(const std::string&, int) override { return 10; }
    std::vector<int> hitFrames(const std::string& animation, int) override {
        // Frame 5 lies inside the 10 frames of a scene, so the hit lands before the scene is over;
        // other animations strike at no frame.
        return animation == "battle_efe_ALL" ? std::vector<int>{5} : std::vector<int>{};
    }
    void skillBoard(BattleCard* card, int phase, const std::vector<BattleCard*>&) override {
        if (card && phase == 1) ++boardsOpen;
    }
    void hyouiBoard(BattleCard*, BattleCard* target, int phase) override {
        if (target && phase == 1) ++confirmations;
    }
    void killChainGrew() override { ++chains; }
    void enemyPlaced(BattleCard* enemy, float, float) override {
        ++placed;
        for (const SkillEffect& e : way->onEnemy) enemy->addSkillEffect(e);
    }
    void youkaiPlaced(BattleCard* youkai, bool) override {
        for (const SkillEffect& e : way->onYoukai) youkai->addSkillEffect(e);
        // Both gauges start full, so the skill or the soul can be used on the youkai's first turn
        // without waiting for them to fill.
        youkai->setNowSoul(youkai->getMaxSoul());
        youkai->setNowSkill(youkai->getMaxSkill());
    }
    void cardDying(BattleCard*) override { ++dying; }
    void cardRemoved(BattleCard* card) override { removed.push_back(card); }
};

// Lays out one small battle and plays it to its end. SetUp puts the characters, the settings and a
// constant random source in place; a test then calls prepare, makes its Driver and lets play run
// the frames. The order matters because prepare fills the tables, the party and the stage that the
// battle is built from.
class Deaths : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        // The tunables and the random source are global, so TearDown writes this copy back and
        // clears the source; otherwise later tests would play by changed rules.
        m_tunables = BattleTunables::current();
        // A constant source makes each draw the same, 2^30 being the middle of a 31-bit range, so
        // two runs of one battle can be compared.
        BattleRandom::setSource([] { return 1L << 30; });
        SettingData* settings = SettingData::create();
        settings->setTutorialStep(16);
        settings->setIsAutoAttack(false);
        hub()->setSettingData(settings);
        // 1000 possesses as 1010; both carry skill 11 and leader skill 1.
        const auto row = [](const char* id, const char* form) {
            return std::string("\"") + id + R"(": {"id": ")" + id + R"(", "possession_id": ")" + form +
                   R"(", "attribute": 5, "rarity": 3, "species": 1, "cost": 10, "final_level": 10,
                   "initial_life": 800, "final_life": 800, "initial_attack": 400, "final_attack": 400,
                   "initial_defense": 100, "final_defense": 100, "speed": 50, "luck": 0,
                   "mst_skill_id": 11, "mst_leader_skill_id": 1})";
        };
        install<CharacterInfos>("{\"mst_character\": {" + row("1000", "1010") + "," + row("1001", "") + "," +
                                row("1010", "") + "}}");
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        box->setMyCharacters(CCDictionary::create());
        for (const auto& [no, id] : {std::pair{"c0", "1000"}, std::pair{"c1", "1001"}}) {
            MyCharacter* c = MyCharacter::create();
            c->setMyCardNo(no);
            c->setCharacterId(id);
            c->setLevel(1);
            c->setBondLevel(1);
            c->setSkillLevel(1);
            box->getMyCharacters()->setObject(c, no);
        }
        hub()->setMyCharacters(box);
    }
    void TearDown() override {
        BattleRandom::setSource({});
        BattleTunables::current() = m_tunables;
        MasterTableFixture::TearDown();
    }

    // Installs the battle of one way: skill 11 and leader skill 1 rewritten with its numbers, the
    // party, and a single enemy on a single stage. It is called again before each further battle
    // that is played.
    void prepare(const Way& way, int enemyLife, int enemyAttack, int moneyAmount) {
        std::string skill = R"({"mst_skill": {"11": {"id": "11", "final_level": 1, "initial_sorcery_energy": 100,
            "final_sorcery_energy": 100, "effect_num": 60, "skill_type": )" + std::to_string(way.skillType);
        // The columns count from param1, so {0, 0, 1000} becomes param1 0, param2 0, param3 1000;
        // an empty list adds no column and leaves the JSON valid.
        for (std::size_t n = 0; n < way.skillParams.size(); ++n)
            skill += ", \"param" + std::to_string(n + 1) + "\": " + std::to_string(way.skillParams[n]);
        install<SkillInfos>(skill + "}}}");
        std::string leader = R"({"mst_leader_skill": {"1": {"id": "1", "effect_num": 0, "leader_skill_type": )" +
                             std::to_string(way.leaderKind);
        for (std::size_t n = 0; n < way.leaderParams.size(); ++n)
            leader += ", \"param" + std::to_string(n + 1) + "\": " + std::to_string(way.leaderParams[n]);
        install<LeaderSkillInfos>(leader + "}}}");
        // The soul's possession needs a second youkai to take it.
        battletest::setBattleParty({"c0", way.move == Move::Soul ? "c1" : "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        EnemyInfo* e = EnemyInfo::create();
        e->setEnemyId("900010");
        e->setXCoord(320);
        e->setYCoord(400);
        e->setAttribute(1);
        e->setSize(1);
        e->setMaxLife(enemyLife);
        e->setLife(enemyLife);
        e->setAttack(enemyAttack);
        // By the plain formula a tap of 400 * 0.5 * 0.75 = 150 fells an enemy of 50 life at 0
        // defence. At 100000 the quarter taken off is 25000, so the tap drops to the least hit and
        // the enemy with its large life stays standing.
        e->setDefense(way.enemyFalls ? 0 : 100000);
        // At speed 0 the enemy gets no turn by itself, so it acts only through a first strike.
        e->setSpeed(0);
        e->setMoneyAmount(moneyAmount);
        e->setMaterialAttribute(2);
        e->setMaterialAmount(3);
        e->setDefeatPoint(7);
        if (way.firstStrike) e->setFirstAttacks(onePattern(way.firstStrike.get()));
        CCArray* enemies = CCArray::create();
        enemies->addObject(e);
        battletest::setOneStageBattle(enemies, true);
    }

    // Frames as the director runs them, the player moving as the way says, until the result.
    static int play(Driver& driver, const Way& way, int maxFrames) {
        CardBattleModel& m = driver.model();
        // Keeps the skill and the soul to one use per call; taps do not set it and are repeated
        // turn after turn.
        bool used = false;
        int frames = 0;
        for (; frames < maxFrames && !driver.result(); ++frames) {
            m.frame();
            // Releases what the frame autoreleased, as the director does between frames, so an
            // object that nothing retains is gone before the next one.
            CCPoolManager::sharedPoolManager()->pop();
            BattleCard* acting = m.actingCard;
            BattleCard* enemy = m.getEnemies().empty() ? nullptr : m.getEnemies().front();
            // Open questions are answered before a new move is made: first the possession's
            // confirmation, then the skill board, and only then a free turn. The counter is
            // cleared so that one confirmation gets one answer.
            if (driver.confirmations > 0) {
                driver.confirmations = 0;
                m.hyouiMenu(164);
            } else if (m.getSkillSelecting() && driver.boardsOpen > 0) {
                m.skillTarget = enemy;
                m.triggerSkill();
            } else if (acting && !m.selectedCard && !m.getTrueAttacking() && !m.getSkillSelecting() && !used) {
                // A turn is free when a card is acting and no card is selected, no attack runs and
                // no skill is being chosen. Move::None matches no branch here and just lets the
                // frames pass.
                if (way.move == Move::Skill && acting->canSkillGo()) {
                    used = true;
                    m.battle_02(acting);
                } else if (way.move == Move::Soul && m.getYoukais().size() == 2) {
                    used = true;
                    BattleCard* other = m.getYoukais()[0] == acting ? m.getYoukais()[1] : m.getYoukais()[0];
                    m.battle_03(other);
                    m.spirittingEnded(acting);
                } else if (way.move == Move::Tap && enemy) {
                    m.setTargetEnemy(enemy);
                    m.battle_01(acting);
                }
            }
        }
        return frames;
    }

private:
    BattleTunables m_tunables;
};

}  // namespace

TEST_F(Deaths, everyWayOfLosingTheLastLifeEndsInADeathTheDropsAndTheBattlesEnd) {
    // The third number is a percentage, as in the skill damage tests where 200 doubles the hit:
    // 10000 makes it a hundredfold, far past the enemy's 50 life.
    const std::vector<int> power = {0, 0, 10000};
    // Counter stance answering normal attacks of any attribute at full rate.
    const SkillEffect counter = status(122, {0, 0, 0, 0, 6, 100});
    // The rows keep to one cause of death each. Where a counter, poison or the countdown must fell
    // the enemy, its attack of 1 leaves the youkai standing; where poison must fell the youkai,
    // the dose of 100000 exceeds its 800 life.
    const Way ways[] = {
        byMove("a normal hit", Move::Tap),
        byMove("skill 1", Move::Skill, 1, power),
        byMove("skill 2, a fixed amount", Move::Skill, 2, {0, 0, 1000}),
        byMove("skill 3, a share of life", Move::Skill, 3, {0, 0, 100}),
        byMove("skill 26", Move::Skill, 26, power),
        byMove("skill 27, with its status", Move::Skill, 27, {0, 0, 10000, 5}),
        byMove("skill 28", Move::Skill, 28, power),
        byMove("skill 29", Move::Skill, 29, power),
        byMove("skill 31", Move::Skill, 31, power),
        byMove("skill 32", Move::Skill, 32, power),
        byMove("skill 43", Move::Skill, 43, power),
        byMove("skill 44, with its status", Move::Skill, 44, {0, 0, 10000, 0, 0, 0, 5}),
        byMove("skill 1 on every enemy", Move::Skill, 1, {10, 0, 10000}),
        byMove("rapid strikes", Move::Skill, 33, {0, 1000, 2}),
        byMove("the dispel's hit", Move::Skill, 34, {0, 0, 10000}),
        {"the possession bomb", Move::Soul, 0, {}, 6, {0, 10000}, {}, {}, nullptr, true},
        {"a counter to the enemy's strike", Move::None, 0, {}, 0, {}, {}, {counter}, action(0, 0, {}), true},
        {"the enemy's poison after its strike", Move::None, 0, {}, 0, {}, {status(18, {0, 1000})}, {},
         action(0, 0, {}), true},
        {"the enemy's countdown", Move::None, 0, {}, 0, {}, {status(130, {0, 1})}, {}, action(0, 0, {}), true},
        {"the enemy's strike on the last youkai", Move::None, 0, {}, 0, {}, {}, {}, action(0, 0, {}), false},
        {"the enemy's skill on the last youkai", Move::None, 0, {}, 0, {}, {}, {}, action(1, 101, {2, 1, 100000}),
         false},
        {"a counter to the youkai's strike", Move::Tap, 0, {}, 0, {}, {counter}, {}, nullptr, false},
        {"the youkai's poison", Move::Tap, 0, {}, 0, {}, {}, {status(18, {0, 100000})}, nullptr, false},
        {"the youkai's countdown", Move::Tap, 0, {}, 0, {}, {}, {status(130, {0, 1})}, nullptr, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        prepare(way, way.enemyFalls ? 50 : 1000000, way.enemyFalls ? 1 : 100000, 30);
        Driver driver;
        driver.way = &way;
        const int frames = play(driver, way, 30 * 60);
        if (!driver.result()) {
            ADD_FAILURE() << "no result after " << frames << " frames";
            continue;
        }
        EXPECT_EQ(way.enemyFalls, *driver.result());
        CardBattleModel& m = driver.model();
        if (way.enemyFalls) {
            EXPECT_TRUE(m.getEnemies().empty());
            EXPECT_EQ(1, driver.dying);
            EXPECT_EQ(30, m.dropTotals[0]);
            EXPECT_EQ(3, m.dropTotals[2]);
            EXPECT_EQ(1, driver.chains);
        } else {
            EXPECT_TRUE(m.getYoukais().empty());
            ASSERT_EQ(1u, m.getEnemies().size());
            EXPECT_FALSE(m.getEnemies().front()->isDying());
        }
        // The driver holds bare pointers to the removed cards, so they are not read through, only
        // handed to the model, which must no longer know them.
        for (BattleCard* gone : driver.removed) EXPECT_FALSE(m.isValidCard(gone));
    }
}

TEST_F(Deaths, theDropsTheKillChainAndTheEffectsSumPastTheIntRangeWithoutWrapping) {
    const Way tap = byMove("a normal hit", Move::Tap);
    // Money already near the top, as a long battle's would be, and the fallen enemy's.
    const struct {
        int before, money, after;
    } drops[] = {{1500000000, 1500000000, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {1500000000, 1, 1500000001}};
    // The first sum would be 3000000000, past the INT_MAX of 2147483647, and is held there; the
    // last, 1500000001, fits and must come out exact.
    for (const auto& c : drops) {
        SCOPED_TRACE(c.money);
        prepare(tap, 50, 1, c.money);
        Driver driver;
        driver.way = &tap;
        driver.model().dropTotals[0] = c.before;
        play(driver, tap, 30 * 60);
        ASSERT_EQ(std::optional<bool>(true), driver.result());
        EXPECT_EQ(c.after, driver.model().dropTotals[0]);
    }

    prepare(tap, 50, 1, 0);
    Driver driver;
    CardBattleModel& m = driver.model();
    m.ranking = true;
    BattleCard* big = m.createCard();
    big->setType(BattleCard::kEnemy);
    big->setDefeatPoint(INT_MAX);
    m.kickKillCombo(big);
    // The first call already reaches the top, so this second one is where a plain sum would wrap.
    m.kickKillCombo(big);
    EXPECT_EQ(INT_MAX, m.killComboDefeatPoints);
    m.defeatPointTotal = INT_MAX - 1;
    m.killComboBonusPoints = INT_MAX;
    m.calcKillCombo();
    EXPECT_EQ(INT_MAX, m.defeatPointTotal);

    // Stat effects whose points overflow an int hold the stat at its top; falling ones at 0.
    big->setMaxHP(10);
    big->setNowHP(10);
    big->setAttack(1000);
    big->setDefense(1000);
    // Effect 5 raises the attack and effect 16 lowers the defence, each by its second parameter;
    // with two of each the points overflow before the stat is worked out.
    big->addSkillEffect(status(5, {0, INT_MAX}));
    big->addSkillEffect(status(5, {0, INT_MAX}));
    big->addSkillEffect(status(16, {0, INT_MAX}));
    big->addSkillEffect(status(16, {0, INT_MAX}));
    EXPECT_EQ(INT_MAX, big->getAttackWithSkill());
    EXPECT_EQ(0, big->getDefenseWithSkill());
}

TEST_F(Deaths, theTraceTellsEachRoundsStartAndTheResultOnce) {
    const Way tap = byMove("a normal hit", Move::Tap);
    const Way struck = {"the enemy's strike on the last youkai", Move::None, 0, {}, 0, {}, {}, {},
                        action(0, 0, {}), false};
    for (const Way* way : {&tap, &struck}) {
        SCOPED_TRACE(way->name);
        std::vector<std::string> lines;
        // The clock stands at 7, so each line opens with 7 and can be compared whole. The sink
        // writes to a local vector, so it has to be taken off before the vector goes out of scope.
        GameTrace::setSink([&lines](const std::string& line) { lines.push_back(line); }, [] { return 7u; });
        prepare(*way, way->enemyFalls ? 50 : 1000000, way->enemyFalls ? 1 : 100000, 0);
        Driver driver;
        driver.way = way;
        play(driver, *way, 30 * 60);
        // Frames past the end write nothing more.
        for (int f = 0; f < 30; ++f) driver.model().frame();
        if (!way->enemyFalls) {
            // The fallen party may still continue: the loss is told once the offer is turned down.
            EXPECT_EQ(std::vector<std::string>{"7 battle round 1"}, lines);
            driver.declineContinue();
            driver.declineContinue();
        }
        GameTrace::setSink({});
        EXPECT_EQ((std::vector<std::string>{"7 battle round 1", way->enemyFalls ? "7 battle end win" : "7 battle end lose"}),
                  lines);
    }
}

TEST_F(Deaths, theTraceTellsEachCounterStrikeAndPoisonTickByTheSideThatLostTheLife) {
    const SkillEffect counter = status(122, {0, 0, 0, 0, 6, 100});
    // The side that loses the life: a counter strikes the attacker, poison its bearer; none when the
    // stance answers only skills and a normal attack strikes it.
    const struct {
        Way way;
        std::vector<std::string> expected;
    } cases[] = {
        {{"a youkai's stance struck by the enemy", Move::None, 0, {}, 0, {}, {}, {counter}, action(0, 0, {}), true},
         {"7 battle counter enemy"}},
        {{"an enemy's stance struck by the youkai", Move::Tap, 0, {}, 0, {}, {counter}, {}, nullptr, false},
         {"7 battle counter youkai"}},
        {{"an enemy's stance of its own skill struck by the youkai", Move::Tap, 0, {}, 0, {}, {}, {},
          action(1, 122, {0, 0, 30, 0, 6, 100}), false},
         {"7 battle counter youkai"}},
        {{"a stance against skills struck by a normal attack", Move::None, 0, {}, 0, {},
          {}, {status(122, {0, 0, 0, 1, 6, 100})}, action(0, 0, {}), false},
         {}},
        {{"the poisoned enemy", Move::None, 0, {}, 0, {}, {status(18, {0, 1000})}, {}, action(0, 0, {}), true},
         {"7 battle poison enemy"}},
        {{"the poisoned youkai", Move::Tap, 0, {}, 0, {}, {}, {status(18, {0, 100000})}, nullptr, false},
         {"7 battle poison youkai"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way.name);
        std::vector<std::string> lines;
        GameTrace::setSink(
            [&lines](const std::string& line) {
                // Round and result lines are left out, so only strikes and ticks are compared.
                if (line.find("counter") != std::string::npos || line.find("poison") != std::string::npos)
                    lines.push_back(line);
            },
            [] { return 7u; });
        prepare(c.way, c.way.enemyFalls ? 50 : 1000000, c.way.enemyFalls ? 1 : 100000, 0);
        Driver driver;
        driver.way = &c.way;
        play(driver, c.way, 30 * 60);
        GameTrace::setSink({});
        // Every strike or tick until the fall is told, each by the side it struck.
        if (c.expected.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_FALSE(lines.empty());
            // The number of lines is left open, since a card may be struck several times before it
            // falls; what must hold is the side named.
            for (const std::string& line : lines) EXPECT_EQ(c.expected.front(), line);
        }
    }
}

namespace {

// Keeps each resume file the battle writes.
class WritingDriver : public Driver {
public:
    std::vector<std::string> files;
    void writeResumeFile() override { files.push_back(BattleResume::write(model(), {}, kVersion)); }
    static constexpr int kVersion = 7;
};

}  // namespace

// Carries one defeat on in two ways, through the server's answer in the same driver and through
// the saved file in a new one, and compares the last files they write. Equal files rest on the
// constant random source and on the same prepare for both.
TEST_F(Deaths, aContinueGrantedByTheServerAndOneReadBackFromTheResumeFilePlayTheSameBattle) {
    // The enemy's first strike fells the only youkai; continued, the youkai fells the enemy by taps.
    Way way = byMove("taps after a continue", Move::Tap);
    way.firstStrike = action(0, 0, {});
    prepare(way, 50, 100000, 30);
    hub()->setIsContinueNeeded(false);

    WritingDriver granted;
    granted.way = &way;
    play(granted, way, 30 * 60);
    ASSERT_EQ(std::optional<bool>(false), granted.result());
    ASSERT_FALSE(granted.files.empty());
    const std::string atTheDefeat = granted.files.back();

    // A refusal leaves the battle lost: with the server's words it ends, without an answer it is asked again.
    ServerObject* refused = ServerObject::create();
    refused->setStatus(ServerObject::kStatusCodeError);
    refused->setMessage("不能接關");
    granted.continueReplied(refused);
    EXPECT_EQ(std::optional<bool>(false), granted.result());
    EXPECT_EQ(1, granted.model().continueErrorKind);
    EXPECT_EQ("不能接關", granted.model().continueErrorMessage);
    granted.continueReplied(nullptr);
    EXPECT_EQ(2, granted.model().continueErrorKind);
    EXPECT_EQ(std::optional<bool>(false), granted.result());

    ServerObject* yes = ServerObject::create();
    yes->setStatus(ServerObject::kStatusCodeSuccess);
    // Of the three answers only this success clears the result, and play needs it cleared, since
    // its loop does not start while a result stands.
    granted.continueReplied(yes);
    EXPECT_FALSE(granted.result().has_value());
    ASSERT_EQ(1u, granted.model().getYoukais().size());
    EXPECT_EQ(100.f, granted.model().getYoukais().front()->getNowATB());
    play(granted, way, 30 * 60);
    ASSERT_EQ(std::optional<bool>(true), granted.result());

    // The same defeat read back with a continue bought in the shop.
    prepare(way, 50, 100000, 30);
    // Tells resume that a continue is already paid for; resume uses it up by clearing the flag,
    // and the model then reports that the continue is to be counted.
    hub()->setIsContinueNeeded(true);
    WritingDriver resumed;
    resumed.way = &way;
    ASSERT_EQ(BattleResume::Result::Usable, resumed.resume(atTheDefeat, WritingDriver::kVersion));
    EXPECT_FALSE(hub()->getIsContinueNeeded());
    EXPECT_TRUE(resumed.model().getCountUpContinueSeq());
    ASSERT_EQ(1u, resumed.model().getYoukais().size());
    play(resumed, way, 30 * 60);
    ASSERT_EQ(std::optional<bool>(true), resumed.result());
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not both files.
    EXPECT_TRUE(granted.files.back() == resumed.files.back()) << "the last resume files differ";

    // Only the tap on the won ending leaves the battle, with the win.
    EXPECT_FALSE(resumed.exited());
    resumed.winTapped();
    EXPECT_TRUE(resumed.exited());
    EXPECT_EQ(GameManager::BattleResultTypes::Win, hub()->getBattleResult());

    // A file of another version changes nothing.
    WritingDriver other;
    other.way = &way;
    // The file was written as version 7 and is read as 8, so it is turned away.
    EXPECT_EQ(BattleResume::Result::OtherVersion, other.resume(atTheDefeat, WritingDriver::kVersion + 1));
}
