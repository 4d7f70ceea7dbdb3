// Feeds arbitrary text to the master load as a table's deciphered JSON file. The input is the table's name,
// a newline, then the text; a name that is no table is skipped. The text goes the way a downloaded file's
// does: parsed by the hub, then built into the table by its class.
//
// Every text is either built into a table or refused, never a crash; a built table is walked row by row.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "FuzzFolder.h"
#include "GameManager.h"
#include "MasterDataRegistry.h"
#include "MasterJson.h"

namespace {

volatile std::size_t g_sink;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lvfuzz::useGameFolders("masterjson");
    AppConfig::shared().set(AppConfig::kDataKey, "FuzzKey8");
    GameManager::sharedGameManager();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const int type = GameManager::getMasterFileType("json/" + input.substr(0, newline) + ".enc");
    const MasterDataRegistry::TableClass* tableClass =
        type < 0 ? nullptr : MasterDataRegistry::shared().find(static_cast<MasterFileTypes>(type));
    if (!tableClass) return 0;
    GameManager* hub = GameManager::sharedGameManager();
    const std::string path = GameManager::getMasterJsonFilePath(static_cast<MasterFileTypes>(type));
    hub->setJson(path, GameManager::parseJsonText(path, input.substr(newline + 1)));
    if (ParameterBase* table = tableClass->fromJsonFile(path)) {
        std::vector<ParameterBase*> rows;
        if (masterjson::tableRows(table, &rows))
            for (const ParameterBase* row : rows) g_sink = g_sink + masterjson::rowJson(row).size();
    }
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
