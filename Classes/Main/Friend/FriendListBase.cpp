/*
 * Runs a list screen from request to leaving, with tags, scenes, priorities and dialog numbers
 * taken from m_layout. onEnter sends the request and endRequestList stores the sorted friends in
 * GameManager; update waits for that answer before it starts the arriving scene and the list. Rows
 * are first made as bare touch areas, and their contents are built when the list exposes them and
 * dropped when it hides them. A row is tied to its friend by position in GameManager's array, so a
 * change to that array's order or length must be followed by refill. Popup, sort, detail and
 * dialog layers are children found by tag, which also keeps a second one of a kind from opening.
 */
#include "FriendListBase.h"

#include <cstring>

#include "BlinkLabelManager.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCUserDefault.h"
#include "CharacterDetailLayer.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FriendInfo.h"
#include "FriendInfos.h"
#include "FriendListSortLayer.h"
#include "FriendPopupLayer.h"
#include "FriendScreenDialog.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "ServerObject.h"
#include "SoundManager.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "FriendListBase";
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
GameManager* game() { return GameManager::sharedGameManager(); }
}  // namespace

// --- the stored keys and the array -------------------------------------------------------------------------------

namespace friendlists {

// The kind's defaultKey is returned as long as nothing has been stored under its key.
int storedKey(const SortKind& kind) {
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(kind.key, kind.defaultKey);
}

void storeKey(const SortKind& kind, int key) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(kind.key, key);
    // Flushed at once, so the choice does not depend on a later save.
    CCUserDefault::sharedUserDefault()->flush();
}

void sortFriends(int key) {
    CCArray* friends = game()->getFriends();
    if (!friends) return;
    // The sorted result replaces GameManager's array, so an array pointer fetched before this call
    // may no longer be the current one.
    game()->setFriends(FriendInfo::sortList(friends, static_cast<SortTypes>(key)));
}

int friendCount() {
    CCArray* friends = game()->getFriends();
    return friends ? static_cast<int>(friends->count()) : 0;
}

// Gives null for a missing array or an index outside it, which lets the touch handlers pass a
// number computed from a tag without checking it first. The negative test has to come before the
// cast to unsigned.
FriendInfo* friendAt(int index) {
    CCArray* friends = game()->getFriends();
    if (!friends || index < 0 || index >= static_cast<int>(friends->count())) return nullptr;
    return dynamic_cast<FriendInfo*>(friends->objectAtIndex(static_cast<unsigned int>(index)));
}

}  // namespace friendlists

// --- life ------------------------------------------------------------------------------------------------------------

bool FriendListBase::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    m_rowButtons = CCArray::create();
    m_dialog = FriendScreenDialog::create(this, m_layout.tagDialog, kZChild);
    m_blink = BlinkLabelManager::create();
    m_basePlayer = CCFlashPlayer::create(kRowAnimation);
    m_baseFaceSet = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    // Both players are required, as one is the screen itself and the other the template from which
    // row contents are copied. The background below is optional.
    if (!player || !m_basePlayer) {
        CCLogError(kTag, "animation '%s' or '%s' could not be loaded", kAnimation, kRowAnimation);
        return false;
    }
    if (CCSprite* wall = CCSprite::create(kBackground)) {
        wall->setAnchorPoint(CCPointZero);
        addChild(wall, -1);
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* FriendListBase::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

// Null until a successful reply has created the list, and so also after an error or an empty
// answer; callers have to test it.
TouchListLayer* FriendListBase::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(m_layout.tagList)); }

void FriendListBase::onEnter() {
    MainLayer::onEnter();
    // A screen that is entered again keeps its first request and does not send another.
    if (m_requested) return;
    m_requested = true;
    setButtonsEnabled(false);
    sendListRequest();
}

void FriendListBase::onExit() {
    if (m_blink) m_blink->purge();
    MainLayer::onExit();
}

// Covers three separate groups: the screen's own buttons, the face buttons inside exposed rows,
// and the rows themselves once there is a list.
void FriendListBase::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled, false);
    setAllTouchEnabled(m_rowButtons, enabled, false);
    if (CCArray* rows = getList() ? getList()->getButtons() : nullptr) setAllTouchEnabled(rows, enabled, false);
}

