#pragma once
// A bare name entry without the tutorial's artwork: the typed name registers a new account, a session
// is fetched at once, the account is saved and the download follows. No route of the start-up road
// opens it.

#include <string>

#include "CCEditBox.h"
#include "TouchSprite.h"
#include "TutorialEntryLayer.h"

class CCObject;

class InputLayer : public TutorialEntryLayer {
public:
    static constexpr const char* kPrompt = "請輸入名稱。";
    static constexpr const char* kPlaceholder = "姓名:";
    static constexpr int kDialogEmptyName = 201;
    static constexpr int kTagMessage = 5;
    enum ChildTags : int { kTagPrompt = 1, kTagBox = 2, kTagOk = 3 };

    static InputLayer* create(TitleScene* scene);
    [[nodiscard]] bool init(TitleScene* scene) override;

    CCEditBox* getEditBox() const { return m_editBox; }
    TouchSprite* getOkButton() const { return m_okButton; }
    void onOk(CCNode* node, void* state);
    void endRequestLogin(CCObject* reply);

protected:
    InputLayer() = default;
    ~InputLayer() override = default;
    friend class TitleLayer;

    const char* animationName() const override { return nullptr; }

private:
    void entryAgain();

    CCRefPtr<CCEditBox> m_editBox;
    CCRefPtr<TouchSprite> m_okButton;
};
