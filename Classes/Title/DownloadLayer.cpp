/*
 * Runs the download screen from its in scene to the scene that replaces it, as a chain of
 * callbacks in which a reply, a dialog's answer or an animation's end starts the next step.
 * Resources go through billing, file moving, resume checks, the download, user data and master
 * data; voices go straight to the download. Meanwhile update() reads the procedure's progress task
 * to draw the gauge and to change pictures and tips. A failed server request leaves its step in
 * m_retryStep, so the error dialog can repeat just that request.
 */
#include "DownloadLayer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <iterator>

#include "AmfLoader.h"
#include "AppBilling.h"
#include "AppBillingInitializer.h"
#include "AppPlatform.h"
#include "BannerInfos.h"
#include "BattleInfo.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCValue.h"
#include "CCLog.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "CCTransitionFade.h"
#include "CardBattle.h"
#include "CharacterInfos.h"
#include "ConfigInfos.h"
#include "ContinueData.h"
#include "DialogLayer.h"
#include "DownloadTypeDialog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "InformationArray.h"
#include "PageScrollLayer.h"
#include "PlayerInfo.h"
#include "PushNotifyDialog.h"
#include "RankingInfos.h"
#include "ScenarioData.h"
#include "ScenarioPlayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TipInfo.h"
#include "TipInfos.h"
#include "TitleScene.h"
#include "TouchSprite.h"
#include "TransitionScene.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "DownloadLayer";
constexpr float kPageWidth = 640, kPageHeight = 1096, kPageY = 350;
constexpr float kPageX = 320;
constexpr int kTipFont = 1, kTipFontSize = 24, kProgressFontSize = 18, kNameFontSize = 20;
constexpr int kTipSymbol = 1;
constexpr double kTipSeconds = 10;
constexpr double kPictureSeconds = 5;
constexpr float kMusicFade = 0.5f, kListStepDelay = 0.1f, kGotoMainDelay = 0.01f;
constexpr float kTransitionFade = 0.5f, kBattleFade = 1.0f, kTitleFade = 1.0f;
constexpr int kTipTypeAfterTutorial = 1, kTipTypeInTutorial = 2, kTutorialEndStep = 16;
// The key of a config entry, not a level: onMasterLoaded() looks up the required level with it.
constexpr int kConfigExchangeLevel = 33;
constexpr int kExtraTutorialExchange = 13;
constexpr int kSeqContinue = 4, kSeqGemSummon = 8;
constexpr int kTutorialFreeGems = 5;
constexpr int kConfirmSound = 7, kCloseSound = 8;
constexpr int kGaugeBarTag = 1;
// Both answers are non-zero because createLayer() reads 0 as a question not yet answered; the
// sound values below follow the same rule.
constexpr int kPushOn = 2, kPushOff = 1;
constexpr int kSoundFull = 2, kSoundBasic = 1;
constexpr int kPathSdCard = 2, kPathInternal = 1;
// Subtracted from the layer's touch priority: cocos2d serves lower numbers first, so a question
// gets touches before the arrows and the pager.
constexpr int kChoiceTouchBelow = 10;

const ccColor3B kWhite{255, 255, 255};

// std::time counts whole seconds, so frames within the same second see no time pass and the timers
// advance in steps of at least 1.
double wallClock() { return static_cast<double>(std::time(nullptr)); }
// One clock for all instances, exchanged through setClock(), so the timers can be driven without
// real time passing.
double (*s_clock)() = wallClock;
double now() { return s_clock(); }

SettingData* settings() { return GameManager::sharedGameManager()->getSettingData(); }

int tutorialStep() {
    SettingData* s = settings();
    // Missing settings count as step 0, which init() treats as being in the tutorial when it picks
    // the tips.
    return s ? s->getTutorialStep() : 0;
}

bool isSuccess(CCObject* reply, std::initializer_list<int> accepted) {
    // A null reply and an object of another type both fail the cast and count as failure, so
    // callers need no check of their own.
    auto* server = dynamic_cast<ServerObject*>(reply);
    if (!server) return false;
    for (int status : accepted)
        if (server->getStatus() == status) return true;
    return false;
}

}  // namespace

// --- rules -----------------------------------------------------------------------------------------------

int DownloadLayer::restoreModeFor(int maintenanceType, int recoveryFlag) {
    // The local maintenance type wins over the account's flag: type 2 with flag 1 gives 2, type 0
    // with flag 1 gives 1.
    if (maintenanceType != 0) return maintenanceType;
    return recoveryFlag == 1 ? 1 : 0;
}

DownloadLayer::ResumeChoice DownloadLayer::chooseResume(int restoreMode, int resumeFileCheck, int saveFileCheck) {
    // A restore or a non-zero save file check loses the battle whatever the resume file says. With
    // both at 0, a resume check of 0 resumes the battle and any other value takes up the last
    // quest.
    if (restoreMode != 0 || saveFileCheck != 0) return ResumeChoice::LoseBattle;
    return resumeFileCheck == 0 ? ResumeChoice::ResumeBattle : ResumeChoice::LastQuest;
}

DownloadLayer::HandOver DownloadLayer::handOverFor(const HandOverState& state) {
    // Tested first, so within these tutorial steps the home screen wins even when a battle is
    // marked for resuming.
    const bool tutorial = state.tutorialStep >= kTutorialDownloadStep && state.tutorialStep <= 15;
    if (tutorial) return HandOver::Transition;
    if (state.battleResume) return HandOver::Battle;
    // The epilogue counts only for a last quest; a resumed battle has already returned above and
    // goes back to the battle.
    if (state.lastQuest) return state.epilogue ? HandOver::Scenario : HandOver::Battle;
    return HandOver::Transition;
}

