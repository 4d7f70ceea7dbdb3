/*
 * Loads small sprite sheets in three plist formats and checks the resulting frames, their drawing
 * and their removal. Helper functions assemble the plist text, and the fixture writes it beside a
 * generated sheet image so that the cache can find both. The tests then look frames up by name in
 * the shared cache. Several of them also check the record of which files are loaded, which has to
 * change together with the frames.
 */
#include "CCSpriteFrameCache.h"

#include "CCAutoreleasePool.h"
#include "CCImage.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

#include <string>

namespace {

// The metadata goes in as a sibling of the frames dictionary, inside the root one. Passing an
// empty string leaves it out, as format 0 needs.
std::string plist(const std::string& frames, const std::string& metadata) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + "</dict>" + metadata + "</dict></plist>";
}

// Without a texture name the key is omitted altogether, rather than written with an empty value.
std::string meta(int format, const std::string& texture) {
    std::string m = "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) + "</integer>";
    if (!texture.empty()) m += "<key>textureFileName</key><string>" + texture + "</string>";
    return m + "</dict>";
}

// The same two frames in every format: "a.png" at (0, 0) 4 × 2, and "b.png" stored rotated at (4, 0),
// 2 wide and 4 high in the sheet (so 4 × 2 upright), trimmed out of 6 × 4 with offset (1, -1).
const std::string kFormat0 = plist(R"(
<key>a.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
<key>width</key><integer>4</integer><key>height</key><integer>2</integer>
<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>
<key>originalWidth</key><integer>4</integer><key>originalHeight</key><integer>2</integer></dict>)",
                                   "");
// The size of "b.png" is written upright, {4,2}, although its region in the sheet is 2 wide and 4
// high; the rotated flag carries the difference.
const std::string kFormat2 = plist(R"(
<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,2}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{4,2}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{4,0},{4,2}}</string><key>offset</key><string>{1,-1}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{6,4}</string></dict>)",
                                   meta(2, "sheet.png"));
// This format uses other key names for the same values and adds an alias list, which gives "a.png"
// a second name.
const std::string kFormat3 = plist(R"(
<key>a.png</key><dict><key>textureRect</key><string>{{0,0},{4,2}}</string><key>spriteOffset</key><string>{0,0}</string>
<key>textureRotated</key><false/><key>spriteSourceSize</key><string>{4,2}</string><key>spriteSize</key><string>{4,2}</string>
<key>aliases</key><array><string>a_alias.png</string></array></dict>
<key>b.png</key><dict><key>textureRect</key><string>{{4,0},{4,2}}</string><key>spriteOffset</key><string>{1,-1}</string>
<key>textureRotated</key><true/><key>spriteSourceSize</key><string>{6,4}</string><key>spriteSize</key><string>{4,2}</string>
<key>aliases</key><array/></dict>)",
                                   meta(3, "sheet.png"));

// 6 × 4 sheet: "a" (x 0..3, y 0..1) red; the rotated "b" column (x 4..5, y 0..3) green on top, blue below.
ccColor4B sheetPixel(int x, int y) {
    // The area below "a" is transparent and belongs to no frame.
    if (x < 4) return y < 2 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 0, 0);
    return y < 2 ? ccc4(0, 255, 0, 255) : ccc4(0, 0, 255, 255);
}

class SpriteFrameCacheTest : public lvtest::GLTest {
protected:
    // The image must lie in the same directory as the plist, whose metadata names it only as
    // "sheet.png". Passing false for withImage leaves it out, for the missing-image test.
    std::string writeSheet(const std::string& name, const std::string& text, bool withImage = true) {
        if (withImage) {
            auto png = lvtest::makePNG(6, 4, sheetPixel);
            dir.write("sheet.png", std::string(png.begin(), png.end()));
        }
        return dir.write(name, text);
    }
    // This is the shared cache, not one made for the fixture. The test that expects a count of 0
    // depends on it being empty at the start.
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    lvtest::TempDir dir;
};

TEST_F(SpriteFrameCacheTest, frames_of_every_sheet_format_have_their_rectangles_offsets_and_sizes) {
    // hasRotated is false for format 0, which holds only "a.png". The loop also uses it to decide
    // whether the image needs a copy under the plist's name.
    struct Case {
        const char* name;
        const std::string* text;
        bool hasRotated;
    } cases[] = {{"format0.plist", &kFormat0, false}, {"format2.plist", &kFormat2, true}, {"format3.plist", &kFormat3, true}};
    for (const auto& c : cases) {
        // The three sheets use the same frame names, so the previous format's frames have to go,
        // or a lookup could return one of them. The frames of the last sheet stay loaded for the
        // alias check after the loop.
        cache->removeSpriteFrames();
        std::string path = writeSheet(c.name, *c.text);
        // Format 0 names no image: the plist's own name with ".png".
        if (!c.hasRotated)
            std::filesystem::copy_file(dir.path() / "sheet.png", dir.path() / "format0.png",
                                       std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(cache->addSpriteFramesWithFile(path.c_str())) << c.name;
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(path.c_str()));
        CCSpriteFrame* a = cache->spriteFrameByName("a.png");
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->getRect(), CCRect(0, 0, 4, 2)) << c.name;
        EXPECT_FALSE(a->isRotated()) << c.name;
        EXPECT_EQ(a->getOriginalSize(), CCSize(4, 2)) << c.name;
        ASSERT_NE(a->getTexture(), nullptr);
        EXPECT_EQ(a->getTexture()->getPixelsWide(), 6);
        if (!c.hasRotated) continue;
        CCSpriteFrame* b = cache->spriteFrameByName("b.png");
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_TRUE(b->isRotated()) << c.name;
        // The rectangle keeps the upright 4 × 2 size, not the 2 × 4 of the stored region.
        EXPECT_EQ(b->getRect(), CCRect(4, 0, 4, 2)) << c.name;
        EXPECT_EQ(b->getOffset(), CCPoint(1, -1)) << c.name;
        EXPECT_EQ(b->getOriginalSize(), CCSize(6, 4)) << c.name;
    }
    // Comparing pointers shows that the alias leads to the same frame object, not to an equal
    // copy.
    EXPECT_EQ(cache->spriteFrameByName("a_alias.png"), cache->spriteFrameByName("a.png")) << "format 3 aliases";
}

