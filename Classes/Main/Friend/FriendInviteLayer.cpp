/*
 * Shows the invitation screen: entry of another player's code, the player's own code with its copy
 * and share buttons, and the state of the rewards. Entering the screen asks the server for the
 * invitation record, while update() holds the opening back until that reply is in and no dialog
 * stands open. continueIn() then shows the gem notices one after another before it opens the
 * screen and builds the rows. After a share, the same update() polls the platform for the outcome.
 * The touchable buttons are collected in m_buttons, so that they can be switched together around
 * requests and animations.
 */
#include "FriendInviteLayer.h"

#include <cstdio>

#include "AmfLoader.h"
#include "AppConfig.h"
#include "AppPlatform.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendListBase.h"
#include "FriendScreenDialog.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MessageManager.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "ServerObject.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "FriendInviteLayer";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr float kPressScale = 1.05f;
constexpr int kCentre = 1;
constexpr float kMargin = 20;
constexpr float kRewardFontSize = 28;
constexpr const char* kReturnPicture = "png/button/btn_return.png";
constexpr const char* kInputPicture = "png/button/btn_rgr_l023.png";
constexpr const char* kCopyPicture = "png/button/btn_rgr_l024.png";
constexpr const char* kLinePicture = "png/button/btn_l.png";
constexpr const char* kFacebookPicture = "png/button/btn_f.png";
// A code used once: what the player's record holds after an accepted entry.
constexpr const char* kUsedInvitation = "00000000";
constexpr int kFullInvitations = 10, kFullInvitationStep = 5;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// The state passed to a touch callback points to an int; a null state matches nothing.
bool isDown(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

// Null while there is no user record. The callers then show or send an empty code and leave out
// the entry row.
PlayerInfo* playerInfo() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

bool isWebAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

}  // namespace

FriendInviteLayer* FriendInviteLayer::create(MainScene* scene) {
    auto* layer = new FriendInviteLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool FriendInviteLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    // This player is not added to the screen. It is the source from which buildList() copies one
    // scene for each box.
    m_boxes = CCFlashPlayer::create(kBoxAnimation);
    if (!player || !m_boxes) {
        CCLogError(kTag, "animation '%s' or '%s' could not be loaded", kAnimation, kBoxAnimation);
        return false;
    }
    m_buttons = CCArray::create();
    m_dialog = FriendScreenDialog::create(this, kTagDialog, kZDialog);
    // An empty record stands in until the reply comes, so that there is something to read from the
    // start.
    m_info = InvitationInformation::create();
    addChild(player, 0, kTagPlayer);
    return true;
}

// Null until buildList() has run for the first time.
TouchListLayer* FriendInviteLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void FriendInviteLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

// --- texts ---------------------------------------------------------------------------------------------------------

