/*
 * Implements pressable items that hold a target and a member function to call: a plain form, a
 * form drawn by up to three pictures, and a form that steps through sub-items. A menu drives them
 * through selected, unselected and activate; the overrides call the base method, so the shared
 * flags and the target call stay in one place. Picture items show a state by flipping the
 * visibility of child nodes. Toggle items keep their sub-items in a retained list but hold just
 * the shown one as a child, so an index change goes through setSelectedIndex, which swaps the
 * child too.
 */
#include "CCMenuItem.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCProtocols.h"

#include <cstdarg>

CCMenuItem::CCMenuItem() { setAnchorPoint(CCPoint(0.5f, 0.5f)); }

CCMenuItem* CCMenuItem::create() { return create(nullptr, nullptr); }

CCMenuItem* CCMenuItem::create(CCObject* target, SEL_MenuHandler selector) {
    CCMenuItem* item = new CCMenuItem();
    if (item->initWithTarget(target, selector)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool CCMenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
    if (!CCNodeRGBA::init()) return false;
    setTarget(target, selector);
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

// Uses position, anchor and content size alone, so scale and rotation do not change the result.
// With size 40 x 20, the centre anchor set in the constructor and position (100, 50), the origin
// is (80, 40).
CCRect CCMenuItem::rect() {
    return CCRect(m_obPosition.x - m_obAnchorPointInPoints.x, m_obPosition.y - m_obAnchorPointInPoints.y,
                  m_obContentSize.width, m_obContentSize.height);
}

void CCMenuItem::activate() {
    // A missing target or function makes activation do nothing. The selected flag is not
    // consulted; whether the press still counts is for the caller to decide.
    if (!m_bEnabled || !m_pListener || !m_pfnSelector) return;
    (m_pListener->*m_pfnSelector)(this);
}

void CCMenuItem::selected() { m_bSelected = true; }

void CCMenuItem::unselected() { m_bSelected = false; }

void CCMenuItem::setEnabled(bool enabled) { m_bEnabled = enabled; }

void CCMenuItem::showPressedImage(CCNode* normal, CCNode* selected, CCNode* disabled) {
    if (!normal) return;
    if (disabled) disabled->setVisible(false);
    normal->setVisible(!selected);
    if (selected) selected->setVisible(true);
}

void CCMenuItem::showRestingImage(bool enabled, CCNode* normal, CCNode* selected, CCNode* disabled) {
    const bool showDisabled = !enabled && disabled;
    if (normal) normal->setVisible(!showDisabled);
    if (selected) selected->setVisible(false);
    if (disabled) disabled->setVisible(showDisabled);
}

void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector) {
    m_pListener = target;
    m_pfnSelector = selector;
}

// --- CCMenuItemSprite ----------------------------------------------------------------------------------------

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCObject* target,
                                           SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                           SEL_MenuHandler selector) {
    CCMenuItemSprite* item = new CCMenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                            SEL_MenuHandler selector) {
    // The base init comes first because it sets m_bEnabled, which the image setters read through
    // updateImagesVisibility.
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

bool CCMenuItemSprite::replaceImage(CCRefPtr<CCNode>& slot, CCNode* image, int tag) {
    // The picture already held, or null over an empty slot, counts as no change, so the callers
    // skip their size and visibility updates.
    if (image == slot.get()) return false;
    // addChild would refuse a picture that has a parent. Testing first keeps the slot from naming
    // a picture that is not a child of this item.
    if (image && image->getParent()) {
        CCLogError("CCMenuItemSprite", "picture %u already has parent %u; item %u keeps its old picture",
                   image->m_uID, image->getParent()->m_uID, m_uID);
        return false;
    }
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(CCPointZero);
    }
    // The slot keeps its own reference during the removal, so the old picture lives until the
    // assignment below replaces it.
    if (slot) removeChild(slot, true);
    slot = image;
    return true;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    if (!replaceImage(m_pNormalImage, image, kNormalTag)) return;
    // A null picture leaves the content size as it was, so rect() keeps its extent.
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
    updateImagesVisibility();
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) {
    if (!replaceImage(m_pSelectedImage, image, kSelectedTag)) return;
    updateImagesVisibility();
}

void CCMenuItemSprite::setDisabledImage(CCNode* image) {
    if (!replaceImage(m_pDisabledImage, image, kDisableTag)) return;
    updateImagesVisibility();
}

void CCMenuItemSprite::selected() {
    CCMenuItem::selected();
    showPressedImage(m_pNormalImage, m_pSelectedImage, m_pDisabledImage);
}

void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    if (!m_pNormalImage) return;
    m_pNormalImage->setVisible(true);
    if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
}

void CCMenuItemSprite::setEnabled(bool enabled) {
    // An unchanged value returns early, so enabling an already enabled item during a press does
    // not swap the pressed picture for the normal one.
    if (enabled == m_bEnabled) return;
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility() {
    showRestingImage(m_bEnabled, m_pNormalImage, m_pSelectedImage, m_pDisabledImage);
}

void CCMenuItemSprite::setColor(const ccColor3B& color) {
    CCMenuItem::setColor(color);
    for (CCNode* image : {m_pNormalImage.get(), m_pSelectedImage.get(), m_pDisabledImage.get()}) {
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(image)) rgba->setColor(color);
    }
}

