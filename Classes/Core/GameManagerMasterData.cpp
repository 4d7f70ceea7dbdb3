// The hub's master data: the binary caches of the tables, and the start-up load that reads caches and
// parses the JSON of the tables whose cache is missing or unsound on a worker thread.

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <picojson.h>

#include "AppConfig.h"
#include "Blowfish.h"
#include "ByteStream.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "GameManager.h"
#include "MasterDataRegistry.h"
#include "SOutil.h"
#include "WorkerThreads.h"

namespace {

constexpr const char* kTag = "GameManager";
constexpr std::size_t kTagSize = 4;

std::optional<std::string> dataKey() { return AppConfig::shared().require(AppConfig::kDataKey); }

// Whether the table's one field (its rows or its one row of rows, checked at registration) was filled: a JSON object without
// the table's member gives an empty table, which must not be cached as if it were the data.
bool holdsRows(ParameterBase* table) {
    const ParameterVarList& fields = table->_getClassVarList();
    if (fields.size() != 1) return false;
    void* member = fields[0].member(table);
    if (fields[0].type == 11) return static_cast<CCRefPtr<CCDictionary>*>(member)->get() != nullptr;
    if (fields[0].type == 12) return static_cast<CCRefPtr<CCArray>*>(member)->get() != nullptr;
    if (fields[0].type == 10) {
        // One row of rows: its class is known only to its kind, whose stream form starts with the null
        // flag (0 when a row is held).
        ByteStream stream;
        fields[0].ops->serialize(member, stream);
        return !stream.str().empty() && stream.str()[0] == 0;
    }
    return false;
}

// The table in a cache's deciphered bytes (`path` for the logs): the head tag, the null flag, the table's
// stream form ending exactly where the tail tag begins, the tail tag. Null when any of them is wrong.
ParameterBase* tableFromCache(MasterFileTypes type, std::string data, const std::string& path) {
    const MasterDataRegistry::TableClass* tableClass = MasterDataRegistry::shared().find(type);
    if (!tableClass) return nullptr;
    const char* tag = MasterDataRegistry::getTag(type);
    ByteStream stream(std::move(data));
    char head[kTagSize];
    if (!stream.read(head, kTagSize) || std::memcmp(head, tag, kTagSize) != 0) {
        CCLogError(kTag, "cache '%s' does not start with its tag %s", path.c_str(), tag);
        return nullptr;
    }
    bool isNull = true;
    if (!SOutil::deserialize4SsTemple<bool>(stream, &isNull)) return nullptr;
    if (isNull) return nullptr;  // a cache without a table holds nothing worth keeping
    ParameterBase* table = tableClass->create();
    // Damage inside the stream can leave head and tail intact; the table must then end exactly where
    // the tail tag begins.
    if (!table || !table->deserialize(stream) || stream.remaining() != kTagSize) {
        CCLogError(
            kTag, "cache '%s' is damaged (table form unreadable or %zu bytes before the tail instead of %zu)",
            path.c_str(), stream.remaining(), kTagSize);
        return nullptr;
    }
    char tail[kTagSize];
    if (!stream.read(tail, kTagSize) || std::memcmp(tail, tag, kTagSize) != 0) {
        CCLogError(kTag, "cache '%s' does not end with its tag %s", path.c_str(), tag);
        return nullptr;
    }
    return table;
}

// Reads and deciphers a start's caches on a thread of its own, in order, while the main thread reads
// the rows of those already done: the two take about as long as each other, so the start waits for
// little more than one of them. The thread is joined before the reader goes.
class CacheReader {
public:
    CacheReader(std::vector<std::string> paths, std::string key)
        : m_paths(std::move(paths)), m_key(std::move(key)), m_slots(m_paths.size()) {
        if (m_paths.empty()) return;
        try {
            m_thread = std::thread([this] { readAll(); });
        } catch (const std::system_error& e) {
            CCLogError(kTag, "cannot start the cache reader (%s); reading on this thread", e.what());
            readAll();
        }
    }
    ~CacheReader() {
        if (m_thread.joinable()) m_thread.join();
        volatile char* p = m_key.data();
        for (std::size_t i = 0; i < m_key.size(); ++i) p[i] = 0;
    }
    CacheReader(const CacheReader&) = delete;
    CacheReader& operator=(const CacheReader&) = delete;

