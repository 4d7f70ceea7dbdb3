#pragma once
// Tells the player that the server day has changed and, once closed, signs in again: the server status
// (its app version no newer than ours), the login for a fresh session, then all of the player's data; a
// new main scene follows (1.0 s fade), and any failure goes back to the title. The host's progress
// dialog shows while the calls run. A message dialog of the day-changed text with one OK button; it
// claims every touch (priority −129) and has no back key. It removes itself when it is done.

#include "MessageDialog.h"

class CCScene;

class DateChangedDialogLayer : public MessageDialog {
public:
    static constexpr int kTouchPriority = -129;

    static DateChangedDialogLayer* create();
    virtual void animeIn();

    void onOk(CCNode* node, void* state);
    void onServerStatus(CCObject* reply);
    void onLogin(CCObject* reply);
    void onAllUserData(CCObject* reply);

    int getInAnimeIndex() override { return 0; }
    int getWaitAnimeIndex() override { return 1; }
    int getOutAnimeIndex() override { return 2; }
    int getMessageIndex() override { return 1; }
    int getCenterOkButtonIndex() override { return 2; }
    int getOkButtonIndex() override { return 3; }
    int getCancelButtonIndex() override { return 4; }

protected:
    DateChangedDialogLayer() = default;
    ~DateChangedDialogLayer() override = default;

    bool claimsTouch() const override { return true; }
    void keepReplyScene(MainScene*, bool) override {}
    void closed() override;

private:
    // The progress dialog hidden, the scene replaced, the dialog off the stage.
    void leaveFor(CCScene* next, float fadeSeconds);
};
