#pragma once
// The question whether to give up a sealed quest's item to open it: the item, its description and how
// many the player holds, with unseal and cancel. Unsealing sends the request; its reply is merged into
// the player's items and seal records, and the sealed list goes on to the quest's stages. A refusal
// leaves everything as it was and the question open under the server's message.

#include "CCObject.h"
#include "PopupLayer.h"
#include "SpecialQuestSealsInfo.h"

class CCFlashPlayer;
class UnlockSealsResult;

class QuestSealsConfirmLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "quest_seals_confirm";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kSymbolIcon = 3, kSymbolName = 4, kSymbolDescription = 5, kSymbolHeld = 6;
    static constexpr int kSymbolUnseal = 7, kSymbolCancel = 8;
    enum Tags : int { kTagAnimation = 0, kTagUnseal = 4, kTagCancel = 5, kTagMessage = 6 };
    static constexpr int kZMessage = 2;
    static constexpr const char* kUnsealPicture = "png/button/btn_rgr_l004.png";
    static constexpr const char* kCancelPicture = "png/button/btn_rgr_l005.png";

    static QuestSealsConfirmLayer* create(CCLayer* parent);

    virtual SpecialQuestSealsInfo* getSealsInfo() const { return m_sealsInfo; }
    virtual void setSealsInfo(SpecialQuestSealsInfo* info) { m_sealsInfo = info; }
    // Heard once the popup has gone (not retained: the opener owns the popup).
    void addCloseHandler(CCObject* target, SEL_CallFunc handler) {
        m_closeTarget = target;
        m_closeHandler = handler;
    }

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;

    void requestUnlockSpecialQuestSeal();
    void endRequestUnlockSpecialQuestSeal(CCObject* reply);
    void onButtonCallBack(CCNode* node, void* state);
    void onDialogCloseButtonCallBack(CCNode* node, void* state);

    // The reply's items and seal records into the player's: a held item takes the new count (gone at
    // 0), a new one is added; a seal record takes the new plays and times, or is added under its seal.
    static void applyUnlock(UnlockSealsResult* result);

    CCFlashPlayer* getAnimation();
    bool isWaiting() const { return m_waiting; }

protected:
    QuestSealsConfirmLayer() = default;
    ~QuestSealsConfirmLayer() override = default;
    void createLayer() override;

private:
    void setButtonsEnabled(bool enabled);
    void onMessageClosed();

    CCRefPtr<SpecialQuestSealsInfo> m_sealsInfo;
    CCRefPtr<CCArray> m_buttons;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
    bool m_waiting = false;
    bool m_outStarted = false;
};
