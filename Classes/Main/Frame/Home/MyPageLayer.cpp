/*
 * Runs the home screen as a state machine over one flash animation. animeIn waits until m_state
 * shows the news as settled, then the opening plays and its end callback switches to idle.
 * changeSceneIndex is the one place that switches scenes, and it redraws room, character, texts
 * and buttons each time. In idle, update notices a spinning party wheel and closes the doors; a
 * new wheel index then opens them on another party member. Taps lead to other screens, dialogs or
 * banners. m_state decides which input counts, so it is set before the scene changes.
 */
#include "MyPageLayer.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "AmfLoader.h"
#include "BonusPopupLayer.h"
#include "BannerInfo.h"
#include "BannerInfos.h"
#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "CCMovieClip.h"
#include "CCTouch.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "CvdlDialogLayer.h"
#include "DialogLayer.h"
#include "ErrandDataArray.h"
#include "ErrandInfos.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "InformationArray.h"
#include "InformationLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "NewInformation.h"
#include "PartyMakeLayer.h"
#include "PentagramNode.h"
#include "PlayerInfo.h"
#include "RankingInfos.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TutorialPopup.h"
#include "SummonAdvertisementLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "ComebackLoginBonusLayer.h"
#include "HelperBonusLayer.h"
#include "LoginBonus.h"
#include "LoginBonusLayer.h"
#include "MyHelperBonus.h"
#include "InvitationInformation.h"

namespace {
constexpr const char* kTag = "MyPageLayer";
constexpr int kSeConfirm = 7, kSeCancel = 8;
constexpr float kPressScale = 1.05f;
constexpr float kBannerPressScale = 1.05f, kBannerPressSeconds = 0.08f;
constexpr int kCornerPriorityOffset = 3;
constexpr int kDetailPriorityOffset = 10;
constexpr int kVoiceChannel = 0;
// While getSoundDownload gives any other value, addCornerButtons offers the voice download button.
constexpr int kVoiceDownloaded = 2;
constexpr int kPrevTitleVoiceDownload = 4;
constexpr ccColor3B kTextColour{9, 0, 0};
constexpr float kGreetingSize = 20, kNameSize = 24;
constexpr int kLevelFont = FontManager::kBMFont20;
constexpr int kBadgeFont = FontManager::kBMFont16;
constexpr int kBadgeScene = 7;
constexpr int kMenuSymbols[] = {MyPageLayer::kSymbolOtherButton, MyPageLayer::kSymbolQuestButton,
                                MyPageLayer::kSymbolErrandButton, MyPageLayer::kSymbolMansionButton};

// One row of the corner button table: the flash symbol the button sits on, its picture, and the
// tag by which onCornerButton tells the buttons apart.
struct CornerButton {
    int symbol;
    const char* picture;
    int tag;
};
constexpr CornerButton kCornerButtons[] = {
    {MyPageLayer::kSymbolNotices, "png/main/i_info.png", MyPageLayer::kTagNoticesButton},
    {MyPageLayer::kSymbolPresents, "png/main/i_present.png", MyPageLayer::kTagPresentsButton},
    {MyPageLayer::kSymbolMissions, "png/main/i_mission.png", MyPageLayer::kTagMissionsButton},
    {MyPageLayer::kSymbolVoiceDownload, "png/main/i_cv_dl.png", MyPageLayer::kTagVoiceButton},
};

GameManager* game() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// A callback without state data counts as no tap, so the dialog handlers need no null test of
// their own.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
// The pattern must take exactly two strings. snprintf cuts the result at 127 characters and still
// terminates it, so a long folder name gives a wrong file name but no overrun.
std::string format(const char* pattern, const char* a, const char* b) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}
// Seeded once, on the first call; later draws go on with the same sequence instead of starting a
// new generator each time.
std::mt19937& greetingRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
}  // namespace

MyPageLayer* MyPageLayer::create(MainScene* scene) {
    auto* layer = new MyPageLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool MyPageLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    readActiveParty();
    // Without banner data m_bannerInfos keeps what it held before.
    if (BannerInfos* banners = game()->getBanners())
        if (CCArray* infos = banners->getMyPageBannerArray()) m_bannerInfos = infos;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "the home animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    player->setButtonPushCallback(this, callfuncO_selector(MyPageLayer::pushButtonCallback));
    addChild(player, kZAnimation, kTagAnimation);
    // A fully transparent sprite that serves as a touch rectangle: ccTouchBegan tests its bounding
    // box. With the anchor at (0, 0) the position is the lower left corner.
    if (CCSprite* area = CCSprite::create()) {
        area->setTextureRect(CCRect(0, 0, kLeaderAreaWidth, kLeaderAreaHeight));
        area->setOpacity(0);
        area->setAnchorPoint(CCPoint(0, 0));
        area->setPosition(CCPoint(kLeaderAreaX, kLeaderAreaY));
        addChild(area, kZLeaderArea, kTagLeaderArea);
    }
    buildBanners();
    // In this mode the return value of ccTouchBegan decides whether the move and end calls of that
    // touch arrive here.
    setTouchMode(kCCTouchesOneByOne);
    return true;
}

// Each missing link gives null for the ones after it: without parties the index is -1, and without
// a leader m_shown is null, which the drawing and greeting methods accept. The choice made on the
// wheel is lost, since the shown index goes back to 0.
void MyPageLayer::readActiveParty() {
    MyPartyArray* parties = game()->getMyParties();
    m_party = parties ? parties->getActiveParty() : nullptr;
    m_partyIndex = parties ? parties->getActivePartyIndex() : -1;
    MyPartyDetail* leader = m_party ? m_party->getLeader() : nullptr;
    m_shown = leader ? leader->getMyCharacter() : nullptr;
    m_shownIndex = 0;
}

