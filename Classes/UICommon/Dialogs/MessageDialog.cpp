/*
 * Opens one kind of popup from several sources: a numbered text, a literal text, a text with
 * arguments, or a server reply. Each animeIn form reduces its input to a type, a target and up to
 * two callbacks, which open stores before playing the in scene. sceneShown then rebuilds text and
 * buttons for each scene from that stored state. A second callback means a Yes and No pair, none
 * means a single OK. Taps and the back key both reach the stored callbacks, and animeOut leads to
 * closed once the out scene has played.
 */
#include "MessageDialog.h"

#include <cstdio>

#include "AppPlatform.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCTransitionFade.h"
#include "CCValue.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FriendInfo.h"
#include "FriendUtil.h"
#include "MainLayer.h"
#include "MainScene.h"
#include "MessageManager.h"
#include "ServerObject.h"
#include "SoundManager.h"
#include "TitleScene.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace {

constexpr int kCloseSound = 8;
// Used when no title scene was kept and backToTitle replaces the scene itself.
constexpr float kTitleFadeSeconds = 0.5f;
// The friend-request confirmation's list of one row.
constexpr float kFriendRowPressScale = 1.05f;
constexpr float kFriendListMargin = 20;
// Origin and size: the list spans x 10 to 630 and y 160 to 910.
const CCRect kFriendListRect(10, 160, 620, 750);

}  // namespace

// Type 7 is looked up as "007", while 1234 keeps its four digits. A missing file or entry gives an
// empty string, so the dialog still opens, without a text.
std::string MessageDialog::getMessageByType(int type) {
    CCDictionary* texts = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(kDialogTextFile);
    if (!texts) return {};
    char key[16];
    std::snprintf(key, sizeof key, "%03d", type);
    auto* text = dynamic_cast<CCString*>(texts->objectForKey(std::string(key)));
    return text ? text->getString() : std::string();
}

bool MessageDialog::initMessageDialog(CCNode* parent) { return initMessageDialog(parent, priorityBelow(parent), true); }

// The parent is only remembered here; the caller adds the dialog to a node itself.
bool MessageDialog::initMessageDialog(CCNode* parent, int touchPriority, bool backKey) {
    m_parent = parent;
    return initFrame(kAnimation, touchPriority, backKey);
}

std::string MessageDialog::getMessage(int type) const {
    return type == kDialogLiteral ? m_literalText : getMessageByType(type);
}

// The two types differ in the form with arguments: the text shown is the filled literal, while the
// trace names the numbered text it came from. The fields are set before playIn because the in
// scene is filled during that call.
void MessageDialog::open(int type, int tracedType, CCObject* target, SEL_CallFuncND okCallback,
                         SEL_CallFuncND noCallback) {
    m_messageType = type;
    m_target = target;
    m_okCallback = okCallback;
    m_noCallback = noCallback;
    playIn(tracedType);
}

void MessageDialog::animeIn(int type, CCObject* target, SEL_CallFuncND okCallback, SEL_CallFuncND noCallback) {
    open(type, type, target, okCallback, noCallback);
}

void MessageDialog::animeIn(const std::string& text, CCObject* target, SEL_CallFuncND okCallback,
                            SEL_CallFuncND noCallback) {
    m_literalText = text;
    open(kDialogLiteral, kDialogLiteral, target, okCallback, noCallback);
}

void MessageDialog::animeIn(int type, const std::vector<std::string>& args, CCObject* target,
                            SEL_CallFuncND okCallback, SEL_CallFuncND noCallback) {
    // getMessage runs before the assignment, so with kDialogLiteral as the type the previous
    // literal text serves as the template.
    m_literalText = MessageManager::fillPlaceholders(getMessage(type), args);
    open(kDialogLiteral, type, target, okCallback, noCallback);
}

