/*
 * Plays a popup through entrance, wait and exit scenes and turns a button press into a result for
 * its opener. The buttons and the message belong to the wait scene: endAnimeIn builds them and
 * animeOut takes them away. A positive press closes at once or, when player data was requested,
 * first runs two server requests in a row, the player's data and then the purchase check.
 * m_checking stays true through both requests and any error dialog, and holds off presses and the
 * back key until the check is settled.
 */
#include "ShopDialogTypeLayer.h"

#include "AmfLoader.h"
#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CommonFunctions.h"
#include "DialogFrame.h"
#include "DialogLayer.h"
#include "FriendDialogLayer.h"
#include "GameManager.h"
#include "MainLayer.h"
#include "PlayerInfo.h"
#include "ServerObject.h"
#include "TouchSpriteGroup.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "ShopDialogTypeLayer";
// Tags 201 to 210 are taken as buttons, so a group can use the indexes 0 to 9; other tags go to
// the base class.
constexpr int kLastButtonTag = 210;
constexpr int kSuccess = 10000;

// A reply that is no ServerObject gives −1. That is neither success nor a purchase refusal, so
// such a reply ends as a plain refusal with PassInt1 −1.
int statusOf(CCObject* reply) {
    auto* server = dynamic_cast<ServerObject*>(reply);
    return server ? server->getStatus() : -1;
}

}  // namespace

const char* const ShopDialogTypeLayer::BUTTON_OK = "png/button/btn_rgr_l002.png";
const char* const ShopDialogTypeLayer::BUTTON_CANCEL = "png/button/btn_rgr_l003.png";
const char* const ShopDialogTypeLayer::BUTTON_RETURN = "png/button/btn_rgr_l001.png";
const char* const ShopDialogTypeLayer::BUTTON_YES = "png/button/btn_rgr_l004.png";
const char* const ShopDialogTypeLayer::BUTTON_NO = "png/button/btn_rgr_l005.png";
const char* const ShopDialogTypeLayer::BUTTON_BUY = "png/button/btn_rgr_l050.png";
const char* const ShopDialogTypeLayer::BUTTON_REC = "png/button/btn_rgr_l051.png";
const char* const ShopDialogTypeLayer::BUTTON_EXP = "png/button/btn_rgr_l056.png";

bool ShopDialogTypeLayer::init() {
    if (!PopupLayer::init()) return false;
    createLayer();
    if (!getPlayer()) return false;
    setKeypadEnabled(true);
    m_messageItem.text = kDefaultMessage;
    m_messageItem.fontSize = m_fontSize;
    m_messageItem.alignment = static_cast<uint8_t>(m_alignment);
    return true;
}

void ShopDialogTypeLayer::createLayer() {
    // The player under its tag is the sign that the layer is built, so a repeated call adds no
    // second animation. A failed load shows as a null getPlayer, on which init fails.
    if (getPlayer()) return;
    if (CCFlashPlayer* player = CCFlashPlayer::create(kAnimation))
        addChild(player, 0, kTagPlayer);
    else
        CCLogError(kTag, "animation '%s' cannot be loaded", kAnimation);
}

CCFlashPlayer* ShopDialogTypeLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

// Only stores the text. The messages are created in endAnimeIn, so the text has to be set before
// the entrance ends.
void ShopDialogTypeLayer::setMessage(const std::string& text, float fontSize) {
    m_messageText = text;
    m_messageSet = true;
    m_fontSize = fontSize;
    m_alignment = 1;
    m_messageItem.text = text;
    m_messageItem.fontSize = fontSize;
    m_messageItem.alignment = 1;
}

void ShopDialogTypeLayer::showScene(int scene, const int* removed, const PopupChangeFlashImage* images) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The scene is switched first, because the tables name symbols of the scene being entered.
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    disableFlashObjects(player, removed);
    overlapFlashObjects(player, images);
}

void ShopDialogTypeLayer::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(ShopDialogTypeLayer::endAnimeIn));
    showScene(m_inScene, removeTagsIn(), overlapsIn());
}

