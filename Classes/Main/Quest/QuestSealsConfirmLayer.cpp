/*
 * Shows a popup that names the first item a quest seal needs and how many the player holds, then
 * either cancels or sends the unlock request. Control runs from animeIn through endAnimeIn, where
 * the texts and buttons are put in, to a tap, the request and its reply. A successful reply is
 * merged into the hub's items and quest records before the popup closes and the detail screen is
 * prepared; a failed one opens a message over the question. m_waiting, the closing state and the
 * enabled state of the buttons keep a second answer from getting through meanwhile.
 */
#include "QuestSealsConfirmLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "MainScene.h"
#include "MissionButtons.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "QuestSealsLayer.h"
#include "ServerObject.h"
#include "SpecialQuestSealsDetailInfo.h"
#include "SpecialQuestSealsDetailInfos.h"
#include "TouchSprite.h"
#include "UnlockSealsResult.h"

namespace {

constexpr const char* kLog = "QuestSealsConfirmLayer";
constexpr float kPressScale = 1.05f;
constexpr int kItemIconType = 5;
constexpr ccColor3B kWhite{255, 255, 255};

GameManager* hub() { return GameManager::sharedGameManager(); }

// The first item the seal asks for: the one the question is about.
SpecialQuestSealsDetailInfo* firstNeed(SpecialQuestSealsInfo* seal) {
    // Gives null for a missing seal, a missing detail table, an empty list or an entry of another
    // type, so the caller needs just one check.
    SpecialQuestSealsDetailInfos* details = hub()->getSpecialQuestSealsDetailInfos();
    CCArray* needs = seal && details ? details->getSpecialQuestSealsDetailInfoById(seal->getid()) : nullptr;
    return needs && needs->count() > 0 ? dynamic_cast<SpecialQuestSealsDetailInfo*>(needs->objectAtIndex(0)) : nullptr;
}

}  // namespace

QuestSealsConfirmLayer* QuestSealsConfirmLayer::create(CCLayer* parent) {
    auto* layer = new QuestSealsConfirmLayer();
    if (layer->initAlphaGray()) {
        // Takes the parent's touch priority, or 0 without a parent. The buttons later get theirs
        // from getBtnTouchPriorityIs.
        layer->initTouchPriority(parent ? parent->getTouchPriority() : 0);
        layer->autorelease();
        return layer;
    }
    // The object still holds the one reference from new here, so this release destroys it; on
    // success autorelease takes that reference over.
    layer->release();
    return nullptr;
}

void QuestSealsConfirmLayer::createLayer() {
    // Created before the animation is loaded, so that setButtonsEnabled and animeOut have an array
    // to work on even when loading fails.
    m_buttons = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kLog, "animation '%s' could not be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
}

CCFlashPlayer* QuestSealsConfirmLayer::getAnimation() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation)); }

void QuestSealsConfirmLayer::setButtonsEnabled(bool enabled) {
    for (CCObject* object : *m_buttons)
        if (auto* button = dynamic_cast<TouchSprite*>(object)) {
            if (enabled)
                button->setTouchEnable();
            else
                button->setTouchDisable();
        }
}

