/*
 * Fills one asset entry from a JSON object, leaving a field as it was when its key is missing or
 * mistyped. The number conversion, jsonInt, also serves AssetList for the version of the list.
 */
#include "AssetInfo.h"

#include <climits>
#include <cmath>

AssetInfo* AssetInfo::create() {
    auto* a = new AssetInfo();
    if (!a->init()) {
        a->release();
        return nullptr;
    }
    // The pool now owns the reference that new gave, so whoever keeps the object must retain it.
    a->autorelease();
    return a;
}

int AssetInfo::jsonInt(const picojson::value& v, int fallback) {
    if (v.is<int64_t>()) {
        const int64_t i = v.get<int64_t>();
        // Clamped before the cast: 3000000000 gives INT_MAX, not a wrapped negative number.
        return i > INT_MAX ? INT_MAX : i < INT_MIN ? INT_MIN : static_cast<int>(i);
    }
    if (v.is<double>()) {
        const double d = std::trunc(v.get<double>());
        // NaN would fail both range comparisons below and reach the cast, which is undefined for
        // it.
        if (std::isnan(d)) return fallback;
        return d > INT_MAX ? INT_MAX : d < INT_MIN ? INT_MIN : static_cast<int>(d);
    }
    return fallback;
}

ServerObject* AssetInfo::deserialize(const picojson::value& json) {
    if (!json.is<picojson::object>()) return this;
    const picojson::object& o = json.get<picojson::object>();
    auto text = [&o](const char* key, std::string& out) {
        auto it = o.find(key);
        if (it != o.end() && it->second.is<std::string>()) out = it->second.get<std::string>();
    };
    auto number = [&o](const char* key, int& out) {
        auto it = o.find(key);
        // The current value is passed as the fallback, so a value that is no number changes
        // nothing.
        if (it != o.end()) out = jsonInt(it->second, out);
    };
    text(kDownloadNamesKey, m_downloadName);
    text(kFileNameKey, m_name);
    number(kFileVersionKey, m_version);
    number(kFileSizeKey, m_size);
    return this;
}

std::string AssetInfo::getDownloadFileExtension() const {
    // Only the last dot counts: "a.b.zip" gives "zip".
    const std::size_t dot = m_downloadName.rfind('.');
    if (dot == std::string::npos) return m_downloadName;
    return m_downloadName.substr(dot + 1);
}
