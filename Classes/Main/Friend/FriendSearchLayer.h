/*
 * Declares a main layer that is also the delegate of its own edit box, which is how the end of an
 * entry reaches it. The layer draws two animations, one for the screen frame and one for the
 * search box, and the constants below belong to one or the other. The two reply methods are the
 * targets of the loader's requests, and the found player links the first reply to the second
 * request.
 */
#pragma once
// The friend search (screen 404): the player's own ID, an entry box for another player's ID and a search
// button; a found player is shown in the friend-request confirmation, whose OK sends the request.

#include "CCArray.h"
#include "CCEditBox.h"
#include "FriendInfo.h"
#include "FriendScreenDialog.h"
#include "MainLayer.h"

class CCFlashPlayer;
class ServerObject;

class FriendSearchLayer : public MainLayer, public CCEditBoxDelegate {
public:
    static constexpr int kScreen = 404;
    static constexpr const char* kAnimation = "friend_menu";
    static constexpr const char* kBoxAnimation = "friend_parts_list";
    // Scenes of kAnimation; kBoxScene below is a scene of kBoxAnimation instead.
    static constexpr int kSceneIn = 9, kSceneWait = 10, kSceneOut = 11;
    static constexpr int kBoxScene = 2;
    static constexpr int kSymbolReturn = 2;
    static constexpr int kBoxSymbolEntry = 1, kBoxSymbolOwnId = 2, kBoxSymbolSearch = 3;
    // Children of the layer itself. The dialog's z order of 3 puts it above the holder at 1.
    static constexpr int kTagPlayer = 0, kTagHolder = 1, kTagDialog = 2, kZHolder = 1, kZDialog = 3;
    static constexpr int kTagReturn = 201, kTagSearch = 202, kTagOwnId = 203;
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr const char* kSearchPicture = "png/button/btn_rgr_l025.png";
    static constexpr const char* kPlaceholder = "請輸入ID";
    static constexpr int kIdLength = 9;
    // The rectangle spans x 20 to 620 and y 160 to 910; the search box is centred in it.
    static constexpr float kHolderLeft = 20, kHolderBottom = 160, kHolderWidth = 600, kHolderHeight = 750;

    static FriendSearchLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    // False while a dialog of the slot is attached, since the slot adds its dialog to this layer
    // under kTagDialog.
    bool canDateChanged() override { return !getChildByTag(kTagDialog); }

    void editBoxEditingDidEnd(CCEditBox* editBox) override;
    void editBoxReturn(CCEditBox* editBox) override;

    virtual CCArray* getBtnGroup() { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    CCEditBox* getEditBox() const { return m_editBox; }
    CCFlashPlayer* getSearchBox() const { return m_box; }
    FriendInfo* getFoundPlayer() const { return m_found.get(); }
    CCFlashPlayer* getPlayer();
    // The ID as it is searched for: the box's text cut to its first nine characters.
    std::string searchedId() const;

    void endGetOtherPlayer(CCObject* reply);
    void endSendFriendRequest(CCObject* reply);

protected:
    FriendSearchLayer() = default;
    ~FriendSearchLayer() override = default;

private:
    void showScene(int scene);
    void setButtonsEnabled(bool enabled);
    void onReturn(CCNode* node, void* state);
    void onSearch(CCNode* node, void* state);
    void showError(ServerObject* reply);
    void enableButtons();
    void sendRequest();

    CCRefPtr<CCArray> m_buttons;
    // Not retained here: the holder layer keeps the box alive as its child.
    CCFlashPlayer* m_box = nullptr;
    CCEditBox* m_editBox = nullptr;
    // Null until a search has found someone; a later successful search replaces it.
    CCRefPtr<FriendInfo> m_found;
    CCRefPtr<FriendScreenDialog> m_dialog;
};
