/*
 * Keeps typed settings in a map and mirrors them to one XML property list. Loading fills the map
 * from the file; a setter changes the map and then either rewrites the whole file or, while a
 * batch is open, marks it as waiting for flush. The getters convert from whichever kind is stored.
 * Methods ending in Locked expect the caller to hold m_mutex, which is not recursive, so a public
 * method must let go of it before calling another one that locks.
 */
#include "CCUserDefault.h"

#include "CCFileUtils.h"
#include "CCLog.h"

#include <plist/plist.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace {

constexpr const char* kTag = "CCUserDefault";

CCUserDefault* g_shared = nullptr;
// Guards the creation and deletion of the shared store; the contents are guarded by the store's
// own m_mutex.
std::mutex g_sharedMutex;

struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHolder = std::unique_ptr<void, PlistFree>;

// Works at the precision of T: the float 0.1f gives "0.1", while the same value widened to double
// would give "0.10000000149011612".
template <class T>
std::string shortestText(T v) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Leading-number readings of text, as the engine's strings read them.
long long textToInteger(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }
// Text without a leading number reads as 0, and what follows the number is ignored: "12abc" gives
// 12.
double textToReal(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
// The first letter decides for words, otherwise the number does: "yes" and "0.5" are true; "no",
// "0" and empty text are false.
bool textToBool(const std::string& s) {
    if (s.empty()) return false;
    char c = s[0];
    if (c == 't' || c == 'T' || c == 'y' || c == 'Y') return true;
    return textToReal(s) != 0.0;
}

// Converting a NaN or an out-of-range double to int is undefined behaviour, so both are dealt with
// before the cast. In range, the fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Out-of-range integers stop at the nearest limit instead of wrapping: 3000000000 gives
// 2147483647.
int clampToInt(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared) g_shared = new CCUserDefault();
    return g_shared;
}

// Pointers obtained earlier from sharedUserDefault are invalid after this. Deleting the store
// writes nothing, so sets still waiting in a batch are lost; the next sharedUserDefault call loads
// the file anew.
void CCUserDefault::purgeSharedUserDefault() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    delete g_shared;
    g_shared = nullptr;
}

CCUserDefault::CCUserDefault() {
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
}

void CCUserDefault::reload() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Waiting sets are discarded together with the map, so the flag must go too, or a closing
    // batch would write a file for them. The count of open batches stays as it is.
    m_unsaved = false;
    loadLocked();
}

std::string CCUserDefault::getFilePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_filePath;
}

// Fills the map from the file; the caller holds m_mutex. Map and path are set first, so each early
// return leaves an empty store that already knows where to save.
void CCUserDefault::loadLocked() {
    m_values.clear();
    m_filePath = CCFileUtils::sharedFileUtils()->getWritablePath() + kFileName;

    std::ifstream in(m_filePath, std::ios::binary);
    if (!in) {
        CCLog("user defaults: no file at %s yet; starting empty", m_filePath.c_str());
        return;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    plist_t root = nullptr;
    if (!text.empty()) plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &root);
    // Takes ownership at once, so the tree is freed on all the returns below; a null root is fine,
    // as unique_ptr then skips the deleter.
    PlistHolder holder(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        CCLogError(kTag, "%s is not a readable property-list dictionary (%zu bytes); starting empty",
                   m_filePath.c_str(), text.size());
        return;
    }

    int skipped = 0;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(root, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t node = nullptr;
        plist_dict_next_item(root, iter, &key, &node);
        // The iteration ends with a null node. Keys are copies to be freed here, whereas nodes
        // belong to the tree.
        if (!node) {
            std::free(key);
            break;
        }
        std::string k = key ? key : "";
        std::free(key);
        switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t v = 0;
            plist_get_bool_val(node, &v);
            m_values[k] = v != 0;
            break;
        }
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);
            // Negative integers arrive as two's complement in the unsigned value, and the cast
            // restores the sign.
            m_values[k] = static_cast<long long>(v);
            break;
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            // The file has one kind of real, so a value set as float comes back as double after a
            // load.
            m_values[k] = v;
            break;
        }
        case PLIST_STRING: {
            char* s = nullptr;
            plist_get_string_val(node, &s);
            m_values[k] = std::string(s ? s : "");
            std::free(s);
            break;
        }
        // Dates, data and nested containers land here. Since saveLocked writes from the map, a
        // skipped entry is no longer in the file after the next save.
        default: ++skipped; break;
        }
    }
    std::free(iter);
    if (skipped > 0)
        CCLogError(kTag, "%s: %d values of kinds the store does not keep were skipped", m_filePath.c_str(), skipped);
}

