/*
 * Decides what the other menu may show, send, open or claim, without drawing anything. Functions
 * that read the running game, currentMenuState and holdingsOf, collect plain values, and
 * menuButtonShown and presentMaxOver judge those values. The checks of typed texts first cut the
 * text as it will be sent and then judge the cut text, returning 0 or the number of the dialog to
 * show. Missing game objects are tolerated and leave zero or false in the collected values.
 */
#include "OtherRules.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "AppConfig.h"
#include "AppPlatform.h"
#include "BundleInfos.h"
#include "CCArray.h"
#include "CCLog.h"
#include "CTwTool.h"
#include "CommonFunctions.h"
#include "ConfigInfos.h"
#include "FontManager.h"
#include "GameManager.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "MyCharacterDictionary.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "PlayerInfo.h"
#include "Present.h"
#include "UserInfo.h"

namespace other {

namespace {
constexpr const char* kTag = "OtherRules";
// The present's object types that presentMaxOver checks; another type passes unchecked.
constexpr int kTypeGem = 0, kTypeMoney = 1, kTypeMaterial = 2, kTypeYoukai = 3, kTypeItem = 5;
constexpr const char* kYoukaiOver = "妖怪數";
}  // namespace

// --- the menu ----------------------------------------------------------------------------------------------

bool menuButtonShown(int tag, const MenuState& s) {
    // App type 1 hides the tags from 107 up, whatever the other switches say; 101 to 106 show in
    // any state.
    const bool full = s.appType != 1;
    switch (tag) {
        case 107: return full && s.buttonSwitch;
        case 108:
        case 109:
        case 112: return full;
        case 110: return full && s.buttonSwitch && s.serialShown;
        case 111: return full && s.hasRanking;
        // Tags outside 101 to 112 end here too and are not shown, so a new button needs a case of
        // its own.
        default: return tag >= 101 && tag <= 106;
    }
}

MenuState currentMenuState() {
    GameManager* hub = GameManager::sharedGameManager();
    MenuState s;
    s.appType = static_cast<int>(hub->getAppType());
    s.buttonSwitch = CTwTool::Instance()->GetButtonSwitch() == 1;
    ConfigInfos* config = hub->getConfigs();
    // A missing configuration, user or player turns its switch off, so the button stays hidden
    // rather than the read failing.
    s.serialShown = config && config->isSerialCodeDisplayed();
    UserInfo* user = hub->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    CCArray* rankings = player ? player->getmst_ranking_ids() : nullptr;
    s.hasRanking = rankings && rankings->count() > 0;
    return s;
}

// --- typed texts ---------------------------------------------------------------------------------------------

bool isAsciiAlphanumeric(const std::string& text) {
    // True for an empty text, so callers that need content test for empty first. The explicit
    // ranges keep the answer independent of the locale and refuse each byte of a multi-byte
    // character.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool isAsciiDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string giftCode(const std::string& typed) { return FontManager::subStr(typed, kGiftCodeLength); }

int giftCodeProblem(const std::string& typed) {
    const std::string code = giftCode(typed);
    // Tested before the characters, because an empty code would pass the alphanumeric test and be
    // accepted.
    if (code.empty()) return kDialogCodeEmpty;
    return isAsciiAlphanumeric(code) ? 0 : kDialogCodeRefused;
}

std::string newName(const std::string& typed) { return FontManager::subStr(typed, kNameLength); }

int nameProblem(const std::string& typed, const std::string& current) {
    // The cut name is compared, so a typed text that equals the current name once shortened to 12
    // characters counts as unchanged.
    const std::string name = newName(typed);
    if (name.empty()) return kDialogNameEmpty;
    return name == current ? kDialogNameSame : 0;
}

std::string transferId(const std::string& typed) { return FontManager::subStr(typed, kTransferIdLength); }
std::string transferPassword(const std::string& typed) {
    return FontManager::subStr(typed, kTransferPasswordLength);
}

int transferProblem(const std::string& typedId, const std::string& typedPassword) {
    const std::string id = transferId(typedId);
    // The ID must be digits only, while the password just has to be non-empty. One dialog covers
    // every refusal and does not tell which entry was wrong.
    if (id.empty() || transferPassword(typedPassword).empty() || !isAsciiDigits(id)) return kDialogTransferRefused;
    return 0;
}

// --- the picture book --------------------------------------------------------------------------------------

bool idBefore(const std::string& a, const std::string& b) {
    // The empty test is needed because isAsciiDigits accepts an empty text; an empty id is sorted
    // among the non-numeric ones.
    const bool na = !a.empty() && isAsciiDigits(a), nb = !b.empty() && isAsciiDigits(b);
    // When just one of the two is numeric, that one comes first.
    if (na != nb) return na;
    if (!na) return a < b;
    // Whole numbers of any length: without their leading zeros, the shorter is the smaller.
    const std::string ta = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    // For "000" nothing but zeros is found, and the min turns npos into the size, leaving an empty
    // text that sorts before any other number. No conversion to an integer takes place, so long
    // ids cannot overflow.
    const std::string tb = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    // "10" and "9" have lengths 2 and 1, so "9" comes first, where a plain text comparison would
    // put "10" first. At equal length the text order is the numeric order.
    if (ta.size() != tb.size()) return ta.size() < tb.size();
    return ta < tb;
}

void sortBook(std::vector<BookEntry>& entries) {
    // Entries that tie on both keys, such as the ids "7" and "007" with one sort number, keep
    // their given order because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const BookEntry& a, const BookEntry& b) {
        if (a.sortNumber != b.sortNumber) return a.sortNumber < b.sortNumber;
        return idBefore(a.id, b.id);
    });
}

// --- help ---------------------------------------------------------------------------------------------------------

