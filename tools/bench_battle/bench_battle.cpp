// Google Benchmark program for the battle model. Run: build/tools/bench_battle/bench_battle
//
// A full field: six youkai and six enemies whose turns come from a pair of attack patterns (50 % and 0 %
// of life, cycling through turns of one, two and three strikes), three status effects on each card, two
// leader skills, speeds that fill a gauge every few frames, automatic attack on.
// - BM_BattleModelFrame: one 1/30 s frame of the model (every card's update, the battle update, the
//   timeline), the attacks' timed steps included. Budget: 0.5 ms a frame; the slowest frame is a counter.
//   Counters per frame: youkai actions, enemy turns and strikes of either side. One card acts at a time
//   and each strike waits for its animation, so an enemy turn of three strikes holds the field for
//   about 75 frames while the youkai's actions take a dozen each: youkai actions are few a frame even
//   on a field that never stops fighting.
// The sample's battle animations are written to a temporary folder first and found through the search
// paths, so every wait the model takes from an animation's length has its real length.
// - BM_BattleModelFrameSkillsAndDeaths: the same field fought to the end, over and over: cards of finite
//   life that fall, youkai that use their attack skills on every enemy whenever their skill gauge is full
//   (the board opened, a target chosen, the cut-in and the effect's hits, as a player does it), enemies
//   whose turns hold an attack skill on every slot beside their strikes. A field that is over is filled
//   again, untimed. Budget: 0.5 ms a frame; counters per frame: skills of either side and cards fallen.
// - BM_ResumeStream: that battle in the middle of its fight written as the resume stream and enciphered
//   as the resume file's bytes (no disk). Budget: 1 ms.

#include "AttackPatternInfos.h"
#include "BattleCard.h"
#include "BattleRandom.h"
#include "BattleResume.h"
#include "AppConfig.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CardBattleModel.h"
#include "EnemyAction.h"
#include "EnemyActions.h"
#include "EnemyTurnAction.h"
#include "GameManager.h"
#include "LeaderSkillEffect.h"
#include "SOutil.h"
#include "SkillEffect.h"
#include "SkillTypeInfos.h"

#include "CCFileUtils.h"
#include "Pieces.h"
#include "SampleDeployment.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// The sample's battle artwork, written once for the program and found through the search paths.
struct SampleArt {
    SampleArt() {
        folder = std::filesystem::temp_directory_path() / ("lvbench-battle-" + std::to_string(getpid()));
        sample::SampleDeployment deployment({});
        sample::battlefield::add(deployment);
        sample::battleskills::add(deployment);
        sample::battlepanels::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) {
            const std::filesystem::path path = folder / f.path();
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << f.bytes();
            ++files;
        }
        CCFileUtils::sharedFileUtils()->setSearchPaths({folder.string() + "/"});
    }
    ~SampleArt() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    int files = 0;
};

const SampleArt& sampleArt() {
    static const SampleArt art;
    return art;
}

SkillEffect effect(int type, int param1, int param2) {
    SkillEffect e;
    e.type = type;
    e.setParam(1, param1);
    e.setParam(2, param2);
    e.remainingTime = 1e6f;
    return e;
}

BattleCard* card(CardBattleModel& m, int type, int attribute) {
    BattleCard* c = m.createCard();
    c->setType(type);
    c->setMaxHP(1000000000);
    c->setNowHP(1000000000);
    c->setAttack(500);
    c->setDefense(100);
    c->setSpeed(150);
    c->setLuck(20);
    c->setAttribute(attribute);
    c->setCost(20);
    c->setSkillID(1);
    // Attack up, defence up, regeneration: effects the damage and the update both read.
    for (const SkillEffect& e : {effect(1, 20, 0), effect(2, 20, 0), effect(13, 5, 0)}) c->addSkillEffect(e);
    return c;
}

