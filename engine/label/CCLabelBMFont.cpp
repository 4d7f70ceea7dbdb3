/*
 * Lays a text out as textured quads from a shared font configuration and hands them to the
 * renderer. A change of text, font, width or alignment rebuilds everything in updateLabel; a
 * change of colour or opacity only rewrites the vertex colours in updateQuadColors. draw computes
 * no layout: it walks m_glyphs to find runs of one page and sends the quads at the same indices,
 * so the two vectors must be filled and cleared together. The label holds its own references to
 * the configuration and the page textures.
 */
#include "CCLabelBMFont.h"

#include <algorithm>
#include <cstddef>

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCRenderer.h"
#include "CCLineBreak.h"
#include "CCLog.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCUTF8.h"

namespace {

constexpr const char* kTag = "CCLabelBMFont";

float contentScale() {
    // The result is used as a divisor throughout the layout, so it must stay above zero.
    const float s = CCDirector::sharedDirector()->getContentScaleFactor();
    return s > 0 ? s : 1.f;
}

void releasePages(std::map<int, CCTexture2D*>& pages) {
    for (auto& [id, texture] : pages) texture->release();
    pages.clear();
}

}  // namespace

CCLabelBMFont::~CCLabelBMFont() {
    releasePages(m_pages);
    CC_SAFE_RELEASE(m_pConfiguration);
}

CCLabelBMFont* CCLabelBMFont::create() {
    auto* label = new CCLabelBMFont();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile) {
    return create(text, fntFile, 0, CCTextAlignment::Left);
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width,
                                     CCTextAlignment alignment) {
    auto* label = new CCLabelBMFont();
    if (label->initWithString(text, fntFile, width, alignment)) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

bool CCLabelBMFont::init() { return initWithString("", nullptr, 0, CCTextAlignment::Left); }

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width,
                                   CCTextAlignment alignment) {
    // The qualified call matters: this class's own init calls initWithString, so an unqualified
    // one would recurse without end.
    if (!CCNodeRGBA::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    if (fntFile && *fntFile) {
        CCBMFontConfiguration* config = CCBMFontConfiguration::cachedConfiguration(fntFile);
        if (!config) return false;
        std::map<int, CCTexture2D*> pages;
        // Pages are collected in a local map and nothing is stored in the label until all have
        // loaded, so a failure here leaves no half-set font for the destructor to release.
        if (!loadPages(config, &pages)) return false;
        config->retain();
        m_pConfiguration = config;
        m_pages = std::move(pages);
        m_fntFile = fntFile;
        updateBlendFunc();
    }
    m_width = width > 0 ? width : 0;
    m_alignment = alignment;
    m_string = text ? text : "";
    updateLabel();
    return true;
}

// Adds one reference per page to out, which the caller then owns. On failure the pages retained so
// far are released and out is left empty, so the caller has nothing to undo.
bool CCLabelBMFont::loadPages(CCBMFontConfiguration* config, std::map<int, CCTexture2D*>* out) {
    for (const auto& [id, file] : config->getPages()) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file.c_str());
        if (!texture) {
            CCLogError(kTag, "page %d of '%s' ('%s') cannot be loaded", id, config->getFntFile().c_str(),
                       file.c_str());
            releasePages(*out);
            return false;
        }
        texture->retain();
        (*out)[id] = texture;
    }
    return true;
}

void CCLabelBMFont::setString(const char* text) {
    // Copied before m_string changes, so a pointer obtained from getString may be passed in.
    const std::string s = text ? text : "";
    if (s == m_string) return;
    m_string = s;
    updateLabel();
}

void CCLabelBMFont::setFntFile(const char* fntFile) {
    const std::string name = fntFile ? fntFile : "";
    // The same name returns early even after the shared configurations were purged, so the label
    // then stays with the parsed font it already holds.
    if (name == m_fntFile && m_pConfiguration) return;
    CCBMFontConfiguration* config = CCBMFontConfiguration::cachedConfiguration(name.c_str());
    std::map<int, CCTexture2D*> pages;
    if (!config || !loadPages(config, &pages)) {
        CCLogError(kTag, "font '%s' cannot be used; the label keeps '%s'", name.c_str(), m_fntFile.c_str());
        return;
    }
    // The new font is retained before the old one is released, so the swap would hold even if both
    // were the same object.
    config->retain();
    CC_SAFE_RELEASE(m_pConfiguration);
    m_pConfiguration = config;
    releasePages(m_pages);
    m_pages = std::move(pages);
    m_fntFile = name;
    // Must run before updateLabel, whose last step colours the quads according to
    // m_bOpacityModifyRGB. It also replaces a blend function or opacity mode set earlier by the
    // caller.
    updateBlendFunc();
    updateLabel();
}

