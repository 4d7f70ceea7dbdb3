/*
 * Reads the text form of a bitmap font description line by line into pages, glyphs and kerning
 * pairs, which glyph() and kerningAmount() then look up. create() resolves and loads a file, and
 * initWithString() does the parsing. A bad common or page line rejects the whole font, whereas a
 * bad char or kerning line costs only that entry. cachedConfiguration() shares one loaded object
 * per resolved path.
 */
#include "CCBMFontConfiguration.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace {

constexpr const char* kTag = "CCBMFontConfiguration";

// key=value pairs of one line; a value is a double-quoted text or runs to the next blank.
std::map<std::string, std::string> fieldsOf(const std::string& line, size_t from) {
    std::map<std::string, std::string> out;
    size_t i = from;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        // A word without an equals sign is dropped, and scanning goes on at the blank after it.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // If the closing quote is missing, the value runs to the end of the line. Escaped
            // quotes are not recognised.
            const size_t stop = close == std::string::npos ? n : close;
            value = line.substr(i + 1, stop - i - 1);
            i = close == std::string::npos ? n : close + 1;
        } else {
            const size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// False when the field is missing or not a whole number within int.
bool intField(const std::map<std::string, std::string>& f, const char* key, int* out) {
    auto it = f.find(key);
    if (it == f.end() || it->second.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // Rejects trailing text such as '12px', and values beyond int where long is wider.
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    *out = static_cast<int>(v);
    return true;
}

// Keyed by full path. The references held here keep the configurations alive between uses.
std::map<std::string, CCRefPtr<CCBMFontConfiguration>>& cache() {
    static std::map<std::string, CCRefPtr<CCBMFontConfiguration>> configurations;
    return configurations;
}

}  // namespace

CCBMFontConfiguration* CCBMFontConfiguration::create(const char* fntFile) {
    auto* c = new CCBMFontConfiguration();
    if (c->initWithFNTfile(fntFile)) {
        c->autorelease();
        return c;
    }
    // A failed load drops the reference from new, so the half-filled object goes away.
    c->release();
    return nullptr;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* fntFile) {
    const std::string name = fntFile ? fntFile : "";
    const std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
    auto bytes = CCFileUtils::sharedFileUtils()->getFileBytes(full);
    if (!bytes) {
        CCLogError(kTag, "bitmap font '%s' cannot be read", name.c_str());
        return false;
    }
    const size_t slash = full.find_last_of('/');
    // Keeps the slash: 'fonts/a.fnt' gives 'fonts/', so a page file 'a.png' becomes 'fonts/a.png'.
    // A path without a slash gives an empty folder.
    const std::string folder = slash == std::string::npos ? "" : full.substr(0, slash + 1);
    return initWithString(std::string(bytes->begin(), bytes->end()), folder, full);
}

bool CCBMFontConfiguration::initWithString(const std::string& contents, const std::string& folder,
                                           const std::string& nameForLogs) {
    m_fntFile = nameForLogs;
    // Clears what an earlier load left, so glyphs of two fonts do not mix.
    m_commonHeight = 0;
    m_pages.clear();
    m_glyphs.clear();
    m_kerning.clear();
    if (contents.rfind("BMF", 0) == 0) {
        CCLogError(kTag, "'%s' is a binary font file; only the text form is read", nameForLogs.c_str());
        return false;
    }
    bool haveCommon = false;
    std::istringstream in(contents);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // The first word is compared as a whole, so a 'chars' count line is not taken for a 'char'
        // line; other kinds are passed over. Carriage return counts as a blank because getline()
        // leaves it on lines ending in CR LF.
        const size_t kindEnd = line.find_first_of(" \t\r");
        const std::string kind = line.substr(0, kindEnd);
        const size_t rest = kindEnd == std::string::npos ? line.size() : kindEnd;
        if (kind == "common") {
            auto f = fieldsOf(line, rest);
            int h = 0, base = 0;
            if (!intField(f, "lineHeight", &h) || h <= 0) {
                CCLogError(kTag, "'%s' line %d: the line height must be a positive number",
                           nameForLogs.c_str(), lineNo);
                return false;
            }
            // The base is optional and falls back to the line height.
            if (!intField(f, "base", &base)) base = h;
            m_commonHeight = h;
            m_base = base;
            haveCommon = true;
        } else if (kind == "page") {
            auto f = fieldsOf(line, rest);
            int id = 0;
            auto file = f.find("file");
            if (!intField(f, "id", &id) || id < 0 || file == f.end() || file->second.empty()) {
                CCLogError(kTag, "'%s' line %d: a page needs an id and a file", nameForLogs.c_str(), lineNo);
                return false;
            }
            m_pages[id] = folder + file->second;
        } else if (kind == "char") {
            auto f = fieldsOf(line, rest);
            int id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, page = 0;
            const bool complete = intField(f, "id", &id) && intField(f, "x", &x) && intField(f, "y", &y) &&
                                  intField(f, "width", &w) && intField(f, "height", &h) &&
                                  intField(f, "xoffset", &xo) && intField(f, "yoffset", &yo) &&
                                  intField(f, "xadvance", &adv);
            // A missing or unreadable page number means page 0, which must still have been
            // declared.
            if (!intField(f, "page", &page)) page = 0;
            // 0x10FFFF is the last Unicode code point. Zero width or height is allowed, as a blank
            // character may have no picture; offsets and advance may be negative.
            if (!complete || id < 0 || id > 0x10FFFF || x < 0 || y < 0 || w < 0 || h < 0) {
                CCLogError(kTag, "'%s' line %d: character skipped (missing or out-of-range values)",
                           nameForLogs.c_str(), lineNo);
                continue;
            }
            // Pages must come before the characters that use them, so a glyph's page always has an
            // entry in m_pages.
            if (!m_pages.count(page)) {
                CCLogError(kTag, "'%s' line %d: character %d is on page %d, which was not declared before it",
                           nameForLogs.c_str(), lineNo, id, page);
                continue;
            }
            ccBMFontDef def;
            def.charID = static_cast<char32_t>(id);
            def.rect = CCRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                              static_cast<float>(h));
            def.xOffset = xo;
            def.yOffset = yo;
            def.xAdvance = adv;
            def.page = page;
            // A character listed twice keeps its last definition.
            m_glyphs[def.charID] = def;
        } else if (kind == "kerning") {
            auto f = fieldsOf(line, rest);
            int first = 0, second = 0, amount = 0;
            if (intField(f, "first", &first) && intField(f, "second", &second) &&
                intField(f, "amount", &amount) && first >= 0 && second >= 0) {
                // Packs the pair into one key, first in the upper 32 bits: 65 and 86 give 65 *
                // 2^32 + 86, while 86 and 65 give a different key, so order counts. Negative ids
                // are refused above because sign extension would spoil the packing.
                m_kerning[(static_cast<uint64_t>(first) << 32) | static_cast<uint32_t>(second)] = amount;
            }
        }
    }
    if (!haveCommon) {
        CCLogError(kTag, "'%s' has no common line (line height)", nameForLogs.c_str());
        return false;
    }
    if (m_pages.empty()) {
        CCLogError(kTag, "'%s' declares no page picture", nameForLogs.c_str());
        return false;
    }
    return true;
}

