#pragma once
// The invitations (screen 405): a new player's entry box for a friend's invitation code (once, below
// level 20), the player's own code to copy or share, the state of the invitation rewards and a notice.

#include <string>

#include "CCArray.h"
#include "CCEditBox.h"
#include "FriendScreenDialog.h"
#include "InvitationInformation.h"
#include "MainLayer.h"

class CCFlashPlayer;
class ServerObject;
class TouchListLayer;

class FriendInviteLayer : public MainLayer, public CCEditBoxDelegate {
public:
    static constexpr int kScreen = 405;
    static constexpr const char* kAnimation = "friend_menu";
    static constexpr const char* kBoxAnimation = "friend_parts_list";
    static constexpr int kSceneIn = 12, kSceneWait = 13, kSceneOut = 14;
    static constexpr int kSymbolReturn = 2;
    static constexpr int kTagPlayer = 0, kTagList = 1, kTagDialog = 2, kZDialog = 3;
    static constexpr int kTagInput = 4, kTagCopy = 5, kTagLine = 6, kTagFacebook = 7, kTagCode = 8, kTagReturn = 201;
    static constexpr int kEntryScene = 3, kOwnCodeScene = 4, kInviteRewardScene = 5, kLevelRewardScene = 6,
                         kNoticeScene = 0;
    static constexpr int kCodeLength = 10;
    // Below this level a player may still enter a friend's code.
    static constexpr int kEntryLevelLimit = 19;
    static constexpr int kDialogExtraGem = 526, kDialogLevel20 = 527, kDialogEntered = 522, kDialogFacebook = 520,
                         kDialogTwitter = 521, kDialogShareText = 528, kDialogShared = 529, kDialogShareFailed = 530;
    static constexpr const char* kRewardFont = "fonts/android/ChiauHei-Extra-Big5.ttf";
    // Settings: the share page's address (the text follows it, percent-encoded) and the text around the
    // code.
    static constexpr const char* kSharePageSetting = "invitation.share_page";
    static constexpr const char* kShareLeadSetting = "invitation.share_lead";
    static constexpr const char* kShareTrailSetting = "invitation.share_trail";
    enum ShareTargets : int { kShareTwitter = 0, kShareFacebook = 1 };

    static FriendInviteLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void onEnter() override;
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override { return !getChildByTag(kTagDialog); }
    void update(float dt) override;
    void editBoxEditingDidEnd(CCEditBox* editBox) override;
    void editBoxReturn(CCEditBox* editBox) override;

    // Whether the player may still enter a friend's code.
    static bool entryShown(int level, const std::string& invitationId);
    // Every byte but the unreserved ASCII ones as %XX (UTF-8 as it stands).
    static std::string percentEncoded(const std::string& text);
    // The share page's address for the code: empty when the setting is no http(s) address.
    static std::string shareAddress(const std::string& code);
    // Dialog 528's text with its first "%s" replaced by the code; nothing else in it is read as a format.
    static std::string postText(const std::string& code);
    // The reward boxes' texts.
    static std::string inviteRewardText(int remain);
    static std::string levelRewardText(int remain);

    virtual CCArray* getBtnGroup() { return m_buttons.get(); }
    virtual InvitationInformation* getInvitationInfo() { return m_info.get(); }
    virtual void setInvitationInfo(InvitationInformation* info) { m_info = info; }
    CCEditBox* getEditBox() const { return m_editBox; }
    TouchListLayer* getList();
    bool isLoaded() const { return m_loaded; }
    // The code as it is sent: the box's text cut to its first ten characters.
    std::string enteredCode() const;

    void endCheckProcInvitationCode(CCObject* reply);
    void endProcInvitationCode(CCObject* reply);

protected:
    FriendInviteLayer() = default;
    ~FriendInviteLayer() override = default;

private:
    void showScene(int scene);
    void setButtonsEnabled(bool enabled);
    // Shows the pending reward dialogs, then the list.
    void continueIn();
    void buildList();
    TouchSprite* boxRow(CCFlashPlayer* box);
    CCFlashPlayer* rewardBox(int scene, const std::string& text);
    void openDialog(int type, const std::vector<std::string>& args, SEL_CallFunc afterOk, bool confirm);
    void openError(ServerObject* reply);
    void onButton(CCNode* node, void* state);
    void onReturn(CCNode* node, void* state);
    void postShare();
    void entered();

    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<InvitationInformation> m_info;
    CCRefPtr<CCFlashPlayer> m_boxes;
    CCEditBox* m_editBox = nullptr;
    bool m_loaded = false;
    bool m_in = false;
    bool m_listShown = false;
    bool m_gemShown = false;
    bool m_levelShown = false;
    int m_shareTarget = kShareTwitter;
    bool m_posted = false;
    bool m_requested = false;
    CCRefPtr<FriendScreenDialog> m_dialog;
};