void QuestSealsConfirmLayer::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* player = getAnimation();
    if (!player || !m_sealsInfo) {
        // Nothing to ask about: its opener goes on as after a cancel.
        closeUnbuilt(kLog);
        return;
    }
    // The end callback is set before the scene starts; it leads to endAnimeIn, which builds the
    // contents.
    player->setEndCallbackOnce(this, callfuncN_selector(QuestSealsConfirmLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void QuestSealsConfirmLayer::endAnimeIn(CCNode* node) {
    CCFlashPlayer* player = getAnimation();
    // Goes on just for the end of this popup's own animation, and not once closing has begun, so
    // no buttons are added to a popup on its way out.
    if (!player || node != player || isClosing()) return;
    player->setSceneForIndex(kSceneWait);
    FontManager* fonts = FontManager::sharedFontManager();
    if (SpecialQuestSealsDetailInfo* need = firstNeed(m_sealsInfo)) {
        const std::string& id = need->getmst_item_id();
        ItemInfos* items = hub()->getItemInfos();
        ItemInfo* item = items ? items->getItemInfoById(id) : nullptr;
        // An item without master data is shown by its id, with an empty description.
        fonts->setTTFontToFlash(player, kSymbolName, item ? item->getname() : id, FontManager::kTTFFontChiauHei, 24, kWhite, 0,
                                -1, 1);
        fonts->setTTFontToFlash(player, kSymbolDescription, item ? item->getdescription() : std::string(),
                                FontManager::kTTFFontChiauHei, 20, kWhite, 0, -1, 0);
        IconImageInfos* icons = hub()->getIconImageInfos();
        IconImageInfo* icon = icons ? icons->getIconImageInfo(kItemIconType, id) : nullptr;
        // The picture is changed only if icon data exists and its file name passes the path check;
        // otherwise the symbol keeps the frame it has.
        if (icon && isSafePathName(icon->getfile_name()))
            FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(player, kSymbolIcon, icon->getIconFile());
        MyItemArray* owned = hub()->getMyItemArray();
        MyItem* held = owned ? owned->getMyItemById(id) : nullptr;
        // An item the player has no entry for counts as 0.
        fonts->setBMFontToFlash(player, kSymbolHeld, std::to_string(held ? held->getitem_num() : 0), 0, 1, -1);
    }
    FlashManager* flash = FlashManager::sharedFlashManager();
    const SEL_CallFuncND handler = callfuncND_selector(QuestSealsConfirmLayer::onButtonCallBack);
    for (const auto& [symbol, picture, tag] : {std::tuple{kSymbolUnseal, kUnsealPicture, kTagUnseal},
                                               std::tuple{kSymbolCancel, kCancelPicture, kTagCancel}})
        if (TouchSprite* button = flash->addTouchSpriteToFlashSprite(player, symbol, picture, this, handler, tag,
                                                                     getBtnTouchPriorityIs(), kPressScale))
            m_buttons->addObject(button);
    PopupLayer::endAnimeIn(this);
}

void QuestSealsConfirmLayer::onButtonCallBack(CCNode* node, void* state) {
    // Touch states other than a tap are ignored, as are taps while a request runs or the popup
    // closes.
    if (!node || !state || *static_cast<int*>(state) != TouchSprite::kCallbackTap || m_waiting || isClosing()) return;
    if (node->getTag() == kTagUnseal) {
        playSESelect();
        requestUnlockSpecialQuestSeal();
    } else if (node->getTag() == kTagCancel) {
        playSECancel();
        // The answer is -1 for cancel and 1 for a successful unlock. It is set before closeBegin,
        // so it is in place when the close handler runs.
        setSelected(-1);
        closeBegin();
    }
}

void QuestSealsConfirmLayer::requestUnlockSpecialQuestSeal() {
    if (!m_sealsInfo || m_waiting) return;
    // Set before sending, so that a further call returns at the check above until the reply clears
    // it.
    m_waiting = true;
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestUnlockSpecialQuestSeal(
        this, callfuncO_selector(QuestSealsConfirmLayer::endRequestUnlockSpecialQuestSeal), m_sealsInfo->getid());
}

void QuestSealsConfirmLayer::applyUnlock(UnlockSealsResult* result) {
    if (!result) return;
    GameManager* gm = hub();
    // The reply's counts are new totals, not differences: with 5 held, a reply of 3 leaves 3, and
    // a reply of 0 takes the entry out of the list. An item not yet held is added as the reply's
    // own object.
    if (MyItemArray* owned = gm->getMyItemArray(); owned && owned->getMyItems() && result->getMyItems())
        for (CCObject* object : *result->getMyItems()) {
            auto* item = dynamic_cast<MyItem*>(object);
            if (!item) continue;
            MyItem* held = owned->getMyItemById(item->getmst_item_id());
            if (!held)
                owned->getMyItems()->addObject(item);
            else if (item->getitem_num() == 0)
                owned->getMyItems()->removeObject(held);
            else
                held->setitem_num(item->getitem_num());
        }
    QuestDataArray* records = gm->getMyQuestData();
    if (!records || !result->getMyQuests()) return;
    // The dictionary may not exist yet, and a new record further down needs it.
    if (!records->getSpecialQuestSeals()) records->setSpecialQuestSeals(CCDictionary::create());
    for (const CCDictElement& element : *result->getMyQuests()) {
        auto* record = dynamic_cast<QuestData*>(element.getObject());
        if (!record) continue;
        // A record that carries no seal id of its own is filed under its key in the reply.
        const std::string id = record->getmst_special_quest_seals_id().empty() ? element.getStrKey()
                                                                               : record->getmst_special_quest_seals_id();
        // A known record is kept and gets just its open count and its two times, so pointers to it
        // stay valid and its other fields are untouched. An unknown one is stored whole.
        if (QuestData* mine = records->getSealsQuestDataById(id)) {
            mine->setopen_num(record->getopen_num());
            mine->setopen_datetime(record->getopen_datetime());
            mine->setclose_datetime(record->getclose_datetime());
        } else {
            records->getSpecialQuestSeals()->setObject(record, id);
        }
    }
}

void QuestSealsConfirmLayer::endRequestUnlockSpecialQuestSeal(CCObject* object) {
    m_waiting = false;
    setButtonsEnabled(true);
    auto* reply = dynamic_cast<UnlockSealsResult*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        // The hub is brought up to date and the quest selected before the scene is told to prepare
        // the detail screen.
        applyUnlock(reply);
        hub()->setSelectedSpecialQuestId(m_sealsInfo->getmst_special_quest_id());
        hub()->setIsSealsQuestSelected(true);
        setSelected(1);
        // The list and its scene are fetched before closeBegin, while this popup is still the
        // list's child. The list's out animation is also chosen before the screen change is asked
        // for.
        auto* list = dynamic_cast<QuestSealsLayer*>(getParent());
        MainScene* scene = list ? list->getMainScene() : nullptr;
        if (list) list->setOutAnimeType(QuestSealsLayer::kSceneToStages);
        closeBegin();
        if (scene) scene->prepareMainLayer(QuestSealsLayer::kDetailScreen);
        return;
    }
    // The question's buttons stay off under the message and come back in onMessageClosed. If no
    // dialog can be made they are turned on at once, or the player would be stuck.
    setButtonsEnabled(false);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        setButtonsEnabled(true);
        return;
    }
    addChild(dialog, kZMessage, kTagMessage);
    auto* list = dynamic_cast<QuestSealsLayer*>(getParent());
    const SEL_CallFuncND closed = callfuncND_selector(QuestSealsConfirmLayer::onDialogCloseButtonCallBack);
    // A reply that is null or not a ServerObject reaches the dialog as null. Both handler
    // arguments are the same, so either one closes the message.
    dialog->animeIn(dynamic_cast<ServerObject*>(object), list ? list->getMainScene() : nullptr, this, closed, closed);
}