// Lays the banners out as a ring around the middle of the strip. moveBanners later shifts them all
// by the same amount and wraps them round.
void MyPageLayer::buildBanners() {
    CCLayer* strip = CCLayer::create();
    if (!strip) return;
    strip->setContentSize(CCSize(kStripWidth, kStripHeight));
    strip->setPosition(CCPoint(0, kStripY));
    addChild(strip, kZBannerStrip, kTagBannerStrip);
    const unsigned int count = m_bannerInfos->count();
    for (unsigned int i = 0; i < count; ++i) {
        auto* info = dynamic_cast<BannerInfo*>(m_bannerInfos->objectAtIndex(i));
        CCSprite* banner = info ? CCSprite::create(info->getBannerImagePath().c_str()) : nullptr;
        if (!banner) {
            CCLogError(kTag, "banner %u has no picture", i);
            continue;
        }
        const CCSize size = banner->getContentSize();
        // One width serves for the whole ring, the last one read here, so the spacing and wrapping
        // count on banners of equal width.
        m_bannerWidth = size.width;
        float x = kStripWidth / 2;
        // The last banner goes to the left of the first, so a drag to the right finds a neighbour
        // at once. Four banners lie at 0, +1, +2 and -1 steps from the middle, two at 0 and -1. A
        // single banner stays in the middle.
        if (count > 1) x = i + 1 == count ? x - (size.width + kBannerGap) : x + (size.width + kBannerGap) * i;
        banner->setPosition(CCPoint(x, size.height / 2));
        strip->addChild(banner);
        m_banners->addObject(banner);
    }
}

// Null if the animation is not attached; callers test for that.
CCFlashPlayer* MyPageLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)); }

// endInitAnimeIn throws the wheel away and builds a new one, so it is looked up by tag on each
// call; a kept pointer could dangle. Null before the first opening.
PentagramNode* MyPageLayer::getPentagram() { return dynamic_cast<PentagramNode*>(getChildByTag(kTagPentagram)); }

void MyPageLayer::setTutorialStep(int step) {
    if (SettingData* settings = game()->getSettingData()) settings->setTutorialStep(step);
}

// Without settings the step reads as 0.
int MyPageLayer::tutorialStep() {
    SettingData* settings = game()->getSettingData();
    return settings ? settings->getTutorialStep() : 0;
}

// --- entering and leaving ------------------------------------------------------------------------------------

void MyPageLayer::onEnter() {
    MainLayer::onEnter();
    requestGetNewInformation();
    // update polls for the news and drives banners, long press and wheel; onExit stops it again.
    scheduleUpdate();
}

void MyPageLayer::onEnterTransitionDidFinish() {
    MainLayer::onEnterTransitionDidFinish();
    // Touches are switched on once the scene transition is over; setAllTouchEnabled changes the
    // layer's own switch from then on.
    setTouchEnabled(true);
}

void MyPageLayer::onExit() {
    unscheduleUpdate();
    MainLayer::onExit();
}

// Locks the screen and asks for the opening. The direct call starts it at once if the news has
// already settled; otherwise update repeats the question every frame.
void MyPageLayer::animeIn() {
    setButtonsEnabled(false);
    if (CCNode* strip = getBannerStrip()) strip->setVisible(false);
    m_waitingForInfo = true;
    waitForNewInformation(0);
}

// Two conditions have to meet, in either order: animeIn has run and m_state has reached
// kStateInfoSettled. Clearing the flag first makes one animeIn start one opening, although update
// calls this in each frame.
void MyPageLayer::waitForNewInformation(float) {
    if (!m_waitingForInfo || m_state < kStateInfoSettled) return;
    m_waitingForInfo = false;
    initAnimeIn();
}

void MyPageLayer::endInitAnimeIn() {
    m_state = kStateOpening;
    // The party may have been changed since init, for instance by the party screen whose closing
    // replays the opening, so it is read afresh before anything is drawn.
    readActiveParty();
    BonusPopupLayer::removeTagged(this, kTagPentagram);
    if (PentagramNode* wheel = PentagramNode::create()) {
        wheel->setPosition(CCPoint(kPentagramX, kPentagramY));
        // Hidden while the opening plays; endAnimeIn shows the wheel and lets it take touches.
        wheel->setVisible(false);
        wheel->addChangeHandler(this, callfuncN_selector(MyPageLayer::onPentagramIndexChanged));
        addChild(wheel, kZPentagram, kTagPentagram);
    }
    // The callback is set before the scene starts, and for one use, so later scenes do not run
    // endAnimeIn again.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(MyPageLayer::endAnimeIn));
    changeSceneIndex(kSceneOpening);
    updateButtonLooks();
    // This has to follow the scene change: the menu items can be reached once a scene is set, and
    // the change has also rebuilt the corner buttons.
    setButtonsEnabled(false);
}

// Turns the finished opening into the idle screen.
void MyPageLayer::endAnimeIn(CCNode*) {
    // m_state is still kStateOpening here, so this call leaves the wheel off; it is switched on
    // separately below.
    setButtonsEnabled(true);
    m_state = kStateIdle;
    changeSceneIndex(kSceneIdle);
    // Speaks the number drawn for the opening scene. The idle scene draws no new one, so the voice
    // matches the text in the balloon.
    greet();
    if (CCNode* strip = getBannerStrip()) strip->setVisible(true);
    if (PentagramNode* wheel = getPentagram()) {
        wheel->setVisible(true);
        wheel->setTouchEnabled(true);
    }
    const int step = tutorialStep();
    // Just two steps have a popup on this screen; with any other step the screen is free at once.
    if (step == kSummonTutorialStep || step == kLastTutorialStep) showTutorialPopup(step);
}