void CCLabelBMFont::setWidth(float width) {
    // Negative widths and NaN fail the comparison and become 0, so they mean no wrapping.
    width = width > 0 ? width : 0;
    if (width == m_width) return;
    m_width = width;
    updateLabel();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    updateLabel();
}

void CCLabelBMFont::updateLabel() {
    m_glyphs.clear();
    m_quads.clear();
    m_lineCount = 0;
    if (!m_pConfiguration) {
        // m_string keeps its text, so a later setFntFile can lay it out.
        setContentSize(CCSizeZero);
        return;
    }
    const CCBMFontConfiguration& font = *m_pConfiguration;
    const float scale = contentScale();
    const std::u32string cps = ccUTF8ToUTF32(m_string);

    // Characters the font lacks take no room, as if they were not in the text.
    std::vector<const ccBMFontDef*> defs(cps.size(), nullptr);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'\n' || cps[i] == U'\r') continue;
        defs[i] = font.glyph(cps[i]);
        if (!defs[i] && m_reportedMissing.insert(cps[i]).second) {
            CCLogError(kTag, "font '%s' has no character U+%04X (text '%s')", font.getFntFile().c_str(),
                       static_cast<unsigned>(cps[i]), m_string.c_str());
        }
    }
    // Kerning pairs skip over missing characters like the advance does.
    std::vector<size_t> previousShown(cps.size(), SIZE_MAX);
    // The width character i adds to a line, in points. The first character of a line gets no
    // kerning, since its predecessor stands on the line above or does not exist. Line breaking and
    // the width sums below share this function, and the placement loop has to add up the same
    // amounts, or lines would be misaligned.
    auto advance = [&](size_t i, bool first) -> float {
        if (!defs[i]) return 0;
        float a = static_cast<float>(defs[i]->xAdvance);
        if (!first && previousShown[i] != SIZE_MAX) {
            a += static_cast<float>(font.kerningAmount(cps[previousShown[i]], cps[i]));
        }
        return a / scale;
    };
    size_t last = SIZE_MAX;
    for (size_t i = 0; i < cps.size(); ++i) {
        // Reset before previousShown is written, so no pair spans a newline. In "A?V", with "?"
        // missing from the font, previousShown of V is 0 and the pair A, V is kerned.
        if (cps[i] == U'\n') last = SIZE_MAX;
        previousShown[i] = last;
        if (defs[i]) last = i;
    }

    const std::vector<ccTextLine> lines = ccBreakLines(cps, m_width, advance);
    std::vector<float> lineWidths;
    float widest = 0;
    for (const ccTextLine& line : lines) {
        float w = 0;
        bool first = true;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (!defs[i]) continue;
            w += advance(i, first);
            first = false;
        }
        lineWidths.push_back(w);
        widest = std::max(widest, w);
    }
    const float lineHeight = static_cast<float>(font.getCommonHeight()) / scale;
    m_lineCount = static_cast<unsigned int>(lines.size());
    const float height = lineHeight * static_cast<float>(lines.size());

    for (size_t li = 0; li < lines.size(); ++li) {
        float x = 0;
        // With a widest line of 100 and a line of 60, centring starts at x = 20 and right
        // alignment at 40.
        if (m_alignment == CCTextAlignment::Center) x = (widest - lineWidths[li]) / 2;
        if (m_alignment == CCTextAlignment::Right) x = widest - lineWidths[li];
        const float top = height - lineHeight * static_cast<float>(li);
        bool first = true;
        for (size_t i = lines[li].begin; i < lines[li].end; ++i) {
            const ccBMFontDef* def = defs[i];
            if (!def) continue;
            if (!first && previousShown[i] != SIZE_MAX) {
                // Kerning moves the pen before the glyph is placed, the advance after it. With an
                // xadvance of 15 for A and a kerning of -2 for A, V, the V is placed from x = 13
                // at scale 1.
                x += static_cast<float>(font.kerningAmount(cps[previousShown[i]], cps[i])) / scale;
            }
            first = false;
            // A glyph without pixels, such as a space, gets no quad but still moves the pen.
            if (def->rect.size.width > 0 && def->rect.size.height > 0) {
                Glyph g;
                g.character = cps[i];
                g.page = def->page;
                g.line = static_cast<unsigned int>(li);
                const float w = def->rect.size.width / scale, h = def->rect.size.height / scale;
                g.rect = CCRect(x + static_cast<float>(def->xOffset) / scale,
                                top - static_cast<float>(def->yOffset) / scale - h, w, h);
                m_glyphs.push_back(g);

                ccV3F_C4B_T2F_Quad q;
                // The count test keeps operator[] from inserting a null texture, which
                // releasePages and draw would dereference. A glyph whose page is absent is not
                // drawn, as draw goes through m_pages only; the 1 x 1 size merely keeps the
                // divisions below defined.
                CCTexture2D* page = m_pages.count(def->page) ? m_pages[def->page] : nullptr;
                const CCSize named = page ? page->getNameSize() : CCSize(1, 1);
                const CCRect glyph = page ? page->rectInName(def->rect) : def->rect;
                const float pw = named.width, ph = named.height;
                const float u0 = glyph.getMinX() / pw, u1 = glyph.getMaxX() / pw;
                const float v0 = glyph.getMinY() / ph, v1 = glyph.getMaxY() / ph;
                q.bl.vertices = {g.rect.getMinX(), g.rect.getMinY(), 0};
                q.br.vertices = {g.rect.getMaxX(), g.rect.getMinY(), 0};
                q.tl.vertices = {g.rect.getMinX(), g.rect.getMaxY(), 0};
                q.tr.vertices = {g.rect.getMaxX(), g.rect.getMaxY(), 0};
                // Picture rows run downward, so the smaller v belongs to the top corners and the
                // larger to the bottom ones.
                q.bl.texCoords = {u0, v1};
                q.br.texCoords = {u1, v1};
                q.tl.texCoords = {u0, v0};
                q.tr.texCoords = {u1, v0};
                m_quads.push_back(q);
            }
            x += static_cast<float>(def->xAdvance) / scale;
        }
    }
    setContentSize(CCSize(widest, height));
    updateQuadColors();
}

