/*
 * Fills a flash scene with one touch row per listed quest and asks for another screen when a row
 * or button is tapped. Creation builds the rows; animeIn plays the entry scene, whose end callback
 * places the buttons and shows pending notices in turn before touch comes back. Row position ties
 * the data together: m_display, m_charms and m_charmIndex run in parallel, and the tags of rows
 * and charms carry that position back into the callbacks.
 */
#include "QuestEventListLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "PopupLayer.h"
#include "QuestUtil.h"
#include "SoundManager.h"
#include "SpecialQuestInfo.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "QuestSpecialLayer";
constexpr float kPressScale = 1.05f;

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// The state of a touch callback is read as a pointer to an int; a null pointer counts as neither
// tap nor release.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

}  // namespace

QuestSpecialLayer* QuestSpecialLayer::create(MainScene* scene) {
    auto* layer = new QuestSpecialLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    // A failed init leaves the one reference from new, so release destroys the layer and the
    // caller gets null.
    layer->release();
    return nullptr;
}

bool QuestSpecialLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_quests = hub()->getSpecialQuests();
    m_records = hub()->getMyQuestData();
    m_buttons = CCArray::create();
    m_rows = CCArray::create();
    m_display = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    createSpecialQuestList();
    return true;
}

CCFlashPlayer* QuestSpecialLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* QuestSpecialLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

CCArray* QuestSpecialLayer::listedQuests(SpecialQuestInfos* quests, QuestDataArray* records) {
    CCArray* listed = CCArray::create();
    CCArray* active = quests ? quests->getActiveQuests() : nullptr;
    for (unsigned int i = 0; active && i < active->count(); ++i) {
        auto* quest = dynamic_cast<SpecialQuestInfo*>(active->objectAtIndex(i));
        // A quest whose limited_flag is not 1 stays listed even when cleared. Entries of another
        // type are dropped here, which is what lets createSpecialQuestList use static_cast on the
        // result.
        if (!quest || (quest->getlimited_flag() == 1 && quest->isDetailQuestCleared(records))) continue;
        listed->addObject(quest);
    }
    return listed;
}

void QuestSpecialLayer::createSpecialQuestList() {
    m_display = listedQuests(m_quests, m_records);
    m_charms.clear();
    m_charmIndex.clear();
    for (unsigned int i = 0; i < m_display->count(); ++i) {
        auto* quest = static_cast<SpecialQuestInfo*>(m_display->objectAtIndex(i));
        CCFlashPlayer* row = QuestUtil::createSpecialQuestList(quest, m_records);
        // Both charm arrays get their entry before the loop can skip a row, so position i means
        // the same quest in them and in m_display even when row i could not be made.
        m_charms.push_back(quest->getQuestCharmEffects(true));
        m_charmIndex.push_back(0);
        if (!row) continue;
        if (!m_charms.back().empty())
            if (CCFlashPlayer* charm = QuestUtil::createQuestCharm(row, kCharmSymbol, this,
                                                                   callfuncN_selector(QuestSpecialLayer::endAnimeCharm),
                                                                   m_charms.back()[0])) {
                // The tag hands the row position to endAnimeCharm: the charm of row 2 gets 900 + 2
                // = 902.
                charm->setTag(kTagCharm + static_cast<int>(i));
                row->addChild(charm, 10);
            }
        const int tag = kTagFirstRow + static_cast<int>(i);
        TouchSprite* button = TouchSprite::create(row, this, callfuncND_selector(QuestSpecialLayer::onSpecialQuestButtonCallBack),
                                                  tag, kPressScale);
        if (!button) continue;
        button->setTag(tag);
        button->setTouchPriority(getTouchPriority() - 1);
        m_rows->addObject(button);
    }
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setOutFrameNum(kListOutFrames);
    list->setListRect(CCRect(kListX, kListY, kListWidth, kListHeight));
    // In cocos2d-x lower priority numbers are served first. With the layer at -100, the rows sit
    // at -101, the list's mask at -102 and the back and sealed buttons at -103, ahead of both.
    list->setMaskTouchPriority(getTouchPriority() - 2);
    addChild(list, kZList, kTagList);
}

void QuestSpecialLayer::setAllTouchEnabled(CCArray* buttons, bool enabled) { MainLayer::setAllTouchEnabled(buttons, enabled, false); }

void QuestSpecialLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled);
    setAllTouchEnabled(m_rows, enabled);
}

bool QuestSpecialLayer::canDateChanged() { return !getChildByTag(kTagNotice) && MainLayer::canDateChanged(); }

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestSpecialLayer::animeIn() {
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(QuestSpecialLayer::endAnimeIn));
    changeSceneIndex(kSceneIn);
    if (TouchListLayer* list = getList()) list->animeIn(m_rows, nullptr, nullptr, true);
    setButtonsEnabled(false);
}

void QuestSpecialLayer::endAnimeIn(CCNode*) {
    changeSceneIndex(kSceneWait);
    // changeSceneIndex has just added fresh buttons, which must be switched off too, because
    // checkClearEffect may put a notice in front of them.
    setButtonsEnabled(false);
    checkClearEffect();
}

void QuestSpecialLayer::animeOut() {
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(QuestSpecialLayer::endAnimeOut));
    changeSceneIndex(kSceneOut);
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void QuestSpecialLayer::endAnimeOut(CCNode*) { setButtonsEnabled(true); }