TEST_F(SpriteFrameCacheTest, a_rotated_frame_from_a_sheet_draws_upright) {
    std::string path = writeSheet("s.plist", kFormat2);
    ASSERT_TRUE(cache->addSpriteFramesWithFile(path.c_str()));
    CCSprite* s = CCSprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(s, nullptr);
    // The picture's lower left corner inside the untrimmed box is (6 - 4) / 2 + 1 = 2 across and
    // (4 - 2) / 2 - 1 = 0 up.
    s->setAnchorPoint(CCPointZero);
    s->setPosition(0, 0);
    CCRefPtr<CCNode> root = CCNode::create();
    root->addChild(s);
    gl.drawNode(root);
    // Untrimmed 6 × 4 with the 4 × 2 picture offset by (1, -1) from the centre: x 2..5, y 0..1.
    // Turned back upright, the stored column's top (green) is the picture's left end.
    EXPECT_EQ(gl.pixelAt(2, 0), ccc4(0, 255, 0, 255));
    EXPECT_EQ(gl.pixelAt(5, 1), ccc4(0, 0, 255, 255));
    // Column 1 is in the trimmed margin on the left, and row 2 on the next line is just above the
    // picture.
    EXPECT_EQ(gl.pixelAt(1, 0), ccc4(0, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(3, 2), ccc4(0, 0, 0, 255));
}

TEST_F(SpriteFrameCacheTest, a_sheet_held_in_memory_uses_the_texture_given_with_it) {
    auto png = lvtest::makePNG(6, 4, sheetPixel);
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(image, "embedded-sheet");
    // This test writes no sheet.png, so the frames must take the texture passed in and not the
    // file named in the metadata.
    ASSERT_TRUE(cache->addSpriteFramesWithData(kFormat2.data(), kFormat2.size(), texture));
    ASSERT_NE(cache->spriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("b.png")->getTexture(), texture);
    // Removal is given the same plist bytes as loading, and both frames named there have to
    // disappear.
    cache->removeSpriteFramesFromData(kFormat2.data(), kFormat2.size());
    EXPECT_EQ(cache->spriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("b.png"), nullptr);
    lvtest::LogCapture log;
    // There is no frames dictionary here, and the one key has no value, so loading has to report
    // failure.
    const std::string junk = "<plist><dict><key>nothing</key></dict></plist>";
    EXPECT_FALSE(cache->addSpriteFramesWithData(junk.data(), junk.size(), texture));
}

TEST_F(SpriteFrameCacheTest, removing_a_files_frames_forgets_the_sheet_and_keeps_other_frames) {
    std::string path = writeSheet("s.plist", kFormat2);
    ASSERT_TRUE(cache->addSpriteFramesWithFile(path.c_str()));
    auto png = lvtest::makeSolidPNG(1, 1, ccc4(1, 2, 3, 255));
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    CCTexture2D* other = CCTextureCache::sharedTextureCache()->addUIImage(image, "other");
    // This frame is not named in the plist, so removing the file's frames must leave it in place.
    cache->addSpriteFrame(CCSpriteFrame::createWithTexture(other, CCRect(0, 0, 1, 1)), "other.png");
    cache->removeSpriteFramesFromFile(path.c_str());
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(path.c_str()));
    EXPECT_EQ(cache->spriteFrameByName("a.png"), nullptr);
    EXPECT_NE(cache->spriteFrameByName("other.png"), nullptr);
    // Loading again works only if removal also cleared the loaded mark; a sheet still counted as
    // loaded could be skipped and "a.png" would stay missing.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(path.c_str())) << "a removed sheet loads again";
    EXPECT_NE(cache->spriteFrameByName("a.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, unused_frames_are_removed_and_held_ones_kept) {
    std::string path = writeSheet("s.plist", kFormat2);
    ASSERT_TRUE(cache->addSpriteFramesWithFile(path.c_str()));
    // This reference is what makes "a.png" count as used; "b.png" gets none.
    CCRefPtr<CCSpriteFrame> held = cache->spriteFrameByName("a.png");
    CCPoolManager::sharedPoolManager()->pop();  // the end of the frame in which the sheet was added
    // The pool has to be popped first, because references still waiting in it would make an unheld
    // frame look used.
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->spriteFrameByName("a.png"), held.get());
    EXPECT_EQ(cache->spriteFrameByName("b.png"), nullptr);
    // With "b.png" gone the sheet must not count as loaded, so that adding the file again can
    // bring the frame back.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(path.c_str())) << "no longer complete";
}

TEST_F(SpriteFrameCacheTest, a_sheet_whose_plist_or_image_is_missing_is_refused_with_a_log_line) {
    lvtest::LogCapture log;
    EXPECT_FALSE(cache->addSpriteFramesWithFile((dir.str() + "/none.plist").c_str()));
    // The plist itself is readable this time, and only its image is missing.
    std::string path = writeSheet("s.plist", kFormat2, false);
    EXPECT_FALSE(cache->addSpriteFramesWithFile(path.c_str()));
    EXPECT_TRUE(log.contains("sheet.png"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(path.c_str()));
    // A refused sheet must leave nothing behind, even though its frame entries could be read.
    EXPECT_EQ(cache->count(), 0u);
}

}  // namespace
