#pragma once
// The bond quests not cleared yet (screen 206), in the stored sort order, each row built when it scrolls
// into view. The records are placed one by one, each before the first placed record it goes before under
// the chosen sort key, ties broken by the attribute key and then the youkai key, so records equal under
// all three keep their order. Touching a row runs the start checks and leads to the helper choice.

#include "CCArray.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "TouchListLayer.h"

class CCFlashPlayer;

class QuestDetailKizunaLayer : public MainLayer, public PopupLayerCloseCheck, public TouchListLayerWasExposedDelegate {
public:
    static constexpr int kScreen = 206;
    static constexpr const char* kAnimation = "y_quest";
    static constexpr int kSceneIn = 6, kSceneWait = 7, kSceneOut = 8;
    static constexpr int kSymbolBack = 2, kSymbolSort = 3;
    static constexpr int kTagPlayer = 0, kTagList = 1, kTagBack = 2, kTagSort = 3, kTagNotice = 5, kTagDialog = 6,
                         kTagYoukaiOver = 7, kTagHPShop = 8, kTagSortPopup = 9, kTagFirstRow = 101;
    // The row's player inside its button.
    static constexpr int kTagRowPlayer = 8;
    static constexpr int kZList = 1, kZPopup = 10;
    static constexpr float kListX = 10, kListY = 160, kListWidth = 620, kListHeight = 750, kListMargin = 20;
    static constexpr int kTopScreen = 201, kHelperScreen = 203;
    static constexpr int kDialogOverMaxStamina = 255, kClearJingle = 6;
    static constexpr const char* kBondAnimation = "kizuna_open";
    static constexpr const char* kBackPicture = "png/button/btn_return.png";
    // The tie-breaking sort keys: attribute, then the youkai's id.
    static constexpr int kSortTypeAttribute = 606;
    static constexpr int kSortTypeCharacterId = 608;

    // In the manner of the records' compare: 0 when a goes before b, 1 after, 2 a tie.
    using Compare = int (*)(CCObject* a, CCObject* b, int sortType);

    // Without a scene the screen only orders records.
    static QuestDetailKizunaLayer* create(MainScene* scene = nullptr);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void closeFinishCallback(CCNode* node) override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;

    // Orders the bond-quest records for display (retained as the sorted records), by the records' own
    // compare (QuestData::compare) unless another was set.
    void sort(int sortType);
    virtual CCArray* getSortedRecords() const { return m_sortedRecords; }
    // The records to order: CCArray of bond-quest records; retained.
    virtual CCArray* getRecords() const { return m_records; }
    virtual void setRecords(CCArray* v) { m_records = v; }
    void setCompare(Compare compare) { m_compare = compare; }

    // The insertion order itself: a new autoreleased array; the input is not changed.
    static CCArray* sortRecords(CCArray* records, int sortType, Compare compare);

    // Plays the new-bond-quest notice once (its flag cleared) or, with none, turns the buttons on.
    void checkClearEffect();
    void endClearEffect(CCNode* node);
    void onRowCallBack(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void onSortButtonCallBack(CCNode* node, void* state);
    void onSortChosen(CCNode* node, void* state);
    void onSortClosed();
    void onDialogOk(CCNode* node, void* state);
    void onDialogClose();

    CCArray* getBtnGroup() const { return m_buttons.get(); }
    CCArray* getBtnAreaGroup() const { return m_rows.get(); }
    TouchListLayer* getList();

protected:
    QuestDetailKizunaLayer();
    ~QuestDetailKizunaLayer() override = default;

private:
    void createList();
    void setButtonsEnabled(bool enabled);
    bool dialogOpen();
    CCFlashPlayer* getPlayer();

    CCRefPtr<CCArray> m_records;
    CCRefPtr<CCArray> m_sortedRecords;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_rows;
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    Compare m_compare;
    bool m_noticeShowing = false;
};
