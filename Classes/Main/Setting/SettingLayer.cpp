/*
 * Builds the settings screen as a scrolling list of six rows, together with the two popups that
 * ask about and confirm a new name. init makes the rows from the SettingData held by GameManager,
 * and animeIn hands them to the list. Taps inside the rows arrive at onRowButton, which decides by
 * tag, and slider moves at onSliderChanged, which decides by row number. The name and the push
 * switch go to the server and finish in their endRequest methods; the possession question and the
 * volumes stay on the device. Popups and dialogs are found by child tag, so the tags also tell
 * whether one is open.
 */
#include "SettingLayer.h"

#include "AmfLoader.h"
#include "CCControlSlider.h"
#include "CCEditBox.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "OtherRules.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr int kScreenOther = 801;
constexpr float kListMargin = 20;
constexpr float kLabelSize = 24;
constexpr int kEntryFontSize = 24;
constexpr int kCentre = 1;
// kVoiceChannels bounds the loops that stop voices and set their volume, so both reach channels 0,
// 1 and 2.
constexpr int kMenuMusic = 2, kSpeakerSound = 11, kSampleVoice = 7, kVoiceChannels = 3;
constexpr const char* kSampleVoiceSet = "tittle";
const ccColor3B kTextColour{40, 30, 20};
// Two pictures for each button of a switch: when it is on, kOnPicture and kOffDimPicture are
// shown, when it is off, kOnDimPicture and kOffPicture.
constexpr const char* kOnPicture = "png/button/btn_rgr_l026.png";
constexpr const char* kOnDimPicture = "png/button/btn_rgr_l026d.png";
constexpr const char* kOffDimPicture = "png/button/btn_rgr_l027d.png";
constexpr const char* kOffPicture = "png/button/btn_rgr_l027s.png";

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// Null as long as the hub has no user, so callers test the result before they read or set the
// name.
PlayerInfo* player() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
// A null reply or one of another type fails the cast and counts as a failure, so callers can pass
// on whatever they were given.
bool succeeded(CCObject* reply) {
    auto* r = dynamic_cast<ServerObject*>(reply);
    return r && r->getStatus() == ServerObject::kStatusCodeSuccess;
}
void removeNow(CCNode* node) {
    if (!node) return;
    // Removed after the running callback, which may come from the node's own button.
    node->retain();
    // Balances the retain above: the pool now holds a reference, and the node outlives its removal
    // until the pool is next drained.
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}

}  // namespace

// --- the name popups ---------------------------------------------------------------------------------------------

ChangeNameDialogLayer* ChangeNameDialogLayer::create(CCNode* owner, const std::string& newName) {
    auto* p = new ChangeNameDialogLayer();
    // Stored before initPopup, so that buildWaitScene finds it whenever it runs.
    p->m_newName = newName;
    if (p->initPopup(owner, kAnimation, 0, 1, 2)) {
        p->autorelease();
        return p;
    }
    // new left one reference and nobody else will take it, so this destroys the popup that failed
    // to start.
    p->release();
    return nullptr;
}

void ChangeNameDialogLayer::buildWaitScene() {
    // Without player information the current name is shown blank and the question can still be
    // answered.
    PlayerInfo* p = player();
    PopupLayer::setTextLabelOnFlash(getPlayer(), kSymbolCurrent, p ? p->getName() : std::string(), kLabelSize);
    PopupLayer::setTextLabelOnFlash(getPlayer(), kSymbolNew, m_newName, kLabelSize);
    const SEL_CallFuncND cb = callfuncND_selector(ChangeNameDialogLayer::onButton);
    addButton(kSymbolYes, "png/button/btn_rgr_l004.png", cb, kTagYes);
    addButton(kSymbolNo, "png/button/btn_rgr_l005.png", cb, kTagNo);
}

