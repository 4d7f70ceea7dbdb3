/*
 * Builds one mission group's list and carries out what a tap on a row leads to. init takes the
 * argument from the main scene and makes the rows; animeIn, endAnimeIn and animeOut then run the
 * group's three scenes. A tapped row goes to takeReward or goTo by its mission's status, and the
 * server's reply comes back to an endRequest method. m_handled carries the mission across a reward
 * or review request and the popup, while m_current ties row tags to missions. Buttons are off
 * while a request is out, so paths that stay here must switch them on again.
 */
#include "MissionDetailLayer.h"

#include <algorithm>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "AppDelegate.h"
#include "AppPlatform.h"
#include "BundleInfos.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MissionInfos.h"
#include "MissionPopupLayer.h"
#include "MissionResult.h"
#include "MissionRules.h"
#include "MissionTopLayer.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyItemArray.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "RowSearch.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "WebViewDialogLayer.h"
#include "WriteReviewResult.h"

namespace {

constexpr const char* kTag = "MissionDetailLayer";
constexpr float kPressScale = 1.05f;
constexpr float kForegroundDelay = 0.1f;
constexpr int kLeft = 0, kCentre = 1;
constexpr ccColor3B kTextColour{255, 255, 255};
// The player's materials a reward's reply sets: the five and the six high ones.
constexpr AttributeTypes kRewardMaterials[] = {kAttributeWood,      kAttributeFire,      kAttributeEarth,
                                               kAttributeMetal,     kAttributeWater,     kAttributeHighWood,
                                               kAttributeHighFire,  kAttributeHighEarth, kAttributeHighMetal,
                                               kAttributeHighWater, kAttributeHighUnattribute};

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
GameManager* hub() { return GameManager::sharedGameManager(); }

// Touch callbacks hand over a pointer to an int code, not the code itself; a null pointer counts
// as not released.
bool isReleased(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

}  // namespace

// A group's scenes lie three in a row, so the enum's number picks them: a group of value 2 gives
// in 6, wait 7 and out 8. Renumbering MissionTypes would change which scenes play.
MissionDetailLayer::Scenes MissionDetailLayer::scenesOf(MissionTypes group) {
    const int first = 3 * static_cast<int>(group);
    return {first, first + 1, first + 2};
}

// The caller gets an autoreleased layer, which lives on once a parent retains it. After a failed
// init the release gives up the count from new, and the caller gets null.
MissionDetailLayer* MissionDetailLayer::create(MainScene* scene) {
    auto* layer = new MissionDetailLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool MissionDetailLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // The argument is used up by one visit. m_argument must take its own reference before the
    // scene's is cleared below, so the two steps cannot change places.
    m_argument = scene ? scene->getMissionArgs() : nullptr;
    if (scene) {
        scene->setMissionArgs(nullptr);
        scene->setIsFromMission(false);
    }
    // An empty argument stands in for a missing one, so the lines below can read m_argument
    // without a null test and the screen still opens.
    if (!m_argument) {
        CCLogError(kTag, "opened without a mission argument: the main group, no missions");
        m_argument = MissionArgument::create();
    }
    m_group = m_argument->getMissionType();
    m_status = m_argument->getMissionStatusAll();
    m_groupStatuses = mission::groupStatuses(m_status.get(), m_group);
    m_scenes = scenesOf(m_group);
    m_screenButtons = CCArray::create();
    m_rowButtons = CCArray::create();

    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(kListMargin);
    list->setListRect(CCRect(kListX, kListY, kListWidth, kListHeight));
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    addChild(list, kZList, kTagList);
    // Zero or less is a remembered place, restored once; 1 marks that nothing is remembered.
    // Leaving through goTo at y = -240.6 stores -240, the next init starts the list there and
    // writes 1, and a further init leaves the list at its own start unless goTo has stored a place
    // again.
    const int remembered = hub()->getPrevScrollOffset();
    if (remembered <= 0) {
        list->setInitialScrollViewOffset(CCPoint(0, static_cast<float>(remembered)));
        hub()->setPrevScrollOffset(1);
    }
    m_rowButtons = makeRows();
    return true;
}

CCFlashPlayer* MissionDetailLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* MissionDetailLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }
MissionPopupLayer* MissionDetailLayer::getPopup() {
    return dynamic_cast<MissionPopupLayer*>(getChildByTag(kTagPopup));
}
DialogLayer* MissionDetailLayer::getDialog() { return dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog)); }

