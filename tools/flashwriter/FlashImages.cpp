/*
 * Encodes pictures and sprite-sheet property lists into byte strings in memory, without touching
 * the disk. The pixel encoders check the size first, then hand the caller's pixels to libpng or
 * libwebp; the solid helpers fill a uniform pixel vector and go through them. PngWriter owns
 * libpng's state for both PNG paths, and its callback appends to a string of the calling function.
 * The claiming functions encode no pixels: they put a few fixed bytes behind a header of the given
 * size.
 */
#include "FlashImages.h"

#include <png.h>
#include <webp/encode.h>

#include <cstdio>
#include <stdexcept>

namespace flashwriter {

namespace {

// The sign tests come first because a negative side cast to size_t would turn into a huge number.
// The product is taken in size_t so that large sides do not overflow int; a 2 × 3 picture needs
// exactly 6 pixels.
void checkSize(int width, int height, const std::vector<Pixel>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::runtime_error("flashwriter: picture size does not match its pixels");
}

// libpng calls this many times per file with a piece of the output each time, so it must append,
// not assign.
void appendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// libpng's write state, writing into out. Users set their error return with setjmp(png_jmpbuf(png)).
struct PngWriter {
    // out is kept by address, so the string has to be declared before the writer, as both users
    // do. The null error handlers leave libpng's default, which longjmps; calls on png after
    // construction need the caller's setjmp.
    explicit PngWriter(std::string& out) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png ? png_create_info_struct(png) : nullptr;
        if (!png || !info) {
            // The destructor does not run for an object whose constructor throws, so a png created
            // without its info is freed here.
            png_destroy_write_struct(&png, &info);
            throw std::runtime_error("flashwriter: libpng could not start");
        }
        png_set_write_fn(png, &out, appendPng, nullptr);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
    // A copy would destroy the same libpng structs a second time.
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

}  // namespace

std::string encodePng(int width, int height, const std::vector<Pixel>& pixels) {
    checkSize(width, height, pixels);
    std::string out;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    PngWriter w(out);
    if (setjmp(png_jmpbuf(w.png))) throw std::runtime_error("flashwriter: libpng failed");
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fixture art is flat colour that deflates well unfiltered, and every test program's set-up writes
    // it again: the default effort (adaptive row filters, level 6) made encoding a large share of the
    // suite's time for files a few per cent smaller.
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(w.png, 1);
    // Rows point straight into pixels: row 2 of a 3-wide picture starts at pixel 6. This needs
    // Pixel to stay four bytes in r, g, b, a order. The const_cast only satisfies libpng's
    // signature.
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            reinterpret_cast<png_bytep>(const_cast<Pixel*>(pixels.data() + static_cast<std::size_t>(y) * width));
    png_set_rows(w.png, w.info, rows.data());
    png_write_png(w.png, w.info, PNG_TRANSFORM_IDENTITY, nullptr);
    return out;
}

std::string encodeWebp(int width, int height, const std::vector<Pixel>& pixels) {
    checkSize(width, height, pixels);
    uint8_t* output = nullptr;
    // The stride is in bytes, four per pixel. libwebp allocates the output, which is why it is
    // copied and then released with WebPFree.
    const std::size_t size = WebPEncodeLosslessRGBA(reinterpret_cast<const uint8_t*>(pixels.data()), width, height,
                                                    width * 4, &output);
    if (size == 0) throw std::runtime_error("flashwriter: libwebp failed");
    std::string out(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return out;
}

// A zero side gives an empty vector, which checkSize then refuses.
std::string solidPng(int width, int height, Pixel colour) {
    return encodePng(width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, colour));
}

std::string solidWebp(int width, int height, Pixel colour) {
    return encodeWebp(width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, colour));
}

std::string sheetPlist(const std::string& textureFile, int textureWidth, int textureHeight,
                       const std::vector<SheetFrame>& frames) {
    // Names go into element text, not attributes, so quotes can stay as they are.
    auto escape = [](const std::string& s) {
        std::string o;
        for (char c : s) {
            if (c == '&') o += "&amp;";
            else if (c == '<') o += "&lt;";
            else if (c == '>') o += "&gt;";
            else o += c;
        }
        return o;
    };
    // Holds formatted numbers only; names can be of any length and are appended to x directly.
    char buf[256];
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const SheetFrame& f : frames) {
        // Each side falls back on its own: a 10 × 10 frame with sourceWidth 0 and sourceHeight 20
        // gets a source of 10 × 20.
        const int sw = f.sourceWidth ? f.sourceWidth : f.width;
        const int sh = f.sourceHeight ? f.sourceHeight : f.height;
        x += "<key>" + escape(f.name) + "</key>\n<dict>\n";
        std::snprintf(buf, sizeof buf, "<key>frame</key>\n<string>{{%d,%d},{%d,%d}}</string>\n", f.x, f.y, f.width,
                      f.height);
        x += buf;
        std::snprintf(buf, sizeof buf, "<key>offset</key>\n<string>{%g,%g}</string>\n", f.offsetX, f.offsetY);
        x += buf;
        x += std::string("<key>rotated</key>\n") + (f.rotated ? "<true/>\n" : "<false/>\n");
        // The frame is centred in its source size with integer division: 10 wide in 15 gives x =
        // 2.
        std::snprintf(buf, sizeof buf, "<key>sourceColorRect</key>\n<string>{{%d,%d},{%d,%d}}</string>\n",
                      (sw - f.width) / 2, (sh - f.height) / 2, f.width, f.height);
        x += buf;
        std::snprintf(buf, sizeof buf, "<key>sourceSize</key>\n<string>{%d,%d}</string>\n</dict>\n", sw, sh);
        x += buf;
    }
    x += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>2</integer>\n";
    std::snprintf(buf, sizeof buf, "<key>size</key>\n<string>{%d,%d}</string>\n", textureWidth, textureHeight);
    x += buf;
    x += "<key>textureFileName</key>\n<string>" + escape(textureFile) + "</string>\n</dict>\n</dict>\n</plist>\n";
    return x;
}

