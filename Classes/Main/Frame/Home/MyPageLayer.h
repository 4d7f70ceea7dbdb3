#pragma once
// The home screen: the active party's shown youkai in front of a day or night room with sliding doors,
// its greetings, the party wheel to pick another member, the banner carousel, four corner buttons with
// badges and four menu buttons.
//
// Entering it first settles the server's news (asked at most every kNewInfoPollSeconds); then, once per
// login and only after the tutorial, the entry sequence walks through the greeting popups one after
// another (login bonus, friend notice, helper reward, invitation rewards, come-back bonus, notices):
// every popup's closing runs initAnimeIn again, which picks the next step that has not run on this visit.
// After it, every visit checks the party costs (the party editor comes back until every party fits)
// and offers the summon advertisement before the room opens.

#include <chrono>
#include <string>

#include "CCArray.h"
#include "CCObject.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "TutorialPopup.h"

class CCFlashPlayer;
class MyCharacter;
class MyParty;
class PentagramNode;
class ServerObject;

class MyPageLayer : public MainLayer, public PopupLayerCloseCheck, public TutorialPopupCloseCheck {
public:
    static constexpr const char* kAnimation = "y_main";
    // Scenes of the animation.
    enum MainAnimeTypes : int {
        kSceneOpening = 0,
        kSceneIdle = 1,
        kSceneDoorsOpening = 2,
        kSceneDoorsClosing = 3,
        kSceneLeaving = 5,
    };
    enum States : int {
        kStateCreated = 0,
        kStateInfoSettled = 1,
        kStateOpening = 2,
        kStateIdle = 3,
        kStateDoorsClosing = 4,
        kStateDoorsOpening = 5,
        kStateLeaving = 6,
        kStateLeft = 7,
    };

    // Children by tag.
    static constexpr int kTagAnimation = 0, kZAnimation = 0;
    static constexpr int kTagPentagram = 1, kZPentagram = 1;
    static constexpr int kTagMovedSymbol = 2, kZMovedSymbol = 2;
    static constexpr int kTagBannerStrip = 3, kZBannerStrip = 3;
    static constexpr int kTagLeaderArea = 4, kZLeaderArea = 0;
    static constexpr int kTagDialog = 5, kZDialog = 4;
    static constexpr int kTagPartyMake = 6, kZPartyMake = 5;
    static constexpr int kTagCharacterDetail = 7, kZCharacterDetail = 6;

    // Symbols of the animation.
    static constexpr int kSymbolRoom = 0, kSymbolBust = 1, kSymbolLeftDoor = 3, kSymbolRightDoor = 4,
                         kSymbolNamePlate = 5, kSymbolAttribute = 6, kSymbolErrandButton = 7,
                         kSymbolQuestButton = 8, kSymbolMansionButton = 9, kSymbolOtherButton = 10,
                         kSymbolNotices = 11, kSymbolPresents = 12, kSymbolMissions = 13, kSymbolVoiceDownload = 14,
                         kSymbolNoticeBadge = 15, kSymbolPresentBadge = 16, kSymbolMissionBadge = 17,
                         kSymbolMoved = 19, kSymbolBalloon = 20, kSymbolMansionBadge = 21, kSymbolErrandBadge = 22,
                         kSymbolRankingFirst = 23, kSymbolRankingLast = 25, kSymbolErrandEvent = 26;
    // Objects of the name plate and balloon clips.
    static constexpr int kPlateLevel = 0, kPlateName = 2, kBalloonText = 0;
    // Corner buttons and badges by tag.
    static constexpr int kTagNoticesButton = 101, kTagPresentsButton = 102, kTagMissionsButton = 103,
                         kTagVoiceButton = 104;
    static constexpr int kTagPresentBadge = 201, kTagMissionBadge = 202, kTagMansionBadge = 203,
                         kTagErrandBadge = 204, kTagNoticeBadge = 205;

