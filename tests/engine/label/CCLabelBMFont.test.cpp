/*
 * Checks bitmap-font labels from the text of a .fnt file up to the pixels on the frame. FontFiles
 * writes a small font into a temporary directory, the parsing tests read it straight through
 * CCBMFontConfiguration, and the label tests go through CCLabelBMFont, which lays the glyphs out
 * and draws them. Because the font's metrics are small round numbers, the expected sizes and
 * positions can be worked out by hand. Parsed fonts sit in a cache shared by all labels, so the
 * label fixture purges it after each test. Log output is part of the contract: refused fonts and
 * skipped characters must say why.
 */
#include "CCLabelBMFont.h"

#include <gtest/gtest.h>

#include <string>

#include "CCBMFontConfiguration.h"
#include "CCGLProgram.h"
#include "CCNode.h"
#include "GLTestSupport.h"
#include "TestSupport.h"

namespace {

// A font whose page is opaque white, so every glyph draws a solid rectangle of its size:
//   'A' 8 × 10, advance 10;  'B' 6 × 10 one pixel in, advance 8;  ' ' advance 5;  '隊' 12 × 12, advance 14;
//   A followed by B kerns by -2. Lines are 16 high.
const char* const kFont =
    "info face=\"Test\" size=16 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=16 base=12 scaleW=64 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"test_0.png\"\n"
    "chars count=4\n"
    "char id=65   x=0  y=0 width=8  height=10 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=66   x=8  y=0 width=6  height=10 xoffset=1 yoffset=2 xadvance=8  page=0 chnl=15\n"
    "char id=32   x=0  y=0 width=0  height=0  xoffset=0 yoffset=0 xadvance=5  page=0 chnl=15\n"
    "char id=38538 x=16 y=0 width=12 height=12 xoffset=0 yoffset=0 xadvance=14 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

// A font on disk that lasts as long as this object. dir is declared first, so it exists before the
// constructor body writes into it. Passing withPage = false leaves the page image out, for tests
// that only parse or that want the image to be missing.
struct FontFiles {
    lvtest::TempDir dir;
    std::string fnt;
    explicit FontFiles(const std::string& text = kFont, bool withPage = true) {
        if (withPage) {
            // The image has the 64 × 16 size the font's common line declares, so glyph rectangles
            // map onto it one to one.
            auto png = lvtest::makeSolidPNG(64, 16, ccc4(255, 255, 255, 255));
            dir.write("fonts/test_0.png", std::string(png.begin(), png.end()));
        }
        // The page line names its image without a directory, so the .fnt goes beside the image in
        // fonts/.
        fnt = dir.write("fonts/test.fnt", text);
    }
};

// --- parsing -------------------------------------------------------------------------------------------

TEST(BMFontConfiguration, readsLineHeightPagesCharactersAndKerning) {
    FontFiles files;
    CCBMFontConfiguration* font = CCBMFontConfiguration::create(files.fnt.c_str());
    ASSERT_TRUE(font);
    EXPECT_EQ(16, font->getCommonHeight());
    EXPECT_EQ(12, font->getBase());
    ASSERT_EQ(1u, font->getPages().size());
    // The page name comes back resolved against the directory of the .fnt file, not as the bare
    // name in the page line.
    EXPECT_EQ((files.dir.path() / "fonts/test_0.png").string(), font->getPages().at(0));
    EXPECT_EQ(4u, font->glyphCount());
    const ccBMFontDef* han = font->glyph(U'隊');
    ASSERT_TRUE(han);
    EXPECT_EQ(CCRect(16, 0, 12, 12), han->rect);
    EXPECT_EQ(14, han->xAdvance);
    EXPECT_EQ(1, font->glyph(U'B')->xOffset);
    // A character the font does not declare gives null, so callers have to check before reading
    // metrics.
    EXPECT_EQ(nullptr, font->glyph(U'Z'));
    // A kerning pair is ordered: A then B is moved by -2, while B then A has no entry and gives 0.
    EXPECT_EQ(-2, font->kerningAmount(U'A', U'B'));
    EXPECT_EQ(0, font->kerningAmount(U'B', U'A'));
}

TEST(BMFontConfiguration, unusableFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Apart from the binary one, each text lacks or spoils one thing the parser insists on, and
    // the reason is the piece of the log message that names it. The word "ten" must be refused
    // just like a line height of 0, not quietly read as a number.
    const Case cases[] = {
        {"binary form", "BMF\x03\x01\x00", "binary"},
        {"no common line", "page id=0 file=\"a.png\"\n", "no common line"},
        {"zero line height", "common lineHeight=0 base=0\npage id=0 file=\"a.png\"\n", "line height"},
        {"garbage line height", "common lineHeight=ten\npage id=0 file=\"a.png\"\n", "line height"},
        {"no page",
         "common lineHeight=16 base=12\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n",
         "no page"},
        {"page without file", "common lineHeight=16\npage id=0\n", "needs an id and a file"},
    };
    for (const Case& c : cases) {
        FontFiles files(c.text, false);
        // A new capture for each case, so a message logged for an earlier case cannot satisfy this
        // one.
        lvtest::LogCapture log;
        EXPECT_FALSE(CCBMFontConfiguration::create(files.fnt.c_str())) << c.what;
        EXPECT_TRUE(log.contains(c.reason)) << c.what;
    }
    lvtest::LogCapture log;
    // For a file that cannot be read, the log has to name the path, since there is no content to
    // complain about.
    EXPECT_FALSE(CCBMFontConfiguration::create("/nonexistent/font.fnt"));
    EXPECT_TRUE(log.contains("/nonexistent/font.fnt"));
}

TEST(BMFontConfiguration, brokenCharacterLinesAreSkippedAndTheRestIsKept) {
    // Five of the six characters are unusable: 66 comes before its page is declared, 65 has a
    // negative width, 67 names page 3, 68 has no xadvance, and the xadvance of 69 does not fit an
    // int. Only 70 ('F') stays, which shows that a missing page field is accepted and that a
    // negative xoffset is legal, unlike a negative width.
    const std::string text = std::string(
                                 "common lineHeight=16 base=12\n"
                                 "char id=66 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0\n"
                                 "page id=0 file=\"p.png\"\n") +
                             "char id=65 x=0 y=0 width=-4 height=4 xoffset=0 yoffset=0 xadvance=4\n"
                             "char id=67 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=3\n"
                             "char id=68 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0\n"
                             "char id=69 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=99999999999\n"
                             "char id=70 x=1 y=2 width=3 height=4 xoffset=-1 yoffset=5 xadvance=6\n";
    FontFiles files(text, false);
    lvtest::LogCapture log;
    CCBMFontConfiguration* font = CCBMFontConfiguration::create(files.fnt.c_str());
    ASSERT_TRUE(font);
    EXPECT_EQ(1u, font->glyphCount());
    ASSERT_TRUE(font->glyph(U'F'));
    EXPECT_EQ(-1, font->glyph(U'F')->xOffset);
    // The exact count also shows that parsing does not complain about p.png, which was not
    // written: page images are not the parser's concern.
    EXPECT_EQ(5u, log.lines().size()) << "one line per skipped character";
    EXPECT_TRUE(log.contains("page 0, which was not declared"));
    EXPECT_TRUE(log.contains("page 3"));
}

// --- layout and drawing ----------------------------------------------------------------------------------

class LabelBMFont : public lvtest::GLTest {
protected:
    // The cache is static and outlives the fixture, so fonts parsed by one test would otherwise
    // still be counted in the next.
    void TearDown() override { CCLabelBMFont::purgeCachedData(); }
    // A width of 0 means no wrapping. The check here only records a failure, so a null label still
    // reaches the caller.
    CCLabelBMFont* make(const char* text, float width = 0, CCTextAlignment a = CCTextAlignment::Left) {
        CCLabelBMFont* label = CCLabelBMFont::create(text, files.fnt.c_str(), width, a);
        EXPECT_TRUE(label) << text;
        return label;
    }
    FontFiles files;
};

TEST_F(LabelBMFont, widthIsTheSumOfAdvancesWithKerningAndHeightCountsTheLines) {
    struct Case {
        const char* text;
        float width;
        CCSize size;
        unsigned lines;
    };
    // The size is that of the laid-out text, not of the wrap width: "AB AB" would need 16 + 5 + 16
    // = 37, so at width 20 it becomes two lines of 16 and the label is 16 wide. "AAAA" at 25 fits
    // two letters (20) but not three (30). Empty text still has one line's height.
    const Case cases[] = {
        {"A", 0, {10, 16}, 1},       {"AB", 0, {16, 16}, 1},  // 10 - 2 + 8
        {"BA", 0, {18, 16}, 1},                               // no kerning that way round
        {"A B", 0, {23, 16}, 1},                              // the space breaks the pair
        {"A\nAB", 0, {16, 32}, 2},   {"隊隊", 0, {28, 16}, 1}, {"", 0, {0, 16}, 1},
        {"AB AB", 20, {16, 32}, 2},   // wraps between the words, the space dropped
        {"AAAA", 25, {20, 32}, 2},    // a word longer than the width breaks inside it
        {"隊隊隊", 30, {28, 32}, 2},  // CJK breaks between characters
        {"AZA", 0, {20, 16}, 1},      // a missing character takes no room
    };
    for (const Case& c : cases) {
        CCLabelBMFont* label = make(c.text, c.width);
        ASSERT_TRUE(label);
        EXPECT_EQ(c.size, label->getContentSize()) << c.text << " width " << c.width;
        EXPECT_EQ(c.lines, label->getLineCount()) << c.text;
    }
}

TEST_F(LabelBMFont, linesAreAlignedInsideTheWidestLine) {
    struct Case {
        CCTextAlignment alignment;
        float secondLineX;
    };
    // "AAA" is 30 wide, "A" 10.
    const Case cases[] = {
        {CCTextAlignment::Left, 0}, {CCTextAlignment::Center, 10}, {CCTextAlignment::Right, 20}};
    for (const Case& c : cases) {
        CCLabelBMFont* label = make("AAA\nA", 0, c.alignment);
        // The line break yields no glyph, so "AAA\nA" has four, and the last one is the A on the
        // second line.
        ASSERT_EQ(4u, label->getGlyphs().size());
        const auto& last = label->getGlyphs().back();
        EXPECT_EQ(1u, last.line);
        // Rectangles are measured from the label's lower-left corner. The second line spans y
        // 0..16, its glyph top is yoffset 2 below that and the glyph is 10 high, so it starts at y
        // 4. Centred, x is (30 - 10) / 2 = 10.
        EXPECT_EQ(CCRect(c.secondLineX, 16 - 2 - 10, 8, 10), last.rect) << static_cast<int>(c.alignment);
        EXPECT_EQ(CCRect(0, 32 - 2 - 10, 8, 10), label->getGlyphs().front().rect);
    }
    CCLabelBMFont* label = make("AAA\nA");
    label->setAlignment(CCTextAlignment::Right);
    EXPECT_EQ(20, label->getGlyphs().back().rect.origin.x)
        << "changing the alignment lays the text out again";
}

TEST_F(LabelBMFont, drawsEachGlyphAsItsRectangleOfThePage) {
    CCRefPtr<CCNode> root = CCNode::create();
    CCLabelBMFont* label = make("AB");
    // With the anchor at zero the position is the label's lower-left corner, so layout coordinates
    // simply add to (100, 200).
    label->setAnchorPoint(CCPointZero);
    label->setPosition(100, 200);
    root->addChild(label);
    gl.drawNode(root);
    const ccColor4B white = ccc4(255, 255, 255, 255), black = ccc4(0, 0, 0, 255);
    // A covers x 100..107, y 204..213 (its top 2 below the line top at 216); B covers x 109..114.
    struct Probe {
        float x, y;
        ccColor4B expected;
    };
    // B starts at advance 10 - kerning 2 + xoffset 1 = 9, which leaves column 108 dark between the
    // letters. That probe fails if either the kerning or the offset is lost.
    const Probe probes[] = {{100, 204, white}, {107, 213, white}, {108, 208, black}, {109, 208, white},
                            {114, 213, white}, {115, 208, black}, {103, 203, black}, {103, 214, black}};
    for (const Probe& p : probes) EXPECT_EQ(p.expected, gl.pixelAt(p.x, p.y)) << p.x << "," << p.y;

    label->setColor(ccc3(255, 0, 0));
    label->setOpacity(128);
    gl.drawNode(root);
    const ccColor4B c = gl.pixelAt(103, 208);
    // Red at opacity 128 over black gives about 128; the margin of 1 allows for blend rounding.
    EXPECT_NEAR(128, c.r, 1);
    EXPECT_EQ(0, c.g);
    EXPECT_EQ(0, c.b);
}

TEST_F(LabelBMFont, rightAlignedWrappedTextEndsAtTheSameEdge) {
    CCRefPtr<CCNode> root = CCNode::create();
    CCLabelBMFont* label = make("AAA A", 30, CCTextAlignment::Right);
    // "AAA" fills the 30 exactly and must stay whole; the space and the last A would make 45, so
    // they wrap.
    ASSERT_EQ(2u, label->getLineCount());
    label->setAnchorPoint(CCPointZero);
    label->setPosition(300, 300);
    root->addChild(label);
    gl.drawNode(root);
    // Both lines end with an A whose right edge is 2 short of the 30-wide line: x 320..327.
    for (float y : {300.f + 16 + 6, 300.f + 6}) {
        EXPECT_EQ(ccc4(255, 255, 255, 255), gl.pixelAt(327, y)) << y;
        EXPECT_EQ(ccc4(0, 0, 0, 255), gl.pixelAt(328, y)) << y;
    }
    EXPECT_EQ(ccc4(0, 0, 0, 255), gl.pixelAt(319, 306)) << "the short line starts 20 in";
}

TEST_F(LabelBMFont, aCustomShaderProgramDrawsTheGlyphs) {
    const char* vs =
        "attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;\n"
        "uniform mat4 CC_MVPMatrix; varying vec2 v_tex;\n"
        "void main() { gl_Position = CC_MVPMatrix * a_position; v_tex = a_texCoord; }\n";
    const char* fs =
        "precision mediump float; uniform sampler2D CC_Texture0; varying vec2 v_tex;\n"
        "void main() { float a = texture2D(CC_Texture0, v_tex).a; gl_FragColor = vec4(0.0, a, a, a); }\n";
    // The shader ignores the vertex colour and writes cyan from the texture's alpha, so a cyan
    // pixel proves that this program drew the glyph and that the page was bound. Attribute and
    // uniform names have to be the ones the engine supplies.
    CCGLProgram* cyan = CCGLProgram::createWithSources(vs, fs);
    ASSERT_TRUE(cyan);
    CCRefPtr<CCNode> root = CCNode::create();
    CCLabelBMFont* label = make("A");
    label->setAnchorPoint(CCPointZero);
    label->setPosition(50, 50);
    label->setShaderProgram(cyan);
    root->addChild(label);
    gl.drawNode(root);
    EXPECT_EQ(ccc4(0, 255, 255, 255), gl.pixelAt(54, 56));
}

TEST_F(LabelBMFont, parsedFontsAreSharedUntilPurgedAndLabelsKeepDrawingAfterThePurge) {
    // Starts from an empty cache, so the count of 1 below comes from the two labels alone.
    CCLabelBMFont::purgeCachedData();
    CCLabelBMFont* first = make("A");
    CCLabelBMFont* second = make("B");
    EXPECT_EQ(1u, CCBMFontConfiguration::cachedConfigurationCount());
    CCLabelBMFont::purgeCachedData();
    EXPECT_EQ(0u, CCBMFontConfiguration::cachedConfigurationCount());
    // Laying out new text after the purge needs metrics and kerning (10 - 2 + 8 = 16), so the
    // label must hold on to its own font and not look it up in the cache.
    second->setString("AB");
    EXPECT_EQ(CCSize(16, 16), second->getContentSize());
    CCRefPtr<CCNode> root = CCNode::create();
    first->setAnchorPoint(CCPointZero);
    first->setPosition(10, 10);
    root->addChild(first);
    gl.drawNode(root);
    EXPECT_EQ(ccc4(255, 255, 255, 255), gl.pixelAt(14, 16));
}

TEST_F(LabelBMFont, aFontWithoutItsPageOrAMissingCharacterIsReportedOnce) {
    // The text of this font is valid; only its page image is absent. Parsing alone would accept
    // it, but a label cannot draw without the image and is refused.
    FontFiles pageless(kFont, false);
    lvtest::LogCapture log;
    EXPECT_FALSE(CCLabelBMFont::create("A", pageless.fnt.c_str()));
    EXPECT_TRUE(log.contains("test_0.png"));

    log.clear();
    CCLabelBMFont* label = make("AZ");
    // Z is now met three times over two layouts of one font, yet the log may hold a single line:
    // the report is made once per character, not once per use.
    label->setString("ZAZ");
    EXPECT_EQ(1u, log.lines().size());
    EXPECT_TRUE(log.contains("U+005A"));

    log.clear();
    // A failed change of font must leave the label as it was, and the log says that it keeps the
    // old one.
    label->setFntFile(pageless.fnt.c_str());
    EXPECT_EQ(files.fnt, label->getFntFile()) << "a font that cannot be used leaves the old one";
    EXPECT_TRUE(log.contains("keeps"));
}

}  // namespace
