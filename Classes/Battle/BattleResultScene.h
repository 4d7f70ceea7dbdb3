#pragma once
// The scene after a quest's battle. It reports the outcome the battle left in the hub (a win with the
// after-battle status list, or a loss), merges the reward reply into the player's records, plays the
// reward panels one after another under a per-frame phase machine the player steps with taps (party
// experience and bond, player experience, clear notices, acquired youkai, materials, the ranking score,
// the friend request to the helper's owner), refreshes the player's data and changes scene: to the main
// scene, the after-battle story, or the tutorial story after the two scripted tutorial battles (saved
// tutorial steps 7 and 10, which make no report and no refresh).
//
// A report or refresh that fails shows the error dialog and is sent again after it closes, without limit;
// the resume and save files are removed only once the report was accepted.
//
// Children by tag (z): 0 the panels' animation (0); 1 new-bond-quest popup (1); 2 player level-up popup
// (2); 3 stamina popup (3); 4, 5 the clear notices (4, 5); 6 the new youkai's card effect (6); 7 its
// detail page (7); 8 the error dialog (9); 9 the ranking grade (6); 707 the tutorial speech (9); 708 the
// busy overlay (8).

#include <string>
#include <vector>

#include "BattleResult.h"
#include "BattleResultRules.h"
#include "CCArray.h"
#include "CCLayer.h"
#include "PopupLayer.h"
#include "TutorialPopup.h"

class BattleInfo;
class CCFlashPlayer;
class CCScene;
class MyCharacter;
class MyPartyDetail;
class PlayerInfo;

class BattleResultScene : public CCLayer, public PopupLayerCloseCheck, public TutorialPopupCloseCheck {
public:
    enum ChildTags : int {
        kTagMenu = 0,
        kTagBondQuestPopup = 1,
        kTagLevelUpPopup = 2,
        kTagStaminaPopup = 3,
        kTagFirstNotice = 4,
        kTagSecondNotice = 5,
        kTagCardEffect = 6,
        kTagDetail = 7,
        kTagErrorDialog = 8,
        kTagGrade = 9,
        kTagTutorial = 707,
        kTagProceed = 708,
    };
    // The scenes of the panels' animation.
    enum MenuAnimeTypes : int {
        kMenuPartyIn = 0,
        kMenuPartyShown = 1,
        kMenuPartyOut = 2,
        kMenuPlayerIn = 3,
        kMenuPlayerShown = 4,
        kMenuPlayerOut = 5,
        kMenuAcquiredIn = 6,
        kMenuAcquiredShown = 7,
        kMenuMaterialsIn = 8,
        kMenuMaterialsShown = 9,
        kMenuAcquiredOut = 10,
        kMenuFriendQuestionIn = 11,
        kMenuFriendQuestionShown = 12,
        kMenuFriendQuestionOut = 13,
        kMenuFriendSentIn = 14,
        kMenuFriendSentShown = 15,
        kMenuFriendSentOut = 16,
        kMenuFriendFailedIn = 17,
        kMenuFriendFailedShown = 18,
        kMenuFriendFailedOut = 19,
        kMenuRankingIn = 20,
        kMenuRankingShown = 21,
        kMenuRankingOut = 22,
        kMenuGradeIn = 23,
        kMenuGradeShown = 24,
        kMenuGradeOut = 25,
    };
    // The scenes of the item animation.
    enum PartsListAnimeTypes : int {
        kPartsLevelUp = 0,
        kPartsBondLevelUp = 2,
        kPartsWaiting = 4,
        kPartsReveal = 5,
        kPartsWaitingRare = 6,
        kPartsRevealRare = 7,
        kPartsRevealed = 8,
    };
    // The scenes of the popup animation.
    enum PopupAnimeTypes : int {
        kPopupBondQuestIn = 0,
        kPopupBondQuestShown = 1,
        kPopupStaminaIn = 3,
        kPopupStaminaShown = 4,
        kPopupFirstNotice = 5,
        kPopupSecondNotice = 7,
        kPopupLevelUpIn = 11,
        kPopupLevelUpAfter = 13,
    };
    using NoticeTypes = battleresult::NoticeTypes;