void FriendListBase::endRequestList(CCObject* object) {
    auto* reply = dynamic_cast<FriendInfos*>(object);
    setButtonsEnabled(true);
    // The stored friends are emptied before the status is looked at, so after a failed or empty
    // answer friendCount is 0 and showScene leaves out the sort button.
    game()->setFriends(CCArray::create());
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        game()->setFriends(reply->getFriends() ? reply->getFriends() : CCArray::create());
        // The array must already be in GameManager, since sortFriends reads it from there.
        friendlists::sortFriends(friendlists::storedKey(m_layout.sort));
        if (TouchListLayer* list = TouchListLayer::create(this)) {
            list->setMargin(kListMargin);
            list->setListRect(m_layout.listRect);
            list->setMaskTouchPriority(getPartsTouchPriority(m_layout.listPriority));
            list->setWasExposedDelegate(this);
            addChild(list, 1, m_layout.tagList);
        }
        listReceived();
    } else if (reply && reply->getStatus() == ServerObject::kStatusCodeUnchanged) {
        // This status is treated as having no friends to show: no list is created and the dialog
        // leads back to the menu.
        openEmptyDialog();
    } else {
        // Also reached when the reply is of another type; the second cast then still passes on a
        // plain ServerObject, or null if it is not one either.
        openError(dynamic_cast<ServerObject*>(object), callfunc_selector(FriendListBase::backToMenu), false);
    }
    // Set for failures as well, so the screen still moves in behind the dialog instead of waiting
    // for good.
    m_loaded = true;
}

// Only starts the polling. The reply may arrive before or after this call, and update handles both
// orders.
void FriendListBase::animeIn() { scheduleUpdate(); }

void FriendListBase::update(float) {
    // Nothing happens until the reply is in, and m_started limits the start to one time for this
    // object.
    if (!m_loaded || m_started) return;
    m_started = true;
    unscheduleUpdate();
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(FriendListBase::endAnimeIn));
    showScene(m_layout.sceneIn);
    // Without a list, after an error or an empty answer, only the screen's own animation runs.
    if (TouchListLayer* list = getList())
        list->animeIn(makeRows(), this, callfunc_selector(FriendListBase::endListIn), true);
}

// The list's arrival needs no follow-up; the end of the screen's animation, in endAnimeIn, is what
// opens the screen for touches.
void FriendListBase::endListIn() {}

void FriendListBase::endAnimeIn(CCNode*) {
    setButtonsEnabled(true);
    // The rows exist by now, but the return and sort buttons are created only by this call.
    showScene(m_layout.sceneWait);
}

void FriendListBase::animeOut() {
    setButtonsEnabled(false);
    showScene(m_layout.sceneOut);
    // What is open goes with the screen, without running what its closing would start.
    m_dialog->close();
    if (auto* popup = dynamic_cast<FriendPopupLayer*>(getChildByTag(m_layout.tagPopup))) {
        // Clearing the handler keeps onPopupClosed from running, which would refill a list that is
        // on its way out and switch the keypad on again.
        popup->addHandler(nullptr, nullptr);
        popup->animeOut();
    }
    if (auto* sort = dynamic_cast<SortLayer*>(getChildByTag(m_layout.tagSort))) sort->animeOut();
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void FriendListBase::endAnimeOut(CCNode*) {}

void FriendListBase::onClickKeyBackCallBack() {
    PopupLayer::playSECancel();
    backToMenu();
}

void FriendListBase::backToMenu() {
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(friendlists::kMenuScreen);
}

// False as long as one of the four child layers is open, whatever the state of the list.
bool FriendListBase::canDateChanged() {
    for (int tag : {m_layout.tagDialog, m_layout.tagPopup, m_layout.tagSort, m_layout.tagDetail})
        if (getChildByTag(tag)) return false;
    return true;
}

// --- scenes ----------------------------------------------------------------------------------------------------------

void FriendListBase::showScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    for (CCObject* o : *m_buttons)
        if (auto* node = dynamic_cast<CCNode*>(o)) node->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
    // The pointer refers to one of the buttons just removed, so it is cleared before the scene
    // changes; onSortChosen tests it before use.
    m_sortButton = nullptr;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    const bool empty = friendlists::friendCount() == 0;
    if (scene != m_layout.sceneWait) {
        // Outside the waiting scene the return button is only a picture and takes no touches.
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        if (empty) flash()->removeFlashObject(player, kSymbolSort);
        return;
    }
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolReturn, kReturnPicture, this, callfuncND_selector(FriendListBase::onReturn), 201,
            getPartsTouchPriority(m_layout.returnPriority), kPressScale))
        m_buttons->addObject(back);
    if (empty) {
        flash()->removeFlashObject(player, kSymbolSort);
    } else if (TouchSortButton* sort = flash()->createBtnSort(
                   player, kSymbolSort, this, callfuncND_selector(FriendListBase::onSort),
                   friendlists::storedKey(m_layout.sort), getPartsTouchPriority(m_layout.returnPriority),
                   m_layout.sortButtonTag)) {
        m_sortButton = sort;
        m_buttons->addObject(sort);
    }
    // Comes last, so the return and sort buttons are already in place, and is reached in the
    // waiting scene only.
    waitSceneShown(player);
}

