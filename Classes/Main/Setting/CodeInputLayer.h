#pragma once
// Gift codes (screen 803): the screen opens straight into the code entry for the first campaign open
// now; a code of ASCII letters and digits is sent, an accepted one closes the entry and the screen goes
// back to the other menu.

#include <string>
#include <vector>

#include "CCEditBoxDelegate.h"
#include "OtherPopup.h"
#include "OtherScreen.h"

class CCEditBox;
class CodeInputLayer;

class CodeInputDialogLayer : public OtherPopup, public CCEditBoxDelegate {
public:
    static constexpr const char* kAnimation = "migration_popup";
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;
    static constexpr int kSymbolBack = 3, kSymbolOk = 4, kSymbolEntry = 5;
    enum Tags : int { kTagOk = 1, kTagBack = 2, kTagDialog = 1 };
    static constexpr int kDialogAccepted = 861;
    static constexpr const char* kPlaceholder = "請輸入序號：";

    static CodeInputDialogLayer* create(CodeInputLayer* owner, MainScene* scene, const std::string& campaignId);
    [[nodiscard]] bool init(CodeInputLayer* owner, MainScene* scene, const std::string& campaignId);
    void editBoxReturn(CCEditBox* editBox) override;
    void keyBackClicked() override;
    void procSerialCode(const std::string& code);
    void endProcSerialCode(CCObject* reply);

    CCEditBox* getEditBox() const { return m_entry; }
    const std::string& getCampaignId() const { return m_campaignId; }
    bool isCodeAccepted() const { return m_accepted; }

protected:
    CodeInputDialogLayer() = default;
    void buildWaitScene() override;
    void endAnimeOut(CCNode* node) override;

private:
    void onClickBtnOKCallBack(CCNode* node, void* state);
    void onClickBtnBackCallBack(CCNode* node, void* state);
    void onClickBtnCloseDialogCallBack(CCNode* node, void* state);
    void openDialog(int type, CCObject* reply);

    CodeInputLayer* m_codeLayer = nullptr;
    MainScene* m_scene = nullptr;
    std::string m_campaignId;
    CCEditBox* m_entry = nullptr;
    bool m_accepted = false;
};

class CodeInputLayer : public OtherScreen {
public:
    static constexpr int kScreen = 803;
    static constexpr const char* kAnimation = "serial_code_menu";
    static constexpr int kSymbolReturn = 2, kTagReturn = 2, kTagPopup = 3, kZPopup = 2;

    static CodeInputLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;

    // The campaigns open now, in table order (their ids).
    const std::vector<std::string>& getCampaignList() const { return m_campaigns; }
    void AutoOpen();
    void AutoClose();
    void backToPrevLayer();
    CodeInputDialogLayer* getPopup();

protected:
    CodeInputLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    void onBackButtonCallBack(CCNode* node, void* state);
    std::vector<std::string> m_campaigns;
};
