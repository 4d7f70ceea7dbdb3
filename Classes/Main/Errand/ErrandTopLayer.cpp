/*
 * Shows the player's errand slots as buttons and leads from each to the screen that fits its
 * state. changeSceneIndex empties the button group and the map of running slots, then has
 * createBtnErrand draw the slots anew; a slot's client status picks its scene, its holder and its
 * contents. update rewrites the remaining times and rebuilds a slot that has stopped running. A
 * tap opens the detail or the running screen, or collects a finished errand, asking first when
 * something would overflow. An accepted finish reply travels to the result screen in the scene's
 * args.
 */
#include "ErrandTopLayer.h"

#include <cstdio>
#include <vector>

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCSprite.h"
#include "CharacterDetailLayer.h"
#include "CommonFunctions.h"
#include "DialogLayer.h"
#include "ErrandDataArray.h"
#include "ErrandInfo.h"
#include "ErrandInfos.h"
#include "ErrandResultData.h"
#include "ErrandRewardInfo.h"
#include "ErrandUtils.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MessageManager.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SpecialPeriodInfo.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"

namespace {

constexpr const char* kTag = "ErrandTopLayer";
constexpr float kPressScale = 1.05f;
constexpr int kTagReturn = 1;
constexpr int kTagValue = ErrandTopLayer::kTagValue, kTagGauge = ErrandTopLayer::kTagGauge;
constexpr int kCentre = 1;
constexpr int kFontLevel = FontManager::kBMFont24, kFontValue = FontManager::kBMFont20;
constexpr int kResultScreen = 109, kDetailScreen = 107, kDuringScreen = 108;
constexpr const char* kNaviVoice = "nekonavi";
constexpr int kNaviFinishVoice = 8;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }
// The touch callbacks pass their state as a pointer to an int; a null pointer matches no state.
bool isState(void* state, int value) { return state && *static_cast<int*>(state) == value; }
int typeOf(ErrandTypes type) { return static_cast<int>(type); }
std::string decimal(int n) { return std::to_string(n); }

// A value label of a slot: the clip's symbol keeps one, replaced on each write.
CCLabelBMFont* putValue(CCMovieClip* clip, int symbol, const std::string& text, int font) {
    CCNode* place = FlashSymbol::at(clip, symbol, "ErrandTopLayer");
    if (!place) return nullptr;
    // update comes here every frame for a running slot, so an existing label gets new text instead
    // of being made again. It keeps its first font: the font argument counts only when the label
    // is created.
    if (auto* old = dynamic_cast<CCLabelBMFont*>(place->getChildByTag(kTagValue))) {
        old->setString(text.c_str());
        return old;
    }
    // The symbol only marks the place: the value is drawn alone.
    ErrandUtils::clearSprite(place);
    return fonts()->addBMFontToFlash(clip, symbol, text, font, kCentre, kTagValue);
}

}  // namespace

ErrandTopLayer* ErrandTopLayer::create(MainScene* scene) {
    auto* layer = new ErrandTopLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    // init failed before the autorelease, so the reference from new is given back here.
    layer->release();
    return nullptr;
}

bool ErrandTopLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // Both collections are used without a null test from the first scene change on, so they have
    // to exist before the layer is shown.
    m_buttons = CCArray::create();
    m_running = CCDictionary::create();
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (settings && !settings->getShownOtsukai1()) {
        // Set before the request and without waiting for its answer, so the pages are offered on
        // the first opening alone.
        settings->setShownOtsukai1(true);
        AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(this, nullptr, kTutorialStep);
        if (TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr) {
            scene->addDialog(popup);
            popup->show(kTutorialKey, false, false);
            // A deployment without these pages shows nothing; the empty popup must not hold the dialog slot.
            if (popup->isFinished()) scene->removeDialog();
        }
    }
    return addPlayer(kTag);
}

// Null when the player has no slots yet or none of this type. The result screen reads its slot
// through here as well.
ErrandData* ErrandTopLayer::getErrandData(ErrandTypes type) {
    ErrandDataArray* slots = GameManager::sharedGameManager()->getMyErrandData();
    return slots ? slots->getErrandDataByType(type) : nullptr;
}

