#pragma once
// The builders of one row of a quest list, shared by every quest screen: a normal stage, a bond quest,
// with the small label setters they share, the percentage label of an area, and the two ways of putting
// the animated effect badge on an area or a quest. No state: each builder takes the master row and the
// player's progress record and returns a ready player that the calling screen places.

#include <string>
#include <vector>

#include "CCSelectors.h"

class BondQuestInfo;
class QuestDataArray;
class SpecialQuestDetailInfo;
class SpecialQuestInfo;
class TouchSprite;
class CCFlashPlayer;
class CCNode;
class CCObject;
class NormalQuestDetailInfo;
class QuestData;

class QuestUtil {
public:
    static constexpr const char* kListAnimation = "quest_parts_list";
    static constexpr const char* kBadgeAnimation = "quest_out_parts_list";
    static constexpr const char* kPartsAnimation = "common_parts_parts_list";
    static constexpr int kSceneNormalDetail = 0, kSceneBondDetail = 1;
    static constexpr int kNewMarkScene = 6;
    static constexpr int kRowSizeMode = 2;
    // The symbols of a normal stage's row.
    static constexpr int kSymbolTitlePicture = 1, kSymbolName = 3, kSymbolDescription = 4, kSymbolStamina = 5,
                         kSymbolBattles = 6, kSymbolNewMark = 7, kSymbolClearMark = 8, kSymbolFirstIcon = 9;
    // The bond row's own: the youkai's attribute, then its marks and icons one further on.
    static constexpr int kSymbolBondAttribute = 7, kSymbolBondNewMark = 8, kSymbolBondClearMark = 9,
                         kSymbolBondFirstIcon = 10;
    static constexpr int kSceneSpecialBanner = 2, kSceneSpecialDetail = 3, kSceneKitanDetail = 7;
    // A special stage's row (and a kitan one's).
    static constexpr int kSpecialButton = 2, kSpecialNewMark = 3, kSpecialStageName = 4, kSpecialClearMark = 7,
                         kSpecialFirstIcon = 8, kSpecialAnnounce = 14;
    // A special quest's banner row.
    static constexpr int kBannerPicture = 2, kBannerCondition = 3, kBannerNewMark = 4, kBannerTitle = 7,
                         kBannerClearMark = 8, kBannerConditionText = 15, kBannerTimeLeft = 16;
    static constexpr const char* kRiddlePicture = "png/quest/quest_riddle.png";
    static constexpr const char* kClearedPicture = "png/quest/quest_tittle_001.png";
    // The attribute icons in the order a row packs them.
    static constexpr const char* kAttributeIcons[5] = {"png/attribute/i_att_001.png", "png/attribute/i_att_002.png",
                                                       "png/attribute/i_att_003.png", "png/attribute/i_att_004.png",
                                                       "png/attribute/i_att_005.png"};

    static CCFlashPlayer* createQuestList(int scene, int sizeMode);
    static void setTitle(CCFlashPlayer* player, int symbol, const std::string& text);
    static void setAreaName(CCFlashPlayer* player, int symbol, const std::string& text);
    static void setStamina(CCFlashPlayer* player, int symbol, int value);
    static void setAttack(CCFlashPlayer* player, int symbol, int value);
    static void setNewIcon(CCFlashPlayer* player, int symbol, bool shown);
    static void setCompIcon(CCFlashPlayer* player, int symbol, bool shown);
    // "<text><percent>%" in bitmap font 7 with the tag.
    static void createPercentageFont(CCFlashPlayer* player, int symbol, const std::string& text, int percent, int tag);

    // The row of a normal stage (scene 0); null without the animation or the stage. The record may be null.
    static CCFlashPlayer* createNormalQuestDetailList(NormalQuestDetailInfo* detail, QuestData* record);
    // The row of a bond quest: a copy of scene 1 of the caller's player.
    static CCFlashPlayer* createBondQuestDetailList(CCFlashPlayer* base, BondQuestInfo* quest, QuestData* record);

    // A special stage's row wrapped in a touch sprite (scale 1.05) calling the target.
    static TouchSprite* createSpecialQuestDetailList(SpecialQuestDetailInfo* detail, QuestData* record,
                                                     SpecialQuestInfo* quest, CCObject* target, SEL_CallFuncND selector);
    // A kitan stage's row: as a special one while the quest is open to all (open_flag 0) or, with
    // open_flag 1, when open is true; else a grey riddle that takes no touches.
    static TouchSprite* createSpecialKitanDetailList(SpecialQuestDetailInfo* detail, QuestData* record,
                                                     SpecialQuestInfo* quest, CCObject* target, SEL_CallFuncND selector,
                                                     bool open);
    // Running now: no announcement, the NEW mark without a record; else no touches and its opening or
    // closing announcement.
    static void createCommonPartsOfSpecialQuestDetailList(SpecialQuestDetailInfo* detail, QuestData* record,
                                                          CCFlashPlayer* row, TouchSprite* button);
    // A special quest's banner row.
    static CCFlashPlayer* createSpecialQuestList(SpecialQuestInfo* quest, QuestDataArray* records);
    // The button picture of a special quest ("" for none): its list picture, or the ranking's while one runs.
    static std::string getBtnFileNameForSpecialQuest(SpecialQuestInfo* quest, bool list);

