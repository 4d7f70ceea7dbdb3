/*
 * Draws text together with its drop shadows or outlines into an offscreen texture and shows that
 * texture as a sprite. Creation stores the font settings and decoration records, then sets the
 * string, which triggers the first drawing. Setters compare the new value with the stored one and
 * lead back to updateTexture, which measures the room the decorations need, renders white text
 * into what is left of the box and passes it to createShadowedTexture. That step fills the
 * uniforms of one program shared by all labels and draws a single quad. The extents must be stored
 * before it runs, because it sizes the target and places the text by them.
 */
#include "CCDecorationLabelTTF.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CCDirector.h"
#include "CCGL.h"
#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCRenderTexture.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"

namespace {

// Holds one reference for all labels, taken in decorationProgram and given up in purge, which also
// nulls the pointer so that the next redraw builds the program again.
CCGLProgram* s_program = nullptr;

// The quad covers the whole target; positions are clip space already.
const char* const kVertex = R"(
attribute vec4 a_position;
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
)";

// Picture space: pixels of the target with y downward from its top. The target's rows counted from the
// bottom in GL are the picture's rows counted from its top, as the label shows the texture, so a
// fragment's picture position is gl_FragCoord itself.
//
// A decoration's strength at p is the text's coverage (inset: the lack of it) near p − offset: full within
// the solid radius (shape.w), fading to nothing at the blur radius (shape.z), the strongest sample
// winning. Outside decorations go under the text, the first record on top; inset ones go over the text,
// inside its glyphs.
const char* const kFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D texture;
uniform vec4 tintColor;
uniform vec4 texGeom;
uniform int shadowCount;
uniform vec4 shadowColors[4];
uniform vec4 shadowShapes[4];
uniform int isInset[4];

vec4 textAt(vec2 p) {
    vec2 uv = (p - texGeom.zw) / texGeom.xy;
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) return vec4(0.0);
    return texture2D(texture, uv);
}

float strength(vec2 p, vec4 shape, bool inset) {
    vec2 centre = p - shape.xy;
    float blur = shape.z;
    float solid = shape.w;
    if (blur <= 0.0) {
        float c = textAt(centre).a;
        return inset ? 1.0 - c : c;
    }
    float best = 0.0;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            vec2 d = vec2(float(i), float(j)) * (blur / 4.0);
            float r = length(d);
            if (r > blur + 0.001) continue;
            float weight = blur > solid ? clamp((blur - r) / (blur - solid), 0.0, 1.0) : 1.0;
            float c = textAt(centre + d).a;
            if (inset) c = 1.0 - c;
            best = max(best, c * weight);
        }
    }
    return best;
}

void main() {
    vec2 p = gl_FragCoord.xy;
    vec4 result = vec4(0.0);
    for (int k = 0; k < 4; ++k) {
        if (k >= shadowCount) break;
        if (isInset[k] != 0) continue;
        float a = shadowColors[k].a * strength(p, shadowShapes[k], false);
        result += vec4(shadowColors[k].rgb * a, a) * (1.0 - result.a);
    }
    vec4 t = textAt(p);
    vec4 text = vec4(t.rgb * tintColor.rgb, t.a);
    result = text + result * (1.0 - text.a);
    for (int k = 0; k < 4; ++k) {
        if (k >= shadowCount) break;
        if (isInset[k] == 0) continue;
        float a = shadowColors[k].a * strength(p, shadowShapes[k], true) * t.a;
        result = vec4(shadowColors[k].rgb * a, a) + result * (1.0 - a);
    }
    gl_FragColor = result;
}
)";

// Builds the program on first use and retains it, so that it stays valid beyond the current
// autorelease pool. A failed build leaves the pointer null, so each later redraw tries and logs
// again.
CCGLProgram* decorationProgram() {
    if (!s_program) {
        s_program = CCGLProgram::createWithSources(kVertex, kFragment);
        if (s_program)
            s_program->retain();
        else
            CCLogError("CCDecorationLabelTTF", "the decoration program cannot be built");
    }
    return s_program;
}

// Pixels per point. It is read anew at each redraw, so a changed factor takes effect only when the
// label is next drawn.
float contentScale() { return CCDirector::sharedDirector()->getContentScaleFactor(); }

}  // namespace

// --- creation
// ---------------------------------------------------------------------------------------------------

CCDecorationLabelTTF* CCDecorationLabelTTF::create() {
    return create("", "Helvetica", 12, CCSizeZero, CCTextAlignment::Center, CCVerticalTextAlignment::Top);
}

