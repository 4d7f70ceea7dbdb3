#pragma once
// The host of every menu screen: one layer in its own scene holding the current full screen (tag 1), the
// dialog slot (tag 6) and the other common parts, switching screens by number and leaving for the title,
// battle and story scenes.
//
// Screens are made through a table of screen number -> factory that each screen class registers into;
// a number whose screen is not registered shows one shared blank screen, so navigation works before
// every screen exists. The footer switches are also kept as state, so they read the same when the footer's
// artwork is missing.

#include "CCLayer.h"
#include "CCObject.h"
#include "MissionArgument.h"

class BannerInfo;
class CCScene;
class FooterLayer;
class HeaderLayer;
class MainLayer;
class Qor_MessageLayer;

class MainScene : public CCLayer {
public:
    // Screen numbers; the values are part of every navigation call and the trace.
    enum MainLayerTypes : int {
        kLayerNone = 0,
        kLayerMyPage = 101,
        kLayerReload = 105,
        kLayerQuestParty = 205,
        kLayerSummon = 301,
        kLayerShop = 501,
        kLayerGemShop = 502,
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
    static constexpr int kTagFooter = 2, kZFooter = 4;
    static constexpr int kTagMessageBar = 4, kZMessageBar = 3;
    static constexpr int kTagHeader = 5, kZHeader = 5;
    static constexpr int kTagDialog = 6, kZDialog = 6;
    static constexpr int kTagTouchBlocker = 7, kZTouchBlocker = 7;
    static constexpr int kTagDateChangedDialog = 8, kZDateChangedDialog = 6;
    // A screen switch and a scene change wait this many animation frames.
    static constexpr int kSwitchDelayFrames = 10;

    // Makes the screen of a number for the scene; null when it cannot be made.
    using ScreenFactory = MainLayer* (*)(MainScene* scene);
    // Enters the factory of a screen number (a later one replaces it); false for a null factory. The
    // game's own screens are entered from the list in ScreenTable.cpp before the first look-up.
    static bool registerScreen(int number, ScreenFactory factory);
    // The registered factory of a number, null when none.
    static ScreenFactory screenFactory(int number);
    // A registration for a scope: the number's earlier factory (or none) is back when it ends, so a test
    // that stands its own screen in for a game screen leaves the table as it found it.
    class ScopedScreen {
    public:
        ScopedScreen(int number, ScreenFactory factory);
        ~ScopedScreen();
        ScopedScreen(const ScopedScreen&) = delete;
        ScopedScreen& operator=(const ScopedScreen&) = delete;
        bool registered() const { return m_registered; }

    private:
        int m_number;
        ScreenFactory m_previous;
        bool m_registered;
    };

    // A new engine scene holding a new main scene (z 0); null when either cannot be made.
    static CCScene* scene();
    static MainScene* create();
    [[nodiscard]] bool init() override;

    // --- the dialog slot ------------------------------------------------------------------------------------
    // The dialog trace line is written here for a layer that does not write its own (the UI kit's dialogs
    // and popups do), so each opened dialog gives one line.
    void addDialog(CCLayer* layer);
    // The child at tag 6 when it is a layer, else null.
    CCLayer* getDialog();
    void removeDialog();
    int getDialogZOrder() const { return kZDialog; }

    // --- common parts ---------------------------------------------------------------------------------------
    // The touch blocker swallows every touch while the screen's touch is off.
    void setAllTouchEnabled(bool enabled);
    bool isAllTouchEnabled() const { return m_allTouchEnabled; }
    // The header's touch.
    void setHeaderEnabled(bool enabled);
    bool isHeaderEnabled() const { return m_headerEnabled; }
    // When disabling with dim the footer is drawn at half brightness.
    void setFooterEnabled(bool enabled, bool dim);
    bool isFooterEnabled() const { return m_footerEnabled; }
    bool isFooterDimmed() const { return m_footerDimmed; }
    // Shows or hides the header (its materials panel built again) with its touch, and the message bar.
    void setCommonPartsVisible(bool visible);
    bool isCommonPartsVisible() const { return m_commonPartsVisible; }
    // The footer's taps go to the target's selector (with the screen number as a CCInteger) instead of
    // switching, until the next switch.
    void addFooterInterruptHandler(CCObject* target, SEL_CallFuncO selector);
    // Which footer buttons the tutorial step leaves live.
    void setTutorialFooterState(int step);
    // The child at tag 2; null when the footer could not be made.
    FooterLayer* getFooter();

    // The message bar at tag 4; null when it could not be made.
    Qor_MessageLayer* getMessageBar();
    // Plays the bar's opening when it is closed, its closing when it is open.
    void OpenQorMessage();
    void CloseQorMessage();

    // --- screens --------------------------------------------------------------------------------------------
    // Switches to the screen: nothing when it is the current one and force is false, or when the number
    // has no screen (logged); otherwise the shown screen animates out while touches are blocked, and the
    // load follows kSwitchDelayFrames later.
    void prepareMainLayer(int number, bool force = false);
    // Replaces the shown screen by a new one of the current number (the blank screen when that number's
    // class is not registered), plays its music, gives it its background and starts its opening.
    void loadMainLayer();
    int getCurrentLayer() const { return m_currentLayer; }
    void setCurrentLayer(int number) { m_currentLayer = number; }
    int getPreviousLayer() const { return m_previousLayer; }
    bool isSwitching() const { return m_switching; }
    // The child at tag 1 when it is a screen.
    MainLayer* getMainLayer();
    // The child at tag 5; null when the header could not be made.
    HeaderLayer* getHeader();

    // Leaves the main scene kSwitchDelayFrames later for the scene of the kind; a kind outside 1 to 4 is
    // logged and ignored.
    void prepareChangeScene(int kind);
    void changeScene(CCNode* node);
    int getSceneType() const { return m_sceneType; }

    // --- music, the date check and banners -------------------------------------------------------------
    void playBgm(int group);
    // Opens the date-changed notice (tag 8) when the server day has changed, the tutorial is over, no
    // switch is running, no notice is open and the shown screen allows it.
    void checkDateChanged();
    // Follows the banner's function: a browser page (true, even when it has no address) or a screen
    // (false); false for an unknown function or a null banner.
    bool clickBanner(BannerInfo* banner);

    // The first screen: the one other scenes asked for on return (home when none).
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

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
    // The gem shop opened over the shop screen of 502.
    void openGemShop(MainLayer* shop);

    int m_previousLayer = kLayerNone;
    int m_currentLayer = kLayerNone;
    int m_sceneType = kSceneNone;
    bool m_sceneChangePending = false;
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
