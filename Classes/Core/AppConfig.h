#pragma once
// The program's start-up settings: the one place every component reads its configuration from.
//
// Sources, strongest first:
//   1. values set in code (`set`), which tests use so that the caller's environment cannot leak in;
//   2. the environment: setting "data_key" is read from LV_DATA_KEY, "server.retry_wait" from
//      LV_SERVER_RETRY_WAIT (`environmentName` gives the rule: "LV_" + upper case, every character
//      that is not a letter or digit becomes '_');
//   3. the settings file, normally "settings.conf" in the app's assets, loaded once at start-up.
//
// File format: one `key = value` per line; blank lines and lines whose first non-blank character is
// '#' are skipped; key and value are trimmed; there are no inline comments, so a value may contain '#'.
// A later line for the same key replaces an earlier one.
//
// Secrets (the cipher keys) have no default anywhere: a program that needs one and finds none gets a
// logged error naming the file line and the variable to set, and must refuse to go on.
//
// Thread-safe: request workers read settings while the main thread runs.

#include <map>
#include <mutex>
#include <optional>
#include <string>

class AppConfig {
public:
    // The 8-character key for the master data, settings, scripts, caches and the save file.
    static constexpr const char* kDataKey = "data_key";
    // The 8-character key for the battle-resume file.
    static constexpr const char* kBattleKey = "battle_key";
    // The five labels, shared with the game server, that the won-battle digest interleaves with its
    // numbers: one text of 3 + 2 + 2 + 2 + 1 ASCII characters, cut in that order.
    static constexpr const char* kWinDigestLabels = "win_digest_labels";
    // Name of the settings file inside the app's assets.
    static constexpr const char* kFileName = "settings.conf";

    // Lives for the whole process.
    static AppConfig& shared();

    AppConfig() = default;
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    // Replaces the file layer with the file's settings. False (logged with the path) when the file
    // cannot be read; a malformed line is logged with its number and skipped.
    [[nodiscard]] bool loadFile(const std::string& path);
    // Same for text already in memory; `origin` names it in messages.
    [[nodiscard]] bool loadText(const std::string& text, const std::string& origin);

    // Overrides every other source for `key`.
    void set(const std::string& key, const std::string& value);
    // Drops the override for `key`.
    void unset(const std::string& key);
    // Drops every override and the file layer (the environment is untouched).
    void clear();

    // The effective value, or nothing when no source has the key.
    std::optional<std::string> find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key).has_value(); }

    // Typed getters: the fallback when the key is absent; a value that does not parse is logged with
    // the key and the text and also yields the fallback.
    std::string getString(const std::string& key, const std::string& fallback = std::string()) const;
    long long getInt(const std::string& key, long long fallback) const;
    double getDouble(const std::string& key, double fallback) const;
    // true/false, yes/no, on/off, 1/0 (any case).
    bool getBool(const std::string& key, bool fallback) const;
    // Why a setting that must be a whole number of at least `least` is not one ("setting 'K' must be a
    // whole number of at least N, not 'V'"); nothing when it is, or is not given (its default holds).
    std::optional<std::string> checkWholeNumber(const std::string& key, long long least) const;

    // A value that must be present and non-empty: nothing (with a logged error that says where to
    // set it) otherwise.
    std::optional<std::string> require(const std::string& key) const;

    static std::string environmentName(const std::string& key);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_overrides;
    std::map<std::string, std::string> m_file;
    std::string m_origin;  // where the file layer came from, for messages
};
