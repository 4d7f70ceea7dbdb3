/*
 * Supplies what the shared friend list needs to show received requests: the layout, the server
 * call and the content of a row. A tap on a row's accept or reject button is turned back into an
 * index through the button's tag, remembered together with the request's id, and confirmed in a
 * dialog before anything is sent. Both answers come back to answered(), which updates the local
 * list and the news counters, rebuilds the rows and reports the result.
 */
#include "FriendAcceptLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "NewInformation.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace {
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kCentre = 1;

FriendListBase::Layout acceptLayout() {
    FriendListBase::Layout l{};
    l.sceneIn = 6;
    l.sceneWait = 7;
    l.sceneOut = 8;
    l.listRect = CCRect(10, 160, 620, 750);
    l.listPriority = 2;
    // Below the row's own buttons, which share its place.
    l.rowPriority = 0;
    l.returnPriority = 3;
    l.tagList = 1;
    l.tagDialog = 2;
    l.tagPopup = 3;
    l.tagSort = 4;
    l.tagDetail = 5;
    // Row, accept and reject tags start at 1001, 2001 and 3001, so the three ranges stay apart for
    // up to 1000 rows.
    l.firstRowTag = 1001;
    l.rowScene = 0;
    l.popupType = 508;
    l.emptyDialog = FriendAcceptLayer::kDialogNoRequests;
    l.sort = friendlists::kRequests;
    l.sortButtonTag = 202;
    return l;
}
}  // namespace

FriendAcceptLayer::FriendAcceptLayer() : FriendListBase(acceptLayout()) {}

FriendAcceptLayer* FriendAcceptLayer::create(MainScene* scene) {
    auto* layer = new FriendAcceptLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

void FriendAcceptLayer::sendListRequest() {
    AmfLoader::sharedAmfLoader()->requestGetFriendRequest(this, callfuncO_selector(FriendListBase::endRequestList));
}

// The index is the entry's place in the friends list and goes into both button tags: the row at
// index 4 gets 2005 for accept and 3005 for reject. The handlers subtract the first tag to get
// back to 4.
void FriendAcceptLayer::fillRow(CCFlashPlayer* content, FriendInfo* entry, int index) {
    FontManager* fonts = FontManager::sharedFontManager();
    FlashManager* flash = FlashManager::sharedFlashManager();
    fonts->setTTFontToFlash(content, kRowName, entry->getName(), FontManager::kTTFFontSystem, 20, kWhite, 0, 0, 0);
    fonts->setBMFontToFlash(content, kRowLevel, std::to_string(entry->getLevel()), FontManager::kBMFontFriendRank,
                            kCentre, 0);
    fonts->setColoredBMFontToFlash(content, kRowInsertDate, entry->getInsertDateString(), FontManager::kBMFont20,
                                   FontManager::kBMFontColorOrange, 0, 0);
    fonts->setBMFontToFlash(content, kRowLastLogin, entry->getLastLoginString(), FontManager::kBMFont20, 0, 0);
    if (TouchSprite* accept = flash->addTouchSpriteToFlashSprite(
            content, kRowAccept, kAcceptPicture, this, callfuncND_selector(FriendAcceptLayer::onAccept),
            kFirstAcceptTag + index, getPartsTouchPriority(1), kPressScale))
        addRowButton(accept);
    if (TouchSprite* reject = flash->addTouchSpriteToFlashSprite(
            content, kRowReject, kRejectPicture, this, callfuncND_selector(FriendAcceptLayer::onReject),
            kFirstRejectTag + index, getPartsTouchPriority(1), kPressScale))
        addRowButton(reject);
    // The row's own touch sprite is looked up by the same index, so the list's buttons must stand
    // in row order and this row must already be among them.
    auto* row = dynamic_cast<TouchSprite*>(getList() ? getList()->getButtons()->objectAtIndex(static_cast<unsigned int>(index))
                                                     : nullptr);
    addFace(content, kRowFace, row, entry, index, 1);
}

void FriendAcceptLayer::onAccept(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node) return;
    FriendInfo* entry = friendlists::friendAt(node->getTag() - kFirstAcceptTag);
    // The list may have become shorter since the button was made, in which case the tap is
    // dropped.
    if (!entry) return;
    PopupLayer::playSESelect();
    m_selected = node->getTag() - kFirstAcceptTag;
    // The id is copied because the server is answered by id, while the index only serves to find
    // the local entry again. Both must be set before the dialog opens, as sendAccept() reads the
    // id later.
    m_selectedId = entry->getId();
    openDialog(kDialogAccept, callfunc_selector(FriendAcceptLayer::sendAccept), true);
}

void FriendAcceptLayer::onReject(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node) return;
    FriendInfo* entry = friendlists::friendAt(node->getTag() - kFirstRejectTag);
    if (!entry) return;
    PopupLayer::playSESelect();
    // Works like onAccept(), but counts from the reject tags; 3005 leads to index 4.
    m_selected = node->getTag() - kFirstRejectTag;
    m_selectedId = entry->getId();
    openDialog(kDialogReject, callfunc_selector(FriendAcceptLayer::sendReject), true);
}

void FriendAcceptLayer::sendAccept() {
    // Only one request can be remembered at a time, so the buttons stay off until the reply
    // arrives.
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestAcceptFriendRequest(this, callfuncO_selector(FriendAcceptLayer::endAccept),
                                                             m_selectedId);
}

void FriendAcceptLayer::sendReject() {
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestRejectFriendRequest(this, callfuncO_selector(FriendAcceptLayer::endReject),
                                                             m_selectedId);
}

void FriendAcceptLayer::endAccept(CCObject* reply) { answered(reply, true); }
void FriendAcceptLayer::endReject(CCObject* reply) { answered(reply, false); }

void FriendAcceptLayer::answered(CCObject* object, bool accepted) {
    // Comes first so that the buttons work again after a failure as well as after a success.
    setButtonsEnabled(true);
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (!reply || reply->getStatus() != ServerObject::kStatusCodeSuccess) {
        openError(reply, nullptr, true);
        return;
    }
    // The request answered is taken out only while it still stands at its place.
    FriendInfo* entry = friendlists::friendAt(m_selected);
    if (entry && entry->getId() == m_selectedId)
        GameManager::sharedGameManager()->getFriends()->removeObjectAtIndex(static_cast<unsigned int>(m_selected));
    m_selected = -1;
    if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation()) {
        // The number of waiting requests is not taken below zero; only an accepted one adds to the
        // new friends.
        if (news->getpending_friend() > 0) news->setpending_friend(news->getpending_friend() - 1);
        if (accepted) news->setnew_friend(news->getnew_friend() + 1);
    }
    // Entries behind the removed one have moved up by one place while their buttons still carry
    // the old tags, so the refill has to follow the removal.
    refill();
    openDialog(accepted ? kDialogAccepted : kDialogRejected, nullptr, false);
}
