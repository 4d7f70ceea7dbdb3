#pragma once
// The invitation-code entry of the tutorial (step 3): a code is sent to the server, or skipped; either
// way the tutorial goes on to the story (step 4). A refused code shows the server's message and returns
// to the entry with the code kept.

#include <string>

#include "CCEditBox.h"
#include "TouchSprite.h"
#include "TutorialEntryLayer.h"

class CCObject;

class InputInvitationCodeLayer : public TutorialEntryLayer {
public:
    enum Scenes : int { kSceneIn = 12, kSceneEntry = 13, kSceneSending = 14, kSceneAcceptedIn = 15, kSceneAccepted = 16, kSceneAcceptedOut = 17 };
    enum Symbols : int { kSymbolAcceptedOk = 4, kSymbolOk = 5, kSymbolSkip = 6, kSymbolBox = 7 };
    static constexpr const char* kEntryOkPicture = "png/button/btn_rgr_x002.png";
    static constexpr const char* kSkipPicture = "png/button/btn_rgr_x041.png";
    static constexpr const char* kPlaceholder = "邀請碼:";
    static constexpr int kTagMessage = 1;

    static InputInvitationCodeLayer* create(TitleScene* scene);
    [[nodiscard]] bool init(TitleScene* scene) override;

    const std::string& getCode() const { return m_code; }
    CCEditBox* getEditBox() const { return m_editBox; }

    void startEntry();
    void onOk(CCNode* node, void* state);
    void onSkip(CCNode* node, void* state);
    void onAcceptedOk(CCNode* node, void* state);
    void endProcInvitationCode(CCObject* reply);

protected:
    InputInvitationCodeLayer() = default;
    ~InputInvitationCodeLayer() override = default;
    friend class TitleLayer;

private:
    void showEntry(CCNode* node);
    void showAccepted(CCNode* node);
    void goOn(CCNode* node);

    std::string m_code;
    CCRefPtr<CCEditBox> m_editBox;
    CCRefPtr<TouchSprite> m_okButton;
};
