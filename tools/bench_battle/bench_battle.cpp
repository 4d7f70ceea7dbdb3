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
// - BM_ResumeStream: that battle in the middle of its fight written as the resume stream and enciphered
//   as the resume file's bytes (no disk). Budget: 1 ms.

#include "AttackPatternInfos.h"
#include "BattleCard.h"
#include "BattleRandom.h"
#include "BattleResume.h"
#include "CCArray.h"
#include "CardBattleModel.h"
#include "EnemyAction.h"
#include "EnemyActions.h"
#include "EnemyTurnAction.h"
#include "LeaderSkillEffect.h"
#include "SOutil.h"
#include "SkillEffect.h"

#include "CCFileUtils.h"
#include "Pieces.h"
#include "SampleDeployment.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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

// A pattern from its life rate: three turns, of one, two and three normal strikes.
AttackPatternInfos* pattern(int lifeRate) {
    CCArray* turns = CCArray::create();
    for (int strikes = 1; strikes <= 3; ++strikes) {
        EnemyAction* strike = EnemyAction::create();
        strike->setType(0);
        strike->setCount(strikes);
        CCArray* actions = CCArray::create();
        actions->addObject(strike);
        EnemyActions* list = EnemyActions::create();
        list->setProbability(1);
        list->setActions(actions);
        CCArray* lists = CCArray::create();
        lists->addObject(list);
        EnemyTurnAction* turn = EnemyTurnAction::create();
        turn->setActions(lists);
        turns->addObject(turn);
    }
    AttackPatternInfos* p = AttackPatternInfos::create();
    p->setLifeRate(lifeRate);
    p->setTurnActions(turns);
    return p;
}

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