// --- rows ------------------------------------------------------------------------------------------------------------

CCArray* FriendListBase::makeRows() {
    // These face buttons belong to the contents of the previous rows, so the references and their
    // blinking labels go before new rows are made.
    m_rowButtons->removeAllObjects();
    if (m_blink) m_blink->purge();
    CCSize rowSize;
    // The touch area takes its size from the first object of the template's row scene. If the
    // scene cannot be set, rowSize stays zero.
    if (m_basePlayer->setSceneForIndex(static_cast<unsigned int>(m_layout.rowScene)) >= 0)
        if (CCNode* base = m_basePlayer->getObjectFromIndex(0)) rowSize = base->boundingBox().size;
    CCArray* rows = CCArray::create();
    const int count = friendlists::friendCount();
    for (int i = 0; i < count; ++i) {
        FriendInfo* entry = friendlists::friendAt(i);
        // The row holds no friend, only a position: tag firstRowTag + 3 is the friend at index 3,
        // and onRow subtracts the base again.
        TouchSprite* row = TouchSprite::create(rowSize, this, callfuncND_selector(FriendListBase::onRow),
                                               m_layout.firstRowTag + i, kPressScale);
        if (!row) continue;
        row->setTouchPriority(getPartsTouchPriority(m_layout.rowPriority));
        MyCharacter* leader = entry ? entry->getLeader() : nullptr;
        // The icon is added to the row itself, not to its contents, so it outlasts hiding. Its
        // place is set later by addFace, once the face button's position is known.
        if (CCFlashPlayer* icon = flash()->getUchotenIcon(leader, m_baseFaceSet.get()))
            row->addChild(icon, 2, kTagSpecialIcon);
        addRowMarks(row, entry);
        rows->addObject(row);
    }
    return rows;
}

void FriendListBase::refill() {
    TouchListLayer* list = getList();
    if (!list) return;
    CCArray* rows = makeRows();
    // The offset is read before refresh puts in the new rows. After a popup the one remembered by
    // onRow is used: a stored 240 brings the list back to (0, 240).
    const CCPoint offset = m_keepOffset ? CCPoint(0, m_scrollOffset) : list->getScrollViewOffsetFromTop();
    list->refresh(rows, true);
    list->setScrollViewOffsetFromTop(offset);
    // The remembered offset counts for one refill; later ones start from the current position
    // unless the flag is set again.
    m_keepOffset = false;
    listRefilled();
}

void FriendListBase::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    FriendInfo* entry = friendlists::friendAt(index);
    if (!entry || !button || !m_basePlayer) return;
    // A copy is filled, so the template remains unchanged for the other rows.
    CCFlashPlayer* content = m_basePlayer->copySceneWithIndex(m_layout.rowScene);
    if (!content) return;
    flash()->setFlashSpriteSizeToPlayer(content, 0);
    fillRow(content, entry, index);
    content->setPosition(CCPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
    // touchSpriteWasHidden finds the contents by this tag and removes them; z-order 1 puts them
    // below the special icon at 2.
    button->addChild(content, 1, kTagRowContents);
}

