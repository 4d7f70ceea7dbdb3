#pragma once
// The sealed special quests available now (screen 209). A sealed quest is opened for a time or a number
// of plays by giving up owned items; an open one leads to its stages with the sealed flag set. A row is
// filled when it scrolls into view.

#include "CCArray.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "TouchListLayer.h"

class CCFlashPlayer;
class SpecialQuestSealsInfo;

class QuestSealsLayer : public MainLayer, public PopupLayerCloseCheck, public TouchListLayerWasExposedDelegate {
public:
    static constexpr int kScreen = 209;
    static constexpr const char* kAnimation = "y_quest";
    static constexpr int kSceneIn = 22, kSceneInFromRanking = 25, kSceneWait = 23, kSceneBack = 24, kSceneToStages = 31;
    static constexpr int kFromRankingLayer = 814;
    static constexpr int kSymbolBack = 3, kSymbolList = 4, kRowScene = 18;
    static constexpr int kRowTitle = 7, kRowHead = 1, kRowBanner = 2, kRowRest = 16, kRowFirstSeal = 17, kRowLastSeal = 19;
    static constexpr int kTagPlayer = 0, kTagList = 1, kTagBack = 2, kTagDialog = 6, kTagConfirm = 7, kTagFirstRow = 1001, kTagRowPlayer = 8;
    static constexpr int kZList = 1, kZDialog = 2;
    static constexpr float kListMargin = 40;
    static constexpr int kListOutFrames = 8;
    static constexpr int kDialogItemShort = 261, kDialogStaminaShort = 262;
    static constexpr int kSpecialScreen = 207, kDetailScreen = 208;
    static constexpr const char* kBackPicture = "png/button/btn_return.png";

    static QuestSealsLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void closeFinishCallback(CCNode* node) override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;

    void createListButtons();
    void createListButton(TouchSprite* button, int index);
    void onButtonCallBack(CCNode* node, void* state);
    void onQuestButtonCallBack(int index);
    void backToPrevLayer();
    void setOutAnimeType(int scene) { m_outAnime = scene; }
    void onDialogOk(CCNode* node, void* state);
    void onDialogClosed();
    void checkClearEffect();
    void endBondNotice(CCNode* node);
    bool isNoticeShowing() const { return m_noticeShowing; }

    // What pressing a sealed row leads to: its stages when open, else the first thing missing, else the
    // question.
    enum class Press { kOpen, kStaminaShort, kItemShort, kAsk };
    static Press pressOutcome(SpecialQuestSealsInfo* seal, std::string* missingItem);

    CCArray* getDisplayedSealsInfos() const { return m_seals.get(); }
    CCArray* getUnsealedInfos() const { return m_unsealed.get(); }
    CCArray* getBtnQuestGroup() const { return m_rows.get(); }
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    TouchListLayer* getList();
    CCFlashPlayer* getPlayer();

protected:
    QuestSealsLayer() = default;
    ~QuestSealsLayer() override = default;

private:
    void setButtonsEnabled(bool enabled);

    CCRefPtr<CCArray> m_seals;
    CCRefPtr<CCArray> m_unsealed;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_rows;
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    int m_outAnime = kSceneBack;
    bool m_noticeShowing = false;
};