// Always opens with one OK button. For a reply whose status has a reaction, the dialog's own
// method replaces the caller's callback; other statuses keep it. Without a reply the default
// no-reply text is shown and secondCallback, if given, takes the place of callback; with a reply
// secondCallback is not used.
void MessageDialog::animeIn(ServerObject* reply, MainScene* scene, CCObject* target, SEL_CallFuncND callback,
                            SEL_CallFuncND secondCallback) {
    CCObject* okTarget = target;
    SEL_CallFuncND ok = callback;
    bool toTitle = false;
    if (reply) {
        // The raw message decides: when it is empty, the general error text stands in for it.
        m_literalText = reply->getRawMessage().empty()
                            ? ServerObject::getDefaultMessage(ServerObject::kStatusCodeError)
                            : reply->getMessage();
        if (SEL_CallFuncND reaction = getCallFuncByStatusCode(reply->getStatus())) {
            // The reaction is a member of this class, so the target has to change together with
            // the callback.
            okTarget = this;
            ok = reaction;
            toTitle = reaction == callfuncND_selector(MessageDialog::backToTitle);
        }
    } else {
        m_literalText = ServerObject::getDefaultMessage(ServerObject::kStatusCodeNoReplyObject);
        if (secondCallback) ok = secondCallback;
    }
    if (scene) keepReplyScene(scene, toTitle);
    open(kDialogLiteral, kDialogLiteral, okTarget, ok, nullptr);
}

// The question is opened first and stays usable if the list cannot be made. The friend must be
// stored before createFriendList, which reads it.
void MessageDialog::animeInSendConfirm(FriendInfo* friendInfo, CCObject* target, SEL_CallFuncND yesCallback,
                                       SEL_CallFuncND noCallback) {
    m_friend = friendInfo;
    animeIn(kDialogFriendRequest, target, yesCallback, noCallback);
    TouchListLayer* list = createFriendList();
    if (!list) return;
    addChild(list, 1, kTagFriendList);
    list->animeIn(nullptr, nullptr);
}

// Builds a touch list holding one row, the friend's panel, which has no target or callback and so
// reports no taps. Returns null without a panel or a list.
TouchListLayer* MessageDialog::createFriendList() {
    CCFlashPlayer* panel = FriendUtil::createFriendList(1, m_friend.get(), true);
    if (!panel) {
        CCLogError("MessageDialog", "friend request confirmation: no panel for the friend (%s), no list shown",
                   m_friend ? "no panel animation" : "no friend");
        return nullptr;
    }
    TouchListLayer* list = TouchListLayer::create();
    if (!list) return nullptr;
    CCArray* rows = CCArray::create();
    rows->addObject(TouchSprite::create(panel, nullptr, nullptr, 0, kFriendRowPressScale));
    list->setButtons(rows);
    list->setMargin(kFriendListMargin);
    list->setListRect(kFriendListRect);
    return list;
}

TouchListLayer* MessageDialog::friendList() {
    return dynamic_cast<TouchListLayer*>(getChildByTag(kTagFriendList));
}

// Does nothing before the first opening or after closing has finished. The friend list is animated
// out only by the call that really starts the closing, so repeated calls do not restart it.
void MessageDialog::animeOut() {
    if (getStatus() != kStatusOpen) return;
    if (playOut())
        if (TouchListLayer* list = friendList()) list->animeOut(nullptr, nullptr);
}

// The friend list goes before finishClosing, because the close handler run there may remove the
// dialog itself.
void MessageDialog::closed() {
    m_titleScene = nullptr;
    if (TouchListLayer* list = friendList()) list->removeFromParentAndCleanup(true);
    finishClosing();
}