int DownloadLayer::tutorialStepAfterDownload(int step) {
    // The comparison groups before the question mark: the download step and step 14 both move on,
    // and other steps come back unchanged, which sceneOutEnded() takes as nothing to report.
    return step == kTutorialDownloadStep || step == 14 ? kTutorialAfterDownloadStep : step;
}

// Real tips sit on pages 1 to tipCount, with a copy at either end. With 5 tips, page 0 becomes 5,
// page 6 becomes 1 and page 3 stays.
int DownloadLayer::wrapTipPage(int page, int tipCount) {
    if (tipCount <= 0) return page;
    if (page <= 0) return tipCount;
    if (page >= tipCount + 1) return 1;
    return page;
}

// Turns a page into an index of the tip array, the end pages repeating the opposite tip. With 5
// tips, page 0 gives 4, page 6 gives 0 and page 3 gives 2; -1 means the page has no tip.
int DownloadLayer::tipIndexForPage(int page, int tipCount) {
    if (tipCount <= 0 || page < 0 || page > tipCount + 1) return -1;
    if (page == 0) return tipCount - 1;
    if (page == tipCount + 1) return 0;
    return page - 1;
}

// --- creation ----------------------------------------------------------------------------------------------

DownloadLayer* DownloadLayer::create(TitleScene* scene, DownloadTypes type) {
    auto* layer = new DownloadLayer();
    if (layer->init(scene, type)) {
        layer->autorelease();
        return layer;
    }
    // The object still holds the reference from new, so a failed init gives it up here and the
    // half-built layer is destroyed.
    layer->release();
    return nullptr;
}

bool DownloadLayer::init(TitleScene* scene, DownloadTypes type) {
    if (!TitleLayer::init(scene)) return false;
    m_type = type;
    // Made before the animation and the children because later steps, onEnter() and onExit() among
    // them, use the procedure without a null check.
    m_procedure = DownloadProcedure::create(this, type);
    if (!m_procedure) return false;
    const int tipType = tutorialStep() < kTutorialEndStep ? kTipTypeInTutorial : kTipTypeAfterTutorial;
    if (TipInfos* tips = TipInfos::deserialize(TipInfos::kFilePath)) m_tips = tips->getTipInfosByType(tipType);
    m_tutorialYoukai = CharacterInfos::deserialize(kTutorialYoukaiFile);
    m_player = CCFlashPlayer::create(kAnimation);
    if (!m_player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    // Needs m_player, which it adds as a child, so it comes after the load check.
    createLayer();
    SoundManager::GetInstance()->FadeoutBGM(kMusicFade);
    return true;
}

void DownloadLayer::createLayer() {
    m_pendingDownload = false;
    SettingData* s = settings();
    // Asked when either answer is still 0, so a player who left between the two questions gets
    // both again.
    if (s && s->getTutorialStep() == kTutorialDownloadStep &&
        (s->getPushNotification() == 0 || s->getSoundDownload() == 0)) {
        // The tutorial's choices come first; the dialogs that ask them continue the road.
        if (UserInfo* account = UserInfo::load(true)) GameManager::sharedGameManager()->setUserInfo(account);
        // Holds initResourceDownload() back while the questions are open, since the in scene plays
        // and ends behind them. startRecourceDL() clears it.
        m_pendingDownload = true;
        showTutorialChoice(PushNotifyDialog::create(getTouchPriority() - kChoiceTouchBelow),
                           callfuncN_selector(DownloadLayer::pushNotifyAnswered));
    }
    addChild(m_player, 0, kTagAnimation);
    // lrand48() stays below 2^31, so the quotient is at least 0 and below 1 and the index stays
    // below kPictureCount; a draw of 2^30 lands exactly half way.
    m_pictureIndex = static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * kPictureCount);
    m_pictureId = kPictureIds[m_pictureIndex];
    showPicture();
    createTipPager();
}

// Builds one page per tip plus a copy at each end, so that turning past the last tip can slide on
// without a visible rewind. Three tips make five pages, 3200 wide, showing the tip indexes 2, 0,
// 1, 2, 0. With no tips there are two blank pages.
void DownloadLayer::createTipPager() {
    const int count = static_cast<int>(getTipCount());
    CCNode* strip = CCNode::create();
    strip->setContentSize(CCSize(kPageWidth * static_cast<float>(count + 2), kPageHeight));
    for (int page = 0; page < count + 2; ++page) {
        CCFlashPlayer* tipPage = CCFlashPlayer::create(kTipAnimation);
        if (!tipPage) {
            CCLogError(kTag, "the animation '%s' cannot be loaded; the pager stays empty", kTipAnimation);
            break;
        }
        tipPage->setSceneForIndex(0);
        tipPage->setPosition(CCPoint(kPageX + kPageWidth * static_cast<float>(page), kPageY));
        const int tip = tipIndexForPage(page, count);
        // The index is -1 when there are no tips, and then m_tips is not touched.
        if (tip >= 0) {
            auto* info = static_cast<TipInfo*>(m_tips->objectAtIndex(static_cast<unsigned>(tip)));
            FontManager::sharedFontManager()->addTTFontToFlash(tipPage, kTipSymbol, info->getdescription(), kTipFont,
                                                               kTipFontSize, kWhite, 1, 0, 1);
        }
        strip->addChild(tipPage);
    }
    m_pager = PageScrollLayer::create(CCSize(kPageWidth, kPageHeight), strip);
    if (!m_pager) return;
    m_pager->setPosition(CCPoint(0, 0));
    m_pager->setScrollViewTouchPriority(getTouchPriority());
    m_pager->m_pageTarget = this;
    m_pager->m_pageSelector = callfuncO_selector(DownloadLayer::onPagerPage);
    addChild(m_pager, 2, kTagPager);
    // Starts on a random real page, 1 to count, and never on an end copy; without tips it stays at
    // page 0.
    m_tipPage = count > 0 ? 1 + static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * count) : 0;
    // The strip moves left to show later pages, so offsets are negative: page 3 lies at -1920.
    m_pager->setScrollViewOffset(CCPoint(-static_cast<float>(m_tipPage) * kPageWidth, kPageY), false);
}

