/*
 * Runs the screen on which a character is chosen for an errand slot and sent off. The slot arrives
 * through the scene's arguments; after the entry animation the main scene gets its touch buttons,
 * and m_cardNo holds the choice that the later steps use. A start goes through party checks, a
 * paid one first through a confirmation and a stamina check, and then to the server request. An
 * accepted reply updates the local data and plays the start animation before the hub returns.
 * Buttons are locked on release, so each path must unlock them, leave, or open something that
 * unlocks them on closing.
 */
#include "ErrandDetailLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "DialogLayer.h"
#include "ErrandDataArray.h"
#include "ErrandInfo.h"
#include "ErrandInfos.h"
#include "ErrandSelectLayer.h"
#include "ErrandUtils.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "HPShopLayer.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyPartyArray.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "ErrandDetailLayer";
constexpr float kPressScale = 1.05f;
constexpr int kTagValue = 31;
constexpr int kCentre = 1;
constexpr int kYoukaiVoice = 18;
constexpr const char* kNaviVoice = "nekonavi";
constexpr int kNaviStartVoice = 7;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }
// The state arrives as a pointer to an int; a null pointer matches no state.
bool isState(void* state, int value) { return state && *static_cast<int*>(state) == value; }
GameManager* hub() { return GameManager::sharedGameManager(); }

void putValue(CCMovieClip* clip, int symbol, const std::string& text, int font) {
    CCNode* place = FlashSymbol::at(clip, symbol, kTag);
    if (!place) return;
    // The tag finds the value written by an earlier call, so that a repeated call replaces the
    // text instead of drawing over it.
    if (CCNode* old = place->getChildByTag(kTagValue)) old->removeFromParentAndCleanup(true);
    // The symbol only marks the place: the value is drawn alone.
    ErrandUtils::clearSprite(place);
    fonts()->addBMFontToFlash(clip, symbol, text, font, kCentre, kTagValue);
}

// A picture button in a symbol of the clip, whose own picture it replaces.
TouchSprite* putButton(CCMovieClip* clip, int symbol, const char* picture, CCObject* target, SEL_CallFuncND selector,
                       int tag, int priority) {
    CCNode* place = FlashSymbol::at(clip, symbol, kTag);
    if (!place) return nullptr;
    // As with the values, an earlier button with this tag goes first, so rebuilding does not stack
    // touch buttons.
    if (CCNode* old = place->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    ErrandUtils::clearSprite(place);
    // The place may have been hidden for an earlier choice, and a hidden node hides its children
    // too.
    place->setVisible(true);
    return flash()->addTouchSpriteToFlashSprite(clip, symbol, picture, target, selector, tag, priority, kPressScale);
}

void removeFrom(CCArray* list, CCObject* object) {
    if (list && object) list->removeObject(object);
}

}  // namespace

ErrandDetailLayer* ErrandDetailLayer::create(MainScene* scene) {
    auto* layer = new ErrandDetailLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ErrandDetailLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // Both lists must exist before any scene change, because changeSceneIndex empties them without
    // a null test.
    m_buttons = CCArray::create();
    m_youkaiButtons = CCArray::create();
    if (scene) {
        // The cast gives null when the argument is absent or of another type, which the rest of
        // the layer treats as having no errand. The argument is then cleared, so it is not read
        // again as someone else's.
        m_errand = dynamic_cast<ErrandData*>(scene->getArgs());
        scene->setArgs(nullptr);
    }
    if (m_errand) {
        ErrandInfos* kinds = hub()->getErrandInfos();
        // The cost is worked out once and kept; everywhere below, a value above 0 means that a
        // paid start is offered.
        m_cost = ErrandUtils::paidStartCost(
            kinds ? kinds->getErrandInfoByType(static_cast<ErrandTypes>(m_errand->geterrand_type())) : nullptr);
        const std::string last = m_errand->getcharacter_id();
        // The slot's previous character is preselected only if it is still owned, has the plain
        // owned status and is not away on an errand. Otherwise the screen opens without a choice.
        MyCharacter* youkai = ErrandUtils::ownedYoukai(last);
        if (youkai && youkai->getStatus() == static_cast<int>(MyCharacter::Tags::Owned) && !youkai->isErrand())
            m_cardNo = last;
    } else {
        CCLogError(kTag, "opened without the errand slot to prepare: back to the hub");
    }
    // The player is built even without an errand: endAnimeIn then notices the missing slot and
    // returns to the hub.
    return addPlayer(kTag);
}

