/*
 * Lists the stages of the selected special quest and leads from a touched one to the helper
 * screen. init reads the quest, its records, ranking, conditions and charm effects from the
 * GameManager and builds the rows; animeIn, endAnimeIn and animeOut then take the animation
 * through its in, wait and out scenes. The buttons stay off until checkClearEffect has no notice
 * left to show. m_noticeShowing tells a closing dialog whether to ask for the next notice or just
 * give the buttons back.
 */
#include "QuestEventDetailLayer.h"

#include <cstdio>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "HPShopLayer.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MyCharacterDictionary.h"
#include "PlayerInfo.h"
#include "QuestData.h"
#include "QuestUtil.h"
#include "RankingInfos.h"
#include "SoundManager.h"
#include "SpecialQuestConditionInfo.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfos.h"
#include "SpecialQuestType2Info.h"
#include "SpecialQuestType2Infos.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "YoukaiOverDialogLayer.h"

namespace {

constexpr const char* kTag = "QuestDetailSpecialLayer";
constexpr float kPressScale = 1.05f;
constexpr ccColor3B kWhite{255, 255, 255};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// The touch callbacks pass their state as a pointer to int; a null one counts as neither tap nor
// release.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
// A stage without a record gets -1, so callers need no null check of their own.
int statusOf(QuestData* record) { return record ? record->getQuestStatus() : -1; }

}  // namespace

QuestDetailSpecialLayer* QuestDetailSpecialLayer::create(MainScene* scene) {
    auto* layer = new QuestDetailSpecialLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool QuestDetailSpecialLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    GameManager* gm = hub();
    m_buttons = CCArray::create();
    m_rows = CCArray::create();
    m_records = gm->getMyQuestData();
    // Fixes the form for the layer's whole life: the scene numbers and most symbol numbers in the
    // header depend on it.
    m_sealed = gm->getIsSealsQuestSelected();
    SpecialQuestInfos* quests = gm->getSpecialQuests();
    // A missing quest does not make init fail. The layer then has no rows, and animeIn sends the
    // player back to the list of special quests.
    m_quest = quests ? quests->getSpecialQuestInfoById(gm->getSelectedSpecialQuestId()) : nullptr;
    if (m_quest) {
        if (RankingInfos* rankings = gm->getRankingInfos())
            m_ranking = rankings->getAvailableRankingInfoBySpecialQuestId(m_quest->getid());
        m_conditions = m_quest->getSpecialQuestConditionInfo();
        m_charms = m_quest->getQuestCharmEffects(false);
    }
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    // Needs m_ranking, m_conditions and m_charms already set, since the rows and the list's height
    // depend on them.
    if (m_quest) createSpecialQuestDetailList();
    return true;
}

CCFlashPlayer* QuestDetailSpecialLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* QuestDetailSpecialLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

// The first stage is open even without a record. Stage 3 (index 2) opens once stage 2 is cleared,
// and a cleared stage stays open whatever the one before it says.
bool QuestDetailSpecialLayer::kitanOpen(int index, int status, int previousStatus) {
    return index == 0 || status == QuestData::kQuestCleared || previousStatus == QuestData::kQuestCleared;
}

