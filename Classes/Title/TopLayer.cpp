/*
 * Runs the title screen from the first touch until the player is sent on. A touch leads to the
 * platform's login or, once a member id is there, through startInit, the server status request and
 * the login of a stored account to changeLayer and replaceLayer, which picks the destination from
 * the tutorial step. Touch and the back key are off while those requests run, and a failed reply
 * opens a dialog that closes or retries. The hub (GameManager) holds the settings and the account
 * these steps share; dialogs and the proceed animation are found by their child tags.
 */
#include "TopLayer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AmfLoader.h"
#include "AppPlatform.h"
#include "BattleResultScene.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCTransitionFade.h"
#include "CTwTool.h"
#include "CardBattle.h"
#include "ConfigInfos.h"
#include "DatabaseManager.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "ProceedLayer.h"
#include "RemoteNotification.h"
#include "RestoreDialogLayer.h"
#include "ScenarioPlayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TallowinInfo.h"
#include "TitleRules.h"
#include "TitleScene.h"
#include "TutorialUtils.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "TopLayer";
constexpr const char* kFrameSkipSetting = "101";
constexpr int kSeConfirm = 7, kSeCancel = 8;
constexpr const char* kConfigFile = "json/mst_config.enc";

const ccColor3B kLabelColour{158, 158, 100};

void playSE(int number) { SoundManager::GetInstance()->PlaySE(number, false, false); }

void changeScene(CCScene* next) {
    // A scene that could not be made leaves the present one running.
    if (next) CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(TopLayer::kSceneFadeSeconds, next));
}

// Reads the whole file; false (logged) when it cannot be opened or read whole.
bool readWhole(const std::string& path, std::vector<char>& bytes) {
    // The pointer closes the file on every way out, the error return included.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        CCLogError(kTag, "the packaged CA file '%s' cannot be opened: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    bytes.clear();
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread gives 0 both at the end of the file and on an error; only ferror tells the two apart.
    if (std::ferror(file.get())) {
        CCLogError(kTag, "the packaged CA file '%s' cannot be read", path.c_str());
        return false;
    }
    return true;
}

