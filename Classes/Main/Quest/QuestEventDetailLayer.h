#pragma once
// The stages of the chosen special quest (screen 208), under its ranking banner or its entry conditions;
// a quest chosen from the sealed list plays its own scenes. Touching a stage runs the start checks and
// leads to the helper choice. Arriving after a battle, the notices the battle left come first, then the
// ranking rewards it earned, one dialog each.

#include <vector>

#include "CCArray.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "QuestDataArray.h"
#include "RankingInfo.h"
#include "SpecialQuestInfo.h"
#include "TouchListLayer.h"

class CCFlashPlayer;

class QuestDetailSpecialLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 208;
    static constexpr const char* kAnimation = "y_quest";
    enum QuestAnimeTypes : int { kAnimeIn = 0, kAnimeWait = 1, kAnimeOut = 2 };
    static constexpr int kTagPlayer = 0, kTagList = 1, kTagBack = 2, kTagRanking = 3, kTagHPShop = 4, kTagYoukaiOver = 5,
                         kTagDialog = 6, kTagFirstRow = 101, kTagCharm = 900;
    static constexpr int kZList = 1, kZHPShop = 2, kZYoukaiOver = 3, kZDialog = 4;
    static constexpr int kCharmSymbol = 13;
    static constexpr float kListX = 10, kListY = 160, kListWidth = 620, kListMargin = 20;
    static constexpr float kListHeight = 750, kListHeightWithHead = 660;
    static constexpr int kListOutFrames = 8;
    static constexpr int kSpecialScreen = 207, kSealsScreen = 209, kHelperScreen = 203, kRankingScreen = 701;
    static constexpr int kDialogOverMaxStamina = 255, kBondJingle = 8;
    static constexpr const char* kBackPicture = "png/button/btn_return.png";
    static constexpr const char* kBondAnimation = "kizuna_open";

    static QuestDetailSpecialLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void closeFinishCallback(CCNode* node) override;

    // The scenes and symbols of the normal and the sealed form.
    int getInAnimeType() const { return m_sealed ? 27 : 15; }
    int getWaitAnimeType() const { return m_sealed ? 28 : 16; }
    int getOutAnimeType() const { return m_sealed ? 29 : 17; }
    int getTitleIndex() const { return m_sealed ? 4 : 3; }
    int getBtnReturnIndex() const { return m_sealed ? 3 : 2; }
    int getSelectBarIndex() const { return m_sealed ? 5 : 4; }
    int getConditionIndex() const { return 6; }
    int getRankingIndex() const { return 5; }
    // A kitan stage is open when it is the first, is cleared, or follows a cleared one.
    static bool kitanOpen(int index, int status, int previousStatus);

    void createSpecialQuestDetailList();
    void changeSceneIndex(QuestAnimeTypes type);
    void checkClearEffect();
    void endAnimeCharm(CCNode* charm);
    void endBondNotice(CCNode* node);
    void onSpecialQuestButtonCallBack(CCNode* node, void* state);
    void onRankingButtonCallBack(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void onClickBtnCloseDialogCallBack(CCNode* node, void* state);
    void onClosedDialogCallBack();
    void onCloseYoukaiOverDialogCallBack();
    void setAllTouchEnabled(CCArray* buttons, bool enabled);

    SpecialQuestInfo* getQuest() const { return m_quest; }
    RankingInfo* getRanking() const { return m_ranking; }
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    CCArray* getBtnAreaGroup() const { return m_rows.get(); }
    TouchListLayer* getList();
    CCFlashPlayer* getPlayer();

protected:
    QuestDetailSpecialLayer() = default;
    ~QuestDetailSpecialLayer() override = default;

private:
    void setButtonsEnabled(bool enabled);
    bool touchPhase(void* state);
    void startChecks(int index);
    void goBack();

    CCRefPtr<SpecialQuestInfo> m_quest;
    CCRefPtr<QuestDataArray> m_records;
    CCRefPtr<RankingInfo> m_ranking;
    CCRefPtr<CCObject> m_conditions;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_rows;
    // Every row of the list; m_rows holds those that take touches.
    CCRefPtr<CCArray> m_listRows = CCArray::create();
    std::vector<int> m_charms;
    std::vector<int> m_charmIndex;
    bool m_sealed = false;
    bool m_noticeShowing = false;
};