std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string out;
    PngWriter w(out);
    if (setjmp(png_jmpbuf(w.png))) throw std::runtime_error("flashwriter: libpng failed");
    // libpng itself refuses to write sizes past its user limits; the format allows 2^31 - 1.
    png_set_user_limits(w.png, 0x7fffffff, 0x7fffffff);
    // A zero side, or one past the limit, makes libpng raise its error, which lands in the setjmp
    // above and becomes the exception.
    png_set_IHDR(w.png, w.info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w.png, w.info);
    // Four zero bytes deflated: the filter byte and one pixel of the first row, nothing more.
    static const png_byte kDeflated[] = {0x78, 0x9c, 0x63, 0x60, 0x60, 0x60, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01};
    // Written as raw chunks because libpng's own row and end calls expect the claimed rows;
    // png_write_chunk still adds the length and checksum.
    png_write_chunk(w.png, reinterpret_cast<png_const_bytep>("IDAT"), kDeflated, sizeof kDeflated);
    png_write_chunk(w.png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return out;
}

std::string webpClaiming(int width, int height) {
    // The bounds keep width - 1 and height - 1 within 14 bits: 16384 is stored as 16383, and one
    // more would spill into the next field.
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        throw std::runtime_error("flashwriter: a lossless WebP holds 1 to 16384 pixels per side");
    // Low byte first. The braces build a string of exactly four chars, so zero bytes are kept.
    auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    // The lossless header: signature 0x2f, then width - 1 and height - 1 in 14 bits each, alpha used, version 0.
    const uint32_t bits = static_cast<uint32_t>(width - 1) | static_cast<uint32_t>(height - 1) << 14 | 1u << 28;
    std::string chunk = "\x2f" + le32(bits) + std::string(5, '\0');
    // Each size leaves out its own tag and size field: the chunk is 10 bytes, the body 4 + 4 + 4 +
    // 10 = 22, the file 30. Ten is even, so RIFF needs no padding byte.
    std::string body = "WEBP" + std::string("VP8L") + le32(static_cast<uint32_t>(chunk.size())) + chunk;
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

}  // namespace flashwriter
