#pragma once
// A TrueType text sprite that draws up to four decorations around its text: drop shadows or outlines,
// outside the glyphs or inset into them. The text is rendered white into a texture, then one pass of the
// shared decoration program draws the decorations and the text tinted by the fill colour into a render
// target that leaves room for the decorations; that target's texture becomes the label's picture.
//
// Decoration geometry: offsets and blur are points (times the content scale factor), or multiples of the
// font size when the decoration is size-relative; a positive y offset moves the decoration up. Blur
// softens the decoration over that radius; spread (0 .. 1) makes the soft edge harder (a spread of 0
// gives a solid ring as wide as the blur, an outline). Inset decorations add no room.
//
// No screen creates one; it is kept for decorated labels.

#include <string>

#include "CCFontDefinition.h"
#include "CCSprite.h"

class CCGLProgram;
class CCTexture2D;

struct _ccFontShadowEx {
    uint8_t enabled = 0;
    // Offsets and blur in multiples of the font size (else in points).
    uint8_t sizeRelative = 0;
    uint8_t inset = 0;
    CCSize offset;
    float blur = 0;
    float spread = 0;
    ccColor4B color{0, 0, 0, 128};
};

class CCDecorationLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    static constexpr int kMaxDecorations = 4;

    // Empty text, "Helvetica", size 12.
    static CCDecorationLabelTTF* create();
    // Decorations may be null; they are copied.
    static CCDecorationLabelTTF* create(const char* text, const char* fontName, float fontSize,
                                        const CCSize& dimensions, CCTextAlignment hAlignment,
                                        CCVerticalTextAlignment vAlignment,
                                        const _ccFontShadowEx* d1 = nullptr,
                                        const _ccFontShadowEx* d2 = nullptr,
                                        const _ccFontShadowEx* d3 = nullptr,
                                        const _ccFontShadowEx* d4 = nullptr);
    static CCDecorationLabelTTF* create(const char* text, const char* fontName, float fontSize,
                                        const CCSize& dimensions, CCTextAlignment hAlignment,
                                        const _ccFontShadowEx* d1 = nullptr,
                                        const _ccFontShadowEx* d2 = nullptr,
                                        const _ccFontShadowEx* d3 = nullptr,
                                        const _ccFontShadowEx* d4 = nullptr);
    static CCDecorationLabelTTF* create(const char* text, const char* fontName, float fontSize,
                                        const _ccFontShadowEx* d1 = nullptr,
                                        const _ccFontShadowEx* d2 = nullptr,
                                        const _ccFontShadowEx* d3 = nullptr,
                                        const _ccFontShadowEx* d4 = nullptr);

    [[nodiscard]] bool initWithString(const char* text, const char* fontName, float fontSize,
                                      const CCSize& dimensions, CCTextAlignment hAlignment,
                                      CCVerticalTextAlignment vAlignment,
                                      const _ccFontShadowEx* const* decorations);

    void setString(const char* text) override;
    const char* getString() override { return m_string.c_str(); }
    const char* getFontName() const { return m_fontName.c_str(); }
    void setFontName(const char* fontName);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float fontSize);
    const CCSize& getDimensions() const { return m_dimensions; }
    void setDimensions(const CCSize& dimensions);
    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    // The text's tint; redraws only when updateNow is set.
    void setFontFillColor(const ccColor3B& color, bool updateNow);
    const ccColor3B& getFontFillColor() const { return m_fillColor; }
    const _ccFontShadowEx& getDecoration(int index) const { return m_decorations[index]; }
    std::string description() const;

    // How far the decorations reach past the text on each side, in pixels, as last drawn.
    struct Extents {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    const Extents& getDecorationExtents() const { return m_extents; }

    // Releases the shared decoration program; the next redraw makes it again.
    static void purge();

protected:
    CCDecorationLabelTTF() = default;
    ~CCDecorationLabelTTF() override;

private:
    // The scale of a decoration's offsets and blur: the whole pixel font size when size-relative,
    // else the content scale factor.
    float decorationScale(const _ccFontShadowEx& d, int pixelFontSize) const;
    void updateTexture();
    // The text texture with the decorations around it, in a target of text plus extents; the text
    // texture itself when that size comes to nothing.
    CCRefPtr<CCTexture2D> createShadowedTexture(CCTexture2D* text, int pixelFontSize);

    std::string m_string;
    std::string m_fontName = "Helvetica";
    float m_fontSize = 12;
    CCSize m_dimensions;
    CCTextAlignment m_hAlignment = CCTextAlignment::Center;
    CCVerticalTextAlignment m_vAlignment = CCVerticalTextAlignment::Top;
    ccColor3B m_fillColor = ccWHITE;
    _ccFontShadowEx m_decorations[kMaxDecorations];
    Extents m_extents;
};
