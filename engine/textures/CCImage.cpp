/*
 * Decodes PNG and WebP bytes into 8-bit RGBA pixels with premultiplied alpha, and encodes RGBA
 * pixels as PNG. File and memory input both reach decode, which picks the decoder by signature;
 * each decoder checks the size in the header before it allocates pixels. A failed decode returns
 * false with a reason, which the init methods log. Raw or ready-made pixels skip decoding and keep
 * the premultiplied flag they come with.
 */
#include "CCImage.h"

#include "CCGLContext.h"
#include "CCLog.h"

#include <png.h>
#include <webp/decode.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>

namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Replaces the decoder's hasAlpha with what the pixels show: a picture with an alpha channel that
// is 255 throughout ends up as opaque. Adding 127 before the division rounds to nearest, so colour
// 200 at alpha 128 gives (25600 + 127) / 255 = 100.
void premultiply(CCImagePixels& p) {
    bool anyAlpha = false;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        unsigned a = p.rgba[i + 3];
        if (a == 255) continue;
        anyAlpha = true;
        for (int c = 0; c < 3; ++c) p.rgba[i + c] = static_cast<uint8_t>((p.rgba[i + c] * a + 127) / 255);
    }
    p.hasAlpha = anyAlpha;
    p.premultiplied = true;
}

// The header's size against the GL's texture limit (when a context has told it) and the pixel budget;
// false with the reason in error.
bool sizeAllowed(long long width, long long height, std::string& error) {
    const int side = CCGLContext::maxTextureSize();
    // Each side is checked by itself: with a limit of 4096, a 5000 x 10 picture is refused despite
    // its few pixels. A limit of 0 skips this test.
    if (side > 0 && (width > side || height > side)) {
        error = std::to_string(width) + " x " + std::to_string(height) + " pixels exceed the GL limit of " +
                std::to_string(side) + " per side";
        return false;
    }
    // The parameters are long long so that the product does not overflow: 70000 x 70000 is already
    // more than 32 bits hold.
    if (width * height > CCImage::kMaxPixels) {
        error = std::to_string(width) + " x " + std::to_string(height) + " pixels exceed the limit of " +
                std::to_string(CCImage::kMaxPixels) + " pixels";
        return false;
    }
    return true;
}

bool decodePng(const void* data, size_t length, CCImagePixels& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads the header only, which gives the size and format before any pixel memory is needed.
    // From here on libpng holds state that each early exit must free.
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        error = image.message;
        return false;
    }
    if (!sizeAllowed(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    // Must be read before the format is overwritten below, since that line asks libpng to convert
    // whatever the file holds to 8-bit RGBA.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    try {
        out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    } catch (...) {
        // The exception would otherwise leak libpng's state. decode catches the rethrown bad_alloc
        // and turns it into an error text.
        png_image_free(&image);
        throw;
    }
    // The row stride of 0 means tightly packed rows, as the rest of the class expects.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool decodeWebp(const void* data, size_t length, CCImagePixels& out, std::string& error) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(static_cast<const uint8_t*>(data), length, &features) != VP8_STATUS_OK) {
        error = "not a readable WebP bit stream";
        return false;
    }
    if (!sizeAllowed(features.width, features.height, error)) return false;
    int w = 0, h = 0;
    // The buffer belongs to the WebP library and must go back through WebPFree, also when copying
    // it into the vector throws.
    uint8_t* rgba = WebPDecodeRGBA(static_cast<const uint8_t*>(data), length, &w, &h);
    if (!rgba) {
        error = "WebP decoding failed";
        return false;
    }
    out.width = w;
    out.height = h;
    out.hasAlpha = features.has_alpha != 0;
    try {
        out.rgba.assign(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    } catch (...) {
        WebPFree(rgba);
        throw;
    }
    WebPFree(rgba);
    return true;
}
}  // namespace

