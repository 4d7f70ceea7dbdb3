/*
 * Shows the open bond quests as a sorted, scrollable list and starts the one that is tapped.
 * Records are gathered in init, the artwork is loaded by the first animeIn, and endAnimeIn adds
 * the buttons and the list before checkClearEffect plays a notice or unlocks the screen. Rows
 * begin as blank buttons whose tags point into the sorted records, and they are filled when the
 * list exposes them. Releasing a row or the back button locks the input, and so does an open
 * popup; the closing handlers unlock it again.
 */
#include "QuestDetailKizunaLayer.h"

#include "BondQuestInfo.h"
#include "BondQuestInfos.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCUserDefault.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "HPShopLayer.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MyCharacterDictionary.h"
#include "PlayerInfo.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "QuestDetailSortLayer.h"
#include "QuestUtil.h"
#include "SoundManager.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "YoukaiOverDialogLayer.h"

namespace {

constexpr const char* kTag = "QuestDetailKizunaLayer";
constexpr float kPressScale = 1.05f;

// Answers "after" for every pair, so each record is appended and the input order stays.
int keepOrder(CCObject*, CCObject*, int) { return 1; }
GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// The state points to an int naming the kind of callback; a null state counts as neither tap nor
// release.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

}  // namespace

// Insertion sort into a new array. With smaller keys first, 3, 1, 2 grows as [3], then [1, 3],
// then 2 goes after 1 and before 3, giving [1, 2, 3]. The work grows with the square of the count.
CCArray* QuestDetailKizunaLayer::sortRecords(CCArray* records, int sortType, Compare compare) {
    CCArray* sorted = CCArray::create();
    if (!records) return sorted;
    if (!compare) compare = &keepOrder;
    for (CCObject* record : *records) {
        // The default place is the end, used when the record goes before none of those already
        // placed.
        unsigned int at = sorted->count();
        for (unsigned int i = 0; i < sorted->count(); ++i) {
            CCObject* placed = sorted->objectAtIndex(i);
            int result = compare(record, placed, sortType);
            // Each further key is asked only while the result is still 2. A tie under all three
            // stays 2, which is not 0, so the record moves on past its equal and the earlier one
            // keeps its lead.
            if (result == 2) result = compare(record, placed, kSortTypeAttribute);
            if (result == 2) result = compare(record, placed, kSortTypeCharacterId);
            if (result == 0) {
                at = i;
                break;
            }
        }
        sorted->insertObject(record, at);
    }
    return sorted;
}

// The records' own compare is the default; setting a null one later makes sortRecords keep the
// input order.
QuestDetailKizunaLayer::QuestDetailKizunaLayer() : m_compare(static_cast<Compare>(&QuestData::compare)) {}

void QuestDetailKizunaLayer::sort(int sortType) {
    // Row tags and exposure indexes refer to this array, so rows built before a new sort no longer
    // match it; createList therefore sorts and rebuilds together.
    m_sortedRecords = sortRecords(m_records, sortType, m_compare);
}

QuestDetailKizunaLayer* QuestDetailKizunaLayer::create(MainScene* scene) {
    auto* layer = new QuestDetailKizunaLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool QuestDetailKizunaLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // The arrays exist before the records are read, so missing progress data gives an empty list
    // and not a failed init.
    m_buttons = CCArray::create();
    m_rows = CCArray::create();
    m_records = CCArray::create();
    if (QuestDataArray* progress = hub()->getMyQuestData())
        if (CCArray* bonds = progress->getBondQuests())
            for (CCObject* object : *bonds)
                if (auto* record = dynamic_cast<QuestData*>(object); record && record->getQuestStatus() == QuestData::kQuestOpen)
                    m_records->addObject(record);
    return true;
}