    // The deciphered bytes of the i-th cache, or nothing when it could not be read (missing included).
    std::optional<std::string> take(std::size_t i) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [&] { return m_done > i; });
        return std::move(m_slots[i]);
    }

private:
    void readAll() {
        // Every cache is under the one data key.
        const Blowfish::KeyScheduleScope oneSchedule;
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            std::string data;
            std::optional<std::string> slot;
            if (SOutil::readFromFile(m_paths[i], m_key, &data)) slot = std::move(data);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_slots[i] = std::move(slot);
                ++m_done;
            }
            m_ready.notify_one();
        }
    }

    const std::vector<std::string> m_paths;
    std::string m_key;
    std::vector<std::optional<std::string>> m_slots;  // written by the reader, taken under the mutex
    std::size_t m_done = 0;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::thread m_thread;
};

}  // namespace

// Written by the worker, read by the main thread only after `done` was seen under the mutex.
struct GameManager::MasterJsonJob {
    std::mutex mutex;
    bool done = false;
    std::vector<std::pair<std::string, std::unique_ptr<picojson::value>>> values;
};

std::string GameManager::getMasterJsonFilePath(MasterFileTypes type) {
    return std::string("json/") + MasterDataRegistry::getName(type) + ".enc";
}

std::string GameManager::getMasterFilePath(MasterFileTypes type) const {
    return CCFileUtils::sharedFileUtils()->getAppSupportPath(getResourcePathType()) +
           MasterDataRegistry::getName(type) + ".bin";
}

int GameManager::getMasterFileType(const std::string& jsonPath) {
    for (int i = 0; i < kMasterFileTypeCount; ++i)
        if (getMasterJsonFilePath(static_cast<MasterFileTypes>(i)) == jsonPath) return i;
    return -1;
}

int GameManager::checkMasterDataFile(MasterFileTypes type) const {
    if (!MasterDataRegistry::isValid(static_cast<int>(type))) return -2;
    const std::string path = getMasterFilePath(type);
    if (!CCFileUtils::sharedFileUtils()->isFile(path)) return -1;
    auto key = dataKey();
    std::string data;
    if (!key || !SOutil::readFromFile(path, *key, &data)) return -2;
    const char* tag = MasterDataRegistry::getTag(type);
    if (data.size() < 2 * kTagSize || data.compare(0, kTagSize, tag) != 0 ||
        data.compare(data.size() - kTagSize, kTagSize, tag) != 0)
        return -2;
    return 0;
}

bool GameManager::serializeMasterData(MasterFileTypes type) const {
    if (!MasterDataRegistry::isValid(static_cast<int>(type))) return false;
    auto key = dataKey();
    if (!key) return false;
    const char* tag = MasterDataRegistry::getTag(type);
    ParameterBase* table = getMasterTable(type);
    ByteStream stream;
    stream.write(tag, kTagSize);
    SOutil::serialize2SsTemple<bool>(stream, table == nullptr);
    if (table) table->serialize(stream);
    stream.write(tag, kTagSize);
    return SOutil::writeToFile(stream.str(), getMasterFilePath(type), *key);
}

bool GameManager::deserializeMasterData(MasterFileTypes type) {
    auto key = dataKey();
    if (!MasterDataRegistry::shared().find(type) || !key) return false;
    const std::string path = getMasterFilePath(type);
    std::string data;
    if (!SOutil::readFromFile(path, *key, &data)) return false;
    ParameterBase* table = tableFromCache(type, std::move(data), path);
    if (!table) return false;
    setMasterTable(type, table);
    return true;
}

bool GameManager::removeMasterDataFile(MasterFileTypes type) const {
    if (!MasterDataRegistry::isValid(static_cast<int>(type))) return false;
    const std::string path = getMasterFilePath(type);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    return !files->isFileExist(path) || files->removeFile(path);
}

void GameManager::removeAllMasterDataFile() const {
    for (int i = 0; i < kMasterFileTypeCount; ++i) removeMasterDataFile(static_cast<MasterFileTypes>(i));
}

