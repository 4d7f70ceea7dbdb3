#pragma once
// The player-name entry of the tutorial (step 2): the name is typed and confirmed, the account is
// registered and logged in, and the tutorial goes on to the invitation code (step 3) or the story
// (step 4). A refusal shows the server's message and returns to the entry with the name kept; a failed
// login after a registration is not repeated: the next OK registers anew.

#include <string>

#include "CCEditBox.h"
#include "TouchSprite.h"
#include "TutorialEntryLayer.h"

class CCObject;

class InputPlayerNameLayer : public TutorialEntryLayer {
public:
    enum Scenes : int { kSceneIn = 6, kSceneEntry = 7, kSceneOut = 8, kSceneConfirmIn = 9, kSceneConfirm = 10, kSceneConfirmOut = 11 };
    enum Symbols : int { kSymbolOk = 5, kSymbolBox = 6, kSymbolYes = 5, kSymbolNo = 6, kSymbolName = 7 };
    static constexpr const char* kPlaceholder = "請輸入名稱：";
    static constexpr const char* kEmptyNameText = "請輸入名稱";
    static constexpr int kTagMessage = 5;
    static constexpr float kNameFontSize = 38;

    static InputPlayerNameLayer* create(TitleScene* scene);
    [[nodiscard]] bool init(TitleScene* scene) override;

    const std::string& getName() const { return m_name; }
    CCEditBox* getEditBox() const { return m_editBox; }
    const std::string& getPlayerId() const { return m_playerId; }
    const std::string& getPassword() const { return m_password; }

    // The entry from its in-animation (the name kept).
    void startEntry();
    void onOk(CCNode* node, void* state);
    void onYes(CCNode* node, void* state);
    void onNo(CCNode* node, void* state);
    void endRequestLogin(CCObject* reply);
    void endRequestExistingUserLogin(CCObject* reply);
    void endRequestGetTallowin(CCObject* reply);

protected:
    InputPlayerNameLayer() = default;
    ~InputPlayerNameLayer() override = default;
    friend class TitleLayer;

private:
    void showEntry(CCNode* node);
    void showConfirmIn(CCNode* node);
    void showConfirm(CCNode* node);
    void showEntryAgain(CCNode* node);
    void setConfirmButtonsEnabled(bool enabled);

    std::string m_name;
    std::string m_playerId, m_password;
    // Held so that a scene change that drops them leaves no dangling pointer.
    CCRefPtr<CCEditBox> m_editBox;
    CCRefPtr<TouchSprite> m_okButton, m_yesButton, m_noButton;
};