CCImage::Format CCImage::detectFormat(const void* data, size_t length) {
    auto* b = static_cast<const uint8_t*>(data);
    if (!b) return Format::Unknown;
    if (length >= 8 && std::memcmp(b, kPngSignature, 8) == 0) return Format::Png;
    // Bytes 4 to 7 hold the RIFF chunk size, which varies by file, so the comparison skips them.
    if (length >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WEBP", 4) == 0) return Format::Webp;
    return Format::Unknown;
}

bool CCImage::decode(const void* data, size_t length, CCImagePixels& out, std::string& error) {
    // Clears earlier contents first. The pixels in out are meant for use only when decode returns
    // true.
    out = CCImagePixels();
    bool ok = false;
    try {
        switch (detectFormat(data, length)) {
            case Format::Png: ok = decodePng(data, length, out, error); break;
            case Format::Webp: ok = decodeWebp(data, length, out, error); break;
            case Format::Unknown:
                error = "neither a PNG nor a WebP signature (" + std::to_string(length) + " bytes)";
                return false;
        }
    } catch (const std::bad_alloc&) {
        // Both decoders set the width and height before they allocate the vector, so the message
        // can name the size that did not fit.
        error = "no memory for " + std::to_string(out.width) + " x " + std::to_string(out.height) + " pixels";
        out = CCImagePixels();
        return false;
    }
    if (!ok) return false;
    if (out.width <= 0 || out.height <= 0) {
        error = "empty picture";
        return false;
    }
    premultiply(out);
    return true;
}

// Opens at the end to learn the size, then reads the whole file in one go. An empty file succeeds
// with no bytes, and decode then rejects it for want of a signature.
bool CCImage::readFileBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) return false;
    in.seekg(0);
    try {
        out.resize(static_cast<size_t>(size));
    } catch (const std::exception&) {  // bad_alloc or length_error: a file larger than memory
        out.clear();
        return false;
    }
    in.read(reinterpret_cast<char*>(out.data()), size);
    return static_cast<bool>(in) || in.eof();
}

bool CCImage::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, bytes)) {
        CCLogError("image", "cannot read '%s'", path.c_str());
        return false;
    }
    std::string error;
    if (!decode(bytes.data(), bytes.size(), m_pixels, error)) {
        CCLogError("image", "cannot decode '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool CCImage::initWithImageData(const void* data, size_t length) {
    std::string error;
    if (!decode(data, length, m_pixels, error)) {
        CCLogError("image", "cannot decode %zu bytes of picture data: %s", length, error.c_str());
        return false;
    }
    return true;
}

// The buffer must hold width * height * 4 bytes without row padding, 24 for a 2 x 3 picture. The
// colours are copied unchanged; premultiplied only records what the caller says about them.
bool CCImage::initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || width <= 0 || height <= 0) {
        CCLogError("image", "raw pixels %p of %d x %d refused", static_cast<const void*>(rgba), width, height);
        return false;
    }
    m_pixels.width = width;
    m_pixels.height = height;
    m_pixels.premultiplied = premultiplied;
    m_pixels.rgba.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    m_pixels.hasAlpha = false;
    // Alpha is the fourth byte of a pixel, so the scan visits 3, 7, 11 and so on, and stops at the
    // first value below 255.
    for (size_t i = 3; i < m_pixels.rgba.size(); i += 4)
        if (m_pixels.rgba[i] != 255) {
            m_pixels.hasAlpha = true;
            break;
        }
    return true;
}

bool CCImage::initWithPixels(CCImagePixels pixels) {
    // The byte count must match the size exactly, as later code indexes the pixels by it. The
    // hasAlpha and premultiplied flags are taken over as given.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) {
        CCLogError("image", "pixels of %d x %d with %zu bytes refused", pixels.width, pixels.height, pixels.rgba.size());
        return false;
    }
    m_pixels = std::move(pixels);
    return true;
}

std::vector<uint8_t> CCImage::encodePNG(const uint8_t* rgba, int width, int height, bool forceOpaque) {
    std::vector<uint8_t> out;
    if (!rgba || width <= 0 || height <= 0) return out;
    std::vector<uint8_t> copy;
    const uint8_t* src = rgba;
    if (forceOpaque) {
        // Works on a copy because the caller's pixels are const; the colours stay and only the
        // alpha bytes become 255.
        copy.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (size_t i = 3; i < copy.size(); i += 4) copy[i] = 255;
        src = copy.data();
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call has no buffer and only reports the size needed; the second writes into a
    // buffer of that size. Failure of either gives an empty vector, which saveToFile treats as an
    // error.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, src, 0, nullptr)) return out;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, src, 0, nullptr)) {
        out.clear();
        return out;
    }
    out.resize(size);
    return out;
}

bool CCImage::saveToFile(const std::string& path, bool forceOpaque) const {
    auto bytes = encodePNG(m_pixels.rgba.data(), m_pixels.width, m_pixels.height, forceOpaque);
    if (bytes.empty()) {
        CCLogError("image", "cannot encode %d x %d pixels for '%s'", m_pixels.width, m_pixels.height, path.c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test covers both.
    if (!out) {
        CCLogError("image", "cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}