// The return button and the rows lie in separate arrays, so both are switched here together.
// Buttons made later are not covered by an earlier call, which is why rebuildList and endAnimeIn
// call this again.
void MissionDetailLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_screenButtons, enabled, false);
    setAllTouchEnabled(m_rowButtons, enabled, false);
}

// --- the list -----------------------------------------------------------------------------------------------------

MissionStatus* MissionDetailLayer::statusOf(MissionInfo* mission) const {
    // A mission without a status row gives null, which the callers read as progress 0 and not
    // cleared, so a tap on it leads to goTo.
    return mission ? lvdata::rowForKey<MissionStatus>(m_groupStatuses, mission->getid()) : nullptr;
}

// Fills m_current first and then makes the rows from it. A row's index is its place in m_current,
// not in the returned array: if the second of three rows cannot be made, the third still gets tag
// 103 and finds m_current[2].
CCArray* MissionDetailLayer::makeRows() {
    m_current.clear();
    for (MissionInfo* row : mission::currentMissions(hub()->getMissionInfos(), m_status.get(), m_group,
                                                     mission::reviewHidden()))
        m_current.emplace_back(row);
    CCArray* rows = CCArray::create();
    for (std::size_t i = 0; i < m_current.size(); ++i)
        if (TouchSprite* row = makeRow(m_current[i].get(), static_cast<int>(i))) rows->addObject(row);
    return rows;
}

// Fills one copy of the row animation and wraps it in a touch sprite. Null means that this mission
// goes without a row; makeRows carries on with the others.
TouchSprite* MissionDetailLayer::makeRow(MissionInfo* mission, int index) {
    CCFlashPlayer* row = CCFlashPlayer::create(kRowAnimation);
    if (!row) {
        CCLogError(kTag, "row animation '%s' could not be loaded", kRowAnimation);
        return nullptr;
    }
    row->setSceneForIndex(kRowScene);
    flash()->setFlashSpriteSizeToPlayer(row, kRowBase);
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->setTTFontToFlash(row, kRowName, mission->getname(), FontManager::kTTFFontChiauHei, kNameSize, kTextColour,
                            kLeft, 0, kCentre);
    fonts->setTTFontToFlash(row, kRowDescription, mission->getdescription(), FontManager::kTTFFontChiauHei,
                            kDescriptionSize, kTextColour, kLeft, 0, kCentre);
    MissionStatus* status = statusOf(mission);
    fonts->setBMFontToFlash(row, kRowProgress,
                            mission::progressText(status ? status->getexecution_num() : 0, mission->getcondition_num()),
                            kProgressFont, kCentre, 0);
    const int objType = mission->getobj_type();
    const std::string objId = mission->getobj_id();
    flash()->changeDisplayFrameOfFlashSprite(row, kRowIcon, BundleInfos::getIconFile(objType, objId));
    fonts->setTTFontToFlash(row, kRowReward,
                            mission::rewardText(BundleInfos::getObjectName(objType, objId), objType,
                                                mission::shownAmount(*mission)),
                            FontManager::kTTFFontChiauHei, kRewardSize, kTextColour, kLeft, 0, kCentre);
    // The row scene comes with the cleared mark in it, so the mark is taken out when the mission
    // is not cleared or has no status yet.
    if (!status || !status->isCleared()) flash()->removeFlashObject(row, kRowCleared);
    MissionInfos* missions = hub()->getMissionInfos();
    // Marks the missions that the one just handled has unlocked. The list made by init has no
    // marks, because m_handled is still null then. The mark itself is a second copy of the row
    // animation, held at another scene and set into the row.
    if (m_handled && missions) {
        const std::vector<std::string> unlocked = missions->getChildren(m_handled->getid());
        if (std::find(unlocked.begin(), unlocked.end(), mission->getid()) != unlocked.end())
            if (CCFlashPlayer* mark = CCFlashPlayer::create(kRowAnimation)) {
                mark->setSceneForIndex(kNewMarkScene);
                flash()->setFlashPlayerOnFlashPlayer(row, kRowNewMark, mark);
            }
    }
    TouchSprite* button = TouchSprite::create(row, this, callfuncND_selector(MissionDetailLayer::rowPressed),
                                              kTagFirstRow + index, kPressScale);
    if (!button) return nullptr;
    // rowPressed subtracts kTagFirstRow from this tag to find the mission again, so both places
    // must use the same base.
    button->setTag(kTagFirstRow + index);
    button->setTouchPriority(getPartsTouchPriority(1));
    return button;
}