CCMovieClip* ErrandDetailLayer::clip(int symbol) { return FlashSymbol::as<CCMovieClip>(getPlayer(), symbol, kTag); }

// --- scenes --------------------------------------------------------------------------------------------------

void ErrandDetailLayer::endAnimeIn(CCNode*) {
    // Checked only now, when the entry animation has ended, so a missing slot still leaves by the
    // normal route.
    if (!m_errand) {
        backToHub();
        return;
    }
    // The main scene creates the buttons, so it has to come before they are enabled.
    changeSceneIndex(kSceneMain);
    setButtonsEnabled(true);
    playYoukaiVoice();
}

void ErrandDetailLayer::animeOut() {
    // Set before the popups are told to leave: closeFinishCallback tests it and then neither
    // rebuilds the character display nor enables the buttons again.
    m_leaving = true;
    setButtonsEnabled(false);
    for (int tag : {kTagPicker, kTagShop, kTagDetail})
        if (auto* popup = dynamic_cast<PopupLayer*>(getChildByTag(tag))) popup->animeOut();
    dialogLeaves();
    // The end callback is registered before the closing scene starts, so its end cannot be missed.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(ErrandDetailLayer::endAnimeOut));
    changeSceneIndex(kSceneOut);
}

void ErrandDetailLayer::changeSceneIndex(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The lists hold buttons made for the scene being left; they are emptied before the new scene
    // fills them again.
    m_buttons->removeAllObjects();
    m_youkaiButtons->removeAllObjects();
    m_scene = scene;
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // The entry scene gets no values or buttons, and without an errand there is nothing to fill
    // in.
    if (scene == kSceneIn || !m_errand) return;
    const int type = m_errand->geterrand_type();
    ErrandUtils::showKindPictures(player, type);
    // The placeholder picture is cleared first, so only the level number remains in the symbol.
    ErrandUtils::clearSprite(FlashSymbol::at(player, kSymbolLevel, kTag));
    fonts()->setBMFontToFlash(player, kSymbolLevel, std::to_string(m_errand->getlevel()), FontManager::kBMFont30, kCentre, kTagValue);
    CCMovieClip* youkai = clip(kSymbolYoukai);
    CCMovieClip* buttons = clip(kSymbolButtons);
    ErrandInfos* kinds = hub()->getErrandInfos();
    ErrandInfo* kind = kinds ? kinds->getErrandInfoByType(static_cast<ErrandTypes>(type)) : nullptr;
    // An unknown errand kind gives an empty duration text instead of a failure.
    if (youkai) putValue(youkai, kYoukaiDuration, kind ? kind->getErrandSecondString() : std::string(), FontManager::kBMFont24);
    if (buttons && m_cost > 0) putValue(buttons, kButtonCost, std::to_string(m_cost), FontManager::kBMFont30);
    // Scenes other than the main one take no touches, so they get still pictures in place of
    // buttons. They must show the same state as createYoukaiMovieClip does, or the screen would
    // change its look when leaving.
    if (scene != kSceneMain) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        if (!buttons) return;
        flash()->changeDisplayFrameOfFlashSprite(buttons, kButtonChoose, kChoosePicture);
        const bool chosen = !m_cardNo.empty();
        if (chosen) flash()->changeDisplayFrameOfFlashSprite(buttons, kButtonStart, kStartPicture);
        if (chosen && m_cost > 0) flash()->changeDisplayFrameOfFlashSprite(buttons, kButtonPaid, kPaidPicture);
        // Each button has a counterpart for the unavailable state, and exactly one of the pair
        // shows. With a character chosen and a cost of 0, the start picture and the unavailable
        // paid picture appear.
        flash()->setVisibleToNode(buttons, kButtonStart, chosen);
        flash()->setVisibleToNode(buttons, kButtonNoStart, !chosen);
        flash()->setVisibleToNode(buttons, kButtonPaid, chosen && m_cost > 0);
        flash()->setVisibleToNode(buttons, kButtonNoPaid, !(chosen && m_cost > 0));
        return;
    }
    auto* place = FlashSymbol::as<CCFlashSprite>(player, kSymbolReturn, kTag);
    if (TouchSprite* back = createButtonForTouch(place, kReturnPicture, this,
                                                 callfuncND_selector(ErrandDetailLayer::onButtonCallBack), kTagReturn,
                                                 getBtnTouchPriority())) {
        // This button is added to the player itself, so the symbol that marks its place can be
        // hidden without hiding the button. If no button could be made, the symbol stays visible.
        player->addChild(back);
        place->setVisible(false);
        m_buttons->addObject(back);
    }
    if (buttons)
        if (TouchSprite* choose = putButton(buttons, kButtonChoose, kChoosePicture, this,
                                            callfuncND_selector(ErrandDetailLayer::onButtonCallBack), kTagChoose,
                                            getBtnTouchPriority()))
            m_buttons->addObject(choose);
    // Comes last because it appends its own buttons to the list begun above.
    createYoukaiMovieClip();
}

