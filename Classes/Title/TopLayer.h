#pragma once
// The title screen: it prepares the local state, signs the player in with the publisher's member
// platform through the host, asks the game server for its status, logs an existing account in and then
// routes by the tutorial step kept in the settings to the next title layer, the story, a tutorial battle
// or result, the home screen or the asset download.
//
//   first touch -> platform login shown -> member id known -> touch -> status request (busy overlay,
//   touch off) -> existing-user login -> overlay closing -> routed
//
// A refused or unanswered request shows the server's error: its Close waits for the next touch, its
// Retry repeats the whole status-then-login sequence.

#include <string>

#include "CCSelectors.h"
#include "PopupLayer.h"
#include "TitleLayer.h"

class CCObject;
class CCTouch;
class CCEvent;
class ServerObject;
class SettingData;

class TopLayer : public TitleLayer, public PopupLayerCloseCheck {
public:
    // Children by tag.
    enum ChildTags : int {
        kTagAnimation = 0,
        kTagVersion = 1,
        kTagAccount = 2,
        kTagProceed = 3,
        kTagDialog = 4,
        kTagQuitDialog = 5,
    };
    // The busy overlay and every dialog (the quit dialog too) above the screen.
    static constexpr int kZProceed = 3, kZDialog = 4;
    static constexpr const char* kAnimation = "title";
    // The title animation's button list: the sixth button restores the data.
    static constexpr int kRestoreButton = 5;
    // The animation symbols whose menus are asked just before the layer.
    static constexpr int kMenuSymbols[] = {4, 5};
    static constexpr const char* kCaSource = "cert/cacert.crt";
    static constexpr const char* kCaFileName = "cacert.crt";
    static constexpr const char* kTitleVoice = "tittle";
    static constexpr int kTitleVoiceDefault = 7;
    static constexpr float kSceneFadeSeconds = 0.5f;
    // Message dialog types.
    static constexpr int kDialogDatabaseFailed = 102;
    static constexpr int kDialogQuit = 202;

    static TopLayer* create(TitleScene* scene);
    // Prepares the local state (hand-over values, database, settings, search path, frame skip, CA file)
    // and builds the screen; forgets any member id of an earlier sign-in, so each title screen signs in
    // anew.
    [[nodiscard]] bool init(TitleScene* scene) override;

    // Touch on, one touch at a time; the title menus just before the layer.
    void onEnter() override;
    // A busy overlay still shown goes with the layer.
    void onExit() override;
    // Every touch opens the platform's top page. Without a member id the first touch shows the platform's
    // login; with one (from this screen's login) the touch starts the status check and is claimed.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    int getLoginStarts() const { return m_loginStarts; }
    bool getQuitFlag() const { return m_quitFlag; }

    // Reloads settings, configuration and the stored account, then asks for the server status; the
    // callback is kept for Retry.
    void startInit(SEL_CallFuncO callback);
    // Touch and back key off (with the busy overlay for the touch road), then the status request.
    void requestServerStatus(SEL_CallFuncO callback);
    void endTouchRequestServerStatus(CCObject* reply);
    void requestLogin();
    void endRequestLogin(CCObject* reply);
    // The busy overlay closes (replaceLayer follows) while the title call plays.
    void changeLayer();
    void replaceLayer();
    void checkResourcePath();
    // Copies the packaged CA file to the writable folder once per hub; on any failure the path stays
    // empty (the server keeps checking peers against the system's store) and the reason is logged.
    void copyCaFile();
    void closeFinishCallback(CCNode* node) override;

    // The handler of the server's reply to the platform login (QorService.checkTallowinId). It touches
    // no state of a layer, so the bridge calls it without one. Only a reply of status 10000 changes
    // anything: the stored account and settings are then replaced by what the platform record names
    // (see TitleRules.h).
    static void endRequestTallowinLogin(CCObject* reply);

    // The title animation's button push: the resource folder leaves the search paths; the restore
    // button opens the restore dialog.
    void onPushBtnCallBack(CCObject* sender);
    void keyBackClicked() override;

    // Dialog buttons (act on a tap).
    void onDialogClose(CCNode* node, void* state);
    void onErrorClose(CCNode* node, void* state);
    void onErrorRetry(CCNode* node, void* state);
    void onQuitYes(CCNode* node, void* state);
    void onQuitNo(CCNode* node, void* state);
    // Close handlers.
    void closedDialog();
    void closedRetryDialog();
    void closedQuitDialog();
    void closedRestoreDialog();

    SEL_CallFuncO getKeptCallback() const { return m_keptCallback; }

protected:
    TopLayer() = default;
    ~TopLayer() override = default;
    friend class TitleLayer;

private:
    void buildScreen();
    void setSceneTouchEnabled(bool enabled);
    void showServerError(ServerObject* reply);
    void removeProceed();
    void removeDialog(int tag);

    SEL_CallFuncO m_keptCallback = nullptr;
    bool m_quitFlag = false;
    int m_loginStarts = 0;
};