// Old rows must go together with the old m_current, since their tags would otherwise name missions
// of the new one. The new buttons know nothing of the layer's touch state, so it is applied to
// them at the end.
void MissionDetailLayer::rebuildList() {
    mission::releaseButtons(m_rowButtons.get());
    m_rowButtons = makeRows();
    if (TouchListLayer* list = getList()) list->refresh(m_rowButtons.get(), true);
    setButtonsEnabled(isAllTouchEnabled());
}

// --- scenes --------------------------------------------------------------------------------------------------------

void MissionDetailLayer::animeIn() {
    // Buttons stay off for the whole opening animation; endAnimeIn switches them on once the wait
    // scene is up and the return button exists.
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer()) {
        player->setEndCallbackOnce(this, callfuncN_selector(MissionDetailLayer::endAnimeIn));
        player->setSceneForIndex(static_cast<unsigned int>(m_scenes.in));
    }
    if (TouchListLayer* list = getList()) list->animeIn(m_rowButtons.get(), nullptr, nullptr, true);
    setButtonsEnabled(false);
}

void MissionDetailLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned int>(m_scenes.wait));
    // Emptied first, so that a second run of this callback does not leave two return buttons on
    // the screen.
    mission::releaseButtons(m_screenButtons.get());
    // The symbol is only a picture. The touch button is made from it and takes its place, and the
    // picture goes only when the button exists, so it stays visible if the button could not be
    // made.
    auto* sprite = FlashSymbol::as<CCFlashSprite>(player, kSymbolReturn, "MissionDetailLayer::endAnimeIn");
    if (TouchSprite* button = createButtonForTouch(sprite, kReturnPicture, this,
                                                   callfuncND_selector(MissionDetailLayer::returnPressed), kTagReturn,
                                                   getPartsTouchPriority(3))) {
        player->addChild(button);
        m_screenButtons->addObject(button);
        sprite->removeFromParentAndCleanup(true);
    }
    setButtonsEnabled(true);
}

void MissionDetailLayer::animeOut() {
    setButtonsEnabled(false);
    mission::releaseButtons(m_screenButtons.get());
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(static_cast<unsigned int>(m_scenes.out));
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
    if (MissionPopupLayer* popup = getPopup()) {
        // Without its handler the closing popup no longer calls popupClosed, which would rebuild
        // the list of a screen that is on its way out. The dialog below is cut off in the same
        // way.
        popup->addCloseHandler(nullptr, nullptr);
        popup->animeOut();
    }
    if (DialogLayer* dialog = getDialog()) {
        dialog->addCloseHandler(nullptr, nullptr);
        dialog->animeOut();
    }
}

void MissionDetailLayer::endAnimeOut(CCNode*) {}

// --- buttons -------------------------------------------------------------------------------------------------------

