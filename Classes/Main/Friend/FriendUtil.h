#pragma once
// The friends screens' shared helpers: the row that shows one other player (name, level, last login and
// the leader's face set), used by the friend and request lists, the helper and ranking lists and the
// friend-request confirmation.

class CCFlashPlayer;
class FriendInfo;

class FriendUtil {
public:
    static constexpr const char* kPanelAnimation = "friend_parts_list";
    // The row is scene 1 of the panel animation: 0 its size, 1 the face place, 2 a place the row drops,
    // 4 the level, 5 the name, 6 the last login.
    static constexpr int kRowScene = 1;
    static constexpr int kSymbolSize = 0, kSymbolFace = 1, kSymbolDropped = 2, kSymbolLevel = 4, kSymbolName = 5,
                         kSymbolLastLogin = 6;
    static constexpr int kNameFontSize = 20;

    // Every kind builds the same row; the battle result and the dialogs pass 1.
    enum FriendListTypes : int { kTypeDefault = 1 };

    // A new, autoreleased row for the caller to place; null without a player or the panel animation.
    // With exchangeAnimation the face set's level and bonus labels take turns.
    static CCFlashPlayer* createFriendList(int kind, FriendInfo* player, bool exchangeAnimation);

    FriendUtil() = delete;
};
