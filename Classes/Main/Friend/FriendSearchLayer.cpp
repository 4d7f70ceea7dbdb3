/*
 * Looks up a player by the typed ID and, after a confirmation, sends that player a friend request.
 * onSearch() asks the server, endGetOtherPlayer() keeps the result in m_found and opens the
 * confirmation, and its OK leads to sendRequest() and endSendFriendRequest(). The buttons stay
 * disabled from the press until a dialog's follow-up or a successful reply enables them, so no
 * second request starts in between. The return button is rebuilt by showScene() and is touchable
 * only in the wait scene.
 */
#include "FriendSearchLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendInfos.h"
#include "FriendListBase.h"
#include "FriendScreenDialog.h"
#include "GameManager.h"
#include "MainScene.h"
#include "ServerObject.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {
constexpr const char* kTag = "FriendSearchLayer";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr float kPressScale = 1.05f;
constexpr int kCentre = 1;
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
// In this state the button handlers only disable the buttons and return; they act on a call whose
// state DialogFrame::isTap accepts. A null state gives false.
bool isDown(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased; }

std::string ownId() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerId() : std::string();
}
}  // namespace

FriendSearchLayer* FriendSearchLayer::create(MainScene* scene) {
    auto* layer = new FriendSearchLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    // The layer still holds the reference from new, as autorelease is reached only on success;
    // without this release a failed init would leak it.
    layer->release();
    return nullptr;
}

bool FriendSearchLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    CCFlashPlayer* box = CCFlashPlayer::create(kBoxAnimation);
    // Both animations are checked before anything is attached to the layer, so a failure leaves no
    // half-built screen behind.
    if (!player || !box) {
        CCLogError(kTag, "animation '%s' or '%s' could not be loaded", kAnimation, kBoxAnimation);
        return false;
    }
    m_buttons = CCArray::create();
    m_dialog = FriendScreenDialog::create(this, kTagDialog, kZDialog);
    addChild(player, 0, kTagPlayer);
    // The search box stands in the middle of the list's rectangle.
    CCLayer* holder = CCLayer::create();
    addChild(holder, kZHolder, kTagHolder);
    box->setSceneForIndex(kBoxScene);
    // The centre of the holder rectangle: x is 20 + 600 / 2 = 320 and y is 160 + 750 / 2 = 535.
    box->setPosition(CCPoint(kHolderLeft + kHolderWidth / 2, kHolderBottom + kHolderHeight / 2));
    holder->addChild(box);
    m_box = box;
    FontManager::sharedFontManager()->setTTFontToFlash(box, kBoxSymbolOwnId, ownId(), FontManager::kTTFFontChiauHei,
                                                       34, kWhite, kCentre, kTagOwnId, 0);
    if (TouchSprite* search = flash()->addTouchSpriteToFlashSprite(
            box, kBoxSymbolSearch, kSearchPicture, this, callfuncND_selector(FriendSearchLayer::onSearch), kTagSearch,
            getPartsTouchPriority(1), kPressScale))
        m_buttons->addObject(search);
    m_editBox = flash()->createEditBox(box, kBoxSymbolEntry, EditBoxInputMode::SingleLine, KeyboardReturnType::Done);
    // The edit box may be missing; the other methods check for that too, and searchedId() then
    // returns an empty string.
    if (m_editBox) {
        m_editBox->setFont(FontManager::getTTFFontFile(FontManager::kTTFFontSystem).c_str(), 28);
        m_editBox->setFontColor(ccBLACK);
        m_editBox->setPlaceHolder(kPlaceholder);
        m_editBox->setTouchPriority(getPartsTouchPriority(1));
        m_editBox->setDelegate(this);
    }
    return true;
}

CCFlashPlayer* FriendSearchLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void FriendSearchLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

void FriendSearchLayer::animeIn() {
    setButtonsEnabled(false);
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(FriendSearchLayer::endAnimeIn));
    showScene(kSceneIn);
}

void FriendSearchLayer::endAnimeIn(CCNode*) {
    // The wait scene comes first because it creates the return button, which the next line then
    // enables together with the search button.
    showScene(kSceneWait);
    setButtonsEnabled(true);
}

void FriendSearchLayer::animeOut() {
    setButtonsEnabled(false);
    // An entry still being edited is ended here, so that the keyboard does not stay open over the
    // leaving screen.
    if (m_editBox && m_editBox->isEditing()) m_editBox->endEditing();
    showScene(kSceneOut);
}

void FriendSearchLayer::endAnimeOut(CCNode*) {}

