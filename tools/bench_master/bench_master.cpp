// Loading the master data several ways, over every table class registered with MasterDataRegistry:
//   - from the enciphered JSON files (read, decipher, parse, fill the rows by reflection),
//   - a start from the binary caches: GameManager::loadMasterData into a hub that holds no table, as a
//     process starts (each cache checked, read, deciphered, its stream form read),
//   - the binary caches read one by one into an empty hub (deserializeMasterData),
//   - freeing the tables of a whole load, apart: a start has none to free,
//   - the same files read, deciphered and parsed without building rows (what the reflection adds is
//     the difference to the first),
//   - a bare JSON parse of the same deciphered bytes, the floor under both,
//   - the caches read and deciphered without reading their stream form (the floor under the cache load),
//   - the rows filled from parsed trees stored with setJson, as the start-up fills them on the main thread
//     after its worker parsed the files (the parse itself is not timed).
// The files are synthetic, sized like a deployment's: each table's rows are made from its row class's own
// field list (MasterJson.h), so a table that joins the registry joins the benchmark with no change here.

#include <benchmark/benchmark.h>
#include <picojson.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "Blowfish.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CountingAllocator.h"
#include "GameManager.h"
#include "MasterDataRegistry.h"
#include "MasterJson.h"
#include "SOutil.h"

namespace {

constexpr const char* kKey = "BenchKy8";

// Rows per table as a deployment has them: about 2,000 youkai (and their skills), about 5,000 normal
// quest details (20 areas of 16 quests of 16 details); a few hundred of everything else.
masterjson::Sizes sizesFor(MasterFileTypes type) {
    switch (type) {
    case MasterFileTypes::Character:
    case MasterFileTypes::Skill: return {2000, 2};
    case MasterFileTypes::NormalQuestMap: return {20, 16};
    case MasterFileTypes::SpecialQuest: return {40, 8};
    case MasterFileTypes::LeaderSkill:
    case MasterFileTypes::Bond:
    case MasterFileTypes::BondQuestDetail:
    case MasterFileTypes::HighEvolution: return {500, 2};
    default: return {200, 3};
    }
}

struct Setup {
    std::vector<MasterFileTypes> types;
    std::vector<std::string> deciphered;  // the JSON texts, for the bare parse
    std::string folder;
    std::size_t jsonBytes = 0, cacheBytes = 0;  // enciphered, as on disk