void FriendListBase::touchSpriteWasHidden(TouchListLayer*, TouchSprite* button, int index) {
    if (!button) return;
    if (CCNode* content = button->getChildByTag(kTagRowContents)) {
        // The row's own buttons go with it.
        for (unsigned int i = m_rowButtons->count(); i-- > 0;) {
            // The walk runs from the end, so removing an entry does not shift those still to be
            // visited.
            auto* b = dynamic_cast<CCNode*>(m_rowButtons->objectAtIndex(i));
            // A button can sit several levels below the contents, so its chain of parents is
            // climbed. This has to happen before the contents are removed, while the chain still
            // leads to them.
            for (CCNode* n = b; n; n = n->getParent())
                if (n == content) {
                    m_rowButtons->removeObjectAtIndex(i);
                    break;
                }
        }
        content->removeFromParentAndCleanup(true);
    }
    (void)index;
}

// Builds the leader's face as a button within the row's contents. The entry must not be null,
// while row may be, in which case only the icon step is skipped.
void FriendListBase::addFace(CCFlashPlayer* content, int symbol, TouchSprite* row, FriendInfo* entry, int index,
                             int priority) {
    CCArray* labels = CCArray::create();
    CCFlashPlayer* face = flash()->createFaceSet2(m_baseFaceSet.get(), entry->getLeader(), kFaceLevelTag, kFaceBonusTag,
                                                  true, labels, false);
    if (!face) return;
    flash()->setVisibleToNode(face, kFaceHidden, false);
    // Only the value 1 shows the favourite mark.
    flash()->setVisibleToNode(face, kFaceFavourite, entry->getIsFavorite() == 1);
    TouchSprite* button = flash()->addTouchSpriteToFlashSprite(content, symbol, face, this,
                                                              callfuncND_selector(FriendListBase::onFace),
                                                              kFirstFaceTag + index, getPartsTouchPriority(priority),
                                                              kPressScale);
    if (!button) return;
    m_rowButtons->addObject(button);
    // The labels are registered under the row's index, the same number that the face button's tag
    // carries.
    if (m_blink) m_blink->addLabelArray(static_cast<unsigned int>(index), labels);
    if (CCNode* icon = row ? row->getChildByTag(kTagSpecialIcon) : nullptr) {
        // Puts the icon just right of the face and slightly lower: a button at (60, 60) that is 80
        // wide gives (108, 48).
        icon->setPosition(button->getPosition() + CCPoint(button->getContentSize().width / 2 + 8, -12));
        icon->setZOrder(2);
    }
}

// --- touches ---------------------------------------------------------------------------------------------------------

namespace {
// A null state gives false, so the handlers go on to their own isTap test.
bool isDown(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
}  // namespace

void FriendListBase::onRow(CCNode* node, void* state) {
    if (isDown(state)) return;
    // The search for an open popup keeps a second row from opening another one over it.
    if (!DialogFrame::isTap(state) || !node || getChildByTag(m_layout.tagPopup)) return;
    const int index = node->getTag() - m_layout.firstRowTag;
    FriendInfo* entry = friendlists::friendAt(index);
    if (!entry) return;
    PopupLayer::playSESelect();
    // The new mark is cleared as soon as the row is tapped; the row's look follows with the refill
    // after the popup closes.
    entry->setNewFriend(0);
    FriendPopupLayer* popup = FriendPopupLayer::create(this, m_layout.popupType);
    if (!popup) return;
    popup->addHandler(this, callfunc_selector(FriendListBase::onPopupClosed));
    addChild(popup, kZChild, m_layout.tagPopup);
    // With the keypad off, the back key cannot leave the screen under the popup. onPopupClosed
    // switches it on again, so a path that drops the popup without that handler has to do so
    // itself.
    setKeypadEnabled(false);
    if (TouchListLayer* list = getList()) m_scrollOffset = list->getScrollViewOffsetFromTop().y;
    m_keepOffset = true;
    popup->animeIn(index);
}

void FriendListBase::onPopupClosed() {
    if (CCNode* gone = getChildByTag(m_layout.tagPopup)) gone->removeFromParentAndCleanup(true);
    setKeypadEnabled(true);
    if (CCArray* friends = game()->getFriends())
        for (unsigned int i = friends->count(); i-- > 0;)
            if (auto* f = dynamic_cast<FriendInfo*>(friends->objectAtIndex(i)); f && f->getIsDeleted())
                friends->removeObjectAtIndex(i);
    // Set again because a refill since onRow would have cleared it.
    m_keepOffset = true;
    refill();
    // When the last friend has gone there is nothing left to sort, and confirming the dialog
    // returns to the menu.
    if (friendlists::friendCount() == 0) {
        if (CCFlashPlayer* player = getPlayer()) flash()->removeFlashObject(player, kSymbolSort);
        openEmptyDialog();
    }
}

void FriendListBase::onFace(CCNode* node, void* state) {
    if (isDown(state)) return;
    if (!DialogFrame::isTap(state) || !node || getChildByTag(m_layout.tagDetail)) return;
    // Face tags count from kFirstFaceTag and rows from firstRowTag, but both lead to the same
    // index in the friends array.
    FriendInfo* entry = friendlists::friendAt(node->getTag() - kFirstFaceTag);
    if (!entry) return;
    PopupLayer::playSESelect();
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) return;
    detail->setMyCharacter(entry->getLeader());
    detail->setTouchPriority(getPartsTouchPriority(10));
    detail->setIsFooterCtrl(false);
    // The character belongs to a friend, so its favourite state cannot be changed from here.
    detail->setEnableFavoriteChange(false);
    detail->setNewChecIsBookList(false);
    detail->setIsFriendCharacter(true);
    addChild(detail, kZChild, m_layout.tagDetail);
    detail->animeIn();
}