// Looked up by tag on each call, so the result is null before the child is added and after it is
// removed.
CCFlashPlayer* QuestDetailKizunaLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* QuestDetailKizunaLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void QuestDetailKizunaLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled, false);
    setAllTouchEnabled(m_rows, enabled, false);
    // The list's scrolling is locked along with the buttons, or it could still be dragged under a
    // popup.
    if (TouchListLayer* list = getList()) list->setScrollViewTouchEnabled(enabled);
}

bool QuestDetailKizunaLayer::dialogOpen() {
    // Counts the scene's own dialog as well as this layer's popups and the running notice. The
    // back key, the sort button and canDateChanged all ask here.
    MainScene* scene = getMainScene();
    return (scene && scene->getDialog()) || m_noticeShowing || getChildByTag(kTagDialog) || getChildByTag(kTagYoukaiOver) ||
           getChildByTag(kTagHPShop) || getChildByTag(kTagSortPopup);
}

bool QuestDetailKizunaLayer::canDateChanged() { return !dialogOpen(); }

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestDetailKizunaLayer::animeIn() {
    // The artwork is loaded with the first scene, so the ordering alone needs none.
    if (!getPlayer()) {
        CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
        // Not added to the node tree: it is the template from which rows are copied, and the
        // member keeps it alive.
        m_basePlayer = CCFlashPlayer::create(QuestUtil::kListAnimation);
        // Nothing has been added yet at this point, so a failed load leaves no player child and
        // the next animeIn tries again.
        if (!player || !m_basePlayer) {
            CCLogError(kTag, "animation '%s' or '%s' could not be loaded", kAnimation, QuestUtil::kListAnimation);
            return;
        }
        addChild(player, 0, kTagPlayer);
    }
    setButtonsEnabled(false);
    // Registered before the scene is started, so that its end is reported to endAnimeIn.
    getPlayer()->setEndCallbackOnce(this, callfuncN_selector(QuestDetailKizunaLayer::endAnimeIn));
    getPlayer()->setSceneForIndex(kSceneIn);
}

void QuestDetailKizunaLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The wait scene comes first because the buttons below are attached to its symbols.
    player->setSceneForIndex(kSceneWait);
    const int priority = getTouchPriority() - 1;
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolBack, kBackPicture, this, callfuncND_selector(QuestDetailKizunaLayer::onBackButtonCallBack),
            kTagBack, priority, kPressScale))
        m_buttons->addObject(back);
    // The tag kTagSort lets onSortChosen find this button again and update what it displays.
    if (TouchSortButton* sortButton = flash()->createBtnSort(player, kSymbolSort, this,
                                                             callfuncND_selector(QuestDetailKizunaLayer::onSortButtonCallBack),
                                                             QuestDetailSortLayer::storedSortType(), priority, kTagSort))
        m_buttons->addObject(sortButton);
    createList();
    // Locks the rows createList has just made as well; checkClearEffect then decides whether to
    // unlock at once or after a notice.
    setButtonsEnabled(false);
    checkClearEffect();
}