// Writes the bytes in one write; false (logged, the partial file removed) on any failure.
bool writeWhole(const std::string& path, const std::vector<char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        CCLogError(kTag, "the CA file '%s' cannot be created: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // An empty vector may have a null data pointer, so fwrite is passed over. 0 of 0 bytes written
    // then counts as success and leaves an empty file.
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Buffered bytes may reach the disk only at fclose, so a full disk can show up here after a
    // complete fwrite. The close is therefore part of the success test.
    const bool closed = std::fclose(file) == 0;
    if (written != bytes.size() || !closed) {
        CCLogError(kTag, "the CA file '%s' was not written whole (%zu of %zu bytes)", path.c_str(), written,
                   bytes.size());
        // Opening with "wb" has already emptied any earlier copy, so after a failure no file is
        // left under this name.
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace

TopLayer* TopLayer::create(TitleScene* scene) { return createFor<TopLayer>(scene); }

bool TopLayer::init(TitleScene* scene) {
    if (!TitleLayer::init(scene)) return false;
    setKeypadEnabled(true);
    GameManager* hub = GameManager::sharedGameManager();
    hub->removeTempValue();
    // The database comes before buildScreen, which loads the stored account from it. A failure is
    // only remembered here and reported once the screen stands.
    const bool database = DatabaseManager::createDatabase();
    SettingData* settings = SettingData::create();
    hub->setSettingData(settings);
    // The search path is set both ways because the hub outlives this screen and may still have the
    // path from before: step 13 adds it, step 12 removes it.
    if (settings && settings->getTutorialStep() >= title::kTutorialDownloadStep)
        hub->addAssetsSearchPath();
    else
        hub->removeAssetsSearchPath();
    int frameSkip = 1;
    // A missing or empty setting leaves 1, and max lifts anything lower: "3" gives 3, while "0" or
    // a text without digits gives 1.
    if (CCDictionary* appSettings = hub->getAppSettings())
        if (const CCString* value = appSettings->valueForKey(kFrameSkipSetting); value && value->length() > 0)
            frameSkip = std::max(1, value->intValue());
    CCDirector::sharedDirector()->setMaxFrameSkip(frameSkip);
    // Runs before the first touch can start a server call, so the hub's CA path is settled by
    // then.
    copyCaFile();
    buildScreen();
    if (!database) {
        CCLogError(kTag, "the local database cannot be created; start-up continues");
        if (DialogLayer* dialog = DialogLayer::create(this)) {
            addChild(dialog, kZDialog, kTagDialog);
            dialog->animeIn(kDialogDatabaseFailed, this, callfuncND_selector(TopLayer::onDialogClose), nullptr);
        }
    }
    // With the count at 0 and the member id emptied, the first touch on every new title screen
    // shows the platform's login, even if the player signed in on an earlier one.
    m_loginStarts = 0;
    CTwTool::Instance()->SetTallowinId("");
    return true;
}

void TopLayer::buildScreen() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (player) {
        player->setSceneForIndex(0);
        player->setButtonPushCallback(this, callfuncO_selector(TopLayer::onPushBtnCallBack));
        addChild(player, 0, kTagAnimation);
    } else {
        // The screen goes on without its animation; the later users of this child cast it again
        // and cope with null.
        CCLogError(kTag, "the title animation '%s' cannot be loaded", kAnimation);
    }
    const std::string font = FontManager::getTTFFontFile(0);
    if (CCLabelTTF* version = CCLabelTTF::create(AppPlatform::getDisplayedVersion().c_str(), font.c_str(), 20)) {
        version->setAnchorPoint(ccp(0, 0.5f));
        version->setPosition(ccp(571, 1070));
        version->setColor(kLabelColour);
        addChild(version, 1, kTagVersion);
    }
    UserInfo* stored = UserInfo::create();
    // The pointer goes in by address, so the call can put another object in its place; hence the
    // null check that follows.
    DatabaseManager::loadUserData(&stored);
    if (stored && !stored->getPlayerId().empty()) {
        const std::string text = "ID:" + stored->getPlayerId();
        if (CCLabelTTF* account = CCLabelTTF::create(text.c_str(), font.c_str(), 24)) {
            account->setAnchorPoint(ccp(0, 1));
            account->setPosition(ccp(10, 1086));
            account->setColor(kLabelColour);
            addChild(account, 2, kTagAccount);
        }
    } else {
        // No account to restore yet.
        const std::vector<CCMenuItem*> buttons = FlashSymbol::buttons(player);
        // The size check keeps the index inside the list when the animation has fewer buttons than
        // expected.
        if (buttons.size() > static_cast<std::size_t>(kRestoreButton))
            buttons[kRestoreButton]->removeFromParentAndCleanup(true);
    }
}

void TopLayer::onEnter() {
    TitleLayer::onEnter();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    auto* player = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
    // The menus get a priority one below the layer's, so they are offered a touch first. Otherwise
    // ccTouchBegan could take a tap on a button as a touch on the screen.
    for (int symbol : kMenuSymbols)
        if (player && player->getObjectFromIndex(static_cast<unsigned int>(symbol)))
            FlashManager::sharedFlashManager()->setCCMenuTouchPriority(player, symbol, getTouchPriority() - 1);
}

void TopLayer::onExit() {
    // The proceed animation may still be up when the scene changes; it is taken down while this
    // layer still counts as running.
    removeProceed();
    TitleLayer::onExit();
}

// --- touch ------------------------------------------------------------------------------------------------

bool TopLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    CTwTool* bridge = CTwTool::Instance();
    // The id is copied before the calls to the platform, so the choice below rests on the state at
    // the moment of the touch.
    const std::string memberId = bridge->GetTallowinId();
    bridge->CallCatTopActivity();
    switch (title::touchChoice(!memberId.empty(), m_loginStarts)) {
        case title::TouchChoice::ShowPlatformLogin:
            bridge->CallTallowinLogin();
            // Counted when the login is shown, not when it succeeds. If the player leaves it
            // without an id, touchChoice answers Wait for the following touches.
            ++m_loginStarts;
            return false;
        case title::TouchChoice::StartStatus:
            startInit(callfuncO_selector(TopLayer::endTouchRequestServerStatus));
            return true;
        case title::TouchChoice::Wait:
        case title::TouchChoice::Ignore:
            return false;
    }
    // Reached only by a value outside the enum, as every case above returns.
    return false;
}

void TopLayer::setSceneTouchEnabled(bool enabled) {
    if (TitleScene* scene = getTitleScene()) scene->setAllTouchEnabled(enabled);
}

// --- the status check and the login --------------------------------------------------------------------------

void TopLayer::startInit(SEL_CallFuncO callback) {
    // Kept so that closedRetryDialog can send the same request with the same reply handler.
    m_keptCallback = callback;
    GameManager* hub = GameManager::sharedGameManager();
    hub->setSettingData(SettingData::create());
    hub->setConfigs(ConfigInfos::deserialize(kConfigFile));
    // An existing object stays, so a second status check does not wipe what it has collected.
    if (!hub->getMyNewInformation()) hub->setMyNewInformation(NewInformation::create());
    UserInfo::load(false);
    hub->setOs(static_cast<int>(AppPlatform::getOsType()));
    // Comes last because the request reads the account from the hub, after the lines above have
    // refreshed the shared state.
    requestServerStatus(callback);
}

void TopLayer::requestServerStatus(SEL_CallFuncO callback) {
    // The reply handler turns touch on again. The back key stays off through a successful login
    // and comes back only in showServerError.
    setSceneTouchEnabled(false);
    setKeypadEnabled(false);
    // Only the check begun by a touch shows the animation, and only one at a time. After an error
    // showServerError has removed it, so a retry builds a new one.
    if (callback == callfuncO_selector(TopLayer::endTouchRequestServerStatus) && !getChildByTag(kTagProceed)) {
        if (ProceedLayer* proceed = ProceedLayer::create()) {
            proceed->setType(ProceedLayer::kTypeAnimation);
            addChild(proceed, kZProceed, kTagProceed);
            proceed->animeIn();
        }
    }
    UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
    // Without an account the request carries an empty player id.
    AmfLoader::sharedAmfLoader()->requestServerStatus(this, callback, account ? account->getPlayerId() : "");
}

void TopLayer::endTouchRequestServerStatus(CCObject* reply) {
    setSceneTouchEnabled(true);
    auto* status = dynamic_cast<ServerObject*>(reply);
    if (!status || status->getStatus() != ServerObject::kStatusCodeSuccess) {
        showServerError(status);
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    // A server at version 2 and an app at 3 set ServerOlder; equal versions change nothing, and
    // the Review type is never overwritten. The name entry later reads this type to decide about
    // the invitation code.
    if (status->getserver_version() < hub->getAppVersion() && hub->getAppType() != GameManager::AppTypes::Review)
        hub->setAppType(GameManager::AppTypes::ServerOlder);
    hub->sethidden_serial_android(status->gethidden_serial_android());
    hub->sethidden_serial_ios(status->gethidden_serial_ios());
    UserInfo* account = hub->getUserInfo();
    // A stored account logs in first. Without one the road goes on at once, and the account is
    // made later in the tutorial's name entry.
    if (account && !account->getPlayerId().empty())
        requestLogin();
    else
        changeLayer();
}

void TopLayer::requestLogin() {
    setSceneTouchEnabled(false);
    GameManager* hub = GameManager::sharedGameManager();
    // The push id is put on the hub before the login request is made; without a remote id the
    // hub's push fields stay untouched.
    if (RemoteNotification::hasRemoteId()) {
        hub->setPushIdStatus(1);
        hub->setPushId(RemoteNotification::getRemoteId());
    }
    UserInfo* account = hub->getUserInfo();
    AmfLoader::sharedAmfLoader()->requestExistingUserLogin(this, callfuncO_selector(TopLayer::endRequestLogin),
                                                           account ? account->getPlayerId() : "",
                                                           account ? account->getPassword() : "");
}

void TopLayer::endRequestLogin(CCObject* reply) {
    setSceneTouchEnabled(true);
    auto* login = dynamic_cast<UserInfo*>(reply);
    UserInfo* account = GameManager::sharedGameManager()->getUserInfo();
    if (!login || login->getStatus() != ServerObject::kStatusCodeSuccess || !account) {
        showServerError(dynamic_cast<ServerObject*>(reply));
        return;
    }
    // Only the session and the recovery flag are taken over. The hub keeps its own account object,
    // with the id and password it already has.
    account->setSession(login->getSession());
    account->setrecovery_flag(login->getrecovery_flag());
    changeLayer();
}

void TopLayer::showServerError(ServerObject* reply) {
    setKeypadEnabled(true);
    removeProceed();
    // Any dialog under this tag goes first, so the close handlers, which look the dialog up by
    // tag, find the new one.
    removeDialog(kTagDialog);
    if (DialogLayer* dialog = DialogLayer::create(this)) {
        addChild(dialog, kZDialog, kTagDialog);
        // The error form has one button: with a reply it closes (the next touch starts again), without
        // one it retries.
        dialog->animeIn(reply, nullptr, this, callfuncND_selector(TopLayer::onErrorClose),
                        callfuncND_selector(TopLayer::onErrorRetry));
    }
}

// --- leaving the title screen ----------------------------------------------------------------------------------

void TopLayer::changeLayer() {
    // While the proceed animation is up, replaceLayer is not called here but left to
    // closeFinishCallback. Without the animation the change happens at once.
    if (auto* proceed = dynamic_cast<ProceedLayer*>(getChildByTag(kTagProceed)))
        proceed->animeOut();
    else
        replaceLayer();
    // replaceLayer may already have taken this layer off the scene, so the lines from here on use
    // only singletons and constants, no members.
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    const int step = settings ? settings->getTutorialStep() : 0;
    const int soundDownload = settings ? settings->getSoundDownload() : 0;
    // One draw is thrown away; the voice number comes from the second.
    lrand48();
    const int voice = title::titleVoiceNumber(step, soundDownload, lrand48());
    SoundManager::GetInstance()->PlayVoice(kTitleVoice, voice, nullptr, nullptr, false);
}

void TopLayer::closeFinishCallback(CCNode*) { replaceLayer(); }

void TopLayer::checkResourcePath() {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    // Either type being other than 0 takes the downloaded resources out of the search, whatever
    // the tutorial step says.
    if (settings && (settings->getMaintenanceType() != 0 || settings->getMoveResourcesType() != 0))
        GameManager::sharedGameManager()->removeAssetsSearchPath();
}

void TopLayer::replaceLayer() {
    // The search path is settled first, so the tables and scenes made below look for their files
    // in the right places.
    checkResourcePath();
    GameManager* hub = GameManager::sharedGameManager();
    SettingData* settings = hub->getSettingData();
    const int step = settings ? settings->getTutorialStep() : 0;
    // Steps 0 to 11 get the tutorial's data. A negative step is left out here, and
    // routeForTutorialStep sends it to the download.
    if (step >= 0 && step <= title::kTutorialLastPackagedStep) {
        TutorialUtils::createMasterData();
        TutorialUtils::createUserData();
    }
    hub->setLastLoginTime(hub->getCurrentTime());
    hub->setIsDateChanged(false);
    const title::Route route = title::routeForTutorialStep(step);
    switch (route.destination) {
        case title::Destination::TitleLayer:
            // This removes the layer that is running, so nothing but the return may follow.
            if (TitleScene* scene = getTitleScene()) scene->loadTitleLayer(route.titleLayer);
            return;
        case title::Destination::Scenario:
            changeScene(ScenarioPlayer::scene());
            return;
        case title::Destination::SummonScreen:
            // Set before the main scene is made, so the scene finds the wanted screen on the hub.
            hub->setPrevLayer(title::kTutorialSummonScreen);
            changeScene(MainScene::scene());
            return;
        case title::Destination::Battle:
            changeScene(CardBattle::scene());
            return;
        case title::Destination::BattleResult:
            changeScene(BattleResultScene::scene());
            return;
    }
}

// --- the CA file ---------------------------------------------------------------------------------------------

void TopLayer::copyCaFile() {
    GameManager* hub = GameManager::sharedGameManager();
    // The path stays on the hub, so later title screens do not copy the file again.
    if (!hub->getCaFilePath().empty()) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string source = files->fullPathForFilename(kCaSource);
    const std::string destination = files->getWritablePath() + kCaFileName;
    std::vector<char> bytes;
    // A failed read ends the test early, so the destination file is neither opened nor emptied.
    if (!readWhole(source, bytes) || !writeWhole(destination, bytes)) {
        CCLogError(kTag, "no CA file for the server calls; peers are checked against the system's store");
        return;
    }
    // Set only after a complete write, so the hub never gets the path of a partial file. After a
    // failure it stays empty and the next title screen tries again.
    hub->setCaFilePath(destination);
}

// --- the platform login's reply --------------------------------------------------------------------------------

void TopLayer::endRequestTallowinLogin(CCObject* reply) {
    auto* answer = dynamic_cast<ServerObject*>(reply);
    if (!answer || answer->getStatus() != ServerObject::kStatusCodeSuccess) {
        CCLogError(kTag, "the platform login got %s; the stored account stays",
                   answer ? ("status " + std::to_string(answer->getStatus())).c_str() : "no reply");
        return;
    }
    GameManager* hub = GameManager::sharedGameManager();
    // The stored account is deleted only after a successful answer; the return above leaves it in
    // place.
    DatabaseManager::deleteUserData();
    // The counted reference keeps the old settings alive to the end of this method, even after
    // setSettingData has replaced them on the hub.
    CCRefPtr<SettingData> current = hub->getSettingData();
    SettingData* fresh = SettingData::create();
    if (!fresh) return;
    fresh->reset();
    if (current) {
        // These three carry over whether or not the member has a game account. The player's other
        // choices follow only at the finished step, in applyPlatformRecord.
        fresh->setSoundDownload(current->getSoundDownload());
        fresh->setMoveResourcesType(current->getMoveResourcesType());
        fresh->setMaintenanceType(current->getMaintenanceType());
    }
    auto* record = dynamic_cast<TallowinInfo*>(answer);
    // Both the id and the password are needed; a record with just one of them is treated as a
    // member without an account.
    if (record && !record->getPlayerId().empty() && !record->getPassword().empty()) {
        UserInfo* account = UserInfo::create();
        account->setPlayerId(record->getPlayerId());
        account->setPassword(record->getPassword());
        hub->setUserInfo(account);
        hub->setTallowinInfo(record);
        DatabaseManager::saveUserData(account);
        // The record is applied before the settings go to the hub, so the hub never holds them
        // half filled.
        title::applyPlatformRecord(*fresh, current, *record);
        hub->setSettingData(fresh);
        return;
    }
    // A platform member with no game account yet starts afresh.
    hub->setSettingData(fresh);
    CardBattle::removeBattleResumeData();
    hub->removeSaveFile();
    // Purging comes last, and hub is not used after it.
    GameManager::purge();
}

// --- buttons, dialogs, back key ----------------------------------------------------------------------------------

void TopLayer::onPushBtnCallBack(CCObject* sender) {
    // This happens for every button of the animation, before it is known which one was pushed.
    GameManager::sharedGameManager()->removeAssetsSearchPath();
    const std::vector<CCMenuItem*> buttons =
        FlashSymbol::buttons(dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)));
    const auto at = std::find(buttons.begin(), buttons.end(), sender);
    // The button is known by its place in the list alone, so a change in the animation's button
    // order must be matched in kRestoreButton.
    if (at == buttons.end() || at - buttons.begin() != kRestoreButton) return;
    playSE(kSeConfirm);
    removeDialog(kTagDialog);
    if (RestoreDialogLayer* restore = RestoreDialogLayer::create(this)) {
        addChild(restore, kZDialog, kTagDialog);
        restore->addCloseHandler(this, callfunc_selector(TopLayer::closedRestoreDialog));
        restore->animeIn();
    }
}