// The group also holds the return button and the faces, so the tag decides. Slots drawn for the
// way out are not in the group and give null.
CCNode* ErrandTopLayer::getSlotButton(ErrandTypes type) {
    for (CCObject* o : *m_buttons)
        if (auto* node = dynamic_cast<CCNode*>(o); node && node->getTag() == kTagFirstSlot + typeOf(type)) return node;
    return nullptr;
}

// --- scenes --------------------------------------------------------------------------------------------------

void ErrandTopLayer::endAnimeIn(CCNode*) {
    // The main scene comes first because it creates the buttons that the next line switches on,
    // and fills the map that update walks.
    changeSceneIndex(kSceneMain);
    setButtonsEnabled(true);
    scheduleUpdate();
}

void ErrandTopLayer::animeOut() {
    // Stopped before the scene changes: update rebuilds ended slots as touchable buttons, which
    // must not appear on the way out.
    unscheduleUpdate();
    setButtonsEnabled(false);
    dialogLeaves();
    CCFlashPlayer* player = getPlayer();
    if (player) player->setEndCallbackOnce(this, callfuncN_selector(ErrandTopLayer::endAnimeOut));
    // The way out depends on where the screen goes, so m_next has to be set before the scene is
    // asked to change screens.
    changeSceneIndex(m_next == MainScene::kLayerMyPage ? kSceneOutHome : kSceneOut);
}

void ErrandTopLayer::changeSceneIndex(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // What belongs to the old scene is forgotten before the player switches, so update and the
    // callbacks cannot reach its buttons or its campaign label.
    m_buttons->removeAllObjects();
    m_running->removeAllObjects();
    m_campaign = nullptr;
    m_scene = scene;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // The label is made anew for each scene and filled at once, so the campaign text does not wait
    // for the next update.
    m_campaign = PopupLayer::setTextLabelOnFlash(player, kSymbolCampaign, "", kCampaignFontSize);
    displayCondition();
    // The way in carries no buttons; endAnimeIn calls again with the main scene.
    if (scene == kSceneIn) return;
    const bool live = scene == kSceneMain;
    if (live) {
        auto* place = FlashSymbol::as<CCFlashSprite>(player, kSymbolReturn, kTag);
        if (TouchSprite* back = createButtonForTouch(place, kReturnPicture, this,
                                                     callfuncND_selector(ErrandTopLayer::onReturnButtonCallBack),
                                                     kTagReturn, getTouchPriority() - 3)) {
            player->addChild(back);
            // The button draws the picture itself, so the symbol below it is hidden.
            place->setVisible(false);
            m_buttons->addObject(back);
        }
    } else {
        // Outside the main scene the return button is just a picture, with nothing to tap.
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
    }
    // The slots are drawn in the way-out scenes too, but as plain pictures.
    for (const Slot& s : kSlots) createBtnErrand(s.type, live);
}

// --- the slot buttons ----------------------------------------------------------------------------------------

