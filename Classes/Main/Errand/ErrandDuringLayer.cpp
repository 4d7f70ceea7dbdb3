/*
 * Runs the screen of one errand in progress and lets the player pay stamina to end it early. The
 * slot comes in through the scene's arguments, each scene change rebuilds the labels and buttons,
 * and update() then rewrites the time left and the price until the slot reports itself finished. A
 * tap on the shortcut passes through a confirmation dialog, a stamina check and a server request.
 * An accepted reply is written onto the slot before the screen returns to the hub. The buttons
 * stay locked while a dialog, popup or request is pending, and m_leaving keeps late close
 * callbacks from unlocking them.
 */
#include "ErrandDuringLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CharacterDetailLayer.h"
#include "CommonFunctions.h"
#include "DialogLayer.h"
#include "ErrandInfo.h"
#include "ErrandInfos.h"
#include "ErrandResultData.h"
#include "ErrandUtils.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "HPShopLayer.h"
#include "MainScene.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "ErrandDuringLayer";
constexpr float kPressScale = 1.05f;
constexpr int kTagValue = 31;
constexpr int kCentre = 1;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }
// The touch state arrives as a pointer to an int; a null pointer matches no state.
bool isState(void* state, int value) { return state && *static_cast<int*>(state) == value; }
GameManager* hub() { return GameManager::sharedGameManager(); }

}  // namespace

ErrandDuringLayer* ErrandDuringLayer::create(MainScene* scene) {
    auto* layer = new ErrandDuringLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ErrandDuringLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    if (scene) {
        // Taken before the arguments are cleared. An argument of another type casts to null and is
        // handled like a missing slot.
        m_errand = dynamic_cast<ErrandData*>(scene->getArgs());
        scene->setArgs(nullptr);
    }
    if (m_errand) {
        ErrandInfos* kinds = hub()->getErrandInfos();
        ErrandInfo* kind = kinds ? kinds->getErrandInfoByType(static_cast<ErrandTypes>(m_errand->geterrand_type())) : nullptr;
        // An unknown errand type leaves 0 here, which changeSceneIndex() reads as "no shortcut
        // offered".
        m_shortcutSecond = kind ? kind->getshortcut_second() : 0;
    } else {
        CCLogError(kTag, "opened without the running errand: back to the hub");
    }
    // A missing slot does not make init fail: the screen still plays its opening, and endAnimeIn()
    // then goes back to the hub.
    return addPlayer(kTag);
}

// --- scenes --------------------------------------------------------------------------------------------------

void ErrandDuringLayer::endAnimeIn(CCNode*) {
    if (!m_errand) {
        backToHub();
        return;
    }
    // The main scene has to be built first, because it creates the buttons that the next call
    // enables. Updates start last, when the labels exist.
    changeSceneIndex(kSceneMain);
    setButtonsEnabled(true);
    scheduleUpdate();
}

void ErrandDuringLayer::animeOut() {
    // Set before anything is closed: closeFinishCallback() and dialogClosed() check it, so a popup
    // or dialog that finishes closing now no longer unlocks the buttons.
    m_leaving = true;
    unscheduleUpdate();
    setButtonsEnabled(false);
    for (int tag : {kTagShop, kTagDetail})
        if (auto* popup = dynamic_cast<PopupLayer*>(getChildByTag(tag))) popup->animeOut();
    dialogLeaves();
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(ErrandDuringLayer::endAnimeOut));
    changeSceneIndex(kSceneOut);
}