void CCLabelBMFont::updateBlendFunc() {
    // The first page decides for the whole font; a label without pages counts as premultiplied.
    const bool premultiplied = m_pages.empty() || m_pages.begin()->second->hasPremultipliedAlpha();
    m_sBlendFunc = premultiplied ? ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}
                                 : ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    m_bOpacityModifyRGB = premultiplied;
}

// --- colour ----------------------------------------------------------------------------------------------

void CCLabelBMFont::updateQuadColors() {
    ccColor4BGL c{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity};
    if (m_bOpacityModifyRGB) {
        // Premultiplied blending does not multiply the source by its alpha, so the fade has to be
        // in the colour itself: red 200 at opacity 128 becomes 200 * 128 / 255 = 100, while alpha
        // stays 128.
        c.r = static_cast<GLubyte>(c.r * m_displayedOpacity / 255);
        c.g = static_cast<GLubyte>(c.g * m_displayedOpacity / 255);
        c.b = static_cast<GLubyte>(c.b * m_displayedOpacity / 255);
    }
    for (auto& q : m_quads) q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = c;
}

void CCLabelBMFont::setColor(const ccColor3B& color) {
    // The base class goes first here and in the setters below, because updateQuadColors reads the
    // displayed colour and opacity kept there.
    CCNodeRGBA::setColor(color);
    updateQuadColors();
}

void CCLabelBMFont::setOpacity(uint8_t opacity) {
    CCNodeRGBA::setOpacity(opacity);
    updateQuadColors();
}

void CCLabelBMFont::updateDisplayedColor(const ccColor3B& parentColor) {
    CCNodeRGBA::updateDisplayedColor(parentColor);
    updateQuadColors();
}

void CCLabelBMFont::updateDisplayedOpacity(uint8_t parentOpacity) {
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateQuadColors();
}

void CCLabelBMFont::setOpacityModifyRGB(bool modify) {
    m_bOpacityModifyRGB = modify;
    updateQuadColors();
}

// --- drawing ---------------------------------------------------------------------------------------------

void CCLabelBMFont::draw() {
    CCGLProgram* program = getShaderProgram();
    if (!program || m_quads.empty()) return;
    // Page by page, as a font of several pages has always drawn: where glyphs of two pages overlap, the
    // later page is on top. Runs of neighbouring glyphs of a page go over together.
    for (const auto& [id, texture] : m_pages) {
        const GLuint name = texture->getName();
        // A texture without a GL name has nothing to bind, so its page is left out of this frame.
        if (!name) continue;
        const CCQuadState state{program, name, m_sBlendFunc, &kCCQuadLayoutPosColorTex};
        // Scans all glyphs once per page. For glyphs on pages 0, 0, 1, 0 the pass for page 0 sends
        // a run of two and a run of one, and the pass for page 1 sends one quad.
        for (size_t i = 0; i < m_glyphs.size();) {
            if (m_glyphs[i].page != id) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            while (end < m_glyphs.size() && m_glyphs[end].page == id) ++end;
            CCRenderer::addQuads(state, &m_quads[i], static_cast<unsigned int>(end - i));
            i = end;
        }
    }
}

void CCLabelBMFont::purgeCachedData() { CCBMFontConfiguration::purgeCachedConfigurations(); }