// The arrows are made once here, while the gauge, the label and the name are in fillWaitParts(),
// which pictureInEnded() repeats after each change of picture.
void DownloadLayer::fillWaitScene() {
    fillWaitParts();
    FlashManager* flash = FlashManager::sharedFlashManager();
    const struct {
        int symbol;
        const char* file;
        int tag;
    } arrows[] = {{kSymbolLeft, "png/button/btn_arrow_left.png", kTagLeft},
                  {kSymbolRight, "png/button/btn_arrow_right.png", kTagRight}};
    for (const auto& a : arrows) {
        TouchSprite* button = flash->addTouchSpriteToFlashSprite(m_player, a.symbol, a.file, this,
                                                                 callfuncND_selector(DownloadLayer::onArrow), a.tag,
                                                                 getTouchPriority(), 1.05f);
        // The arrow is handed over to this layer under its own tag, since the refill after a
        // picture change does not make it again.
        if (button) flash->addFlashSpriteToOtherNode(m_player, a.symbol, this, 3, a.tag);
    }
}

void DownloadLayer::fillWaitParts() {
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    // Without the symbol or the bar m_gauge stays null, and showProgress() then leaves the gauge
    // out.
    if (CCNode* symbol = m_player->getObjectFromIndex(kSymbolGauge)) {
        m_gauge = flash->createProgressBar(m_player, kSymbolGauge, kGaugeBar, kGaugeBarTag);
        if (m_gauge) {
            m_gaugeWidth = m_gauge->getContentSize().width;
            // Starts empty; showProgress() uses the progress from 0 to 1 directly as the
            // horizontal scale.
            m_gauge->setScaleX(0);
            // The bar is placed in the symbol's parent's space, over the symbol.
            if (CCNode* holder = symbol->getParent()) holder->addChild(m_gauge, symbol->getZOrder() + 1);
        }
    }
    m_progressLabel = fonts->addTTFontToFlash(m_player, kSymbolProgress, kPreparingText, 1, kProgressFontSize, kWhite,
                                              1, 0, 1);
    // A youkai missing from the tutorial table shows no name.
    if (CharacterInfo* info = pictureInfo())
        fonts->addTTFontToFlash(m_player, kSymbolName, info->getname(), 1, kNameFontSize, kWhite, 1, 0, 1);
}

// --- the youkai pictures ---------------------------------------------------------------------------------------

void DownloadLayer::nextPicture() {
    // Stays set until the new picture has come in, or the change is dropped, so update() starts no
    // second load and turns no tip meanwhile.
    m_pictureLoading = true;
    // The remainder leads from the last picture back to the first.
    m_pictureIndex = (m_pictureIndex + 1) % kPictureCount;
    m_pictureId = kPictureIds[m_pictureIndex];
    CCTextureCache::sharedTextureCache()->addImageAsync(CharacterInfo::getBodyFileName(m_pictureId).c_str(), this,
                                                        callfuncO_selector(DownloadLayer::pictureLoaded));
}

void DownloadLayer::pictureLoaded(CCObject*) {
    // The load is asynchronous and may finish after the layer has left or the download has moved
    // past task 2. The animation is then left alone and only the flag is cleared.
    if (!isRunning() || m_procedure->getProgressTask() > 2) {
        m_pictureLoading = false;
        return;
    }
    // The waiting scene's parts go with it; they are made again when it comes back.
    m_gauge = nullptr;
    m_progressLabel = nullptr;
    m_player->setEndCallbackOnce(this, callfuncN_selector(DownloadLayer::pictureOutEnded));
    m_player->setSceneForIndex(kScenePictureOut);
}

// Null brings the wall clock back.
void DownloadLayer::setClock(double (*clock)()) { s_clock = clock ? clock : wallClock; }

CharacterInfo* DownloadLayer::pictureInfo() const {
    return m_tutorialYoukai ? m_tutorialYoukai->getCharacterInfoById(m_pictureId) : nullptr;
}

// A youkai missing from the table keeps the picture drawn now.
void DownloadLayer::showPicture() {
    if (pictureInfo()) m_player->setChangeImageData(kPictureImage, CharacterInfo::getBodyFileName(m_pictureId).c_str());
}

void DownloadLayer::pictureOutEnded(CCNode*) {
    // The image is exchanged between the out and the in scene, so the old picture has left before
    // the new one enters.
    showPicture();
    m_player->setEndCallbackOnce(this, callfuncN_selector(DownloadLayer::pictureInEnded));
    m_player->setSceneForIndex(kScenePictureIn);
}

void DownloadLayer::pictureInEnded(CCNode*) {
    // The wait scene must be showing before its parts are filled, as they are placed on that
    // scene's symbols.
    m_player->setSceneForIndex(kSceneWait);
    fillWaitParts();
    // Restarted only now, so the 5 seconds of a picture do not include its loading and the two
    // animations.
    m_pictureTimer = 0;
    m_pictureLoading = false;
}

// --- entering and leaving ------------------------------------------------------------------------------------

void DownloadLayer::onEnter() {
    TitleLayer::onEnter();
    // Without the directory the in scene is not started, so sceneInEnded() and the steps behind it
    // do not follow from here.
    if (!m_procedure->createAssetDirectory()) return;
    // The end callback is armed by the scene start, so it is set first.
    m_player->setEndCallbackOnce(this, callfuncN_selector(DownloadLayer::sceneInEnded));
    m_player->setSceneForIndex(kSceneIn);
    // Keeps the device from going to sleep while the download runs.
    AppPlatform::setSleepEnabled(false);
}