void ErrandDetailLayer::createYoukaiMovieClip() {
    CCMovieClip* youkaiClip = clip(kSymbolYoukai);
    CCMovieClip* buttons = clip(kSymbolButtons);
    if (!youkaiClip || !buttons || !m_errand) return;
    // Rebuilds only the parts that depend on the choice. The old buttons leave the common list and
    // the node tree first; the loop changes m_buttons, not the list it walks, which is emptied
    // afterwards.
    for (CCObject* o : *m_youkaiButtons) {
        removeFrom(m_buttons, o);
        if (auto* node = dynamic_cast<CCNode*>(o)) node->removeFromParentAndCleanup(true);
    }
    m_youkaiButtons->removeAllObjects();
    const SEL_CallFuncND callback = callfuncND_selector(ErrandDetailLayer::onButtonCallBack);
    MyCharacter* youkai = ErrandUtils::ownedYoukai(m_cardNo);
    // A choice that is no longer owned is forgotten, so that startErrand cannot send it.
    if (!youkai) m_cardNo.clear();
    // A chosen character shows its face, otherwise an empty plate. Both carry the same tag, so a
    // tap on either opens the picker.
    TouchSprite* face = youkai ? ErrandUtils::createFaceSet(youkaiClip, kYoukaiFace, m_cardNo, this, callback, kTagFace,
                                                            getBtnTouchPriority())
                               : putButton(youkaiClip, kYoukaiFace, kPlatePicture, this, callback, kTagFace,
                                           getBtnTouchPriority());
    if (face) m_youkaiButtons->addObject(face);
    ErrandUtils::showMaterials(youkaiClip, m_errand->geterrand_type(), youkai, kYoukaiFirstMaterial, kYoukaiSecondMaterial);
    const bool paid = youkai && m_cost > 0;
    if (youkai)
        if (TouchSprite* start = putButton(buttons, kButtonStart, kStartPicture, this, callback, kTagStart, getBtnTouchPriority()))
            m_youkaiButtons->addObject(start);
    if (paid)
        if (TouchSprite* button = putButton(buttons, kButtonPaid, kPaidPicture, this, callback, kTagPaid, getBtnTouchPriority()))
            m_youkaiButtons->addObject(button);
    // Set after the buttons are made, since putButton turns its place visible. Without a character
    // the unavailable pictures show for both starts; the cost is visible only together with the
    // paid button.
    flash()->setVisibleToNode(buttons, kButtonStart, youkai != nullptr);
    flash()->setVisibleToNode(buttons, kButtonNoStart, youkai == nullptr);
    flash()->setVisibleToNode(buttons, kButtonPaid, paid);
    flash()->setVisibleToNode(buttons, kButtonNoPaid, !paid);
    flash()->setVisibleToNode(buttons, kButtonCost, paid);
    // The common list takes these buttons too, next to the return and choose buttons.
    for (CCObject* o : *m_youkaiButtons) m_buttons->addObject(o);
    // If touches are off at this moment, the buttons just created must be switched off with the
    // rest.
    if (!isAllTouchEnabled()) setButtonsEnabled(false);
}

