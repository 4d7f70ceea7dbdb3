/*
 * Holds a text with its font settings in points and turns them into tinted quads over the shared
 * atlas pages. The factories and the text and layout setters end in updateTexture(), which scales
 * the settings to pixels, has CCTextRenderer place the glyphs and brings them back to node space.
 * Quads and runs are rebuilt together there, because draw() uses a run's first and count as
 * indices into the quad list. Colour is a separate last step: updateColor() writes the tint into
 * quads that already exist.
 */
#include "CCLabelTTF.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCFontAtlas.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCRenderer.h"
#include "CCSpriteQuad.h"
#include "CCTextRenderer.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"

namespace {

// The result is used as a divisor, so a factor of zero or below is replaced by 1.
float contentScale() {
    const float s = CCDirector::sharedDirector()->getContentScaleFactor();
    return s > 0 ? s : 1.f;
}

}  // namespace

CCLabelTTF* CCLabelTTF::create() {
    auto* label = new CCLabelTTF();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize) {
    return create(text, fontName, fontSize, CCSizeZero, CCTextAlignment::Center,
                  CCVerticalTextAlignment::Top);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, CCVerticalTextAlignment::Top);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment hAlignment,
                               CCVerticalTextAlignment vAlignment) {
    auto* label = new CCLabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

// Starts with an empty text so that the fill colour, which initWithString() does not take, is in
// place before setString() lays out the real one.
CCLabelTTF* CCLabelTTF::createWithFontDefinition(const char* text, const ccFontDefinition& definition) {
    auto* label = new CCLabelTTF();
    if (label->initWithString("", definition.m_fontName.c_str(), static_cast<float>(definition.m_fontSize),
                              definition.m_dimensions, definition.m_alignment, definition.m_vertAlignment)) {
        label->m_fontFillColor = definition.m_fontFillColor;
        label->setString(text);
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

bool CCLabelTTF::init() {
    return initWithString("", "", 12, CCSizeZero, CCTextAlignment::Center, CCVerticalTextAlignment::Top);
}

// The sprite base comes first because updateTexture() sets the texture and rectangle on it. The
// fields are assigned directly, not through the setters, so the text is laid out once instead of
// after every setting.
bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                const CCSize& dimensions, CCTextAlignment hAlignment,
                                CCVerticalTextAlignment vAlignment) {
    if (!CCSprite::initWithTexture(nullptr, CCRectZero, false)) return false;
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_string = text ? text : "";
    // A text that cannot be rendered still makes a label (logged): the game goes on without the words.
    updateTexture();
    return true;
}

void CCLabelTTF::setString(const char* text) {
    // Copied before m_string is assigned: text may point into m_string itself, as the result of
    // getString() does.
    const std::string s = text ? text : "";
    if (s == m_string) return;
    m_string = s;
    updateTexture();
}

void CCLabelTTF::setFontName(const char* fontName) {
    const std::string s = fontName ? fontName : "";
    if (s == m_fontName) return;
    m_fontName = s;
    updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize) {
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

// The layout does not depend on the colour, so a new fill just needs a new tint on the quads. A
// deferred colour waits in m_fontFillColor, while m_quadFillColor keeps the one in use even if the
// sprite's colour changes meanwhile; the next updateTexture() copies it over.
void CCLabelTTF::setFontFillColor(const ccColor3B& color, bool mustUpdateTexture) {
    if (color == m_fontFillColor) return;
    m_fontFillColor = color;
    if (!mustUpdateTexture) return;
    m_quadFillColor = color;
    updateColor();
}

ccFontDefinition CCLabelTTF::getTextDefinition() const {
    ccFontDefinition d;
    d.m_fontName = m_fontName;
    d.m_fontSize = static_cast<int>(m_fontSize);
    d.m_alignment = m_hAlignment;
    d.m_vertAlignment = m_vAlignment;
    d.m_dimensions = m_dimensions;
    d.m_fontFillColor = m_fontFillColor;
    return d;
}

// Stores the whole definition before a single layout, where the separate setters would run one for
// each change.
void CCLabelTTF::setTextDefinition(const ccFontDefinition& definition) {
    m_fontName = definition.m_fontName;
    m_fontSize = static_cast<float>(definition.m_fontSize);
    m_hAlignment = definition.m_alignment;
    m_vAlignment = definition.m_vertAlignment;
    m_dimensions = definition.m_dimensions;
    m_fontFillColor = definition.m_fontFillColor;
    updateTexture();
}

void CCLabelTTF::draw() {
    CCGLProgram* program = getShaderProgram();
    if (!program) return;
    for (const GlyphRun& run : m_glyphRuns) {
        const GLuint name = run.page->getName();
        if (!name) continue;  // the page has nothing in this context
        CCRenderer::addQuads({program, name, m_sBlendFunc, &kCCQuadLayoutPosColorTex},
                             &m_glyphQuads[run.first], run.count);
    }
}

namespace {
// A glyph's picture as a quad in node space: its box pixels widened by the atlas's empty border (so
// filtering at the edges blends with nothing, as inside one picture of the whole text) and cut to the
// label's box, y turned upward and divided by the content scale.
ccV3F_C4B_T2F_Quad glyphQuad(const CCTextRenderer::PlacedGlyph& g, int boxW, int boxH, float scale) {
    // Shape and texture are cut together. With g.x = -3, a picture 8 wide and a box 100 wide, x0
    // is 0 and x1 is 6; u0 then starts 3 columns into the slot, so the glyph is clipped and not
    // squeezed.
    const int x0 = std::max(0, g.x - 1), x1 = std::min(boxW, g.x + g.slot.width + 1);
    const int y0 = std::max(0, g.y - 1), y1 = std::min(boxH, g.y + g.slot.height + 1);
    ccV3F_C4B_T2F_Quad q;
    if (x0 >= x1 || y0 >= y1) return q;
    const float side = CCFontAtlas::kPageSide;
    const float u0 = static_cast<float>(g.slot.x + x0 - g.x) / side,
                u1 = static_cast<float>(g.slot.x + x1 - g.x) / side;
    const float v0 = static_cast<float>(g.slot.y + y0 - g.y) / side,
                v1 = static_cast<float>(g.slot.y + y1 - g.y) / side;
    // Layout rows count down from the top, node space counts up from the bottom: in a box 40 high
    // at scale 2, a lower edge at row 30 lands at (40 - 30) / 2 = 5 points. The bottom corners
    // therefore take v1.
    ccSetQuadVertices(q, CCPoint(static_cast<float>(x0) / scale, static_cast<float>(boxH - y1) / scale),
                      CCSize(static_cast<float>(x1 - x0) / scale, static_cast<float>(y1 - y0) / scale));
    q.bl.texCoords = {u0, v1};
    q.br.texCoords = {u1, v1};
    q.tl.texCoords = {u0, v0};
    q.tr.texCoords = {u1, v0};
    return q;
}
}  // namespace

bool CCLabelTTF::updateTexture() {
    const float scale = contentScale();
    ccFontDefinition d = getTextDefinition();
    // Scaled from the float member, not from the size already cut to an integer in d: 12.5 points
    // at scale 2 give 25 pixels, not 24.
    d.m_fontSize = static_cast<int>(m_fontSize * scale);
    d.m_dimensions = CCSize(m_dimensions.width * scale, m_dimensions.height * scale);

    // Dropped before the layout can fail, so that the old words do not stay on screen.
    m_glyphQuads.clear();
    m_glyphRuns.clear();
    m_quadFillColor = m_fontFillColor;
    CCTextRenderer* renderer = CCTextRenderer::sharedRenderer();
    CCTextRenderer::Layout layout;
    // An empty text without a full box would lay out to zero pixels and be logged below as an
    // error, though it is an ordinary state. With a full box it is laid out, and the label takes
    // the box's size.
    const bool empty = m_string.empty() && (d.m_dimensions.width <= 0 || d.m_dimensions.height <= 0);
    bool ok = !empty && renderer->layout(m_string, d, &layout);
    if (ok && (layout.width <= 0 || layout.height <= 0)) {
        CCLogError("CCLabelTTF", "text '%s' renders to no pixels (%d x %d)", m_string.c_str(), layout.width,
                   layout.height);
        ok = false;
    }
    CCTexture2D* texture = ok ? renderer->atlas().firstTexture() : nullptr;
    if (!texture) {
        // Nothing to show; the label keeps the size it was given so that layouts around it hold.
        setTexture(nullptr);
        setTextureRect(CCRectZero, false,
                       CCSize(std::max(0.f, m_dimensions.width), std::max(0.f, m_dimensions.height)));
        return false;
    }
    m_glyphQuads.reserve(layout.glyphs.size());
    for (const CCTextRenderer::PlacedGlyph& g : layout.glyphs) {
        const ccV3F_C4B_T2F_Quad q = glyphQuad(g, layout.width, layout.height, scale);
        if (q.tr.vertices.x <= q.bl.vertices.x) continue;  // wholly outside the box
        CCTexture2D* page = renderer->atlas().texture(g.slot.page);
        // A run is opened before its first quad is stored, so size() is that quad's index. Pages
        // A, A, B, A give the runs (0, 2), (2, 1) and (3, 1); joining the two of A would change
        // the drawing order.
        if (m_glyphRuns.empty() || m_glyphRuns.back().page != page)
            m_glyphRuns.push_back({page, static_cast<unsigned int>(m_glyphQuads.size()), 0});
        ++m_glyphRuns.back().count;
        m_glyphQuads.push_back(q);
    }
    if (!m_glyphRuns.empty()) texture = m_glyphRuns.front().page;
    setTexture(texture);
    // Taken from the layout, which rounds a box up to whole pixels: 50.25 points at scale 2 are
    // 100.5 pixels, laid out as 101, and the label is 50.5 points wide.
    const CCSize size(static_cast<float>(layout.width) / scale, static_cast<float>(layout.height) / scale);
    setTextureRect(CCRect(CCPointZero, size), false, size);
    updateColor();
    return true;
}

// The tint starts from the sprite's own quad each time, so repeated calls do not darken the text.
// A channel of 200 under a fill of 128 becomes 200 * 128 / 255 = 100; alpha is taken over
// unchanged.
void CCLabelTTF::updateColor() {
    CCSprite::updateColor();
    ccColor4BGL c = m_sQuad.bl.colors;
    c.r = static_cast<GLubyte>(c.r * m_quadFillColor.r / 255);
    c.g = static_cast<GLubyte>(c.g * m_quadFillColor.g / 255);
    c.b = static_cast<GLubyte>(c.b * m_quadFillColor.b / 255);
    for (auto& q : m_glyphQuads) q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = c;
}

bool CCLabelTTF::initTextureWithString(CCTexture2D* texture, const char* text,
                                       const ccFontDefinition& definition) {
    if (!texture) return false;
    CCTextRenderer::Bitmap bitmap;
    if (!CCTextRenderer::sharedRenderer()->render(text ? text : "", definition, &bitmap)) return false;
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        CCLogError("CCLabelTTF", "text '%s' renders to no pixels (%d x %d)", text ? text : "", bitmap.width,
                   bitmap.height);
        return false;
    }
    const float scale = contentScale();
    const CCSize contentSize(bitmap.width / scale, bitmap.height / scale);
    if (!texture->initWithData(bitmap.pixels.data(), bitmap.width, bitmap.height, contentSize, true))
        return false;
    // Registered after initWithData() succeeded, so a texture that could not be filled does not
    // enter the list.
    CCTextureReloadList::addPixels(texture, bitmap.pixels.data(), bitmap.pixels.size());
    return true;
}
