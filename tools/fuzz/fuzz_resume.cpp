// Feeds arbitrary bytes to the battle's resume-file reader. The first byte gives the battle's stage count
// (byte % 8 - 1: -1, stages not known yet, to 6); the rest is the file's stream, enciphered as the file
// is and read back through the file reader.
//
// Every stream is either usable or refused, never a crash: the check and the read agree, a refused
// stream leaves the battle as it was, and a usable one is written again and that reads back as usable.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AppConfig.h"
#include "BattleResume.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CardBattleModel.h"
#include "FuzzFolder.h"
#include "GameManager.h"
#include "SOutil.h"

namespace {

constexpr const char* kKey = "FuzzBtl8";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lvfuzz::useGameFolders("resume");
    AppConfig::shared().set(AppConfig::kBattleKey, kKey);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int stages = data[0] % 8 - 1;
    const int version = GameManager::kAppVersionCode;
    const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + "battle_data.bin";
    if (!BattleResume::writeFile(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), path)) std::abort();
    std::string bytes;
    if (BattleResume::readFile(path, &bytes)) {
        const BattleResume::Result check = BattleResume::check(bytes, version, stages);
        CardBattleModel model;
        const BattleResume::Layout none;
        const std::string before = BattleResume::write(model, none, version);
        BattleResume::Layout layout;
        const BattleResume::Result read = BattleResume::read(bytes, version, stages, model, &layout);
        if (read != check) std::abort();
        if (read != BattleResume::Result::Usable) {
            if (BattleResume::write(model, none, version) != before) std::abort();
        } else {
            CardBattleModel again;
            const std::string written = BattleResume::write(model, layout, version);
            if (BattleResume::read(written, version, stages, again, nullptr) != BattleResume::Result::Usable) std::abort();
        }
    }
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