void QuestSpecialLayer::changeSceneIndex(QuestAnimeTypes type) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Buttons of the previous scene are released before the scene is replaced. The wait scene then
    // gets new ones, while the in and out scenes show the back picture as a plain image.
    mission::releaseButtons(m_buttons.get());
    player->setSceneForIndex(static_cast<unsigned int>(type));
    flash()->removeFlashObject(player, kSymbolRemoved);
    if (type != kSceneWait) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolBack, kBackPicture);
        return;
    }
    const int priority = getTouchPriority() - 3;
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(player, kSymbolBack, kBackPicture, this,
                                                                 callfuncND_selector(QuestSpecialLayer::onBackButtonCallBack),
                                                                 kTagBack, priority, kPressScale))
        m_buttons->addObject(back);
    if (TouchSprite* sealed = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolSealed, kSealedPicture, this, callfuncND_selector(QuestSpecialLayer::onSealedButtonCallBack),
            kTagSealed, priority, kPressScale))
        m_buttons->addObject(sealed);
}

// --- notices and charms ------------------------------------------------------------------------------------------

void QuestSpecialLayer::checkClearEffect() {
    // Repeats through its callbacks: when a notice ends, endBondNotice or onNoticeClosed removes
    // it and calls this again, until none is left and touch is given back. Two notices therefore
    // mean three runs.
    m_noticeShowing = showNextQuestNotice(this, false, nullptr, kZNotice, kTagNotice,
                                          callfuncN_selector(QuestSpecialLayer::endBondNotice),
                                          callfuncND_selector(QuestSpecialLayer::onClickDialogCloseButtonCallBack),
                                          callfunc_selector(QuestSpecialLayer::onNoticeClosed), kTag);
    if (!m_noticeShowing) setButtonsEnabled(true);
}

void QuestSpecialLayer::endBondNotice(CCNode*) {
    mission::removeLater(getChildByTag(kTagNotice));
    checkClearEffect();
}

void QuestSpecialLayer::onClickDialogCloseButtonCallBack(CCNode*, void* state) {
    closeQuestDialogOnTap(this, kTagNotice, state);
}

void QuestSpecialLayer::onNoticeClosed() {
    mission::removeLater(getChildByTag(kTagNotice));
    checkClearEffect();
}

void QuestSpecialLayer::endAnimeCharm(CCNode* charm) {
    auto* player = dynamic_cast<CCFlashPlayer*>(charm);
    if (!player) return;
    // A tag below 900 turns into a huge unsigned number, so the size check refuses it as well.
    const auto row = static_cast<std::size_t>(player->getTag() - kTagCharm);
    if (row >= m_charms.size() || m_charms[row].empty()) return;
    // Steps round the row's effects: three of them go 0, 1, 2 and back to 0; a single one gives (0
    // + 1) % 1 = 0 and plays again.
    m_charmIndex[row] = (m_charmIndex[row] + 1) % static_cast<int>(m_charms[row].size());
    player->removeScene();
    player->setEndCallbackOnce(this, callfuncN_selector(QuestSpecialLayer::endAnimeCharm));
    player->setSceneForIndex(static_cast<unsigned int>(m_charms[row][static_cast<std::size_t>(m_charmIndex[row])]));
    flash()->setVisibleToNode(player, 0, false);
}

// --- buttons -----------------------------------------------------------------------------------------------------

bool QuestSpecialLayer::touchPhase(void* state) {
    // A release locks buttons and rows, and a tap unlocks them and is the one state that returns
    // true. Callers therefore act on a tap alone, and the rows stay off between the two states.
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return false;
    }
    if (!isTap(state)) return false;
    setButtonsEnabled(true);
    return true;
}

void QuestSpecialLayer::onSpecialQuestButtonCallBack(CCNode* node, void* state) {
    if (!touchPhase(state) || !node) return;
    // Tag 103 gives row 2 (103 - 101). An index outside m_display yields a null quest, and the tap
    // then does nothing more.
    const int index = node->getTag() - kTagFirstRow;
    auto* quest = dynamic_cast<SpecialQuestInfo*>(
        index >= 0 && static_cast<unsigned int>(index) < m_display->count() ? m_display->objectAtIndex(static_cast<unsigned int>(index))
                                                                            : nullptr);
    MainScene* scene = getMainScene();
    if (!quest || !scene) return;
    PopupLayer::playSESelect();
    // The chosen id and the cleared seals flag are stored before the move is asked for, so they
    // are in place when the next screen is prepared.
    hub()->setSelectedSpecialQuestId(quest->getid());
    hub()->setIsSealsQuestSelected(false);
    scene->prepareMainLayer(kDetailScreen);
}

void QuestSpecialLayer::onSealedButtonCallBack(CCNode*, void* state) {
    if (!touchPhase(state)) return;
    PopupLayer::playSESelect();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kSealsScreen);
}

void QuestSpecialLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (!touchPhase(state)) return;
    onClickKeyBackCallBack();
}

void QuestSpecialLayer::onClickKeyBackCallBack() {
    // The back button and the back key both end here, so an open notice or scene dialog blocks
    // both, without a sound.
    if (getChildByTag(kTagNotice)) return;
    MainScene* scene = getMainScene();
    if (scene && scene->getDialog()) return;
    PopupLayer::playSECancel();
    if (scene) scene->prepareMainLayer(kTopScreen);
}
