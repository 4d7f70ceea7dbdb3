#pragma once
// What the message dialog and the screens' dialog base have in common: one text in the "popup_popup"
// animation with either one OK button or a Yes and a No button, calling the caller's member callbacks
// when a button is tapped (they act on state 1, the tap), and the close handler after the out-animation.
//
// The text is a literal (type 1) or the entry of a dialog type in "plist/dialog.plist" (the type printed
// "%03d"); a type's text may carry numbered placeholders, "%s" and the whole digit run after it ("%s10"
// is argument 10). The server-error form turns a reply into a text and, for some status codes, puts a
// fixed reaction of the dialog in place of the caller's callback: back to the title, or the store page.
//
// The back key acts as No in the two-button form and as OK in the other, also while the in-animation
// runs; once the out-animation has started it does nothing, so no callback runs twice.
//
// The subclass names the scenes and symbols and decides what the server-error form keeps.

#include <string>
#include <vector>

#include "DialogFrame.h"
#include "FriendInfo.h"

class ServerObject;
class TouchListLayer;

class MessageDialog : public DialogFrame {
public:
    // Dialog types name the texts of "plist/dialog.plist". Plain enum: types arrive as numbers.
    enum DialogTypes : int {
        kDialogLiteral = 1,
        kDialogDateChanged = 104,
        kDialogEasyRestore = 203,
        kDialogCompleteRestore = 204,
        kDialogSpecialQuestFinishAnnounce = 259,
        kDialogYoukaiOverQuest = 302,
        kDialogYoukaiOverSummon = 303,
        kDialogFriendRequest = 519,
    };
    // Tags on the player: the buttons of the wait scene, and the message label inside its symbol.
    enum ButtonTags : int { kTagOk = 102, kTagYes = 103, kTagNo = 104 };
    static constexpr int kTagFriendList = 1;

    static constexpr const char* kDialogTextFile = "plist/dialog.plist";
    static constexpr const char* kAnimation = "popup_popup";

    // The text stored under the type as three-digit decimal text ("%03d"), read afresh on each call;
    // empty when the file or the key is missing or the value is no text.
    static std::string getMessageByType(int type);

    // --- opening ------------------------------------------------------------------------------------------
    // Without a No callback the dialog has one OK button.
    virtual void animeIn(int type, CCObject* target, SEL_CallFuncND okCallback, SEL_CallFuncND noCallback);
    virtual void animeIn(const std::string& text, CCObject* target, SEL_CallFuncND okCallback,
                         SEL_CallFuncND noCallback);
    // The type's text with its placeholders filled, shown as a literal.
    virtual void animeIn(int type, const std::vector<std::string>& args, CCObject* target,
                         SEL_CallFuncND okCallback, SEL_CallFuncND noCallback);
    // The server's message (or the general error text when it sent none; the no-reply text without a
    // reply) with one OK button: the status code's reaction when it has one, else callback (without a
    // reply: secondCallback when given).
    virtual void animeIn(ServerObject* reply, MainScene* scene, CCObject* target, SEL_CallFuncND callback,
                         SEL_CallFuncND secondCallback);
    // The friend-request confirmation: type 519 with the two callbacks and, above the dialog (z 1, tag
    // kTagFriendList), the friend's panel sliding in as a list of one row.
    virtual void animeInSendConfirm(FriendInfo* friendInfo, CCObject* target, SEL_CallFuncND yesCallback,
                                    SEL_CallFuncND noCallback);
    // The list of one row holding the stored friend's panel; null without a friend or a panel.
    TouchListLayer* createFriendList();
    FriendInfo* getFriend() const { return m_friend.get(); }
    // Only while open and not already closing; the friend list slides out with the dialog.
    virtual void animeOut();

    // --- texts --------------------------------------------------------------------------------------------
    // Type 1: the literal text; otherwise the type's text ("" when missing).
    std::string getMessage(int type) const;
    // The type's text alone, also for type 1.
    static std::string getDialogMessage(int type) { return getMessageByType(type); }

    // --- reactions to status codes --------------------------------------------------------------------------
    // backToTitle for 20000, 20003, 20004, 30002 and 30004; goToAppStore for 20001; null otherwise.
    static SEL_CallFuncND getCallFuncByStatusCode(int status);
    // On a tap: sound effect 8, then the kept scene changes to the title, or without one the running
    // scene is replaced by a new title scene (0.5 s cross-fade).
    void backToTitle(CCNode* node, void* state);
    // On a tap: sound effect 8 and the store page; the button is enabled again, so the dialog stays.
    void goToAppStore(CCNode* node, void* state);

    // --- where the subclass's animation keeps things ----------------------------------------------------------
    virtual int getInAnimeIndex() = 0;
    virtual int getWaitAnimeIndex() = 0;
    virtual int getOutAnimeIndex() = 0;
    virtual int getMessageIndex() = 0;
    virtual int getCenterOkButtonIndex() = 0;
    virtual int getOkButtonIndex() = 0;
    virtual int getCancelButtonIndex() = 0;

    void keyBackClicked() override;

    int getMessageType() const { return m_messageType; }
    const std::string& getLiteralText() const { return m_literalText; }
    bool hasNoCallback() const { return m_noCallback != nullptr; }

protected:
    MessageDialog() = default;
    ~MessageDialog() override = default;

    // "popup_popup" as child tag 0, one step below the parent, back key on.
    [[nodiscard]] bool initMessageDialog(CCNode* parent);
    [[nodiscard]] bool initMessageDialog(CCNode* parent, int touchPriority, bool backKey);
    int inScene() override { return getInAnimeIndex(); }
    int waitScene() override { return getWaitAnimeIndex(); }
    int outScene() override { return getOutAnimeIndex(); }
    // Fills the shown scene: the unused button symbols removed, the text, and the wait scene's live
    // buttons or the other scenes' button pictures.
    void sceneShown(int scene) override;
    void closed() override;
    virtual float messageFontSize() const { return kMessageFontSize; }
    // A live button of the wait scene has been added to the player.
    virtual void waitButtonAdded(TouchSprite*) {}
    // The wait scene is filled (buttons and text in place).
    virtual void waitSceneFilled() {}
    // The live buttons are gone (the scene moved on from the wait scene).
    virtual void waitButtonsRemoved() {}
    // The server-error form was given a scene; toTitle: its reaction goes back to the title.
    virtual void keepReplyScene(MainScene* scene, bool toTitle) = 0;
    // The scene backToTitle changes (until the dialog has closed).
    void setTitleScene(MainScene* scene) { m_titleScene = scene; }
    // Opens with the type shown and the type written to the trace.
    void open(int type, int tracedType, CCObject* target, SEL_CallFuncND okCallback, SEL_CallFuncND noCallback);

    CCNode* m_parent = nullptr;
    std::string m_okImage = "png/button/btn_rgr_l002.png";
    std::string m_yesImage = "png/button/btn_rgr_l004.png";
    std::string m_noImage = "png/button/btn_rgr_l005.png";

private:
    TouchListLayer* friendList();

    int m_messageType = kDialogLiteral;
    CCRefPtr<FriendInfo> m_friend;
    CCObject* m_target = nullptr;
    SEL_CallFuncND m_okCallback = nullptr;
    SEL_CallFuncND m_noCallback = nullptr;
    std::string m_literalText;
    // The scene backToTitle changes; not retained (it holds the dialog).
    MainScene* m_titleScene = nullptr;
    int m_backKeyState = 1;
};