void MyPageLayer::showTutorialPopup(int step) {
    MainScene* scene = getMainScene();
    TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr;
    if (!popup) {
        CCLogError(kTag, "tutorial step %d: no popup", step);
        return;
    }
    popup->setMyPagePopup();
    // The popup hangs on the main scene, not on this layer, so it does not go away with the layer.
    // An earlier one under the same tag is taken off first to keep a single popup.
    scene->removeChildByTag(kTagTutorialPopup, true);
    scene->addChild(popup, kZTutorialPopup, kTagTutorialPopup);
    if (step == kSummonTutorialStep) {
        // The last page lets the footer's summon button through; leaving the screen ends it.
        popup->show(kSummonTutorialText, true, false);
        scene->setTutorialFooterState(kSummonTutorialStep);
    } else {
        popup->setMyPage(this);
        popup->show(kLastTutorialText, false, false);
    }
}

// The last explanation has gone: the tutorial is over and the login's greeting begins.
void MyPageLayer::closeFinishCallback2(CCNode*) {
    MainScene* scene = getMainScene();
    if (scene) scene->removeChildByTag(kTagTutorialPopup, true);
    // Stored before the opening is replayed: endAnimeIn tests the step and would bring the last
    // explanation up again if it still read kLastTutorialStep.
    setTutorialStep(kFinishedTutorialStep);
    AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, kFinishedTutorialStep);
    if (scene) scene->setTutorialFooterState(kFinishedTutorialStep);
    if (SettingData* s = GameManager::sharedGameManager()->getSettingData()) {
        s->setShownDaiArea(false);
        s->setShownChuArea(false);
        s->setShownSuketo(false);
        s->setShownKaisi(false);
        s->setShownHensei(false);
        s->setShownGocon(false);
        s->setShownSyouka(false);
        s->setShownOharai(false);
        s->setShownOyashiki(false);
        s->setShownBakeneko(false);
    }
    // Input stays locked until endAnimeIn unlocks it at the end of the replayed opening.
    setButtonsEnabled(false);
    initAnimeIn();
}

// Starts the leaving scene and clears what lies over the room: detail card, voice dialog, wheel
// and banner strip.
void MyPageLayer::animeOut() {
    setButtonsEnabled(false);
    m_state = kStateLeaving;
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(MyPageLayer::endAnimeOut));
    changeSceneIndex(kSceneLeaving);
    if (auto* detail = dynamic_cast<CharacterDetailLayer*>(getChildByTag(kTagCharacterDetail))) detail->animeOut();
    if (dynamic_cast<CvdlDialogLayer*>(getChildByTag(kTagDialog))) BonusPopupLayer::removeTagged(this, kTagDialog);
    if (PentagramNode* wheel = getPentagram()) wheel->setVisible(false);
    if (CCNode* strip = getBannerStrip()) strip->setVisible(false);
    // Leaving the screen is what completes the summon step. The popup is removed from the scene by
    // hand, and the new step goes both into the settings and to the server.
    if (tutorialStep() == kSummonTutorialStep) {
        if (MainScene* scene = getMainScene()) scene->removeChildByTag(kTagTutorialPopup, true);
        setTutorialStep(kAfterSummonTutorialStep);
        AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, kAfterSummonTutorialStep);
    }
}

void MyPageLayer::endAnimeOut(CCNode*) {
    // The state is still kStateLeaving, so the wheel remains off although the buttons are switched
    // on.
    setButtonsEnabled(true);
    m_state = kStateLeft;
    SoundManager::GetInstance()->StopVoice(kVoiceChannel);
}

// --- touch switching -------------------------------------------------------------------------------------------

void MyPageLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled); }

// Switches the given touch sprites, the layer, the wheel and the animation's menu buttons
// together, so that no way of input is left open while a scene or dialog runs.
void MyPageLayer::setAllTouchEnabled(CCArray* touchSprites, bool enabled) {
    MainLayer::setAllTouchEnabled(touchSprites, enabled, false);
    // Outside the running scene the layer's own switch is left alone; onEnterTransitionDidFinish
    // sets it after the entry.
    if (isRunning()) setTouchEnabled(enabled);
    // Turning the wheel in another state would clash with a running scene, so it takes touches in
    // idle alone, even when everything else is enabled.
    if (PentagramNode* wheel = getPentagram()) wheel->setTouchEnabled(enabled && m_state == kStateIdle);
    CCFlashPlayer* player = getPlayer();
    // Until a first scene is set the index is below 0 and the menu items are skipped.
    if (!player || player->getCurrentSceneIndex() < 0) return;
    // A symbol that is absent from the current scene, or is no menu item, fails the cast and is
    // passed over.
    for (int symbol : kMenuSymbols)
        if (auto* item = dynamic_cast<CCMenuItem*>(player->getObjectFromIndex(symbol))) item->setEnabled(enabled);
}

// Answers no while a dialog, the party screen or the character card is open, and otherwise leaves
// the answer to the base class.
bool MyPageLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    if (scene && scene->getDialog()) return false;
    CCNode* dialog = getChildByTag(kTagDialog);
    if (dynamic_cast<DialogLayer*>(dialog) || dynamic_cast<CvdlDialogLayer*>(dialog)) return false;
    if (dynamic_cast<PartyMakeLayer*>(getChildByTag(kTagPartyMake))) return false;
    if (dynamic_cast<CharacterDetailLayer*>(getChildByTag(kTagCharacterDetail))) return false;
    return MainLayer::canDateChanged();
}

