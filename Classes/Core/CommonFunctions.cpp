#include "CommonFunctions.h"

#include "CCScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr long kServerZoneOffset = 8 * 60 * 60;

template <class T>
int compareOrdered(const T& a, const T& b, bool ascending) {
    if (a == b) return 2;
    return (ascending ? a < b : b < a) ? 1 : 0;
}

}  // namespace

std::tm convertEpochToTm(long seconds, bool serverZone) {
    std::tm out{};
    if (serverZone) {
        std::time_t t = static_cast<std::time_t>(seconds + kServerZoneOffset);
        gmtime_r(&t, &out);
    } else {
        std::time_t t = static_cast<std::time_t>(seconds);
        localtime_r(&t, &out);
    }
    return out;
}

std::tm convertEpochToTm(double seconds, bool serverZone) {
    // Times come from the server; a value that is not a number or lies outside years 1..9999 must not
    // reach the integer conversion, whose result would be undefined.
    constexpr double kFirst = -62135596800.0;  // 0001-01-01 00:00:00 UTC
    constexpr double kLast = 253402300799.0;   // 9999-12-31 23:59:59 UTC
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, kFirst, kLast);
    return convertEpochToTm(static_cast<long>(seconds), serverZone);
}

std::string formatServerTime(double seconds, const char* format) {
    const std::tm t = convertEpochToTm(seconds, true);
    char text[128];
    const std::size_t n = std::strftime(text, sizeof text, format, &t);
    return std::string(text, n);
}

std::string getDurationString(double from, double to) {
    // A server clock a little behind the record's time would otherwise show a negative age.
    double elapsed = to > from ? to - from : 0.0;
    long long minutes = static_cast<long long>(std::floor(elapsed / 60.0));
    if (minutes < 60) return std::to_string(minutes) + "分前";
    long long hours = minutes / 60;
    if (hours < 24) return std::to_string(hours) + "小時前";
    long long days = hours / 24;
    if (days < 9999) return std::to_string(days) + "天前";
    return "9999天前";
}

std::string convertSecondToHourString(int seconds) {
    long long minutes = (static_cast<long long>(seconds) + 59) / 60;
    if (seconds < 0) minutes = -((-static_cast<long long>(seconds)) / 60);  // ceil toward +inf for negatives
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld小時%02lld分", minutes / 60, minutes % 60);
    return buf;
}

int calcLevelValue(int minValue, int maxValue, int maxLevel, int level) {
    if (maxLevel == 1) return minValue;
    double step = static_cast<double>(maxValue - minValue) / static_cast<double>(maxLevel - 1);
    return static_cast<int>(minValue + std::floor(step * (level - 1)));
}

int compareValue(int a, int b, bool ascending) { return compareOrdered(a, b, ascending); }
int compareValue(long a, long b, bool ascending) { return compareOrdered(a, b, ascending); }
int compareValue(double a, double b, bool ascending) { return compareOrdered(a, b, ascending); }
int compareValue(const std::string& a, const std::string& b, bool ascending) {
    return compareOrdered(a, b, ascending);
}

bool isSafePathName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

void removeChildIfAny(CCNode* parent, int tag) {
    if (CCNode* child = parent ? parent->getChildByTag(tag) : nullptr) child->removeFromParentAndCleanup(true);
}

CCScene* sceneHolding(CCNode* node, int tag) {
    CCScene* scene = node ? CCScene::create() : nullptr;
    if (scene) scene->addChild(node, 0, tag);
    return scene;
}