void QuestSealsConfirmLayer::onDialogCloseButtonCallBack(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    playSECancel();
    auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagMessage));
    if (!dialog) return;
    // Registered before animeOut starts, so the end of the closing is not missed.
    dialog->addCloseHandler(this, callfunc_selector(QuestSealsConfirmLayer::onMessageClosed));
    dialog->animeOut();
}

void QuestSealsConfirmLayer::onMessageClosed() {
    // Once the message is gone the question is open again: m_waiting was cleared with the reply,
    // so the player can retry or cancel.
    mission::removeLater(getChildByTag(kTagMessage));
    setButtonsEnabled(true);
}

void QuestSealsConfirmLayer::onClickKeyBackCallBack() {
    // The message answers the key itself; while the request runs the question stays.
    if (getChildByTag(kTagMessage) || m_waiting || isClosing()) return;
    playSECancel();
    setSelected(-1);
    closeBegin();
}

void QuestSealsConfirmLayer::animeOut() {
    // Lets the closing steps run just once, however often animeOut is called.
    if (m_outStarted) return;
    m_outStarted = true;
    PopupLayer::animeOut();
    setButtonsEnabled(false);
    mission::releaseButtons(m_buttons.get());
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // With no animation there is no end callback to wait for, so the end step is called
        // directly and the opener still gets its close handler.
        endAnimeOut(this);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(QuestSealsConfirmLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}

void QuestSealsConfirmLayer::endAnimeOut(CCNode*) {
    // Target and handler are copied first, so that after the base class has finished the popup no
    // member is read. The opener is called last and finds the popup already ended.
    CCObject* target = m_closeTarget;
    SEL_CallFunc handler = m_closeHandler;
    PopupLayer::endAnimeOut(this);
    if (target && handler) (target->*handler)();
}
