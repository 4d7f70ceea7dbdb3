#pragma once
// The pieces of the sample deployment, one file each, and the values they put in it. Tests and road tests
// read these constants (a touch point, a player id, a table value) instead of repeating the numbers.
//
// A screen's issue adds its piece: a file pieces/<Area>.cpp defining add<Area>(SampleDeployment&), its
// declaration and constants here, and one line in buildSample (Sample.cpp).

#include "SampleDeployment.h"

#include <string>

namespace sample {

// Every reply's server time: 1 April 2024, noon in the server's zone (UTC+8).
inline constexpr double kServerTime = 1711944000;

// The start-up files: message tables, app settings, the configuration and player-rank tables.
namespace core {
void add(SampleDeployment& deployment);

inline constexpr int kFrameSkip = 1;           // app setting "101"
inline constexpr int kCriticalCalcType = 1;    // app setting "102"
inline constexpr int kDefenseCalcType = 0;     // app setting "103"
inline constexpr int kCapGem = 3000;           // configuration 5
inline constexpr int kGachaMinMaterial = 10;   // configuration 9
inline constexpr int kExchangeableLevel = 20;  // configuration 33
inline constexpr const char* kInformationHeader = "<html><body>";  // configuration 26
inline constexpr const char* kInformationFooter = "</body></html>";  // configuration 27
inline constexpr int kMaxRank = 50;
// The player-rank table's row of a rank 1 .. kMaxRank.
int rankExperience(int rank);
int rankMaxCost(int rank);
int rankMaxFriend(int rank);
int rankMaxStamina(int rank);

// The title screen shows no artwork yet: any touch on it starts the sign-in.
inline constexpr int kTitleTouchX = 320, kTitleTouchY = 548;
}  // namespace core

// The sample player: a returning player who finished the tutorial, signed in through the publisher.
namespace account {
void add(SampleDeployment& deployment);

inline constexpr const char* kMemberId = "desktop-member";  // what the desktop host's login answers
inline constexpr const char* kPlayerId = "100000001";
inline constexpr const char* kPassword = "sample-password";
inline constexpr const char* kSessionCode = "sample-session";
inline constexpr const char* kNewPlayerId = "100000002";
inline constexpr const char* kNewPassword = "sample-new-password";
inline constexpr int kTutorialStep = 16;
inline constexpr int kExtraTutorial = 0x3FFF;  // every explanation seen
inline constexpr int kServerAppVersion = 14;
inline constexpr int kHiddenSerialAndroid = 0;
inline constexpr int kHiddenSerialIos = 1;
inline constexpr int kShopButtonSwitch = 1;
inline constexpr int kShopConversationId = 1;
inline constexpr const char* kShopConversation = "歡迎光臨妖怪商店";
// The platform's messages: key, id, type, text.
struct Message {
    const char* key;
    int id;
    int type;
    const char* text;
};
inline constexpr Message kMessages[] = {
    {"1", 101, 0, "歡迎回到妖怪的世界"},
    {"2", 102, 1, "本週活動開跑中"},
};
// The counters the server hands back (reply key, value), and one collaboration summon's.
struct Counter {
    const char* key;
    int value;
};
inline constexpr Counter kCounters[] = {
    {"quest", 11},         {"winBattle", 12},     {"loseBattle", 13}, {"continueBattle", 14},
    {"healStamina", 15},   {"extendMaxCharacter", 16}, {"extendMaxFriend", 17}, {"gemGacha0", 18},
    {"gemGacha1", 19},     {"buyItem", 20},       {"normalGacha", 21}, {"levelupMansion", 22},
    {"exchange", 23},
};
inline constexpr int kCollaborationGachaId = 7;
inline constexpr int kCollaborationGachaCount = 24;
}  // namespace account

}  // namespace sample