void MissionDetailLayer::rowPressed(CCNode* node, void* state) {
    // The released state only locks the buttons; the tap state does the work. From there each
    // branch has to unlock them, send a request whose reply does so, or leave the screen.
    if (isReleased(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state) || !node) return;
    const int index = node->getTag() - kTagFirstRow;
    // The release has already locked the buttons, so a tag outside m_current must unlock them, or
    // the screen would stop answering.
    if (index < 0 || index >= static_cast<int>(m_current.size())) {
        CCLogError(kTag, "row tag %d names no mission of %zu", node->getTag(), m_current.size());
        setButtonsEnabled(true);
        return;
    }
    PopupLayer::playSESelect();
    MissionInfo* mission = m_current[static_cast<std::size_t>(index)].get();
    MissionStatus* status = statusOf(mission);
    if (status && status->isCleared())
        takeReward(mission);
    else
        goTo(mission);
}

void MissionDetailLayer::returnPressed(CCNode*, void* state) {
    if (isReleased(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state)) return;
    // A tap shares the path of the back key, so it also closes an open popup or dialog before it
    // leaves the screen.
    onClickKeyBackCallBack();
}

// Goes back one step per press: a child tagged kTagBlocking stops it, then an open popup closes,
// then a dialog, and only without these does MissionTopLayer's screen come up. The popup has had
// its close handler since openPopup, while the dialog gets one here because openErrorDialog sets
// only button callbacks.
void MissionDetailLayer::onClickKeyBackCallBack() {
    PopupLayer::playSECancel();
    if (getChildByTag(kTagBlocking)) return;
    if (MissionPopupLayer* popup = getPopup()) {
        popup->animeOut();
        return;
    }
    if (DialogLayer* dialog = getDialog()) {
        dialog->addCloseHandler(this, callfunc_selector(MissionDetailLayer::dialogClosed));
        dialog->animeOut();
        return;
    }
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MissionTopLayer::kScreen);
}

bool MissionDetailLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return !getPopup() && (!scene || !scene->getDialog());
}

// --- rewards ---------------------------------------------------------------------------------------------------------

void MissionDetailLayer::takeReward(MissionInfo* mission) {
    // Set before the limit check because both outcomes need it: the over-limit popup shows this
    // mission, and applyReward looks up its status when the reply arrives.
    m_handled = mission;
    const std::vector<int> over = mission::overLimit(mission::currentHoldings(mission->getobj_id()),
                                                     mission->getobj_type(), mission->getobj_id(),
                                                     mission->getobj_num());
    // One entry is enough to stop the claim before a request is sent. The whole vector goes to the
    // popup, which shows its numbers slot by slot.
    if (!over.empty()) {
        openPopup(MissionPopupLayer::kTypeOverLimit, over);
        setButtonsEnabled(true);
        return;
    }
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestMissionComplete(
        this, callfuncO_selector(MissionDetailLayer::endRequestMissionComplete), mission->getid());
}

void MissionDetailLayer::endRequestMissionComplete(CCObject* object) {
    // The cast is part of the test: a reply of another type fails it and ends in the error dialog,
    // just like a MissionResult without the success status.
    auto* result = dynamic_cast<MissionResult*>(object);
    if (result && result->getStatus() == ServerObject::kStatusCodeSuccess) {
        applyReward(result);
        openPopup(MissionPopupLayer::kTypeReward, {});
        NewInformation* news = hub()->getMyNewInformation();
        // The news count is lowered here on the client, and the test for at least 1 keeps it from
        // dropping below zero.
        if (news && news->getmission() >= 1) news->setmission(news->getmission() - 1);
    } else {
        openErrorDialog(dynamic_cast<ServerObject*>(object), true);
    }
    setButtonsEnabled(true);
}

