#pragma once
// A text drawn from a bitmap font: one quad per character, cut from the font's page pictures, drawn with
// the label's shader program (the position-texture-colour program unless another is set; the UI kit sets
// colour-filter programs).
//
// Layout: lines break at "\n" and, with a width above 0, where the next character would pass the width
// (between words, between CJK characters, or inside a word longer than the width). The content size is
// the widest line by the number of lines times the font's line height; lines are aligned left, centred or
// right inside the widest line. Characters the font lacks are skipped (logged once per label and code
// point). Sizes are the pages' pixels divided by the content scale factor.
//
// Fonts are parsed once per file and shared (CCBMFontConfiguration); purgeCachedData drops the shared
// parsed fonts. The page textures come from the texture cache.

#include <set>
#include <string>
#include <vector>

#include "CCBMFontConfiguration.h"
#include "CCFontDefinition.h"
#include "CCGLTypes.h"
#include "CCNode.h"

class CCTexture2D;

class CCLabelBMFont : public CCNodeRGBA, public CCLabelProtocol, public CCBlendProtocol {
public:
    // No font and no text; setFntFile gives it one.
    static CCLabelBMFont* create();
    static CCLabelBMFont* create(const char* text, const char* fntFile);
    static CCLabelBMFont* create(const char* text, const char* fntFile, float width,
                                 CCTextAlignment alignment = CCTextAlignment::Left);

    bool init() override;
    // False (logged) when a font file is given but cannot be used or its page pictures cannot be loaded.
    [[nodiscard]] bool initWithString(const char* text, const char* fntFile, float width,
                                      CCTextAlignment alignment);

    void setString(const char* text) override;
    const char* getString() override { return m_string.c_str(); }
    // Ignored (logged) when the font cannot be used; the label keeps its old one.
    void setFntFile(const char* fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    // 0: no wrapping.
    void setWidth(float width);
    float getWidth() const { return m_width; }
    void setAlignment(CCTextAlignment alignment);
    CCTextAlignment getAlignment() const { return m_alignment; }

    // --- colour and blending ---------------------------------------------------------------------------
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    // On by default for the premultiplied page pictures: colours are scaled by the opacity.
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bOpacityModifyRGB; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

    void draw() override;

    // Laid-out characters, for drawing and for tests: quad corners in node space, points.
    struct Glyph {
        char32_t character = 0;
        int page = 0;
        unsigned int line = 0;
        CCRect rect;  // in the label's space, y up
    };
    const std::vector<Glyph>& getGlyphs() const { return m_glyphs; }
    unsigned int getLineCount() const { return m_lineCount; }

    static void purgeCachedData();

protected:
    CCLabelBMFont() = default;
    ~CCLabelBMFont() override;

    void updateLabel();
    void updateQuadColors();
    // Follows the page pictures: premultiplied ones blend (ONE, ONE_MINUS_SRC_ALPHA) with
    // opacity-modifies-RGB.
    void updateBlendFunc();
    bool loadPages(CCBMFontConfiguration* configuration, std::map<int, CCTexture2D*>* out);

    std::string m_string;
    std::string m_fntFile;
    float m_width = 0;
    CCTextAlignment m_alignment = CCTextAlignment::Left;
    CCBMFontConfiguration* m_pConfiguration = nullptr;  // retained
    std::map<int, CCTexture2D*> m_pages;                // retained
    std::vector<Glyph> m_glyphs;
    unsigned int m_lineCount = 0;
    std::vector<ccV3F_C4B_T2F_Quad> m_quads;  // parallel to m_glyphs
    std::set<char32_t> m_reportedMissing;
    ccBlendFunc m_sBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    bool m_bOpacityModifyRGB = true;
};
