/*
 * Keeps an edit box's text, placeholder and style, and shows them through one label that is
 * rebuilt from those members after a change. The setters store a value and call refreshLabel,
 * which asks getDisplayedText what to draw. A file-wide pointer names the box being edited, and
 * insertText, deleteBackward and pressReturn do nothing unless it points to their box. Typing
 * decodes the UTF-8 text to code points, edits those, encodes them back and then tells the
 * delegate.
 */
#include "CCEditBox.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCScale9Sprite.h"
#include "CCTouch.h"
#include "CCUTF8.h"

namespace {

// Not retained, so the destructor has to clear it or it would point to a freed box.
CCEditBox* g_focused = nullptr;

}  // namespace

CCEditBox::~CCEditBox() {
    // The delegate is not told here, unlike in endEditing.
    if (g_focused == this) g_focused = nullptr;
}

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* background) {
    auto* box = new CCEditBox();
    if (box->initWithSizeAndBackgroundSprite(size, background)) {
        box->autorelease();
        return box;
    }
    box->release();
    return nullptr;
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* background) {
    if (!background) {
        CCLogError("CCEditBox", "an edit box needs a background picture");
        return false;
    }
    if (!CCControl::init()) return false;
    m_pBackground = background;
    background->setAnchorPoint(CCPointZero);
    background->setPosition(0, 0);
    addChild(background, 0);
    m_pLabel = CCLabelTTF::create("", "", static_cast<float>(m_fontSize), CCSizeZero, CCTextAlignment::Left,
                                  CCVerticalTextAlignment::Center);
    if (!m_pLabel) return false;
    m_pLabel->setAnchorPoint(CCPointZero);
    addChild(m_pLabel, 1);
    // Comes last because it sizes the background and lays out the label, so both children must
    // exist by now.
    setContentSize(size);
    return true;
}

void CCEditBox::setContentSize(const CCSize& size) {
    CCControl::setContentSize(size);
    if (m_pBackground) m_pBackground->setContentSize(size);
    refreshLabel();
}

void CCEditBox::setText(const char* text) {
    // Text set from code passes neither the input mode's filter nor the maximum length; null
    // counts as empty.
    m_text = text ? text : "";
    refreshLabel();
}

void CCEditBox::setPlaceHolder(const char* text) {
    m_placeHolder = text ? text : "";
    refreshLabel();
}

void CCEditBox::setFont(const char* fontName, int fontSize) {
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    refreshLabel();
}

void CCEditBox::setFontName(const char* fontName) { setFont(fontName, m_fontSize); }

void CCEditBox::setFontSize(int fontSize) { setFont(m_fontName.c_str(), fontSize); }

void CCEditBox::setFontColor(const ccColor3B& color) {
    m_fontColor = color;
    refreshLabel();
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color) {
    m_placeholderColor = color;
    refreshLabel();
}

void CCEditBox::setInputMode(EditBoxInputMode mode) {
    // Text already in the box is not filtered again; only the way it is shown can change.
    m_inputMode = mode;
    refreshLabel();
}

std::string CCEditBox::getDisplayedText() const {
    if (m_text.empty()) return m_placeHolder;
    if (m_inputMode != EditBoxInputMode::Password) return m_text;
    std::string masked;
    // Counts code points, not bytes: "né" takes three bytes but gives two marks.
    for (size_t i = 0, n = ccUTF8ToUTF32(m_text).size(); i < n; ++i) masked += "●";
    return masked;
}

void CCEditBox::refreshLabel() {
    if (!m_pLabel) return;
    const CCSize size = getContentSize();
    m_pLabel->setFontName(m_fontName.c_str());
    m_pLabel->setFontSize(static_cast<float>(m_fontSize));
    // The padding comes off both sides, so a box 100 wide gives the label 84; the floor of 1 keeps
    // a box narrower than the padding from giving a negative width.
    m_pLabel->setDimensions(CCSize(std::max(1.f, size.width - 2 * kTextPadding), std::max(1.f, size.height)));
    m_pLabel->setPosition(kTextPadding, 0);
    m_pLabel->setString(getDisplayedText().c_str());
    m_pLabel->setColor(m_text.empty() ? m_placeholderColor : m_fontColor);
}

// --- editing -----------------------------------------------------------------------------------------------

CCEditBox* CCEditBox::getFocusedEditBox() { return g_focused; }

void CCEditBox::beginEditing() {
    if (g_focused == this) return;
    // The other box's delegate hears the end before this one's hears the beginning.
    if (g_focused) g_focused->endEditing();
    g_focused = this;
    if (m_pDelegate) m_pDelegate->editBoxEditingDidBegin(this);
}

void CCEditBox::endEditing() {
    if (g_focused != this) return;
    // Cleared before the callback, so the delegate already sees isEditing() as false.
    g_focused = nullptr;
    if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(this);
}

bool CCEditBox::insertText(const std::string& utf8) {
    if (!isEditing()) return false;
    std::u32string current = ccUTF8ToUTF32(m_text);
    bool changed = false;
    for (char32_t c : ccUTF8ToUTF32(utf8)) {
        // With a maximum of 5 and "abc" in the box, typing "defg" leaves "abcde"; the rest is
        // dropped.
        if (m_maxLength > 0 && current.size() >= static_cast<size_t>(m_maxLength)) break;
        const bool lineBreak = c == U'\n' || c == U'\r';
        if (lineBreak && m_inputMode != EditBoxInputMode::Any) continue;
        // Drops the other control characters, tab and delete among them.
        if (!lineBreak && (c < 0x20 || c == 0x7F)) continue;
        if (m_inputMode == EditBoxInputMode::Numeric && !(c >= U'0' && c <= U'9')) continue;
        current.push_back(c);
        changed = true;
    }
    // When the filters reject all of the input, the label and the delegate are left alone.
    if (!changed) return false;
    m_text = ccUTF32ToUTF8(current);
    refreshLabel();
    if (m_pDelegate) m_pDelegate->editBoxTextChanged(this, m_text);
    return true;
}

bool CCEditBox::deleteBackward() {
    if (!isEditing() || m_text.empty()) return false;
    std::u32string current = ccUTF8ToUTF32(m_text);
    // Removes one whole code point, so a multi-byte character is never cut in half.
    current.pop_back();
    m_text = ccUTF32ToUTF8(current);
    refreshLabel();
    if (m_pDelegate) m_pDelegate->editBoxTextChanged(this, m_text);
    return true;
}

void CCEditBox::pressReturn() {
    if (!isEditing()) return;
    // The delegate may drop the last other reference to the box, and endEditing still needs it.
    CCRefPtr<CCEditBox> keep(this);
    if (m_pDelegate) m_pDelegate->editBoxReturn(this);
    endEditing();
}

// --- touches
// -------------------------------------------------------------------------------------------------

bool CCEditBox::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (m_pTouch || !isEnabled() || !hasVisibleParents() || !isTouchInside(touch)) return false;
    m_pTouch = touch;
    setHighlighted(true);
    return true;
}

void CCEditBox::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    m_pTouch = nullptr;
    setHighlighted(false);
    if (isTouchInside(touch)) beginEditing();
}

void CCEditBox::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    (void)event;
    if (touch != m_pTouch) return;
    m_pTouch = nullptr;
    setHighlighted(false);
}

void CCEditBox::onExit() {
    m_pTouch = nullptr;
    // A box that leaves the stage gives up the focus, and its delegate is told before the base
    // class exits.
    endEditing();
    CCControl::onExit();
}