// --- the room --------------------------------------------------------------------------------------------------

void MyPageLayer::changeSceneIndex(int index) {
    // Switches the scene first and then puts everything variable back on it, since the pictures,
    // texts and buttons are set on the symbols of the scene now showing. Callers set m_state and
    // m_shown beforehand.
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    if (player->setSceneForIndex(static_cast<unsigned int>(index)) < 0) {
        CCLogError(kTag, "the home animation has no scene %d", index);
        return;
    }
    // The game's own clock picks the pictures: the same \"n\" or \"d\" goes into the names of the
    // room and of both doors, so they cannot disagree.
    const bool night = isNight(game()->getCurrentTm().tm_hour);
    const char* time = night ? "n" : "d";
    flash()->changeDisplayFrameOfFlashSprite(player, kSymbolRoom, format(kRoomFormat, kRoomFolder, time));
    for (int door : {kSymbolLeftDoor, kSymbolRightDoor})
        flash()->changeDisplayFrameOfFlashSprite(player, door, format(kDoorFormat, kRoomFolder, time));
    if (m_shown)
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolBust, m_shown->getBustupFileName());
    else
        flash()->setVisibleToNode(player, kSymbolBust, false);  // a party with no youkai to show
    // A new greeting is drawn as a character comes into view. The idle scene that follows keeps
    // the number, so text and voice stay a pair.
    if (index == kSceneOpening || index == kSceneDoorsOpening) drawVoiceNumber();
    showGreetingTexts(player);
    // This symbol is shown on the layer itself, at its own depth. The one from the scene before is
    // removed first, or they would pile up; the leaving scene gets none.
    BonusPopupLayer::removeTagged(this, kTagMovedSymbol);
    if (index != kSceneLeaving) flash()->addFlashSpriteToOtherNode(player, kSymbolMoved, this, kZMovedSymbol, kTagMovedSymbol);
    if (CharacterInfo* info = m_shown ? m_shown->getCharacterInfo() : nullptr)
        flash()->setAttributeIcon(player, kSymbolAttribute, info->getattribute());
    addCornerButtons(player, index);
    // The opening and leaving scenes go without badges.
    if (index != kSceneOpening && index != kSceneLeaving) addBadges(player);
    if (index == kSceneIdle)
        for (int symbol : kMenuSymbols)
            flash()->setCCMenuTouchPriority(player, symbol, getPartsTouchPriority(kCornerPriorityOffset));
}

void MyPageLayer::drawVoiceNumber() {
    // Both ends are included, so the number runs from 1 to kGreetings. It goes to PlayVoice
    // unchanged and is lowered by 1 as an array index: 3 picks greetings[2], the text of
    // getvoice003.
    m_voiceNumber = std::uniform_int_distribution<int>(1, kGreetings)(greetingRandom());
}

// Writes the current greeting, name and level of the shown character. It runs on scene changes and
// also when the character is touched, so it may meet its own earlier texts.
void MyPageLayer::showGreetingTexts(CCFlashPlayer* player) {
    CharacterInfo* info = m_shown ? m_shown->getCharacterInfo() : nullptr;
    if (!info) return;
    const std::string greetings[kGreetings] = {info->getvoice001(), info->getvoice002(), info->getvoice003(),
                                               info->getvoice004(), info->getvoice005()};
    FontManager* fonts = FontManager::sharedFontManager();
    if (auto* balloon = FlashSymbol::as<CCMovieClip>(player, kSymbolBalloon, kTag)) {
        // The old text is cleared before the new one is added; otherwise a touch within the same
        // scene would write one greeting over another.
        flash()->removeAllChildren(balloon, kBalloonText);
        fonts->addTTFontToFlash(balloon, kBalloonText, greetings[m_voiceNumber - 1], FontManager::kTTFFontChiauHei,
                                kGreetingSize, kTextColour, 0, 0, 0);
    }
    if (auto* plate = FlashSymbol::as<CCMovieClip>(player, kSymbolNamePlate, kTag)) {
        flash()->removeAllChildren(plate, kPlateName);
        flash()->removeAllChildren(plate, kPlateLevel);
        fonts->addTTFontToFlash(plate, kPlateName, info->getname(), FontManager::kTTFFontChiauHei, kNameSize,
                                kTextColour, 1, 0, 0);
        fonts->addBMFontToFlash(plate, kPlateLevel, m_shown->getLevelText(true), kLevelFont, 0, 0);
    }
}

void MyPageLayer::greet() {
    SoundManager* sound = SoundManager::GetInstance();
    // Stopped before the character is tested, so an empty party also silences the voice of the one
    // shown before.
    sound->StopVoice(kVoiceChannel);
    if (CharacterInfo* info = m_shown ? m_shown->getCharacterInfo() : nullptr)
        sound->PlayVoice(info->getvoice_id(), m_voiceNumber, nullptr, nullptr, false);
}

