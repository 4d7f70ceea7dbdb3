// Google Benchmark program for the battle model's frame. Run: build/tools/bench_battle/bench_battle
//
// A full field: six youkai and six enemies, three status effects on each card, two leader skills, speeds
// that fill a gauge every few frames, automatic attack on; one iteration is one 1/30 s frame of the model
// (every card's update, the battle update, the timeline), the attacks' timed steps included.
// Budget: 0.5 ms a frame.

#include "BattleCard.h"
#include "BattleRandom.h"
#include "CardBattleModel.h"
#include "LeaderSkillEffect.h"
#include "SkillEffect.h"

#include <benchmark/benchmark.h>

namespace {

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
        m.addEnemy(card(m, BattleCard::kEnemy, 1 + (i + 2) % 5), i);
    }
    m.setTargetEnemy(m.getEnemies().front());
}

void BM_BattleModelFrame(benchmark::State& state) {
    long seed = 12345;
    BattleRandom::setSource([&seed] {
        seed = (seed * 1103515245 + 12345) & 0x7fffffff;
        return seed;
    });
    CardBattleModel m;
    fill(m);
    int actions = 0;
    for (auto _ : state) {
        const int before = m.movementCount;
        // No pause between actions: the next youkai strikes as soon as one has ended, a busier field
        // than automatic attack's own 1.1 s pause gives.
        m.actionDelay = 0.f;
        m.frame();
        actions += m.movementCount - before;
    }
    state.counters["actions_per_frame"] =
        benchmark::Counter(static_cast<double>(actions) / static_cast<double>(state.iterations()));
    BattleRandom::setSource({});
}
BENCHMARK(BM_BattleModelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
