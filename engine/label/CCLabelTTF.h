#pragma once
// A text drawn with a TrueType font: the text is laid out (CCTextRenderer) into one quad per glyph, cut
// from the shared glyph atlas, so a change of text rebuilds only this label's quads and labels of any
// face, size and colour draw together in the batch. The font fill colour and the sprite colour and
// opacity tint the quads together; the label's texture is the atlas page of its first glyph.
//
// Sizes are points: font size and dimensions are multiplied by the content scale factor for the layout,
// whose pixels are divided by it again. With zero dimensions the label is as big as its text; with
// dimensions it is exactly that big, wraps at their width and clips what does not fit. The atlas comes
// back after a GL context loss.

#include <string>
#include <vector>

#include "CCFontDefinition.h"
#include "CCSprite.h"

class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    // Empty text, the system font, size 12.
    static CCLabelTTF* create();
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize,
                              const CCSize& dimensions, CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize,
                              const CCSize& dimensions, CCTextAlignment hAlignment,
                              CCVerticalTextAlignment vAlignment);
    // Sizes of the definition in points, like the other forms.
    static CCLabelTTF* createWithFontDefinition(const char* text, const ccFontDefinition& definition);

    bool init() override;
    [[nodiscard]] bool initWithString(const char* text, const char* fontName, float fontSize,
                                      const CCSize& dimensions, CCTextAlignment hAlignment,
                                      CCVerticalTextAlignment vAlignment);

    void setString(const char* text) override;
    const char* getString() override { return m_string.c_str(); }

    void setFontName(const char* fontName);
    const char* getFontName() const { return m_fontName.c_str(); }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const CCSize& dimensions);
    const CCSize& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    // The colour the glyphs are rendered in (white by default); mustUpdateTexture false defers the new
    // rendering to the next change.
    void setFontFillColor(const ccColor3B& color, bool mustUpdateTexture = true);
    const ccColor3B& getFontFillColor() const { return m_fontFillColor; }

    // The label's settings in points.
    ccFontDefinition getTextDefinition() const;
    void setTextDefinition(const ccFontDefinition& definition);

    void draw() override;
    // Quads of the glyphs in node space (points), in drawing order.
    const std::vector<ccV3F_C4B_T2F_Quad>& getGlyphQuads() const { return m_glyphQuads; }

    // Renders a text into a texture of its own. The definition is in pixels; the texture's content size is
    // its pixel size divided by the content scale factor, and it is on the reload list. False (logged) when
    // the text cannot be rendered or renders to nothing (an empty text without dimensions).
    static bool initTextureWithString(CCTexture2D* texture, const char* text,
                                      const ccFontDefinition& definition);

protected:
    CCLabelTTF() = default;
    ~CCLabelTTF() override = default;

    // Lays the current text out into glyph quads.
    bool updateTexture();
    // The sprite's colour, and the same with the fill colour on the glyph quads.
    void updateColor() override;

    std::string m_string;
    std::string m_fontName;
    float m_fontSize = 12;
    CCSize m_dimensions;
    CCTextAlignment m_hAlignment = CCTextAlignment::Center;
    CCVerticalTextAlignment m_vAlignment = CCVerticalTextAlignment::Top;
    ccColor3B m_fontFillColor = ccWHITE;

    // Neighbouring quads of one atlas page.
    struct GlyphRun {
        CCRefPtr<CCTexture2D> page;
        unsigned int first = 0, count = 0;
    };
    std::vector<ccV3F_C4B_T2F_Quad> m_glyphQuads;
    std::vector<GlyphRun> m_glyphRuns;
    ccColor3B m_quadFillColor = ccWHITE;  // the fill colour the quads carry; a deferred one waits
};
