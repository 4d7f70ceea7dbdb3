/*
 * Lists the sealed special quests and decides what a press on one leads to. init takes the seals
 * once, and a row's tag leads back to its place in that array. Rows start as blank touch areas and
 * get their pictures when the list reports them exposed. After the opening scene, checkClearEffect
 * runs the arrival notices in turn, with touch off until they are through. A press goes through
 * pressOutcome, which reads the player's records, stamina and items, and ends in the stages, a
 * refusal dialog or the unseal question.
 */
#include "QuestSealsLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "MainScene.h"
#include "MessageManager.h"
#include "MissionButtons.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "PlayerInfo.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "QuestSealsConfirmLayer.h"
#include "QuestEventListLayer.h"
#include "QuestUtil.h"
#include "SoundManager.h"
#include "SpecialQuestInfos.h"
#include "SpecialQuestSealsDetailInfo.h"
#include "SpecialQuestSealsDetailInfos.h"
#include "SpecialQuestSealsInfo.h"
#include "SpecialQuestSealsInfos.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "QuestSealsLayer";
constexpr float kPressScale = 1.05f;
constexpr ccColor3B kWhite{255, 255, 255};

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// The state argument points to an int that tells the phase of the touch. A null state counts as
// neither tap nor release, so such a call does nothing in onButtonCallBack.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
bool isRelease(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }
// Null when there is no seal, no record table, or no record for this seal. Callers must treat null
// as still sealed, as isOpen does.
QuestData* recordOf(SpecialQuestSealsInfo* seal) {
    QuestDataArray* records = hub()->getMyQuestData();
    return seal && records ? records->getSealsQuestDataById(seal->getid()) : nullptr;
}
bool isOpen(SpecialQuestSealsInfo* seal) {
    QuestData* record = recordOf(seal);
    return record && record->isOpen();
}

}  // namespace

// The new object starts with one reference. Success hands it to the autorelease pool, so the
// caller must retain it or add it to a parent; a failed init gives the reference up at once.
QuestSealsLayer* QuestSealsLayer::create(MainScene* scene) {
    auto* layer = new QuestSealsLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool QuestSealsLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // The arrays exist from here on, so setButtonsEnabled can run in animeIn before there is a
    // back button or a row.
    m_buttons = CCArray::create();
    m_rows = CCArray::create();
    m_unsealed = CCArray::create();
    SpecialQuestSealsInfos* seals = hub()->getSpecialQuestSealsInfos();
    m_seals = seals ? seals->getAvailableSpecialQuestSealsInfos() : CCArray::create();
    // A missing table and a null result both end as an empty array, so the code below calls count
    // on m_seals without a null check.
    if (!m_seals) m_seals = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    // This player is not added to the layer. It is kept as the source from which createListButtons
    // and createListButton copy the row scene.
    m_basePlayer = CCFlashPlayer::create(QuestUtil::kListAnimation);
    if (!player || !m_basePlayer) {
        CCLogError(kTag, "animation '%s' or '%s' could not be loaded", kAnimation, QuestUtil::kListAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* QuestSealsLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchListLayer* QuestSealsLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void QuestSealsLayer::setButtonsEnabled(bool enabled) {
    setAllTouchEnabled(m_buttons, enabled, false);
    setAllTouchEnabled(m_rows, enabled, false);
}

// --- scenes ------------------------------------------------------------------------------------------------------

void QuestSealsLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    MainScene* scene = getMainScene();
    setButtonsEnabled(false);
    // The end callback is set before the scene starts and fires once. endAnimeIn then builds the
    // back button and the list, so without it the screen would stay empty.
    player->setEndCallbackOnce(this, callfuncN_selector(QuestSealsLayer::endAnimeIn));
    player->setSceneForIndex(scene && scene->getCurrentLayer() == kFromRankingLayer ? kSceneInFromRanking : kSceneIn);
}

void QuestSealsLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    player->setSceneForIndex(kSceneWait);
    // Touch priorities are stacked, the lower number being asked first: back button at -3, the
    // list's mask at -2, rows at -1, each relative to this layer. The back button therefore comes
    // before the mask, and the mask before the rows.
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(player, kSymbolBack, kBackPicture, this,
                                                                 callfuncND_selector(QuestSealsLayer::onButtonCallBack),
                                                                 kTagBack, getTouchPriority() - 3, kPressScale))
        m_buttons->addObject(back);
    createListButtons();
    // The buttons and rows made just above did not exist when animeIn turned touch off, so it is
    // turned off again before the notices begin.
    setButtonsEnabled(false);
    checkClearEffect();
}