// Runs for the in, wait and out scenes alike. First the symbols of the unused layout are removed
// and the text is written; then the wait scene gets touchable buttons, while the moving scenes get
// plain pictures in the same symbols.
void MessageDialog::sceneShown(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    // The no callback alone selects the layout: null keeps the centre OK symbol, anything else
    // keeps the Yes and No symbols.
    const bool twoButtons = m_noCallback != nullptr;
    if (twoButtons) {
        flash->removeFlashSprite(player, getCenterOkButtonIndex());
    } else {
        flash->removeFlashSprite(player, getOkButtonIndex());
        flash->removeFlashSprite(player, getCancelButtonIndex());
    }
    putMessage(player, getMessageIndex(), getMessage(m_messageType), messageFontSize());

    struct Button {
        int symbol;
        const std::string& image;
        SEL_CallFuncND callback;
        int tag;
    };
    const std::vector<Button> buttons =
        twoButtons ? std::vector<Button>{{getOkButtonIndex(), m_yesImage, m_okCallback, kTagYes},
                                         {getCancelButtonIndex(), m_noImage, m_noCallback, kTagNo}}
                   : std::vector<Button>{{getCenterOkButtonIndex(), m_okImage, m_okCallback, kTagOk}};
    if (scene == getWaitAnimeIndex()) {
        // One below the dialog's own number, so a button is asked for a touch before the dialog
        // claims it: a dialog at −20 has buttons at −21.
        const int priority = getTouchPriority() - 1;
        for (const Button& b : buttons) {
            auto* symbol = FlashSymbol::as<CCFlashSprite>(player, b.symbol, "MessageDialog");
            TouchSprite* button =
                MainLayer::createButtonForTouch(symbol, b.image, m_target, b.callback, b.tag, priority);
            // A button that cannot be made is left out; the others are still added.
            if (!button) continue;
            player->addChild(button);
            waitButtonAdded(button);
        }
        waitSceneFilled();
        return;
    }
    // Takes the live buttons off the player before the pictures are set, so they cannot be tapped
    // during the in and out scenes.
    for (int tag = kTagOk; tag <= kMessageTag; ++tag)
        if (CCNode* child = player->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
    // Called right after the removal, so a subclass that collected the buttons in waitButtonAdded
    // can drop them as well.
    waitButtonsRemoved();
    for (const Button& b : buttons)
        MainLayer::setButtonForDisplay(FlashSymbol::as<CCFlashSprite>(player, b.symbol, "MessageDialog"), b.image);
}

// Null means that the status has no reaction of its own and the caller's callback stays in force.
SEL_CallFuncND MessageDialog::getCallFuncByStatusCode(int status) {
    switch (status) {
        case ServerObject::kStatusCodeToTitle20000:
        case ServerObject::kStatusCodeToTitle20003:
        case ServerObject::kStatusCodeToTitle20004:
        case ServerObject::kStatusCodeToTitle30002:
        case ServerObject::kStatusCodeToTitle30004:
            return callfuncND_selector(MessageDialog::backToTitle);
        case ServerObject::kStatusCodeAppUpdateNeeded:
            return callfuncND_selector(MessageDialog::goToAppStore);
        default:
            return nullptr;
    }
}

// Both the back key and the OK button can arrive here; the isClosing test lets just the first one
// through. A kept title scene is asked to make the change itself, otherwise the title replaces the
// running scene with a fade.
void MessageDialog::backToTitle(CCNode*, void* state) {
    if (!isTap(state) || isClosing()) return;
    // The dialog goes with the scene it leaves; the back key must not start the change again.
    leaveWithScene();
    SoundManager::GetInstance()->PlaySE(kCloseSound, false, false);
    if (m_titleScene) {
        m_titleScene->prepareChangeScene(MainScene::kSceneTitle);
        return;
    }
    if (CCScene* title = TitleScene::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kTitleFadeSeconds, title));
}

// Does not close the dialog: the button is enabled again so that it can be tapped once more on
// return. The node may be null when the back key was used, hence the checked cast.
void MessageDialog::goToAppStore(CCNode* node, void* state) {
    if (!isTap(state)) return;
    SoundManager::GetInstance()->PlaySE(kCloseSound, false, false);
    AppPlatform::openReview();
    if (auto* button = dynamic_cast<TouchSprite*>(node)) button->setTouchEnable();
}

// Acts as a tap on No, or on OK when there is no No. It is ignored before the first opening, when
// no target is set, and from the start of closing until the next opening.
void MessageDialog::keyBackClicked() {
    if (isClosing() || !m_target) return;
    CCFlashPlayer* player = getPlayer();
    SEL_CallFuncND callback = m_noCallback ? m_noCallback : m_okCallback;
    if (!callback) return;
    // May be null, for instance while no live button is on the player; the callback is still
    // called, with a null node.
    CCNode* button = player ? player->getChildByTag(m_noCallback ? kTagNo : kTagOk) : nullptr;
    // The callbacks test the state through isTap, so the key passes a pointer to the tap value; a
    // member keeps that pointer valid as long as the dialog lives.
    m_backKeyState = kTapState;
    (m_target->*callback)(button, &m_backKeyState);
}
