/*
 * Fills the friend-list hooks that the base class calls: the request, the row contents, the mark
 * for new friends and the count label. The base's reply handler is passed straight to the loader.
 * Once the reply is in, listReceived clears the counter of new friends. The count is written when
 * the wait scene appears and again after a refill, from the shared friend array and the player's
 * limit.
 */
#include "FriendListLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kCentre = 1;
constexpr int kNewMarkScene = 10;

FriendListBase::Layout listLayout() {
    FriendListBase::Layout l{};
    l.sceneIn = 3;
    l.sceneWait = 4;
    l.sceneOut = 5;
    l.listRect = CCRect(10, 140, 620, 740);
    l.listPriority = 3;
    l.rowPriority = 1;
    l.returnPriority = 4;
    l.tagList = 301;
    l.tagDialog = 1;
    l.tagPopup = 2;
    l.tagSort = 3;
    l.tagDetail = 4;
    l.firstRowTag = 401;
    l.rowScene = 1;
    l.popupType = 505;
    l.emptyDialog = FriendListLayer::kDialogNoFriends;
    l.sort = friendlists::kFriends;
    l.sortButtonTag = 202;
    return l;
}

// Without a user or player the limit is 0, so the label still has a number to show.
int friendLimit() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    return player ? player->getMaxFriend() : 0;
}
}  // namespace

FriendListLayer::FriendListLayer() : FriendListBase(listLayout()) {}

FriendListLayer* FriendListLayer::create(MainScene* scene) {
    auto* layer = new FriendListLayer();
    // The new layer holds one reference: success hands it to the autorelease pool, failure
    // releases it at once.
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

std::string FriendListLayer::countText(int friends, int limit) {
    // The leading space is part of the text: 12 friends of 50 give " 12 / 50".
    return " " + std::to_string(friends) + " / " + std::to_string(limit);
}

void FriendListLayer::sendListRequest() {
    AmfLoader::sharedAmfLoader()->requestGetMyFriend(this, callfuncO_selector(FriendListBase::endRequestList));
}

void FriendListLayer::listReceived() {
    if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation()) news->setnew_friend(0);
}

void FriendListLayer::addRowMarks(TouchSprite* row, FriendInfo* entry) {
    if (!entry || entry->getNewFriend() != 1 || !getBasePlayer()) return;
    CCFlashPlayer* mark = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!mark) return;
    mark->setSceneForIndex(kNewMarkScene);
    // At the right edge of the row's face place.
    CCFlashPlayer* base = getBasePlayer();
    // The base player serves as a ruler: it must stand in the row scene before the face's box is
    // read from it.
    base->setSceneForIndex(layout().rowScene);
    const CCSize size = row->getContentSize();
    CCPoint at(size.width, size.height / 2);
    if (CCNode* face = base->getObjectFromIndex(kRowFace)) {
        const CCRect box = face->boundingBox();
        // The box is measured from the row's centre and the mark from its lower left corner, hence
        // the half sizes. In a row 600 wide, a box ending at x = -200 puts the mark at 300 - 200 =
        // 100.
        at = CCPoint(size.width / 2 + box.getMaxX(), size.height / 2 + box.getMidY());
    }
    mark->setPosition(at);
    row->addChild(mark, 3, kTagNewMark);
}

void FriendListLayer::fillRow(CCFlashPlayer* content, FriendInfo* entry, int index) {
    FontManager* fonts = FontManager::sharedFontManager();
    fonts->setTTFontToFlash(content, kRowName, entry->getName(), FontManager::kTTFFontSystem, 20, kWhite, 0, 0, 0);
    fonts->setBMFontToFlash(content, kRowLevel, std::to_string(entry->getLevel()), FontManager::kBMFontFriendRank,
                            kCentre, 0);
    fonts->setBMFontToFlash(content, kRowLastLogin, entry->getLastLoginString(), FontManager::kBMFont20, 0, 0);
    auto* row = dynamic_cast<TouchSprite*>(getList() ? getList()->getButtons()->objectAtIndex(static_cast<unsigned int>(index))
                                                     : nullptr);
    addFace(content, kRowFace, row, entry, index, 2);
}

void FriendListLayer::waitSceneShown(CCFlashPlayer* player) {
    // The old label goes first, so showing the wait scene again does not stack a second count on
    // the player.
    if (m_count) m_count->removeFromParentAndCleanup(true);
    m_count = FontManager::sharedFontManager()->createsBMFontToFlash(player, kSymbolCount, " 0 / 0",
                                                                     FontManager::kBMFont20, kCentre, 0);
    if (m_count) player->addChild(m_count);
    updateCount();
}

void FriendListLayer::listRefilled() { updateCount(); }

void FriendListLayer::updateCount() {
    if (m_count) m_count->setString(countText(friendlists::friendCount(), friendLimit()).c_str());
}
