/*
 * Checks rendered text by looking at the bitmaps themselves. Most tests build a ccFontDefinition,
 * draw through the shared renderer, and then compare sizes, ink rectangles or raw RGBA bytes. The
 * renderer and the file utilities are process-wide singletons, so tests that change the resource
 * root or the cache folder purge them to make the next use start afresh. The memo tests depend on
 * that order: set up the cache folder, purge, then ask for the renderer again. The last two tests
 * cover the conversion between UTF-8 and UTF-32.
 */
#include "CCTextRenderer.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CCFileUtils.h"
#include "CCUTF8.h"
#include "TestSupport.h"

namespace {

// The rectangle of pixels with any coverage; empty (minX > maxX) when nothing was drawn.
struct Ink {
    // The minimums start at the largest int and the maximums at -1, so the first inked pixel sets
    // all four through plain min and max. With no ink the other methods return meaningless
    // numbers, so check any() first.
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
    bool any() const { return maxX >= 0; }
    // Both edges are inclusive: ink from column 3 to column 5 is 3 pixels wide.
    int width() const { return maxX - minX + 1; }
    float midX() const { return (minX + maxX) / 2.f; }
    float midY() const { return (minY + maxY) / 2.f; }
};

Ink inkOf(const CCTextRenderer::Bitmap& b) {
    Ink ink;
    // Rows follow each other without padding, four bytes per pixel with alpha last. In a bitmap
    // 240 wide, the alpha of x = 2, y = 1 is byte (240 + 2) * 4 + 3 = 971.
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.pixels[(y * b.width + x) * 4 + 3] > 0) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

// A zero in the box leaves that side to the text: CCSize(50, 0) wraps at 50 pixels and grows as
// tall as its lines need.
ccFontDefinition definition(int size, CCSize box = CCSizeZero, CCTextAlignment h = CCTextAlignment::Left,
                            CCVerticalTextAlignment v = CCVerticalTextAlignment::Top) {
    ccFontDefinition d;
    d.m_fontSize = size;
    d.m_dimensions = box;
    d.m_alignment = h;
    d.m_vertAlignment = v;
    return d;
}

// EXPECT is used because an ASSERT cannot return from a function with a result. After a failure
// the caller therefore carries on with whatever the bitmap holds, and the message names the text.
CCTextRenderer::Bitmap render(const std::string& text, const ccFontDefinition& d) {
    CCTextRenderer::Bitmap b;
    EXPECT_TRUE(CCTextRenderer::sharedRenderer()->render(text, d, &b)) << text;
    return b;
}

TEST(TextRenderer, emptyAndUnknownFontNamesUseTheTraditionalChineseSystemFace) {
    const std::string& system = CCTextRenderer::systemFontPath();
    // The remaining checks all compare with or draw from this face, so the test stops here without
    // it.
    ASSERT_FALSE(system.empty()) << "fonts-noto-cjk is a listed package";
    EXPECT_TRUE(std::filesystem::is_regular_file(system));
    auto* r = CCTextRenderer::sharedRenderer();
    for (const char* name : {"", "arial", "Helvetica"}) EXPECT_EQ(system, r->resolveFontFile(name)) << name;
    // The traditional character has a real glyph, not the empty box of a code point no font has.
    auto han = render("隊", definition(32));
    // Same size and box as the character above, so a difference in the pixels can only come from
    // the glyph drawn.
    auto missing = render("\U000F0000", definition(32));
    EXPECT_TRUE(inkOf(han).any());
    EXPECT_NE(han.pixels, missing.pixels);
}

TEST(TextRenderer, aFontFileIsFoundAsGivenOrAmongTheAppsAssets) {
    lvtest::TempDir assets;
    std::filesystem::create_directories(assets.path() / "fonts/android");
    const auto font = assets.path() / "fonts/android/Game.ttc";
    // A link puts a real font under an asset name without copying it. The expected result is the
    // path of the link, not of the file it points to.
    std::filesystem::create_symlink(CCTextRenderer::systemFontPath(), font);
    auto* r = CCTextRenderer::sharedRenderer();
    EXPECT_EQ(font.string(), r->resolveFontFile(font.string()));
    CCFileUtils::sharedFileUtils()->setResourceRoot(assets.str());
    EXPECT_EQ(font.string(), r->resolveFontFile("fonts/android/Game.ttc"));
    // The purge drops the resource root, so the same relative name now ends at the system face. It
    // also keeps later tests from searching a folder that is deleted with this test.
    CCFileUtils::purgeFileUtils();
    EXPECT_EQ(CCTextRenderer::systemFontPath(), r->resolveFontFile("fonts/android/Game.ttc"))
        << "not among the assets any more";
}

TEST(TextRenderer, aFixedBoxGivesABitmapOfExactlyThatSizeAndTheInkFollowsBothAlignments) {
    struct Case {
        CCTextAlignment h;
        CCVerticalTextAlignment v;
        const char* where;
    };
    const Case cases[] = {
        {CCTextAlignment::Left, CCVerticalTextAlignment::Top, "top left"},
        {CCTextAlignment::Center, CCVerticalTextAlignment::Center, "middle"},
        {CCTextAlignment::Right, CCVerticalTextAlignment::Bottom, "bottom right"},
    };
    // The box is far larger than the text in both directions, which leaves room for the ink to
    // move with each alignment.
    const CCSize box(240, 120);
    for (const Case& c : cases) {
        auto b = render("第壹隊", definition(30, box, c.h, c.v));
        ASSERT_EQ(240, b.width) << c.where;
        ASSERT_EQ(120, b.height) << c.where;
        Ink ink = inkOf(b);
        ASSERT_TRUE(ink.any()) << c.where;
        // Three glyphs advance 3 * 30 = 90 pixels; the ink is narrower because glyphs have blank
        // margins, hence the lower bound of 70.
        EXPECT_GT(ink.width(), 70) << "three glyphs of 30 px: " << c.where;
        switch (c.h) {
            case CCTextAlignment::Left:
                EXPECT_LT(ink.minX, 6) << c.where;
                break;
            case CCTextAlignment::Center:
                EXPECT_NEAR(120, ink.midX(), 4) << c.where;
                break;
            case CCTextAlignment::Right:
                EXPECT_GT(ink.maxX, 240 - 6) << c.where;
                break;
        }
        // The vertical limits are looser than the horizontal ones because a line is taller than
        // the ink in it: 15 pixels instead of 6 at the edges, and 6 instead of 4 around the
        // middle.
        switch (c.v) {
            case CCVerticalTextAlignment::Top:
                EXPECT_LT(ink.minY, 15) << c.where;
                break;
            case CCVerticalTextAlignment::Center:
                EXPECT_NEAR(60, ink.midY(), 6) << c.where;
                break;
            case CCVerticalTextAlignment::Bottom:
                EXPECT_GT(ink.maxY, 120 - 15) << c.where;
                break;
        }
    }
}

TEST(TextRenderer, linesBreakAtNewlinesAndAtTheBoxWidth) {
    // The line height is measured, not written down, so the expectations below hold for whatever
    // metrics the system face has.
    const int oneLine = render("第", definition(24)).height;
    ASSERT_GT(oneLine, 24);
    // Each CJK glyph is one em wide, so a 50-pixel box holds two per line.
    auto wrapped = render("第壹隊第壹隊", definition(24, CCSize(50, 0)));
    EXPECT_EQ(50, wrapped.width);
    // Two glyphs take 48 of the 50 pixels and a third would need 72, so six glyphs fill three
    // lines.
    EXPECT_EQ(3 * oneLine, wrapped.height);
    EXPECT_EQ(2 * oneLine, render("a\nb", definition(24)).height);
    // The empty line between the two newlines takes a full line height.
    EXPECT_EQ(3 * oneLine, render("a\n\nb", definition(24)).height);
    // Without a width nothing wraps, and the bitmap is as wide as the line.
    auto unwrapped = render("第壹隊第壹隊", definition(24));
    EXPECT_EQ(oneLine, unwrapped.height);
    // Six ems are 144 pixels; the bound of 142 allows for a little trimming at the ends.
    EXPECT_GE(unwrapped.width, 6 * 24 - 2);
}

TEST(TextRenderer, latinTextWrapsBetweenWordsAndTheNextLineStartsWithoutTheSpace) {
    const int wordWidth = render("hello", definition(24)).width;
    // Eight pixels more than one word is too little for a second, so the only place to break is
    // the space.
    auto b = render("hello hello", definition(24, CCSize(static_cast<float>(wordWidth + 8), 0)));
    const int oneLine = render("h", definition(24)).height;
    ASSERT_EQ(2 * oneLine, b.height);
    // Both lines start at the left edge: the second has no leading space.
    CCTextRenderer::Bitmap second = b;
    // The bitmap is cut into its two lines by rows. A row is b.width * 4 bytes, so the second line
    // begins at byte oneLine * b.width * 4. Height and pixels must change together, because inkOf
    // trusts the height when it indexes.
    second.height = oneLine;
    second.pixels.assign(b.pixels.begin() + oneLine * b.width * 4, b.pixels.end());
    CCTextRenderer::Bitmap first = b;
    first.height = oneLine;
    first.pixels.resize(static_cast<size_t>(oneLine * b.width * 4));
    EXPECT_EQ(inkOf(first).minX, inkOf(second).minX);
    // Closing punctuation never starts a line: the comma takes the character before it to the next line
    // ("第" / "壹，" / "隊"), where plain characters fill two lines of two.
    auto punct = render("第壹，隊", definition(24, CCSize(60, 0)));
    // At 24 pixels an em, a 60-pixel box holds two characters (48) but not three (72).
    auto plain = render("第壹隊隊", definition(24, CCSize(60, 0)));
    EXPECT_EQ(2 * oneLine, plain.height);
    EXPECT_EQ(3 * oneLine, punct.height);
}

TEST(TextRenderer, pixelsArePremultipliedWithTheFillColour) {
    ccFontDefinition d = definition(28);
    d.m_fontFillColor = ccc3(255, 128, 0);
    auto b = render("隊", d);
    int partial = 0;
    for (size_t i = 0; i < b.pixels.size(); i += 4) {
        const int r = b.pixels[i], g = b.pixels[i + 1], bl = b.pixels[i + 2], a = b.pixels[i + 3];
        EXPECT_EQ(a, r);
        // Each channel is alpha times colour over 255, rounded down. For alpha 100 the green is
        // 100 * 128 / 255 = 50, while the red of 255 equals alpha and the blue of 0 stays 0.
        EXPECT_EQ(a * 128 / 255, g);
        EXPECT_EQ(0, bl);
        // Pixels that are fully clear or fully opaque would satisfy the equations without testing
        // the scaling, so partly covered ones must occur too.
        if (a > 0 && a < 255) ++partial;
    }
    EXPECT_GT(partial, 0) << "edges are antialiased";
}

TEST(TextRenderer, textTallerThanTheBoxIsClippedNotSqueezed) {
    const int oneLine = render("第", definition(24)).height;
    // The box is one line high for three lines of text. Comparing with the first line drawn alone
    // in the same box shows that it kept both its scale and its place.
    auto clipped = render("第\n壹\n隊", definition(24, CCSize(40, static_cast<float>(oneLine))));
    auto single = render("第", definition(24, CCSize(40, static_cast<float>(oneLine))));
    EXPECT_EQ(oneLine, clipped.height);
    EXPECT_EQ(single.pixels, clipped.pixels) << "only the first line shows";
}

TEST(TextRenderer, badRequestsFailWithAReasonAndAMissingFontFileFallsBackOnce) {
    lvtest::LogCapture log;
    CCTextRenderer::Bitmap b;
    auto* r = CCTextRenderer::sharedRenderer();
    EXPECT_FALSE(r->render("x", definition(0), &b));
    EXPECT_TRUE(log.contains("font size 0"));
    EXPECT_FALSE(r->render("x", definition(24, CCSize(5000, 10)), &b));
    EXPECT_TRUE(log.contains("5000"));
    // No box is given here, so the limit has to be applied to the width measured from the text.
    // Even at 11 pixels a letter, 400 letters would pass 4096.
    EXPECT_FALSE(r->render(std::string(400, 'W'), definition(200), &b));
    EXPECT_TRUE(log.contains("more than 4096"));

    // Cleared so that the line count below covers only the missing font.
    log.clear();
    ccFontDefinition d = definition(24);
    d.m_fontName = "fonts/missing/Nothing.ttf";
    auto fallback = render("隊", d);
    // The second request for the same missing file must add no log line, which is why exactly one
    // is expected after both.
    render("隊", d);
    EXPECT_EQ(render("隊", definition(24)).pixels, fallback.pixels);
    EXPECT_EQ(1u, log.lines().size());
    EXPECT_TRUE(log.contains("fonts/missing/Nothing.ttf"));

    // Empty text is not an error: with a box it gives a fully transparent bitmap of the box's
    // size.
    auto empty = render("", definition(24, CCSize(30, 20)));
    EXPECT_EQ(30, empty.width);
    EXPECT_EQ(20, empty.height);
    EXPECT_FALSE(inkOf(empty).any());
}

// The index of the family's face in the collection, read with FreeType alone.
long familyIndexIn(const std::string& file) {
    // The result is -1 when FreeType does not start, a face does not open or no family name
    // matches. Each face is released before the next is opened, and the library goes last.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return -1;
    long found = -1;
    // The number of faces is known only once a face is open, so count starts at 1 to let the loop
    // in and is then replaced. In a collection of ten, opening face 0 raises it to 10.
    for (long i = 0, count = 1; i < count && found < 0; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), i, &face)) break;
        count = face->num_faces;
        // FreeType may leave the family name null, and a std::string must not be built from null.
        if (face->family_name && std::string(face->family_name) == CCTextRenderer::kSystemFontFamily) found = i;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return found;
}