void ShopDialogTypeLayer::endAnimeIn(CCNode* node) {
    // The popup may have begun to close during the entrance; going on would put live buttons on a
    // closing popup.
    if (isClosing()) return;
    showScene(m_waitScene, removeTagsWait(), overlapsWait());
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    removeChildIfAny(this, kTagButtons);
    TouchSpriteGroup* group = TouchSpriteGroup::create(kTagButtons);
    if (group && group->init(player, getBtnTouchPriorityIs(), overlapButtonTexturesWait(), kTagFirstButton, this,
                             callfuncND_selector(ShopDialogTypeLayer::onButtonGroupCallBack))) {
        group->setPositions(player, overlapButtonTagsWait());
        addChild(group, 1, kTagButtons);
    }
    createMessages(player, overlapMessageTagsWait(), overlapMessagesItemWait());
    PopupLayer::endAnimeIn(node);
}

void ShopDialogTypeLayer::onButtonGroupCallBack(CCNode* node, void* data) {
    // With the default m_cancelIndex of 0, tag 201 gives index 0 and cancels, while tag 202 gives
    // index 1 and is positive. Null data becomes −1, which is outside the button range.
    const int tag = data ? *static_cast<int*>(data) : -1;
    if (tag < kTagFirstButton || tag > kLastButtonTag) {
        PopupLayer::onButtonGroupCallBack(node, node);
        return;
    }
    // A check under way owns the popup: no second check, no close.
    if (m_checking || isClosing()) return;
    const int index = tag - kTagFirstButton;
    // Set before the server is asked, so Selected keeps the pressed index even after a refusal;
    // PassInt1 is what tells the two apart.
    setSelected(index);
    const bool cancel = index == m_cancelIndex;
    if (cancel)
        playSECancel();
    else
        playSESelect();
    if (cancel || !m_requestPlayerData) {
        closeBegin();
        return;
    }
    startCheck();
}

void ShopDialogTypeLayer::startCheck() {
    m_checking = true;
    if (auto* group = dynamic_cast<TouchSpriteGroup*>(getButtons())) group->setTouchDisable();
    AmfLoader::sharedAmfLoader()->requestGetPlayerData(
        this, callfuncO_selector(ShopDialogTypeLayer::endRequestGetPlayerData));
}

void ShopDialogTypeLayer::endRequestGetPlayerData(CCObject* reply) {
    if (!reply) {
        showNoReply();
        return;
    }
    if (statusOf(reply) != kSuccess) {
        showRefusal(reply, -1);
        return;
    }
    // The fresh data is stored before the second request goes out. The purchase check is sent even
    // if the reply is no PlayerInfo or there is no user to update.
    if (auto* player = dynamic_cast<PlayerInfo*>(reply))
        if (UserInfo* user = GameManager::sharedGameManager()->getUserInfo()) user->setPlayerInfo(player);
    AmfLoader::sharedAmfLoader()->requestBuyCheck(this, callfuncO_selector(ShopDialogTypeLayer::endRequestBuyCheck),
                                                  m_gemStoreId);
}

void ShopDialogTypeLayer::endRequestBuyCheck(CCObject* reply) {
    if (!reply) {
        showNoReply();
        return;
    }
    const int status = statusOf(reply);
    if (status != kSuccess) {
        showRefusal(reply, isPurchaseRefusal(status) ? -2 : -1);
        return;
    }
    m_checking = false;
    closeBegin();
}

void ShopDialogTypeLayer::removeButtons() {
    if (auto* group = dynamic_cast<TouchSpriteGroup*>(getButtons())) group->removeManagedNode();
    removeChildIfAny(this, kTagButtons);
}

// m_checking stays true while the dialog is up, so the back key cannot close the popup beneath it.
// Without a dialog there is nothing to wait for and the popup closes at once.
void ShopDialogTypeLayer::showRefusal(CCObject* reply, int passInt) {
    removeButtons();
    setPassInt1(passInt);
    removeChildIfAny(this, kTagErrorDialog);
    FriendDialogLayer* dialog = FriendDialogLayer::create(this);
    if (!dialog) {
        closeAfterRefusal();
        return;
    }
    addChild(dialog, kZErrorDialog, kTagErrorDialog);
    MainLayer* screen = searchMainLayer();
    dialog->animeIn(dynamic_cast<ServerObject*>(reply), screen ? screen->getMainScene() : nullptr, this,
                    callfuncND_selector(ShopDialogTypeLayer::closeErrorDialogByOK), nullptr);
}