void MissionDetailLayer::applyReward(MissionResult* result) {
    // The flag goes onto the status row held by this layer, the one statusOf returns from now on.
    if (MissionStatus* status = statusOf(m_handled.get())) status->setreward_flag(result->getreward_flag());
    UserInfo* user = hub()->getUserInfo();
    PlayerInfo* mine = user ? user->getPlayerInfo() : nullptr;
    if (PlayerInfo* got = result->getplayerInfo(); mine && got) {
        // The reply's figures replace the player's and are not added to them: with 500 held and
        // 700 in the reply the player has 700, not 1200.
        mine->setMoney(got->getMoney());
        for (AttributeTypes kind : kRewardMaterials) mine->setMaterialNum(kind, got->getMaterialNum(kind));
        mine->setFreeGem(got->getFreeGem());
    }
    if (MyCharacterDictionary* box = hub()->getMyCharacters())
        lvdata::forEach<MyCharacter>(result->getcharacter_dic(), [&](MyCharacter* youkai) { box->addCharacter(youkai); });
    // A hub without an item array gets an empty one first, so the reply's items have somewhere to
    // go. They are handed over as one set, unlike the youkai above, which are added one by one.
    MyItemArray* items = hub()->getMyItemArray();
    if (!items) {
        items = MyItemArray::create();
        hub()->setMyItemArray(items);
    }
    items->setMyItems(result->getMyItems());
}

void MissionDetailLayer::openPopup(int type, const std::vector<int>& overNum) {
    // getPopup finds the popup by its tag, so an old one has to go before the new one takes the
    // same tag.
    if (MissionPopupLayer* old = getPopup()) mission::removeLater(old);
    MissionPopupLayer* popup = MissionPopupLayer::create(this);
    if (!popup) return;
    // The mission and the numbers must be in place before animeIn, since the popup reads them when
    // it fills its wait scene.
    popup->setMissionInfo(m_handled.get());
    popup->setOverNum(overNum);
    popup->addCloseHandler(this, callfunc_selector(MissionDetailLayer::popupClosed));
    addChild(popup, kZPopup, kTagPopup);
    popup->animeIn(static_cast<MissionPopupLayer::PopupTypes>(type));
}

// Runs when the popup has finished closing. The list is rebuilt while m_handled is still set,
// because makeRow needs it to mark the unlocked missions; clearing it earlier would lose the
// marks.
void MissionDetailLayer::popupClosed() {
    closeFinishCallback(getPopup());
    rebuildList();
    m_handled = nullptr;
}

// The parent check limits this to the layer's own children, so null or a node already taken off is
// passed over.
void MissionDetailLayer::closeFinishCallback(CCNode* node) {
    if (node && node->getParent() == this) mission::removeLater(node);
}

// --- go-to -------------------------------------------------------------------------------------------------------------

void MissionDetailLayer::goTo(MissionInfo* mission) {
    // Remembers the list's place before any branch can leave, for init to restore when the screen
    // opens again.
    if (TouchListLayer* list = getList())
        hub()->setPrevScrollOffset(static_cast<int>(list->getScrollViewOffset().y));
    const mission::GoTo where = mission::goToFor(mission->getcondition_type());
    MainScene* scene = getMainScene();
    switch (where.kind) {
        case mission::GoTo::Kind::Screen:
            if (scene) scene->prepareMainLayer(where.screen);
            return;
        case mission::GoTo::Kind::Review:
            // Kept for the reply, which opens this mission's address.
            m_handled = mission;
            setButtonsEnabled(false);
            AmfLoader::sharedAmfLoader()->requestReviewWrite(
                this, callfuncO_selector(MissionDetailLayer::endRequestReviewWrite), mission->getid());
            return;
        case mission::GoTo::Kind::SocialPage: {
            const std::string address = AppConfig::shared().getString(kSocialPageSetting);
            // A missing address or a page that cannot be made costs only the page; the request
            // below goes out all the same. The page is hung on the scene, not on this layer.
            if (address.empty()) {
                CCLogError(kTag, "no social page address in the setting '%s'; the page is not shown",
                           kSocialPageSetting);
            } else if (WebViewDialogLayer* page = WebViewDialogLayer::create(); page && scene) {
                scene->addDialog(page);
                page->animeIn(address, true);
            }
            setButtonsEnabled(false);
            AmfLoader::sharedAmfLoader()->requestMissionFB(this,
                                                           callfuncO_selector(MissionDetailLayer::endRequestMissionFB));
            return;
        }
        case mission::GoTo::Kind::Nothing: setButtonsEnabled(true); return;
    }
}