void ChangeNameDialogLayer::onButton(CCNode* node, void* state) {
    // The isClosing test drops taps while the popup is leaving, which keeps a quick second tap on
    // yes from running the handler again.
    if (!DialogFrame::isTap(state) || !node || isClosing()) return;
    if (node->getTag() == kTagYes) {
        PopupLayer::playSESelect();
        // Runs before animeOut, so the request is already on its way when the popup starts to
        // leave. The reply may therefore arrive while the popup is still a child of the screen.
        if (m_yesTarget && m_yes) (m_yesTarget->*m_yes)();
    } else {
        PopupLayer::playSECancel();
    }
    animeOut();
}

NameOkDialogLayer* NameOkDialogLayer::create(CCNode* owner, const std::string& newName) {
    auto* p = new NameOkDialogLayer();
    p->m_newName = newName;
    if (p->initPopup(owner, kAnimation, kSceneIn, kSceneWait, kSceneOut)) {
        p->autorelease();
        return p;
    }
    p->release();
    return nullptr;
}

void NameOkDialogLayer::buildWaitScene() {
    PopupLayer::setTextLabelOnFlash(getPlayer(), kSymbolName, m_newName, kLabelSize);
    addButton(kSymbolOk, "png/button/btn_rgr_l002.png", callfuncND_selector(NameOkDialogLayer::onOk), 1);
}

// The note only informs: the name was stored before it opened, so closing it changes nothing.
void NameOkDialogLayer::onOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state) || isClosing()) return;
    PopupLayer::playSECancel();
    animeOut();
}

// --- the screen ----------------------------------------------------------------------------------------------------

SettingLayer* SettingLayer::create(MainScene* scene) {
    auto* layer = new SettingLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// Gives up as soon as the list, a row or its holder cannot be made; create then releases the
// layer.
bool SettingLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    m_settings = hub()->getSettingData();
    // When the hub has no settings yet, a new object is stored there and read back, so that
    // m_settings is the one the hub holds.
    if (!m_settings) {
        hub()->setSettingData(SettingData::create());
        m_settings = hub()->getSettingData();
    }
    m_rowButtons = CCArray::create();
    m_rowPlayers = CCArray::create();
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(kListMargin);
    list->setListRect(CCRect(10, 160, 620, 750));
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    addChild(list, 1, kTagList);
    // Rows are made and stored in enum order, so a row's place in m_rowPlayers equals its number,
    // which getRow depends on. Skipping a failed row would shift the later ones, so the loop ends
    // in failure instead.
    for (int row = kRowName; row <= kRowVoice; ++row) {
        CCFlashPlayer* player = createRow(row);
        if (!player) return false;
        m_rowPlayers->addObject(player);
        CCNode* base = FlashSymbol::at(player, 0, "SettingLayer::init");
        // The row's size is taken from its symbol 0; 600 by 120 serves when that symbol is not
        // found.
        const CCSize size = base ? base->boundingBox().size : CCSize(600, 120);
        TouchSprite* holder = TouchSprite::create(size, nullptr, nullptr, row, 1.0f);
        if (!holder) return false;
        // A row is no button of its own.
        holder->setTouchDisable();
        // Centres the row in its holder: with the fallback size it sits at (300, 60).
        player->setPosition(ccp(size.width / 2, size.height / 2));
        holder->addChild(player, 0, 7);
        m_rowButtons->addObject(holder);
    }
    return true;
}

TouchListLayer* SettingLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

// Gives null outside the stored rows. The sign is tested before the cast, since a negative row
// would turn into a huge unsigned index.
CCFlashPlayer* SettingLayer::getRow(int row) const {
    return row >= 0 && static_cast<unsigned int>(row) < m_rowPlayers->count()
               ? dynamic_cast<CCFlashPlayer*>(m_rowPlayers->objectAtIndex(static_cast<unsigned int>(row)))
               : nullptr;
}

// Rows 3 to 5 map to slots 0 to 2, so kRowSe gives m_sliders[1]. Other rows give null, and so does
// a volume row whose slider could not be made.
CCControlSlider* SettingLayer::getSlider(int row) const {
    return row >= kRowBgm && row <= kRowVoice ? m_sliders[row - kRowBgm] : nullptr;
}