void ErrandDetailLayer::playYoukaiVoice() {
    MyCharacter* youkai = ErrandUtils::ownedYoukai(m_cardNo);
    const CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
    // Covers an empty choice, a character no longer owned and one without a data row: no voice
    // then, and a running one is not stopped.
    if (!row) return;
    SoundManager* sound = SoundManager::GetInstance();
    // The earlier voice is stopped first, so that quick changes of character do not talk over each
    // other.
    sound->StopVoice(0);
    sound->PlayVoice(row->getvoice_id(), kYoukaiVoice, nullptr, nullptr, false);
}

// --- taps ----------------------------------------------------------------------------------------------------

void ErrandDetailLayer::onButtonCallBack(CCNode* node, void* state) {
    if (isState(state, TouchSprite::kCallbackReleased)) {
        // Locks everything on release, so a second button cannot act while the first is being
        // handled. The tap and long touch branches below are responsible for what happens to the
        // lock.
        setButtonsEnabled(false);
        return;
    }
    if (!node) return;
    const int tag = node->getTag();
    if (isState(state, TouchSprite::kCallbackLongTouch)) {
        // Details need a chosen character; a long touch on the empty plate or on another button
        // only releases the lock.
        if (tag == kTagFace && !m_cardNo.empty()) {
            openDetail();
            return;
        }
        setButtonsEnabled(true);
        return;
    }
    if (!isState(state, TouchSprite::kCallbackTap)) return;
    switch (tag) {
        case kTagReturn:
            PopupLayer::playSECancel();
            backToHub();
            return;
        case kTagChoose:
        case kTagFace: openPicker(); return;
        case kTagStart: onStartButtonCallBack(); return;
        case kTagPaid: onStaminaButtonCallBack(); return;
        // A tag without an action must still unlock, or the screen would stay dead.
        default: setButtonsEnabled(true); return;
    }
}

void ErrandDetailLayer::openPicker() {
    PopupLayer::playSESelect();
    ErrandSelectLayer* picker = ErrandSelectLayer::create();
    if (!picker) {
        // Without a picker no closing callback will come, so the buttons are enabled here.
        setButtonsEnabled(true);
        return;
    }
    // The party lists are handed over before the picker is added and animated in; without party
    // data it opens with its own defaults.
    if (MyPartyArray* parties = hub()->getMyParties()) {
        picker->setMemberList(parties->getFullMember());
        picker->setLeaderUnselectList(parties->getFullLeader());
    }
    addChild(picker, 1, kTagPicker);
    picker->animeIn();
}

void ErrandDetailLayer::openDetail() {
    PopupLayer::playSESelect();
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) {
        setButtonsEnabled(true);
        return;
    }
    // The card and the touch settings are given before the popup is added and starts its entry.
    detail->setCardNo(m_cardNo);
    detail->initTouchPriority(getTouchPriority());
    detail->setIsFooterCtrl(false);
    detail->setNewChecIsBookList(false);
    addChild(detail, 1, kTagDetail);
    detail->animeIn();
}