bool FriendInviteLayer::entryShown(int level, const std::string& invitationId) {
    // Both conditions must hold. After an accepted entry the id holds kUsedInvitation, which is
    // not empty, so the next rebuild leaves the entry row out.
    return level <= kEntryLevelLimit && invitationId.empty();
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes; a space
// becomes %20, while letters, digits and - _ . ~ stay as they are.
std::string FriendInviteLayer::percentEncoded(const std::string& text) {
    std::string out;
    // The byte has to be unsigned: a negative char would be widened to an int with leading F
    // digits and no longer fit two hex digits.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
            continue;
        }
        // Room for the percent sign, two digits and the closing zero.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

std::string FriendInviteLayer::shareAddress(const std::string& code) {
    const AppConfig& config = AppConfig::shared();
    const std::string page = config.getString(kSharePageSetting);
    if (!isWebAddress(page)) return {};
    // Only the text is encoded. The page address is used as configured, so it must already end
    // where the text is to follow.
    return page + percentEncoded(config.getString(kShareLeadSetting) + code + config.getString(kShareTrailSetting));
}

std::string FriendInviteLayer::postText(const std::string& code) {
    std::string text = MessageDialog::getMessageByType(kDialogShareText);
    const std::size_t at = text.find("%s");
    // Only the first marker is replaced, and by plain search instead of printf formatting, so
    // other percent signs in the message do no harm. A message without the marker is returned
    // without the code.
    if (at != std::string::npos) text.replace(at, 2, code);
    return text;
}

std::string FriendInviteLayer::inviteRewardText(int remain) {
    MessageManager* messages = MessageManager::sharedMessageManager();
    if (remain == 0) return messages->getMessage("friend.received");
    // With 10 left the message names a step of 5; with 9 or any other number except 0 it names a
    // step of 1.
    const int step = remain == kFullInvitations ? kFullInvitationStep : 1;
    return messages->getMessage("friend.notreceive", {std::to_string(step), std::to_string(remain)});
}

std::string FriendInviteLayer::levelRewardText(int remain) {
    MessageManager* messages = MessageManager::sharedMessageManager();
    if (remain == 0) return messages->getMessage("friend.received");
    // The step is 1 here whatever remains; there is no special case for a full count.
    return messages->getMessage("friend.notreceive", {"1", std::to_string(remain)});
}

std::string FriendInviteLayer::enteredCode() const {
    // The text is cut here as well, so the code sent is limited even if the box has not yet
    // reported the end of editing.
    return m_editBox ? FontManager::subStr(m_editBox->getText(), kCodeLength) : std::string();
}

void FriendInviteLayer::editBoxEditingDidEnd(CCEditBox* editBox) {
    // Writes the shortened text back, so that the player sees what will be sent.
    if (editBox) editBox->setText(FontManager::subStr(editBox->getText(), kCodeLength).c_str());
}

void FriendInviteLayer::editBoxReturn(CCEditBox* editBox) { editBoxEditingDidEnd(editBox); }

// --- life ----------------------------------------------------------------------------------------------------------

void FriendInviteLayer::onEnter() {
    MainLayer::onEnter();
    // The flag is not cleared again, so entering this layer a second time does not repeat the
    // request.
    if (m_requested) return;
    m_requested = true;
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->checkProcInvitationCode(
        this, callfuncO_selector(FriendInviteLayer::endCheckProcInvitationCode), true);
}

void FriendInviteLayer::endCheckProcInvitationCode(CCObject* object) {
    auto* reply = dynamic_cast<InvitationInformation*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        // This record decides which notices continueIn() shows and what the reward boxes say.
        m_info = reply;
        if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation())
            news->setpresentbox(reply->getpresentbox_count());
    } else {
        // The boxes still build from an empty record.
        m_info = InvitationInformation::create();
        // The error dialog also delays the opening, since update() waits until no dialog is left.
        openError(dynamic_cast<ServerObject*>(object));
    }
    // Set after a failure too; otherwise the screen would never open.
    m_loaded = true;
}

void FriendInviteLayer::animeIn() {
    setButtonsEnabled(false);
    // The update stays scheduled after the opening, because it also watches for the result of a
    // share.
    scheduleUpdate();
}

void FriendInviteLayer::update(float) {
    if (m_posted) {
        const int status =
            m_shareTarget == kShareFacebook ? AppPlatform::getFacebookStatus() : AppPlatform::getTwitterStatus();
        // -1 busy, 0 nothing yet: keep asking.
        if (status == -1 || status == 0) return;
        // The flag and the platform's status are both cleared before the result is shown, so one
        // share is reported once and the next one does not read an old result.
        m_posted = false;
        m_shareTarget == kShareFacebook ? AppPlatform::resetFacebookStatus() : AppPlatform::resetTwitterStatus();
        setButtonsEnabled(true);
        // At this point 1 means shared; any other value is reported as a failure.
        openDialog(status == 1 ? kDialogShared : kDialogShareFailed, {}, nullptr, false);
        return;
    }
    // Until the share is posted this is all that update() does: once the opening has begun, each
    // frame returns here.
    if (m_in || !m_loaded || getChildByTag(kTagDialog)) return;
    m_in = true;
    continueIn();
}