void TopLayer::closedRestoreDialog() {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    // A maintenance type other than 0 after the dialog starts the status check without a further
    // touch; otherwise the title screen simply waits.
    if (settings && settings->getMaintenanceType() != 0)
        startInit(callfuncO_selector(TopLayer::endTouchRequestServerStatus));
}

void TopLayer::keyBackClicked() {
    CCNode* dialog = getChildByTag(kTagDialog);
    if (auto* message = dynamic_cast<DialogLayer*>(dialog)) {
        // The back key closes the retry form through closedDialog as well, so no new request is
        // sent.
        message->addCloseHandler(this, callfunc_selector(TopLayer::closedDialog));
        message->animeOut();
        return;
    }
    // Another kind of dialog under the first tag, or a quit question already open, makes the key
    // do nothing.
    if (dialog || getChildByTag(kTagQuitDialog)) return;
    if (DialogLayer* quit = DialogLayer::create(this)) {
        addChild(quit, kZDialog, kTagQuitDialog);
        quit->addCloseHandler(this, callfunc_selector(TopLayer::closedQuitDialog));
        quit->animeIn(kDialogQuit, this, callfuncND_selector(TopLayer::onQuitYes),
                      callfuncND_selector(TopLayer::onQuitNo));
    }
}

void TopLayer::onDialogClose(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    playSE(kSeCancel);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        // The dialog is not removed here: closedDialog does that once the closing has run, and
        // turns touch on again.
        dialog->addCloseHandler(this, callfunc_selector(TopLayer::closedDialog));
        dialog->animeOut();
    }
}

