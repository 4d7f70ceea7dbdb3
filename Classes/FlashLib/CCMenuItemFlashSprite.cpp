/*
 * Keeps three pictures as tagged children of the menu item and shows the one that fits its state.
 * The setters pass through replaceImage, which swaps the child and then refreshes visibility;
 * presses and changes of the enabled state adjust visibility as well. Colour setters forward to
 * the pictures, while colour getters ask the normal picture and fall back to a value of the item's
 * own. Copies start without pictures, but with the selector and the extra callbacks.
 */
#include "CCMenuItemFlashSprite.h"

#include "CCFlashSprite.h"

namespace {

// Gives null both for a missing picture and for one without the offset colour interface, so
// callers need a single test.
CCRGBAOffsetProtocol* colourOf(CCNode* node) { return dynamic_cast<CCRGBAOffsetProtocol*>(node); }

}  // namespace

CCMenuItemFlashSprite* CCMenuItemFlashSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                     CCObject* target, SEL_MenuHandler selector) {
    auto* item = new CCMenuItemFlashSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        item->autorelease();
        return item;
    }
    // A failed init leaves the item with its first reference, which is dropped here because it was
    // never autoreleased.
    item->release();
    return nullptr;
}

CCMenuItemFlashSprite* CCMenuItemFlashSprite::create(CCNode* normal, CCNode* selected, CCObject* target,
                                                     SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemFlashSprite* CCMenuItemFlashSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

bool CCMenuItemFlashSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                                 SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    // Runs after the setters because setNormalImage has already taken a size from the normal
    // picture. The first Flash sprite in the order normal, selected, disabled now decides instead:
    // with a plain node as normal and an 80 x 40 Flash sprite as selected, the item becomes 80 x
    // 40.
    for (CCNode* image : {normal, selected, disabled})
        if (dynamic_cast<CCFlashSprite*>(image)) {
            setContentSize(image->getContentSize());
            break;
        }
    return true;
}

