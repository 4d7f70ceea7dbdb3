/*
 * Declares the settings screen and its two name popups, one for the question and one for the
 * result. SettingLayer opens the first with a yes handler, which sends the request, and a good
 * reply opens the second. The popups report back through callbacks alone, while the name in
 * question is kept by SettingLayer. The row, symbol and tag numbers fixed here tie the code to the
 * scenes of the flash animations.
 */
#pragma once
// The settings (screen 804): the player's name (changed on the server after a confirmation), push
// notifications (sent through a fresh login), the question before possession in battle, and the three
// volumes with their sample sounds. Every change is saved at once.

#include <string>

#include "CCArray.h"
#include "CCControl.h"
#include "CCEditBoxDelegate.h"
#include "OtherPopup.h"
#include "OtherScreen.h"

class CCControlSlider;
class CCEditBox;
class SettingData;
class TouchListLayer;

class ChangeNameDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "config_popup";
    static constexpr int kSymbolNo = 3, kSymbolYes = 4, kSymbolCurrent = 5, kSymbolNew = 6;
    enum Tags : int { kTagYes = 1, kTagNo = 2 };
    static ChangeNameDialogLayer* create(CCNode* owner, const std::string& newName);
    // The target is a plain pointer and is not retained, so it must outlive the popup;
    // SettingLayer passes itself and is also the popup's parent. Without a handler, yes merely
    // closes.
    void addClickYesHandler(CCObject* target, SEL_CallFunc handler) {
        m_yesTarget = target;
        m_yes = handler;
    }

protected:
    ChangeNameDialogLayer() = default;
    void buildWaitScene() override;

private:
    void onButton(CCNode* node, void* state);
    std::string m_newName;
    CCObject* m_yesTarget = nullptr;
    SEL_CallFunc m_yes = nullptr;
};

class NameOkDialogLayer : public OtherPopup {
public:
    static constexpr const char* kAnimation = "config_popup";
    // The question uses scenes 0 to 2 of the same animation. Symbol numbers count within a scene,
    // so 3 can be the no button there and the ok button here.
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;
    static constexpr int kSymbolOk = 3, kSymbolName = 4;
    static NameOkDialogLayer* create(CCNode* owner, const std::string& newName);

protected:
    NameOkDialogLayer() = default;
    void buildWaitScene() override;

private:
    void onOk(CCNode* node, void* state);
    std::string m_newName;
};

class SettingLayer : public OtherScreen, public CCEditBoxDelegate {
public:
    static constexpr int kScreen = 804;
    static constexpr const char* kAnimation = "config_menu";
    static constexpr const char* kRowAnimation = "config_parts_list";
    // Tags of the layer's own children must differ from each other. kTagPopup + 10 is also in use
    // for a while, by a question that is still leaving.
    static constexpr int kSymbolReturn = 2, kTagReturn = 3, kTagList = 20, kTagPopup = 4, kTagDialog = 5;
    // A row's number is its scene in the row animation, its place in the row arrays and, for a
    // volume, its slider's tag. The three volumes must stay together, starting at kRowBgm.
    enum Rows : int { kRowName = 0, kRowPush = 1, kRowHyoui = 2, kRowBgm = 3, kRowSe = 4, kRowVoice = 5 };
    // Each off tag must be its on tag plus one, because a row stores only the first.
    enum Tags : int { kTagChangeName = 1, kTagPushOn = 101, kTagPushOff = 102, kTagHyouiOn = 201, kTagHyouiOff = 202,
                      kTagSpeakerSe = 304, kTagSpeakerVoice = 305 };
    // Numbers repeat because each kind of row is another scene: symbol 2 is the change button, the
    // mark for on, or the speaker.
    static constexpr int kSymbolChange = 2, kSymbolEntry = 3, kSymbolOn = 4, kSymbolOff = 5, kSymbolShownOn = 2,
                         kSymbolShownOff = 3, kSymbolSpeaker = 2, kSymbolSlider = 3;
    static constexpr int kPushOn = 2, kPushOff = 1;
    static constexpr int kDialogPushChanged = 872;
    static constexpr const char* kPlaceholder = "請輸入名稱：";

    static SettingLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void editBoxEditingDidBegin(CCEditBox* editBox) override;
    void editBoxReturn(CCEditBox* editBox) override;

    void requestChangeUserName();
    void endRequestChangeUserName(CCObject* reply);
    void requestExistingUserLogin();
    void endRequestExistingUserLogin(CCObject* reply);
    void onSliderChanged(CCObject* sender, CCControlEvent event);

    CCEditBox* getNameBox() const { return m_nameBox; }
    CCFlashPlayer* getRow(int row) const;
    TouchListLayer* getList();
    CCArray* getRowButtons() const { return m_rowButtons.get(); }
    CCControlSlider* getSlider(int row) const;

protected:
    SettingLayer() = default;
    const char* animationName() const override { return kAnimation; }
    void buildWaitScene() override;

private:
    CCFlashPlayer* createRow(int row);
    void createChangeNameArea(CCFlashPlayer* row);
    void createTwoStateArea(CCFlashPlayer* row, int onTag, int offTag);
    void updateTwoStateArea(CCFlashPlayer* row, bool on);
    void updatePushNotificationArea();
    void updateHyouiConfirmArea();
    void createVolumeArea(CCFlashPlayer* row, int kind);
    void onRowButton(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void openDialog(int type, const std::vector<std::string>& args, CCObject* reply);
    void onDialogClosed(CCNode* node, void* state);
    void onNameDialogClosed();
    void leave();

    // Held by GameManager, not owned here. Set in init before the rows are made, since they read
    // it.
    SettingData* m_settings = nullptr;
    CCEditBox* m_nameBox = nullptr;
    CCRefPtr<CCArray> m_rowButtons;
    CCRefPtr<CCArray> m_rowPlayers;
    // Indexed by row number minus kRowBgm.
    CCControlSlider* m_sliders[3] = {};
    std::string m_pendingName;
    // The push value to restore if the login fails; it has a meaning only between request and
    // reply.
    int m_pushBefore = 0;
};
