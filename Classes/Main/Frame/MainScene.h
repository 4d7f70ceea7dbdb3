#pragma once
// The host of every menu screen: one layer in its own scene holding the current full screen (tag 1), the
// dialog slot (tag 6) and the other common parts, switching screens by number and leaving for the title,
// battle and story scenes.
//
// So far the part the UI kit and the screens stand on: the screen numbers, the dialog slot, the footer
// and header switches (kept as state until the footer and header exist), the screen switch with its
// delay and touch block, and the change to the title scene. Screens are not created yet: loadMainLayer
// builds none, and the battle and story scene kinds are refused with a message.

#include "CCLayer.h"
#include "CCObject.h"
#include "MissionArgument.h"

class CCScene;
class MainLayer;

class MainScene : public CCLayer {
public:
    // Screen numbers; the values are part of every navigation call and the trace.
    enum MainLayerTypes : int {
        kLayerNone = 0,
        kLayerMyPage = 101,
        kLayerReload = 105,
        kLayerQuestParty = 205,
        kLayerSummon = 301,
        kLayerFaceSetOnly = 901,
    };
    // What prepareChangeScene leaves for.
    enum SceneTypes : int {
        kSceneNone = 0,
        kSceneTitle = 1,
        kSceneBattle = 2,
        kSceneBattleResume = 3,
        kSceneScenario = 4,
    };

    // Children by tag (tags and z orders are how screens and dialogs find each other).
    static constexpr int kTagMainLayer = 1, kZMainLayer = 1;
    static constexpr int kTagDialog = 6, kZDialog = 6;
    static constexpr int kTagTouchBlocker = 7, kZTouchBlocker = 7;
    static constexpr int kTagDateChangedDialog = 8, kZDateChangedDialog = 6;
    // A screen switch and a scene change wait this many animation frames.
    static constexpr int kSwitchDelayFrames = 10;

    // A new engine scene holding a new main scene (z 0); null when either cannot be made.
    static CCScene* scene();
    static MainScene* create();
    [[nodiscard]] bool init() override;

    // --- the dialog slot ------------------------------------------------------------------------------------
    void addDialog(CCLayer* layer);
    // The child at tag 6 when it is a layer, else null.
    CCLayer* getDialog();
    void removeDialog();
    int getDialogZOrder() const { return kZDialog; }

    // --- common parts ---------------------------------------------------------------------------------------
    // The touch blocker swallows every touch while the screen's touch is off.
    void setAllTouchEnabled(bool enabled);
    bool isAllTouchEnabled() const { return m_allTouchEnabled; }
    void setHeaderEnabled(bool enabled) { m_headerEnabled = enabled; }
    bool isHeaderEnabled() const { return m_headerEnabled; }
    // When disabling with dim the footer is drawn at half brightness.
    void setFooterEnabled(bool enabled, bool dim);
    bool isFooterEnabled() const { return m_footerEnabled; }
    bool isFooterDimmed() const { return m_footerDimmed; }
    void setCommonPartsVisible(bool visible) { m_commonPartsVisible = visible; }
    bool isCommonPartsVisible() const { return m_commonPartsVisible; }

    // --- screens --------------------------------------------------------------------------------------------
    // Switches to the screen: nothing when it is the current one and force is false; otherwise the shown
    // screen animates out while touches are blocked, and the load follows kSwitchDelayFrames later.
    void prepareMainLayer(int number, bool force = false);
    // Removes the shown screen and lifts the touch block; the new screen is not built yet.
    void loadMainLayer();
    int getCurrentLayer() const { return m_currentLayer; }
    void setCurrentLayer(int number) { m_currentLayer = number; }
    int getPreviousLayer() const { return m_previousLayer; }
    bool isSwitching() const { return m_switching; }
    // The child at tag 1 when it is a screen.
    MainLayer* getMainLayer();

    // Leaves the main scene kSwitchDelayFrames later for the scene of the kind.
    void prepareChangeScene(int kind);
    void changeScene(CCNode* node);
    int getSceneType() const { return m_sceneType; }

    // --- hand-over values ------------------------------------------------------------------------------------
    virtual CCObject* getArgs() { return m_args; }
    virtual void setArgs(CCObject* args) { m_args = args; }
    virtual bool getIsFromMission() { return m_isFromMission; }
    virtual void setIsFromMission(bool fromMission) { m_isFromMission = fromMission; }
    virtual MissionArgument* getMissionArgs() { return m_missionArgs; }
    virtual void setMissionArgs(MissionArgument* args) { m_missionArgs = args; }

protected:
    MainScene() = default;
    ~MainScene() override = default;

private:
    // Runs a delay of kSwitchDelayFrames animation frames, then the selector.
    void runAfterSwitchDelay(SEL_CallFuncN selector);
    void loadMainLayerAfterDelay(CCNode* node);

    int m_previousLayer = kLayerNone;
    int m_currentLayer = kLayerNone;
    int m_sceneType = kSceneNone;
    bool m_switching = false;
    bool m_allTouchEnabled = true;
    bool m_headerEnabled = true;
    bool m_footerEnabled = true;
    bool m_footerDimmed = false;
    bool m_commonPartsVisible = true;
    bool m_isFromMission = false;
    CCRefPtr<CCObject> m_args;
    CCRefPtr<MissionArgument> m_missionArgs;
};
