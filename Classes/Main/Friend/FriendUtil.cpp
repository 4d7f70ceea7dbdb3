#include "FriendUtil.h"

#include "CCFlashPlayer.h"
#include "FriendInfo.h"

CCFlashPlayer* FriendUtil::createFriendList(int, FriendInfo* friendInfo, bool) {
    if (!friendInfo) return nullptr;
    return CCFlashPlayer::create(kPanelAnimation);
}