void ErrandTopLayer::createBtnErrand(ErrandTypes type, bool touchable) {
    CCFlashPlayer* player = getPlayer();
    const int kind = typeOf(type);
    // The types run from 1 to 3 and index kSlots from 0, so type 2 uses kSlots[1]. Anything else
    // would read outside the table.
    if (!player || kind < 1 || kind > 3) return;
    const Slot& s = kSlots[kind - 1];
    // A slot built again leaves its old button and face behind.
    for (int tag : {kTagFirstSlot + kind, kTagFirstFace + kind})
        for (unsigned int i = m_buttons->count(); i-- > 0;)
            if (auto* node = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i)); node && node->getTag() == tag) {
                // Only the button is taken off its parent; the face was put into the button's clip
                // and goes with it. The group still holds the node until the next line.
                if (tag == kTagFirstSlot + kind) node->removeFromParentAndCleanup(true);
                // The walk runs from the last index down, so a removal does not shift the entries
                // still to be looked at.
                m_buttons->removeObjectAtIndex(i);
            }
    ErrandData* slot = getErrandData(type);
    if (!slot) {
        CCLogError(kTag, "the player has no errand slot of kind %d", kind);
        // Without a slot there is nothing to draw, so its holders for the three states are hidden.
        for (int holder : s.holders) flash()->setVisibleToNode(player, holder, false);
        return;
    }
    // Used as an index into the slot's scenes and holders, so the client statuses have to stay 0,
    // 1 and 2.
    const int state = slot->getClientStatus();
    CCFlashPlayer* button = CCFlashPlayer::create(kAnimation);
    if (!button) return;
    button->setSceneForIndex(static_cast<unsigned int>(s.scenes[state]));
    auto* clip = FlashSymbol::as<CCMovieClip>(button, kSymbolClip, kTag);
    // A finished errand shares the plate size of a running one.
    flash()->setMovieClipSizeToPlayer(button, kSymbolClip, state == ErrandData::kClientIdle ? kIdlePlate : kRunningPlate);
    // Each slot has one holder per state in the scene; showing the one that matches hides what an
    // earlier state left visible.
    for (int k = 0; k < 3; ++k) flash()->setVisibleToNode(player, s.holders[k], k == state);
    if (clip) {
        if (state == ErrandData::kClientIdle) showErrandStart(clip, slot);
        else if (state == ErrandData::kClientRunning) showErrandDuring(clip, slot, touchable);
        else if (touchable) showErrandEnd(clip, slot);
    }
    auto* holder = FlashSymbol::as<CCFlashSprite>(player, s.holders[state], kTag);
    if (!holder) return;
    ErrandUtils::clearSprite(holder);
    if (!touchable) {
        // Centres the button in its holder: a holder of 200 by 100 and a button of 180 by 80 give
        // 10, 10.
        const CCSize room = holder->getContentSize(), size = button->getContentSize();
        button->setPosition(CCPoint((room.width - size.width) / 2, (room.height - size.height) / 2));
        holder->addChild(button);
        return;
    }
    TouchSprite* target = TouchSprite::create(button, this, callfuncND_selector(ErrandTopLayer::onErrandButtonCallBack),
                                              kTagFirstSlot + kind, kPressScale);
    if (!target) return;
    // The button draws from its own corner, which fills the target.
    button->setPosition(CCPoint(0, 0));
    flash()->addTouchSpriteToFlashSprite(player, s.holders[state], target, kTagFirstSlot + kind, getTouchPriority() - 1,
                                         kPressScale);
    m_buttons->addObject(target);
    // The key is the slot's kind, which is all update needs to find the record again. Only live
    // buttons get here, so the pictures of the way out are not updated.
    if (state == ErrandData::kClientRunning) m_running->setObject(button, kind);
}

void ErrandTopLayer::showErrandStart(CCMovieClip* clip, ErrandData* slot) {
    const bool top = slot->isMaxLevel();
    const int need = slot->getNeedExperienceToNextLv();
    putValue(clip, kIdleLevel, decimal(slot->getlevel()), kFontLevel);
    // The need is the full amount for the level, so what is missing is the difference: a need of
    // 100 with 35 gained shows 65. At the top level it shows 0.
    putValue(clip, kIdleMissing, decimal(top ? 0 : need - slot->getexperience()), kFontValue);
    ErrandInfos* kinds = GameManager::sharedGameManager()->getErrandInfos();
    // The duration comes from the table of errand kinds, not from the slot; a kind without an
    // entry leaves the text empty.
    ErrandInfo* kind = kinds ? kinds->getErrandInfoByType(static_cast<ErrandTypes>(slot->geterrand_type())) : nullptr;
    putValue(clip, kIdleDuration, kind ? kind->getErrandSecondString() : std::string(), kFontValue);
    CCNode* place = FlashSymbol::at(clip, kIdleGauge, kTag);
    const int type = slot->geterrand_type();
    // The type is used as an index into kGauges just below, so one outside 1 to 3 gets no gauge.
    if (!place || type < 1 || type > 3) return;
    const char* picture = top ? kGauges[3] : kGauges[type - 1];
    // At the top level the fourth picture is shown full, whatever experience the record holds.
    ErrandUtils::putGauge(place, picture, top ? 1.0f : ErrandUtils::gaugeFill(slot->getexperience(), need), kTagGauge, true);
}

