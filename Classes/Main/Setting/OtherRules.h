#pragma once
// The other menu's rules that need no screen: which menu buttons show, what a typed text may be once it
// is used, the order of the picture book, the help pages' paths, the capacity check of the present box,
// and which web addresses may be opened.

#include <string>
#include <vector>

class CCArray;
class ItemInfos;
class MyCharacterDictionary;
class MyItemArray;
class PlayerInfo;
class Present;

namespace other {

// --- the menu ----------------------------------------------------------------------------------------------
struct MenuState {
    int appType = 0;           // 1: the server is older than the app
    bool buttonSwitch = false;  // the platform's button switch is on
    bool serialShown = false;   // the configuration shows gift codes
    bool hasRanking = false;    // the player took part in a ranking event
};
// Whether the menu button of that tag (101 .. 112) shows.
bool menuButtonShown(int tag, const MenuState& state);
// The state of the running game.
MenuState currentMenuState();

// --- typed texts ---------------------------------------------------------------------------------------------
// The limits the entries cut a text to, in characters.
inline constexpr int kGiftCodeLength = 16;
inline constexpr int kNameLength = 12;
inline constexpr int kTransferIdLength = 9;
inline constexpr int kTransferPasswordLength = 10;
// Dialogs of the checks.
inline constexpr int kDialogCodeRefused = 862, kDialogCodeEmpty = 863;
inline constexpr int kDialogNameEmpty = 201, kDialogNameSame = 871;
inline constexpr int kDialogTransferRefused = 881;

bool isAsciiAlphanumeric(const std::string& text);
bool isAsciiDigits(const std::string& text);
// The gift code as it is sent (cut to its limit), and the dialog refusing it (0: it may be sent).
std::string giftCode(const std::string& typed);
int giftCodeProblem(const std::string& typed);
// The new name as it is sent, and the dialog refusing it (0: ask the player).
std::string newName(const std::string& typed);
int nameProblem(const std::string& typed, const std::string& current);
// The transfer's ID and password as they are sent, and the dialog refusing them (0: they may be sent).
std::string transferId(const std::string& typed);
std::string transferPassword(const std::string& typed);
int transferProblem(const std::string& typedId, const std::string& typedPassword);

// --- the picture book --------------------------------------------------------------------------------------
struct BookEntry {
    std::string id;
    int sortNumber = 0;
};
// By sort number, ties by the id read as a whole number of any length (non-numeric ids last, by text).
void sortBook(std::vector<BookEntry>& entries);
// Whether id a comes before id b as numbers.
bool idBefore(const std::string& a, const std::string& b);

// --- help ---------------------------------------------------------------------------------------------------------
// The page's file under "html/help/" ("help99-2.html" has its own form on this platform); empty for a name
// that may not become part of a path (logged).
std::string helpPagePath(const std::string& file);

// --- web addresses ----------------------------------------------------------------------------------------------
// Only "https://" and "http://" addresses leave for the browser or the web view.
bool isWebAddress(const std::string& url);
// Opens the setting's address in the browser; an empty or other address opens nothing (logged).
void openConfiguredPage(const char* setting);
// The settings naming the menu's pages (empty unless configured).
inline constexpr const char* kLicencePage = "licence_url";
inline constexpr const char* kInquiryPage = "inquiry_url";
inline constexpr const char* kFanPage = "fan_page_url";
inline constexpr const char* kCommunityPage = "community_page_url";
inline constexpr const char* kPublisherNotices = "publisher_notices_url";
// The review account: both set, or unused.
inline constexpr const char* kReviewId = "review_account_id";
inline constexpr const char* kReviewPassword = "review_account_password";
bool isReviewAccount(const std::string& id, const std::string& password);

// --- the present box ---------------------------------------------------------------------------------------------
// What the claim of these presents would exceed ("" when it may go ahead): the names of the gem, money
// and material presents over their limits, or the first youkai or item over its limit alone. Presents
// already claimed are skipped; each item keeps one running total.
struct Holdings {
    long long gems = 0, money = 0, maxMoney = 0, youkai = 0, maxYoukai = 0;
    long long materials[17] = {};     // by material id 1 .. 5, 11 .. 16
    long long maxMaterials[17] = {};
    long long capGem = 0;
};
Holdings holdingsOf(PlayerInfo* player, MyCharacterDictionary* box, long long capGem);
std::string presentMaxOver(const std::vector<Present*>& presents, Holdings holdings, MyItemArray* items,
                           ItemInfos* itemTable);

}  // namespace other