CCFlashPlayer* SettingLayer::createRow(int row) {
    CCFlashPlayer* player = CCFlashPlayer::create(kRowAnimation);
    if (!player) {
        CCLogError("SettingLayer", "row animation '%s' could not be loaded", kRowAnimation);
        return nullptr;
    }
    // The row number is also the scene index in the row animation. The scene is chosen before the
    // methods below look up their symbols by number.
    player->setSceneForIndex(static_cast<unsigned int>(row));
    switch (row) {
        case kRowName: createChangeNameArea(player); break;
        case kRowPush: createTwoStateArea(player, kTagPushOn, kTagPushOff); break;
        case kRowHyoui: createTwoStateArea(player, kTagHyouiOn, kTagHyouiOff); break;
        default: createVolumeArea(player, row); break;
    }
    return player;
}

void SettingLayer::createChangeNameArea(CCFlashPlayer* row) {
    m_nameBox = flash()->createEditBox(row, kSymbolEntry, EditBoxInputMode::SingleLine, KeyboardReturnType::Done);
    // Without an edit box the change button is still made; onRowButton then treats the entry as
    // empty.
    if (m_nameBox) {
        m_nameBox->setFont(FontManager::getTTFFontFile(FontManager::kTTFFontSystem).c_str(), kEntryFontSize);
        m_nameBox->setFontColor(ccBLACK);
        m_nameBox->setPlaceHolder(kPlaceholder);
        m_nameBox->setTouchPriority(getPartsTouchPriority(1));
        PlayerInfo* p = player();
        m_nameBox->setText(p ? p->getName().c_str() : "");
        m_nameBox->setDelegate(this);
    }
    flash()->addTouchSpriteToFlashSprite(row, kSymbolChange, "png/button/btn_rgr_l002.png", this,
                                         callfuncND_selector(SettingLayer::onRowButton), kTagChangeName,
                                         getPartsTouchPriority(3), kPressScale);
}

void SettingLayer::createTwoStateArea(CCFlashPlayer* row, int onTag, int offTag) {
    // The row remembers its pair of tags by the first.
    row->setTag(onTag);
    (void)offTag;
    // The settings keep push as kPushOn or kPushOff but the possession question as a bool; both
    // are reduced to on or off here.
    updateTwoStateArea(row, onTag == kTagPushOn ? m_settings->getPushNotification() == kPushOn : m_settings->getIsHyouiConfirm());
}

// Redraws a switch by replacing both buttons. It also does the first drawing, when there are no
// old buttons and removeNow is given null.
void SettingLayer::updateTwoStateArea(CCFlashPlayer* row, bool on) {
    // The tags follow from the one kept by the row: 101 gives 102 for push, 201 gives 202 for the
    // possession question.
    const int onTag = row->getTag(), offTag = onTag + 1;
    // The buttons sit in their symbols.
    if (CCNode* symbol = FlashSymbol::at(row, kSymbolOn, "SettingLayer::updateTwoStateArea")) removeNow(symbol->getChildByTag(onTag));
    if (CCNode* symbol = FlashSymbol::at(row, kSymbolOff, "SettingLayer::updateTwoStateArea")) removeNow(symbol->getChildByTag(offTag));
    // Exactly one of the two marks is asked to show, the one that matches the state.
    flash()->setVisibleToNode(row, kSymbolShownOn, on);
    flash()->setVisibleToNode(row, kSymbolShownOff, !on);
    const SEL_CallFuncND cb = callfuncND_selector(SettingLayer::onRowButton);
    flash()->addTouchSpriteToFlashSprite(row, kSymbolOn, on ? kOnPicture : kOnDimPicture, this, cb, onTag,
                                         getPartsTouchPriority(3), kPressScale);
    flash()->addTouchSpriteToFlashSprite(row, kSymbolOff, on ? kOffDimPicture : kOffPicture, this, cb, offTag,
                                         getPartsTouchPriority(3), kPressScale);
}

