#pragma once
// A bitmap font read from the text form of a .fnt file:
//
//   info face="..." size=24 ...
//   common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1
//   page id=0 file="font_0.png"
//   char id=65 x=2 y=4 width=14 height=18 xoffset=0 yoffset=6 xadvance=15 page=0
//   kerning first=65 second=86 amount=-2
//
// Values are integers or double-quoted texts; unknown keys and line kinds are skipped. Page files are
// relative to the .fnt file's folder. A char line whose values are out of range (negative size, a page
// that was not declared) is skipped with a log line; a file without a common line with a positive line
// height, or without pages, is refused. All sizes are pixels of the page pictures.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "CCGeometry.h"
#include "CCObject.h"

struct ccBMFontDef {
    char32_t charID = 0;
    CCRect rect;  // in the page picture, y downward from its top
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class CCBMFontConfiguration : public CCObject {
public:
    // Null (logged with the file and the reason) when the file cannot be read or is not a usable font.
    static CCBMFontConfiguration* create(const char* fntFile);
    [[nodiscard]] bool initWithFNTfile(const char* fntFile);
    // Parses the text; page files are taken relative to the folder (which ends with "/" or is empty).
    [[nodiscard]] bool initWithString(const std::string& contents, const std::string& folder,
                                      const std::string& nameForLogs);

    // The shared configuration of a file, parsed on first use; null when it cannot be parsed.
    static CCBMFontConfiguration* cachedConfiguration(const char* fntFile);
    // Forgets every shared configuration (labels holding one keep it).
    static void purgeCachedConfigurations();
    static size_t cachedConfigurationCount();

    int getCommonHeight() const { return m_commonHeight; }
    int getBase() const { return m_base; }
    // Page id -> picture file (full path as far as the folder allowed).
    const std::map<int, std::string>& getPages() const { return m_pages; }
    // Null when the font has no such character.
    const ccBMFontDef* glyph(char32_t c) const;
    size_t glyphCount() const { return m_glyphs.size(); }
    int kerningAmount(char32_t first, char32_t second) const;
    const std::string& getFntFile() const { return m_fntFile; }

protected:
    CCBMFontConfiguration() = default;
    ~CCBMFontConfiguration() override = default;

private:
    std::string m_fntFile;
    int m_commonHeight = 0;
    int m_base = 0;
    std::map<int, std::string> m_pages;
    std::unordered_map<char32_t, ccBMFontDef> m_glyphs;
    std::unordered_map<uint64_t, int> m_kerning;
};
