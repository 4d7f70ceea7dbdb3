#pragma once
// Pictures and sprite sheets for animation fixtures: encoded in memory so a test can embed them in a
// file or write them beside it.

#include <cstdint>
#include <string>
#include <vector>

namespace flashwriter {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// RGBA8 rows top to bottom, straight (not premultiplied) alpha. Throws std::runtime_error when the
// encoder fails or the pixel count does not match.
std::string encodePng(int width, int height, const std::vector<Pixel>& pixels);
// Lossless, so that a test reads back exactly the pixels it wrote.
std::string encodeWebp(int width, int height, const std::vector<Pixel>& pixels);
std::string solidPng(int width, int height, Pixel colour);
std::string solidWebp(int width, int height, Pixel colour);

// Hostile pictures: a valid header claiming width × height with almost no pixel data after it (the PNG is
// 69 bytes; the WebP, lossless, at most 16384 per side, 30 bytes).
std::string pngClaiming(uint32_t width, uint32_t height);
std::string webpClaiming(int width, int height);

// One frame of a sprite sheet, in the sheet image's pixels (y downward from the top).
struct SheetFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
    float offsetX = 0, offsetY = 0;      // trim offset from the centre
    int sourceWidth = 0, sourceHeight = 0;  // untrimmed size; 0 means the frame's size
};

// The engine's sprite-frame property list (format 2) naming textureFile as its image.
std::string sheetPlist(const std::string& textureFile, int textureWidth, int textureHeight,
                       const std::vector<SheetFrame>& frames);

}  // namespace flashwriter