// A turn of one action, sure to be taken.
EnemyTurnAction* turnOf(EnemyAction* action) {
    CCArray* actions = CCArray::create();
    actions->addObject(action);
    EnemyActions* list = EnemyActions::create();
    list->setProbability(1);
    list->setActions(actions);
    CCArray* lists = CCArray::create();
    lists->addObject(list);
    EnemyTurnAction* turn = EnemyTurnAction::create();
    turn->setActions(lists);
    return turn;
}

// `count` normal strikes.
EnemyAction* strikes(int count) {
    EnemyAction* a = EnemyAction::create();
    a->setType(0);
    a->setCount(count);
    return a;
}

AttackPatternInfos* patternOf(int lifeRate, std::initializer_list<EnemyAction*> turnActions) {
    CCArray* turns = CCArray::create();
    for (EnemyAction* action : turnActions) turns->addObject(turnOf(action));
    AttackPatternInfos* p = AttackPatternInfos::create();
    p->setLifeRate(lifeRate);
    p->setTurnActions(turns);
    return p;
}

// A pattern from its life rate: three turns, of one, two and three normal strikes.
AttackPatternInfos* pattern(int lifeRate) { return patternOf(lifeRate, {strikes(1), strikes(2), strikes(3)}); }

// Enemies carry out their turns as the battle layer has them do: the model's enemy turn.
struct EnemyTurns : BattleFlowHooks {
    explicit EnemyTurns(CardBattleModel& model) : m(model) {}
    bool doEnemyAttack(BattleCard* enemy, bool firstStrike) override {
        ++turns;
        return m.DoEnemyAttack(enemy, firstStrike ? enemy->getFirstAttack() : nullptr);
    }
    void attackStarted(BattleCard*, BattleCard*) override { ++strikes; }
    CardBattleModel& m;
    long turns = 0;
    long strikes = 0;  // every strike of either side: an enemy's turn holds one to three
};

void fill(CardBattleModel& m) {
    m.autoAttack = true;
    m.roundIndex = 0;
    for (int kind : {1, 4}) {
        LeaderSkillEffect leader;
        leader.kind = kind;
        leader.params = {10, 20, 20, 20, 10, 0, 0, 0, 0};
        m.leaderSkillEffects.push_back(leader);
    }
    for (int i = 0; i < 6; ++i) {
        BattleCard* y = card(m, BattleCard::kYoukai, 1 + i % 5);
        m.setYoukaiSlots(&m.slot(i), y);
        m.addYoukaisArray(y, false);
        BattleCard* e = card(m, BattleCard::kEnemy, 1 + (i + 2) % 5);
        CCArray* patterns = CCArray::create();
        patterns->addObject(pattern(50));
        patterns->addObject(pattern(0));
        e->setAttackPatterns(patterns);
        m.addEnemy(e, i);
    }
    m.setTargetEnemy(m.getEnemies().front());
}

void seedDraws() {
    BattleRandom::setSource([seed = 12345L]() mutable {
        seed = (seed * 1103515245 + 12345) & 0x7fffffff;
        return seed;
    });
}

// The filled field on seeded draws, its enemies taking their turns, for the length of one benchmark.
struct Field {
    Field() {
        seedDraws();
        m.setHooks(&hooks);
        fill(m);
    }
    ~Field() {
        m.setHooks(nullptr);
        BattleRandom::setSource({});
    }
    CardBattleModel m;
    EnemyTurns hooks{m};
};

