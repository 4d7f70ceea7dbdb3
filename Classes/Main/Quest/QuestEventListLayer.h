#pragma once
// The special quests open now (screen 207), one banner row each, with the way to the sealed quests. A
// limited quest leaves the list once one of its stages is cleared. Arriving after a battle, the notices
// the battle left come first, one at a time.

#include <vector>

#include "CCArray.h"
#include "MainLayer.h"
#include "QuestDataArray.h"
#include "SpecialQuestInfos.h"
#include "TouchListLayer.h"

class CCFlashPlayer;

class QuestSpecialLayer : public MainLayer {
public:
    static constexpr int kScreen = 207;
    static constexpr const char* kAnimation = "y_quest";
    enum QuestAnimeTypes : int { kSceneIn = 12, kSceneWait = 13, kSceneOut = 14 };
    static constexpr int kSymbolBack = 3, kSymbolRemoved = 4, kSymbolSealed = 5, kCharmSymbol = 14;
    static constexpr int kTagPlayer = 0, kTagList = 1, kTagBack = 2, kTagSealed = 3, kTagNotice = 5, kTagFirstRow = 101,
                         kTagCharm = 900;
    static constexpr int kZList = 1, kZNotice = 2;
    static constexpr float kListX = 10, kListY = 160, kListWidth = 620, kListHeight = 750, kListMargin = 20;
    static constexpr int kListOutFrames = 8;
    static constexpr int kTopScreen = 201, kDetailScreen = 208, kSealsScreen = 209;
    static constexpr const char* kBackPicture = "png/button/btn_return.png";
    static constexpr const char* kSealedPicture = "png/button/btn_sealed.png";
    static constexpr const char* kBondAnimation = "kizuna_open";
    static constexpr int kBondJingle = 8;

    static QuestSpecialLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;

    // The quests listed: the active ones, a limited one only until one of its stages is cleared.
    static CCArray* listedQuests(SpecialQuestInfos* quests, QuestDataArray* records);

    void createSpecialQuestList();
    void changeSceneIndex(QuestAnimeTypes type);
    void checkClearEffect();
    void endAnimeCharm(CCNode* charm);
    void onSpecialQuestButtonCallBack(CCNode* node, void* state);
    void onSealedButtonCallBack(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void onClickDialogCloseButtonCallBack(CCNode* node, void* state);
    void onNoticeClosed();
    void endBondNotice(CCNode* node);
    void setAllTouchEnabled(CCArray* buttons, bool enabled);

    CCArray* getDisplayQuests() const { return m_display.get(); }
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    CCArray* getBtnAreaGroup() const { return m_rows.get(); }
    TouchListLayer* getList();
    CCFlashPlayer* getPlayer();

protected:
    QuestSpecialLayer() = default;
    ~QuestSpecialLayer() override = default;

private:
    void setButtonsEnabled(bool enabled);
    bool touchPhase(void* state);

    CCRefPtr<SpecialQuestInfos> m_quests;
    CCRefPtr<QuestDataArray> m_records;
    CCRefPtr<CCArray> m_display;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_rows;
    std::vector<std::vector<int>> m_charms;
    std::vector<int> m_charmIndex;
    bool m_noticeShowing = false;
};