void DownloadLayer::onExit() {
    // Scheduled steps are cancelled first so none can start new work; then the workers are told to
    // stop and waited for before the base class leaves.
    unscheduleAllSelectors();
    m_procedure->stop();
    m_procedure->waitForWorkers(DownloadProcedure::kExitPatience);
    // The screen stays awake after the download too.
    AppPlatform::setSleepEnabled(false);
    TitleLayer::onExit();
}

void DownloadLayer::sceneInEnded(CCNode*) {
    m_procedure->setProgressTask(1);
    m_player->setSceneForIndex(kSceneWait);
    fillWaitScene();
    if (m_type == DownloadProcedure::kDownloadResources) {
        UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
        // An account marked for recovery drops the stored information and banners before anything
        // else is loaded.
        if (account && account->getrecovery_flag() == 1) {
            InformationArray::removeData();
            BannerInfos::removeData();
        }
        // A positive result means billing will answer through billingInitialized(), which
        // continues the road; otherwise it goes on right here. Either way m_billingReady is set
        // first, because update() ticks billing only then.
        if (AppBillingInitializer::initializeAppBilling(this, callfuncO_selector(DownloadLayer::billingInitialized),
                                                        false) > 0)
            return;
        m_billingReady = true;
    }
    initResourceDownload();
}

void DownloadLayer::billingInitialized(CCObject*) {
    m_billingReady = true;
    initResourceDownload();
}

void DownloadLayer::initResourceDownload() {
    // Answers given before the in scene ended have started the road already.
    if (m_pendingDownload || m_downloadStarted) return;
    // Voices need neither the moving of files nor the resume checks, so they start with the
    // download itself.
    if (m_type == DownloadProcedure::kDownloadVoices) {
        m_downloadStarted = true;
        startUpdates();
        m_procedure->downloadAssets();
        return;
    }
    startRecourceDL();
}

// Entered from the end of the in scene or from the tutorial's answers, whichever comes later. Both
// flags are set here, so a later initResourceDownload() returns without starting a second
// download. onResourcesMoved() is the next step for resources.
void DownloadLayer::startRecourceDL() {
    m_pendingDownload = false;
    m_downloadStarted = true;
    startUpdates();
    m_procedure->checkMoveResources();
}

void DownloadLayer::startUpdates() {
    // Taken just before updates begin, so the first frame does not count the time spent in the in
    // scene or the questions.
    m_lastTime = now();
    scheduleUpdate();
}

// --- the tutorial's questions -----------------------------------------------------------------------------------

void DownloadLayer::showTutorialChoice(TutorialChoiceDialog* dialog, SEL_CallFuncN answered) {
    if (!dialog) {
        CCLogError(kTag, "the tutorial's question cannot be shown; the download waits");
        return;
    }
    // The handler is in place before the dialog shows, so its answer cannot come before there is
    // someone to hear it.
    dialog->setAnsweredHandler(this, answered);
    addChild(dialog, kZDialog, kTagTutorialChoice);
    dialog->show();
}

void DownloadLayer::pushNotifyAnswered(CCNode* node) {
    auto* dialog = dynamic_cast<PushNotifyDialog*>(node);
    if (!dialog) return;
    // Saved before the second question is asked, as 2 for on and 1 for off.
    if (SettingData* s = settings()) s->setPushNotification(dialog->getIsON() ? kPushOn : kPushOff);
    showTutorialChoice(DownloadTypeDialog::create(getTouchPriority() - kChoiceTouchBelow),
                       callfuncN_selector(DownloadLayer::downloadTypeAnswered));
}

void DownloadLayer::downloadTypeAnswered(CCNode* node) {
    if (auto* dialog = dynamic_cast<DownloadTypeDialog*>(node)) setDownloadType(dialog->getIsFULL(), dialog->getIsSaveSd());
}

void DownloadLayer::setDownloadType(bool full, bool saveSd) {
    SettingData* s = settings();
    if (s) s->setResourcePathType(saveSd ? kPathSdCard : kPathInternal);
    // onEnter() made the directory before the storage choice was known, so it is made again once
    // the path type is set.
    if (!m_procedure->createAssetDirectory()) return;
    if (full) {
        // Full sound is recorded only in endRequestVoiceCheck(), after the server has answered;
        // until then the setting keeps its old value and the download waits.
        AmfLoader::sharedAmfLoader()->requestGetVoiceList(this, callfuncO_selector(DownloadLayer::endRequestVoiceCheck));
        return;
    }
    // A setting that is already full is kept and not lowered to basic.
    if (s && s->getSoundDownload() != kSoundFull) s->setSoundDownload(kSoundBasic);
    startRecourceDL();
}

void DownloadLayer::endRequestVoiceCheck(CCObject* reply) {
    if (!isSuccess(reply, {ServerObject::kStatusCodeSuccess})) {
        showServerError(dynamic_cast<ServerObject*>(reply), kRetryVoiceCheck);
        return;
    }
    if (SettingData* s = settings()) s->setSoundDownload(kSoundFull);
    startRecourceDL();
}

void DownloadLayer::onResourcesMoved() {
    // Only the resource download continues here, with the question whether a battle was left open.
    if (m_type == DownloadProcedure::kDownloadResources) checkResumeData();
}

// --- resume checks ------------------------------------------------------------------------------------------------

