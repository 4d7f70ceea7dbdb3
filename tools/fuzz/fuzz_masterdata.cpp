// Feeds arbitrary bytes to the hub as a master table's binary cache and as its save file. The first byte
// picks the reader: even, the save file; odd, the cache of the table (byte >> 1) % 50. The rest is the
// stream, enciphered as the files are, so the readers see it as it stands.
//
// Every input is either read or refused, never a crash; a refused cache leaves the table the hub held
// (the load then rebuilds it from JSON), and a refused save file leaves the hub's state as it was.
// Anything read is walked field by field.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "FuzzFolder.h"
#include "GameManager.h"
#include "GameManagerRecords.h"
#include "MasterDataRegistry.h"
#include "MasterJson.h"
#include "SOutil.h"

namespace {

constexpr const char* kKey = "FuzzKey8";
constexpr int kMarker = 424242;

volatile std::size_t g_sink;

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The state a refused save file must leave alone: a value, a record and a record absent.
void markHub(GameManager* hub) {
    hub->setResVersion(kMarker);
    hub->setSelectedNormalQuestId("kept");
    hub->setMyParties(MyPartyArray::create());
    hub->setMyCharacters(nullptr);
}

bool hubIsMarked(GameManager* hub, MyPartyArray* parties) {
    return hub->getResVersion() == kMarker && hub->getSelectedNormalQuestId() == "kept" &&
           hub->getMyParties() == parties && hub->getMyCharacters() == nullptr;
}

void fuzzSaveFile(GameManager* hub, const std::string& file) {
    writeFile(GameManager::getFilePath(), file);
    markHub(hub);
    CCRefPtr<MyPartyArray> parties = hub->getMyParties();
    const int check = hub->checkSaveFile();
    if (!hub->deserialize()) {
        if (!hubIsMarked(hub, parties)) std::abort();
        return;
    }
    if (check != 0) std::abort();  // read, yet the head or tail check refuses it
    // Walk what came back by writing it out again.
    if (!hub->serialize()) std::abort();
    g_sink = g_sink + static_cast<std::size_t>(hub->getResVersion());
    hub->setUserInfo(nullptr);
}

void fuzzCache(GameManager* hub, MasterFileTypes type, const std::string& file) {
    writeFile(hub->getMasterFilePath(type), file);
    CCRefPtr<ParameterBase> before = hub->getMasterTable(type);
    const int check = hub->checkMasterDataFile(type);
    if (!hub->deserializeMasterData(type)) {
        if (hub->getMasterTable(type) != before.get()) std::abort();
        return;
    }
    if (check != 0) std::abort();
    std::vector<ParameterBase*> rows;
    if (masterjson::tableRows(hub->getMasterTable(type), &rows))
        for (const ParameterBase* row : rows) g_sink = g_sink + masterjson::rowJson(row).size();
    hub->setMasterTable(type, before.get());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lvfuzz::useGameFolders("master");
    AppConfig::shared().set(AppConfig::kDataKey, kKey);
    GameManager* hub = GameManager::sharedGameManager();
    // Each slot holds a table before its cache is read, so a refusal that drops it shows.
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        if (const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type))
            hub->setMasterTable(type, tableClass->create());
    }
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    GameManager* hub = GameManager::sharedGameManager();
    const std::string stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = SOutil::encipherWhole(stream, kKey);
    if (data[0] % 2 == 0) {
        fuzzSaveFile(hub, file);
    } else {
        fuzzCache(hub, static_cast<MasterFileTypes>((data[0] >> 1) % kMasterFileTypeCount), file);
    }
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