    ~Setup() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    Setup() {
        folder = (std::filesystem::temp_directory_path() / "lvbench-master-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        files->setResourceRoot(folder + "/assets/");
        files->setWritablePath(folder + "/writable/");
        AppConfig::shared().set(AppConfig::kDataKey, kKey);
        for (int i = 0; i < kMasterFileTypeCount; ++i) {
            const auto type = static_cast<MasterFileTypes>(i);
            if (!MasterDataRegistry::shared().find(type)) continue;
            const std::string text = masterjson::syntheticTableJson(type, sizesFor(type));
            const std::string path = folder + "/assets/" + GameManager::getMasterJsonFilePath(type);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            const std::string file = SOutil::encipherWhole(text, kKey);
            std::ofstream(path, std::ios::binary) << file;
            jsonBytes += file.size();
            types.push_back(type);
            deciphered.push_back(text);
        }
        // The caches, as a first start writes them.
        GameManager* gm = GameManager::sharedGameManager();
        for (MasterFileTypes type : types) {
            gm->setMasterTable(type, MasterDataRegistry::shared().find(type)->fromJsonFile(
                                         GameManager::getMasterJsonFilePath(type)));
            gm->serializeMasterData(type);
            cacheBytes += std::filesystem::file_size(gm->getMasterFilePath(type));
        }
        CCPoolManager::sharedPoolManager()->finalize();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The heap allocations of one pass of a load and the bytes they asked for, as counters.
template <class Load>
void countAllocations(benchmark::State& state, Load load) {
    lvalloc::startCountingAllocations();
    load();
    state.counters["allocs"] = static_cast<double>(lvalloc::stopCountingAllocations());
    state.counters["alloc_bytes"] = static_cast<double>(lvalloc::countedBytes());
}

// Frees every table the hub holds (and what the pool still holds), untimed for the loads below.
void emptyHub(const Setup& s) {
    GameManager* gm = GameManager::sharedGameManager();
    for (MasterFileTypes type : s.types) gm->setMasterTable(type, nullptr);
    CCPoolManager::sharedPoolManager()->finalize();
}

// The tables made are kept until the timing stops, so that this load, like a start, frees nothing.
void BM_LoadFromEncipheredJson(benchmark::State& state) {
    Setup& s = setup();
    const MasterDataRegistry& registry = MasterDataRegistry::shared();
    std::vector<CCRefPtr<ParameterBase>> made;
    auto load = [&] {
        for (MasterFileTypes type : s.types)
            made.emplace_back(registry.find(type)->fromJsonFile(GameManager::getMasterJsonFilePath(type)));
        CCPoolManager::sharedPoolManager()->finalize();
    };
    for (auto _ : state) {
        load();
        state.PauseTiming();
        made.clear();
        state.ResumeTiming();
    }
    countAllocations(state, load);
    made.clear();
    state.counters["tables"] = static_cast<double>(s.types.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.jsonBytes));
}
BENCHMARK(BM_LoadFromEncipheredJson)->Unit(benchmark::kMillisecond);

// A start: every table from its cache, none there before.
void BM_StartFromCaches(benchmark::State& state) {
    Setup& s = setup();
    GameManager* gm = GameManager::sharedGameManager();
    auto load = [&] {
        if (gm->loadMasterData() != 0) state.SkipWithError("a cache did not read");
        CCPoolManager::sharedPoolManager()->finalize();
    };
    for (auto _ : state) {
        state.PauseTiming();
        emptyHub(s);
        state.ResumeTiming();
        load();
    }
    emptyHub(s);
    countAllocations(state, load);
    state.counters["tables"] = static_cast<double>(s.types.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.cacheBytes));
}
BENCHMARK(BM_StartFromCaches)->Unit(benchmark::kMillisecond);

void BM_LoadFromBinaryCache(benchmark::State& state) {
    Setup& s = setup();
    GameManager* gm = GameManager::sharedGameManager();
    auto load = [&] {
        for (MasterFileTypes type : s.types)
            if (!gm->deserializeMasterData(type)) state.SkipWithError("a cache did not read");
        CCPoolManager::sharedPoolManager()->finalize();
    };
    for (auto _ : state) {
        state.PauseTiming();
        emptyHub(s);
        state.ResumeTiming();
        load();
    }
    emptyHub(s);
    countAllocations(state, load);
    state.counters["tables"] = static_cast<double>(s.types.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.cacheBytes));
}
BENCHMARK(BM_LoadFromBinaryCache)->Unit(benchmark::kMillisecond);

// Freeing the tables of one whole load, which a load that replaces tables pays on top.
void BM_FreeLoadedTables(benchmark::State& state) {
    Setup& s = setup();
    GameManager* gm = GameManager::sharedGameManager();
    for (auto _ : state) {
        state.PauseTiming();
        for (MasterFileTypes type : s.types)
            if (!gm->deserializeMasterData(type)) state.SkipWithError("a cache did not read");
        CCPoolManager::sharedPoolManager()->finalize();
        state.ResumeTiming();
        emptyHub(s);
    }
}
BENCHMARK(BM_FreeLoadedTables)->Unit(benchmark::kMillisecond);

// The cache load without its rows: the same files read and deciphered.
void BM_ReadDecipherCache(benchmark::State& state) {
    Setup& s = setup();
    GameManager* gm = GameManager::sharedGameManager();
    for (auto _ : state) {
        for (MasterFileTypes type : s.types) {
            std::string data;
            if (!SOutil::readFromFile(gm->getMasterFilePath(type), kKey, &data))
                state.SkipWithError("a cache did not read");
            benchmark::DoNotOptimize(data);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.cacheBytes));
}
BENCHMARK(BM_ReadDecipherCache)->Unit(benchmark::kMillisecond);

void BM_FillFromStoredTrees(benchmark::State& state) {
    Setup& s = setup();
    GameManager* gm = GameManager::sharedGameManager();
    const MasterDataRegistry& registry = MasterDataRegistry::shared();
    for (auto _ : state) {
        state.PauseTiming();
        for (MasterFileTypes type : s.types) {
            const std::string path = GameManager::getMasterJsonFilePath(type);
            gm->setJson(path, GameManager::readJsonFile(path));
        }
        state.ResumeTiming();
        for (MasterFileTypes type : s.types)
            benchmark::DoNotOptimize(
                registry.find(type)->fromJsonFile(GameManager::getMasterJsonFilePath(type)));
        CCPoolManager::sharedPoolManager()->finalize();
    }
}
BENCHMARK(BM_FillFromStoredTrees)->Unit(benchmark::kMillisecond);

// The JSON load without its reflection: the same files read, deciphered and parsed, the rows not built.
void BM_ReadDecipherParse(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        for (MasterFileTypes type : s.types)
            benchmark::DoNotOptimize(GameManager::readJsonFile(GameManager::getMasterJsonFilePath(type)));
    state.counters["tables"] = static_cast<double>(s.types.size());
}
BENCHMARK(BM_ReadDecipherParse)->Unit(benchmark::kMillisecond);

void BM_BarePicojsonParse(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        for (const std::string& text : s.deciphered) {
            picojson::value v;
            std::string error = picojson::parse(v, text);
            benchmark::DoNotOptimize(error);
            benchmark::DoNotOptimize(v);
        }
    }
    std::size_t bytes = 0;
    for (const std::string& text : s.deciphered) bytes += text.size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BarePicojsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