// Builds the corner buttons anew for each scene; m_buttons is emptied first so that it lists the
// buttons of the current scene alone.
void MyPageLayer::addCornerButtons(CCFlashPlayer* player, int scene) {
    m_buttons->removeAllObjects();
    SettingData* settings = game()->getSettingData();
    // Missing settings count as voices not downloaded, so the button is offered.
    const bool voicesMissing = !settings || settings->getSoundDownload() != kVoiceDownloaded;
    for (const CornerButton& corner : kCornerButtons) {
        if (corner.tag == kTagVoiceButton && !voicesMissing) continue;
        TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
            player, corner.symbol, corner.picture, this, callfuncND_selector(MyPageLayer::onCornerButton), corner.tag,
            getPartsTouchPriority(kCornerPriorityOffset), kPressScale);
        if (!button) continue;
        m_buttons->addObject(button);
        // A new button has missed any earlier setButtonsEnabled call, so its state is set here:
        // usable in idle, locked in the moving scenes.
        if (scene == kSceneIdle)
            button->setTouchEnable();
        else
            button->setTouchDisable();
    }
}

// The badge is a small flash player of its own with the text on it. Place and badge are made sure
// of before the one with the same tag is removed, so a failure leaves things as they were.
void MyPageLayer::addBadge(CCFlashPlayer* player, int symbol, int tag, const std::string& text) {
    CCNode* place = FlashSymbol::at(player, symbol, kTag);
    CCFlashPlayer* badge = place ? CCFlashPlayer::create(FlashManager::kPartsAnimation) : nullptr;
    if (!badge) return;
    badge->setSceneForIndex(kBadgeScene);
    FontManager::sharedFontManager()->setBMFontToFlash(badge, 0, text, kBadgeFont, 1, 0);
    BonusPopupLayer::removeTagged(player, tag);
    flash()->setFlashPlayerOnFlashPlayer(player, symbol, badge);
    badge->setTag(tag);
}

// Numbers are shown as they are, and a count of 0 gives no badge: 3 in getpresentbox puts \"3\" on
// the presents button. The notices, mansion and errand badges carry a plain mark instead. Missing
// news data skips its four badges, while the errand badge depends on its own data.
void MyPageLayer::addBadges(CCFlashPlayer* player) {
    NewInformation* news = game()->getMyNewInformation();
    InformationArray* notices = news ? news->getinformation() : nullptr;
    if (notices && notices->getNewInformationCount() != 0) addBadge(player, kSymbolNoticeBadge, kTagNoticeBadge, "!");
    if (news && news->getpresentbox() != 0)
        addBadge(player, kSymbolPresentBadge, kTagPresentBadge, std::to_string(news->getpresentbox()));
    if (news && news->getmission() != 0)
        addBadge(player, kSymbolMissionBadge, kTagMissionBadge, std::to_string(news->getmission()));
    if (news && news->getMaxMaterialTime() <= 0) addBadge(player, kSymbolMansionBadge, kTagMansionBadge, "!");
    if (ErrandDataArray* errands = game()->getMyErrandData(); errands && errands->isErrandCompleted())
        addBadge(player, kSymbolErrandBadge, kTagErrandBadge, "!");
}

// Follows ranking and errand events while the screen is open, as update calls it in each frame
// from the opening on.
void MyPageLayer::updateButtonLooks() {
    CCFlashPlayer* player = getPlayer();
    if (!player || player->getCurrentSceneIndex() < 0) return;
    RankingInfos* rankings = game()->getRankingInfos();
    const int questLook = rankings && rankings->getAvailableRankingInfo() ? 1 : 0;
    ErrandInfos* errands = game()->getErrandInfos();
    CCArray* periods = errands ? errands->getSpecialPeriodInfos() : nullptr;
    const int errandLook = periods && periods->count() ? 1 : 0;
    // The marks are set on each call, because they belong to the scene showing at the moment.
    for (int symbol = kSymbolRankingFirst; symbol <= kSymbolRankingLast; ++symbol)
        if (CCNode* mark = player->getObjectFromIndex(symbol)) mark->setVisible(questLook == 1);
    if (CCNode* mark = player->getObjectFromIndex(kSymbolErrandEvent)) mark->setVisible(errandLook == 1);
    // Swapping the picture is kept for a real change: the look used last is remembered and
    // compared, so most frames swap nothing.
    if (questLook != m_questLook)
        player->setChangeImageData("h_btn_m002.png", questLook ? kQuestEventPicture : kQuestButtonPicture);
    if (errandLook != m_errandLook)
        player->setChangeImageData("h_btn_m003.png", errandLook ? kErrandEventPicture : kErrandButtonPicture);
    m_questLook = questLook;
    m_errandLook = errandLook;
}

void MyPageLayer::pushButtonCallback(CCObject* sender) {
    CCFlashPlayer* player = getPlayer();
    MainScene* scene = getMainScene();
    // The menu buttons act in idle alone; a push during a door, opening or leaving scene is
    // dropped without a sound.
    if (!player || !scene || m_state != kStateIdle) return;
    const int index = player->getIndexFromObject(dynamic_cast<CCNode*>(sender));
    int screen = 0;
    switch (index) {
        case kSymbolErrandButton: screen = 106; break;
        case kSymbolQuestButton: {
            RankingInfos* rankings = game()->getRankingInfos();
            // The same test as in updateButtonLooks, so the button leads to 701 while it shows the
            // event picture and to 201 otherwise.
            screen = rankings && rankings->getAvailableRankingInfo() ? 701 : 201;
            break;
        }
        case kSymbolMansionButton:
            // Clears what an earlier visit by way of a mission may have left in the scene.
            scene->setIsFromMission(false);
            scene->setMissionArgs(nullptr);
            screen = 120;
            break;
        case kSymbolOtherButton: screen = 801; break;
        default: return;
    }
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    scene->prepareMainLayer(screen, false);
}

