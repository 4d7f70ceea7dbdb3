#pragma once
// The other menu's popups: the support choices, the logout question, the gem balance, the support mail
// and its success note, and the plain dialog skin of the family. Each is added to its owner as child tag
// 1 (the support mail at tag 2), z order 1, and removes itself when its out scene ends.

#include "BaseDialogLayer.h"
#include "OtherPopup.h"

class MainLayer;
class MainScene;

class KakinDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "gem_history_popup";
    static constexpr int kSymbolClose = 3, kSymbolFree = 4, kSymbolPaid = 5;
    static constexpr const char* kClosePicture = "png/button/btn_rgr_l002.png";
    static constexpr int kTagClose = 1;
    static KakinDialogLayer* create(CCNode* owner);

protected:
    KakinDialogLayer() = default;
    void buildWaitScene() override;

private:
    void onClose(CCNode* node, void* state);
};

class SupportConfirmDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "support_popup";
    static constexpr int kSceneIn = 6, kSceneWait = 7, kSceneOut = 8;
    static constexpr int kSymbolHelp = 3, kSymbolFaq = 4, kSymbolInquiry = 5, kSymbolClose = 6;
    enum Tags : int { kTagClose = 1, kTagFaq = 2, kTagHelp = 3, kTagInquiry = 4 };
    static SupportConfirmDialogLayer* create(MainLayer* owner);
    // The inquiry button calls the target's callback.
    void animeIn(CCObject* target, SEL_CallFunc inquiry);
    using OtherPopup::animeIn;

protected:
    SupportConfirmDialogLayer() = default;
    void buildWaitScene() override;

private:
    void onButton(CCNode* node, void* state);
    CCObject* m_target = nullptr;
    SEL_CallFunc m_inquiry = nullptr;
};

class LogoutDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "support_popup2";
    static constexpr int kSceneIn = 6, kSceneWait = 7, kSceneOut = 8;
    static constexpr int kSymbolClose = 5, kSymbolConfirm = 6;
    enum Tags : int { kTagConfirm = 1, kTagClose = 2 };
    static LogoutDialogLayer* create(MainLayer* owner);
    void SetMainScene(MainScene* scene) { m_scene = scene; }
    // The target hears the closing by the close button (not the logout, which leaves the scene).
    void animeIn(CCObject* target, SEL_CallFunc closed);
    using OtherPopup::animeIn;

protected:
    LogoutDialogLayer() = default;
    void buildWaitScene() override;

private:
    void onButton(CCNode* node, void* state);
    MainScene* m_scene = nullptr;
};

class MailSuccessDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "support_popup";
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;
    static constexpr int kSymbolClose = 3;
    static MailSuccessDialogLayer* create(CCNode* owner);

protected:
    MailSuccessDialogLayer() = default;
    void buildWaitScene() override;

private:
    void onClose(CCNode* node, void* state);
};

class SupportDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "support_popup";
    static constexpr int kSymbolClose = 3, kSymbolMail = 4, kSymbolPrivacy = 5;
    enum Tags : int { kTagClose = 1, kTagMail = 2, kTagPrivacy = 3 };
    static constexpr int kDialogMailBody = 842, kDialogMailFailed = 841;
    static constexpr const char* kMailTitle = "【聯絡我們】妖怪Lumvarra譚！";
    static SupportDialogLayer* create(MainLayer* owner);
    [[nodiscard]] bool init(MainLayer* owner);
    void updateMailStatus(float dt);

protected:
    SupportDialogLayer() = default;
    void buildWaitScene() override;
    void closing() override;

private:
    void onButton(CCNode* node, void* state);
    void failedClosed(CCNode* node, void* state);
    MainLayer* m_mainOwner = nullptr;
};

// The family's plain message dialog, on the base dialog in the popup animation's first layout.
class OtherDialogLayer : public BaseDialogLayer {
public:
    static OtherDialogLayer* create(CCNode* parent);
    int getInAnimeIndex() override { return 0; }
    int getWaitAnimeIndex() override { return 1; }
    int getOutAnimeIndex() override { return 2; }
    int getMessageIndex() override { return 1; }
    int getCenterOkButtonIndex() override { return 2; }
    int getOkButtonIndex() override { return 3; }
    int getCancelButtonIndex() override { return 4; }

protected:
    OtherDialogLayer() = default;
};