void CCMenuItemFlashSprite::replaceImage(CCRefPtr<CCNode>& slot, CCNode* image, int tag) {
    // The picture that is already the normal one is never added a second time.
    if (image && image == m_pNormalImage.get()) return;
    if (image) {
        addChild(image, 0, tag);
        // Picture and item share the bottom-left corner as origin, so pictures of different sizes
        // line up there.
        image->setAnchorPoint(CCPoint(0, 0));
    }
    // The old picture leaves with cleanup, which also stops its running actions. A null image gets
    // this far too and simply empties the slot.
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void CCMenuItemFlashSprite::setNormalImage(CCNode* image) {
    // Tested here as well as in replaceImage, so that setting the same picture again does not
    // overwrite a content size chosen later, such as the one from initWithNormalSprite.
    if (image && image == m_pNormalImage.get()) return;
    replaceImage(m_pNormalImage, image, kNormalTag);
    if (image) setContentSize(image->getContentSize());
}

void CCMenuItemFlashSprite::setSelectedImage(CCNode* image) { replaceImage(m_pSelectedImage, image, kSelectedTag); }

void CCMenuItemFlashSprite::setDisabledImage(CCNode* image) { replaceImage(m_pDisabledImage, image, kDisableTag); }

void CCMenuItemFlashSprite::updateImagesVisibility() {
    // A pressed item that is disabled counts as resting, so its pressed picture does not show.
    if (m_bSelected && m_bEnabled) showPressedImage(m_pNormalImage, m_pSelectedImage, m_pDisabledImage);
    else showRestingImage(m_bEnabled, m_pNormalImage, m_pSelectedImage, m_pDisabledImage);
}

void CCMenuItemFlashSprite::setSelectedCallback(CCObject* target, SEL_MenuHandler selector) {
    m_pSelectedTarget = target;
    // Without a target the selector is dropped too, so a stale selector cannot be paired with a
    // target later.
    m_pfnSelected = target ? selector : nullptr;
}

void CCMenuItemFlashSprite::setUnselectedCallback(CCObject* target, SEL_MenuHandler selector) {
    m_pUnselectedTarget = target;
    m_pfnUnselected = target ? selector : nullptr;
}

void CCMenuItemFlashSprite::selected() {
    CCMenuItem::selected();
    // The callback gets the item as sender and runs before the pictures change, so the pressed
    // look is applied on top of whatever the callback did to them.
    if (m_pSelectedTarget && m_pfnSelected) (m_pSelectedTarget->*m_pfnSelected)(this);
    showPressedImage(m_pNormalImage, m_pSelectedImage, m_pDisabledImage);
}

void CCMenuItemFlashSprite::unselected() {
    CCMenuItem::unselected();
    if (m_pUnselectedTarget && m_pfnUnselected) (m_pUnselectedTarget->*m_pfnUnselected)(this);
    if (!m_pNormalImage) return;
    // The release picks between normal and disabled by the enabled flag; the selected picture is
    // hidden either way.
    m_pNormalImage->setVisible(m_bEnabled);
    if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    if (m_pDisabledImage) m_pDisabledImage->setVisible(!m_bEnabled);
}

void CCMenuItemFlashSprite::setEnabled(bool enabled) {
    // An unchanged state returns early and leaves the visibility of the pictures as it is.
    if (m_bEnabled == enabled) return;
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Takes a plain function pointer, so the lambdas passed in must not capture; the colour travels as
// the second argument.
void CCMenuItemFlashSprite::forEachImage(void (*apply)(CCRGBAOffsetProtocol*, const ccColor4F&), const ccColor4F& value) {
    for (CCNode* image : {m_pNormalImage.get(), m_pSelectedImage.get(), m_pDisabledImage.get()})
        if (CCRGBAOffsetProtocol* c = colourOf(image)) apply(c, value);
}

void CCMenuItemFlashSprite::setColor(const ccColor4F& color) {
    forEachImage([](CCRGBAOffsetProtocol* c, const ccColor4F& v) { c->setColor(v); }, color);
}

void CCMenuItemFlashSprite::setOffsetColor(const ccColor4F& color) {
    forEachImage([](CCRGBAOffsetProtocol* c, const ccColor4F& v) { c->setOffsetColor(v); }, color);
}

// The item has no self layer of its own: a key frame colour goes to the base layer of the pictures
// and replaces what setColor put there.
void CCMenuItemFlashSprite::setSelfColor(const ccColor4F& color) { setColor(color); }

void CCMenuItemFlashSprite::setSelfOffsetColor(const ccColor4F& color) { setOffsetColor(color); }

void CCMenuItemFlashSprite::setColor(const ccColor3B& color) {
    CCMenuItem::setColor(color);
    // The float colour also carries alpha, so the current opacity goes along; otherwise a colour
    // change would reset it. Bytes (255, 51, 0) at opacity 255 become (1, 0.2, 0, 1).
    setColor(ccColor4F{color.r / 255.f, color.g / 255.f, color.b / 255.f, m_realOpacity / 255.f});
}

void CCMenuItemFlashSprite::setOpacity(uint8_t opacity) {
    CCMenuItem::setOpacity(opacity);
    // The reverse case: the stored byte colour is sent again with the new alpha.
    setColor(ccColor4F{m_realColor.r / 255.f, m_realColor.g / 255.f, m_realColor.b / 255.f, opacity / 255.f});
}

uint8_t CCMenuItemFlashSprite::getOpacity() {
    CCRGBAOffsetProtocol* c = colourOf(m_pNormalImage);
    return c ? c->getOpacity() : m_realOpacity;
}

const ccColor3B& CCMenuItemFlashSprite::getColor() {
    CCRGBAOffsetProtocol* c = colourOf(m_pNormalImage);
    // The function returns a reference, so the value is kept in a member that outlives the call.
    m_reportedColor = c ? c->getColor() : m_realColor;
    return m_reportedColor;
}

ccColor4F CCMenuItemFlashSprite::getOffsetColor() {
    CCRGBAOffsetProtocol* c = colourOf(m_pNormalImage);
    return c ? c->getOffsetColor() : ccColor4F{0, 0, 0, 0};
}

ccColor4F CCMenuItemFlashSprite::getSelfOffsetColor() { return getOffsetColor(); }

ccColor4F CCMenuItemFlashSprite::getSelfColor() {
    CCRGBAOffsetProtocol* c = colourOf(m_pNormalImage);
    // Opaque white is the neutral multiplier.
    if (!c) return ccColor4F{1, 1, 1, 1};
    const ccColor3B rgb = c->getColor();
    return ccColor4F{rgb.r / 255.f, rgb.g / 255.f, rgb.b / 255.f, c->getOpacity() / 255.f};
}

CCObject* CCMenuItemFlashSprite::copyWithZone(CCZone*, CCObject* target) {
    auto* copy = new CCMenuItemFlashSprite();
    if (!copy->initWithNormalSprite(nullptr, nullptr, nullptr, target, m_pfnSelector)) {
        copy->release();
        return nullptr;
    }
    // A callback that went to the item's own activation target moves to the new target; one that
    // went elsewhere keeps its receiver. The copy is returned without autorelease, so the caller
    // owns the reference.
    copy->m_pSelectedTarget = m_pSelectedTarget == m_pListener ? target : m_pSelectedTarget;
    copy->m_pfnSelected = m_pfnSelected;
    copy->m_pUnselectedTarget = m_pUnselectedTarget == m_pListener ? target : m_pUnselectedTarget;
    copy->m_pfnUnselected = m_pfnUnselected;
    copy->setEnabled(m_bEnabled);
    return copy;
}
