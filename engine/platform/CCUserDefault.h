#pragma once
// Small persistent settings by key: bool, int, float, double and text.
//
// The values live in one XML property list, "UserDefault.plist" under the writable path that
// CCFileUtils had when the store was loaded (reload() loads again from the current writable path). Every
// set writes the whole file at once through a temporary file and a rename, so a crash leaves the old or
// the new file, never half of one. A missing or unreadable file reads as empty (logged once per load).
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
};
