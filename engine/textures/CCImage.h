#pragma once
// A decoded picture: RGBA8 pixels, top row first. PNG (libpng) and WebP (libwebp) are recognised by
// their signatures. Decoding premultiplies the colour by alpha, as the engine's blending expects.
//
// Pictures come from downloaded files, and a header of a few bytes can claim any size. Decoding reads the
// header first and refuses, before anything is allocated, a picture wider or higher than the GL's
// maximum texture size (it could never become a texture) or with more pixels than kMaxPixels.

#include "CCObject.h"

#include <cstdint>
#include <string>
#include <vector>

// Plain decoded pixels (no reference counting), so that a worker thread can decode.
struct CCImagePixels {
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;  // width × height × 4, top row first
};

class CCImage : public CCObject {
public:
    enum class Format { Png, Webp, Unknown };

    // 64 MiB of RGBA8 pixels: far above any picture of the game, far below what would exhaust a device.
    static constexpr long long kMaxPixels = 4096LL * 4096;

    CREATE_FUNC(CCImage);
    bool init() { return true; }

    // A full file path. False (logged with the path and the decoder's reason) when unreadable or undecodable.
    [[nodiscard]] bool initWithImageFile(const std::string& path);
    [[nodiscard]] bool initWithImageData(const void* data, size_t length);
    // Copies RGBA8 pixels, top row first.
    [[nodiscard]] bool initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied);
    [[nodiscard]] bool initWithPixels(CCImagePixels pixels);

    int getWidth() const { return m_pixels.width; }
    int getHeight() const { return m_pixels.height; }
    bool isPremultipliedAlpha() const { return m_pixels.premultiplied; }
    // Some pixel is not fully opaque.
    bool hasAlpha() const { return m_pixels.hasAlpha; }
    const std::vector<uint8_t>& getData() const { return m_pixels.rgba; }
    const CCImagePixels& pixels() const { return m_pixels; }

    // Writes a PNG; with forceOpaque the alpha channel is written as 255.
    [[nodiscard]] bool saveToFile(const std::string& path, bool forceOpaque = false) const;

    static Format detectFormat(const void* data, size_t length);
    // Decodes PNG or WebP from memory into premultiplied pixels; false with the reason in error. Pictures
    // past the limits above are refused from their header, and running out of memory is a failure too.
    static bool decode(const void* data, size_t length, CCImagePixels& out, std::string& error);
    // PNG bytes of RGBA8 pixels (top row first); empty on failure.
    static std::vector<uint8_t> encodePNG(const uint8_t* rgba, int width, int height, bool forceOpaque = false);
    static bool readFileBytes(const std::string& path, std::vector<uint8_t>& out);

protected:
    CCImage() = default;
    ~CCImage() override = default;

private:
    CCImagePixels m_pixels;
};