std::vector<std::string> linesOf(const std::string& path) {
    // A file that cannot be opened gives no lines, which the caller's check of the line count then
    // reports.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The cache folder pointed at a fresh one for the test's length.
struct CacheHome {
    lvtest::TempDir dir;
    std::string saved;
    bool had = false;
    CacheHome() {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // The flag tells a variable that was unset from one set to an empty string.
        if (const char* v = std::getenv("XDG_CACHE_HOME")) had = true, saved = v;
        setenv("XDG_CACHE_HOME", dir.str().c_str(), 1);
    }
    ~CacheHome() {
        if (had)
            setenv("XDG_CACHE_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        // Purged after the variable is restored, so the next test's renderer starts with the usual
        // cache folder. The temporary folder still exists here, as members are destroyed after
        // this body.
        CCTextRenderer::purgeSharedRenderer();
    }
};

TEST(TextRenderer, theSystemFaceIsRememberedForTheNextRunAndAMemoIsCheckedBeforeItIsBelieved) {
    CacheHome home;
    const std::string memo = CCTextRenderer::systemFaceMemoFile();
    EXPECT_EQ(home.dir.path() / "lumenvale" / "system-font-face", std::filesystem::path(memo));
    const std::string& font = CCTextRenderer::systemFontPath();
    const long family = familyIndexIn(font);
    ASSERT_GT(family, 0) << "the family is not the collection's first face, so the search has work to save";

    lvtest::LogCapture log;
    // A renderer left by an earlier test would already know its face; a new one has to search and
    // write the memo.
    CCTextRenderer::purgeSharedRenderer();
    EXPECT_EQ(family, CCTextRenderer::sharedRenderer()->systemFaceIndex());
    const std::vector<std::string> written = linesOf(memo);
    // The four lines are a format line, the font's path, a line that changes with the font file,
    // and the face index.
    ASSERT_EQ(4u, written.size());
    EXPECT_EQ(font, written[1]);
    EXPECT_EQ(std::to_string(family), written[3]);

    // Keeps the three genuine lines and varies the index alone, so such a case can fail only
    // because of its index.
    const auto withIndex = [&](const std::string& index) {
        return written[0] + "\n" + written[1] + "\n" + written[2] + "\n" + index + "\n";
    };
    struct Case {
        const char* what;
        std::string memo;  // "-" for no memo at all
    };
    // The memos with a wrong header carry index 0. The family's index is known to be above 0, so a
    // renderer that believed one of them would give a different face.
    const Case cases[] = {
        {"no memo", "-"},
        {"the memo it wrote", withIndex(std::to_string(family))},
        {"another family's face", withIndex("0")},
        {"a face the collection does not have", withIndex("99")},
        {"an index that is no number", withIndex("3x")},
        {"another font file", written[0] + "\n/usr/share/fonts/other.ttc\n" + written[2] + "\n0\n"},
        {"the font file changed since", written[0] + "\n" + written[1] + "\n1 2\n0\n"},
        {"another format", "system face index 2\n" + written[1] + "\n" + written[2] + "\n0\n"},
        {"a cut-off memo", written[0] + "\n" + written[1] + "\n"},
    };
    for (const Case& c : cases) {
        // The memo has to be in place before the purge and the new renderer, since it is the new
        // one that reads it.
        std::filesystem::remove(memo);
        if (c.memo != "-") std::ofstream(memo) << c.memo;
        CCTextRenderer::purgeSharedRenderer();
        auto* r = CCTextRenderer::sharedRenderer();
        EXPECT_EQ(family, r->systemFaceIndex()) << c.what;
        // Whatever was there before, the file must end up as the correct memo. This also catches a
        // renderer that takes "3x" for 3 and leaves the file as it was.
        EXPECT_EQ(withIndex(std::to_string(family)), lvtest::readFile(memo)) << c.what;
        EXPECT_TRUE(inkOf(render("隊", definition(32))).any()) << c.what;
    }
    // Stale memos are replaced silently. The message after << is evaluated only on failure, so
    // front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(TextRenderer, aCacheFolderThatCannotTakeTheMemoOnlyMeansTheNextRunSearchesAgain) {
    CacheHome home;
    // A file where the memo's folder would go.
    home.dir.write("lumenvale", "not a folder");
    lvtest::LogCapture log;
    CCTextRenderer::purgeSharedRenderer();
    // Without a usable memo folder the search still has to find the right face.
    EXPECT_EQ(familyIndexIn(CCTextRenderer::systemFontPath()), CCTextRenderer::sharedRenderer()->systemFaceIndex());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ("not a folder", lvtest::readFile((home.dir.path() / "lumenvale").string()));
    // The listing must hold the blocking file and nothing else, so no half-written memo stays
    // behind.
    EXPECT_EQ(std::vector<std::filesystem::path>{home.dir.path() / "lumenvale"},
              std::vector<std::filesystem::path>(std::filesystem::directory_iterator(home.dir.path()), {}));
}

TEST(Utf8Decoding, malformedSequencesBecomeReplacementCharactersAndDecodingGoesOn) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // A bad sequence costs one U+FFFD for its first byte, and decoding resumes at the very next
    // byte: the three bytes of the surrogate give three replacements, while the "a" after a lone
    // \xE9 survives. That literal is split in two because "a" is a hex digit and would otherwise
    // be read as part of the escape.
    const Case cases[] = {
        {"a隊b", U"a隊b"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xE9\x9A", U"\uFFFD\uFFFD"},  // truncated at the end
        {"\xE9"
         "a",
         U"\uFFFDa"},                             // continuation missing
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\x80x", U"\uFFFDx"},                    // stray continuation
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, ccUTF8ToUTF32(c.in)) << c.in;
}

TEST(Utf8Decoding, encodingGivesBackTheTextAndReplacesNonCharacters) {
    // The four characters take one, two, three and four bytes in UTF-8, so each encoded length is
    // covered.
    const std::string text = "aé隊\U0001F600";
    EXPECT_EQ(text, ccUTF32ToUTF8(ccUTF8ToUTF32(text)));
    // 0xD800 is a surrogate and 0x110000 is one past the last code point. Each becomes EF BF BD,
    // the encoding of U+FFFD.
    EXPECT_EQ("\xEF\xBF\xBD\xEF\xBF\xBD",
              ccUTF32ToUTF8(std::u32string{char32_t(0xD800), char32_t(0x110000)}));
}

}  // namespace