void QuestDetailSpecialLayer::createSpecialQuestDetailList() {
    SpecialQuestType2Infos* types = hub()->getSpecialQuestType2Infos();
    SpecialQuestType2Info* type = types ? types->getInfoBySpecialType2(m_quest->getspecial_type2()) : nullptr;
    // Only a flag of exactly 1 selects the kitan rows; a missing type falls back to the ordinary
    // ones.
    const bool kitan = type && type->getkitan_flag() == 1;
    CCArray* stages = m_quest->getmst_special_quest_detail();
    for (unsigned int i = 0; stages && i < stages->count(); ++i) {
        auto* stage = dynamic_cast<SpecialQuestDetailInfo*>(stages->objectAtIndex(i));
        if (!stage) continue;
        QuestData* record = m_records ? m_records->getSpecialQuestDataByDetailId(stage->getid()) : nullptr;
        const SEL_CallFuncND tapped = callfuncND_selector(QuestDetailSpecialLayer::onSpecialQuestButtonCallBack);
        TouchSprite* row = nullptr;
        if (kitan) {
            // The first stage has no predecessor, so its previous status becomes -1; kitanOpen
            // lets it through by its index.
            auto* previous = i > 0 ? dynamic_cast<SpecialQuestDetailInfo*>(stages->objectAtIndex(i - 1)) : nullptr;
            QuestData* before = previous && m_records ? m_records->getSpecialQuestDataByDetailId(previous->getid()) : nullptr;
            row = QuestUtil::createSpecialKitanDetailList(stage, record, m_quest, this, tapped,
                                                          kitanOpen(static_cast<int>(i), statusOf(record), statusOf(before)));
        } else {
            row = QuestUtil::createSpecialQuestDetailList(stage, record, m_quest, this, tapped);
        }
        if (!row) continue;
        // Each row starts at the first charm effect; endAnimeCharm moves the entry on.
        m_charmIndex.push_back(0);
        if (!m_charms.empty())
            if (auto* animation = dynamic_cast<CCFlashPlayer*>(row->getChildNode()))
                if (CCFlashPlayer* charm = QuestUtil::createQuestCharm(
                        animation, kCharmSymbol, this, callfuncN_selector(QuestDetailSpecialLayer::endAnimeCharm), m_charms[0])) {
                    // The tag tells endAnimeCharm which row a finished charm belongs to: the one
                    // at index 2 gets 902.
                    charm->setTag(kTagCharm + static_cast<int>(i));
                    animation->addChild(charm, 10);
                }
        // The tag carries the stage's index to the tap handler: the third stage gets 103, and 103
        // - 101 gives 2 again.
        row->setTag(kTagFirstRow + static_cast<int>(i));
        // In cocos2d-x the lower priority number is asked first. With the layer at 0, the rows
        // take -1, the list's mask -2 and the ranking and back buttons -3, so those buttons come
        // before the list.
        row->setTouchPriority(getTouchPriority() - 1);
        m_listRows->addObject(row);
        // A row that takes no touches (not open yet, or over) stays out of the group the screen turns on.
        if (!row->getTouchDisable()) m_rows->addObject(row);
    }
    // The list is still empty here; animeIn hands it the collected rows.
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setOutFrameNum(kListOutFrames);
    // A ranking or conditions take up the head of the screen, so the list is 660 high instead of
    // 750.
    list->setListRect(CCRect(kListX, kListY, kListWidth, m_ranking || m_conditions ? kListHeightWithHead : kListHeight));
    list->setMaskTouchPriority(getTouchPriority() - 2);
    addChild(list, kZList, kTagList);
}

// Fixes the base method's third argument to false for both groups of this screen.
void QuestDetailSpecialLayer::setAllTouchEnabled(CCArray* buttons, bool enabled) {
    MainLayer::setAllTouchEnabled(buttons, enabled, false);
}

// Covers the scene buttons, the touchable rows and the list's scrolling together, so that none of
// them stays live while a popup or a scene change is under way.
void QuestDetailSpecialLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled);
    setAllTouchEnabled(m_rows, enabled);
    if (TouchListLayer* list = getList()) list->setScrollViewTouchEnabled(enabled);
}

bool QuestDetailSpecialLayer::canDateChanged() {
    // An open popup holds the date change back; otherwise the base class decides.
    if (getChildByTag(kTagHPShop) || getChildByTag(kTagYoukaiOver) || getChildByTag(kTagDialog)) return false;
    return MainLayer::canDateChanged();
}

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestDetailSpecialLayer::animeIn() {
    MainScene* scene = getMainScene();
    // A stored quest the tables no longer hold: back to the list of special quests.
    if (!m_quest) {
        // Returns before the end callback is set, so neither the wait scene nor the notices start
        // for a missing quest.
        if (scene) scene->prepareMainLayer(kSpecialScreen, true);
        return;
    }
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(QuestDetailSpecialLayer::endAnimeIn));
    changeSceneIndex(kAnimeIn);
    if (TouchListLayer* list = getList()) list->animeIn(m_listRows, nullptr, nullptr, true);
    setButtonsEnabled(false);
}

void QuestDetailSpecialLayer::endAnimeIn(CCNode*) {
    // The wait scene puts new buttons into m_buttons, so they are turned off after it and not
    // before. They come on again when the notices are through.
    changeSceneIndex(kAnimeWait);
    setButtonsEnabled(false);
    checkClearEffect();
}