void DownloadLayer::checkResumeData() {
    GameManager* hub = GameManager::sharedGameManager();
    SettingData* s = settings();
    UserInfo* account = hub->getUserInfo();
    m_restoreMode = restoreModeFor(s ? s->getMaintenanceType() : 0, account ? account->getrecovery_flag() : 0);
    if (m_restoreMode == 2) {
        // The version must be reset before the type drops from 2 to 1. If the reset fails, type 2
        // stays in the settings, so the next attempt makes it again.
        if (!setClientVersionZero(true)) {
            showDownloadDialog(DownloadProcedure::kDialogListUnsaved);
            return;
        }
        if (s) s->setMaintenanceType(1);
        m_restoreMode = 1;
    }
    m_procedure->setRestoreMode(m_restoreMode);
    // A restore throws away the local battle, save file and master data before the server is
    // asked. If the server still knows a battle, chooseResume() then reports it lost.
    if (m_restoreMode != 0) {
        CardBattle::removeBattleResumeData();
        hub->removeSaveFile();
        hub->removeAllMasterDataFile();
    }
    AmfLoader::sharedAmfLoader()->requestGetLastQuest(this, callfuncO_selector(DownloadLayer::endRequestGetLastQuest));
}

void DownloadLayer::endRequestGetLastQuest(CCObject* reply) {
    GameManager* hub = GameManager::sharedGameManager();
    auto* quest = dynamic_cast<BattleInfo*>(reply);
    // A reply that is null or no BattleInfo has no status to read, so it is treated as not
    // answered and ends in the error dialog.
    const int status = quest ? quest->getStatus() : ServerObject::kStatusCodeNoReplyYet;
    // With this status there is no battle to take up, so leftover local files go and the download
    // follows.
    if (status == ServerObject::kStatusCodeUnchanged) {
        CardBattle::removeBattleResumeData();
        hub->removeSaveFile();
        afterDelay(kListStepDelay, schedule_selector(DownloadLayer::listStepLater));
        return;
    }
    if (status != ServerObject::kStatusCodeSuccess) {
        showServerError(dynamic_cast<ServerObject*>(reply), kRetryLastQuest);
        return;
    }
    // Kept for its log id, which loseUnreadableBattle() and a retry of the lost battle report need
    // after this callback has returned.
    m_lastQuestInfo = quest;
    switch (chooseResume(m_restoreMode, CardBattle::checkBattleResumeData(), hub->checkSaveFile())) {
        case ResumeChoice::LoseBattle:
            AmfLoader::sharedAmfLoader()->requestLoseBattle(
                this, callfuncO_selector(DownloadLayer::endRequestLoseBattle), quest->getLogId());
            return;
        case ResumeChoice::ResumeBattle:
            m_battleResume = true;
            // The procedure learns of the resume before the list step is started.
            m_procedure->setResumeMode(true);
            // A purchase made before the battle was left must settle before the continue is asked.
            AppBilling::getInstance()->progressShow();
            // Polls until billing is done; waitBillingFinish() then asks for the last continue,
            // whose reply leads to the download.
            schedule(schedule_selector(DownloadLayer::waitBillingFinish));
            return;
        case ResumeChoice::LastQuest:
            m_lastQuest = true;
            m_procedure->setResumeMode(true);
            CardBattle::removeBattleResumeData();
            // The save file is read, given the quest's battle info and written back, in that
            // order, so the file holds the quest along with the rest of its records.
            if (!hub->deserialize()) {
                // The list step is not scheduled here, because the reply to the lost battle
                // schedules it.
                loseUnreadableBattle("the last quest");
                return;
            }
            hub->setBattleInfo(quest);
            // A failed write is only logged; the quest goes on with the records in memory.
            if (!hub->serialize()) CCLogError(kTag, "the save file could not be written with the last quest");
            afterDelay(kListStepDelay, schedule_selector(DownloadLayer::listStepLater));
            return;
    }
}

// The check passed the file a moment ago, so this is a file changed under the game: the battle cannot go
// on without its records, and it ends as a battle whose save file was damaged from the start does.
void DownloadLayer::loseUnreadableBattle(const char* purpose) {
    CCLogError(kTag, "the save file could not be read for %s; the battle is reported lost", purpose);
    // With both flags cleared the later steps take the ordinary road: user data is requested after
    // the download and handOverFor() no longer picks a battle.
    m_battleResume = m_lastQuest = false;
    m_procedure->setResumeMode(false);
    AmfLoader::sharedAmfLoader()->requestLoseBattle(this, callfuncO_selector(DownloadLayer::endRequestLoseBattle),
                                                    m_lastQuestInfo ? m_lastQuestInfo->getLogId() : std::string());
}

void DownloadLayer::endRequestLoseBattle(CCObject* reply) {
    if (!isSuccess(reply, {ServerObject::kStatusCodeSuccess})) {
        showServerError(dynamic_cast<ServerObject*>(reply), kRetryLoseBattle);
        return;
    }
    // The files go only after the server has confirmed the loss, so they are still there if the
    // request fails.
    CardBattle::removeBattleResumeData();
    GameManager::sharedGameManager()->removeSaveFile();
    afterDelay(kListStepDelay, schedule_selector(DownloadLayer::listStepLater));
}

