#pragma once
// The download screen, title layers 3 (resources) and 4 (voices): it owns the download procedure and
// shows its progress with a gauge and a text, a youkai picture with its name and a pager of loading
// tips. Before the download it settles what an interrupted session left (an unfinished quest, a
// continue bought during a battle, a data restore); after it, it fetches the player's data, loads the
// master tables and hands over to the main scene through the transition scene, or straight back into
// the interrupted battle. In tutorial step 12 it first asks about push notifications and the download's
// extent.
//
// Children by tag: 0 the animation "resource_dl_menu", 2 dialogs (z 4), 3 the tip pager (z 2), 101 and
// 102 the arrow buttons (z 3), 103 the tutorial popup, 104 the tutorial's question dialogs (z 4).

#include <string>

#include "AppBillingInitializer.h"
#include "CCArray.h"
#include "CCObject.h"
#include "DownloadLayerProcedure.h"
#include "TitleLayer.h"
#include "TutorialPopup.h"

class BattleInfo;
class CCFlashPlayer;
class CCLabelTTF;
class CCScene;
class CCSprite;
class CharacterInfo;
class CharacterInfos;
class PageScrollLayer;

class DownloadLayer : public TitleLayer,
                      public DownloadScreen,
                      public TutorialPopupCloseCheck,
                      public AppBillingInitializer {
public:
    using DownloadTypes = DownloadProcedure::DownloadTypes;
    static constexpr const char* kAnimation = "resource_dl_menu";
    static constexpr const char* kTipAnimation = "resource_dl_parts_list";
    static constexpr const char* kPictureImage = "100530_out_body.png";
    static constexpr const char* kGaugeBar = "png/parts/default_gauge_bar2.png";
    static constexpr const char* kTutorialYoukaiFile = "json/tutorial_mst_character.enc";
    static constexpr int kPictureCount = 10;
    static constexpr const char* kPictureIds[kPictureCount] = {"100100", "100210", "100260", "100360", "100440",
                                                              "100480", "100510", "100530", "100750", "100770"};
    // The six progress texts; task 2 carries the percentage.
    static constexpr const char* kTaskString[] = {"資料移動中", "資源確認中", "目前進度：%d%%",
                                                  "資源更新中", "資料讀取中", "完成"};
    static constexpr const char* kPreparingText = "準備中";

    enum Scenes : unsigned int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2, kScenePictureIn = 3, kScenePictureOut = 4 };
    enum Symbols : int { kSymbolGauge = 5, kSymbolLeft = 9, kSymbolRight = 10, kSymbolProgress = 12, kSymbolName = 13 };
    enum ChildTags : int {
        kTagAnimation = 0,
        kTagDialog = 2,
        kTagPager = 3,
        kTagLeft = 101,
        kTagRight = 102,
        kTagTutorialPopup = 103,
        kTagTutorialChoice = 104,
    };
    static constexpr int kZDialog = 4;
    static constexpr int kDialogVoicesDone = 821;
    // The tutorial step of the first download; the step the first download leaves.
    static constexpr int kTutorialDownloadStep = 12;
    static constexpr int kTutorialAfterDownloadStep = 13;

    // What a server error's Retry repeats (0: nothing pending).
    enum RetrySteps : int {
        kRetryNone = 0,
        kRetryLastContinue = 1,
        kRetryLoseBattle = 2,
        kRetryLastQuest = 3,
        kRetryAssetList = DownloadProcedure::kRetryAssetList,
        kRetryVoiceList = DownloadProcedure::kRetryVoiceList,
        kRetryAllUserData = 6,
        kRetryRecoveryFlag = 7,
        kRetryVoiceCheck = 8,
    };

    // --- rules -------------------------------------------------------------------------------------------
    // 0 none, 1 check the recorded files, 2 download everything again: the maintenance setting, or 1
    // when that is 0 and the account carries the recovery flag.
    static int restoreModeFor(int maintenanceType, int recoveryFlag);
    // What an unfinished quest becomes, from the restore mode and the checks of the battle-resume file
    // and the save file (0 = usable).
    enum class ResumeChoice { ResumeBattle, LoseBattle, LastQuest };
    static ResumeChoice chooseResume(int restoreMode, int resumeFileCheck, int saveFileCheck);
    // Where the screen hands over once the out-animation ends.
    enum class HandOver { Transition, Battle, Scenario };
    struct HandOverState {
        int tutorialStep = 0;
        bool battleResume = false;
        bool lastQuest = false;
        bool epilogue = false;  // the hub's story has a destination scene and an epilogue script
    };
    static HandOver handOverFor(const HandOverState& state);
    // Steps 12 and 14 become 13 at the hand-over; every other step stays.
    static int tutorialStepAfterDownload(int step);
    // The pager holds tipCount + 2 pages: 0 the last tip, 1..count the tips, count + 1 the first again.
    // A page past either end wraps onto its twin (0 -> count, count + 1 -> 1); no wrapping without tips.
    static int wrapTipPage(int page, int tipCount);
    // The tip a page shows, or -1 when there is none.
    static int tipIndexForPage(int page, int tipCount);

    // The seconds the picture and tip timers follow (wall-clock seconds unless a test sets another;
    // null restores them).
    static void setClock(double (*clock)());

    // Null when the animation cannot be loaded.
    static DownloadLayer* create(TitleScene* scene, DownloadTypes type);
    [[nodiscard]] bool init(TitleScene* scene, DownloadTypes type);

    void onEnter() override;
    void onExit() override;

    DownloadProcedure* getProcedure() const { return m_procedure.get(); }
    DownloadTypes getDownloadType() const { return m_type; }
    int getRetryStep() const { return m_retryStep; }
    int getProgressTask() const { return m_procedure->getProgressTask(); }
    int getTipPage() const { return m_tipPage; }
    unsigned getTipCount() const { return m_tips ? m_tips->count() : 0; }
    const std::string& getPictureId() const { return m_pictureId; }
    bool isPictureLoading() const { return m_pictureLoading; }
    bool isBattleResume() const { return m_battleResume; }
    bool isLastQuest() const { return m_lastQuest; }
    CCSprite* getGauge() const { return m_gauge; }
    CCLabelTTF* getProgressLabel() const { return m_progressLabel; }

    // --- the road ---------------------------------------------------------------------------------------------
    void initResourceDownload();
    void checkResumeData();
    void endRequestGetLastQuest(CCObject* reply);
    void loseUnreadableBattle(const char* purpose);
    void endRequestLoseBattle(CCObject* reply);
    void endRequestGetLastContinueSeq(CCObject* reply);
    void endRequestAllUserData(CCObject* reply);
    void endRequestResetRecoveryFlag(CCObject* reply);
    // Repeats the step a server error named; the retry step is cleared first.
    void retry(int step);
    // The first download's answers: where the resources live (stop when that folder cannot be
    // prepared), then a full download asks the server for the voices first, a basic one starts at once.
    void setDownloadType(bool full, bool saveSd);
    void endRequestVoiceCheck(CCObject* reply);
    // The resources' road from the move on, once the tutorial's questions are answered.
    void startRecourceDL();
    bool isDownloadPending() const { return m_pendingDownload; }
    void gotoMain();
    void setRankingFlagToBattleInfo();
    // The page moves by delta (arrows, the tip timer) with wrapping and a slide.
    void turnTipPage(int delta);

    // The procedure's step names, as the screen's own.
    void compareVersion() { m_procedure->compareVersion(); }
    void endRequestAssetList(CCObject* reply) { m_procedure->endRequestAssetList(reply); }
    static bool setClientVersionZero(bool deleteInfos) { return DownloadProcedure::setClientVersionZero(deleteInfos); }

    // --- DownloadScreen ---------------------------------------------------------------------------------------
    void showDownloadDialog(int dialogType) override;
    void showServerError(ServerObject* reply, int retryStep) override;
    void showNoFileDialog() override;
    void onAssetsDownloaded() override;
    void onResourcesMoved() override;
    void onMasterLoaded() override;

    void closeFinishCallback2(CCNode* node) override;