// The arrival notices, one at a time in their order; the buttons come on after the last.
void QuestSealsLayer::checkClearEffect() {
    const QuestNotice notice = QuestNotice::next(false, nullptr);
    // onDialogClosed reads this flag to tell a notice from a refusal dialog, since both sit under
    // kTagDialog. It has to be set before a dialog opens.
    m_noticeShowing = notice.kind != QuestNotice::Kind::None;
    if (notice.kind == QuestNotice::Kind::BondAnimation) {
        if (CCFlashPlayer* effect = CCFlashPlayer::create(QuestSpecialLayer::kBondAnimation)) {
            SoundManager::GetInstance()->PlayJingle(QuestSpecialLayer::kBondJingle);
            addChild(effect, kZDialog, kTagDialog);
            effect->setEndCallbackOnce(this, callfuncN_selector(QuestSealsLayer::endBondNotice));
            effect->setSceneForIndex(0);
            return;
        }
        CCLogError(kTag, "notice animation '%s' could not be loaded", QuestSpecialLayer::kBondAnimation);
        // A notice whose animation cannot be loaded is passed over, and the next one is asked for,
        // so the chain does not stop here with touch off.
        checkClearEffect();
        return;
    }
    if (notice.kind == QuestNotice::Kind::Dialog)
        if (DialogLayer* dialog = DialogLayer::create(this)) {
            addChild(dialog, kZDialog, kTagDialog);
            dialog->addCloseHandler(this, callfunc_selector(QuestSealsLayer::onDialogClosed));
            dialog->animeIn(notice.dialog, notice.args, this, callfuncND_selector(QuestSealsLayer::onDialogOk), nullptr);
            return;
        }
    // Reached when there is no notice left, or when the dialog for one could not be created.
    // Either way the chain ends and the player gets the buttons back.
    m_noticeShowing = false;
    setButtonsEnabled(true);
}

void QuestSealsLayer::endBondNotice(CCNode*) {
    // The node removed here is the effect whose own end callback is running, so it goes through
    // removeLater. It must leave kTagDialog before the next notice takes that tag.
    mission::removeLater(getChildByTag(kTagDialog));
    checkClearEffect();
}