void SettingLayer::updatePushNotificationArea() { updateTwoStateArea(getRow(kRowPush), m_settings->getPushNotification() == kPushOn); }
void SettingLayer::updateHyouiConfirmArea() { updateTwoStateArea(getRow(kRowHyoui), m_settings->getIsHyouiConfirm()); }

void SettingLayer::createVolumeArea(CCFlashPlayer* row, int kind) {
    const SEL_CCControlHandler changed = cccontrol_selector(SettingLayer::onSliderChanged);
    CCControlSlider* slider = nullptr;
    if (kind == kRowBgm) {
        slider = flash()->createBgmVolumeSlider(row, kSymbolSlider, m_settings->getVolumeBgm(), this, changed);
        // Music has no sample button, so the speaker symbol is taken out of its row.
        flash()->removeFlashObject(row, kSymbolSpeaker);
    } else {
        slider = kind == kRowSe ? flash()->createSeVolumeSlider(row, kSymbolSlider, m_settings->getVolumeSe(), this, changed)
                                : flash()->createVoiceVolumeSlider(row, kSymbolSlider, m_settings->getVolumeVoice(), this, changed);
        // The sample buttons use a fixed priority of -128 instead of getPartsTouchPriority;
        // cocos2d-x offers a touch to lower values first.
        if (TouchSprite* speaker = flash()->addTouchSpriteToFlashSprite(row, kSymbolSpeaker, "png/button/config_speaker.png", this,
                                                                         callfuncND_selector(SettingLayer::onRowButton),
                                                                         kind == kRowSe ? kTagSpeakerSe : kTagSpeakerVoice, -128, kPressScale))
            speaker->setTouchPriority(-128);
    }
    if (slider) {
        // onSliderChanged gets only the sender, so the tag carries the row number that tells it
        // which volume to set.
        slider->setTag(kind);
        slider->setTouchPriority(getPartsTouchPriority(3));
    }
    m_sliders[kind - kRowBgm] = slider;
}

void SettingLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(SettingLayer::onBackButtonCallBack), kTagReturn);
}

void SettingLayer::animeIn() {
    OtherScreen::animeIn();
    if (TouchListLayer* list = getList()) list->animeIn(m_rowButtons.get(), nullptr, nullptr, true);
}