// Status rows from the reply overwrite those held under the same mission id, and then the
// mission's address opens. The list is not rebuilt here; if the address takes the player out of
// the game, the return to the foreground does it.
void MissionDetailLayer::endRequestReviewWrite(CCObject* object) {
    auto* result = dynamic_cast<WriteReviewResult*>(object);
    if (result && result->getStatus() == ServerObject::kStatusCodeSuccess) {
        if (m_groupStatuses)
            lvdata::forEach<MissionStatus>(result->getMissionStatusDict(), [&](MissionStatus* status) {
                m_groupStatuses->setObject(status, status->getmst_mission_id());
            });
        if (m_handled) AppPlatform::openURL(m_handled->geturl_carrier_android());
    } else {
        openErrorDialog(dynamic_cast<ServerObject*>(object), false);
    }
    setButtonsEnabled(true);
}

// The reply is not looked at: success and failure both lead to MissionTopLayer's screen, so the
// buttons need no unlocking here.
void MissionDetailLayer::endRequestMissionFB(CCObject*) {
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MissionTopLayer::kScreen);
}

// --- dialogs -----------------------------------------------------------------------------------------------------------

void MissionDetailLayer::openErrorDialog(ServerObject* reply, bool reload) {
    // Error dialogs share one tag, so the earlier one is removed before getDialog could find two.
    if (DialogLayer* old = getDialog()) mission::removeLater(old);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) return;
    addChild(dialog, kZDialog, kTagDialog);
    if (reload)
        dialog->animeIn(PopupLayer::getSeverErrorMessage(reply), this,
                        callfuncND_selector(MissionDetailLayer::dialogReload),
                        callfuncND_selector(MissionDetailLayer::dialogClose));
    else
        dialog->animeIn(reply, getMainScene(), this, callfuncND_selector(MissionDetailLayer::dialogClose),
                        callfuncND_selector(MissionDetailLayer::dialogClose));
}

// Closing takes two steps: the tap starts the out animation, and the handler set here removes the
// dialog afterwards.
void MissionDetailLayer::dialogClose(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (DialogLayer* dialog = getDialog()) {
        dialog->addCloseHandler(this, callfunc_selector(MissionDetailLayer::dialogClosed));
        dialog->animeOut();
    }
}

void MissionDetailLayer::dialogReload(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    if (DialogLayer* dialog = getDialog()) {
        // Only the close handler differs from dialogClose: this one also asks the scene for a
        // reload once the dialog has gone.
        dialog->addCloseHandler(this, callfunc_selector(MissionDetailLayer::dialogClosedToReload));
        dialog->animeOut();
    }
}

// removeLater passes over null, so a dialog that is already gone does no harm.
void MissionDetailLayer::dialogClosed() { mission::removeLater(getDialog()); }

void MissionDetailLayer::dialogClosedToReload() {
    dialogClosed();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MainScene::kLayerReload);
}

// --- the foreground ---------------------------------------------------------------------------------------------------

void MissionDetailLayer::onEnter() {
    MainLayer::onEnter();
    // The notification centre does not retain its observers, so onExit must take this entry out
    // again, or a later notification would reach a layer that may no longer exist.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(MissionDetailLayer::enteredForeground), AppDelegate::kEnterForegroundNotification);
}

void MissionDetailLayer::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, AppDelegate::kEnterForegroundNotification);
    MainLayer::onExit();
}

void MissionDetailLayer::enteredForeground(CCObject*) {
    // The rebuild waits a tenth of a second and so runs from the scheduler, not inside the
    // notification itself.
    scheduleOnce(schedule_selector(MissionDetailLayer::rebuildAfterForeground), kForegroundDelay);
}

void MissionDetailLayer::rebuildAfterForeground(float) { rebuildList(); }
