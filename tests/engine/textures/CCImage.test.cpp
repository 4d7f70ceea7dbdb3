/*
 * Checks decoding PNG and WebP into premultiplied RGBA rows, and saving them back to a file.
 * Pictures are made in memory with known pixels, decoded, and compared byte by byte through
 * getData(). Failing input must leave a log line or a width of 0 as well as a false result. The
 * size limit test alone needs a GL fixture, because the limit is asked from the GL.
 */
#include "CCImage.h"

#include "CCGLContext.h"

#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

// 2 × 1: an opaque red pixel and a half-transparent white one.
ccColor4B twoPixels(int x, int) { return x == 0 ? ccc4(255, 0, 0, 255) : ccc4(255, 255, 255, 128); }

struct DecodeCase {
    const char* what;
    std::vector<uint8_t> bytes;
};

TEST(Image, png_and_webp_decode_from_memory_and_from_files_into_premultiplied_pixels) {
    lvtest::TempDir dir;
    const DecodeCase cases[] = {
        {"png", lvtest::makePNG(2, 1, twoPixels)},
        {"webp", lvtest::makeWebP(2, 1, twoPixels)},
    };
    for (const auto& c : cases) {
        std::string path = dir.write(std::string("p.") + c.what, std::string(c.bytes.begin(), c.bytes.end()));
        CCRefPtr<CCImage> fromMemory = CCImage::create();
        CCRefPtr<CCImage> fromFile = CCImage::create();
        ASSERT_TRUE(fromMemory->initWithImageData(c.bytes.data(), c.bytes.size())) << c.what;
        ASSERT_TRUE(fromFile->initWithImageFile(path)) << c.what;
        for (CCImage* image : {fromMemory.get(), fromFile.get()}) {
            EXPECT_EQ(image->getWidth(), 2) << c.what;
            EXPECT_EQ(image->getHeight(), 1) << c.what;
            EXPECT_TRUE(image->isPremultipliedAlpha()) << c.what;
            EXPECT_TRUE(image->hasAlpha()) << c.what;
            // Colour is scaled by alpha: the white pixel has 255 * 128 / 255 = 128 in each
            // channel, while the opaque red one is unchanged.
            const std::vector<uint8_t> expected = {255, 0, 0, 255, 128, 128, 128, 128};
            EXPECT_EQ(image->getData(), expected) << c.what;
        }
    }
}

TEST(Image, rows_are_kept_top_first) {
    auto bytes = lvtest::makePNG(1, 2, [](int, int y) { return y == 0 ? ccc4(0, 0, 255, 255) : ccc4(0, 255, 0, 255); });
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    // A pixel takes four bytes, so with a width of 1 row 0 is bytes 0 to 3 and row 1 begins at
    // byte 4. Blue is at offset 2 and green at 4 + 1 = 5.
    EXPECT_EQ(image->getData()[2], 255);  // top row blue
    EXPECT_EQ(image->getData()[5], 255);  // bottom row green
}

TEST(Image, unreadable_or_undecodable_input_fails_with_the_reason_logged) {
    lvtest::TempDir dir;
    lvtest::LogCapture log;
    CCRefPtr<CCImage> image = CCImage::create();
    EXPECT_FALSE(image->initWithImageFile(dir.str() + "/none.png"));
    EXPECT_TRUE(log.contains("none.png"));
    const std::string junk = "not a picture at all";
    EXPECT_FALSE(image->initWithImageData(junk.data(), junk.size()));
    EXPECT_TRUE(log.contains("neither a PNG nor a WebP"));
    auto png = lvtest::makeSolidPNG(4, 4, ccc4(1, 2, 3, 255));
    // The remaining half still starts like a PNG, so this input gets further than the junk above.
    // The image must then report no width rather than the 4 the header promised.
    png.resize(png.size() / 2);  // cut short
    EXPECT_FALSE(image->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(image->getWidth(), 0);
}

class ImageWithGL : public lvtest::GLTest {};

TEST_F(ImageWithGL, a_picture_as_wide_as_the_gl_allows_decodes_and_one_pixel_wider_is_refused) {
    const int side = CCGLContext::maxTextureSize();
    ASSERT_GT(side, 0);
    // The limit differs between machines, so both widths are derived from it: with a limit of 4096
    // the loop tries 4096 and 4097. The height of 1 keeps the pictures small.
    for (int width : {side, side + 1}) {
        auto bytes = lvtest::makeSolidPNG(width, 1, ccc4(0, 0, 255, 255));
        lvtest::LogCapture log;
        CCRefPtr<CCImage> image = CCImage::create();
        const bool fits = width <= side;
        EXPECT_EQ(fits, image->initWithImageData(bytes.data(), bytes.size())) << width;
        EXPECT_EQ(fits ? width : 0, image->getWidth());
        EXPECT_EQ(!fits, log.contains(std::to_string(width) + " x 1 pixels exceed the GL limit of " +
                                      std::to_string(side) + " per side"));
    }
}

TEST(Image, saving_with_forced_opacity_writes_alpha_255) {
    lvtest::TempDir dir;
    auto bytes = lvtest::makePNG(2, 1, twoPixels);
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    std::string path = dir.str() + "/out.png";
    ASSERT_TRUE(image->saveToFile(path, true));
    CCRefPtr<CCImage> back = CCImage::create();
    ASSERT_TRUE(back->initWithImageFile(path));
    // Byte 7 is the alpha of the second pixel, saved as 255 instead of 128. Its red at byte 4
    // stays 128 and is not divided back to 255.
    EXPECT_FALSE(back->hasAlpha());
    EXPECT_EQ(back->getData()[7], 255);
    EXPECT_EQ(back->getData()[4], 128);  // the premultiplied colour is what was drawn
}

}  // namespace