void ShopDialogTypeLayer::closeErrorDialogByOK(CCNode*, void* data) {
    if (!DialogFrame::isTap(data)) return;
    playSECancel();
    if (auto* dialog = dynamic_cast<DialogFrame*>(getChildByTag(kTagErrorDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(ShopDialogTypeLayer::closeAfterRefusal));
        dynamic_cast<MessageDialog*>(dialog)->animeOut();
        return;
    }
    closeAfterRefusal();
}

void ShopDialogTypeLayer::closeAfterRefusal() {
    // Must be cleared before onCloseDialogCallBack runs: that method reads a set flag as a wish to
    // retry, and a refusal must not send the request again.
    m_checking = false;
    // The dialog's own close call is still on the stack: it goes at the next frame.
    runAction(CCCallFunc::create(this, callfunc_selector(ShopDialogTypeLayer::onCloseDialogCallBack)));
    closeBegin();
}

// m_checking is left set while the dialog is up, and here it also carries the retry:
// onCloseDialogCallBack finds it set and asks for the player's data again.
void ShopDialogTypeLayer::showNoReply() {
    removeButtons();
    removeChildIfAny(this, kTagErrorDialog);
    DialogLayer* dialog = DialogLayer::create(this);
    if (!dialog) {
        m_checking = false;
        closeBegin();
        return;
    }
    addChild(dialog, kZErrorDialog, kTagErrorDialog);
    MainLayer* screen = searchMainLayer();
    dialog->animeIn(nullptr, screen ? screen->getMainScene() : nullptr, this,
                    callfuncND_selector(ShopDialogTypeLayer::onCommunicationOk), nullptr);
}

void ShopDialogTypeLayer::onCommunicationOk(CCNode*, void* data) {
    if (!DialogFrame::isTap(data)) return;
    PopupLayer::playSECancel();
    if (auto* dialog = dynamic_cast<DialogLayer*>(getChildByTag(kTagErrorDialog))) {
        dialog->addCloseHandler(this, callfunc_selector(ShopDialogTypeLayer::onCloseDialogCallBack));
        dialog->animeOut();
    }
}

// Serves both dialogs. After a missing reply the check starts over from the player's data, even if
// it was the purchase check that went unanswered.
void ShopDialogTypeLayer::onCloseDialogCallBack() {
    const bool retry = m_checking && !isClosing();
    if (CCNode* dialog = getChildByTag(kTagErrorDialog))
        runAction(CCCallFunc::create(dialog, callfunc_selector(CCNode::removeFromParent)));
    // Goes straight to the request instead of startCheck: the flag is still set and the buttons
    // are already gone.
    if (retry)
        AmfLoader::sharedAmfLoader()->requestGetPlayerData(
            this, callfuncO_selector(ShopDialogTypeLayer::endRequestGetPlayerData));
}

void ShopDialogTypeLayer::onClickKeyBackCallBack() {
    if (m_checking || isClosing()) return;
    setSelected(-1);
    playSECancel();
    closeBegin();
}

void ShopDialogTypeLayer::animeOut() {
    if (m_outStarted) return;
    m_outStarted = true;
    PopupLayer::animeOut();
    // The group is a child of the popup, not of the animation, so the exit scene alone would leave
    // it standing.
    removeChildIfAny(this, kTagButtons);
    removeMessages();
    CCFlashPlayer* player = getPlayer();
    // Without an animation no end callback will come, so the exit is finished by hand.
    if (!player) {
        endAnimeOut(this);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(ShopDialogTypeLayer::endAnimeOut));
    showScene(m_outScene, removeTagsOut(), overlapsOut());
}

void ShopDialogTypeLayer::endAnimeOut(CCNode* node) { PopupLayer::endAnimeOut(node); }