    static constexpr const char* kRoomFormat = "%sbg_%s.webp";
    static constexpr const char* kDoorFormat = "%sdoor_%s.webp";
    static constexpr const char* kRoomFolder = "png/main/";
    static constexpr const char* kQuestButtonPicture = "png/button/h_btn_m002.png";
    static constexpr const char* kQuestEventPicture = "png/button/h_btn_m012.png";
    static constexpr const char* kErrandButtonPicture = "png/button/h_btn_m003.png";
    static constexpr const char* kErrandEventPicture = "png/button/h_btn_m013.png";

    // The leader's touch area, lower left corner and size.
    static constexpr float kLeaderAreaX = 50, kLeaderAreaY = 450, kLeaderAreaWidth = 300, kLeaderAreaHeight = 550;
    static constexpr float kPentagramX = 450, kPentagramY = 650;
    // The banner strip's lower left corner and size, and the gap between banners.
    static constexpr float kStripY = 160, kStripWidth = 640, kStripHeight = 100, kBannerGap = 15;
    static constexpr float kBannerSpeed = 1000;  // units per second, scrolling and snapping
    static constexpr float kBannerWaitSeconds = 2;
    static constexpr float kDragThreshold = 10;
    static constexpr int kLongPressMilliseconds = 500;
    static constexpr int kGreetings = 5;
    static constexpr double kNewInfoPollSeconds = 600;
    static constexpr int kDialogPriority = -129;
    static constexpr int kFinishedTutorialStep = 16;
    // The tutorial's last steps on this screen: at 13 the player is sent to the summon screen (leaving
    // makes it 14), at 15 a last explanation ends the tutorial.
    static constexpr int kSummonTutorialStep = 13, kAfterSummonTutorialStep = 14, kLastTutorialStep = 15;
    static constexpr const char* kSummonTutorialText = "Rgacha1-1";
    static constexpr const char* kLastTutorialText = "mypage1-1";
    // The tutorial popup sits on the main scene.
    static constexpr int kTagTutorialPopup = 8, kZTutorialPopup = 4;
    // Dialog types of the sequence and of the leave question.
    static constexpr int kDialogFriendNotice = 515, kDialogInvitationFriend = 526, kDialogInvitationRank = 527,
                         kDialogLeave = 211;
    static constexpr int kNoticesScreen = 103;

    static MyPageLayer* create(MainScene* scene);

    // --- MainLayer -------------------------------------------------------------------------------------------
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;

    // --- own operations ----------------------------------------------------------------------------------------
    virtual CCArray* getBanners() { return m_banners; }
    virtual void setBanners(CCArray* banners) { m_banners = banners; }
    virtual CCArray* getBannerInfos() { return m_bannerInfos; }
    virtual void setBannerInfos(CCArray* infos) { m_bannerInfos = infos; }
    virtual CCArray* getBtnGroup() { return m_buttons; }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    // The button group, the layer's own touch, the wheel's touch and the four menu buttons.
    virtual void setAllTouchEnabled(CCArray* touchSprites, bool enabled);
    // Party editor (tag 6): removed, footer on, the sequence again; detail (tag 7): removed.
    void closeFinishCallback(CCNode* node) override;
    void closeFinishCallback2(CCNode* node) override;

    // --- the entry sequence ----------------------------------------------------------------------------------
    void requestGetNewInformation();
    void endRequestGetNewInformation(CCObject* reply);
    // The step function: opens the next popup that has not run on this visit, or ends in the opening.
    void initAnimeIn();
    void endInitAnimeIn();
    void requestGetLoginBonus();
    void endRequestGetLoginBonus(CCObject* reply);
    void requestGetMyHelperBonus();
    void endRequestGetMyHelperBonus(CCObject* reply);
    void requestGetInformation();
    void endRequestGetInformation(CCObject* reply);

    void onCloseLoginBonusCallBack();
    void onCloseConfirmFriendCallBack();
    void onCloseHelperBonusCallBack();
    void onCloseInvitationFriendCallBack();
    void onCloseInvitationRankCallBack();
    void onCloseComebackLoginBonusCallBack();
    void onClosedInitNoticeCallBack();
    void onClickBtnCloseConfirmFriendCallBack(CCNode* node, void* state);
    void onClickBtnCloseHelperBonusCallBack(CCNode* node, void* state);
    void onClickBtnCloseInvitationFriendCallBack(CCNode* node, void* state);
    void onClickBtnCloseInvitationRankCallBack(CCNode* node, void* state);