protected:
    DownloadLayer() = default;
    ~DownloadLayer() override = default;

private:
    void createLayer();
    void createTipPager();
    void fillWaitScene();
    // The gauge, the progress text and the youkai's name, into the waiting scene each time it shows.
    void fillWaitParts();
    // Every few seconds the next youkai's picture: loaded, then the picture scenes out and in.
    void nextPicture();
    void pictureLoaded(CCObject* texture);
    void pictureOutEnded(CCNode* node);
    void pictureInEnded(CCNode* node);
    void billingInitialized(CCObject* code);
    // The shown youkai's row of the tutorial table, or null.
    CharacterInfo* pictureInfo() const;
    void showPicture();
    void waitBillingFinish(float);
    void sceneInEnded(CCNode* node);
    void sceneOutEnded(CCNode* node);
    void afterDelay(float seconds, SEL_SCHEDULE selector);
    void listStepLater(float);
    void gotoMainLater(float);
    void update(float dt) override;
    void showProgress();
    void onArrow(CCNode* node, void* state);
    void onPagerPage(CCObject* page);
    void closeToTitle(CCNode* node, void* state);
    void retryPressed(CCNode* node, void* state);
    void listStepRetry(CCNode* node, void* state);
    void voicesDoneClosed(CCNode* node, void* state);
    void removeDialog();
    // A dialog at tag 2; null when the animation cannot be loaded.
    class DialogLayer* newDialog();
    void startHandOver(CCScene* next, float fade);
    void startUpdates();
    // The tutorial's questions, one after the other, as child 104.
    void showTutorialChoice(class TutorialChoiceDialog* dialog, SEL_CallFuncN answered);
    void pushNotifyAnswered(CCNode* node);
    void downloadTypeAnswered(CCNode* node);

    DownloadTypes m_type = DownloadProcedure::kDownloadResources;
    CCRefPtr<DownloadProcedure> m_procedure;
    CCRefPtr<CCArray> m_tips;
    CCRefPtr<CharacterInfos> m_tutorialYoukai;
    CCRefPtr<BattleInfo> m_lastQuestInfo;
    // Children of this layer's subtree, not retained.
    CCFlashPlayer* m_player = nullptr;
    PageScrollLayer* m_pager = nullptr;
    CCSprite* m_gauge = nullptr;
    CCLabelTTF* m_progressLabel = nullptr;
    int m_retryStep = kRetryNone;
    int m_restoreMode = 0;
    bool m_battleResume = false;
    bool m_lastQuest = false;
    bool m_pendingDownload = false;
    bool m_downloadStarted = false;
    bool m_handingOver = false;
    int m_pictureIndex = 0;
    std::string m_pictureId;
    double m_pictureTimer = 0;
    bool m_pictureLoading = false;
    bool m_billingReady = false;
    int m_tipPage = 0;
    double m_tipTimer = 0;
    double m_lastTime = 0;
    float m_gaugeWidth = 0;
};