void FriendSearchLayer::showScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Drops the return button of the previous scene from both its parent and the array, so that
    // showing the wait scene twice does not stack two of them. Counting down keeps the remaining
    // indexes valid after a removal: with two entries it visits 1, then 0.
    for (unsigned int i = m_buttons->count(); i-- > 0;)
        if (auto* n = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i)); n && n->getTag() == kTagReturn) {
            n->removeFromParentAndCleanup(true);
            m_buttons->removeObjectAtIndex(i);
        }
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // The in and out scenes get only the button's picture, with no touch sprite, so a tap cannot
    // leave the screen while it is moving.
    if (scene != kSceneWait) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        return;
    }
    if (TouchSprite* back = flash()->addTouchSpriteToFlashSprite(
            player, kSymbolReturn, kReturnPicture, this, callfuncND_selector(FriendSearchLayer::onReturn), kTagReturn,
            getPartsTouchPriority(3), kPressScale))
        m_buttons->addObject(back);
}

// --- the entry box ---------------------------------------------------------------------------------------------------

std::string FriendSearchLayer::searchedId() const {
    return m_editBox ? FontManager::subStr(m_editBox->getText(), kIdLength) : std::string();
}

void FriendSearchLayer::editBoxEditingDidEnd(CCEditBox* editBox) {
    // Writes the cut text back so that the box shows what will be searched for: ten typed digits
    // 1234567890 become 123456789. searchedId() makes the same cut itself and does not depend on
    // this having run.
    if (editBox) editBox->setText(FontManager::subStr(editBox->getText(), kIdLength).c_str());
}

void FriendSearchLayer::editBoxReturn(CCEditBox* editBox) { editBoxEditingDidEnd(editBox); }

// --- buttons and replies -------------------------------------------------------------------------------------------

void FriendSearchLayer::onReturn(CCNode*, void* state) {
    if (isDown(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (DialogFrame::isTap(state)) onClickKeyBackCallBack();
}

// Shared by the back key and the return button. While a dialog is open it does nothing, so the
// screen cannot change underneath the dialog.
void FriendSearchLayer::onClickKeyBackCallBack() {
    if (m_dialog->isOpen()) return;
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(friendlists::kMenuScreen);
}

void FriendSearchLayer::onSearch(CCNode*, void* state) {
    if (isDown(state)) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSESelect();
    if (m_editBox && m_editBox->isEditing()) m_editBox->endEditing();
    // Stays off across the request and the dialog that follows it; enableButtons() or a successful
    // endSendFriendRequest() ends this.
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestGetOtherPlayer(this, callfuncO_selector(FriendSearchLayer::endGetOtherPlayer),
                                                        searchedId());
}

void FriendSearchLayer::endGetOtherPlayer(CCObject* object) {
    auto* reply = dynamic_cast<FriendInfos*>(object);
    CCArray* players = reply ? reply->getFriends() : nullptr;
    FriendInfo* found = players && players->count() > 0 ? dynamic_cast<FriendInfo*>(players->objectAtIndex(0)) : nullptr;
    // A successful reply without a player counts as a failure as well: with zero entries found is
    // null and the error dialog opens.
    if (!reply || reply->getStatus() != ServerObject::kStatusCodeSuccess || !found) {
        showError(dynamic_cast<ServerObject*>(object));
        return;
    }
    // Kept in a member because the reply may be gone by the time the confirmation is answered and
    // sendRequest() needs the ID.
    m_found = found;
    m_dialog->openSendConfirm(found, callfunc_selector(FriendSearchLayer::sendRequest),
                              callfunc_selector(FriendSearchLayer::enableButtons));
}

void FriendSearchLayer::showError(ServerObject* reply) {
    m_dialog->openError(reply, getMainScene(), callfunc_selector(FriendSearchLayer::enableButtons), false);
}

// The dialog slot calls members without arguments, so this wraps setButtonsEnabled(true) for it.
void FriendSearchLayer::enableButtons() { setButtonsEnabled(true); }

void FriendSearchLayer::sendRequest() {
    if (!m_found) {
        setButtonsEnabled(true);
        return;
    }
    PopupLayer::playSESelect();
    AmfLoader::sharedAmfLoader()->requestSendFriendRequest(
        this, callfuncO_selector(FriendSearchLayer::endSendFriendRequest), m_found->getId());
}

void FriendSearchLayer::endSendFriendRequest(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    // Success opens no further dialog; the screen is simply usable again for the next search.
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        setButtonsEnabled(true);
        return;
    }
    showError(reply);
}