void DownloadLayer::endRequestGetLastContinueSeq(CCObject* reply) {
    auto* continued = dynamic_cast<ContinueData*>(reply);
    if (!continued || continued->getStatus() != ServerObject::kStatusCodeSuccess) {
        showServerError(dynamic_cast<ServerObject*>(reply), kRetryLastContinue);
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    if (continued->getSeq() == AmfLoader::getSeqCount(kSeqContinue)) hub->setIsContinueNeeded(true);
    // Reading comes before the gems are set: the server's counts from this reply are put over
    // those in the save file and then written back.
    if (!hub->deserialize()) {
        loseUnreadableBattle("the continue's gems");
        return;
    }
    UserInfo* account = hub->getUserInfo();
    if (PlayerInfo* player = account ? account->getPlayerInfo() : nullptr) {
        player->setGem(continued->getgem());
        player->setFreeGem(continued->getfree_gem());
    }
    if (!hub->serialize()) CCLogError(kTag, "the save file could not be written with the continue's gems");
    afterDelay(kListStepDelay, schedule_selector(DownloadLayer::listStepLater));
}

void DownloadLayer::afterDelay(float seconds, SEL_SCHEDULE selector) {
    // In cocos2d a repeat count of 0 means one call, after the given interval. The scheduler makes
    // that call, so the next step starts outside the reply's callback.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(selector, this, seconds, 0, 0, false);
}

void DownloadLayer::listStepLater(float) { m_procedure->downloadAssets(); }

// --- after the download ------------------------------------------------------------------------------------------

void DownloadLayer::onAssetsDownloaded() {
    if (m_type == DownloadProcedure::kDownloadVoices) {
        m_procedure->setProgressTask(5);
        // The voice download ends with this message; closing it leads through voicesDoneClosed()
        // to gotoMain(), without user or master data.
        if (DialogLayer* dialog = newDialog())
            dialog->animeIn(kDialogVoicesDone, this, callfuncND_selector(DownloadLayer::voicesDoneClosed), nullptr);
        return;
    }
    // A resumed battle or last quest keeps the records read from its save file, so the user data
    // is not requested over them.
    if (m_battleResume || m_lastQuest) {
        m_procedure->loadMasterInfo();
        return;
    }
    m_procedure->setProgressTask(4);
    AmfLoader::sharedAmfLoader()->requestAllUserData(this, callfuncO_selector(DownloadLayer::endRequestAllUserData));
}

void DownloadLayer::endRequestAllUserData(CCObject* reply) {
    // Replies without anything new also count as success here, unlike in the other requests, which
    // accept one status.
    if (!isSuccess(reply, {ServerObject::kStatusCodeSuccess, ServerObject::kStatusCodeUnchanged,
                           ServerObject::kStatusCodeNothingNew})) {
        showServerError(dynamic_cast<ServerObject*>(reply), kRetryAllUserData);
        return;
    }
    // The server's recovery flag is reset only after the user data has arrived, so a restore
    // broken off earlier is still marked and runs again.
    if (m_restoreMode != 0) {
        AmfLoader::sharedAmfLoader()->requestResetRecoveryFlag(
            this, callfuncO_selector(DownloadLayer::endRequestResetRecoveryFlag));
        return;
    }
    m_procedure->loadMasterInfo();
}

void DownloadLayer::endRequestResetRecoveryFlag(CCObject* reply) {
    if (!isSuccess(reply, {ServerObject::kStatusCodeSuccess})) {
        showServerError(dynamic_cast<ServerObject*>(reply), kRetryRecoveryFlag);
        return;
    }
    // Cleared after the server has confirmed; before that, a restart would still find the restore
    // mode in the settings.
    if (SettingData* s = settings()) s->setMaintenanceType(0);
    m_procedure->loadMasterInfo();
}

void DownloadLayer::onMasterLoaded() {
    GameManager* hub = GameManager::sharedGameManager();
    SettingData* s = settings();
    UserInfo* account = hub->getUserInfo();
    PlayerInfo* player = account ? account->getPlayerInfo() : nullptr;
    ConfigInfos* config = hub->getConfigs();
    // Runs once after an account transfer and needs both the player and the config, so without
    // either the mark stays for a later load. The level then decides whether the exchange counts
    // as already shown.
    if (s && s->getIsAfterTransfer() && player && config) {
        const bool shown = player->getLevel() >= config->getConfigInt(kConfigExchangeLevel);
        s->setShownExchange(shown);
        // With no target and no selector nobody waits for this reply, and the hand-over goes on
        // whatever it says.
        if (shown) AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(nullptr, nullptr, kExtraTutorialExchange);
        s->setIsAfterTransfer(false);
    }
    if (tutorialStep() == kTutorialDownloadStep) {
        TutorialPopup* popup = TutorialPopup::create();
        // The popup holds the hand-over until closeFinishCallback2(). If it cannot be made, the
        // code falls through to the timer below, so the tutorial still goes on.
        if (popup) {
            addChild(popup, kZDialog, kTagTutorialPopup);
            popup->show("DL1-1", false, false);
            return;
        }
    }
    afterDelay(kGotoMainDelay, schedule_selector(DownloadLayer::gotoMainLater));
}

void DownloadLayer::closeFinishCallback2(CCNode*) {
    removeChildByTag(kTagTutorialPopup, true);
    gotoMain();
}

void DownloadLayer::gotoMainLater(float) { gotoMain(); }

void DownloadLayer::gotoMain() {
    // The timer, the tutorial popup and the voice message all lead here, so the guard keeps a
    // second call from restarting the out scene and handing over twice.
    if (m_handingOver) return;
    m_handingOver = true;
    // Ends the picture and tip timers, so no frame from here on starts a new picture change over
    // the out scene.
    unscheduleUpdate();
    // The pager is a child of the layer and not of the animation, so the out scene does not take
    // it away.
    if (m_pager) m_pager->setVisible(false);
    m_player->setEndCallbackOnce(this, callfuncN_selector(DownloadLayer::sceneOutEnded));
    m_player->setSceneForIndex(kSceneOut);
}

void DownloadLayer::setRankingFlagToBattleInfo() {
    GameManager* hub = GameManager::sharedGameManager();
    BattleInfo* battle = hub->getBattleInfo();
    // Only special battles are touched; other types keep the flag they have.
    if (!battle || battle->getBattleType() != BattleInfo::kBattleTypeSpecial) return;
    RankingInfos* rankings = hub->getRankingInfos();
    // True when a ranking is available for the quest, false when there is none or no rankings are
    // loaded.
    battle->setIsRanking(rankings && rankings->getAvailableRankingInfoBySpecialQuestDetailId(battle->getQuestDetailId()));
}

void DownloadLayer::sceneOutEnded(CCNode*) {
    GameManager* hub = GameManager::sharedGameManager();
    hub->setPrevTitleLayer(0);
    hub->setIsInitFinished(false);
    SettingData* s = settings();
    // Read once, before the step is advanced below, so the choice of the next scene rests on the
    // step the download ran in.
    const int step = tutorialStep();
    ScenarioData* story = hub->getScenarioData();
    // An epilogue needs both a destination scene and a script; either alone does not count.
    const HandOverState state{step, m_battleResume, m_lastQuest,
                              story && story->getDestScene() != 0 && !story->getepilogue_script().empty()};
    HandOver where = handOverFor(state);
    // A battle without its info cannot be started, so the target changes before the preparations
    // that depend on it.
    if (where == HandOver::Battle && !hub->getBattleInfo()) {
        CCLogError(kTag, "no battle info to start the battle with; going to the home screen instead");
        where = HandOver::Transition;
    }
    if (step >= kTutorialDownloadStep && step <= 15) {
        const int next = tutorialStepAfterDownload(step);
        // A step that does not change is neither saved nor reported again.
        if (next != step && s) {
            s->setTutorialStep(next);
            AmfLoader::sharedAmfLoader()->requestUpdateTutorial(nullptr, nullptr, next);
        }
        if (next == kTutorialAfterDownloadStep) {
            UserInfo* account = hub->getUserInfo();
            // The free gems are set to 5, not added, so the result is the same however often this
            // step runs.
            if (PlayerInfo* player = account ? account->getPlayerInfo() : nullptr) player->setFreeGem(kTutorialFreeGems);
            AmfLoader::saveSeqCount(kSeqGemSummon, 1);
        }
    }
    if (where != HandOver::Transition) {
        // Only on the way to a battle or a scenario: cached bitmap fonts are let go and the
        // ranking flag is set on the battle before its scene is made.
        CCLabelBMFont::purgeCachedData();
        setRankingFlagToBattleInfo();
    }
    switch (where) {
        case HandOver::Transition:
            startHandOver(TransitionScene::scene(TransitionScene::kDestinationMain), kTransitionFade);
            return;
        case HandOver::Battle:
            startHandOver(CardBattle::scene(), kBattleFade);
            return;
        case HandOver::Scenario:
            startHandOver(ScenarioPlayer::scene(), kBattleFade);
            return;
    }
}

void DownloadLayer::startHandOver(CCScene* next, float fade) {
    if (!next) {
        CCLogError(kTag, "the next scene cannot be made; the download screen stays");
        return;
    }
    // Replacing the scene takes this layer off the stage, and onExit() then stops the procedure.
    CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(fade, next));
}

