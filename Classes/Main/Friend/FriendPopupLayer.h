#pragma once
// The popup about one other player: the leader youkai's face and stats and the buttons that send, accept
// or reject a friend request, cut a friendship, set or clear the favourite flag and open the leader's
// detail. The friend list and the request list open it for an entry of the game's friend array (by
// index); the helper lists for a player they hold. It swallows every touch below it, dims the footer
// while it works and runs its close handler once its out scene has played; the opener removes it there.

#include "CCArray.h"
#include "CCLayer.h"
#include "CCObject.h"
#include "CCSelectors.h"
#include "FriendInfo.h"
#include "FriendScreenDialog.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class MainScene;
class ServerObject;

class FriendPopupLayer : public CCLayer, public PopupLayerCloseCheck {
public:
    enum FriendPopupTypes : int {
        kTypeFriendList = 505,
        kTypeRequest = 508,
        kTypeFriend = 1001,
        kTypeNotFriend = 1002,
    };
    static constexpr const char* kAnimation = "friend_popup";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kTagPlayer = 0;
    static constexpr int kTagDialog = 1, kZDialog = 1;
    static constexpr int kTagDetail = 2, kZDetail = 1;
    // Symbols of the popup's scenes.
    static constexpr int kSymbolFace = 4;
    static constexpr int kSymbolButtons[4] = {6, 7, 8, 9};
    static constexpr int kSymbolDefence = 10, kSymbolAttack = 11, kSymbolLife = 12, kSymbolLevel = 13,
                         kSymbolLeaderName = 14, kSymbolId = 15, kSymbolName = 16;
    static constexpr int kTagFirstLabel = 206, kTagLastLabel = 212;
    static constexpr int kTagFirstButton = 201;
    // Dialog texts of the actions.
    static constexpr int kDialogCut = 525, kDialogCutDone = 506, kDialogAccept = 513, kDialogAccepted = 514,
                         kDialogReject = 511, kDialogRejected = 512, kDialogRequest = 519;
    static constexpr int kReloadScreen = 105;

    // What a button of a layout does.
    enum class Action { None, Favourite, Info, Delete, Back, Accept, Reject, Request };
    struct Button {
        Action action;
        const char* picture;  // null: the place stays empty
    };
    // The four places of a layout: objects 6 to 9, tags 201 to 204.
    struct Layout {
        Button buttons[4];
    };
    static Layout layoutFor(int type, bool favourite);

    static FriendPopupLayer* create(CCNode* parent, int type);
    // The handler's target owns the popup: not retained.
    void addHandler(CCObject* target, SEL_CallFunc handler);
    // For the helper kinds: the popup shows this player.
    virtual void animeIn(FriendInfo* player);
    // For the list kinds: the entry of the game's friend array at the index.
    virtual void animeIn(int index);
    virtual void animeOut();

    virtual CCArray* getBtnGroup() { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    // The stored player for the helper kinds; the friend array's entry at the index otherwise, null when
    // the index is out of range.
    virtual FriendInfo* getFriendInfo();
    virtual void setFriendInfo(FriendInfo* player) { m_friend = player; }
    void closeFinishCallback(CCNode* node) override;

    int getType() const { return m_type; }
    int getIndex() const { return m_index; }
    FriendInfo* getFriend() const { return m_friend.get(); }
    CCFlashPlayer* getPlayer();
    MainScene* getMainScene() const { return m_mainScene; }
    // The confirmation, result or error dialog open over the popup.
    CCLayer* getDialog();

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void keyBackClicked() override;
    void registerWithTouchDispatcher() override;

    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode* node);

protected:
    FriendPopupLayer() = default;
    ~FriendPopupLayer() override = default;
    [[nodiscard]] bool init(CCNode* parent, int type);

private:
    void open();
    void changeScene(int scene);
    void fillCommon(CCFlashPlayer* player, int scene, FriendInfo* shown);
    void fillButtons(CCFlashPlayer* player, int scene, FriendInfo* shown);
    void setAllTouchEnabled(bool enabled);
    bool released(void* state);

    void onButton(CCNode* node, void* state);
    void runAction(Action action, FriendInfo* shown);
    void openConfirm(int dialogType, SEL_CallFunc send);
    void openResult(int dialogType);
    void sendCut();
    void sendAccept();
    void sendReject();
    void sendRequest();
    void errorClosed();

    void endFavourite(CCObject* reply);
    void endReleaseFavourite(CCObject* reply);
    void endCut(CCObject* reply);
    void endAccept(CCObject* reply);
    void endReject(CCObject* reply);
    void endRequest(CCObject* reply);
    // True when the reply is a success; otherwise the error dialog is open.
    bool succeeded(CCObject* reply);
    // Takes the entry at the index out of the friend array while it is still this player.
    void removeShownEntry(FriendInfo* shown);

    CCNode* m_parent = nullptr;
    MainScene* m_mainScene = nullptr;
    int m_type = kTypeFriendList;
    int m_index = -1;
    CCObject* m_target = nullptr;
    SEL_CallFunc m_handler = nullptr;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<FriendInfo> m_friend;
    // The player an action's request was sent for: the entry may have moved by its reply.
    CCRefPtr<FriendInfo> m_acted;
    CCRefPtr<FriendScreenDialog> m_dialog;
    bool m_closing = false;
};