CCDecorationLabelTTF* CCDecorationLabelTTF::create(const char* text, const char* fontName, float fontSize,
                                                   const CCSize& dimensions, CCTextAlignment hAlignment,
                                                   CCVerticalTextAlignment vAlignment,
                                                   const _ccFontShadowEx* d1, const _ccFontShadowEx* d2,
                                                   const _ccFontShadowEx* d3, const _ccFontShadowEx* d4) {
    // Only pointers are gathered here; initWithString copies the records, so the caller's structs
    // need not outlive this call.
    const _ccFontShadowEx* decorations[kMaxDecorations] = {d1, d2, d3, d4};
    auto* label = new CCDecorationLabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment, decorations)) {
        label->autorelease();
        return label;
    }
    // The object still has the single reference from new, so this release destroys it.
    label->release();
    return nullptr;
}

CCDecorationLabelTTF* CCDecorationLabelTTF::create(const char* text, const char* fontName, float fontSize,
                                                   const CCSize& dimensions, CCTextAlignment hAlignment,
                                                   const _ccFontShadowEx* d1, const _ccFontShadowEx* d2,
                                                   const _ccFontShadowEx* d3, const _ccFontShadowEx* d4) {
    return create(text, fontName, fontSize, dimensions, hAlignment, CCVerticalTextAlignment::Top, d1, d2, d3,
                  d4);
}

CCDecorationLabelTTF* CCDecorationLabelTTF::create(const char* text, const char* fontName, float fontSize,
                                                   const _ccFontShadowEx* d1, const _ccFontShadowEx* d2,
                                                   const _ccFontShadowEx* d3, const _ccFontShadowEx* d4) {
    // A zero box stays zero in updateTexture, so the text is not wrapped or fitted to a box.
    return create(text, fontName, fontSize, CCSizeZero, CCTextAlignment::Center, CCVerticalTextAlignment::Top,
                  d1, d2, d3, d4);
}

bool CCDecorationLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                          const CCSize& dimensions, CCTextAlignment hAlignment,
                                          CCVerticalTextAlignment vAlignment,
                                          const _ccFontShadowEx* const* decorations) {
    if (!CCSprite::init()) return false;
    // This program draws the finished picture on screen like an ordinary sprite; the decoration
    // program is used only while the picture is being made.
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // A null entry becomes a default record with enabled at 0, which both loops over the
    // decorations skip. The order of the slots is kept, since it decides which decoration lies on
    // top.
    for (int i = 0; i < kMaxDecorations; ++i)
        m_decorations[i] = decorations && decorations[i] ? *decorations[i] : _ccFontShadowEx{};
    // Must follow the assignments above, because it draws with them. The stored string starts
    // empty, so an empty or null text returns early there and the label has no picture yet.
    setString(text);
    // The picture is a render target's, which only this label can draw again once a lost GL context is
    // back (the reload list keeps its size, not its pixels).
    CCGLContext::addRecreateListener(this, [this] { updateTexture(); });
    return true;
}

// The listener's lambda captures this, so it must be removed before the label's memory goes.
CCDecorationLabelTTF::~CCDecorationLabelTTF() { CCGLContext::removeRecreateListener(this); }

// --- settings that redraw
// ------------------------------------------------------------------------------------------

void CCDecorationLabelTTF::setString(const char* text) {
    // Null counts as empty text. Unlike the font and layout setters, a change to empty text does
    // redraw, so the old picture does not stay on screen.
    const std::string s = text ? text : "";
    if (s == m_string) return;
    m_string = s;
    updateTexture();
}

void CCDecorationLabelTTF::setFontName(const char* fontName) {
    const std::string s = fontName ? fontName : "";
    if (s == m_fontName) return;
    m_fontName = s;
    // With no text the new value is only stored; the next setString that changes the text draws
    // with it.
    if (!m_string.empty()) updateTexture();
}

void CCDecorationLabelTTF::setFontSize(float fontSize) {
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    if (!m_string.empty()) updateTexture();
}

void CCDecorationLabelTTF::setDimensions(const CCSize& dimensions) {
    if (dimensions.width == m_dimensions.width && dimensions.height == m_dimensions.height) return;
    m_dimensions = dimensions;
    if (!m_string.empty()) updateTexture();
}

void CCDecorationLabelTTF::setHorizontalAlignment(CCTextAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    if (!m_string.empty()) updateTexture();
}

void CCDecorationLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    if (!m_string.empty()) updateTexture();
}