// Runs as a chain: each notice names this method as its OK callback, and its flag makes the next
// call pass on to the following step. With no gems for entered codes but 5 for level 20, the first
// call opens the level notice and the second, after OK, opens the screen.
void FriendInviteLayer::continueIn() {
    if (!m_gemShown && m_info && m_info->getaddgem_use() != 0) {
        m_gemShown = true;
        openDialog(kDialogExtraGem, {std::to_string(m_info->getcount_input()), std::to_string(m_info->getaddgem_use())},
                   callfunc_selector(FriendInviteLayer::continueIn), false);
        return;
    }
    if (!m_levelShown && m_info && m_info->getaddgem_level20() != 0) {
        m_levelShown = true;
        openDialog(kDialogLevel20,
                   {std::to_string(m_info->getcount_level20()), std::to_string(m_info->getaddgem_level20())},
                   callfunc_selector(FriendInviteLayer::continueIn), false);
        return;
    }
    if (m_listShown) return;
    m_listShown = true;
    // The callback is registered before the scene starts, so that its end leads to endAnimeIn().
    if (CCFlashPlayer* player = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)))
        player->setEndCallbackOnce(this, callfuncN_selector(FriendInviteLayer::endAnimeIn));
    showScene(kSceneIn);
    // The rows are built while the opening plays, but their buttons become usable only when
    // endAnimeIn() switches them on.
    buildList();
}

void FriendInviteLayer::endAnimeIn(CCNode*) {
    showScene(kSceneWait);
    setButtonsEnabled(true);
}

void FriendInviteLayer::animeOut() {
    setButtonsEnabled(false);
    // Ends text entry first, so the input does not stay open over a screen that is leaving.
    if (m_editBox && m_editBox->isEditing()) m_editBox->endEditing();
    showScene(kSceneOut);
}

void FriendInviteLayer::endAnimeOut(CCNode*) {}

void FriendInviteLayer::onClickKeyBackCallBack() {
    // While a dialog is open the back key does not leave the screen.
    if (getChildByTag(kTagDialog)) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(friendlists::kMenuScreen);
}

// The return button is touchable only in the waiting scene. The old one is taken away on each
// scene change and a new one is made when that scene begins; in the other scenes the player just
// shows its picture.
void FriendInviteLayer::showScene(int scene) {
    auto* player = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer));
    if (!player) return;
    // Counting down keeps the remaining indexes right when an element is removed.
    for (unsigned int i = m_buttons->count(); i-- > 0;)
        if (auto* n = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i)); n && n->getTag() == kTagReturn) {
            // Detached from its parent first, while the array's reference still keeps the node
            // alive.
            n->removeFromParentAndCleanup(true);
            m_buttons->removeObjectAtIndex(i);
        }
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    if (scene != kSceneWait) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        return;
    }
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolReturn, kReturnPicture, this, callfuncND_selector(FriendInviteLayer::onReturn), kTagReturn,
            getPartsTouchPriority(3), kPressScale))
        m_buttons->addObject(back);
}

// --- the boxes -------------------------------------------------------------------------------------------------------

TouchSprite* FriendInviteLayer::boxRow(CCFlashPlayer* box) {
    CCNode* base = box->getObjectFromIndex(0);
    // The list needs a row with a real size. It is taken from the box's first object, or assumed
    // to be 600 by 120 when there is none.
    const CCSize size = base ? base->boundingBox().size : CCSize(600, 120);
    TouchSprite* row = TouchSprite::create(size, nullptr, nullptr, 0, 1.0f);
    if (!row) return nullptr;
    // The row is only a container; presses are meant for the buttons inside the box.
    row->setTouchDisable();
    // Puts the box's origin in the middle of the row, at (300, 60) for the assumed size.
    box->setPosition(CCPoint(size.width / 2, size.height / 2));
    row->addChild(box);
    return row;
}