void ErrandTopLayer::showErrandDuring(CCMovieClip* clip, ErrandData* slot, bool face) {
    putValue(clip, kRunningRest, convertSecondToHourString(slot->getRestTime()), kFontLevel);
    // On the way out the remaining time is still drawn, but the face, a touch target, is left out.
    if (!face) return;
    const int kind = slot->geterrand_type();
    // The face lies within the slot's button. cocos2d-x offers a touch to lower priority numbers
    // first, so at 3 below the screen's priority it comes before the slot, which is at 1 below.
    if (TouchSprite* target = ErrandUtils::createFaceSet(clip, kRunningFace, slot->getlog_character_id(), this,
                                                          callfuncND_selector(ErrandTopLayer::onYoukaiIconButtonCallBack),
                                                          kTagFirstFace + kind, getTouchPriority() - 3))
        m_buttons->addObject(target);
}

// The same face as on a running slot, at the finished scene's symbol. Its tag also carries the
// kind, so a long touch finds the slot in either state.
void ErrandTopLayer::showErrandEnd(CCMovieClip* clip, ErrandData* slot) {
    const int kind = slot->geterrand_type();
    if (TouchSprite* target = ErrandUtils::createFaceSet(clip, kFinishedFace, slot->getlog_character_id(), this,
                                                          callfuncND_selector(ErrandTopLayer::onYoukaiIconButtonCallBack),
                                                          kTagFirstFace + kind, getTouchPriority() - 3))
        m_buttons->addObject(target);
}

void ErrandTopLayer::update(float) {
    // The text holds the time left of the campaign, so it is worked out again on each frame.
    displayCondition();
    // Collected first and rebuilt after the walk: rebuilding removes the entry being walked.
    std::vector<int> finished;
    for (const CCDictElement& e : *m_running) {
        const int kind = static_cast<int>(e.getIntKey());
        ErrandData* slot = getErrandData(static_cast<ErrandTypes>(kind));
        // The status is asked of the record each frame, so the slot changes its look without the
        // screen being opened again. A slot that has gone counts as ended too.
        if (!slot || slot->getClientStatus() != ErrandData::kClientRunning) {
            finished.push_back(kind);
            continue;
        }
        auto* button = dynamic_cast<CCFlashPlayer*>(e.getObject());
        if (auto* clip = button ? FlashSymbol::as<CCMovieClip>(button, kSymbolClip, kTag) : nullptr)
            putValue(clip, kRunningRest, convertSecondToHourString(slot->getRestTime()), kFontLevel);
    }
    for (int kind : finished) {
        // Taken out first: createBtnErrand puts running slots into the map but removes none, so
        // the kind would otherwise be found ended again on every frame.
        m_running->removeObjectForKey(kind);
        createBtnErrand(static_cast<ErrandTypes>(kind), true);
        // The rebuilt button may arrive while the screen's touches are off, for instance under a
        // dialog, so the group is switched off again.
        if (!isAllTouchEnabled()) setButtonsEnabled(false);
    }
}

void ErrandTopLayer::displayCondition() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    GameManager* hub = GameManager::sharedGameManager();
    ErrandInfos* kinds = hub->getErrandInfos();
    if (!kinds) {
        // Without the errand kinds there are no periods to read, so both the campaign's symbol and
        // its label are hidden.
        flash()->setVisibleToNode(player, kSymbolCampaign, false);
        if (m_campaign) m_campaign->setVisible(false);
        return;
    }
    // Each period with a message overwrites the text, so the last one in the list is the one
    // shown. It stays empty when there is none.
    std::string text;
    CCArray* periods = kinds->getSpecialPeriodInfos();
    if (m_campaign && periods && periods->count() > 0) {
        MessageManager* messages = MessageManager::sharedMessageManager();
        for (CCObject* o : *periods) {
            if (auto* special = dynamic_cast<SpecialPeriodInfo*>(o)) {
                char percent[32];
                // The stored percentage is scaled by a ten-thousandth and cut to one decimal:
                // 15000 reads 1.5.
                std::snprintf(percent, sizeof percent, "%.1f", special->getpercentage() * 0.0001);
                char key[48];
                // The period's type picks the message, so type 3 uses errand.campaign3. A reward
                // period uses errand.campaign1, which takes the time left and no percentage.
                std::snprintf(key, sizeof key, "errand.campaign%d", special->getspecial_period_type());
                text = messages->getMessage(key, {hub->getRestTimeString(special->getfinish_datetime()), percent});
            } else if (auto* reward = dynamic_cast<ErrandRewardInfo*>(o)) {
                text = messages->getMessage("errand.campaign1", {hub->getRestTimeString(reward->getfinish_datetime())});
            }
        }
    }
    if (!m_campaign) return;
    if (text.empty()) {
        m_campaign->setVisible(false);
        return;
    }
    // This runs every frame, so the label is written only when its text has changed.
    if (text != m_campaign->getString()) m_campaign->setString(text.c_str());
    m_campaign->setVisible(true);
}

