/*
 * Shows one area's map with a marker for each stage, a strip of stage buttons and a detail row for
 * the current stage, and starts that stage on a tap. Each scene change tears down the buttons,
 * strip and row, and the wait scene builds them again. m_stageIndex is the shared state: the strip
 * reports a new index, and the handler moves the cat and replaces the row to match. Notices are
 * played one after another before the buttons are unlocked, and releases and popups lock them
 * again.
 */
#include "QuestDetailNormalLayer.h"

#include <cstdio>

#include "AreaScrollLayer.h"
#include "CCActionEase.h"
#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "HPShopLayer.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MyCharacterDictionary.h"
#include "NormalQuestDetailInfo.h"
#include "NormalQuestInfos.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SpecialPeriodInfos.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "YoukaiOverDialogLayer.h"

namespace {

constexpr const char* kTag = "QuestDetailNormalLayer";
constexpr float kPressScale = 1.05f;
const QuestFirstVisit kFirstVisit{&SettingData::getShownChuArea, &SettingData::setShownChuArea, 1, "first_chu_area"};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
// Pads to two digits: status 3 gives "png/quest/quest_parts03.png". Even the longest int makes 36
// characters, which fits the buffer with its terminator.
std::string markerPicture(int status) {
    char name[40];
    std::snprintf(name, sizeof name, "png/quest/quest_parts%02d.png", status);
    return name;
}

}  // namespace

QuestDetailNormalLayer* QuestDetailNormalLayer::create(MainScene* scene) {
    auto* layer = new QuestDetailNormalLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool QuestDetailNormalLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    GameManager* gm = hub();
    m_buttons = CCArray::create();
    m_areaButtons = CCArray::create();
    m_records = gm->getMyQuestData();
    NormalQuestInfos* quests = gm->getNormalQuests();
    // Without the table there is neither a map nor an area to fall back on, so init fails and
    // create returns null.
    if (!quests) {
        CCLogError(kTag, "no normal quest table");
        return false;
    }
    // Ids the tables no longer hold fall back to the first map, area and stage.
    m_map = quests->getNormalQuestMapInfoById(gm->getSelectedNormalQuestMapId());
    if (!m_map) m_map = quests->getNormalQuestMapInfoByIndex(0);
    m_area = m_map ? m_map->getNormalQuestInfoById(gm->getSelectedNormalQuestId()) : nullptr;
    if (!m_area && m_map) m_area = m_map->getNormalQuestInfoByIndex(0);
    // Covers a missing map as well, since the area is then null too. Past this check m_area is
    // set, and the other methods use it without a test.
    if (!m_area) {
        CCLogError(kTag, "no area to show (map '%s', area '%s')", gm->getSelectedNormalQuestMapId().c_str(),
                   gm->getSelectedNormalQuestId().c_str());
        return false;
    }
    // The selected stage comes first, then the current one from the player's records. An id the
    // area does not hold gives a negative index and becomes stage 0. createStageParts may lower
    // the index further.
    std::string stage = gm->getSelectedNormalQuestDetailId();
    if (stage.empty() && m_records) stage = m_records->getCurrentNormalDetailId();
    m_stageIndex = m_area->getIndexById(stage);
    if (m_stageIndex < 0) m_stageIndex = 0;

    kFirstVisit.showOnce(scene, this);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    // Added before create returns, because animeIn and changeSceneIndex find the player by this
    // tag.
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* QuestDetailNormalLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
AreaScrollLayer* QuestDetailNormalLayer::getStrip() { return dynamic_cast<AreaScrollLayer*>(getChildByTag(kTagStrip)); }
// The row button sits inside a holder layer, so it takes two lookups; null when either is absent.
TouchSprite* QuestDetailNormalLayer::getRow() {
    CCNode* layer = getChildByTag(kTagRowLayer);
    return layer ? dynamic_cast<TouchSprite*>(layer->getChildByTag(kTagRow)) : nullptr;
}

// A locked stage keeps its locked picture during a campaign; any other status then becomes 3.
int QuestDetailNormalLayer::buttonState(int status, bool campaign) {
    if (status == NormalQuestDetailInfo::kStatusLocked) return status;
    return campaign ? 3 : status;
}

void QuestDetailNormalLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled, false);
    setAllTouchEnabled(m_areaButtons, enabled, false);
    // Only the stage in the middle of the strip takes touches.
    if (AreaScrollLayer* strip = getStrip()) {
        // The call above turned on every stage button; setButtonIndex turns all but the current
        // one off again, so it has to come second. It also calls onStageChangeCallBack, which
        // returns early because the index is unchanged.
        if (enabled) strip->setButtonIndex(m_stageIndex);
        strip->setScrollViewTouchEnabled(enabled);
    }
}