    // The picture of a row's head: the enemy's face once cleared (the cleared title without an enemy),
    // the riddle before.
    static std::string titlePicture(const QuestData* record, const std::string& enemyId);
    // The icon files of the flags that equal 1, packed in the order wood, fire, earth, metal, water.
    static int attributeIcons(const int (&flags)[5], const char* (&out)[5]);
    // Puts the packed icons from the first symbol on; the symbols left over keep their own content.
    static void setAttributeIcons(CCFlashPlayer* player, int firstSymbol, const int (&flags)[5]);

    // The effect badge at a scene, its end reported once to the target; centred on the symbol.
    static CCFlashPlayer* createBtnTap(CCFlashPlayer* player, int symbol, CCNode* target, SEL_CallFuncN endCallback,
                                       int scene);
    // The same with its own symbol 0 hidden and its symbol 1 laid on the symbol.
    static CCFlashPlayer* createQuestCharm(CCFlashPlayer* player, int symbol, CCNode* target,
                                           SEL_CallFuncN endCallback, int scene);
};

class MainScene;
class SettingData;

// The first visit of a quest screen: the shown flag set, the extra tutorial step reported, and the
// tutorial text shown once (a deployment without its pages shows nothing and frees the dialog slot).
struct QuestFirstVisit {
    bool (SettingData::*shown)() const;
    void (SettingData::*mark)(const bool&);
    int step;
    const char* key;

    void showOnce(MainScene* scene, CCObject* owner) const;
};

class PlayerInfo;

// What touching a quest asks before it leads on, in this order: a cost above the player's maximum
// stamina, a full youkai box, too little stamina now; otherwise the quest may start.
enum class QuestStartCheck { kOverMaxStamina, kBoxFull, kShortOfStamina, kGo };
QuestStartCheck checkQuestStart(const PlayerInfo* player, int ownedYoukai, int cost);
// The same for the player's record and box as they stand now.
QuestStartCheck checkQuestStartNow(int cost);

class RankingInfo;

// What a special quest screen tells on arrival, the first that applies (its flag in the hub cleared):
// a new bond quest (its animation), the exchange opened, the material store overflowed, too many youkai,
// the special stage's bonus, and, with ranking rewards asked for, the next queued reward of the quest's
// ranking. Nothing left: kind None.
struct QuestNotice {
    enum class Kind { None, BondAnimation, Dialog };
    Kind kind = Kind::None;
    int dialog = 0;
    std::vector<std::string> args;

    static constexpr int kExchangeOpen = 260, kMaterialOver = 253, kCardNumOver = 254, kSpecialBonus = 257,
                         kRankingReward = 258;
    static QuestNotice next(bool rankingRewards, RankingInfo* ranking);
};

class MainLayer;

// Where a quest screen puts the popups its start checks refuse with, and whom they tell when they close.
struct QuestStartPopups {
    struct Place {
        int tag;
        int z;
    };
    Place dialog, youkaiOver, shop;
    SEL_CallFunc dialogClosed;
    SEL_CallFuncND dialogOk;
    SEL_CallFunc youkaiOverClosed;
};
// What a refusing start check shows on the screen: the dialog of a cost above the maximum stamina, the
// full box's own dialog, or (the footer off) the stamina store. Null when it shows nothing: the quest may
// start, or the popup could not be made.
CCNode* showQuestStartRefusal(QuestStartCheck check, MainLayer* screen, MainScene* scene, const QuestStartPopups& popups);

// A notice animation on the screen under the tag, its jingle played and `ended` told when it has played;
// null, logged under the screen's name, when it cannot be loaded.
CCFlashPlayer* playQuestNotice(CCNode* screen, const char* animation, int jingle, int z, int tag, SEL_CallFuncN ended,
                               const char* logTag);
// The next arrival notice of a special quest screen (see QuestNotice) on the screen under the tag: the bond
// animation, or the notice's dialog with `ok` on its button and `closed` once it is gone. A bond animation
// that cannot be loaded gives way to the notice after it. False when nothing is shown.
bool showNextQuestNotice(CCNode* screen, bool rankingRewards, RankingInfo* ranking, int z, int tag, SEL_CallFuncN ended,
                         SEL_CallFuncND ok, SEL_CallFunc closed, const char* logTag);
// The quest chosen to start, one of its kind's detail id (the other kinds' choices cleared, no helper yet),
// and the helper list opened on it.
void openQuestHelpers(MainScene* scene, const std::string& normal, const std::string& special, const std::string& bond,
                      int helperScreen);
// A tap on the button of the screen's dialog under the tag: the cancel sound, and the dialog plays out.
void closeQuestDialogOnTap(CCNode* screen, int tag, void* state);