void MyPageLayer::onCornerButton(CCNode* node, void* state) {
    if (!node || !state) return;
    const int value = *static_cast<int*>(state);
    // A release locks all buttons, so a second one cannot be pressed while the first is being
    // handled.
    if (value == TouchSprite::kCallbackReleased) {
        setButtonsEnabled(false);
        return;
    }
    if (value != TouchSprite::kCallbackTap) return;
    MainScene* scene = getMainScene();
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    switch (node->getTag()) {
        case kTagNoticesButton:
            // The notices are asked for from this screen, without leaving it, so the lock set on
            // release is lifted here.
            setButtonsEnabled(true);
            requestGetInformation();
            break;
        case kTagPresentsButton:
            game()->setPrevLayer(MainScene::kLayerMyPage);
            if (scene) scene->prepareMainLayer(802, false);
            break;
        case kTagMissionsButton:
            if (scene) scene->prepareMainLayer(kNoticesScreen, false);
            break;
        case kTagVoiceButton:
            if (CvdlDialogLayer* dialog = CvdlDialogLayer::create(this)) {
                // A dialog still standing under this tag goes first, since later lookups by tag
                // expect a single one.
                BonusPopupLayer::removeTagged(this, kTagDialog);
                addChild(dialog, kZDialog, kTagDialog);
                dialog->animeIn(this, callfuncND_selector(MyPageLayer::onVoiceOk),
                                callfuncND_selector(MyPageLayer::onVoiceCancel));
            }
            break;
        default: break;
    }
}

void MyPageLayer::onVoiceOk(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    // Noted in the game manager before the change of scene, because this layer goes away with the
    // old scene.
    game()->setPrevTitleLayer(kPrevTitleVoiceDownload);
    if (MainScene* scene = getMainScene()) scene->prepareChangeScene(MainScene::kSceneTitle);
}

void MyPageLayer::onVoiceCancel(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kSeCancel, false, false);
    if (auto* dialog = dynamic_cast<CvdlDialogLayer*>(getChildByTag(kTagDialog))) {
        // The handler is registered before the dialog starts to close. The dialog is removed, and
        // the buttons unlocked, in onVoiceClosed after its animation.
        dialog->addCloseHandler(this, callfunc_selector(MyPageLayer::onVoiceClosed));
        dialog->animeOut();
    }
}

void MyPageLayer::onVoiceClosed() {
    BonusPopupLayer::removeTagged(this, kTagDialog);
    setButtonsEnabled(true);
}

// --- the leader and the party wheel ----------------------------------------------------------------------------

bool MyPageLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Decides by place what the touch means: banner strip first, then a lone banner, then the
    // character. Returning false lets the touch go to others.
    const CCPoint at = touch->getLocation();
    m_dragTotal = 0;
    m_touchInStrip = false;
    if (CCNode* strip = getBannerStrip();
        strip && strip->isVisible() && m_banners->count() > 1 &&
        CCRect(0, kStripY, kStripWidth, kStripHeight).containsPoint(at)) {
        m_touchInStrip = true;
        // Stops the automatic scrolling or snapping until ccTouchEnded sets the next state.
        m_bannerState = BannerState::Dragged;
        m_pressedBanner = -1;
        // The banners are children of the strip, so the point is converted to the strip's space
        // before their boxes are tested. -1 remains if the touch falls in a gap, and the strip can
        // still be dragged from there.
        for (unsigned int i = 0; i < m_banners->count(); ++i)
            if (auto* banner = dynamic_cast<CCNode*>(m_banners->objectAtIndex(i));
                banner && banner->boundingBox().containsPoint(strip->convertToNodeSpace(at)))
                m_pressedBanner = static_cast<int>(i);
        pressBanner(m_pressedBanner, true);
        return true;
    }
    // A lone banner can be pressed but not dragged, so the state of the ring is left alone.
    if (m_banners->count() == 1) {
        if (auto* banner = dynamic_cast<CCNode*>(m_banners->objectAtIndex(0)); banner && getBannerStrip() &&
            banner->boundingBox().containsPoint(getBannerStrip()->convertToNodeSpace(at))) {
            m_touchInStrip = true;
            m_pressedBanner = 0;
            pressBanner(0, true);
            return true;
        }
    }
    CCNode* area = getChildByTag(kTagLeaderArea);
    if (m_state != kStateIdle || !area || !m_shown || !area->boundingBox().containsPoint(at)) return false;
    // The character answers at once with a new greeting, while the touch goes on as a possible
    // long press. update opens the detail card if the finger stays down long enough.
    m_longPressPending = true;
    m_touchDownTime = std::chrono::steady_clock::now();
    drawVoiceNumber();
    if (CCFlashPlayer* player = getPlayer()) showGreetingTexts(player);
    greet();
    return true;
}

void MyPageLayer::ccTouchMoved(CCTouch* touch, CCEvent*) {
    const CCPoint delta = touch->getDelta();
    // Adds up the path, not the distance from the start: 3 points right and 3 back make 6. A
    // finger that wanders and returns therefore still counts as dragging.
    m_dragTotal += std::fabs(delta.x) + std::fabs(delta.y);
    if (m_dragTotal >= kDragThreshold) m_longPressPending = false;
    if (!m_touchInStrip || m_banners->count() < 2) return;
    moveBanners(delta.x);
    // Past the threshold the press is dropped, so lifting the finger ends a drag without opening
    // the banner.
    if (m_dragTotal >= kDragThreshold && m_pressedBanner >= 0) {
        pressBanner(m_pressedBanner, false);
        m_pressedBanner = -1;
    }
}

