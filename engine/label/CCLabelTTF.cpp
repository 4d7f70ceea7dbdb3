#include "CCLabelTTF.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCLog.h"
#include "CCTextRenderer.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"

namespace {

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

void CCLabelTTF::setFontFillColor(const ccColor3B& color, bool mustUpdateTexture) {
    if (color == m_fontFillColor) return;
    m_fontFillColor = color;
    if (mustUpdateTexture) updateTexture();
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
    // Without a texture a sprite would fill its rectangle with colour; a label without text shows nothing.
    if (m_pobTexture) CCSprite::draw();
}

bool CCLabelTTF::updateTexture() {
    const float scale = contentScale();
    ccFontDefinition d = getTextDefinition();
    d.m_fontSize = static_cast<int>(m_fontSize * scale);
    d.m_dimensions = CCSize(m_dimensions.width * scale, m_dimensions.height * scale);

    auto* texture = new CCTexture2D();
    const bool empty = m_string.empty() && (d.m_dimensions.width <= 0 || d.m_dimensions.height <= 0);
    const bool ok = !empty && initTextureWithString(texture, m_string.c_str(), d);
    if (ok) {
        setTexture(texture);
        setTextureRect(CCRect(CCPointZero, texture->getContentSize()));
    } else {
        // Nothing to show; the label keeps the size it was given so that layouts around it hold.
        setTexture(nullptr);
        setTextureRect(CCRectZero, false,
                       CCSize(std::max(0.f, m_dimensions.width), std::max(0.f, m_dimensions.height)));
    }
    texture->release();
    return ok;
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
    CCTextureReloadList::addPixels(texture, bitmap.pixels.data(), bitmap.pixels.size());
    return true;
}