CCFlashPlayer* FriendInviteLayer::rewardBox(int scene, const std::string& text) {
    // The notice comes from the shared parts animation and the other boxes from this screen's own,
    // so only the notice still needs its scene selected afterwards.
    CCFlashPlayer* box = scene == kNoticeScene ? CCFlashPlayer::create(FlashManager::kPartsAnimation)
                                               : m_boxes->copySceneWithIndex(scene);
    if (!box) return nullptr;
    if (scene == kNoticeScene) box->setSceneForIndex(kNoticeScene);
    CCNode* anchor = box->getObjectFromIndex(2);
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), kRewardFont, kRewardFontSize);
    // A box without its text is still shown when the label or its placeholder is missing.
    if (!label || !anchor) return box;
    label->setHorizontalAlignment(CCTextAlignment::Left);
    label->setDimensions(CCSize(label->getContentSize().width + 40, 0));
    label->setColor(kWhite);
    label->setAnchorPoint(CCPoint(0, 1));
    const CCRect place = anchor->boundingBox();
    // With the anchor at the label's top left corner, this lines it up with the placeholder's top
    // left, and longer text grows downwards.
    label->setPosition(CCPoint(place.getMinX(), place.getMaxY()));
    box->addChild(label, 1);
    return box;
}

// Runs for the opening and again after an accepted code. The list itself is created once and kept;
// its rows are made anew each time, in the order entry, own code, rewards and notice.
void FriendInviteLayer::buildList() {
    TouchListLayer* list = getList();
    if (!list) {
        list = TouchListLayer::create(this);
        if (!list) return;
        list->setMargin(kMargin);
        list->setListRect(CCRect(10, 160, 620, 750));
        list->setMaskTouchPriority(getPartsTouchPriority(2));
        addChild(list, 1, kTagList);
    }
    // The buttons of the previous rows leave m_buttons before new ones join, or switching the
    // buttons would still reach rows that are gone. The return button is not part of a row and
    // stays.
    for (int tag : {kTagInput, kTagCopy, kTagLine, kTagFacebook})
        for (unsigned int i = m_buttons->count(); i-- > 0;)
            if (auto* b = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i)); b && b->getTag() == tag)
                m_buttons->removeObjectAtIndex(i);
    // The old box belonged to a replaced row, and a new one is made only if the entry row is shown
    // again.
    m_editBox = nullptr;
    CCArray* rows = CCArray::create();
    FontManager* fonts = FontManager::sharedFontManager();
    PlayerInfo* player = playerInfo();
    auto addBoxButton = [&](CCFlashPlayer* box, int symbol, const char* picture, int tag) {
        if (TouchSprite* b = flash()->addTouchSpriteToFlashSprite(box, symbol, picture, this,
                                                                  callfuncND_selector(FriendInviteLayer::onButton), tag,
                                                                  getPartsTouchPriority(1), kPressScale))
            m_buttons->addObject(b);
    };
    if (player && entryShown(player->getLevel(), player->getinvitation_id()))
        if (CCFlashPlayer* box = m_boxes->copySceneWithIndex(kEntryScene)) {
            m_editBox = flash()->createEditBox(box, 1, EditBoxInputMode::SingleLine, KeyboardReturnType::Done);
            if (m_editBox) {
                m_editBox->setFont(FontManager::getTTFFontFile(FontManager::kTTFFontSystem).c_str(), 28);
                m_editBox->setFontColor(ccBLACK);
                m_editBox->setPlaceHolder(MessageManager::sharedMessageManager()->getMessage("friend.inviteplaceholder").c_str());
                m_editBox->setTouchPriority(getPartsTouchPriority(1));
                m_editBox->setDelegate(this);
            }
            // The button is added even if the edit box could not be created; enteredCode() then
            // yields an empty text.
            addBoxButton(box, 2, kInputPicture, kTagInput);
            if (TouchSprite* row = boxRow(box)) rows->addObject(row);
        }
    if (CCFlashPlayer* box = m_boxes->copySceneWithIndex(kOwnCodeScene)) {
        fonts->setTTFontToFlash(box, 1, player ? player->getInvitationCode() : std::string(),
                                FontManager::kTTFFontChiauHei, 28, kWhite, kCentre, kTagCode, 0);
        addBoxButton(box, 2, kCopyPicture, kTagCopy);
        addBoxButton(box, 3, kLinePicture, kTagLine);
        addBoxButton(box, 4, kFacebookPicture, kTagFacebook);
        if (TouchSprite* row = boxRow(box)) rows->addObject(row);
    }
    // Without a record the remaining counts are 0, which the texts below present as already
    // received.
    const int remain = m_info ? m_info->getremain() : 0;
    const int remainLevel = m_info ? m_info->getremain_level20() : 0;
    // A box that could not be made is skipped, and the others keep their order.
    for (CCFlashPlayer* box : {rewardBox(kInviteRewardScene, inviteRewardText(remain)),
                               rewardBox(kLevelRewardScene, levelRewardText(remainLevel)),
                               rewardBox(kNoticeScene, MessageManager::sharedMessageManager()->getMessage("friend.warning"))})
        if (box)
            if (TouchSprite* row = boxRow(box)) rows->addObject(row);
    list->refresh(rows, true);
}