// --- every frame ---------------------------------------------------------------------------------------------------

void DownloadLayer::waitBillingFinish(float) {
    AppBilling* billing = AppBilling::getInstance();
    // Runs alongside update(), whose billing tick keeps purchases moving while this waits.
    if (!billing->checkBillingFinish()) return;
    // Unscheduled before the request goes out, so it is sent once and not again every frame.
    unschedule(schedule_selector(DownloadLayer::waitBillingFinish));
    billing->progressHide();
    AmfLoader::sharedAmfLoader()->requestGetLastContinueSeq(this,
                                                           callfuncO_selector(DownloadLayer::endRequestGetLastContinueSeq));
}

// The frame time is ignored and the difference of two clock readings is used, so a long gap
// between frames counts in full.
void DownloadLayer::update(float) {
    if (m_billingReady) AppBilling::getInstance()->tick();
    const double t = now();
    const double elapsed = t - m_lastTime;
    m_lastTime = t;
    m_tipTimer += elapsed;
    m_pictureTimer += elapsed;
    // The list is null until it has been recorded, hence the check. Task 3 begins once as many
    // files are in as the list holds; an empty list passes at once, 0 being enough.
    if (m_procedure->getProgressTask() == 2 && m_procedure->getUpdateList() &&
        m_procedure->getDownloadedCount() >= m_procedure->getUpdateList()->count())
        m_procedure->setProgressTask(3);
    showProgress();
    // Tested before the tip: when both fall due in one frame, nextPicture() sets the loading flag
    // and the tip waits. Its timer is not reset, so it turns after the picture has come in.
    if (m_pictureTimer >= kPictureSeconds && !m_pictureLoading && m_procedure->getProgressTask() <= 2) nextPicture();
    if (m_tipTimer >= kTipSeconds && !m_pictureLoading && m_procedure->getProgressTask() <= 2) {
        m_tipTimer = 0;
        turnTipPage(1);
    }
}

void DownloadLayer::showProgress() {
    const int task = m_procedure->getProgressTask();
    // From task 3 on every file is in, also in the frames before the list is recorded.
    const float progress = task >= 3 ? 1.0f : m_procedure->getProgress();
    if (m_gauge) m_gauge->setScaleX(progress);
    // The label is null while a picture changes, and a task outside the table of texts leaves the
    // label as it is.
    if (!m_progressLabel || task < 0 || task >= static_cast<int>(std::size(kTaskString))) return;
    // Only the text of task 2 is used as a format, with the percentage cut and not rounded: 0.427
    // gives 42. The others are printed through "%s", so a percent sign in them does no harm.
    char text[64];
    if (task == 2)
        std::snprintf(text, sizeof text, kTaskString[2], static_cast<int>(progress * 100));
    else
        std::snprintf(text, sizeof text, "%s", kTaskString[task]);
    // Set only when it differs, so an unchanged text does not cost the label an update each frame.
    if (std::strcmp(m_progressLabel->getString(), text) != 0) m_progressLabel->setString(text);
}