// Rebuilds the complete property list from the map and replaces the file with it; the caller holds
// m_mutex. Returns false when no XML was produced or the write failed, and leaves the map as it
// was.
bool CCUserDefault::saveLocked() {
    PlistHolder root(plist_new_dict());
    for (const auto& [key, value] : m_values) {
        plist_t node = nullptr;
        if (auto* b = std::get_if<bool>(&value)) node = plist_new_bool(*b ? 1 : 0);
        else if (auto* i = std::get_if<long long>(&value)) node = plist_new_uint(static_cast<uint64_t>(*i));
        // A float is written with its own shortest text, so that 0.1f reads back as 0.1f and as 0.1.
        else if (auto* f = std::get_if<float>(&value)) node = plist_new_real(textToReal(shortestText(*f)));
        else if (auto* d = std::get_if<double>(&value)) node = plist_new_real(*d);
        else node = plist_new_string(std::get<std::string>(value).c_str());
        // The root takes over the node, so freeing the root at the end frees the values too.
        plist_dict_set_item(root.get(), key.c_str(), node);
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml) {
        CCLogError(kTag, "cannot write %s: the XML writer produced nothing", m_filePath.c_str());
        return false;
    }
    std::string bytes(xml, length);
    plist_to_xml_free(xml);
    return CCFileUtils::sharedFileUtils()->writeDataToFile(bytes, m_filePath);
}

// Stores the value in memory first and then saves, or just marks it as waiting while a batch is
// open. A failed save does not undo the set: getters return the new value until the store is
// reloaded or purged.
void CCUserDefault::setLocked(const std::string& key, Value value) {
    m_values[key] = std::move(value);
    if (m_batches > 0) {
        m_unsaved = true;
        return;
    }
    if (!saveLocked()) CCLogError(kTag, "'%s' is set for this run only", key.c_str());
}

// Batches are counted on the shared store, so nested ones and those on other threads add up, and a
// set from any thread is deferred while the count is above zero.
CCUserDefault::Batch::Batch() {
    CCUserDefault* store = sharedUserDefault();
    std::lock_guard<std::mutex> lock(store->m_mutex);
    ++store->m_batches;
}

// With two batches open, the first to close lowers the count to 1 and returns; the second reaches
// 0 and flushes. The inner block ends before flush() because flush locks the same mutex and would
// otherwise deadlock.
CCUserDefault::Batch::~Batch() {
    CCUserDefault* store = sharedUserDefault();
    {
        std::lock_guard<std::mutex> lock(store->m_mutex);
        if (--store->m_batches > 0) return;
    }
    store->flush();
}

// Does not look at the batch count, so calling it while a batch is open writes the waiting sets at
// once. With nothing waiting it returns true without touching the file.
bool CCUserDefault::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_unsaved) return true;
    m_unsaved = false;
    if (saveLocked()) return true;
    CCLogError(kTag, "the settings of this run could not be written to %s", m_filePath.c_str());
    return false;
}

// The default is for missing keys alone: a stored text such as "maybe" gives false, whatever the
// default is.
bool CCUserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<long long>(&v)) return *i != 0;
    if (auto* f = std::get_if<float>(&v)) return *f != 0.0f;
    if (auto* d = std::get_if<double>(&v)) return *d != 0.0;
    return textToBool(std::get<std::string>(v));
}

// Converts with clamping. Text is read as an integer, not as a real, so "1e3" gives 1 here but
// 1000 from getDoubleForKey, and "abc" gives 0 rather than the default.
int CCUserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* i = std::get_if<long long>(&v)) return clampToInt(*i);
    if (auto* f = std::get_if<float>(&v)) return clampToInt(static_cast<double>(*f));
    if (auto* d = std::get_if<double>(&v)) return clampToInt(*d);
    return clampToInt(textToInteger(std::get<std::string>(v)));
}

double CCUserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    // Going through the short text turns a stored 0.1f into the double 0.1, the same value that
    // saveLocked writes, so the answer does not change after a reload.
    if (auto* f = std::get_if<float>(&v)) return textToReal(shortestText(*f));
    if (auto* d = std::get_if<double>(&v)) return *d;
    return textToReal(std::get<std::string>(v));
}

// A stored float is returned unchanged; other kinds go through getDoubleForKey. The lock is
// confined to the inner block because that method takes it again.
float CCUserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_values.find(key);
        if (it == m_values.end()) return defaultValue;
        if (auto* f = std::get_if<float>(&it->second)) return *f;
    }
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

// Numbers become their shortest decimal text, so 0.1f gives "0.1" and the double 2.0 gives "2";
// bools become "1" or "0", not words.
std::string CCUserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b ? "1" : "0";
    if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return shortestText(*f);
    if (auto* d = std::get_if<double>(&v)) return shortestText(*d);
    return std::get<std::string>(v);
}

void CCUserDefault::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    setLocked(key, value);
}

void CCUserDefault::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Value has no int alternative; integers are kept as long long, the kind that loadLocked also
    // produces.
    setLocked(key, static_cast<long long>(value));
}

void CCUserDefault::setFloatForKey(const std::string& key, float value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays a float in the map, which lets the getters and saveLocked format it at float
    // precision.
    setLocked(key, value);
}

void CCUserDefault::setDoubleForKey(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    setLocked(key, value);
}

void CCUserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    setLocked(key, value);
}
