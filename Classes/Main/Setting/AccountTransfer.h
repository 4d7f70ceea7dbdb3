#pragma once
// The account transfer: the popup in which a player types an existing account's transfer ID and
// password (the title screen's), which on success stores the new account, deletes the old account's
// local files and goes back to the title; and screen 810, the page of three links.

#include <string>

#include "CCEditBoxDelegate.h"
#include "OtherPopup.h"
#include "OtherScreen.h"

class CCEditBox;
class DialogLayer;
class UserInfo;

class AccountTransferDialogLayer : public OtherPopup, public CCEditBoxDelegate {
public:
    static constexpr const char* kAnimation = "migration_popup";
    static constexpr int kSceneIn = 6, kSceneWait = 7, kSceneOut = 8;
    static constexpr int kSymbolReturn = 3, kSymbolOk = 4, kSymbolId = 5, kSymbolPassword = 6, kSymbolSaveSd = 7;
    enum Tags : int { kTagOk = 1, kTagReturn = 2, kTagSaveSd = 3, kTagDialog = 5 };
    static constexpr int kDialogConfirm = 882, kDialogRefused = 881, kDialogDone = 883, kDialogSaveFailed = 102;
    static constexpr int kTransferTutorialStep = 16;
    static constexpr const char* kIdPlaceholder = "請輸入繼承ID。";
    static constexpr const char* kPasswordPlaceholder = "請輸入密碼。";

    static AccountTransferDialogLayer* create(CCNode* owner, MainScene* scene);
    [[nodiscard]] bool init(CCNode* owner, MainScene* scene);
    void editBoxReturn(CCEditBox* editBox) override;
    void keyBackClicked() override;
    void requestTransitionAccount(const std::string& id, const std::string& password);
    void endRequestTransitionAccount(CCObject* reply);
    void endRequestRemoveTransitionPassword(CCObject* reply);

    CCEditBox* getIdBox() const { return m_idBox; }
    CCEditBox* getPasswordBox() const { return m_passwordBox; }
    bool isSaveSdChecked() const { return m_saveSd; }
    bool hasSaveSdBox() const { return m_hasSaveSd; }
    bool willReturnToTitle() const { return m_toTitle; }

protected:
    AccountTransferDialogLayer() = default;
    void buildWaitScene() override;
    void endAnimeOut(CCNode* node) override;

private:
    void onClickBtnOkCallBack(CCNode* node, void* state);
    void onClickBtnReturnCallBack(CCNode* node, void* state);
    void onClickConfirmBtnYesCallBack(CCNode* node, void* state);
    void onCloseConfirmDialogCallBack(CCNode* node, void* state);
    void onClickBtnRetryDialogCallBack(CCNode* node, void* state);
    void onClosedRetryDialogCallBack(CCNode* node, void* state);
    void onClickSuccessBtnOkCallBack(CCNode* node, void* state);
    void onClickChkSaveSd(CCNode* node, void* state);
    void onDialogClosed(CCNode* node, void* state);
    DialogLayer* openDialog();
    void closeDialog();
    void setFooterEnabled(bool enabled);
    // The steps after a stored account; false when the account could not be stored (nothing changed).
    bool takeAccount(UserInfo* reply);

    MainScene* m_scene = nullptr;
    CCEditBox* m_idBox = nullptr;
    CCEditBox* m_passwordBox = nullptr;
    std::string m_id;
    std::string m_password;
    bool m_toTitle = false;
    bool m_saveSd = false;
    bool m_hasSaveSd = false;
};

class DataTransportLayer : public OtherScreen {
public:
    static constexpr int kScreen = 810;
    static constexpr const char* kAnimation = "migration_menu";
    static constexpr int kSymbolCommunity = 3, kSymbolFanPage = 4, kSymbolNotices = 5, kSymbolReturn = 7;
    enum Tags : int { kTagReturn = 1, kTagFanPage = 2, kTagCommunity = 3, kTagNotices = 4 };

    static DataTransportLayer* create(MainScene* scene);
    void onClickKeyBackCallBack() override;
    void onButtonCallBack(CCNode* node, void* state);

protected:
    DataTransportLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;
};
