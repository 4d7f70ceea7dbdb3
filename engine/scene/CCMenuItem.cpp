#include "CCMenuItem.h"

#include "CCLog.h"
#include "CCProtocols.h"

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

CCRect CCMenuItem::rect() {
    return CCRect(m_obPosition.x - m_obAnchorPointInPoints.x, m_obPosition.y - m_obAnchorPointInPoints.y,
                  m_obContentSize.width, m_obContentSize.height);
}

void CCMenuItem::activate() {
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
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

bool CCMenuItemSprite::replaceImage(CCRefPtr<CCNode>& slot, CCNode* image, int tag) {
    if (image == slot.get()) return false;
    if (image && image->getParent()) {
        CCLogError("CCMenuItemSprite", "picture %u already has parent %u; item %u keeps its old picture",
                   image->m_uID, image->getParent()->m_uID, m_uID);
        return false;
    }
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(CCPointZero);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    return true;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    if (!replaceImage(m_pNormalImage, image, kNormalTag)) return;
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
