#pragma once
// The stages of the area chosen on the quest top (screen 202): the area's detail map with a marker per
// stage, the strip of stage buttons, and the row of the stage in the middle of the strip. Touching the
// row or its button runs the start checks and leads to the helper choice. Arriving after a battle, the
// notices of what the battle opened play first.

#include <string>
#include <vector>

#include "CCArray.h"
#include "MainLayer.h"
#include "NormalQuestInfo.h"
#include "NormalQuestMapInfo.h"
#include "PopupLayer.h"
#include "QuestDataArray.h"
#include "QuestUtil.h"

class AreaScrollLayer;
class CCFlashPlayer;
class CCFlashSprite;
class NormalQuestDetailInfo;

class QuestDetailNormalLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 202;
    static constexpr const char* kAnimation = "y_quest";
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;
    static constexpr int kSymbolMap = 1, kSymbolBack = 2, kSymbolTitle = 3;
    static constexpr int kTagPlayer = 0, kTagStrip = 1, kTagBack = 2, kTagCat = 5, kTagRowLayer = 6, kTagNotice = 7,
                         kTagDialog = 8, kTagYoukaiOver = 9, kTagHPShop = 10, kTagFirstStage = 201,
                         kTagFirstMarker = 301, kTagRow = 401;
    static constexpr int kZStrip = 3, kZRow = 4, kZPopup = 10;
    static constexpr float kRowX = 10, kRowY = 630, kRowWidth = 620, kRowHeight = 200;
    static constexpr float kCatLift = 50, kMove = 0.5f;
    static constexpr const char* kBossPicture = "png/quest/icon_boss.png";
    static constexpr const char* kBackPicture = "png/button/btn_return.png";
    static constexpr int kTopScreen = 201, kHelperScreen = 203;
    static constexpr int kDialogOverMaxStamina = 255;
    static constexpr int kClearJingle = 6;
    // The notices a battle can leave, in the order they play: the flag's animation each.
    static constexpr const char* kCompAnimation = "comp_youkai";
    static constexpr const char* kClearAnimation = "clear_area";
    static constexpr const char* kNewAreaAnimation = "newarea_open";
    static constexpr const char* kBondAnimation = "kizuna_open";

    static QuestDetailNormalLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void closeFinishCallback(CCNode* node) override;

    void onStageButtonCallBack(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void onStageChangeCallBack();
    // Plays the next notice the battle left (its flag cleared) or, with none left, turns the buttons on.
    void checkClearEffect();
    void endClearEffect(CCNode* node);
    void onDialogOk(CCNode* node, void* state);
    void onDialogClose();

    // The stage buttons' picture state: 2 locked, else 3 with an open experience campaign, else the status.
    static int buttonState(int status, bool campaign);

    int getStageIndex() const { return m_stageIndex; }
    NormalQuestInfo* getArea() const { return m_area; }
    CCFlashPlayer* getPlayer();
    AreaScrollLayer* getStrip();
    TouchSprite* getRow();
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    CCArray* getBtnAreaGroup() const { return m_areaButtons.get(); }

protected:
    QuestDetailNormalLayer() = default;
    ~QuestDetailNormalLayer() override = default;

private:
    void changeSceneIndex(int scene);
    void createWaitScene();
    void createStageParts();
    void createRow(bool slide);
    void startChecks();
    void setButtonsEnabled(bool enabled);
    CCPoint markerPlace(int index);
    bool dialogOpen();

    CCRefPtr<NormalQuestMapInfo> m_map;
    CCRefPtr<NormalQuestInfo> m_area;
    CCRefPtr<QuestDataArray> m_records;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_areaButtons;
    int m_stageIndex = 0;
    bool m_noticeShowing = false;
};