void QuestDetailSpecialLayer::animeOut() {
    setButtonsEnabled(false);
    changeSceneIndex(kAnimeOut);
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void QuestDetailSpecialLayer::changeSceneIndex(QuestAnimeTypes type) {
    CCFlashPlayer* player = getPlayer();
    if (!player || !m_quest) return;
    // Lets go of the buttons made for the previous scene before the player switches; the wait
    // scene makes its own again.
    mission::releaseButtons(m_buttons.get());
    const int scene = type == kAnimeIn ? getInAnimeType() : type == kAnimeWait ? getWaitAnimeType() : getOutAnimeType();
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    const int priority = getTouchPriority() - 3;
    FontManager* fonts = FontManager::sharedFontManager();
    if (m_ranking && !m_sealed) {
        // The longest path, with an 11-character number such as -2147483648, takes 41 bytes
        // including the terminator, so 48 are enough.
        char banner[48];
        std::snprintf(banner, sizeof banner, "png/ranking/quest_banner_%d.png", m_ranking->getresource_id());
        // Only the wait scene gets a banner that can be touched; the in and out scenes show the
        // same picture without a button.
        if (type == kAnimeWait) {
            if (TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
                    player, getRankingIndex(), banner, this,
                    callfuncND_selector(QuestDetailSpecialLayer::onRankingButtonCallBack), kTagRanking, priority, kPressScale))
                m_buttons->addObject(button);
        } else {
            flash()->changeDisplayFrameOfFlashSprite(player, getRankingIndex(), banner);
        }
    } else if (auto* conditions = dynamic_cast<SpecialQuestConditionInfo*>(m_conditions.get())) {
        fonts->addTTFontToFlash(player, getConditionIndex(), "條件\n" + conditions->getname(), FontManager::kTTFFontChiauHei,
                                20, kWhite, 0, 0, 1);
    } else {
        // With neither banner nor conditions to show, the bar itself is taken out.
        flash()->removeFlashObject(player, getSelectBarIndex());
    }
    // The in and out scenes stop here with a plain back picture, so m_buttons gains entries only
    // in the wait scene, and the title text is set only there.
    if (type != kAnimeWait) {
        flash()->setVisibleToNode(player, 2, false);
        flash()->changeDisplayFrameOfFlashSprite(player, getBtnReturnIndex(), kBackPicture);
        return;
    }
    fonts->addTTFontToFlash(player, getTitleIndex(), m_quest->getname(), FontManager::kTTFFontChiauHei, 32, kWhite, 1, 0, 1);
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, getBtnReturnIndex(), kBackPicture, this,
            callfuncND_selector(QuestDetailSpecialLayer::onBackButtonCallBack), kTagBack, priority, kPressScale))
        m_buttons->addObject(back);
}

// --- notices and charms ------------------------------------------------------------------------------------------

void QuestDetailSpecialLayer::checkClearEffect() {
    // Shows at most one notice per call. Its end or close callback calls this method again, which
    // forms the chain, and the call that finds nothing turns the buttons on.
    m_noticeShowing = showNextQuestNotice(this, true, m_ranking, kZDialog, kTagDialog,
                                          callfuncN_selector(QuestDetailSpecialLayer::endBondNotice),
                                          callfuncND_selector(QuestDetailSpecialLayer::onClickBtnCloseDialogCallBack),
                                          callfunc_selector(QuestDetailSpecialLayer::onClosedDialogCallBack), kTag);
    if (!m_noticeShowing) setButtonsEnabled(true);
}

void QuestDetailSpecialLayer::endBondNotice(CCNode*) {
    // The bond animation sits under the same tag as the notice dialogs, so both are cleared
    // through kTagDialog.
    mission::removeLater(getChildByTag(kTagDialog));
    checkClearEffect();
}

void QuestDetailSpecialLayer::onClickBtnCloseDialogCallBack(CCNode*, void* state) {
    // Only starts the closing; the follow-up waits for onClosedDialogCallBack.
    closeQuestDialogOnTap(this, kTagDialog, state);
}

void QuestDetailSpecialLayer::onClosedDialogCallBack() {
    mission::removeLater(getChildByTag(kTagDialog));
    // A notice leads to the next one; the stamina dialog only gives the buttons back.
    if (m_noticeShowing) checkClearEffect();
    else setButtonsEnabled(true);
}

void QuestDetailSpecialLayer::onCloseYoukaiOverDialogCallBack() {
    mission::removeLater(getChildByTag(kTagYoukaiOver));
    setButtonsEnabled(true);
}

void QuestDetailSpecialLayer::closeFinishCallback(CCNode* node) {
    // The node is compared with the shop's child, so a different popup reporting its close is not
    // removed here, though the footer and buttons still come back.
    if (node && node == getChildByTag(kTagHPShop)) mission::removeLater(node);
    if (MainScene* scene = getMainScene()) scene->setFooterEnabled(true, false);
    setButtonsEnabled(true);
}

