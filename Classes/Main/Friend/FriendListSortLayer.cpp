/*
 * Creates the two sort dialogs, releasing a layer whose init fails, and reads the current key from
 * the user defaults entry of its own list at each call.
 */
#include "FriendListSortLayer.h"

#include "FriendListBase.h"

FriendListSortLayer* FriendListSortLayer::create(CCLayer* list) {
    auto* layer = new FriendListSortLayer();
    if (layer->init(list)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

int FriendListSortLayer::getCurrentSortType() { return friendlists::storedKey(friendlists::kFriends); }

FriendRequestSortLayer* FriendRequestSortLayer::create(CCLayer* list) {
    auto* layer = new FriendRequestSortLayer();
    if (layer->init(list)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

int FriendRequestSortLayer::getCurrentSortType() { return friendlists::storedKey(friendlists::kRequests); }