void FriendListBase::closeFinishCallback(CCNode*) { if (CCNode* gone = getChildByTag(m_layout.tagDetail)) gone->removeFromParentAndCleanup(true); }

void FriendListBase::onReturn(CCNode*, void* state) {
    if (isDown(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state)) return;
    // Shares the back key's path, so the sound and the target screen stay the same for both.
    onClickKeyBackCallBack();
}

void FriendListBase::onSort(CCNode*, void* state) {
    if (!DialogFrame::isTap(state) || getChildByTag(m_layout.tagSort)) return;
    PopupLayer::playSESelect();
    // The keys are compared as text: two copies of one literal need not share an address.
    SortLayer* sort = std::strcmp(m_layout.sort.key, friendlists::kFriends.key) == 0
                          ? static_cast<SortLayer*>(FriendListSortLayer::create(this))
                          : static_cast<SortLayer*>(FriendRequestSortLayer::create(this));
    if (!sort) return;
    sort->addHandler(this, callfuncND_selector(FriendListBase::onSortChosen),
                     callfunc_selector(FriendListBase::onSortClosed));
    addChild(sort, kZChild, m_layout.tagSort);
    sort->animeIn();
}

// The tag of the chosen button is the sort key itself. The friends are sorted before refill,
// because the new rows take their contents by index from the sorted array. The sort layer is only
// sent off here; onSortClosed removes it.
void FriendListBase::onSortChosen(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node) return;
    auto* sort = dynamic_cast<SortLayer*>(getChildByTag(m_layout.tagSort));
    if (!sort) return;
    PopupLayer::playSESelect();
    sort->animeOut();
    const int key = node->getTag();
    friendlists::storeKey(m_layout.sort, key);
    friendlists::sortFriends(key);
    if (m_sortButton) m_sortButton->setSortType(key);
    refill();
}

void FriendListBase::onSortClosed() { if (CCNode* gone = getChildByTag(m_layout.tagSort)) gone->removeFromParentAndCleanup(true); }

// --- dialogs ---------------------------------------------------------------------------------------------------------

void FriendListBase::openDialog(int type, SEL_CallFunc afterOk, bool confirm) {
    // The empty braces mean that dialogs opened this way have no arguments for their text.
    m_dialog->open(type, {}, afterOk, confirm);
}

void FriendListBase::openError(ServerObject* reply, SEL_CallFunc afterOk, bool reload) {
    m_dialog->openError(reply, getMainScene(), afterOk, reload);
}

void FriendListBase::openEmptyDialog() {
    // Confirming leads to the menu, as the screen has no list to go back to.
    openDialog(m_layout.emptyDialog, callfunc_selector(FriendListBase::backToMenu), false);
}
