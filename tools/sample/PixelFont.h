#pragma once
// A built-in 5×7 pixel font, so that every picture the sample draws is the same on every machine (no
// system font). It knows the printable ASCII characters; any other is drawn as '?'. The bitmap fonts
// also carry a few 7×7 Chinese characters, the ones the game writes in them.

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// RGBA8 pixels, rows top to bottom.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Bitmap(int w, int h, Colour fill);
    void set(int x, int y, Colour c);
    Colour at(int x, int y) const;
};

namespace pixelfont {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
// Advance between characters in font pixels (the glyph and one pixel of space).
inline constexpr int kAdvance = 6;

// The characters drawn as themselves, in a fixed order (the bitmap fonts list them in this order).
const std::string& characters();
// Row bits of a character (bit 4 is the leftmost pixel), kGlyphHeight rows.
const uint8_t* glyph(char c);
// The Chinese characters of the bitmap fonts, and their rows (bit 6 the leftmost pixel, kWideGlyphWidth
// wide); null for any other character.
inline constexpr int kWideGlyphWidth = 7;
inline constexpr int kWideAdvance = 8;
const std::u32string& wideCharacters();
const uint8_t* wideGlyph(char32_t c);
// Width in font pixels of a line of text (no trailing space).
int textWidth(const std::string& text);
// Draws text with its top-left corner at (x, y), each font pixel a scale × scale square; pixels outside
// the bitmap are dropped.
void draw(Bitmap& bitmap, const std::string& text, int x, int y, int scale, Colour colour);

}  // namespace pixelfont

// A rectangle of the colour with the label centred in black or white (whichever stands out), as large as
// fits, one pixel of border darker than the fill so that neighbouring symbols can be told apart. A clear
// colour (alpha 0) gives a clear rectangle without border or label: a place for what the game puts there.
Bitmap labelledRectangle(int width, int height, Colour colour, const std::string& label);

}  // namespace sample