void QuestDetailSpecialLayer::endAnimeCharm(CCNode* charm) {
    auto* player = dynamic_cast<CCFlashPlayer*>(charm);
    // The modulo below needs at least one effect, so an empty list has to leave here.
    if (!player || m_charms.empty()) return;
    // Tag 902 gives row 2. A tag below 900 turns into a huge unsigned value and is dropped by the
    // range check on the next line.
    const auto row = static_cast<std::size_t>(player->getTag() - kTagCharm);
    if (row >= m_charmIndex.size()) return;
    // Steps through the effects in a circle: with three of them a row goes 0, 1, 2, 0. With one it
    // repeats the same effect.
    m_charmIndex[row] = (m_charmIndex[row] + 1) % static_cast<int>(m_charms.size());
    player->removeScene();
    // The callback fires once per setting, so it is set again for every effect; without this the
    // charm would stop after the next scene.
    player->setEndCallbackOnce(this, callfuncN_selector(QuestDetailSpecialLayer::endAnimeCharm));
    player->setSceneForIndex(static_cast<unsigned int>(m_charms[static_cast<std::size_t>(m_charmIndex[row])]));
    flash()->setVisibleToNode(player, 0, false);
}

// --- buttons -----------------------------------------------------------------------------------------------------

bool QuestDetailSpecialLayer::touchPhase(void* state) {
    // A release locks the screen so that a second button cannot be hit meanwhile; the tap unlocks
    // it and is the only state that returns true, which lets the handler go on.
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return false;
    }
    if (!isTap(state)) return false;
    setButtonsEnabled(true);
    return true;
}

void QuestDetailSpecialLayer::onSpecialQuestButtonCallBack(CCNode* node, void* state) {
    if (!touchPhase(state) || !node) return;
    PopupLayer::playSESelect();
    startChecks(node->getTag() - kTagFirstRow);
}

void QuestDetailSpecialLayer::startChecks(int index) {
    SpecialQuestDetailInfo* stage = m_quest ? m_quest->getSpecialQuestDetailInfoByIndex(index) : nullptr;
    MainScene* scene = getMainScene();
    if (!stage || !scene) return;
    // The check runs on the stage's real stamina cost at the moment of the tap, and anything but
    // kGo ends in a popup instead of the helper screen.
    const QuestStartCheck check = checkQuestStartNow(stage->getRealStamina());
    if (check != QuestStartCheck::kGo) {
        const QuestStartPopups popups{{kTagDialog, kZDialog}, {kTagYoukaiOver, kZYoukaiOver}, {kTagHPShop, kZHPShop},
                                      callfunc_selector(QuestDetailSpecialLayer::onClosedDialogCallBack),
                                      callfuncND_selector(QuestDetailSpecialLayer::onClickBtnCloseDialogCallBack),
                                      callfunc_selector(QuestDetailSpecialLayer::onCloseYoukaiOverDialogCallBack)};
        // touchPhase has just turned the buttons on, so they go off again while a refusal is
        // showing. If none could be shown they stay on, as no close callback would come to restore
        // them.
        if (showQuestStartRefusal(check, this, scene, popups)) setButtonsEnabled(false);
        return;
    }
    openQuestHelpers(scene, "", stage->getid(), "", kHelperScreen);
}

void QuestDetailSpecialLayer::onRankingButtonCallBack(CCNode*, void* state) {
    if (!touchPhase(state)) return;
    PopupLayer::playSESelect();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kRankingScreen);
}

void QuestDetailSpecialLayer::goBack() {
    PopupLayer::playSECancel();
    // The way back depends on the list the quest was chosen from: 209 for the sealed one,
    // otherwise 207.
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(hub()->getIsSealsQuestSelected() ? kSealsScreen : kSpecialScreen);
}

void QuestDetailSpecialLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (!touchPhase(state)) return;
    goBack();
}

void QuestDetailSpecialLayer::onClickKeyBackCallBack() {
    // The key does nothing here while the shop is open.
    if (getChildByTag(kTagHPShop)) return;
    // The popups are tried before leaving, so one press closes the popup and a later one leaves
    // the screen.
    if (auto* full = dynamic_cast<YoukaiOverDialogLayer*>(getChildByTag(kTagYoukaiOver))) {
        PopupLayer::playSECancel();
        full->keyBackClicked();
        return;
    }
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        PopupLayer::playSECancel();
        // Closes through the dialog's out animation instead of removing it at once.
        dialog->animeOut();
        return;
    }
    // What is left under this tag is not a DialogLayer, such as the bond animation; the key is
    // swallowed so that the notice can run to its end.
    if (getChildByTag(kTagDialog)) return;
    goBack();
}