// The fill colour is baked into the picture, so a colour stored without updateNow becomes visible
// at the next redraw, whatever causes it.
void CCDecorationLabelTTF::setFontFillColor(const ccColor3B& color, bool updateNow) {
    if (color.r == m_fillColor.r && color.g == m_fillColor.g && color.b == m_fillColor.b) return;
    m_fillColor = color;
    if (updateNow) updateTexture();
}

std::string CCDecorationLabelTTF::description() const {
    char text[256];
    // A long font name is cut to fit the buffer; snprintf still terminates the text.
    std::snprintf(text, sizeof text, "<CCDecorationLabelTTF | FontName = %s, FontSize = %.1f>",
                  m_fontName.c_str(), static_cast<double>(m_fontSize));
    return text;
}

void CCDecorationLabelTTF::purge() { CC_SAFE_RELEASE_NULL(s_program); }

// --- drawing the picture
// -----------------------------------------------------------------------------------------------

float CCDecorationLabelTTF::decorationScale(const _ccFontShadowEx& d, int pixelFontSize) const {
    // With a 24-pixel font a relative offset of 0.1 gives 2.4 pixels; with a content scale of 2 an
    // offset of 3 points gives 6.
    return d.sizeRelative ? static_cast<float>(pixelFontSize) : contentScale();
}

void CCDecorationLabelTTF::updateTexture() {
    const float scale = contentScale();
    ccFontDefinition definition;
    definition.m_alignment = m_hAlignment;
    definition.m_vertAlignment = m_vAlignment;
    definition.m_fontName = m_fontName;
    // The text is rendered white; the fill colour tints it when the decorations are drawn.
    definition.m_fontFillColor = ccWHITE;
    // The fraction is dropped: size 13 at scale 1.5 is 19.5 and becomes 19. Size-relative
    // decorations use the same whole number, so they stay in proportion to the glyphs actually
    // rendered.
    const int pixelFontSize = static_cast<int>(m_fontSize * scale);
    definition.m_fontSize = pixelFontSize;

    // Blur is taken as stored here: a negative blur pulls the room in.
    Extents e;
    // Each side keeps the largest reach of any outside decoration, never below zero. At scale 2,
    // blur 4 and offset (3, -2) give left 2, right 14, top 4 and bottom 12 pixels. A box of 200 by
    // 50 points is 400 by 100 pixels and so leaves 384 by 84 for the text.
    for (const _ccFontShadowEx& d : m_decorations) {
        if (!d.enabled || d.inset) continue;
        const float s = decorationScale(d, pixelFontSize);
        const float b = d.blur, x = d.offset.width, y = d.offset.height;
        e.left = std::max(e.left, (b - x) * s);
        e.right = std::max(e.right, (b + x) * s);
        e.top = std::max(e.top, (b + y) * s);
        e.bottom = std::max(e.bottom, (b - y) * s);
    }
    m_extents = e;
    // The text and its decorations fit the box asked for.
    definition.m_dimensions = CCSize(std::max(0.0f, m_dimensions.width * scale - (e.left + e.right)),
                                     std::max(0.0f, m_dimensions.height * scale - (e.top + e.bottom)));

    // adopt takes over the reference from new; an ordinary retain here would leak the texture.
    auto text = CCRefPtr<CCTexture2D>::adopt(new CCTexture2D());
    // Empty text is still rendered when both box sides are positive, which gives a blank picture
    // of the box's size. Without such a box there is nothing to render.
    const bool nothing =
        m_string.empty() && (definition.m_dimensions.width <= 0 || definition.m_dimensions.height <= 0);
    if (!nothing) (void)CCLabelTTF::initTextureWithString(text, m_string.c_str(), definition);
    CCRefPtr<CCTexture2D> picture = createShadowedTexture(text, pixelFontSize);
    setTexture(picture);
    setTextureRect(CCRect(CCPointZero, picture->getContentSize()));
}

