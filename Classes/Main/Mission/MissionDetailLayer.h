#pragma once
// The mission detail (screen 104): the open missions of one group as a list. A cleared mission's row
// takes its reward (after checking the player's limits), an uncleared one leads to where it can be
// done; the reward and over-limit popup and the error dialogs sit over the list.
//
// Children by tag: 0 the animation, 2 the list (z 1), 3 a dialog (z 2), 5 the popup (z 3).

#include <vector>

#include "CCArray.h"
#include "MainLayer.h"
#include "MissionArgument.h"
#include "MissionInfo.h"
#include "MissionStatusAll.h"
#include "MissionTypes.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class DialogLayer;
class MissionPopupLayer;
class MissionResult;
class TouchListLayer;

class MissionDetailLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 104;
    static constexpr const char* kAnimation = "mission_menu";
    static constexpr const char* kRowAnimation = "mission_parts_list";
    static constexpr int kTagPlayer = 0;
    static constexpr int kTagList = 2, kZList = 1;
    static constexpr int kTagDialog = 3, kZDialog = 2;
    static constexpr int kTagBlocking = 4;
    static constexpr int kTagPopup = 5, kZPopup = 3;
    static constexpr int kTagReturn = 100;
    static constexpr int kTagFirstRow = 101;
    static constexpr int kSymbolReturn = 2;
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    // The list's place and spacing.
    static constexpr float kListMargin = 20;
    static constexpr float kListX = 10, kListY = 160, kListWidth = 620, kListHeight = 750;
    // Rows: scene 0 of the row animation, the "new" mark its scene 6.
    static constexpr int kRowScene = 0, kNewMarkScene = 6;
    static constexpr int kRowBase = 0, kRowNewMark = 2, kRowCleared = 3, kRowDescription = 4, kRowIcon = 5,
                         kRowProgress = 6, kRowReward = 7, kRowName = 8;
    static constexpr int kRowFont = 1, kProgressFont = 1;
    static constexpr float kNameSize = 24, kDescriptionSize = 22, kRewardSize = 24;
    // The setting that holds the address of the game's social page.
    static constexpr const char* kSocialPageSetting = "mission.social_page_url";

    // The in, waiting and out scenes of a group.
    struct Scenes {
        int in, wait, out;
    };
    static Scenes scenesOf(MissionTypes group);

    static MissionDetailLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void animeIn() override;
    void animeOut() override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void onEnter() override;
    void onExit() override;

    // A closed child goes.
    void closeFinishCallback(CCNode* node) override;

    void endRequestMissionComplete(CCObject* reply);
    void endRequestReviewWrite(CCObject* reply);
    void endRequestMissionFB(CCObject* reply);

    MissionTypes getGroup() const { return m_group; }
    MissionStatusAll* getStatus() const { return m_status.get(); }
    const std::vector<CCRefPtr<MissionInfo>>& getCurrentMissions() const { return m_current; }
    MissionInfo* getHandledMission() const { return m_handled.get(); }
    TouchListLayer* getList();
    MissionPopupLayer* getPopup();
    DialogLayer* getDialog();
    CCArray* getRowButtons() const { return m_rowButtons.get(); }
    CCArray* getScreenButtons() const { return m_screenButtons.get(); }

protected:
    MissionDetailLayer() = default;
    ~MissionDetailLayer() override = default;

private:
    CCFlashPlayer* getPlayer();
    // The list again from the status as it is now.
    void rebuildList();
    // The current missions from the status, and a row for each.
    CCArray* makeRows();
    TouchSprite* makeRow(MissionInfo* mission, int index);
    MissionStatus* statusOf(MissionInfo* mission) const;
    void setButtonsEnabled(bool enabled);

    void rowPressed(CCNode* node, void* state);
    void returnPressed(CCNode* node, void* state);
    void takeReward(MissionInfo* mission);
    void goTo(MissionInfo* mission);
    void applyReward(MissionResult* result);
    void openPopup(int type, const std::vector<int>& overNum);
    void popupClosed();
    // The server-error dialog: with reload Close and Reload, else one close button.
    void openErrorDialog(ServerObject* reply, bool reload);
    void dialogClose(CCNode* node, void* state);
    void dialogReload(CCNode* node, void* state);
    void dialogClosed();
    void dialogClosedToReload();
    void enteredForeground(CCObject* object);
    void rebuildAfterForeground(float dt);

    CCRefPtr<MissionArgument> m_argument;
    CCRefPtr<MissionStatusAll> m_status;
    CCRefPtr<CCDictionary> m_groupStatuses;
    std::vector<CCRefPtr<MissionInfo>> m_current;
    CCRefPtr<MissionInfo> m_handled;
    MissionTypes m_group = MissionTypes::Main;
    Scenes m_scenes{3, 4, 5};
    CCRefPtr<CCArray> m_screenButtons;
    CCRefPtr<CCArray> m_rowButtons;
};