// Rebuilds everything that lies on the animation for the given scene. Only the main scene gets
// touchable buttons; the closing scene shows plain pictures in their place, and the opening scene
// gets no values at all.
void ErrandDuringLayer::changeSceneIndex(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    m_buttons->removeAllObjects();
    // Both labels are plain pointers held by symbols of the scene being left, so they are dropped
    // before the switch; refresh() skips null labels.
    m_restLabel = m_costLabel = nullptr;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    if (scene == kSceneIn || !m_errand) return;
    ErrandUtils::showKindPictures(player, m_errand->geterrand_type());
    ErrandUtils::clearSprite(FlashSymbol::at(player, kSymbolLevel, kTag));
    fonts()->setBMFontToFlash(player, kSymbolLevel, std::to_string(m_errand->getlevel()), FontManager::kBMFont30, kCentre,
                              kTagValue);
    auto* youkai = FlashSymbol::as<CCMovieClip>(player, kSymbolYoukai, kTag);
    auto* buttons = FlashSymbol::as<CCMovieClip>(player, kSymbolButtons, kTag);
    const bool live = scene == kSceneMain;
    if (youkai) {
        ErrandUtils::clearSprite(FlashSymbol::at(youkai, kYoukaiRest, kTag));
        m_restLabel = fonts()->addBMFontToFlash(youkai, kYoukaiRest, "", FontManager::kBMFont24, kCentre, kTagValue);
        MyCharacter* away = ErrandUtils::ownedYoukai(m_errand->getcharacter_id());
        ErrandUtils::showMaterials(youkai, m_errand->geterrand_type(), away, kYoukaiFirstMaterial, kYoukaiSecondMaterial);
        // The face can be pressed only in the main scene and only if the youkai is found among the
        // player's own.
        if (live && away)
            if (TouchSprite* face = ErrandUtils::createFaceSet(youkai, kYoukaiFace, m_errand->getcharacter_id(), this,
                                                                callfuncND_selector(ErrandDuringLayer::onButtonCallBack),
                                                                kTagFace, getTouchPriority() - 3))
                m_buttons->addObject(face);
    }
    // Without a shortcut unit the errand cannot be cut short: no price, no button.
    const bool offered = m_shortcutSecond > 0;
    if (buttons) {
        if (offered) ErrandUtils::clearSprite(FlashSymbol::at(buttons, kButtonCost, kTag));
        if (offered) m_costLabel = fonts()->addBMFontToFlash(buttons, kButtonCost, "", FontManager::kBMFont30, kCentre, kTagValue);
        flash()->setVisibleToNode(buttons, kButtonCost, offered);
        flash()->setVisibleToNode(buttons, kButtonShortcut, offered);
    }
    // Updates are already stopped when the screen closes, so this one refresh gives the new labels
    // the values they keep until the end.
    if (!live) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        if (buttons && offered) flash()->changeDisplayFrameOfFlashSprite(buttons, kButtonShortcut, kShortcutPicture);
        refresh();
        return;
    }
    auto* place = FlashSymbol::as<CCFlashSprite>(player, kSymbolReturn, kTag);
    if (TouchSprite* back = createButtonForTouch(place, kReturnPicture, this,
                                                 callfuncND_selector(ErrandDuringLayer::onButtonCallBack), kTagReturn,
                                                 getTouchPriority() - 3)) {
        player->addChild(back);
        // The symbol only lends its place to the button and is hidden once the button exists; if
        // none was created, the picture stays visible.
        place->setVisible(false);
        m_buttons->addObject(back);
    }
    if (buttons && offered) {
        if (CCNode* symbol = FlashSymbol::at(buttons, kButtonShortcut, kTag)) ErrandUtils::clearSprite(symbol);
        if (TouchSprite* shortcut = flash()->addTouchSpriteToFlashSprite(
                buttons, kButtonShortcut, kShortcutPicture, this, callfuncND_selector(ErrandDuringLayer::onButtonCallBack),
                kTagShortcut, getTouchPriority() - 3, kPressScale))
            m_buttons->addObject(shortcut);
    }
    // The labels were created empty; this fills them at once instead of leaving them blank until
    // the next update.
    refresh();
}

// Derives the price from the time left at this moment, so both labels and m_cost always belong to
// the same reading.
void ErrandDuringLayer::refresh() {
    if (!m_errand) return;
    const int rest = m_errand->getRestTime();
    m_cost = ErrandUtils::shortcutCost(rest, m_shortcutSecond);
    if (m_restLabel) m_restLabel->setString(convertSecondToHourString(rest).c_str());
    if (m_costLabel) m_costLabel->setString(std::to_string(m_cost).c_str());
}

void ErrandDuringLayer::update(float) {
    if (!m_errand) return;
    if (m_errand->getClientStatus() == ErrandData::kClientFinished) {
        // Stopped before leaving, so that a further frame does not ask for the hub a second time.
        unscheduleUpdate();
        backToHub();
        return;
    }
    refresh();
}

// --- taps ----------------------------------------------------------------------------------------------------

void ErrandDuringLayer::onButtonCallBack(CCNode* node, void* state) {
    // A release locks the buttons. The branches below unlock them again when the press leads
    // nowhere; otherwise they stay locked until the popup or dialog has closed.
    if (isState(state, TouchSprite::kCallbackReleased)) {
        setButtonsEnabled(false);
        return;
    }
    if (!node) return;
    const int tag = node->getTag();
    if (isState(state, TouchSprite::kCallbackLongTouch)) {
        if (tag == kTagFace && m_errand) {
            PopupLayer::playSESelect();
            if (CharacterDetailLayer* detail = CharacterDetailLayer::create()) {
                detail->setCardNo(m_errand->getcharacter_id());
                detail->initTouchPriority(getTouchPriority());
                detail->setIsFooterCtrl(false);
                detail->setNewChecIsBookList(false);
                addChild(detail, 1, kTagDetail);
                detail->animeIn();
                return;
            }
        }
        // Reached by a long press on anything but the face, or when the detail popup could not be
        // created.
        setButtonsEnabled(true);
        return;
    }
    if (!isState(state, TouchSprite::kCallbackTap)) return;
    if (tag == kTagReturn) {
        PopupLayer::playSECancel();
        backToHub();
        return;
    }
    if (tag != kTagShortcut) {
        setButtonsEnabled(true);
        return;
    }
    PopupLayer::playSESelect();
    // Brings the price up to date so that the dialog quotes the current one.
    refresh();
    openDialog(kDialogShortcut, {std::to_string(m_cost)}, callfuncND_selector(ErrandDuringLayer::onShortcutOk),
               callfuncND_selector(ErrandDuringLayer::onDialogClose));
}