// --- taps ----------------------------------------------------------------------------------------------------

void ErrandTopLayer::onErrandButtonCallBack(CCNode* node, void* state) {
    // The released state switches the group off and does nothing else; the tap state switches it
    // on again before it acts.
    if (isState(state, TouchSprite::kCallbackReleased)) {
        setButtonsEnabled(false);
        return;
    }
    if (!isState(state, TouchSprite::kCallbackTap) || !node) return;
    setButtonsEnabled(true);
    PopupLayer::playSESelect();
    // The tag less its base is the slot's type. The slot is remembered because the dialogs and a
    // retry collect it later, when the button is no longer at hand.
    m_selected = getErrandData(static_cast<ErrandTypes>(node->getTag() - kTagFirstSlot));
    MainScene* scene = getMainScene();
    if (!m_selected || !scene) return;
    // Decided by the status at the tap, not the one last drawn, so an errand that has just ended
    // is collected.
    switch (m_selected->getClientStatus()) {
        case ErrandData::kClientIdle:
            // Set before the change of screens, since animeOut picks its scene by it; the chosen
            // slot goes along in the args.
            m_next = kDetailScreen;
            scene->setArgs(m_selected);
            scene->prepareMainLayer(kDetailScreen);
            return;
        case ErrandData::kClientRunning:
            m_next = kDuringScreen;
            scene->setArgs(m_selected);
            scene->prepareMainLayer(kDuringScreen);
            return;
        default: break;
    }
    // Names what the player would have too much of after collecting; with no names there is
    // nothing to ask and the errand is collected directly.
    const std::string names = ErrandUtils::overflowNames(m_selected, ErrandUtils::playerInfo());
    if (names.empty()) {
        finishErrand();
        return;
    }
    // If the dialog cannot be made, the errand is collected without asking, so a missing dialog
    // does not block the slot.
    if (!openDialog(kDialogOverflow, {names}, callfuncND_selector(ErrandTopLayer::onOverflowOk),
                    callfuncND_selector(ErrandTopLayer::onDialogClose)))
        finishErrand();
}

void ErrandTopLayer::onYoukaiIconButtonCallBack(CCNode* node, void* state) {
    if (isState(state, TouchSprite::kCallbackReleased)) {
        setButtonsEnabled(false);
        return;
    }
    setButtonsEnabled(true);
    // A long touch opens the detail; a plain tap on the face just leaves the buttons on. The tag
    // check keeps a second detail from opening over the first.
    if (!isState(state, TouchSprite::kCallbackLongTouch) || !node || getChildByTag(kTagDetail)) return;
    PopupLayer::playSESelect();
    // Faces count from their own tag base, so the same subtraction as for the slot buttons needs
    // kTagFirstFace here.
    ErrandData* slot = getErrandData(static_cast<ErrandTypes>(node->getTag() - kTagFirstFace));
    CharacterDetailLayer* detail = slot ? CharacterDetailLayer::create() : nullptr;
    if (!detail) return;
    detail->setCardNo(slot->getlog_character_id());
    detail->initTouchPriority(getTouchPriority());
    detail->setIsFooterCtrl(false);
    detail->setNewChecIsBookList(false);
    // Its tag makes the back key and canDateChanged wait for it, and lets closeFinishCallback
    // recognise it when it closes.
    addChild(detail, 1, kTagDetail);
    detail->animeIn();
}