    // --- the room ------------------------------------------------------------------------------------------------
    void changeSceneIndex(int index);
    void pushButtonCallback(CCObject* sender);
    void onCornerButton(CCNode* node, void* state);
    void onPentagramIndexChanged(CCNode* node);

    // --- for the road and tests --------------------------------------------------------------------------------
    int getState() const { return m_state; }
    int getVoiceNumber() const { return m_voiceNumber; }
    MyCharacter* getShownCharacter() const { return m_shown; }
    CCFlashPlayer* getPlayer();
    PentagramNode* getPentagram();
    CCNode* getBannerStrip() { return getChildByTag(kTagBannerStrip); }
    // Whether the room is drawn at night: server hours before 6 or from 18 on.
    static bool isNight(int hour) { return hour < 6 || hour >= 18; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    MyPageLayer() = default;
    ~MyPageLayer() override = default;
    [[nodiscard]] bool init(MainScene* scene) override;

private:
    struct EntryFlags {
        bool loginBonus = false, friendNotice = false, helperBonus = false, invitationFriend = false,
             invitationRank = false, comebackBonus = false, notices = false, noticesFromSequence = false;
    };
    enum class BannerState { Waiting, AutoScrolling, Dragged, SnappingBack };

    // The tutorial step of the settings, 0 without settings.
    static int tutorialStep();
    static void setTutorialStep(int step);
    void showTutorialPopup(int step);
    void readActiveParty();
    void buildBanners();
    void setButtonsEnabled(bool enabled);
    void addCornerButtons(CCFlashPlayer* player, int scene);
    void addBadges(CCFlashPlayer* player);
    void addBadge(CCFlashPlayer* player, int symbol, int tag, const std::string& text);
    void showGreetingTexts(CCFlashPlayer* player);
    void greet();
    void drawVoiceNumber();
    void updateButtonLooks();
    void updateBanners(float dt);
    void moveBanners(float dx);
    void pressBanner(int index, bool pressed);
    void openDoors();
    void endDoorsOpening(CCNode* node);
    // A message dialog in the main scene's slot at the sequence's priority, back key off.
    void openSequenceDialog(int type, const std::vector<std::string>& args, const std::string& text,
                            SEL_CallFuncND okCallback);
    void closeSequenceDialog(void* state, SEL_CallFunc closed);
    void endSequenceDialog();
    void openErrorDialog(ServerObject* reply, bool retry);
    void onErrorDialogTap(CCNode* node, void* state);
    void onErrorRetryTap(CCNode* node, void* state);
    void onErrorDialogClosed();
    void onErrorRetryClosed();
    void onClosedNoticeCallBack();
    void onLeaveYes(CCNode* node, void* state);
    void onLeaveNo(CCNode* node, void* state);
    void onLeaveClosed();
    void onVoiceOk(CCNode* node, void* state);
    void onVoiceCancel(CCNode* node, void* state);
    void onVoiceClosed();
    void waitForNewInformation(float dt);

    CCRefPtr<CCArray> m_banners = CCArray::create();
    CCRefPtr<CCArray> m_bannerInfos = CCArray::create();
    CCRefPtr<CCArray> m_buttons = CCArray::create();
    CCRefPtr<MyParty> m_party;
    int m_partyIndex = -1;
    CCRefPtr<MyCharacter> m_shown;
    int m_shownIndex = 0;
    int m_state = kStateCreated;
    int m_voiceNumber = 1;
    int m_questLook = -1, m_errandLook = -1;
    BannerState m_bannerState = BannerState::Waiting;
    float m_bannerTimer = 0, m_bannerTravel = 0, m_snapOffset = 0, m_bannerWidth = 0;
    int m_pressedBanner = -1;
    float m_dragTotal = 0;
    bool m_touchInStrip = false;
    std::chrono::steady_clock::time_point m_touchDownTime;
    bool m_longPressPending = false;
    EntryFlags m_entry;
    bool m_backToTitle = false;
    bool m_waitingForInfo = false;
};