bool QuestDetailNormalLayer::dialogOpen() {
    // The notice flag counts as a dialog, so the back key and a date change wait until the last
    // notice has ended.
    MainScene* scene = getMainScene();
    return (scene && scene->getDialog()) || getChildByTag(kTagDialog) || getChildByTag(kTagYoukaiOver) ||
           getChildByTag(kTagHPShop) || m_noticeShowing;
}

bool QuestDetailNormalLayer::canDateChanged() { return !dialogOpen(); }

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestDetailNormalLayer::animeIn() {
    // Registered before the scene changes, so that the end of the opening scene reaches
    // endAnimeIn.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(QuestDetailNormalLayer::endAnimeIn));
    changeSceneIndex(kSceneIn);
    setButtonsEnabled(false);
}

void QuestDetailNormalLayer::endAnimeIn(CCNode*) {
    changeSceneIndex(kSceneWait);
    // Must follow the scene change, which has just created the buttons; checkClearEffect unlocks
    // them when no notice is left.
    setButtonsEnabled(false);
    checkClearEffect();
}

void QuestDetailNormalLayer::animeOut() {
    // Locks while the strip still exists; the scene change below removes it.
    setButtonsEnabled(false);
    changeSceneIndex(kSceneOut);
}

void QuestDetailNormalLayer::changeSceneIndex(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The nodes leave their parents while the arrays still hold them, and only then are the arrays
    // emptied. Removing a node from its parent does not change the array being walked.
    for (CCArray* group : {m_buttons.get(), m_areaButtons.get()}) {
        for (unsigned int i = 0; i < group->count(); ++i)
            if (auto* node = dynamic_cast<CCNode*>(group->objectAtIndex(i))) node->removeFromParentAndCleanup(true);
        group->removeAllObjects();
    }
    // The strip and the row holder hang on this layer and not on the player, so changing the
    // player's scene would leave them standing.
    for (int tag : {kTagStrip, kTagRowLayer})
        if (getChildByTag(tag)) removeChildByTag(tag, true);
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // Set again after every scene change, for the scene now showing. Image id 12 gives
    // "png/quest/detailmap/12_base.png".
    flash()->changeDisplayFrameOfFlashSprite(player, kSymbolMap,
                                             "png/quest/detailmap/" + std::to_string(m_area->getimage_id()) + "_base.png");
    if (scene == kSceneWait) createWaitScene();
}

void QuestDetailNormalLayer::createWaitScene() {
    CCFlashPlayer* player = getPlayer();
    QuestUtil::setAreaName(player, kSymbolTitle, m_area->getname());
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolBack, kBackPicture, this, callfuncND_selector(QuestDetailNormalLayer::onBackButtonCallBack),
            kTagBack, getTouchPriority() - 1, kPressScale))
        m_buttons->addObject(back);
    // Comes before the cat and the row because it may lower m_stageIndex, which both of them use.
    createStageParts();
    if (CCFlashSprite* map = dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(kSymbolMap))) {
        if (CCFlashPlayer* cat = CCFlashPlayer::create("char_neko_0219")) {
            cat->setSceneForIndex(1);
            // Stands above the current stage's marker, and z order 2 draws it over the markers at
            // 1. onStageChangeCallBack finds it later by its tag.
            cat->setPosition(markerPlace(m_stageIndex) + CCPoint(0, kCatLift));
            map->addChild(cat, 2, kTagCat);
        }
    }
    // A new strip stands at button 0, so it is scrolled to the current stage here. The handler
    // finds its index equal to m_stageIndex and does nothing, which leaves the first row to the
    // call below, without a slide.
    if (AreaScrollLayer* strip = getStrip()) strip->setButtonIndex(m_stageIndex);
    createRow(false);
}