void MyPageLayer::ccTouchEnded(CCTouch*, CCEvent*) {
    m_longPressPending = false;
    if (!m_touchInStrip) return;
    m_touchInStrip = false;
    // Still set when the finger moved less than the threshold, which makes the touch a click on
    // that banner.
    if (m_pressedBanner >= 0) {
        if (auto* info = dynamic_cast<BannerInfo*>(m_bannerInfos->objectAtIndex(static_cast<unsigned int>(m_pressedBanner)))) {
            SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
            if (MainScene* scene = getMainScene()) scene->clickBanner(info);
        }
        pressBanner(m_pressedBanner, false);
        m_pressedBanner = -1;
    }
    if (m_banners->count() < 2) return;
    // The start value is larger than the offset of any banner on the strip, so the first one near
    // the middle replaces it. Offsets are signed: banners 40 left and 60 right of the middle give
    // 40 and -60, and the ring will move 40 to the right.
    float nearest = kStripWidth;
    for (CCObject* o : *m_banners) {
        const float offset = kStripWidth / 2 - static_cast<CCNode*>(o)->getPositionX();
        if (std::fabs(offset) < std::fabs(nearest)) nearest = offset;
    }
    m_snapOffset = std::fmin(nearest, kStripWidth / 2);
    m_bannerState = BannerState::SnappingBack;
}

// Ends the touch as well; otherwise the ring would stay in Dragged and stop scrolling by itself.
void MyPageLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

// An index of -1, for a touch between banners, is allowed and does nothing. Running actions are
// stopped first so that a growing and a shrinking scale do not work against each other.
void MyPageLayer::pressBanner(int index, bool pressed) {
    if (index < 0 || index >= static_cast<int>(m_banners->count())) return;
    auto* banner = static_cast<CCNode*>(m_banners->objectAtIndex(static_cast<unsigned int>(index)));
    banner->stopAllActions();
    banner->runAction(CCScaleTo::create(kBannerPressSeconds, pressed ? kBannerPressScale : 1.0f));
}

// Moves the ring by dx and wraps banners that have left the view. A wrap shifts by the whole span,
// so the gaps stay even.
void MyPageLayer::moveBanners(float dx) {
    const float span = (m_bannerWidth + kBannerGap) * static_cast<float>(m_banners->count());
    for (CCObject* o : *m_banners) {
        auto* banner = static_cast<CCNode*>(o);
        float x = banner->getPositionX() + dx;
        // In a long ring the second test can undo the first until the jump lands inside the right
        // limit. Say the strip is 640 wide with three banners of 600 and gaps of 20: the span is
        // 1860 and the limit 940. A banner at -300 goes to 1560 and back to -300; at -921 it goes
        // to 939 and stays, out of sight either way.
        if (x <= -m_bannerWidth / 2) x += span;
        if (x >= kStripWidth + m_bannerWidth / 2) x -= span;
        banner->setPositionX(x);
    }
}

// Cycles between waiting and scrolling on by one banner; a drag interrupts the cycle, and snapping
// back leads into waiting again. With fewer than two banners there is nothing to move.
void MyPageLayer::updateBanners(float dt) {
    if (m_banners->count() < 2) return;
    switch (m_bannerState) {
        case BannerState::Waiting:
            m_bannerTimer += dt;
            if (m_bannerTimer >= kBannerWaitSeconds) {
                m_bannerTimer = 0;
                m_bannerTravel = 0;
                m_bannerState = BannerState::AutoScrolling;
            }
            break;
        case BannerState::AutoScrolling: {
            // The last step is cut to what is left, so the next banner stops in the middle: with
            // 620 to go, 610 done and 16 due in this frame, it moves 10.
            const float step = std::fmin(kBannerSpeed * dt, m_bannerWidth + kBannerGap - m_bannerTravel);
            moveBanners(-step);
            m_bannerTravel += step;
            if (m_bannerTravel >= m_bannerWidth + kBannerGap) m_bannerState = BannerState::Waiting;
            break;
        }
        case BannerState::SnappingBack: {
            // The size is capped by the remaining offset and the sign taken from it, so the last
            // step equals the rest and the test against exactly 0 is met. At 8 a frame, an offset
            // of -12 goes to -4 and then to 0.
            const float step = std::copysign(std::fmin(kBannerSpeed * dt, std::fabs(m_snapOffset)), m_snapOffset);
            moveBanners(step);
            m_snapOffset -= step;
            if (m_snapOffset == 0) {
                m_bannerTimer = 0;
                m_bannerState = BannerState::Waiting;
            }
            break;
        }
        case BannerState::Dragged: break;
    }
}

// Does the work of each frame. The banners rest during opening and leaving, when the strip is
// hidden.
void MyPageLayer::update(float dt) {
    waitForNewInformation(dt);
    if (m_state >= kStateOpening) updateButtonLooks();
    if (m_state == kStateIdle || m_state == kStateDoorsClosing || m_state == kStateDoorsOpening) updateBanners(dt);
    if (m_longPressPending && m_state == kStateIdle &&
        std::chrono::steady_clock::now() - m_touchDownTime >= std::chrono::milliseconds(kLongPressMilliseconds)) {
        // Cleared before the card is made, so one long press opens one card however long the
        // finger stays down.
        m_longPressPending = false;
        if (CharacterDetailLayer* detail = CharacterDetailLayer::create()) {
            detail->setMyCharacter(m_shown);
            detail->setCardNo(m_shown ? m_shown->getMyCardNo() : "");
            // A lower number is asked first in cocos2d, so the card gets touches ahead of this
            // layer.
            detail->setTouchPriority(getTouchPriority() - kDetailPriorityOffset);
            BonusPopupLayer::removeTagged(this, kTagCharacterDetail);
            addChild(detail, kZCharacterDetail, kTagCharacterDetail);
            detail->animeIn();
        }
    }
    PentagramNode* wheel = getPentagram();
    // The wheel turning is the signal to close the doors. Leaving idle makes this happen once per
    // spin, not in each frame of it.
    if (m_state == kStateIdle && wheel && wheel->getAngularVelocity() != 0) {
        m_state = kStateDoorsClosing;
        SoundManager::GetInstance()->StopVoice(kVoiceChannel);
        changeSceneIndex(kSceneDoorsClosing);
    }
}