void BM_BattleModelFrame(benchmark::State& state) {
    if (sampleArt().files == 0) {
        state.SkipWithError("the sample's battle artwork could not be written");
        return;
    }
    Field field;
    CardBattleModel& m = field.m;
    int actions = 0;
    double slowestUs = 0;
    for (auto _ : state) {
        const int before = m.movementCount;
        const auto t0 = std::chrono::steady_clock::now();
        // No pause between actions: the next youkai strikes as soon as one has ended, a busier field
        // than automatic attack's own 1.1 s pause gives.
        m.actionDelay = 0.f;
        m.frame();
        slowestUs = std::max(slowestUs, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        actions += m.movementCount - before;
    }
    state.counters["slowest_frame_us"] = slowestUs;
    const auto perFrame = [&state](double count) {
        return benchmark::Counter(count / static_cast<double>(state.iterations()));
    };
    state.counters["actions_per_frame"] = perFrame(actions);
    state.counters["enemy_turns_per_frame"] = perFrame(static_cast<double>(field.hooks.turns));
    state.counters["strikes_per_frame"] = perFrame(static_cast<double>(field.hooks.strikes));
}
BENCHMARK(BM_BattleModelFrame)->Unit(benchmark::kMicrosecond);

// ---- A fight to the end: skills and deaths ----

constexpr const char* kTablesKey = "benchMst";
// Attack skills of youkai (1) and enemies (101).
constexpr const char* kSkillTypes = R"({"mst_skill_type": {
    "1": {"skill_type": 1, "attack_type": 1, "effect_type": 2},
    "101": {"skill_type": 101, "attack_type": 1}}})";

// The skill-type table in the hub, read the way a deployment's master file is, for as long as it lives.
struct SkillTypes {
    SkillTypes() {
        AppConfig::shared().set(AppConfig::kDataKey, kTablesKey);
        const std::string name = "json/mst_skill_type.enc";
        const std::filesystem::path path = sampleArt().folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << SOutil::encipherWhole(kSkillTypes, kTablesKey);
        SkillTypeInfos* table = SkillTypeInfos::deserialize(path.string());
        ok = table != nullptr;
        if (ok)
            GameManager::sharedGameManager()->setMasterTable(
                static_cast<MasterFileTypes>(GameManager::getMasterFileType(name)), table);
    }
    ~SkillTypes() {
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
    }
    bool ok = false;
};

// An enemy pattern of three turns: a strike, an attack skill on every slot (effect 3), two strikes.
AttackPatternInfos* skillPattern(int lifeRate) {
    EnemyAction* skill = EnemyAction::create();
    skill->setType(1);
    skill->setSkillType(101);
    skill->setParam1(0b111111);  // every slot
    skill->setParam2(1);
    skill->setParam3(100);
    skill->setEffectNum(3);
    return patternOf(lifeRate, {strikes(1), skill, strikes(2)});
}

// The player's side: the skill board's opening is when a target may be chosen.
struct SkillTurns : EnemyTurns {
    using EnemyTurns::EnemyTurns;
    void skillBoard(BattleCard* user, int phase, const std::vector<BattleCard*>& targets) override {
        boardOpen = user && phase == 1;
        boardTargets = targets;
    }
    void enemySkillMessage(int scene, const std::string&) override {
        if (scene == 0) ++enemySkills;
    }
    void cardDying(BattleCard*) override { ++deaths; }
    bool boardOpen = false;
    std::vector<BattleCard*> boardTargets;
    long enemySkills = 0;
    long deaths = 0;
};

