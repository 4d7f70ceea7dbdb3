// Loading the master data three ways, over every table class registered with MasterDataRegistry:
//   - from the enciphered JSON files (read, decipher, parse, fill the rows by reflection),
//   - from the binary caches (read, decipher, read the stream form),
//   - a bare JSON parse of the same deciphered bytes, the floor under the first.
// The files are synthetic: each table gets kRows rows made from its row class's own field list, so a
// table that joins the registry joins the benchmark with no change here.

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
#include "GameManager.h"
#include "MasterDataRegistry.h"
#include "SOutil.h"

namespace {

constexpr int kRows = 500;
constexpr const char* kKey = "BenchKy8";

// A JSON value of the field's kind; nested rows stay empty.
std::string valueOf(const ParameterVar& field, int row) {
    const std::string n = std::to_string(row);
    switch (field.type) {
        case 1:
            return n;
        case 2:
            return "\"text-" + n + "\"";
        case 3:
            return n + ".5";
        case 4:
            return std::to_string(1700000000 + row) + ".25";
        case 5:
            return row % 2 ? "true" : "false";
        case 6:
            return "[\"a\",\"b\",\"c\"]";
        case 7:
            return "[1,2,3]";
        case 8:
            return "[1.5,2.5,3.5]";
        case 9:
            return "[true,false,true]";
        case 10:
        case 11:
            return "{}";
        default:
            return "[]";
    }
}

std::string rowJson(ParameterBase* rowTemplate, const char* keyField, int row) {
    std::string j = "{";
    bool first = true;
    for (const ParameterVar& field : rowTemplate->_getClassVarList()) {
        if (!first) j += ',';
        first = false;
        const bool isKey = keyField && std::string(field.name) == keyField;
        j += "\"" + std::string(field.name) +
             "\":" + (isKey ? "\"" + std::to_string(row) + "\"" : valueOf(field, row));
    }
    return j + "}";
}

// The table's JSON text: its one member holding kRows rows, as a dictionary keyed by row or an array.
std::string tableJson(MasterFileTypes type) {
    const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type);
    ParameterBase* table = tableClass->create();
    const ParameterVar& member = table->_getClassVarList().front();
    ParameterBase* rowTemplate = member.factory();
    const char* keyField = rowTemplate->myKeyItemName();
    const bool dictionary = member.type == 11;
    std::string j = "{\"" + std::string(member.name) + "\":" + (dictionary ? "{" : "[");
    for (int row = 0; row < kRows; ++row) {
        if (row) j += ',';
        if (dictionary) j += "\"" + std::to_string(row) + "\":";
        j += rowJson(rowTemplate, keyField, row);
    }
    return j + (dictionary ? "}}" : "]}");
}

struct Setup {
    std::vector<MasterFileTypes> types;
    std::vector<std::string> deciphered;  // the JSON texts, for the bare parse
    std::string folder;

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
            const std::string text = tableJson(type);
            const std::string path = folder + "/assets/" + GameManager::getMasterJsonFilePath(type);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path, std::ios::binary) << SOutil::encipherWhole(text, kKey);
            types.push_back(type);
            deciphered.push_back(text);
        }
        // The caches, as a first start writes them.
        GameManager* gm = GameManager::sharedGameManager();
        for (MasterFileTypes type : types) {
            gm->setMasterTable(type, MasterDataRegistry::shared().find(type)->fromJsonFile(
                                         GameManager::getMasterJsonFilePath(type)));
            gm->serializeMasterData(type);
        }
        CCPoolManager::sharedPoolManager()->finalize();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_LoadFromEncipheredJson(benchmark::State& state) {
    Setup& s = setup();
    const MasterDataRegistry& registry = MasterDataRegistry::shared();
    for (auto _ : state) {
        for (MasterFileTypes type : s.types)
            benchmark::DoNotOptimize(
                registry.find(type)->fromJsonFile(GameManager::getMasterJsonFilePath(type)));
        CCPoolManager::sharedPoolManager()->finalize();
    }
    state.counters["tables"] = static_cast<double>(s.types.size());
}
BENCHMARK(BM_LoadFromEncipheredJson)->Unit(benchmark::kMillisecond);

void BM_LoadFromBinaryCache(benchmark::State& state) {
    Setup& s = setup();
    GameManager* gm = GameManager::sharedGameManager();
    for (auto _ : state) {
        for (MasterFileTypes type : s.types)
            if (!gm->deserializeMasterData(type)) state.SkipWithError("a cache did not read");
        CCPoolManager::sharedPoolManager()->finalize();
    }
    state.counters["tables"] = static_cast<double>(s.types.size());
}
BENCHMARK(BM_LoadFromBinaryCache)->Unit(benchmark::kMillisecond);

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