CCPoint QuestDetailNormalLayer::markerPlace(int index) {
    // Coordinates are relative to the map sprite; an index without a stage gives (0, 0).
    NormalQuestDetailInfo* stage = m_area->getNormalQuestDetailInfoByIndex(index);
    return stage ? CCPoint(static_cast<float>(stage->getx_coord()), static_cast<float>(stage->gety_coord())) : CCPoint(0, 0);
}

void QuestDetailNormalLayer::createStageParts() {
    CCFlashPlayer* player = getPlayer();
    auto* map = dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(kSymbolMap));
    CCArray* stages = m_area->getmst_normal_quest_detail();
    SpecialPeriodInfos* periods = hub()->getSpecialPeriodInfos();
    CCArray* buttons = CCArray::create();
    // An area without a stage array gives count 0, and the strip is still created, with no
    // buttons.
    const unsigned int count = stages ? stages->count() : 0;
    int selectable = 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* stage = dynamic_cast<NormalQuestDetailInfo*>(stages->objectAtIndex(i));
        if (!stage) continue;
        const int status = stage->getNormalQuestDetailStatus(m_records);
        CCArray* rows = periods ? periods->getNormalExpPercentage(stage->getmst_normal_quest_map_id(),
                                                                 stage->getmst_normal_quest_num())
                                : nullptr;
        // Ends as the highest index that is not locked: for open, open, locked it is 1.
        if (status != NormalQuestDetailInfo::kStatusLocked) selectable = static_cast<int>(i);
        const int tag = kTagFirstStage + static_cast<int>(i);
        // Image id 12 on an unlocked stage with campaign rows gives
        // "png/quest/detail/12_btn_3.png".
        const std::string picture = "png/quest/detail/" + std::to_string(stage->getimage_id()) + "_btn_" +
                                    std::to_string(buttonState(status, rows && rows->count() > 0)) + ".png";
        TouchSprite* button = TouchSprite::create(picture.c_str(), this,
                                                  callfuncND_selector(QuestDetailNormalLayer::onStageButtonCallBack), tag,
                                                  kPressScale);
        // A missing picture is replaced by a plain 100 × 100 touch area, so that the button's
        // place in the strip still matches its stage index.
        if (!button)
            button = TouchSprite::create(CCSize(100, 100), this,
                                         callfuncND_selector(QuestDetailNormalLayer::onStageButtonCallBack), tag, kPressScale);
        button->setTag(tag);
        button->setTouchPriority(getTouchPriority() - 1);
        buttons->addObject(button);
        // Without the map symbol the strip is still built; only the markers are left out.
        if (!map) continue;
        // The last stage gets the boss marker whatever its status; the others are marked by
        // status.
        const std::string marker = i + 1 == count ? std::string(kBossPicture) : markerPicture(status);
        if (CCSprite* sprite = CCSprite::create(marker.c_str())) {
            sprite->setPosition(markerPlace(static_cast<int>(i)));
            map->addChild(sprite, 1, kTagFirstMarker + static_cast<int>(i));
        }
    }
    // A stored stage the strip cannot reach shows the last one it can.
    if (m_stageIndex > selectable) m_stageIndex = selectable;
    AreaScrollLayer* strip = AreaScrollLayer::create(this, buttons);
    if (!strip) return;
    // The strip starts with selectable index 0, which would clamp every scroll to the first
    // button, so the limit is set before createWaitScene scrolls it.
    strip->setSelectableIndex(selectable);
    addChild(strip, kZStrip, kTagStrip);
    // Registered after creation, so the strip's own first setButtonIndex(0) does not reach this
    // layer and overwrite the stored stage.
    strip->addIndexChangedHandler(this, callfunc_selector(QuestDetailNormalLayer::onStageChangeCallBack));
    // Puts the stage buttons in the group that setButtonsEnabled switches and changeSceneIndex
    // clears.
    m_areaButtons->addObjectsFromArray(buttons);
}

