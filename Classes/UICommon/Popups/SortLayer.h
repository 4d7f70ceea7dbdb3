#pragma once
// The base of the popups in which the player picks a list's sort order: the "sort_popup" animation with
// one button per sort type, the current type showing its selected picture. A tapped button goes to the
// list's chosen callback (the button's tag is the sort type); a tap outside the dialog or the back key
// closes the popup, and the close callback follows its out-animation.
//
// A subclass names its scenes, its dialog symbol, its buttons (count, first symbol, tag before the first
// type, picture numbers) and the current type. Owners usually add it as a popup's child with tag 6
// (PopupLayer::setChildLayer).
//
// The handler target is not retained: it is the list that owns the popup and outlives it.

#include "CCLayer.h"
#include "CCSelectors.h"

class CCFlashPlayer;
class CCTextureProtocol;

class SortLayer : public CCLayer {
public:
    static constexpr const char* kAnimation = "sort_popup";
    static constexpr int kTagPlayer = 0;

    // The chosen callback gets the tapped button and its touch state; the close callback no arguments.
    virtual void addHandler(CCObject* target, SEL_CallFuncND chosen, SEL_CallFunc closed);

    virtual void animeIn();
    virtual void endAnimeIn(CCNode* node);
    virtual void animeOut();
    virtual void endAnimeOut(CCNode* node);

    // The dialog symbol's bounding box moved by the player's position.
    CCRect getDialogRect();
    // Additive blending (source alpha, one) on the holder's texture.
    static void brightenTexture(CCTextureProtocol* texture);
    // The picture of a button: "png/button/btn_rgr_m%03d.png", with "s" before the extension when it is
    // the current type's.
    static std::string getButtonFileName(int fileIndex, bool selected);

    CCFlashPlayer* getPlayer();

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void keyBackClicked() override;

protected:
    SortLayer() = default;
    ~SortLayer() override = default;

    // Called by the subclass's create(parent): priority parent - 10, touch and back key on, the
    // animation as child tag 0.
    [[nodiscard]] virtual bool init(CCLayer* parent);

    virtual int getInAnimeIndex() = 0;
    virtual int getWaitAnimeIndex() = 0;
    virtual int getOutAnimeIndex() = 0;
    virtual int getDialogIndex() = 0;
    virtual int getFirstBtnSortIndex() = 0;
    // The sort types are this value + 1, + 2, ...
    virtual int getFirstBtnSortTag() = 0;
    virtual int getButtonCount() = 0;
    virtual int getButtonFileIndex(int i) = 0;
    virtual int getCurrentSortType() = 0;

    // Shows the scene with the buttons live (the wait scene) or as pictures (the other scenes).
    void changeSceneIndex(int scene);

private:
    bool isOutsideDialog(CCTouch* touch);

    CCLayer* m_parentLayer = nullptr;
    CCObject* m_target = nullptr;
    SEL_CallFuncND m_chosen = nullptr;
    SEL_CallFunc m_closed = nullptr;
    bool m_outsideTouch = false;
};