void QuestDetailKizunaLayer::animeOut() {
    setButtonsEnabled(false);
    mission::releaseButtons(m_buttons.get());
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(kSceneOut);
    // No callback is passed because nothing on this screen waits for the list to leave.
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void QuestDetailKizunaLayer::createList() {
    // Must run before the rows are made: the loop below and touchSpriteWasExposed both read the
    // sorted records.
    sort(QuestDetailSortLayer::storedSortType());
    // The old list has to go before another is added under the same tag, or getList could return
    // the wrong one.
    if (getChildByTag(kTagList)) removeChildByTag(kTagList, true);
    m_rows = CCArray::create();
    for (unsigned int i = 0; i < m_sortedRecords->count(); ++i) {
        // This copy only supplies the row's size; the visible row is built in
        // touchSpriteWasExposed.
        CCFlashPlayer* row = m_basePlayer->copySceneWithIndex(QuestUtil::kSceneBondDetail);
        if (!row) continue;
        MainLayer::setFlashSpriteSizeToPlayer(row, QuestUtil::kRowSizeMode);
        // Carries the record's index: the third row gets tag 103, and onRowCallBack takes 101 off
        // again to reach index 2.
        const int tag = kTagFirstRow + static_cast<int>(i);
        TouchSprite* button = TouchSprite::create(row->getContentSize(), this,
                                                  callfuncND_selector(QuestDetailKizunaLayer::onRowCallBack), tag, kPressScale);
        if (!button) continue;
        button->setTag(tag);
        button->setTouchPriority(getTouchPriority() - 1);
        m_rows->addObject(button);
    }
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setListRect(CCRect(kListX, kListY, kListWidth, kListHeight));
    // One step ahead of the rows at priority - 1, so the mask is offered a touch before they are.
    list->setMaskTouchPriority(getTouchPriority() - 2);
    // Set before animeIn, so that rows exposed while the list comes in are reported here.
    list->setWasExposedDelegate(this);
    addChild(list, kZList, kTagList);
    list->animeIn(m_rows, nullptr, nullptr, true);
}

void QuestDetailKizunaLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    // A row may be exposed again after scrolling away; one that already holds its player is left
    // as it is.
    if (!button || button->getChildByTag(kTagRowPlayer)) return;
    // A negative index turns into a huge unsigned value, so the one comparison rejects both ends
    // of the range.
    auto* record = dynamic_cast<QuestData*>(static_cast<unsigned int>(index) < m_sortedRecords->count()
                                                ? m_sortedRecords->objectAtIndex(static_cast<unsigned int>(index))
                                                : nullptr);
    BondQuestInfos* bonds = hub()->getBondQuests();
    BondQuestInfo* quest = record && bonds ? bonds->getBondQuestInfoByDetailId(record->getQuestDetailId()) : nullptr;
    // When no row comes back the button stays blank but keeps its place in the list.
    if (CCFlashPlayer* row = QuestUtil::createBondQuestDetailList(m_basePlayer, quest, record)) button->addNode(row, kTagRowPlayer);
}

// --- notices -----------------------------------------------------------------------------------------------------

void QuestDetailKizunaLayer::checkClearEffect() {
    GameManager* gm = hub();
    if (gm->getIsNewBondQuest()) {
        // Cleared before playing, so the second call, made by endClearEffect, finds no flag and
        // goes on to unlock the buttons. A notice that cannot be played falls through to the same
        // unlocking.
        gm->setIsNewBondQuest(false);
        if (playQuestNotice(this, kBondAnimation, kClearJingle, kZPopup, kTagNotice,
                            callfuncN_selector(QuestDetailKizunaLayer::endClearEffect), kTag)) {
            m_noticeShowing = true;
            return;
        }
    }
    m_noticeShowing = false;
    setButtonsEnabled(true);
}

void QuestDetailKizunaLayer::endClearEffect(CCNode*) {
    // Removes the finished notice, then checks again, which resets m_noticeShowing.
    mission::removeLater(getChildByTag(kTagNotice));
    checkClearEffect();
}

// --- buttons -----------------------------------------------------------------------------------------------------

