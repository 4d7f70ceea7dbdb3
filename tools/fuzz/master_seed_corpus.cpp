// master_seed_corpus OUTDIR: writes the master-data fuzzer's seeds, OUTDIR/masterdata/*.bin: the cache of
// every registered table (small synthetic tables) and save files of an empty and of a filled hub, each
// behind the fuzzer's selector byte. The committed seeds under tests/fuzz/corpus/ are this program's
// output; run it again when tables or records change.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppConfig.h"
#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "GameManager.h"
#include "GameManagerRecords.h"
#include "MasterDataRegistry.h"
#include "MasterJson.h"
#include "SOutil.h"

#include <picojson.h>

namespace {

// The fuzzer enciphers with a key of its own. Seeds hold the stream as read back with this key, so
// the two keys need not match.
constexpr const char* kKey = "SeedKey8";

// The selector goes first because the fuzzer takes byte 0 to pick its reader and the rest as the
// stream. A file that did not open leaves the stream failed, so the test at the end covers that
// too.
bool writeSeed(const std::filesystem::path& dir, const std::string& name, unsigned char selector,
               const std::string& stream) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (name + ".bin"), std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(selector));
    out.write(stream.data(), static_cast<std::streamsize>(stream.size()));
    return static_cast<bool>(out);
}

// A hub holding a little of everything the save file carries.
void fillHub(GameManager* hub) {
    UserInfo* account = UserInfo::create();
    PlayerInfo* profile = PlayerInfo::create();
    profile->setName("seed");
    profile->setLevel(3);
    account->setPlayerInfo(profile);
    hub->setUserInfo(account);
    MyPartyDetail* slot = MyPartyDetail::create();
    slot->setId("1");
    slot->setMyCardNo("1");
    CCArray* slots = CCArray::create();
    slots->addObject(slot);
    MyParty* party = MyParty::create();
    party->setId("1");
    party->setPartyDetails(slots);
    hub->setBattleParty(party);
    BattleInfo* battle = BattleInfo::create();
    battle->setQuestDetailId("q1");
    // An empty list rather than none, so the battle record is written with zero stages.
    battle->setBattleStages(CCArray::create());
    hub->setBattleInfo(battle);
    hub->setScenarioData(ScenarioData::create());
    hub->setSelectedNormalQuestId("q");
    hub->setLastLoginTime(1700000000);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: master_seed_corpus OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "masterdata";
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "lv-master-seeds";
    std::filesystem::create_directories(work);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // Folder and key are set before the hub is first asked for, so the files it writes land in the
    // work folder under the key the reads below pass.
    files->setWritablePath(work.string() + "/");
    AppConfig::shared().set(AppConfig::kDataKey, kKey);
    GameManager* hub = GameManager::sharedGameManager();
    bool ok = true;

    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type);
        // A type with no registered class gets no seed, yet the selectors of later types still
        // follow their own index.
        if (!tableClass) continue;
        picojson::value json;
        // picojson returns an error text that is empty on success.
        if (!picojson::parse(json, masterjson::syntheticTableJson(type, {2, 2})).empty()) return 1;
        // The hub is given the JSON under the same path that fromJsonFile asks for next, so no
        // JSON file is written to disk.
        hub->setJson(GameManager::getMasterJsonFilePath(type), std::make_unique<picojson::value>(json));
        hub->setMasterTable(type, tableClass->fromJsonFile(GameManager::getMasterJsonFilePath(type)));
        // The cache must be on disk before the next statement reads it back. &= does not
        // short-circuit, so one failed table does not stop the others, and the failure is reported
        // at the end.
        ok &= hub->serializeMasterData(type);
        // Odd selectors mean a table cache, and the fuzzer's shift gives the index back: table 3
        // is written as 7, and 7 >> 1 is 3. This fits one byte up to index 127.
        ok &= writeSeed(out, std::string("cache-") + MasterDataRegistry::getName(type),
                        static_cast<unsigned char>(2 * i + 1), SOutil::readFromFile(hub->getMasterFilePath(type), kKey));
    }

    // This has to come before fillHub, since both saves use the one shared hub and the same file
    // path. Selector 0 is even, which picks the save file reader.
    ok &= hub->serialize();
    ok &= writeSeed(out, "save-empty", 0, SOutil::readFromFile(GameManager::getFilePath(), kKey));
    fillHub(hub);
    ok &= hub->serialize();
    ok &= writeSeed(out, "save-filled", 0, SOutil::readFromFile(GameManager::getFilePath(), kKey));

    // The pool is drained while the hub still exists. The work folder goes last, once nothing
    // reads from it.
    CCPoolManager::sharedPoolManager()->finalize();
    GameManager::purge();
    std::filesystem::remove_all(work);
    if (!ok) {
        std::fprintf(stderr, "master_seed_corpus: cannot write under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