// m_outAnime picks the closing scene: kSceneBack unless a press on an open quest has stored
// kSceneToStages. The list plays its own exit alongside, with no callback.
void QuestSealsLayer::animeOut() {
    setButtonsEnabled(false);
    mission::releaseButtons(m_buttons.get());
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(static_cast<unsigned int>(m_outAnime));
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void QuestSealsLayer::createListButtons() {
    CCNode* bounds = getPlayer()->getObjectFromIndex(kSymbolList);
    // The list takes its area from a placeholder symbol in the animation. If the symbol is absent,
    // a fixed rectangle 620 wide and 750 high at (10, 160) is used.
    const CCRect rect = bounds ? bounds->boundingBox() : CCRect(10, 160, 620, 750);
    m_rows = CCArray::create();
    for (unsigned int i = 0; i < m_seals->count(); ++i) {
        // This copy serves only to measure the row. The touch sprite gets its content size, while
        // the visible copy is made later in createListButton.
        CCFlashPlayer* size = m_basePlayer->copySceneWithIndex(kRowScene);
        if (!size) continue;
        MainLayer::setFlashSpriteSizeToPlayer(size, 0);
        // The tag carries the position in m_seals: the third seal has i = 2 and tag 1003, and
        // onButtonCallBack subtracts 1001 to get 2 again. Every tag from kTagFirstRow up is read
        // as a row.
        const int tag = kTagFirstRow + static_cast<int>(i);
        TouchSprite* row = TouchSprite::create(size->getContentSize(), this, callfuncND_selector(QuestSealsLayer::onButtonCallBack),
                                               tag, kPressScale);
        if (!row) continue;
        row->setTag(tag);
        row->setTouchPriority(getTouchPriority() - 1);
        m_rows->addObject(row);
    }
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return;
    list->setMargin(kListMargin);
    list->setOutFrameNum(kListOutFrames);
    list->setListRect(rect);
    list->setMaskTouchPriority(getTouchPriority() - 2);
    // The delegate is set before animeIn, so exposure reports made while the rows come in reach
    // touchSpriteWasExposed and fill them.
    list->setWasExposedDelegate(this);
    addChild(list, kZList, kTagList);
    list->animeIn(m_rows, nullptr, nullptr, true);
}

void QuestSealsLayer::touchSpriteWasExposed(TouchListLayer*, TouchSprite* button, int index) {
    createListButton(button, index);
}

void QuestSealsLayer::createListButton(TouchSprite* button, int index) {
    auto* seal = dynamic_cast<SpecialQuestSealsInfo*>(
        index >= 0 && static_cast<unsigned int>(index) < m_seals->count() ? m_seals->objectAtIndex(static_cast<unsigned int>(index))
                                                                          : nullptr);
    // A row scrolled out and back in is reported again. The child under kTagRowPlayer shows that
    // it is already filled, so the row is built once.
    if (!button || !seal || button->getChildByTag(kTagRowPlayer)) return;
    CCFlashPlayer* row = m_basePlayer->copySceneWithIndex(kRowScene);
    if (!row) return;
    SpecialQuestInfos* quests = hub()->getSpecialQuests();
    SpecialQuestInfo* quest = quests ? quests->getSpecialQuestInfoById(seal->getmst_special_quest_id()) : nullptr;
    // The id becomes part of a file name, so it is checked first. If it fails, the banner symbol
    // keeps the picture it has in the animation.
    if (quest && isSafePathName(quest->getid()))
        flash()->changeDisplayFrameOfFlashSprite(row, kRowBanner, "png/quest/special/sp_quest_banner_" + quest->getid() + ".webp");
    if (quest) QuestUtil::setTitle(row, kRowTitle, quest->getname());
    const bool complete = quest && quest->isComp(hub()->getMyQuestData());
    flash()->changeDisplayFrameOfFlashSprite(row, kRowHead, complete ? QuestUtil::kClearedPicture : QuestUtil::kRiddlePicture);
    FontManager* fonts = FontManager::sharedFontManager();
    if (isOpen(seal)) {
        if (!m_unsealed->containsObject(seal)) m_unsealed->addObject(seal);
        for (int s = kRowFirstSeal; s <= kRowLastSeal; ++s) flash()->removeFlashObject(row, s);
        QuestData* record = recordOf(seal);
        std::string rest;
        // A closing time of 0 means the opening is limited by plays, not by time: 3 plays left
        // gives "還有3次", and 0 plays gives no text. Any other value is shown as the time remaining.
        if (record->getclose_datetime() == 0) {
            if (record->getopen_num() > 0) rest = "還有" + std::to_string(record->getopen_num()) + "次";
        } else {
            rest = hub()->getRestTimeString(record->getclose_datetime());
        }
        if (!rest.empty()) fonts->addTTFontToFlash(row, kRowRest, rest, FontManager::kTTFFontChiauHei, 24, kWhite, 1, 0, 1);
    } else {
        m_unsealed->removeObject(seal);
        // The message takes its arguments in pairs, name then count. Two needs, 3 of A and 1 of B,
        // give {A, "3", B, "1"}. An item not in the table is shown by its id, which keeps the
        // pairs aligned.
        std::vector<std::string> args;
        SpecialQuestSealsDetailInfos* details = hub()->getSpecialQuestSealsDetailInfos();
        ItemInfos* items = hub()->getItemInfos();
        if (CCArray* needs = details ? details->getSpecialQuestSealsDetailInfoById(seal->getid()) : nullptr)
            for (CCObject* object : *needs)
                if (auto* need = dynamic_cast<SpecialQuestSealsDetailInfo*>(object)) {
                    ItemInfo* item = items ? items->getItemInfoById(need->getmst_item_id()) : nullptr;
                    args.push_back(item ? item->getname() : need->getmst_item_id());
                    args.push_back(std::to_string(need->getitem_num()));
                }
        fonts->addTTFontToFlash(row, kRowRest, MessageManager::sharedMessageManager()->getMessage("sealsquest.needitem", args),
                                FontManager::kTTFFontChiauHei, 20, kWhite, 0, 0, 1);
    }
    button->addNode(row, kTagRowPlayer);
}

// --- pressing ----------------------------------------------------------------------------------------------------

QuestSealsLayer::Press QuestSealsLayer::pressOutcome(SpecialQuestSealsInfo* seal, std::string* missingItem) {
    if (!seal) return Press::kAsk;
    if (isOpen(seal)) return Press::kOpen;
    GameManager* gm = hub();
    UserInfo* user = gm->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    SpecialQuestInfos* quests = gm->getSpecialQuests();
    if (quests && player && quests->getMinStaminaById(seal->getmst_special_quest_id()) > player->getMaxStamina())
        return Press::kStaminaShort;
    SpecialQuestSealsDetailInfos* details = gm->getSpecialQuestSealsDetailInfos();
    MyItemArray* owned = gm->getMyItemArray();
    ItemInfos* items = gm->getItemInfos();
    if (CCArray* needs = details ? details->getSpecialQuestSealsDetailInfoById(seal->getid()) : nullptr)
        for (CCObject* object : *needs) {
            auto* need = dynamic_cast<SpecialQuestSealsDetailInfo*>(object);
            if (!need) continue;
            MyItem* held = owned ? owned->getMyItemById(need->getmst_item_id()) : nullptr;
            // The first need not met ends the search, so only one item is named. Needing 3 and
            // holding 2 is short; holding exactly 3 passes.
            if (!held || held->getitem_num() < need->getitem_num()) {
                ItemInfo* item = items ? items->getItemInfoById(need->getmst_item_id()) : nullptr;
                if (missingItem) *missingItem = item ? item->getname() : need->getmst_item_id();
                return Press::kItemShort;
            }
        }
    return Press::kAsk;
}

void QuestSealsLayer::onButtonCallBack(CCNode* node, void* state) {
    // A release turns all buttons off, and a tap turns them on again before it acts. The branches
    // that open a popup must therefore switch them off themselves.
    if (isRelease(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isTap(state) || !node) return;
    setButtonsEnabled(true);
    if (node->getTag() == kTagBack) {
        backToPrevLayer();
        return;
    }
    if (node->getTag() >= kTagFirstRow) {
        PopupLayer::playSESelect();
        onQuestButtonCallBack(node->getTag() - kTagFirstRow);
    }
}

void QuestSealsLayer::onQuestButtonCallBack(int index) {
    auto* seal = dynamic_cast<SpecialQuestSealsInfo*>(
        index >= 0 && static_cast<unsigned int>(index) < m_seals->count() ? m_seals->objectAtIndex(static_cast<unsigned int>(index))
                                                                          : nullptr);
    MainScene* scene = getMainScene();
    if (!seal || !scene) return;
    std::string missing;
    switch (pressOutcome(seal, &missing)) {
        case Press::kOpen:
            hub()->setSelectedSpecialQuestId(seal->getmst_special_quest_id());
            // The quest id and the sealed flag are stored before the next screen is prepared, so
            // they are already in place when it is built.
            hub()->setIsSealsQuestSelected(true);
            setOutAnimeType(kSceneToStages);
            scene->prepareMainLayer(kDetailScreen);
            return;
        case Press::kStaminaShort:
        case Press::kItemShort:
            if (DialogLayer* dialog = DialogLayer::create(this)) {
                setButtonsEnabled(false);
                addChild(dialog, kZDialog, kTagDialog);
                dialog->addCloseHandler(this, callfunc_selector(QuestSealsLayer::onDialogClosed));
                // Only the item refusal fills in the name, so an empty one selects the stamina
                // dialog.
                if (missing.empty())
                    dialog->animeIn(kDialogStaminaShort, this, callfuncND_selector(QuestSealsLayer::onDialogOk), nullptr);
                else
                    dialog->animeIn(kDialogItemShort, {missing}, this, callfuncND_selector(QuestSealsLayer::onDialogOk), nullptr);
            }
            return;
        case Press::kAsk:
            if (QuestSealsConfirmLayer* ask = QuestSealsConfirmLayer::create(this)) {
                ask->setSealsInfo(seal);
                setButtonsEnabled(false);
                addChild(ask, kZDialog, kTagConfirm);
                ask->animeIn();
            }
            return;
    }
}

void QuestSealsLayer::onDialogOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) dialog->animeOut();
}

void QuestSealsLayer::onDialogClosed() {
    mission::removeLater(getChildByTag(kTagDialog));
    // While notices are running, closing one leads to the next, and checkClearEffect decides when
    // touch returns. After a refusal dialog the buttons come on at once.
    if (m_noticeShowing)
        checkClearEffect();
    else
        setButtonsEnabled(true);
}

void QuestSealsLayer::closeFinishCallback(CCNode* node) {
    if (node) mission::removeLater(node);
    setButtonsEnabled(true);
}

void QuestSealsLayer::backToPrevLayer() {
    PopupLayer::playSECancel();
    setOutAnimeType(kSceneBack);
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(kSpecialScreen);
}

void QuestSealsLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    // The back key is ignored while a dialog is up. A bond notice sits under kTagDialog too, so it
    // cannot be skipped this way. An open unseal question gets the key itself instead of the
    // screen being left.
    if ((scene && scene->getDialog()) || getChildByTag(kTagDialog)) return;
    if (auto* ask = dynamic_cast<QuestSealsConfirmLayer*>(getChildByTag(kTagConfirm))) {
        ask->onClickKeyBackCallBack();
        return;
    }
    backToPrevLayer();
}