// An index change in any other state is ignored, so the character is exchanged behind closing
// doors and not in full view.
void MyPageLayer::onPentagramIndexChanged(CCNode*) {
    if (m_state == kStateDoorsClosing) openDoors();
}

// Takes the member the wheel now selects and opens the doors on that character.
void MyPageLayer::openDoors() {
    PentagramNode* wheel = getPentagram();
    if (!wheel || !m_party) return;
    m_state = kStateDoorsOpening;
    m_shownIndex = wheel->getSelectedIndex();
    CCArray* details = m_party->getPartyDetails();
    // The wheel may select a place the party does not fill: index 4 with three members gives no
    // member, and the character shown before stays.
    auto* member = details && m_shownIndex < static_cast<int>(details->count())
                       ? dynamic_cast<MyPartyDetail*>(details->objectAtIndex(static_cast<unsigned int>(m_shownIndex)))
                       : nullptr;
    if (MyCharacter* youkai = member ? member->getMyCharacter() : nullptr) m_shown = youkai;
    // Locked until endDoorsOpening, so the selection cannot change while the doors open.
    wheel->setTouchEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(MyPageLayer::endDoorsOpening));
    // Comes after m_shown is set, because the scene change draws the bust, name and a new greeting
    // from it.
    changeSceneIndex(kSceneDoorsOpening);
}

void MyPageLayer::endDoorsOpening(CCNode*) {
    // Idle comes first, so the scene change and the wheel find the screen ready; greet then speaks
    // the greeting drawn as the doors opened.
    m_state = kStateIdle;
    changeSceneIndex(kSceneIdle);
    if (PentagramNode* wheel = getPentagram()) wheel->setTouchEnabled(true);
    greet();
}

// --- popups over the screen ------------------------------------------------------------------------------------

void MyPageLayer::closeFinishCallback(CCNode* node) {
    if (!node) return;
    // Two popups share this callback and are told apart by tag. Closing the party screen replays
    // the opening, which reads the party again; closing the character card just uncovers the
    // screen.
    if (node->getTag() == kTagPartyMake) {
        BonusPopupLayer::removeTagged(this, kTagPartyMake);
        if (MainScene* scene = getMainScene()) scene->setFooterEnabled(true, false);
        initAnimeIn();
    } else if (node->getTag() == kTagCharacterDetail) {
        BonusPopupLayer::removeTagged(this, kTagCharacterDetail);
    }
}


void MyPageLayer::onClickKeyBackCallBack() {
    // The back key does nothing until the tutorial is finished, nor while the party screen or the
    // character card is open.
    if (tutorialStep() != kFinishedTutorialStep) return;
    if (getChildByTag(kTagPartyMake) || getChildByTag(kTagCharacterDetail)) return;
    SoundManager::GetInstance()->PlaySE(kSeCancel, false, false);
    MainScene* scene = getMainScene();
    CCNode* shown = scene ? scene->getDialog() : nullptr;
    if (dynamic_cast<InformationLayer*>(shown) || dynamic_cast<HelperBonusLayer*>(shown) ||
        dynamic_cast<ComebackLoginBonusLayer*>(shown))
        return;
    CCNode* dialog = getChildByTag(kTagDialog);
    // For the voice dialog the back key works like its cancel button, with the same close handler.
    if (auto* voice = dynamic_cast<CvdlDialogLayer*>(dialog)) {
        voice->addCloseHandler(this, callfunc_selector(MyPageLayer::onVoiceClosed));
        voice->animeOut();
        return;
    }
    // With any other dialog up, no second one is opened under the same tag.
    if (dialog || shown) return;
    DialogLayer* leave = DialogLayer::create(this);
    if (!leave) return;
    setButtonsEnabled(false);
    leave->setTouchPriority(kDialogPriority);
    addChild(leave, kZDialog, kTagDialog);
    // Reset for each new dialog, so an answer from an earlier one cannot carry over.
    m_backToTitle = false;
    leave->animeIn(kDialogLeave, this, callfuncND_selector(MyPageLayer::onLeaveYes),
                   callfuncND_selector(MyPageLayer::onLeaveNo));
}

void MyPageLayer::onLeaveYes(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kSeConfirm, false, false);
    // The answer is only noted here; onLeaveClosed acts on it once the dialog's closing animation
    // is over.
    m_backToTitle = true;
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(MyPageLayer::onLeaveClosed));
        dialog->animeOut();
    }
}

void MyPageLayer::onLeaveNo(CCNode*, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kSeCancel, false, false);
    m_backToTitle = false;
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(MyPageLayer::onLeaveClosed));
        dialog->animeOut();
    }
}

// Runs after either answer: input is unlocked and the dialog removed in both cases, and the change
// to the title follows only a yes.
void MyPageLayer::onLeaveClosed() {
    setButtonsEnabled(true);
    BonusPopupLayer::removeTagged(this, kTagDialog);
    if (m_backToTitle)
        if (MainScene* scene = getMainScene()) scene->prepareChangeScene(MainScene::kSceneTitle);
}
