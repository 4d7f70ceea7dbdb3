#pragma once
// What the home screen's three bonus popups share: an engine layer (not a feature popup) drawing one
// animation at tag 0, swallowing every touch while open, and telling one close handler once its closing
// scene has played. The handler's owner (the home screen) removes the popup from the dialog slot.

#include <string>

#include "CCLayer.h"
#include "CCSelectors.h"

class CCFlashPlayer;

class BonusPopupLayer : public CCLayer {
public:
    static constexpr int kPlayerTag = 0;
    static constexpr const char* kOkPicture = "png/button/btn_rgr_l002.png";
    static constexpr const char* kStampAnimation = "login_parts_list";
    static constexpr int kFirstStampTag = 101;

    // The handler's target is the popup's owner and outlives it: not retained.
    void addCloseHandler(CCObject* target, SEL_CallFunc handler);
    CCFlashPlayer* getPlayer();
    CCNode* getParentLayer() const { return m_parentLayer; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    // The child of the node with the tag, when there is one, removed (the home screen's parts come and go).
    static void removeTagged(CCNode* node, int tag);

protected:
    BonusPopupLayer() = default;
    ~BonusPopupLayer() override = default;
    // The layer with the animation, keypad on, one-by-one touch at the priority; false without the
    // animation.
    [[nodiscard]] bool initPopup(CCNode* parent, const char* animation, int touchPriority);
    // Runs the close handler, when one is set.
    void notifyClosed();
    // Shows the scene; with end set, calls it once when the scene has played.
    void showScene(int scene, SEL_CallFuncN end);
    // The reward icons of a sheet into the places counting down from the first symbol, at most places
    // of them (further items are skipped, as are missing symbols), each place below stampedDays with a
    // stamp at tag kFirstStampTag + position.
    void fillSheet(CCArray* items, int firstSymbol, int places, int stampedDays);
    void removeStamps(int places);
    // The picture into the symbol; an item without an icon leaves the symbol as drawn.
    void showIcon(int symbol, const std::string& picture);

private:
    CCNode* m_parentLayer = nullptr;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
};
