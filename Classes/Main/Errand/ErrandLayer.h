#pragma once
// What the errand screens stand on: the one errand animation as the screen's player and the way back to
// the hub; and, for the screens with buttons, their button group and the dialog they ask with (one at a
// time, under the screen's dialog tag, the buttons off while it is open).

#include <string>
#include <vector>

#include "CCArray.h"
#include "MainLayer.h"
#include "PopupLayer.h"

class CCFlashPlayer;

class ErrandLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kHubScreen = 106;
    static constexpr const char* kAnimation = "errand_menu";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr int kTagPlayer = 0;

    CCFlashPlayer* getPlayer();
    // Nothing waits for the way out: the next screen has taken over by then.
    void endAnimeOut(CCNode*) override {}

protected:
    // The errand animation as the screen's player; false, logged under the screen's name, without it.
    [[nodiscard]] bool addPlayer(const char* logTag);
    void backToHub();

    // Set once the screen plays its way out.
    bool m_leaving = false;
};

class ErrandDialogLayer : public ErrandLayer {
public:
    virtual CCArray* getBtnGroup() const { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    // The buttons stay off while the way in plays; endAnimeIn follows.
    void animeIn() override;

    // A dialog's close (No) button: the cancel sound, then the dialog goes and the buttons come back.
    void onDialogClose(CCNode* node, void* state);

protected:
    ErrandDialogLayer(int dialogTag, int sceneIn) : m_dialogTag(dialogTag), m_sceneIn(sceneIn) {}

    // Shows the scene of that index with the buttons it holds.
    virtual void changeSceneIndex(int scene) = 0;

    void setButtonsEnabled(bool enabled);
    // The dialog of that message type (filled with the args, when there are any) in place of any other;
    // false, the buttons on again, when it cannot be made.
    bool openDialog(int type, const std::vector<std::string>& args, SEL_CallFuncND ok, SEL_CallFuncND close);
    // A refused or missing reply: the dialog that tells it, its OK trying again.
    void openReplyDialog(CCObject* reply, SEL_CallFuncND retry);
    // A tap on a dialog's button: the accept or the cancel sound, then the dialog closes and `after` runs.
    void closeDialogOnTap(void* state, bool accept, SEL_CallFunc after);
    // The open dialog plays out, then `after` runs; nothing without a dialog.
    void closeDialogThen(SEL_CallFunc after);
    // The back key closes an open dialog first; false when none is open.
    bool closeOpenDialog();
    // The open dialog leaves with the screen.
    void dialogLeaves();
    bool hasDialog() { return getChildByTag(m_dialogTag) != nullptr; }
    // The closed dialog is taken off; the buttons come back unless the screen is leaving.
    void dialogClosed();

    CCRefPtr<CCArray> m_buttons;

private:
    const int m_dialogTag;
    const int m_sceneIn;
};
