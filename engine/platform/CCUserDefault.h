#pragma once
// Small persistent settings by key: bool, int, float, double and text.
//
// The values live in one XML property list, "UserDefault.plist" under the writable path that
// CCFileUtils had when the store was loaded (reload() loads again from the current writable path). Every
// set writes the whole file at once through a temporary file and a rename, so a crash leaves the old or
// the new file, never half of one. A missing or unreadable file reads as empty (logged once per load).
// While a Batch is open, sets change the values in memory only, and the last batch to close writes the
// file once: a run of writes (the counters a reply hands back) costs one write, done where the batch
// closes rather than under whatever lock the setter held.
//
// A value read as another kind than it was stored converts: numbers and bools into each other, text by
// its leading number (or, for bool, "t"/"y"/non-zero), numbers into their decimal text.
// Thread-safe.

#include <map>
#include <mutex>
#include <string>
#include <variant>

class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Drops what is in memory and reads the file under the current writable path.
    void reload();

    // Defers the writes of every set made while it is open (on any thread) to the end of the outermost.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Writes the file now when a set is waiting; true when nothing is left unwritten.
    bool flush();
    // The file this store reads and writes.
    std::string getFilePath() const;

    static constexpr const char* kFileName = "UserDefault.plist";

    CCUserDefault(const CCUserDefault&) = delete;
    CCUserDefault& operator=(const CCUserDefault&) = delete;

private:
    using Value = std::variant<bool, long long, float, double, std::string>;

    CCUserDefault();
    ~CCUserDefault() = default;

    void loadLocked();
    void setLocked(const std::string& key, Value value);
    bool saveLocked();

    mutable std::mutex m_mutex;
    std::string m_filePath;
    std::map<std::string, Value> m_values;
    int m_batches = 0;      // open batches
    bool m_unsaved = false;  // a set is waiting for the file
};