void ErrandDetailLayer::closeFinishCallback(CCNode* node) {
    if (!node) return;
    if (auto* picker = dynamic_cast<ErrandSelectLayer*>(node)) {
        // The result must be read while the picker is at hand. Anything but a confirmed, non-empty
        // choice leaves the former character selected.
        if (picker->getSelected() == 1 && !picker->getPassStr1().empty()) m_cardNo = picker->getPassStr1();
    }
    const int tag = node->getTag();
    if (tag == kTagPicker || tag == kTagShop || tag == kTagDetail) {
        // The popup may still be running the code that called this function. The extra reference,
        // given back by the autorelease pool, keeps it alive after its removal from the layer.
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }
    if (m_leaving) return;
    if (tag == kTagPicker) {
        // Done on every closing of the picker, even without a new choice; the rebuild comes before
        // the enabling below, so the new buttons are included in it.
        playYoukaiVoice();
        createYoukaiMovieClip();
    }
    setButtonsEnabled(true);
}

void ErrandDetailLayer::onClickKeyBackCallBack() {
    // The back key does nothing while a popup or the start animation is on the screen. Otherwise
    // it closes an open dialog first and leaves only when there was none.
    if (getChildByTag(kTagPicker) || getChildByTag(kTagShop) || getChildByTag(kTagDetail) || getChildByTag(kTagStarted))
        return;
    PopupLayer::playSECancel();
    if (!closeOpenDialog()) backToHub();
}

bool ErrandDetailLayer::canDateChanged() {
    // Refuses the date change while a popup or dialog is open.
    for (int tag : {kTagPicker, kTagShop, kTagDetail, kTagDialog})
        if (getChildByTag(tag)) return false;
    return true;
}

// --- starting ------------------------------------------------------------------------------------------------

void ErrandDetailLayer::onStartButtonCallBack() {
    PopupLayer::playSESelect();
    // A paid attempt given up earlier may have left the flag set, so the free start resets it.
    m_paid = false;
    partyChecks();
}

void ErrandDetailLayer::onStaminaButtonCallBack() {
    PopupLayer::playSESelect();
    // The flag is not set yet: declining the dialog must not turn the next start into a paid one.
    openDialog(kDialogPaidStart, {std::to_string(m_cost)}, callfuncND_selector(ErrandDetailLayer::onPaidOk),
               callfuncND_selector(ErrandDetailLayer::onDialogClose));
}

bool ErrandDetailLayer::staminaChecks() {
    // True only when the stamina suffices. In the other cases a dialog or the shop takes over and
    // the start ends here; closing the shop merely enables the buttons, so the player has to tap
    // again.
    switch (ErrandUtils::checkStamina(m_cost)) {
        case ErrandUtils::Stamina::Enough: return true;
        case ErrandUtils::Stamina::NeverEnough:
            openDialog(kDialogMaxStamina, {}, callfuncND_selector(ErrandDetailLayer::onDialogClose), nullptr);
            return false;
        case ErrandUtils::Stamina::Short: break;
    }
    HPShopLayer* shop = HPShopLayer::create();
    if (!shop) {
        setButtonsEnabled(true);
        return false;
    }
    shop->initTouchPriority(getTouchPriority());
    addChild(shop, 1, kTagShop);
    shop->animeIn();
    return false;
}

void ErrandDetailLayer::partyChecks() {
    MyPartyArray* parties = hub()->getMyParties();
    // A leader is refused outright, while a plain member may go after a confirmation. The leader
    // test comes first so that a leader is not offered that confirmation.
    if (parties && parties->isPartiesLeader(m_cardNo)) {
        openDialog(kDialogLeader, {}, callfuncND_selector(ErrandDetailLayer::onDialogClose), nullptr);
        return;
    }
    if (parties && parties->isPartiesMember(m_cardNo)) {
        openDialog(kDialogMember, {}, callfuncND_selector(ErrandDetailLayer::onMemberOk),
                   callfuncND_selector(ErrandDetailLayer::onDialogClose));
        return;
    }
    startErrand();
}

