// The main thread's work on a full asset list of N assets, once the list text is parsed on a worker:
// the list read from its parsed JSON and compared with the recorded list, half of whose assets are at
// an older version, a tenth zipped and a tenth voices. The frame budget is 33 ms; this step should stay
// within a third of it at 5,000 assets.

#include "AssetList.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "DownloadLayerProcedure.h"

#include <benchmark/benchmark.h>
#include <picojson.h>

#include <string>

namespace {

std::string listJson(int assets, bool recorded) {
    std::string j = R"({"version":)" + std::to_string(recorded ? 41 : 42) + R"(,"file":[)";
    for (int i = 0; i < assets; ++i) {
        const bool voice = i % 10 == 3;
        const bool zipped = i % 10 == 7;
        const std::string name =
            (voice ? "voice/v_" : i % 2 ? "png/character/body_" : "flash/scene_") + std::to_string(i) +
            (voice ? ".mp3" : i % 2 ? ".png" : ".bin");
        const std::string download = zipped ? name.substr(0, name.rfind('.')) + ".zip" : name;
        const int version = recorded && i % 2 ? 1 : 2;
        if (i) j += ',';
        j += R"({"dl_name":")" + download + R"(","fl_name":")" + name + R"(","ver":)" + std::to_string(version) +
             R"(,"fl_size":)" + std::to_string(1000 + i * 13) + "}";
    }
    return j + "]}";
}

picojson::value parsed(const std::string& text) {
    picojson::value v;
    picojson::parse(v, text);
    return v;
}

void BM_ReadAndCompareList(benchmark::State& state) {
    const int assets = static_cast<int>(state.range(0));
    const picojson::value server = parsed(listJson(assets, false));
    AssetList* client = AssetList::create();
    client->deserialize(parsed(listJson(assets, true)));
    client->retain();
    CCPoolManager::sharedPoolManager()->finalize();
    const DownloadProcedure::UpdateRules rules{DownloadProcedure::kDownloadResources, false, false};
    unsigned updates = 0;
    for (auto _ : state) {
        AssetList* list = AssetList::create();
        list->deserialize(server);
        CCArray* changed = DownloadProcedure::selectUpdates(list, client, rules);
        updates = changed->count();
        benchmark::DoNotOptimize(updates);
        // The lists are autoreleased, as on the main thread; the frame's pool drain is part of the cost.
        CCPoolManager::sharedPoolManager()->finalize();
    }
    state.counters["updates"] = updates;
    client->release();
}
BENCHMARK(BM_ReadAndCompareList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