void CCMenuItemSprite::setOpacity(uint8_t opacity) {
    CCMenuItem::setOpacity(opacity);
    for (CCNode* image : {m_pNormalImage.get(), m_pSelectedImage.get(), m_pDisabledImage.get()}) {
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(image)) rgba->setOpacity(opacity);
    }
}

// --- CCMenuItemToggle ----------------------------------------------------------------------------------------

CCMenuItemToggle::~CCMenuItemToggle() { CC_SAFE_RELEASE(m_pSubItems); }

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item,
                                                     ...) {
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    // Callers must end the list with a null pointer, or the loop reads past the arguments. A null
    // first item reads no variable argument and gives an empty toggle.
    for (CCMenuItem* i = item; i; i = va_arg(args, CCMenuItem*)) items->addObject(i);
    va_end(args);
    return createWithTarget(target, selector, items);
}

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items) {
    auto* toggle = new CCMenuItemToggle();
    if (toggle->initWithTarget(target, selector, items)) {
        toggle->autorelease();
        return toggle;
    }
    toggle->release();
    return nullptr;
}

CCMenuItemToggle* CCMenuItemToggle::create(CCMenuItem* item) {
    CCArray* items = CCArray::create();
    if (item) items->addObject(item);
    return createWithTarget(nullptr, nullptr, items);
}

bool CCMenuItemToggle::initWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items) {
    if (!CCMenuItem::initWithTarget(target, selector)) return false;
    CC_SAFE_RELEASE(m_pSubItems);
    m_pSubItems = CCArray::create();
    m_pSubItems->retain();
    if (items)
        for (CCObject* o : *items)
            if (auto* item = dynamic_cast<CCMenuItem*>(o)) m_pSubItems->addObject(item);
    // The out-of-range value stands for no selection. It also keeps setSelectedIndex(0) from
    // returning early as unchanged, so the first sub-item really becomes the child.
    m_uSelectedIndex = UINT_MAX;
    if (m_pSubItems->count() > 0) setSelectedIndex(0);
    return true;
}

void CCMenuItemToggle::addSubItem(CCMenuItem* item) {
    if (!item) return;
    m_pSubItems->addObject(item);
    if (m_uSelectedIndex == UINT_MAX) setSelectedIndex(0);
}

void CCMenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_pSubItems->count()) {
        CCLogError("CCMenuItemToggle", "setSelectedIndex: index %u past the %u sub-items of item %u; kept %u", index,
                   m_pSubItems->count(), m_uID, m_uSelectedIndex);
        return;
    }
    if (index == m_uSelectedIndex) return;
    m_uSelectedIndex = index;
    // The old sub-item leaves before the new one joins, because both use the same tag and the
    // lookup could not tell them apart. Removal without cleanup keeps its actions and timers for
    // its next turn, and the list's reference keeps it alive meanwhile.
    if (CCNode* shown = getChildByTag(kCurrentItemTag)) removeChild(shown, false);
    auto* item = static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(index));
    addChild(item, 0, kCurrentItemTag);
    const CCSize& size = item->getContentSize();
    setContentSize(size);
    // With its default centre anchor the sub-item's corner lands on the toggle's own corner: size
    // 60 x 30 gives position (30, 15).
    item->setPosition(CCPoint(size.width / 2, size.height / 2));
}

CCMenuItem* CCMenuItemToggle::selectedItem() {
    if (m_uSelectedIndex >= m_pSubItems->count()) return nullptr;
    return static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(m_uSelectedIndex));
}

void CCMenuItemToggle::activate() {
    if (!m_bEnabled || m_pSubItems->count() == 0) return;
    // The index moves even when no target is set. With two sub-items 0 becomes 1, then (1 + 1) % 2
    // = 0. The empty check above also keeps the modulo from dividing by zero.
    setSelectedIndex((m_uSelectedIndex + 1) % m_pSubItems->count());
    CCMenuItem::activate();
}

void CCMenuItemToggle::selected() {
    CCMenuItem::selected();
    if (CCMenuItem* item = selectedItem()) item->selected();
}

// Passes to the sub-item shown now. In a toggle of several states it has to come before activate,
// or it would reach the next sub-item and leave the pressed one in its pressed look.
void CCMenuItemToggle::unselected() {
    CCMenuItem::unselected();
    if (CCMenuItem* item = selectedItem()) item->unselected();
}

void CCMenuItemToggle::setEnabled(bool enabled) {
    if (enabled == m_bEnabled) return;
    CCMenuItem::setEnabled(enabled);
    // Reaches hidden sub-items too, so those already in the list match when their turn comes.
    for (CCObject* o : *m_pSubItems) static_cast<CCMenuItem*>(o)->setEnabled(enabled);
}

void CCMenuItemToggle::setColor(const ccColor3B& color) {
    CCMenuItem::setColor(color);
    for (CCObject* o : *m_pSubItems) static_cast<CCMenuItem*>(o)->setColor(color);
}

void CCMenuItemToggle::setOpacity(uint8_t opacity) {
    CCMenuItem::setOpacity(opacity);
    for (CCObject* o : *m_pSubItems) static_cast<CCMenuItem*>(o)->setOpacity(opacity);
}