void DownloadLayer::turnTipPage(int delta) {
    const int count = static_cast<int>(getTipCount());
    if (count == 0 || !m_pager) return;
    // With 5 tips on page 5 and a step of 1, next is 1. The strip jumps to page 0, which repeats
    // the fifth tip, and slides from there to page 1.
    const int next = wrapTipPage(m_tipPage + delta, count);
    // Jump to the neighbour of the new page first, so the slide is always one page long.
    m_pager->setScrollViewOffset(CCPoint(-static_cast<float>(next - delta) * kPageWidth, kPageY), false);
    m_pager->setScrollViewOffset(CCPoint(-static_cast<float>(next) * kPageWidth, kPageY), true);
    m_tipPage = next;
}

void DownloadLayer::onArrow(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node) return;
    SoundManager::GetInstance()->PlaySE(kConfirmSound, false, false);
    turnTipPage(node->getTag() == kTagLeft ? -1 : 1);
}

void DownloadLayer::onPagerPage(CCObject* page) {
    auto* number = dynamic_cast<CCInteger*>(page);
    if (!number) return;
    const int count = static_cast<int>(getTipCount());
    const int wrapped = wrapTipPage(number->getValue(), count);
    // A drag can end on an end copy. The strip then moves without animation to the real page with
    // the same tip, so the jump does not show: with 5 tips, page 6 becomes 1 at offset -640.
    if (wrapped != number->getValue() && m_pager)
        m_pager->setScrollViewOffset(CCPoint(-static_cast<float>(wrapped) * kPageWidth, kPageY), false);
    m_tipPage = wrapped;
}

// --- dialogs -------------------------------------------------------------------------------------------------------

DialogLayer* DownloadLayer::newDialog() {
    // All messages share one tag, so the former one is removed first and no two are open together.
    removeChildByTag(kTagDialog, true);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        CCLogError(kTag, "the dialog cannot be made");
        return nullptr;
    }
    addChild(dialog, kZDialog, kTagDialog);
    return dialog;
}

void DownloadLayer::removeDialog() { removeChildByTag(kTagDialog, true); }

void DownloadLayer::showDownloadDialog(int dialogType) {
    // The way out of this message leads to the title, which is told to open at its top layer.
    GameManager::sharedGameManager()->setPrevTitleLayer(TitleScene::kTitleLayerTop);
    if (DialogLayer* dialog = newDialog())
        dialog->animeIn(dialogType, this, callfuncND_selector(DownloadLayer::closeToTitle), nullptr);
}

void DownloadLayer::showServerError(ServerObject* reply, int retryStep) {
    m_retryStep = retryStep;
    DialogLayer* dialog = newDialog();
    if (!dialog) return;
    // No reply object gives the default text for that case, a reply without a message of its own
    // gives the general error text, and otherwise the server's message is shown.
    const std::string text =
        !reply ? ServerObject::getDefaultMessage(ServerObject::kStatusCodeNoReplyObject)
               : (reply->getRawMessage().empty() ? ServerObject::getDefaultMessage(ServerObject::kStatusCodeError)
                                                 : reply->getMessage());
    dialog->animeIn(text, this, callfuncND_selector(DownloadLayer::retryPressed),
                    callfuncND_selector(DownloadLayer::closeToTitle));
}

void DownloadLayer::showNoFileDialog() {
    // There is no second button here: the one answer repeats the list step.
    if (DialogLayer* dialog = newDialog())
        dialog->animeIn(ServerObject::getDefaultMessage(ServerObject::kStatusCodeNoReplyObject), this,
                        callfuncND_selector(DownloadLayer::listStepRetry), nullptr);
}

void DownloadLayer::closeToTitle(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kCloseSound, false, false);
    removeDialog();
    // Workers still finishing a file keep the shared state; the screen goes once they are done.
    m_procedure->afterWorkers([] {
        // The callback captures nothing, so it does not depend on this layer when the workers
        // finish late.
        if (CCScene* title = TitleScene::scene())
            CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kTitleFade, title));
    });
}

void DownloadLayer::retryPressed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kCloseSound, false, false);
    // Removed before the retry, which may put up a new error dialog under the same tag.
    removeDialog();
    retry(m_retryStep);
}

void DownloadLayer::listStepRetry(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    removeDialog();
    m_procedure->retryListStep();
}

void DownloadLayer::voicesDoneClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    removeDialog();
    gotoMain();
}

void DownloadLayer::retry(int step) {
    // Cleared before the request is sent, as a new failure stores its own step. The step to repeat
    // was passed by value, so clearing the member does not lose it.
    m_retryStep = kRetryNone;
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    switch (step) {
        case kRetryLastContinue:
            loader->requestGetLastContinueSeq(this, callfuncO_selector(DownloadLayer::endRequestGetLastContinueSeq));
            return;
        case kRetryLoseBattle:
            // The log id comes from the quest kept by endRequestGetLastQuest(); with none kept, an
            // empty id is sent, as in loseUnreadableBattle().
            loader->requestLoseBattle(this, callfuncO_selector(DownloadLayer::endRequestLoseBattle),
                                      m_lastQuestInfo ? m_lastQuestInfo->getLogId() : std::string());
            return;
        case kRetryLastQuest:
            loader->requestGetLastQuest(this, callfuncO_selector(DownloadLayer::endRequestGetLastQuest));
            return;
        // Both lists are repeated by the procedure itself, so the layer need not tell them apart.
        case kRetryAssetList:
        case kRetryVoiceList:
            m_procedure->retryListStep();
            return;
        case kRetryAllUserData:
            loader->requestAllUserData(this, callfuncO_selector(DownloadLayer::endRequestAllUserData));
            return;
        case kRetryRecoveryFlag:
            loader->requestResetRecoveryFlag(this, callfuncO_selector(DownloadLayer::endRequestResetRecoveryFlag));
            return;
        case kRetryVoiceCheck:
            loader->requestGetVoiceList(this, callfuncO_selector(DownloadLayer::endRequestVoiceCheck));
            return;
        default:
            CCLogError(kTag, "retry of step %d: nothing to repeat", step);
            return;
    }
}