void ErrandTopLayer::closeFinishCallback(CCNode* node) {
    if (node && node == getChildByTag(kTagDetail)) {
        // Retain and autorelease together keep the node alive past its removal until the pool is
        // drained, for a caller that is still working with it.
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }
    // Also runs when the closed node is not the detail, so the buttons come back after any child
    // that reports here.
    setButtonsEnabled(true);
}

void ErrandTopLayer::onReturnButtonCallBack(CCNode*, void* state) {
    if (isState(state, TouchSprite::kCallbackReleased)) {
        setButtonsEnabled(false);
        return;
    }
    // The return button acts on the tap alone; its group was switched off by the released state
    // and stays off, as the screen leaves.
    if (!isState(state, TouchSprite::kCallbackTap)) return;
    PopupLayer::playSECancel();
    leaveFor(MainScene::kLayerMyPage);
}

void ErrandTopLayer::leaveFor(int screen) {
    // Goes first, because animeOut compares it with the home page to choose its way out.
    m_next = screen;
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(screen);
}

void ErrandTopLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    // A dialog of the scene or an open detail is on top, so the key does nothing to this screen
    // beneath it.
    if ((scene && scene->getDialog()) || getChildByTag(kTagDetail)) return;
    PopupLayer::playSECancel();
    // The screen's own dialog takes the key first, and a second press leaves. The cancel sound
    // plays either way.
    if (!closeOpenDialog()) leaveFor(MainScene::kLayerMyPage);
}

// Refuses while the detail, the screen's own dialog or a dialog of the scene is open.
bool ErrandTopLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return !getChildByTag(kTagDetail) && !getChildByTag(kTagDialog) && !(scene && scene->getDialog());
}

// --- collecting ----------------------------------------------------------------------------------------------

void ErrandTopLayer::finishErrand() {
    if (!m_selected) return;
    // Off until the reply is handled, so the same slot cannot be sent twice. A refused reply leads
    // to a dialog whose closing brings them back.
    setButtonsEnabled(false);
    // Sends the slot's type with its level and experience as they stand before the errand is
    // counted.
    AmfLoader::sharedAmfLoader()->requestFinishErrand(this, callfuncO_selector(ErrandTopLayer::endRequestFinishErrand),
                                                      m_selected->geterrand_type(), m_selected->getlevel(),
                                                      m_selected->getexperience());
}

void ErrandTopLayer::endRequestFinishErrand(CCObject* object) {
    auto* reply = dynamic_cast<ErrandResultData*>(object);
    MainScene* scene = getMainScene();
    // The reply is passed on without touching the records: the result screen applies it, because
    // it has to copy the youkai's old values first.
    if (ErrandUtils::isAccepted(reply) && scene) {
        m_next = kResultScreen;
        SoundManager* sound = SoundManager::GetInstance();
        // Stopped first so that the finishing voice does not play over another.
        sound->StopVoice(0);
        sound->PlayVoice(kNaviVoice, kNaviFinishVoice, nullptr, nullptr, false);
        scene->setArgs(reply);
        scene->prepareMainLayer(kResultScreen);
        return;
    }
    // Gets the object as it came, since a missing or refused reply may not be an ErrandResultData
    // and would then be null after the cast.
    openReplyDialog(object, callfuncND_selector(ErrandTopLayer::onRetry));
}

// --- dialogs -------------------------------------------------------------------------------------------------

void ErrandTopLayer::dialogClosedToCollect() {
    // The order matters: dialogClosed switches the buttons on, and finishErrand switches them off
    // again for the request.
    dialogClosed();
    finishErrand();
}

void ErrandTopLayer::onOverflowOk(CCNode*, void* state) {
    // The request waits for the dialog to play out, so the dialog of a failed reply does not meet
    // this one still open.
    closeDialogOnTap(state, true, callfunc_selector(ErrandTopLayer::dialogClosedToCollect));
}

void ErrandTopLayer::onRetry(CCNode*, void* state) {
    // Takes the same path as the overflow dialog but with the cancel sound. m_selected is
    // unchanged, so the same slot is sent again.
    closeDialogOnTap(state, false, callfunc_selector(ErrandTopLayer::dialogClosedToCollect));
}

