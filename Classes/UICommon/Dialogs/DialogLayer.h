#pragma once
// The modal message dialog nearly every screen uses for confirmations, notices and server errors (the
// shared behaviour is MessageDialog's). Its own: three layouts (0 normal: scenes 0, 1, 2; 1 tall and 2
// tall with the save-to-SD check box: scenes 9, 10, 11), a font size, the group of its live buttons, and
// the server-error form keeping the scene (its footer is off while the dialog is open).
//
// The caller adds the dialog to its own node, opens it with one animeIn form, usually closes it from a
// button callback (addCloseHandler, then animeOut) and removes it, by tag, once it has closed: the
// dialog does not remove itself.

#include "MessageDialog.h"

class DialogLayer : public MessageDialog {
public:
    enum DialogType : int { kTypeNormal = 0, kTypeTall = 1, kTypeTallSaveSd = 2 };
    // Symbols of "popup_popup".
    enum Symbols : int { kSymbolMessage = 1, kSymbolOk = 2, kSymbolYes = 3, kSymbolNo = 4, kSymbolSaveSd = 8 };

    // Null when the animation cannot be loaded. The dialog's touch priority is the parent's less 10.
    static DialogLayer* create(CCNode* parent);

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setFontSize(float size) { m_fontSize = size; }
    virtual CCArray* getBtnGroup() { return buttonGroup(); }
    virtual void setBtnGroup(CCArray* buttons) { setButtonGroup(buttons); }

    // Layout 2: the check box of the wait scene reports to saveSdCallback (the Yes and No as usual).
    virtual void animeInDataRestore(int type, CCObject* target, SEL_CallFuncND yesCallback,
                                    SEL_CallFuncND noCallback, SEL_CallFuncND saveSdCallback);
    // Every live button enabled or disabled.
    virtual void setAllTouchEnabled(bool enabled) { setGroupTouchEnabled(enabled); }

    int getInAnime() const { return m_type == kTypeNormal ? 0 : 9; }
    int getWaitAnime() const { return m_type == kTypeNormal ? 1 : 10; }
    int getOutAnime() const { return m_type == kTypeNormal ? 2 : 11; }

    int getInAnimeIndex() override { return getInAnime(); }
    int getWaitAnimeIndex() override { return getWaitAnime(); }
    int getOutAnimeIndex() override { return getOutAnime(); }
    int getMessageIndex() override { return kSymbolMessage; }
    int getCenterOkButtonIndex() override { return kSymbolOk; }
    int getOkButtonIndex() override { return kSymbolYes; }
    int getCancelButtonIndex() override { return kSymbolNo; }

protected:
    DialogLayer() = default;
    ~DialogLayer() override = default;

    float messageFontSize() const override { return m_fontSize; }
    void waitButtonAdded(TouchSprite* button) override;
    void waitSceneFilled() override;
    void waitButtonsRemoved() override;
    void keepReplyScene(MainScene* scene, bool toTitle) override;

private:
    int m_type = kTypeNormal;
    float m_fontSize = kMessageFontSize;
    CCObject* m_saveSdTarget = nullptr;
    SEL_CallFuncND m_saveSdCallback = nullptr;
};