std::vector<MasterFileTypes> GameManager::loadMasterFile() {
    std::vector<MasterFileTypes> built;
    const MasterDataRegistry& registry = MasterDataRegistry::shared();
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        const MasterDataRegistry::TableClass* tableClass = registry.find(type);
        const std::string path = getMasterJsonFilePath(type);
        if (!tableClass || !hasJson(path)) continue;
        ParameterBase* table = tableClass->fromJsonFile(path);
        if (!table) continue;  // logged by the loader; the slot keeps what it had
        if (!holdsRows(table)) {
            CCLogError(kTag, "'%s' has no member '%s'; the table is left as it was", path.c_str(),
                       MasterDataRegistry::getName(type));
            continue;
        }
        setMasterTable(type, table);
        built.push_back(type);
    }
    return built;
}

int GameManager::loadMasterData() {
    if (m_masterLoadState == MasterLoadState::Parsing) {
        CCLogError(kTag, "the master data load is already running");
        return -1;
    }
    const MasterDataRegistry& registry = MasterDataRegistry::shared();
    m_masterJsonTypes.clear();
    m_masterLoadFailures.clear();
    // Each JSON path with the file it resolves to: the search paths are looked up here, on the main
    // thread, and the worker only reads files.
    std::vector<std::pair<std::string, std::string>> paths;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::vector<MasterFileTypes> registered;
    std::vector<std::string> cachePaths;
    for (int i = 0; i < kMasterFileTypeCount; ++i) {
        const auto type = static_cast<MasterFileTypes>(i);
        // A table nobody registered would be cached as empty and stay empty once its class exists.
        if (!registry.find(type)) continue;
        registered.push_back(type);
        cachePaths.push_back(getMasterFilePath(type));
    }
    // Without the key no cache can be read: every table is parsed.
    const std::optional<std::string> key = dataKey();
    CacheReader caches(key ? cachePaths : std::vector<std::string>(), key.value_or(std::string()));
    for (std::size_t n = 0; n < registered.size(); ++n) {
        const MasterFileTypes type = registered[n];
        // Reading the cache checks its head and tail tags as it goes.
        if (key) {
            std::optional<std::string> data = caches.take(n);
            if (ParameterBase* table = data ? tableFromCache(type, std::move(*data), cachePaths[n]) : nullptr) {
                setMasterTable(type, table);
                continue;
            }
        }
        removeMasterDataFile(type);
        m_masterJsonTypes.push_back(type);
        const std::string jsonPath = getMasterJsonFilePath(type);
        paths.emplace_back(jsonPath, files->fullPathForFilename(jsonPath));
    }
    if (m_masterJsonTypes.empty()) {
        m_masterLoadState = MasterLoadState::Done;
        return 0;
    }

    auto job = std::make_shared<MasterJsonJob>();
    auto parseAll = [job, paths] {
        std::vector<std::pair<std::string, std::unique_ptr<picojson::value>>> values;
        for (const auto& [jsonPath, file] : paths) values.emplace_back(jsonPath, readJsonFile(file));
        std::lock_guard<std::mutex> lock(job->mutex);
        job->values = std::move(values);
        job->done = true;
    };
    if (!workerthreads::start(parseAll)) {
        CCLogError(kTag, "cannot start the master data worker; parsing on this thread");
        parseAll();
    }
    m_masterJsonJob = job;
    m_masterLoadState = MasterLoadState::Parsing;
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(GameManager::pollMasterJsonLoad), this, 0, false);
    return static_cast<int>(m_masterJsonTypes.size());
}

void GameManager::pollMasterJsonLoad(float) {
    if (m_masterLoadState != MasterLoadState::Parsing || !m_masterJsonJob) return;
    std::vector<std::pair<std::string, std::unique_ptr<picojson::value>>> values;
    {
        std::lock_guard<std::mutex> lock(m_masterJsonJob->mutex);
        if (!m_masterJsonJob->done) return;
        values = std::move(m_masterJsonJob->values);
    }
    m_masterJsonJob.reset();
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(GameManager::pollMasterJsonLoad), this);
    for (auto& value : values) setJson(value.first, std::move(value.second));

    const std::vector<MasterFileTypes> built = loadMasterFile();
    for (MasterFileTypes type : m_masterJsonTypes) {
        if (std::find(built.begin(), built.end(), type) != built.end()) {
            serializeMasterData(type);
        } else {
            CCLogError(kTag, "'%s' gave no table; no cache written, it is parsed again at the next load",
                       getMasterJsonFilePath(type).c_str());
            m_masterLoadFailures.push_back(type);
        }
    }
    m_masterJsonTypes.clear();
    m_masterLoadState = MasterLoadState::Done;
}