std::string helpPagePath(const std::string& file) {
    // An embedded zero byte is refused because a C string ends there, so the path opened could
    // differ from the name checked.
    if (file.empty() || file.find('\0') != std::string::npos || !isSafePathName(file)) {
        CCLogError(kTag, "help page '%s' refused", file.c_str());
        return {};
    }
    return std::string("html/help/") + (file == "help99-2.html" ? "help99-2-android.html" : file);
}

// --- web addresses ----------------------------------------------------------------------------------------------

bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

void openConfiguredPage(const char* setting) {
    const std::string url = AppConfig::shared().getString(setting);
    if (!isWebAddress(url)) {
        CCLog("%s: no page configured for '%s'", kTag, setting);
        return;
    }
    AppPlatform::openURL(url);
}

bool isReviewAccount(const std::string& id, const std::string& password) {
    const std::string reviewId = AppConfig::shared().getString(kReviewId);
    const std::string reviewPassword = AppConfig::shared().getString(kReviewPassword);
    // Both settings must be non-empty; otherwise, with nothing configured, two empty entries would
    // count as a match.
    return !reviewId.empty() && !reviewPassword.empty() && id == reviewId && password == reviewPassword;
}

// --- the present box ---------------------------------------------------------------------------------------------

Holdings holdingsOf(PlayerInfo* player, MyCharacterDictionary* box, long long capGem) {
    Holdings h;
    h.capGem = capGem;
    // Without a player the amounts and their limits stay 0, so any positive number of gems beyond
    // capGem, or of money or youkai, is over its limit.
    if (player) {
        h.gems = player->getTotalGem();
        h.money = player->getMoney();
        h.maxMoney = player->getmax_money();
        h.maxYoukai = player->getMaxCharacter();
        // Ids 6 to 10 are no materials of their own; their slots in the arrays stay 0 and are not
        // read.
        for (int m : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16}) {
            h.materials[m] = player->getMaterialNum(static_cast<AttributeTypes>(m));
            h.maxMaterials[m] = player->getMaxMaterialNum(static_cast<AttributeTypes>(m));
        }
    }
    if (box) h.youkai = box->getTotalCardCount();
    return h;
}

namespace {
// The material an object id names, as a whole number; -1 for any other text.
int materialId(const std::string& id) {
    // At most three digits reach stoi, so it can neither throw nor overflow. "007" gives 7, while
    // "1000" gives -1.
    if (id.empty() || id.size() > 3 || !isAsciiDigits(id)) return -1;
    return std::stoi(id);
}
}  // namespace

// Adds the unclaimed presents one after another to a copy of the holdings, so the caller's values
// stay as they were. Amounts accumulate across presents: with 90 money, a limit of 100 and two
// presents of 6, the first gives 96 and passes, the second gives 102 and is named.
std::string presentMaxOver(const std::vector<Present*>& presents, Holdings h, MyItemArray* items, ItemInfos* itemTable) {
    std::string over;
    const auto exceeded = [&](Present* p) {
        if (!over.empty()) over += "、";
        // A present without a name of its own still has to be named: an empty answer would let it through.
        std::string name = BundleInfos::getObjectName(p->getObjType(), p->getObjId());
        if (name.empty()) name = p->getObjType() == kTypeGem ? "鑽石" : p->getObjType() == kTypeMoney ? "金幣" : "素材";
        over += name;
    };
    std::map<std::string, long long> itemTotals;
    for (Present* p : presents) {
        if (!p || p->getChecked() != 0) continue;
        const long long n = p->getObjNum();
        const int type = p->getObjType();
        switch (type) {
            case kTypeGem:
                h.gems += n;
                if (h.gems > h.capGem) exceeded(p);
                break;
            case kTypeMoney:
                h.money += n;
                if (h.money > h.maxMoney) exceeded(p);
                break;
            case kTypeMaterial: {
                const int id = materialId(p->getObjId());
                std::vector<int> kinds;
                // Id 0 adds the amount to each of the materials 1 to 5, and id 10 to each of 11 to
                // 15; 16 is reached only by its own id. Any other id leaves the list empty and the
                // present is not checked.
                if (id == 0)
                    kinds = {1, 2, 3, 4, 5};
                else if (id == 10)
                    kinds = {11, 12, 13, 14, 15};
                else if ((id >= 1 && id <= 5) || (id >= 11 && id <= 16))
                    kinds = {id};
                bool beyond = false;
                for (int k : kinds) {
                    h.materials[k] += n;
                    // The loop does not stop at the first excess, so every kind gets its amount
                    // for later presents, and the present is named once even if several kinds are
                    // over.
                    beyond = beyond || h.materials[k] > h.maxMaterials[k];
                }
                if (beyond) exceeded(p);
                break;
            }
            case kTypeYoukai:
                h.youkai += n;
                // Returns at once and drops the names gathered so far; being exactly at the limit
                // is still allowed.
                if (h.youkai > h.maxYoukai) return kYoukaiOver;
                break;
            case kTypeItem: {
                const std::string& id = p->getObjId();
                auto [it, fresh] = itemTotals.try_emplace(id, 0);
                // The owned number is read only when an item id first appears. Owning 5, with
                // presents of 3 and 4 of that item, gives totals of 8 and then 12.
                if (fresh) {
                    MyItem* owned = items ? items->getMyItemById(id) : nullptr;
                    it->second = owned ? owned->getitem_num() : 0;
                }
                it->second += n;
                ItemInfo* row = itemTable ? itemTable->getItemInfoById(id) : nullptr;
                // An item without a row in the table has no known limit and passes. Otherwise the
                // first item over its limit is the whole answer, as with the youkai.
                if (row && it->second > row->getitem_max()) return row->getname();
                break;
            }
            default: break;
        }
    }
    return over;
}

}  // namespace other