void QuestDetailKizunaLayer::onRowCallBack(CCNode* node, void* state) {
    // A release only locks the screen; the work is done on the tap. Every tap path that stays on
    // this screen must therefore lead to an unlock.
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state) || !node) return;
    PopupLayer::playSESelect();
    const int index = node->getTag() - kTagFirstRow;
    auto* record = dynamic_cast<QuestData*>(index >= 0 && static_cast<unsigned int>(index) < m_sortedRecords->count()
                                                ? m_sortedRecords->objectAtIndex(static_cast<unsigned int>(index))
                                                : nullptr);
    BondQuestInfos* bonds = hub()->getBondQuests();
    BondQuestInfo* quest = record && bonds ? bonds->getBondQuestInfoByDetailId(record->getQuestDetailId()) : nullptr;
    MainScene* scene = getMainScene();
    // Without a quest or scene nothing will open, so the lock set on release is undone here.
    if (!quest || !scene) {
        setButtonsEnabled(true);
        return;
    }
    const QuestStartCheck check = checkQuestStartNow(quest->getstamina());
    if (check != QuestStartCheck::kGo) {
        // These are the tags dialogOpen looks for and the closing handlers remove. The buttons
        // stay locked until onDialogClose or closeFinishCallback runs.
        const QuestStartPopups popups{{kTagDialog, kZPopup}, {kTagYoukaiOver, kZPopup}, {kTagHPShop, kZPopup},
                                      callfunc_selector(QuestDetailKizunaLayer::onDialogClose), callfuncND_selector(QuestDetailKizunaLayer::onDialogOk),
                                      callfunc_selector(QuestDetailKizunaLayer::onDialogClose)};
        showQuestStartRefusal(check, this, scene, popups);
        return;
    }
    // The bond quest's id goes in the third id place; the normal quest screen passes its stage id
    // in the first.
    openQuestHelpers(scene, "", "", quest->getid(), kHelperScreen);
}

void QuestDetailKizunaLayer::onDialogOk(CCNode*, void* state) {
    closeQuestDialogOnTap(this, kTagDialog, state);
}

void QuestDetailKizunaLayer::onDialogClose() {
    // The shop is not in this list because closeFinishCallback removes it.
    for (int tag : {kTagDialog, kTagYoukaiOver}) mission::removeLater(getChildByTag(tag));
    setButtonsEnabled(true);
}

void QuestDetailKizunaLayer::closeFinishCallback(CCNode* node) {
    // Only the shop is removed here; for another node just the footer and the buttons are turned
    // back on.
    if (node && node == getChildByTag(kTagHPShop)) mission::removeLater(node);
    if (MainScene* scene = getMainScene()) scene->setFooterEnabled(true, false);
    setButtonsEnabled(true);
}

void QuestDetailKizunaLayer::onSortButtonCallBack(CCNode*, void* state) {
    // Refuses a second popup while a dialog, a notice or the sort popup itself is up.
    if (!isTap(state) || dialogOpen()) return;
    PopupLayer::playSESelect();
    QuestDetailSortLayer* popup = QuestDetailSortLayer::create(this);
    if (!popup) return;
    addChild(popup, kZPopup, kTagSortPopup);
    popup->addHandler(this, callfuncND_selector(QuestDetailKizunaLayer::onSortChosen),
                      callfunc_selector(QuestDetailKizunaLayer::onSortClosed));
    popup->animeIn();
    setButtonsEnabled(false);
}

void QuestDetailKizunaLayer::onSortChosen(CCNode* node, void* state) {
    if (!isTap(state) || !node) return;
    PopupLayer::playSESelect();
    // The tag of the tapped choice is the sort type itself. It is stored and flushed at once, and
    // createList reads the stored type back when the popup has closed.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(QuestDetailSortLayer::kSortKey, node->getTag());
    CCUserDefault::sharedUserDefault()->flush();
    if (auto* sortButton = dynamic_cast<TouchSortButton*>(getPlayer() ? getPlayer()->getChildByTag(kTagSort) : nullptr))
        sortButton->setSortType(node->getTag());
    if (auto* popup = dynamic_cast<QuestDetailSortLayer*>(getChildByTag(kTagSortPopup))) popup->animeOut();
}

void QuestDetailKizunaLayer::onSortClosed() {
    mission::removeLater(getChildByTag(kTagSortPopup));
    // Handles the old rows while m_rows still holds them; createList replaces that array.
    mission::releaseButtons(m_rows.get());
    // Runs after closing without a choice too, and then rebuilds the list with the sort type
    // stored before.
    createList();
    setButtonsEnabled(true);
}

void QuestDetailKizunaLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state)) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kTopScreen);
}

void QuestDetailKizunaLayer::onClickKeyBackCallBack() {
    // The key does not pass through the touch buttons, so locking them does not stop it and open
    // popups are checked here.
    if (dialogOpen()) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kTopScreen);
}
