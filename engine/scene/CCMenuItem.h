#pragma once
// Something a menu can press. The menu selects the item at touch-down, unselects it when the touch
// leaves it and activates it at touch-up inside; activation calls the target's member function with the
// item.

#include "CCNode.h"

#include <climits>

class CCMenuItem : public CCNodeRGBA {
public:
    static CCMenuItem* create();
    static CCMenuItem* create(CCObject* target, SEL_MenuHandler selector);
    bool init() override;
    virtual bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

    // The item's area in its parent's space.
    CCRect rect();

    // Calls the target when the item is enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual bool isEnabled() const { return m_bEnabled; }
    virtual void setEnabled(bool enabled);
    virtual bool isSelected() const { return m_bSelected; }

    // The target is not retained: it is usually an ancestor of the item and must outlive it.
    void setTarget(CCObject* target, SEL_MenuHandler selector);

protected:
    CCMenuItem();

    // For items shown by a normal, selected and disabled picture (any may be null).
    // Pressed: the selected picture when there is one, else the normal one.
    static void showPressedImage(CCNode* normal, CCNode* selected, CCNode* disabled);
    // At rest: the disabled picture when disabled and there is one, else the normal one.
    static void showRestingImage(bool enabled, CCNode* normal, CCNode* selected, CCNode* disabled);

    CCObject* m_pListener = nullptr;
    SEL_MenuHandler m_pfnSelector = nullptr;
    bool m_bSelected = false;
    bool m_bEnabled = true;
};

// A menu item shown by up to three picture nodes: normal, selected (pressed) and disabled. The pictures
// are children of the item (tags 1, 2 and 3, anchored at their corner) and any node will do.
class CCMenuItemSprite : public CCMenuItem {
public:
    enum { kNormalTag = 1, kSelectedTag = 2, kDisableTag = 3 };

    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCObject* target, SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                    SEL_MenuHandler selector);
    virtual bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                      SEL_MenuHandler selector);

    virtual CCNode* getNormalImage() { return m_pNormalImage; }
    // The normal picture also gives the item its content size.
    virtual void setNormalImage(CCNode* image);
    virtual CCNode* getSelectedImage() { return m_pSelectedImage; }
    virtual void setSelectedImage(CCNode* image);
    virtual CCNode* getDisabledImage() { return m_pDisabledImage; }
    virtual void setDisabledImage(CCNode* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Enabled: normal shown. Disabled: the disabled picture when there is one, else the normal one.
    virtual void updateImagesVisibility();

    // Colour and opacity pass to every picture that has them.
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    CCMenuItemSprite() = default;

private:
    // Swaps the picture held in slot for image; false when image cannot become a child of this item.
    bool replaceImage(CCRefPtr<CCNode>& slot, CCNode* image, int tag);

    CCRefPtr<CCNode> m_pNormalImage;
    CCRefPtr<CCNode> m_pSelectedImage;
    CCRefPtr<CCNode> m_pDisabledImage;
};

// A menu item of several states, each shown by a sub-item (usually two: on and off). It shows the
// sub-item of its selected index as its only child (centred, and giving the item its size); activation
// moves to the next index (after the last, the first) and then calls the target, which reads the new
// index. Pressing passes to the shown sub-item; colour, opacity and enabling pass to every sub-item.
class CCMenuItemToggle : public CCMenuItem {
public:
    // Sub-items up to a terminating null.
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item, ...);
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items);
    static CCMenuItemToggle* create(CCMenuItem* item);
    virtual bool initWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items);
    using CCMenuItem::initWithTarget;

    void addSubItem(CCMenuItem* item);
    // Retained; the one at the selected index is also the item's child.
    CCArray* getSubItems() { return m_pSubItems; }
    unsigned int getSelectedIndex() const { return m_uSelectedIndex; }
    // Shows the sub-item of that index; an index past the sub-items is refused with a message.
    void setSelectedIndex(unsigned int index);
    // The shown sub-item, or null when there are none.
    CCMenuItem* selectedItem();

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // Tag of the shown sub-item among the item's children.
    static constexpr int kCurrentItemTag = 0x0c0c0501;

protected:
    CCMenuItemToggle() = default;
    ~CCMenuItemToggle() override;

private:
    CCArray* m_pSubItems = nullptr;  // retained
    unsigned int m_uSelectedIndex = UINT_MAX;
};