void SettingLayer::animeOut() {
    OtherScreen::animeOut();
    if (CCNode* dialog = getChildByTag(kTagDialog)) dialog->removeFromParentAndCleanup(true);
    if (auto* popup = dynamic_cast<OtherPopup*>(getChildByTag(kTagPopup))) {
        // The handler is cleared before the popup leaves: otherwise onNameDialogClosed would
        // enable the buttons of a screen that is itself leaving.
        popup->addCloseHandler(nullptr, nullptr);
        popup->animeOut();
    }
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

// --- the name ------------------------------------------------------------------------------------------------------

void SettingLayer::editBoxEditingDidBegin(CCEditBox*) {
    // The name row is the first in the list, so going to the top brings the entry into view while
    // the player types.
    if (TouchListLayer* list = getList()) list->setScrollViewOffsetFromTop(CCPointZero);
}

void SettingLayer::editBoxReturn(CCEditBox* box) {
    // Shows the name in the form that will be sent, since onRowButton puts the typed text through
    // the same function.
    if (box) box->setText(other::newName(box->getText()).c_str());
}

void SettingLayer::onRowButton(CCNode* node, void* state) {
    // A tap is ignored while a popup or dialog is found under its tag, so m_pendingName is not
    // replaced while the question about it is on the screen.
    if (!DialogFrame::isTap(state) || !node || getChildByTag(kTagPopup) || getChildByTag(kTagDialog)) return;
    const int tag = node->getTag();
    SoundManager* sound = SoundManager::GetInstance();
    switch (tag) {
        case kTagChangeName: {
            PopupLayer::playSESelect();
            PlayerInfo* p = player();
            const std::string typed = m_nameBox ? m_nameBox->getText() : "";
            // 0 means the name may be used; any other result is the number of the dialog that
            // tells the player why not.
            const int problem = other::nameProblem(typed, p ? p->getName() : std::string());
            if (problem != 0) {
                openDialog(problem, {}, nullptr);
                return;
            }
            // Kept in a field because the request is made later, by the popup's yes handler, which
            // takes no arguments.
            m_pendingName = other::newName(typed);
            if (ChangeNameDialogLayer* popup = ChangeNameDialogLayer::create(this, m_pendingName)) {
                popup->addClickYesHandler(this, callfunc_selector(SettingLayer::requestChangeUserName));
                popup->addCloseHandler(this, callfunc_selector(SettingLayer::onNameDialogClosed));
                addChild(popup, 2, kTagPopup);
                setButtonsEnabled(false);
                popup->animeIn();
            }
            return;
        }
        case kTagPushOn:
        case kTagPushOff: {
            const int wanted = tag == kTagPushOn ? kPushOn : kPushOff;
            // A tap on the state already set ends here, which spares a login request.
            if (m_settings->getPushNotification() == wanted) return;
            PopupLayer::playSESelect();
            // The old value is kept so that a failed login can bring it back. The row is redrawn
            // only after success, so until then it goes on showing the old state.
            m_pushBefore = m_settings->getPushNotification();
            m_settings->setPushNotification(wanted);
            hub()->setPushIdStatus(1);
            requestExistingUserLogin();
            return;
        }
        case kTagHyouiOn:
        case kTagHyouiOff:
            PopupLayer::playSESelect();
            m_settings->setIsHyouiConfirm(tag == kTagHyouiOn);
            // The redraw removes the very button whose callback is running; removeNow keeps that
            // button alive until the callback has returned.
            updateHyouiConfirmArea();
            return;
        case kTagSpeakerSe: sound->PlaySE(kSpeakerSound); return;
        case kTagSpeakerVoice:
            // Silences the channels first, so that repeated taps restart the sample instead of
            // laying voices over each other.
            for (int c = 0; c < kVoiceChannels; ++c) sound->StopVoice(c);
            sound->PlayVoice(kSampleVoiceSet, kSampleVoice, nullptr, nullptr, false);
            return;
        default: return;
    }
}

void SettingLayer::onNameDialogClosed() {
    // If an error dialog opened while the popup was leaving, the buttons stay off here and
    // onDialogClosed enables them.
    if (!getChildByTag(kTagDialog)) setButtonsEnabled(true);
}

void SettingLayer::requestChangeUserName() {
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestChangeUserName(this, callfuncO_selector(SettingLayer::endRequestChangeUserName),
                                                        m_pendingName);
}

void SettingLayer::endRequestChangeUserName(CCObject* reply) {
    if (!succeeded(reply)) {
        openDialog(0, {}, reply ? reply : nullptr);
        return;
    }
    // The local name changes only after the server has accepted the new one, so a refusal leaves
    // nothing to undo.
    if (PlayerInfo* p = player()) p->setName(m_pendingName);
    if (NameOkDialogLayer* note = NameOkDialogLayer::create(this, m_pendingName)) {
        // The question popup may still be leaving: the note takes the next free tag.
        if (CCNode* leaving = getChildByTag(kTagPopup)) leaving->setTag(kTagPopup + 10);
        note->addCloseHandler(this, callfunc_selector(SettingLayer::onNameDialogClosed));
        // With a leaving question moved to tag 14, tag 4 leads to the note, and the back key stays
        // blocked while the note is open.
        addChild(note, 2, kTagPopup);
        note->animeIn();
    } else {
        // Without a note there is no close handler to enable the buttons, so it is done here.
        setButtonsEnabled(true);
    }
}

// --- push notifications ---------------------------------------------------------------------------------------

void SettingLayer::requestExistingUserLogin() {
    setButtonsEnabled(false);
    // The login uses the id and password of the present user, or empty strings when there is none.
    UserInfo* user = hub()->getUserInfo();
    AmfLoader::sharedAmfLoader()->requestExistingUserLogin(this, callfuncO_selector(SettingLayer::endRequestExistingUserLogin),
                                                           user ? user->getPlayerId() : std::string(),
                                                           user ? user->getPassword() : std::string());
}

void SettingLayer::endRequestExistingUserLogin(CCObject* reply) {
    if (!succeeded(reply)) {
        // Puts the old choice back. The row needs no redraw, because it was not changed for the
        // request.
        m_settings->setPushNotification(m_pushBefore);
        openDialog(0, {}, reply);
        return;
    }
    auto* fresh = dynamic_cast<UserInfo*>(reply);
    // Only the session is taken over from the reply; the rest of the user held by the hub stays as
    // it was.
    if (UserInfo* user = hub()->getUserInfo(); user && fresh) user->setSession(fresh->getSession());
    updatePushNotificationArea();
    openDialog(kDialogPushChanged, {m_settings->getPushNotification() == kPushOn ? "ON" : "OFF"}, nullptr);
}

// --- volumes ---------------------------------------------------------------------------------------------------------

void SettingLayer::onSliderChanged(CCObject* sender, CCControlEvent) {
    auto* slider = dynamic_cast<CCControlSlider*>(sender);
    if (!slider) return;
    const float value = slider->getValue();
    SoundManager* sound = SoundManager::GetInstance();
    switch (slider->getTag()) {
        case kRowBgm: {
            m_settings->setVolumeBgm(value);
            sound->SetBGMVolume(value);
            // Music may not be playing when the volume is raised from zero, so it is started here,
            // through the main scene if there is one. At zero nothing is started.
            if (!sound->IsPlayBGM() && value > 0) {
                if (MainScene* scene = getMainScene())
                    scene->playBgm(kMenuMusic);
                else
                    sound->PlayBGM(kMenuMusic, true);
            }
            return;
        }
        case kRowSe:
            m_settings->setVolumeSe(value);
            sound->SetSEVolume(value);
            return;
        case kRowVoice:
            m_settings->setVolumeVoice(value);
            // SoundManager keeps the voice volume by channel, so the value is set on each of the
            // three.
            for (int c = 0; c < kVoiceChannels; ++c) sound->SetVoiceVolume(c, value);
            return;
        default: return;
    }
}

// --- dialogs and leaving -------------------------------------------------------------------------------------------

void SettingLayer::openDialog(int type, const std::vector<std::string>& args, CCObject* reply) {
    // Opens a message with the screen's buttons off until it is closed. Type 0 shows the error
    // carried by the reply, and only then is reply read; other types are dialog numbers, with or
    // without texts to fill in.
    setButtonsEnabled(false);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        // No dialog means no closing tap, so the buttons would otherwise stay off.
        setButtonsEnabled(true);
        return;
    }
    addChild(dialog, 3, kTagDialog);
    const SEL_CallFuncND close = callfuncND_selector(SettingLayer::onDialogClosed);
    if (type == 0)
        dialog->animeIn(dynamic_cast<ServerObject*>(reply), getMainScene(), this, close, close);
    else if (args.empty())
        dialog->animeIn(type, this, close, nullptr);
    else
        dialog->animeIn(type, args, this, close, nullptr);
}

void SettingLayer::onDialogClosed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // The tap comes from the dialog's own button, hence removeNow instead of a plain removal.
    removeNow(getChildByTag(kTagDialog));
    setButtonsEnabled(true);
}

void SettingLayer::onBackButtonCallBack(CCNode*, void* state) {
    if (!tapped(state)) return;
    PopupLayer::playSECancel();
    leave();
}

void SettingLayer::leave() { goTo(kScreenOther); }

// The back key is ignored while a name popup is open, goes to an open dialog so that the dialog
// handles it itself, and otherwise does the same as the return button.
void SettingLayer::onClickKeyBackCallBack() {
    if (getChildByTag(kTagPopup)) return;
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagDialog))) {
        dialog->keyBackClicked();
        return;
    }
    PopupLayer::playSECancel();
    leave();
}