// --- buttons -------------------------------------------------------------------------------------------------------

void FriendInviteLayer::onReturn(CCNode*, void* state) {
    if (isDown(state)) {
        setButtonsEnabled(false);
        return;
    }
    // A tap takes the same way out as the back key, with its check for an open dialog.
    if (DialogFrame::isTap(state)) onClickKeyBackCallBack();
}

void FriendInviteLayer::onButton(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node || getChildByTag(kTagDialog)) return;
    PlayerInfo* player = playerInfo();
    // Read at the moment of the tap, so it follows the current player record.
    const std::string code = player ? player->getInvitationCode() : std::string();
    switch (node->getTag()) {
        case kTagInput:
            PopupLayer::playSESelect();
            // Editing is ended before enteredCode() reads the box for the request.
            if (m_editBox && m_editBox->isEditing()) m_editBox->endEditing();
            setButtonsEnabled(false);
            AmfLoader::sharedAmfLoader()->procInvitationCode(
                this, callfuncO_selector(FriendInviteLayer::endProcInvitationCode), enteredCode());
            return;
        case kTagCopy:
            PopupLayer::playSESelect();
            AppPlatform::copyClipboard(code);
            return;
        case kTagLine: {
            PopupLayer::playSESelect();
            const std::string address = shareAddress(code);
            if (address.empty()) {
                CCLog("%s: no share page is set: nothing opened", kTag);
                return;
            }
            AppPlatform::openURL(address);
            return;
        }
        case kTagFacebook:
            PopupLayer::playSESelect();
            // Remembered because postShare() runs only after the dialog is confirmed, and update()
            // later needs to know which service to poll.
            m_shareTarget = kShareFacebook;
            openDialog(kDialogFacebook, {}, callfunc_selector(FriendInviteLayer::postShare), true);
            return;
        default: return;
    }
}

void FriendInviteLayer::postShare() {
    PlayerInfo* player = playerInfo();
    const std::string text = postText(player ? player->getInvitationCode() : std::string());
    setButtonsEnabled(false);
    if (m_shareTarget == kShareFacebook)
        AppPlatform::postFacebook(text);
    else
        AppPlatform::postTweet(text);
    // From here on update() asks for the outcome each frame and switches the buttons back on when
    // there is one.
    m_posted = true;
}

void FriendInviteLayer::endProcInvitationCode(CCObject* object) {
    setButtonsEnabled(true);
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (!reply || reply->getStatus() != ServerObject::kStatusCodeSuccess) {
        openError(reply);
        return;
    }
    // Marks the local record at once, without loading the player's data again, so that
    // entryShown() turns false.
    if (PlayerInfo* player = playerInfo()) player->setinvitation_id(kUsedInvitation);
    // The home screen asks for its news again.
    GameManager::sharedGameManager()->setPrevNewInfoTime(0);
    // The entry row stays visible behind this dialog; entered() rebuilds the list only when it is
    // confirmed.
    openDialog(kDialogEntered, {}, callfunc_selector(FriendInviteLayer::entered), false);
}

void FriendInviteLayer::entered() { buildList(); }

// --- dialogs ---------------------------------------------------------------------------------------------------------

void FriendInviteLayer::openDialog(int type, const std::vector<std::string>& args, SEL_CallFunc afterOk, bool confirm) {
    m_dialog->open(type, args, afterOk, confirm);
}

// The reply may be null here, when the answer was missing or of another class.
void FriendInviteLayer::openError(ServerObject* reply) { m_dialog->openError(reply, getMainScene(), nullptr, false); }
