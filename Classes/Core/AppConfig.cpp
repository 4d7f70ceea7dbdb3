#include "AppConfig.h"

#include "CCFileUtils.h"
#include "CCLog.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kTag = "AppConfig";

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The trimmed text read whole by a strtol-style parser; nothing when it is empty, has anything left
// over, or is out of range.
template <class T, class Parse>
std::optional<T> parseWhole(const std::string& value, Parse parse) {
    const std::string t = trim(value);
    char* end = nullptr;
    errno = 0;
    const T n = parse(t.c_str(), &end);
    if (t.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
    return n;
}

}  // namespace

AppConfig& AppConfig::shared() {
    // Never destroyed: a thread still running while the program's statics are torn down must find it.
    static AppConfig* instance = new AppConfig();
    return *instance;
}

bool AppConfig::loadFile(const std::string& path) {
    std::string why;
    const std::optional<std::string> text = CCFileUtils::readWholeFile(path, &why);
    if (!text) {
        CCLogError(kTag, "cannot read settings file '%s': %s", path.c_str(), why.c_str());
        return false;
    }
    return loadText(*text, path);
}

bool AppConfig::loadText(const std::string& text, const std::string& origin) {
    std::map<std::string, std::string> parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        std::string key = eq == std::string::npos ? std::string() : trim(t.substr(0, eq));
        if (key.empty()) {
            // The line may hold a key's value ("data_key abcdefgh", "data_key:abcdefgh") or be a value
            // alone: it is named by the word before a separator, and a line without one by its number only.
            const std::size_t separator = t.find_first_of(" \t=:");
            if (separator == std::string::npos) {
                CCLogError(kTag, "%s line %d: expected 'key = value'; line skipped", origin.c_str(), number);
            } else {
                CCLogError(kTag, "%s line %d: expected 'key = value' for '%s'; line skipped", origin.c_str(),
                           number, t.substr(0, separator).c_str());
            }
            continue;
        }
        parsed[key] = trim(t.substr(eq + 1));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file = std::move(parsed);
    m_origin = origin;
    return true;
}

void AppConfig::set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides[key] = value;
}

void AppConfig::unset(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides.erase(key);
}

void AppConfig::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides.clear();
    m_file.clear();
    m_origin.clear();
}

std::string AppConfig::environmentName(const std::string& key) {
    std::string name = "LV_";
    for (char c : key) {
        unsigned char u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

std::optional<std::string> AppConfig::find(const std::string& key) const {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto o = m_overrides.find(key);
        if (o != m_overrides.end()) return o->second;
    }
    if (const char* env = std::getenv(environmentName(key).c_str())) return std::string(env);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto f = m_file.find(key);
    if (f != m_file.end()) return f->second;
    return std::nullopt;
}

std::string AppConfig::getString(const std::string& key, const std::string& fallback) const {
    auto v = find(key);
    return v ? *v : fallback;
}

long long AppConfig::getInt(const std::string& key, long long fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    auto n = parseWhole<long long>(*v, [](const char* text, char** end) { return std::strtoll(text, end, 10); });
    if (!n) {
        CCLogError(kTag, "setting '%s': '%s' is not an integer; using %lld", key.c_str(), v->c_str(), fallback);
        return fallback;
    }
    return *n;
}

double AppConfig::getDouble(const std::string& key, double fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    auto d = parseWhole<double>(*v, [](const char* text, char** end) { return std::strtod(text, end); });
    if (!d) {
        CCLogError(kTag, "setting '%s': '%s' is not a number; using %g", key.c_str(), v->c_str(), fallback);
        return fallback;
    }
    return *d;
}

bool AppConfig::getBool(const std::string& key, bool fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    std::string t = lower(trim(*v));
    if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
    if (t == "false" || t == "no" || t == "off" || t == "0") return false;
    CCLogError(kTag, "setting '%s': '%s' is not a yes/no value; using %s", key.c_str(), v->c_str(),
               fallback ? "true" : "false");
    return fallback;
}

std::optional<std::string> AppConfig::require(const std::string& key) const {
    auto v = find(key);
    if (v && !v->empty()) return v;
    std::string origin;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        origin = m_origin.empty() ? std::string(kFileName) : m_origin;
    }
    CCLogError(kTag, "required setting '%s' is %s: add '%s = ...' to %s or set %s", key.c_str(),
               v ? "empty" : "missing", key.c_str(), origin.c_str(), environmentName(key).c_str());
    return std::nullopt;
}

std::optional<std::string> AppConfig::checkWholeNumber(const std::string& key, long long least) const {
    auto v = find(key);
    if (!v) return std::nullopt;
    auto n = parseWhole<long long>(*v, [](const char* text, char** end) { return std::strtoll(text, end, 10); });
    if (n && *n >= least) return std::nullopt;
    return "setting '" + key + "' must be a whole number of at least " + std::to_string(least) + ", not '" + *v + "'";
}