void QuestDetailNormalLayer::createRow(bool slide) {
    // Removes only the nodes. The old button must already be out of m_areaButtons, which
    // onStageChangeCallBack sees to.
    if (getChildByTag(kTagRowLayer)) removeChildByTag(kTagRowLayer, true);
    NormalQuestDetailInfo* stage = m_area->getNormalQuestDetailInfoByIndex(m_stageIndex);
    if (!stage) return;
    // Without records the row is built with null progress data.
    CCFlashPlayer* row = QuestUtil::createNormalQuestDetailList(
        stage, m_records ? m_records->getNormalQuestDataByDetailId(stage->getid()) : nullptr);
    if (!row) return;
    // Shares the stage buttons' callback, so tapping the row starts the current stage just as the
    // middle button does.
    TouchSprite* button = TouchSprite::create(row, this, callfuncND_selector(QuestDetailNormalLayer::onStageButtonCallBack),
                                              kTagRow, kPressScale);
    if (!button) return;
    button->setTag(kTagRow);
    button->setTouchPriority(getTouchPriority() - 1);
    CCLayer* holder = CCLayer::create();
    holder->setContentSize(CCSize(kRowWidth, kRowHeight));
    // Placed by its centre, hence half the width and height added to the row's corner.
    button->setPosition(CCPoint(kRowX + kRowWidth / 2, kRowY + kRowHeight / 2));
    holder->addChild(button, 0, kTagRow);
    addChild(holder, kZRow, kTagRowLayer);
    m_areaButtons->addObject(button);
    if (slide) {
        // Starts one row width to the right and eases to its resting place; only a change of stage
        // slides, not the first display.
        holder->setPosition(CCPoint(kRowWidth, 0));
        holder->runAction(CCEaseInOut::create(CCMoveTo::create(kMove, CCPoint(0, 0)), 2));
    }
}

void QuestDetailNormalLayer::onStageChangeCallBack() {
    AreaScrollLayer* strip = getStrip();
    // The strip calls this after every setButtonIndex, including the one in setButtonsEnabled.
    // Without the comparison each unlock would rebuild the row and slide it in again.
    if (!strip || strip->getCurrentIndex() == m_stageIndex) return;
    m_stageIndex = strip->getCurrentIndex();
    CCFlashPlayer* player = getPlayer();
    auto* map = player ? dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(kSymbolMap)) : nullptr;
    if (CCNode* cat = map ? map->getChildByTag(kTagCat) : nullptr) {
        // A move still running from an earlier change would pull the cat towards the old stage.
        cat->stopAllActions();
        cat->runAction(CCMoveTo::create(kMove, markerPlace(m_stageIndex) + CCPoint(0, kCatLift)));
    }
    // Has to happen before createRow removes the holder, because getRow finds the old button
    // through it. Otherwise the array would keep a button that is no longer shown.
    if (TouchSprite* old = getRow()) m_areaButtons->removeObject(old);
    createRow(true);
}

// --- notices -----------------------------------------------------------------------------------------------------

