#pragma once
// The friends screens' shared helpers. So far only the one friend's panel the friend-request
// confirmation shows; the panel's filling comes with the friends screens.

class CCFlashPlayer;
class FriendInfo;

class FriendUtil {
public:
    static constexpr const char* kPanelAnimation = "friend_parts_list";

    // An animation player showing one friend's panel, to be placed on a screen; null when the panel's
    // animation is missing. The kind has no effect (callers pass 1).
    static CCFlashPlayer* createFriendList(int kind, FriendInfo* friendInfo, bool flag);

    FriendUtil() = delete;
};