// Returns null for a character the font lacks. The pointer refers into this object's table, so do
// not keep it past a reload or the object's release.
const ccBMFontDef* CCBMFontConfiguration::glyph(char32_t c) const {
    auto it = m_glyphs.find(c);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

// Must build the key exactly as the parser does. An unlisted pair has no adjustment, and a font
// without kerning skips the look-up.
int CCBMFontConfiguration::kerningAmount(char32_t first, char32_t second) const {
    if (m_kerning.empty()) return 0;
    auto it = m_kerning.find((static_cast<uint64_t>(first) << 32) | static_cast<uint32_t>(second));
    return it == m_kerning.end() ? 0 : it->second;
}

CCBMFontConfiguration* CCBMFontConfiguration::cachedConfiguration(const char* fntFile) {
    // Resolving first lets different names for the same file share an entry.
    const std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile ? fntFile : "");
    auto& c = cache();
    auto it = c.find(full);
    if (it != c.end()) return it->second.get();
    CCBMFontConfiguration* config = create(fntFile);
    // Failures are not remembered, so the next request tries the file again.
    if (!config) return nullptr;
    // create() returned an autoreleased object; the reference stored here is what keeps it.
    // Callers that need it after a purge must retain it themselves.
    c.emplace(full, config);
    return config;
}

// Drops only the cache's references; a configuration retained elsewhere lives on, and the next
// request for its file loads a separate object.
void CCBMFontConfiguration::purgeCachedConfigurations() { cache().clear(); }

size_t CCBMFontConfiguration::cachedConfigurationCount() { return cache().size(); }