void QuestDetailNormalLayer::checkClearEffect() {
    GameManager* gm = hub();
    // Pairs a flag's getter and setter with the animation that announces it.
    struct Notice {
        bool (GameManager::*get)() const;
        void (GameManager::*clear)(const bool&);
        const char* animation;
    };
    // The order here is the order of playing.
    static const Notice kNotices[] = {
        {&GameManager::getIsLocalEnemyCompleted, &GameManager::setIsLocalEnemyCompleted, kCompAnimation},
        {&GameManager::getIsSmallAreaCleared, &GameManager::setIsSmallAreaCleared, kClearAnimation},
        {&GameManager::getIsNewAreaQuest, &GameManager::setIsNewAreaQuest, kNewAreaAnimation},
        {&GameManager::getIsNewBondQuest, &GameManager::setIsNewBondQuest, kBondAnimation},
    };
    // Each call starts at most one notice, and endClearEffect calls again for the next. With a
    // cleared area and a new bond quest, the first call plays the area notice, the second the bond
    // notice, and the third unlocks the buttons. The flag is cleared before playing, so a notice
    // that cannot start is passed over and not tried again.
    for (const Notice& n : kNotices) {
        if (!(gm->*n.get)()) continue;
        (gm->*n.clear)(false);
        if (!playQuestNotice(this, n.animation, kClearJingle, kZPopup, kTagNotice,
                             callfuncN_selector(QuestDetailNormalLayer::endClearEffect), kTag))
            continue;
        m_noticeShowing = true;
        return;
    }
    m_noticeShowing = false;
    setButtonsEnabled(true);
}

void QuestDetailNormalLayer::endClearEffect(CCNode*) {
    mission::removeLater(getChildByTag(kTagNotice));
    checkClearEffect();
}

// --- buttons -----------------------------------------------------------------------------------------------------

void QuestDetailNormalLayer::onStageButtonCallBack(CCNode* node, void* state) {
    // Locks on release so that no second button can be used before the tap is handled; startChecks
    // unlocks again if nothing opens.
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state) || !node) return;
    // A stage button away from the middle takes no touches, so a tap is on the current stage.
    PopupLayer::playSESelect();
    startChecks();
}

void QuestDetailNormalLayer::startChecks() {
    MainScene* scene = getMainScene();
    NormalQuestDetailInfo* stage = m_area->getNormalQuestDetailInfoByIndex(m_stageIndex);
    // Nothing will open without a scene or stage, so the lock set on release is lifted here.
    if (!scene || !stage) {
        setButtonsEnabled(true);
        return;
    }
    const QuestStartCheck check = checkQuestStartNow(stage->getRealStamina());
    // A refusal shows one of the popups below and leaves the buttons locked until its closing
    // callback runs.
    if (check != QuestStartCheck::kGo) {
        const QuestStartPopups popups{{kTagDialog, kZPopup}, {kTagYoukaiOver, kZPopup}, {kTagHPShop, kZPopup},
                                      callfunc_selector(QuestDetailNormalLayer::onDialogClose), callfuncND_selector(QuestDetailNormalLayer::onDialogOk),
                                      callfunc_selector(QuestDetailNormalLayer::onDialogClose)};
        showQuestStartRefusal(check, this, scene, popups);
        return;
    }
    openQuestHelpers(scene, stage->getid(), "", "", kHelperScreen);
}

void QuestDetailNormalLayer::onDialogOk(CCNode*, void* state) {
    closeQuestDialogOnTap(this, kTagDialog, state);
}

void QuestDetailNormalLayer::onDialogClose() {
    // The shop is left out because closeFinishCallback removes it and turns the footer back on.
    for (int tag : {kTagDialog, kTagYoukaiOver}) mission::removeLater(getChildByTag(tag));
    setButtonsEnabled(true);
}

void QuestDetailNormalLayer::closeFinishCallback(CCNode* node) {
    // Compared with the tagged child, so that a different node reporting its close is not removed
    // as the shop.
    if (node && node == getChildByTag(kTagHPShop)) mission::removeLater(node);
    if (MainScene* scene = getMainScene()) scene->setFooterEnabled(true, false);
    setButtonsEnabled(true);
}

void QuestDetailNormalLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (isRelease(state)) {
        // Locked at the release; the tap that follows leaves for the top screen.
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state)) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kTopScreen);
}

void QuestDetailNormalLayer::onClickKeyBackCallBack() {
    // The key bypasses the touch lock, so leaving during a dialog or notice is prevented here.
    if (dialogOpen()) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kTopScreen);
}