    static constexpr const char* kMenuAnimation = "battle_result_menu";
    static constexpr const char* kPopupAnimation = "battle_result_popup";
    static constexpr const char* kPartsAnimation = "battle_result_parts_list";
    static constexpr const char* kCountSound = "se/se_10.mp3";
    static constexpr const char* kWinMusic = "jingle_03";
    static constexpr const char* kTutorialText = "result1-1";
    // The ranking panel's bonus titles: the species and the attribute row.
    static constexpr const char* kSpeciesTitlePicture = "png/parts/rank_event_result10.png";
    static constexpr const char* kAttributeTitlePicture = "png/parts/rank_event_result11.png";
    static constexpr int kCountChannel = 2;
    // The run trace's kinds for a panel that came in and for a clear notice ("dialog <kind> <scene>").
    static constexpr const char* kTracePanel = "BattleResultPanel";
    static constexpr const char* kTracePopup = "BattleResultPopup";
    // The voices of a member's level-up and bond level-up.
    static constexpr int kLevelUpVoice = 14, kBondLevelUpVoice = 21;
    // The acquired panel's slots: symbols 13 down to 4.
    static constexpr int kYoukaiSlots = 10;

    // A new engine scene holding one result layer; null when either cannot be made.
    static CCScene* scene();
    CREATE_FUNC(BattleResultScene)
    bool init() override;

    virtual BattleResult* getResult() const { return m_result; }
    virtual void setResult(BattleResult* result) { m_result = result; }
    // MyPartyDetail of the battle's party, helpers left out; retained.
    virtual CCArray* getBattleParty() const { return m_battleParty; }
    virtual void setBattleParty(CCArray* party) { m_battleParty = party; }
    // The level texts (CCString) of the members who levelled up during the count; retained.
    virtual CCArray* getParam() const { return m_param; }
    virtual void setParam(CCArray* param) { m_param = param; }
    void closeFinishCallback(CCNode* node) override;
    // The tutorial speech has ended: it is removed.
    void closeFinishCallback2(CCNode* node) override;

    // --- reports ---------------------------------------------------------------------------------------------
    void requestBattleResult();
    void endRequestBattleResult(CCObject* reply);
    void requestBattleLose();
    void endRequestBattleLose(CCObject* reply);
    // The after-battle merge, then the refresh (or, in the tutorial and before a story, the scene change).
    void getMasterData();
    void requestMasterData();
    void endRequestMasterData(CCObject* reply);
    void changeScene();
    void onClickErrorDialogClioseButtonCallBack(CCNode* node, void* state);
    void onCloseDialogClick();
    void onClickBtnCloseMasterDialogCallBack(CCNode* node, void* state);
    void onCloseMasterDialogClick();

    // --- the phase machine ---------------------------------------------------------------------------------------
    int getPhase() const { return m_phase; }
    bool getSkip() const { return m_skip; }
    bool getIsNewAreaQuest() const { return m_newAreaQuest; }
    int getMaxMaterialCount() const { return m_maxMaterial; }
    int getYoukaiIndex() const { return m_youkaiIndex; }
    int getFirstNotice() const { return m_firstNotice; }
    int getSecondNotice() const { return m_secondNotice; }
    int getFriendStatus() const { return m_friendStatus; }
    const std::string& getFriendMessage() const { return m_friendMessage; }
    battleresult::Facts facts() const;
    void update(float dt) override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    // --- the panels -------------------------------------------------------------------------------------------------
    void changePartyExpSceneIndex(int index);
    void updateExpCount(float dt);
    void updateBondCount(float dt);
    void changePlayerExpSceneIndex(int index);
    void updatePlayerExpCount(float dt);
    void endShowGettingPlayerExpAnimation();
    void showPlayerExpNotice();
    void showAcquiredYoukai(bool revealed);
    void startAcquiredYoukaiDisplayed();
    void skipAcquiredYoukai();
    void showAcquiredMaterialCount(float dt);
    void updateRankingDetail(float dt);
    int getTotalRankingPoint() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    BattleResultScene() = default;
    ~BattleResultScene() override = default;

private:
    // The running count-up and what its ticks update.
    enum class Count { None, PartyExp, Bond, PlayerExp, Materials, RankingDetail, RankingPoint, RankingTotal };