void ErrandDetailLayer::startErrand() {
    // Both the slot and the choice are needed for the request.
    if (!m_errand || m_cardNo.empty()) return;
    setButtonsEnabled(false);
    // Sends the type, level and experience of the slot with the chosen card; the last argument is
    // 1 for a paid start, else 0.
    AmfLoader::sharedAmfLoader()->requestStartErrand(
        this, callfuncO_selector(ErrandDetailLayer::endRequestStartErrand), m_errand->geterrand_type(),
        m_errand->getlevel(), m_errand->getexperience(), m_cardNo, m_paid ? 1 : 0);
}

void ErrandDetailLayer::endRequestStartErrand(CCObject* object) {
    auto* reply = dynamic_cast<ErrandResultData*>(object);
    ErrandData* slot = reply ? reply->geterrand_data() : nullptr;
    // An object of another type, a refused reply and a reply without slot data all end in the
    // dialog with a retry. Nothing local has been changed up to here.
    if (!ErrandUtils::isAccepted(reply) || !slot) {
        openReplyDialog(object, callfuncND_selector(ErrandDetailLayer::onRetry));
        return;
    }
    SoundManager* sound = SoundManager::GetInstance();
    sound->StopVoice(0);
    sound->PlayVoice(kNaviVoice, kNaviStartVoice, nullptr, nullptr, false);
    // The slot from the reply takes the place of the old one under the errand's type, so the hub
    // finds the new state when it opens.
    if (ErrandDataArray* slots = hub()->getMyErrandData())
        slots->replaceErrandData(static_cast<ErrandTypes>(m_errand->geterrand_type()), slot);
    ErrandUtils::applyStamina(reply, ErrandUtils::playerInfo());
    // The character sent off leaves all parties locally; its id is taken from the reply, not from
    // m_cardNo.
    if (MyPartyArray* parties = hub()->getMyParties()) parties->outAllPartyMember(slot->getcharacter_id());
    CCFlashPlayer* started = CCFlashPlayer::create(kStartAnimation);
    if (!started) {
        CCLogError(kTag, "animation '%s' could not be loaded", kStartAnimation);
        // The errand has already started, so a missing animation must not hold the player here:
        // the ending is called directly.
        endStartAnime(nullptr);
        return;
    }
    addChild(started, 2, kTagStarted);
    // Registered before the scene is set, since this callback is the way on to the hub.
    started->setEndCallbackOnce(this, callfuncN_selector(ErrandDetailLayer::endStartAnime));
    started->setSceneForIndex(kStartedScene);
}

void ErrandDetailLayer::endStartAnime(CCNode*) { backToHub(); }

// --- dialogs -------------------------------------------------------------------------------------------------

void ErrandDetailLayer::dialogClosedToPaid() {
    dialogClosed();
    // The confirmed dialog is what makes the start a paid one. Stamina is tested before the
    // parties, and a shortfall stops the chain there.
    m_paid = true;
    if (staminaChecks()) partyChecks();
}

void ErrandDetailLayer::dialogClosedToStart() {
    // Serves both the member confirmation and the retry, and goes straight to the request because
    // the party checks are already behind it.
    dialogClosed();
    startErrand();
}

void ErrandDetailLayer::onPaidOk(CCNode*, void* state) {
    // The next step is handed over as a callback instead of being called here, because it may open
    // a dialog of its own.
    closeDialogOnTap(state, true, callfunc_selector(ErrandDetailLayer::dialogClosedToPaid));
}

void ErrandDetailLayer::onMemberOk(CCNode*, void* state) {
    closeDialogOnTap(state, true, callfunc_selector(ErrandDetailLayer::dialogClosedToStart));
}

void ErrandDetailLayer::onRetry(CCNode*, void* state) {
    // A retry repeats the same request: a failed reply changes neither m_cardNo nor m_paid, so a
    // paid start stays paid.
    closeDialogOnTap(state, false, callfunc_selector(ErrandDetailLayer::dialogClosedToStart));
}