void TopLayer::onErrorClose(CCNode* node, void* state) { onDialogClose(node, state); }

void TopLayer::onErrorRetry(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    playSE(kSeCancel);
    // Touch goes off while the dialog closes, so the player cannot start a second status check
    // before the retry is sent.
    setSceneTouchEnabled(false);
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(TopLayer::closedRetryDialog));
        dialog->animeOut();
    }
}

void TopLayer::closedDialog() {
    removeDialog(kTagDialog);
    setSceneTouchEnabled(true);
}

void TopLayer::closedRetryDialog() {
    removeDialog(kTagDialog);
    setSceneTouchEnabled(true);
    // requestServerStatus switches touch off again at once. It is called directly, not through
    // startInit, so the settings and tables are not loaded a second time.
    requestServerStatus(m_keptCallback);
}

void TopLayer::onQuitYes(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    playSE(kSeConfirm);
    // The answer is only noted here; closedQuitDialog acts on it after the dialog has closed.
    m_quitFlag = true;
    if (auto* quit = dynamic_cast<DialogLayer*>(getChildByTag(kTagQuitDialog))) quit->animeOut();
}

void TopLayer::onQuitNo(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    playSE(kSeCancel);
    m_quitFlag = false;
    if (auto* quit = dynamic_cast<DialogLayer*>(getChildByTag(kTagQuitDialog))) quit->animeOut();
}

void TopLayer::closedQuitDialog() {
    removeDialog(kTagQuitDialog);
    // The dialog is gone before the flag is read. After a No the flag is false and the title
    // screen carries on.
    if (m_quitFlag) CCDirector::sharedDirector()->end();
}

void TopLayer::removeProceed() {
    if (CCNode* proceed = getChildByTag(kTagProceed)) proceed->removeFromParentAndCleanup(true);
}

void TopLayer::removeDialog(int tag) {
    if (CCNode* dialog = getChildByTag(tag)) dialog->removeFromParentAndCleanup(true);
}