// Six youkai and six enemies of finite life: the enemies fall in a few dozen seconds of the fight, and
// a youkai falls now and then.
struct MortalField {
    MortalField() {
        seedDraws();
        m.setHooks(&hooks);
        m.autoAttack = true;
        m.roundIndex = 0;
        for (int i = 0; i < 6; ++i) {
            BattleCard* y = card(m, BattleCard::kYoukai, 1 + i % 5);
            y->setMaxHP(6000);
            y->setNowHP(6000);
            y->setAttack(900);
            SkillEffect skill;
            skill.type = 1;
            skill.setParam(1, 10);  // every enemy
            skill.setParam(2, 1);
            skill.setParam(3, 100);
            skill.setParam(10, 1);  // effect 1
            y->setSkill(skill);
            y->setMaxSkill(100.f);
            y->setNowSkill(60.f + 8.f * static_cast<float>(i));
            m.setYoukaiSlots(&m.slot(i), y);
            m.addYoukaisArray(y, false);
            BattleCard* e = card(m, BattleCard::kEnemy, 1 + (i + 2) % 5);
            e->setMaxHP(40000);
            e->setNowHP(40000);
            e->setAttack(700);
            CCArray* patterns = CCArray::create();
            patterns->addObject(skillPattern(50));
            patterns->addObject(skillPattern(0));
            e->setAttackPatterns(patterns);
            m.addEnemy(e, i);
        }
        m.setTargetEnemy(m.getEnemies().front());
    }
    ~MortalField() {
        m.setHooks(nullptr);
        BattleRandom::setSource({});
    }
    bool over() {
        auto allDown = [](const auto& cards) {
            return std::none_of(cards.begin(), cards.end(), [](BattleCard* c) { return c->getNowHP() > 0; });
        };
        return m.getBattleEnd() || allDown(m.getEnemies()) || allDown(m.getYoukais());
    }
    // What a player does between frames: a full gauge's skill, then its target once the board is up.
    void play() {
        if (m.getSkillSelecting()) {
            if (!hooks.boardOpen) return;
            for (BattleCard* t : hooks.boardTargets)
                if (t && t->getNowHP() > 0) {
                    m.skillTarget = t;
                    hooks.boardOpen = false;
                    m.triggerSkill();
                    ++skills;
                    return;
                }
            return;
        }
        if (m.getAnyoneActing()) return;
        for (BattleCard* y : m.getYoukais())
            if (y->getNowHP() > 0 && y->canSkillGo()) {
                m.battle_02(y);
                return;
            }
    }
    CardBattleModel m;
    SkillTurns hooks{m};
    long skills = 0;
};

void BM_BattleModelFrameSkillsAndDeaths(benchmark::State& state) {
    if (sampleArt().files == 0) {
        state.SkipWithError("the sample's battle artwork could not be written");
        return;
    }
    SkillTypes types;
    if (!types.ok) {
        state.SkipWithError("the skill-type table could not be read");
        return;
    }
    auto field = std::make_unique<MortalField>();
    long skills = 0, enemySkills = 0, deaths = 0, fields = 1;
    double slowestUs = 0;
    auto count = [&] {
        skills += field->skills;
        enemySkills += field->hooks.enemySkills;
        deaths += field->hooks.deaths;
    };
    for (auto _ : state) {
        if (field->over()) {
            state.PauseTiming();
            count();
            field.reset();
            CCPoolManager::sharedPoolManager()->pop();
            field = std::make_unique<MortalField>();
            ++fields;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        field->play();
        field->m.frame();
        slowestUs = std::max(slowestUs, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    count();
    field.reset();
    CCPoolManager::sharedPoolManager()->pop();
    const auto perFrame = [&state](double n) { return benchmark::Counter(n / static_cast<double>(state.iterations())); };
    state.counters["slowest_frame_us"] = slowestUs;
    state.counters["youkai_skills_per_frame"] = perFrame(static_cast<double>(skills));
    state.counters["enemy_skills_per_frame"] = perFrame(static_cast<double>(enemySkills));
    state.counters["cards_fallen_per_frame"] = perFrame(static_cast<double>(deaths));
    state.counters["fields"] = static_cast<double>(fields);
    if (skills == 0 || enemySkills == 0 || deaths == 0)
        state.SkipWithError("the fight had no skill of one side or no card fell");
}
BENCHMARK(BM_BattleModelFrameSkillsAndDeaths)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_ResumeStream(benchmark::State& state) {
    Field field;
    CardBattleModel& m = field.m;
    // Some seconds into the fight: gauges, turn counters and queued strikes on the way.
    for (int frame = 0; frame < 300; ++frame) m.frame();
    BattleResume::Layout layout;
    for (int i = 0; i < 6; ++i) layout.enemySlots[static_cast<std::size_t>(i)] = {110.f + 100.f * i, 869.f};
    const std::string key = "Bk3y0001";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = SOutil::encipherWhole(BattleResume::write(m, layout, 1000), key);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = benchmark::Counter(static_cast<double>(bytes));
}
BENCHMARK(BM_ResumeStream)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