CCRefPtr<CCTexture2D> CCDecorationLabelTTF::createShadowedTexture(CCTexture2D* text, int pixelFontSize) {
    GLfloat colors[kMaxDecorations * 4] = {};
    GLfloat shapes[kMaxDecorations * 4] = {};
    GLint inset[kMaxDecorations] = {};
    int count = 0;
    // Enabled records are packed to the front in their order: if only records 0 and 2 are enabled,
    // they fill uniform slots 0 and 1 and count is 2. The shader stops at that count.
    for (const _ccFontShadowEx& d : m_decorations) {
        if (!d.enabled) continue;
        const float s = decorationScale(d, pixelFontSize);
        // A negative blur is drawn as zero, which makes the shader take one sample and give a
        // hard-edged copy.
        const float blur = std::max(d.blur, 0.0f);
        GLfloat* c = colors + count * 4;
        c[0] = d.color.r / 255.0f;
        c[1] = d.color.g / 255.0f;
        c[2] = d.color.b / 255.0f;
        c[3] = d.color.a / 255.0f;
        GLfloat* shape = shapes + count * 4;
        shape[0] = s * d.offset.width;
        // The record's y points up but picture space runs downward, hence the sign: a height of 3
        // at scale 2 becomes -6, six pixels higher.
        shape[1] = -s * d.offset.height;
        shape[2] = s * blur;
        // The radius of full strength. Blur 4, scale 2 and spread 0.25 give an outer radius of 8
        // and a solid one of 6, so a sample 7 pixels away weighs (8 - 7) / (8 - 6) = 0.5. At
        // spread 0 both radii are equal and nothing fades.
        shape[3] = s * blur * std::clamp(1.0f - d.spread, 0.0f, 1.0f);
        inset[count] = d.inset;
        ++count;
    }

    const Extents& e = m_extents;
    // Rounded up so that a fractional extent is not cut off: 2.5 + 3 + 101 = 106.5 gives 107.
    const int width =
        static_cast<int>(std::ceil(e.left + e.right + static_cast<float>(text->getPixelsWide())));
    const int height =
        static_cast<int>(std::ceil(e.top + e.bottom + static_cast<float>(text->getPixelsHigh())));
    if (width <= 0 || height <= 0) return text;

    CCDirector* director = CCDirector::sharedDirector();
    const float savedScale = director->getContentScaleFactor();
    // Width and height are already pixels. With the factor at 1 the render target does not scale
    // them a second time; the director is shared, so the old factor goes back at once, before any
    // return.
    director->setContentScaleFactor(1);
    CCRefPtr<CCRenderTexture> target = CCRenderTexture::create(width, height);
    director->setContentScaleFactor(savedScale);
    CCGLProgram* program = decorationProgram();
    // The fallback is the plain text texture, white and without decorations.
    if (!target || !program) return text;

    // An active scissor rectangle would clip both the clear and the quad inside the target. It is
    // switched back on afterwards only if it was on before.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    target->beginWithClear(0, 0, 0, 0);
    // Uniform calls act on the program in use, so this comes before them.
    program->use();
    program->setUniformLocationWith1i(program->getUniformLocationForName("texture"), 0);
    program->setUniformLocationWith4f(program->getUniformLocationForName("tintColor"), m_fillColor.r / 255.0f,
                                      m_fillColor.g / 255.0f, m_fillColor.b / 255.0f, 1.0f);
    // The text's size, then its top left corner. In the example of 107 pixels the width is 107 -
    // 2.5 - 3 = 101.5, so the text is stretched by the half pixel that rounding added.
    program->setUniformLocationWith4f(program->getUniformLocationForName("texGeom"),
                                      static_cast<float>(width) - e.left - e.right,
                                      static_cast<float>(height) - e.top - e.bottom, e.left, e.top);
    program->setUniformLocationWith1i(program->getUniformLocationForName("shadowCount"), count);
    // All four slots are uploaded; those past count are zero and not read by the loops.
    program->setUniformLocationWith4fv(program->getUniformLocationForName("shadowColors"), colors,
                                       kMaxDecorations);
    program->setUniformLocationWith4fv(program->getUniformLocationForName("shadowShapes"), shapes,
                                       kMaxDecorations);
    program->setUniformLocationWith1iv(program->getUniformLocationForName("isInset"), inset, kMaxDecorations);

    static const GLfloat kQuad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    CCGLStateCache::bindTexture2D(text->getName());
    // The shader has already composed text and decorations with premultiplied colours, so its
    // result replaces the target's pixels instead of being blended again.
    CCGLStateCache::blendFunc(GL_ONE, GL_ZERO);
    CCGLStateCache::enableVertexAttribs(kCCVertexAttribFlag_Position);
    // With no buffer bound, the pointer below is read as an address in client memory; otherwise GL
    // would take it as an offset into the buffer.
    glCheck(glBindBuffer(GL_ARRAY_BUFFER, 0));
    glCheck(glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, kQuad));
    glCheck(glDrawArrays(GL_TRIANGLE_STRIP, 0, 4));
    CCGLStateCache::incrementDrawCalls();
    target->end();
    if (scissor) glEnable(GL_SCISSOR_TEST);
    // The returned reference keeps the texture alive after the render target is gone.
    return CCRefPtr<CCTexture2D>(target->getTexture());
}