void ErrandDuringLayer::closeFinishCallback(CCNode* node) {
    if (node && (node->getTag() == kTagShop || node->getTag() == kTagDetail)) {
        // The popup may be the caller, so the extra reference keeps it alive until the autorelease
        // pool is drained, after this callback has returned.
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }
    if (!m_leaving) setButtonsEnabled(true);
}

void ErrandDuringLayer::onClickKeyBackCallBack() {
    // While the shop or the detail popup is open, the key does nothing here. Otherwise it closes
    // an open dialog first, and only without one does it leave the screen.
    if (getChildByTag(kTagShop) || getChildByTag(kTagDetail)) return;
    PopupLayer::playSECancel();
    if (!closeOpenDialog()) backToHub();
}

bool ErrandDuringLayer::canDateChanged() {
    for (int tag : {kTagShop, kTagDetail, kTagDialog})
        if (getChildByTag(tag)) return false;
    return true;
}

// --- the shortcut ------------------------------------------------------------------------------------------

void ErrandDuringLayer::sendShortcut() {
    if (!m_errand) return;
    // Time has passed while the dialog was open, so the price is worked out again before the
    // stamina is checked.
    refresh();
    // Only Enough goes on to the request. The other two results show a dialog or the shop and send
    // nothing, so the player has to tap the shortcut again afterwards.
    switch (ErrandUtils::checkStamina(m_cost)) {
        case ErrandUtils::Stamina::Enough: break;
        case ErrandUtils::Stamina::NeverEnough:
            openDialog(kDialogMaxStamina, {}, callfuncND_selector(ErrandDuringLayer::onDialogClose), nullptr);
            return;
        case ErrandUtils::Stamina::Short:
            if (HPShopLayer* shop = HPShopLayer::create()) {
                setButtonsEnabled(false);
                shop->initTouchPriority(getTouchPriority());
                addChild(shop, 1, kTagShop);
                shop->animeIn();
            }
            return;
    }
    // update() keeps changing m_cost while the reply is awaited. If 12 was due at sending and the
    // label has since dropped to 11, 12 is still what gets recorded.
    m_sentCost = m_cost;
    requestShortcut();
}

void ErrandDuringLayer::requestShortcut() {
    // Locked until the reply arrives, so that a second tap cannot send the request twice.
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestShortcutErrand(this, callfuncO_selector(ErrandDuringLayer::endRequestShortcutErrand),
                                                        m_errand->geterrand_type(), m_errand->getlevel(),
                                                        m_errand->getexperience());
}

void ErrandDuringLayer::endRequestShortcutErrand(CCObject* object) {
    auto* reply = dynamic_cast<ErrandResultData*>(object);
    if (!ErrandUtils::isAccepted(reply) || !m_errand) {
        // The object is passed on as received, because the dialog needs only a ServerObject, not
        // an errand result.
        openReplyDialog(object, callfuncND_selector(ErrandDuringLayer::onRetry));
        return;
    }
    ErrandUtils::applyStamina(reply, ErrandUtils::playerInfo());
    // Recorded on the slot the hub keeps, which makes it finished.
    m_errand->setlog_shortcut_stamina(m_sentCost);
    m_errand->setlog_shortcut_datetime(hub()->getCurrentTime());
    // The slot now counts as finished, so a further update() would also call backToHub().
    unscheduleUpdate();
    backToHub();
}

// --- dialogs -------------------------------------------------------------------------------------------------

void ErrandDuringLayer::dialogClosedToShortcut() {
    // The old dialog must go first: sendShortcut() may open another under the same tag, and its
    // lock on the buttons would be undone by a later dialogClosed().
    dialogClosed();
    sendShortcut();
}

// Repeats the request directly, without a new price or stamina check, so m_sentCost keeps the
// value of the first attempt.
void ErrandDuringLayer::dialogClosedToRetry() {
    dialogClosed();
    requestShortcut();
}

void ErrandDuringLayer::onShortcutOk(CCNode*, void* state) {
    closeDialogOnTap(state, true, callfunc_selector(ErrandDuringLayer::dialogClosedToShortcut));
}

void ErrandDuringLayer::onRetry(CCNode*, void* state) {
    closeDialogOnTap(state, false, callfunc_selector(ErrandDuringLayer::dialogClosedToRetry));
}