    CCFlashPlayer* menu();
    BattleInfo* battleInfo() const;
    // The player's record before the reward is merged (the account's); null before sign-in.
    static PlayerInfo* currentPlayer();
    bool isTutorialResult() const;
    bool isWon() const;
    void showReportError(CCObject* reply, SEL_CallFuncND okCallback);
    // The error dialog's OK: effect 8, and the handler once it has closed.
    void closeErrorDialog(void* state, SEL_CallFunc closed);
    void afterAcceptedReport();
    // Runs a phase's work and moves it on; End events come from animations and counts.
    void run(const battleresult::Step& s);
    void runWork(battleresult::Work work);
    void phaseEnded();
    // Sets the menu's scene (a request for the current one is ignored) and catches its end once.
    void setMenuScene(int index, bool catchEnd);
    // The scenes in which a panel stands and waits.
    static bool isShownScene(int index);
    void endMenuAnime(CCNode* node);
    void startCount(Count kind, const battleresult::CountUp& count);
    void stopCount();
    void tickCount(float dt);
    battleresult::CountShown countTick(float dt);
    // Party panel.
    MyCharacter* memberYoukai(int i) const;
    void placeMemberBars(CCFlashPlayer* faceSet, MyCharacter* youkai);
    bool countMembers(float dt, bool bond);
    void addPartsEffect(int scene, int tag, int symbol);
    void removePartsEffect(CCNode* node);
    void endBondQuestPopupIn(CCNode* node);
    void removeFaceSets();
    // Player panel.
    void placePlayerGauge(PlayerInfo* player);
    void playerLevelUp();
    void endPopupIn(CCNode* node);
    void removePlayerLabels();
    // Acquired youkai.
    void revealCurrentYoukai();
    void endItemReveal(CCNode* node);
    void nextYoukai();
    void openCardEffect(MyCharacter* youkai);
    void removeYoukaiItems();
    // Materials and ranking.
    void setMaterialLabels(int shown);
    void setRankingLabels();
    void showRankingRow(int step, bool filled);
    void showAllRankingRows();
    void showTimeBonus();
    void endGradeIn(CCNode* node);
    // Friend request.
    void openFriendQuestion();
    void onFriendYes(CCNode* node, void* state);
    void onFriendNo(CCNode* node, void* state);
    void onFriendOk(CCNode* node, void* state);
    void endFriendRequest(CCObject* reply);
    void placeHelperRow(int symbol, bool shown);
    void addButton(int symbol, const char* file, SEL_CallFuncND selector, int tag);
    void removeFriendParts();

    CCRefPtr<BattleResult> m_result;
    CCRefPtr<CCArray> m_battleParty;
    CCRefPtr<CCArray> m_param;
    int m_phase = 0;
    bool m_skip = false;
    float m_timer = 0;
    int m_currentMenuScene = 5;
    bool m_newAreaQuest = false;
    int m_maxMaterial = 0;
    int m_youkaiIndex = 0;
    bool m_friendAnswer = false;
    int m_friendStatus = 99999;
    std::string m_friendMessage;
    bool m_updating = false;
    // Count-up state.
    Count m_count = Count::None;
    battleresult::CountUp m_countUp;
    int m_shownPartyExp = 0;
    int m_shownBondExp = 0;
    int m_shownPlayerExp = 0;
    bool m_memberJinglePlayed = false;
    int m_jingleHandle = 0;
    bool m_playerLevelUp = false;
    bool m_bondPopupEnded = true;
    bool m_bondCountDone = false;
    int m_firstNotice = 0;
    int m_secondNotice = 0;
    bool m_fastReveal = false;
    int m_rankingStep = 0;
    int m_rankingTotal = 0;
    int m_nextBonusTitle = 10;
    int m_totalClip = 22;
    // Effects that ended in their own callback, removed on the next frame.
    std::vector<CCRefPtr<CCNode>> m_pendingRemoval;
};
