/*
 * Combines a bonus popup with a list that asks for its rows' contents on demand: the layer is the
 * list's exposure delegate and also the close check of the pages it opens. create leaves the bonus
 * unset, so the owner calls setMyHelperBonus and then animeIn. m_rows ties the parts together,
 * since the tags of rows and faces are offsets into it and hold only until the next buildList.
 */
#pragma once
// The players who chose this player's leader as their helper, latest login first, with the material
// each brought, under the summary text of the reward. A row's tap opens that player's popup; a long
// touch on a row's face opens the leader's detail page.

#include "BlinkLabelManager.h"
#include "BonusPopupLayer.h"
#include "CCFlashPlayer.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCObject.h"
#include "MyHelperBonus.h"
#include "PopupLayer.h"
#include "TouchListLayer.h"

class TouchSprite;

class HelperBonusLayer : public BonusPopupLayer, public PopupLayerCloseCheck, public TouchListLayerWasExposedDelegate {
public:
    static constexpr const char* kAnimation = "my_page_popup";
    static constexpr const char* kRowAnimation = "friend_parts_list";
    enum Scenes : int { kSceneIn = 3, kSceneWait = 4, kSceneOut = 5 };
    static constexpr int kRowScene = 7;
    static constexpr int kSymbolListPlace = 3, kSymbolMessage = 4, kSymbolOk = 5;
    static constexpr int kTagMessage = 2, kTagOk = 1, kTagList = 3, kZList = 1;
    static constexpr int kTagDetail = 8, kTagFriendPopup = 9, kZChildPopup = 3;
    // The first two are bases to which the row's index is added; the last two are fixed tags,
    // unique only within one row button.
    static constexpr int kFirstRowTag = 1001, kFirstFaceTag = 2001, kTagRowContents = 4, kTagSpecialIcon = 5;
    // Row symbols of the row scene.
    static constexpr int kRowFace = 1, kRowFriendMark = 2, kRowLevel = 4, kRowName = 5, kRowLastLogin = 6,
                         kRowFirstMaterialPlace = 7, kRowFirstMaterialIcon = 9, kRowFirstMaterialCount = 11;
    // Each kind of material symbol counts up from its first: places 7 and 8, icons 9 and 10,
    // counts 11 and 12. A third place would run into the next kind, as 7 + 2 is already the first
    // icon.
    static constexpr int kMaterialPlaces = 2;
    // These select the kind of popup in FriendPopupLayer::create and are not child tags, although
    // 1001 is also the first row's tag.
    static constexpr int kFriendPopupFriend = 1001, kFriendPopupStranger = 1002;

    static HelperBonusLayer* create(CCNode* parent);

    virtual void endAnimeIn(CCNode* node);
    virtual void endAnimeOut(CCNode* node);
    virtual CCFlashPlayer* getBasePlayer() { return m_basePlayer; }
    virtual void setBasePlayer(CCFlashPlayer* player) { m_basePlayer = player; }
    virtual CCFlashPlayer* getBaseFaceSet() { return m_baseFaceSet; }
    virtual void setBaseFaceSet(CCFlashPlayer* player) { m_baseFaceSet = player; }
    virtual MyHelperBonus* getMyHelperBonus() { return m_bonus; }
    // Has to come before animeIn, which reads the log; a null bonus gives an empty list and an
    // empty message.
    virtual void setMyHelperBonus(MyHelperBonus* bonus) { m_bonus = bonus; }
    virtual CCDictionary* getBtnGroup() { return m_buttons; }
    // A replacement must hold an array under each of the keys "1" and "2", because group's result
    // is used unchecked.
    virtual void setBtnGroup(CCDictionary* buttons) { m_buttons = buttons; }
    virtual TouchListLayer* getListLayer() { return m_list; }
    // The margin, mask priority and delegate set in init are not applied to a list given here.
    virtual void setListLayer(TouchListLayer* list) { m_list = list; }
    virtual BlinkLabelManager* getMgrBlinkLabel() { return m_blink; }
    virtual void setMgrBlinkLabel(BlinkLabelManager* manager) { m_blink = manager; }
    virtual void animeIn();
    virtual void animeOut();
    void closeFinishCallback(CCNode* node) override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;
    void touchSpriteWasHidden(TouchListLayer* list, TouchSprite* button, int index) override;

    void keyBackClicked() override;
    void onClickOk(CCNode* node, void* state);
    void onClickHelperCallBack(CCNode* node, void* state);
    void onClickYoukaiCallBack(CCNode* node, void* state);
    void onClosedFriendPopupCallBack();
    void setAllTouchEnabled(bool enabled);
    void onExit() override;

    // The help log as listed: latest login first.
    CCArray* sortedHelpers() const;

protected:
    HelperBonusLayer() = default;
    ~HelperBonusLayer() override = default;
    [[nodiscard]] bool init(CCNode* parent);

private:
    void show(int scene, SEL_CallFuncN end);
    void buildList();
    CCArray* group(const char* key);

    // These references keep the objects alive between scenes, including the list while it is
    // detached from the layer.
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    CCRefPtr<CCFlashPlayer> m_baseFaceSet;
    CCRefPtr<MyHelperBonus> m_bonus;
    CCRefPtr<CCDictionary> m_buttons;
    CCRefPtr<TouchListLayer> m_list;
    CCRefPtr<BlinkLabelManager> m_blink;
    CCRefPtr<CCArray> m_rows;
    // Zero means there is nothing to restore.
    float m_listOffset = 0;
};
