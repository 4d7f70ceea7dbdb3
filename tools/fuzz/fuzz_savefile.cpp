// Feeds arbitrary bytes to the hub as the stream of its save file, enciphered as the file is.
//
// Every file is either read whole or refused, never a crash. The check that decides whether a battle is
// resumed from the file passes exactly the files the load reads; a refused file leaves the hub's state
// as it was, and one that is read is written out again and reads back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "FuzzFolder.h"
#include "GameManager.h"
#include "GameManagerRecords.h"
#include "SOutil.h"

namespace {

constexpr const char* kKey = "FuzzKey8";
constexpr int kMarker = 424242;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lvfuzz::useGameFolders("savefile");
    AppConfig::shared().set(AppConfig::kDataKey, kKey);
    GameManager::sharedGameManager();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    GameManager* hub = GameManager::sharedGameManager();
    writeFile(GameManager::getFilePath(),
              SOutil::encipherWhole(std::string(reinterpret_cast<const char*>(data), size), kKey));
    hub->setResVersion(kMarker);
    hub->setSelectedNormalQuestId("kept");
    CCRefPtr<MyPartyArray> parties(MyPartyArray::create());
    hub->setMyParties(parties.get());
    hub->setMyCharacters(nullptr);

    const int check = hub->checkSaveFile();
    const bool read = hub->deserialize();
    if ((check == 0) != read) std::abort();
    if (!read) {
        if (hub->getResVersion() != kMarker || hub->getSelectedNormalQuestId() != "kept" ||
            hub->getMyParties() != parties.get() || hub->getMyCharacters() != nullptr)
            std::abort();
    } else {
        if (!hub->serialize() || hub->checkSaveFile() != 0 || !hub->deserialize()) std::abort();
        hub->setUserInfo(nullptr);
    }
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
