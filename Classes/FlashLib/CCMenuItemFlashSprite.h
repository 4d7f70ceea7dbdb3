#pragma once
// The menu item built for a button symbol: an engine menu item (its menu does the touch handling) whose
// normal, selected (pressed) and disabled pictures are Flash nodes. Besides the activation callback it
// calls a selected callback when pressed and an unselected one when the press ends, through which the
// animation player plays the button's press and release. Colours set on it reach all its pictures.
//
// Callback targets are not retained: the player that builds the item is its target and owns it.

#include "CCMenuItem.h"
#include "CCRGBAOffsetProtocol.h"

class CCMenuItemFlashSprite : public CCMenuItem, public CCRGBAOffsetProtocol {
public:
    enum { kNormalTag = 1, kSelectedTag = 2, kDisableTag = 3 };

    static CCMenuItemFlashSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                         SEL_MenuHandler selector);
    static CCMenuItemFlashSprite* create(CCNode* normal, CCNode* selected, CCObject* target, SEL_MenuHandler selector);
    static CCMenuItemFlashSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr);
    static CCMenuItemFlashSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                       CCObject* target, SEL_MenuHandler selector) {
        return create(normal, selected, disabled, target, selector);
    }
    static CCMenuItemFlashSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, CCObject* target,
                                                       SEL_MenuHandler selector) {
        return create(normal, selected, target, selector);
    }
    static CCMenuItemFlashSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr) {
        return create(normal, selected, disabled);
    }
    virtual bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                      SEL_MenuHandler selector);

    CCNode* getNormalImage() const { return m_pNormalImage; }
    CCNode* getSelectedImage() const { return m_pSelectedImage; }
    CCNode* getDisabledImage() const { return m_pDisabledImage; }
    // The normal picture also gives the item its content size.
    virtual void setNormalImage(CCNode* image);
    virtual void setSelectedImage(CCNode* image);
    virtual void setDisabledImage(CCNode* image);
    // Shows only the picture of the item's state: pressed, disabled or normal.
    virtual void updateImagesVisibility();

    void setSelectedCallback(CCObject* target, SEL_MenuHandler selector);
    void setUnselectedCallback(CCObject* target, SEL_MenuHandler selector);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // --- colour: forwarded to every picture ---
    using CCMenuItem::setColor;
    void setColor(const ccColor4F& color) override;
    void setOffsetColor(const ccColor4F& color) override;
    void setSelfColor(const ccColor4F& color) override;
    void setSelfOffsetColor(const ccColor4F& color) override;
    ccColor4F getSelfColor() override;
    ccColor4F getSelfOffsetColor() override;
    // The normal picture's values.
    uint8_t getOpacity() override;
    const ccColor3B& getColor() override;
    ccColor4F getOffsetColor() override;
    // The engine's byte colour and opacity reach the pictures too.
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // A new item (count 1) activating target with the same selector and both extra callbacks, without
    // pictures: the copier gives it copies of its own, so the original keeps all of its pictures.
    using CCMenuItem::copyWithZone;
    CCObject* copyWithZone(CCZone* zone, CCObject* target);

protected:
    CCMenuItemFlashSprite() = default;

private:
    void replaceImage(CCRefPtr<CCNode>& slot, CCNode* image, int tag);
    void forEachImage(void (*apply)(CCRGBAOffsetProtocol*, const ccColor4F&), const ccColor4F& value);

    CCRefPtr<CCNode> m_pNormalImage;
    CCRefPtr<CCNode> m_pSelectedImage;
    CCRefPtr<CCNode> m_pDisabledImage;
    CCObject* m_pSelectedTarget = nullptr;
    SEL_MenuHandler m_pfnSelected = nullptr;
    CCObject* m_pUnselectedTarget = nullptr;
    SEL_MenuHandler m_pfnUnselected = nullptr;
    ccColor3B m_reportedColor = ccWHITE;
};
