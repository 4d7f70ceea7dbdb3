#pragma once
// The pieces of the sample deployment, one file each, and the values they put in it. Tests and road tests
// read these constants (a touch point, a player id, a table value) instead of repeating the numbers.
//
// A screen's issue adds its piece: a file pieces/<Area>.cpp defining add<Area>(SampleDeployment&), its
// declaration and constants here, and one line in buildSample (Sample.cpp).

#include "SampleDeployment.h"

#include <iterator>
#include <string>
#include <vector>

namespace sample {

// Every reply's server time: 1 April 2024, noon in the server's zone (UTC+8).
inline constexpr double kServerTime = 1711944000;

// A reply envelope at the sample's server time; an empty value leaves "value" out.
std::string success(const std::string& value, int code = 10000);
// The text as a JSON string (the sample's texts need no escapes).
inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The start-up files: message tables, app settings, the configuration and player-rank tables.
namespace core {
void add(SampleDeployment& deployment);

inline constexpr int kFrameSkip = 1;           // app setting "101"
inline constexpr int kCriticalCalcType = 1;    // app setting "102"
inline constexpr int kDefenseCalcType = 0;     // app setting "103"
inline constexpr int kCapGem = 3000;           // configuration 5
inline constexpr int kGachaMinMaterial = 10;   // configuration 9
inline constexpr int kExchangeableLevel = 13;  // configuration 33: the rank the won battle of the player in a quest reaches
inline constexpr int kBondLifePercent[] = {10, 20, 30};  // configuration 2, 3, 4
inline constexpr const char* kInformationHeader = "<html><body>";  // configuration 26
inline constexpr const char* kInformationFooter = "</body></html>";  // configuration 27
inline constexpr const char* kRankingHeader = "<html><body><h1>排名獎勵</h1>";  // configuration 31
inline constexpr const char* kRankingFooter = "</body></html>";  // configuration 32
inline constexpr int kMaxRank = 50;
// The player-rank table's row of a rank 1 .. kMaxRank.
int rankExperience(int rank);
int rankMaxCost(int rank);
int rankMaxFriend(int rank);
int rankMaxStamina(int rank);
}  // namespace core

// The title screen's artwork (pieces/Title.cpp): scene 0 of "title" holds the background, the logo and
// the start mark (symbols 0-2), then six buttons (symbols 3-8; the sixth restores the data). A touch on
// the start mark, away from the buttons, reaches the title screen itself.
namespace title {
void add(SampleDeployment& deployment);

inline constexpr const char* kAnimation = "title";
struct ButtonPlace {
    int x, y;  // the centre, in design pixels from the top-left corner
};
inline constexpr int kButtons = 6;
inline constexpr int kButtonWidth = 180, kButtonHeight = 70;
inline constexpr ButtonPlace kButtonPlaces[kButtons] = {{120, 880}, {320, 880}, {520, 880},
                                                        {120, 980}, {320, 980}, {520, 980}};
inline constexpr ButtonPlace kTouchStart{320, 640};
inline constexpr int kTouchStartWidth = 360, kTouchStartHeight = 80;
inline constexpr Colour kBackgroundColour{30, 60, 110};
inline constexpr Colour kTouchStartColour{250, 250, 250};
// The title's voices "voice/tittle_001.mp3" ...
inline constexpr int kTitleVoices = 10;

// The new player's entry scenes of "tutrial_other" (0 .. kEntryScenes - 1, each kEntrySceneFrames long),
// each with the same symbols: 0 the plate, 4 .. 7 the button, entry box and name places.
inline constexpr const char* kEntryAnimation = "tutrial_other";
inline constexpr int kEntryScenes = 18;
inline constexpr int kEntrySceneFrames = 3;
inline constexpr int kEntrySymbols = 8;
struct EntryBox {
    float left, bottom, width, height;  // design points, y upward
};
inline constexpr EntryBox kEntryBoxes[kEntrySymbols] = {
    {40, 300, 560, 500}, {-2, -2, 4, 4},     {-2, -2, 4, 4},     {-2, -2, 4, 4},
    {230, 330, 180, 70}, {80, 330, 180, 70}, {380, 330, 180, 70}, {90, 560, 460, 80}};
inline constexpr Colour kEntryPlateColour{60, 90, 60};
// The download screen's tutorial questions, scenes kChoiceFirstScene .. kAnimationScenes - 1 of the same
// animation: 0 the plate, 3 and 4 the left and right answers, 5 the second answer of the push question
// (4 and 5 side by side), 7 the save-to-SD check box. Scenes between the two sets repeat the entry's.
inline constexpr int kChoiceFirstScene = 21;
inline constexpr int kAnimationScenes = 27;
inline constexpr EntryBox kChoiceBoxes[kEntrySymbols] = {
    {40, 300, 560, 500}, {-2, -2, 4, 4},     {-2, -2, 4, 4},     {80, 430, 180, 70},
    {380, 430, 180, 70}, {80, 430, 180, 70}, {-2, -2, 4, 4},     {170, 330, 300, 60}};
}  // namespace title

namespace core {
// Where a touch starts the sign-in: the title's start mark.
inline constexpr int kTitleTouchX = title::kTouchStart.x, kTitleTouchY = title::kTouchStart.y;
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
// The platform's record of the sample player with those explanations seen (bits of extra_tutorial).
std::string platformRecord(int extraTutorial);
inline constexpr int kCollaborationGachaId = 7;
inline constexpr int kCollaborationGachaCount = 24;
}  // namespace account

// The UI kit's shared artwork: the bitmap fonts, the shared parts animation and the fixed pictures the kit
// puts into its symbols.
namespace uikit {
void add(SampleDeployment& deployment);

// A symbol's box in its animation's own space: points, y upward from the animation's origin. Sizes are
// even so that the box's centre is a whole point. The kit's parts are drawn around their animation's
// origin, as the kit centres a part's player in the button that holds it.
struct Box {
    float left = 0, bottom = 0, width = 0, height = 0;
};
// A picture symbol given by its box in the animation's own space (y upward from its origin, as the kit
// places labels and buttons), hung from its top-left corner.
SampleSymbol box(const std::string& name, const Box& b, Colour colour, const std::string& image = {});
// A movie clip of the objects (placed like the scene's own symbols).
SampleSymbol clip(const std::string& name, std::vector<SampleSymbol> objects);
// A push button given by its box, placed at its centre (as the kit makes buttons of them).
SampleSymbol button(const std::string& name, const Box& b, Colour colour, const std::string& image = {});
// A small grey box off the origin that only fills a symbol index; "<scene>_part_<index>" when indexed.
SampleSymbol spare(const std::string& name);
SampleSymbol spare(const std::string& scene, int index);

inline constexpr const char* kPartsAnimation = "common_parts_parts_list";
// The shared parts animation's scenes, in index order (the scenes the kit does not use are empty).
std::vector<SampleScene> partsScenes();
inline constexpr int kSceneFacePlate = 3;
inline constexpr int kSceneSortButton = 4;
inline constexpr int kSceneGauge = 8;
inline constexpr Box kGaugeFrameBox{-102, -9, 204, 18};
inline constexpr Box kGaugePlaceBox{-100, -7, 200, 14};
inline constexpr int kSceneItemIcon = 11;
inline constexpr int kSceneSaveSd = 12;
// The virtue mark a special quest's lists put over a face: its plate, the multiplier written over it.
inline constexpr int kSceneVirtueMark = 16;
inline constexpr Box kVirtueMarkBox{-44, 36, 88, 22};
inline constexpr Colour kVirtueMarkColour{250, 120, 30};

// Face plate: symbols by index (the others are small spare boxes at the origin).
inline constexpr int kFacePlateSymbols = 28;
inline constexpr int kFacePlateBase = 0;
inline constexpr int kFacePlatePlate = 1;
inline constexpr int kFacePlateSmallRarity = 2;  // shows kSmallRarityImage
inline constexpr int kFacePlateFace = 3;
inline constexpr int kFacePlateAttribute = 4;
inline constexpr int kFacePlateRarity = 9;
inline constexpr int kFacePlateLevel = 14;
inline constexpr int kFacePlateFrame = 17;
inline constexpr int kFacePlateUchouten = 26;     // a clip of one picture
inline constexpr int kFacePlateUchoutenMax = 27;  // a clip of one picture
// The party pages' five stat values over a tip (life, attack, defence, speed, luck), one a row.
inline constexpr int kFacePlateFirstStat = 20, kFacePlateStats = 5;
inline constexpr Box facePlateStatPlace(int i) { return {-56, 34 - 20.0f * static_cast<float>(i), 112, 18}; }
inline constexpr const char* kSmallRarityImage = "rarity_58x32_N.png";
inline constexpr Box kFacePlateBox{-60, -60, 120, 120};
inline constexpr Box kSmallRarityBox{-56, -56, 58, 32};
inline constexpr Box kFaceBox{-50, -50, 100, 100};
inline constexpr Box kAttributeBox{28, 28, 28, 28};
inline constexpr Box kRarityBox{-56, 24, 58, 32};
inline constexpr Box kLevelBox{-56, -58, 112, 24};
inline constexpr Box kFrameBox{-60, -65, 120, 130};
inline constexpr Box kUchoutenBox{30, -60, 30, 30};
// The youkai lists' marks (favourite 5, leader 6, errand 7) and cover plates (errand 10, chosen 11,
// leader 25, refused by a special quest's conditions 18) on the plate.
struct MarkPlace {
    int index;
    Box place;
};
inline constexpr MarkPlace kFacePlateMarkPlaces[] = {{5, {-58, 30, 24, 24}},  {6, {-58, 2, 28, 24}},
                                                     {7, {30, -30, 26, 26}},  {10, {-60, -60, 120, 120}},
                                                     {11, {-60, -60, 120, 120}}, {25, {-60, -60, 120, 120}},
                                                     {18, {-60, -60, 120, 120}}};

// Sort button: symbol 0 sizes the button, the title goes over symbol kSortButtonTitle.
inline constexpr int kSortButtonTitle = 4;
inline constexpr Box kSortButtonBox{-70, -25, 140, 50};
inline constexpr Box kSortTitleBox{-60, -15, 120, 30};

// Item icon.
inline constexpr int kItemIconSymbols = 8;
inline constexpr int kItemIconBase = 0;
inline constexpr int kItemIconIcon = 1;
inline constexpr int kItemIconFace = 3;
inline constexpr int kItemIconRarity = 4;
inline constexpr Box kItemIconBox{-50, -50, 100, 100};
inline constexpr Box kItemInnerBox{-40, -40, 80, 80};

// Save-to-SD check box: symbol 0 sizes it, the check button goes into symbol kSaveSdCheck.
inline constexpr int kSaveSdCheck = 2;
inline constexpr Box kSaveSdBox{-150, -30, 300, 60};
inline constexpr Box kSaveSdCheckBox{-140, -20, 40, 40};

inline constexpr const char* kCheckOnPicture = "png/button/icon_check.png";
inline constexpr const char* kCheckOffPicture = "png/button/icon_check_null.png";
// The pictures the kit names itself: attribute icons 28 × 28 and plates 120 × 120 per attribute, the
// item-icon bases 100 × 100, the rarity lines 120 × 8, the uchouten badges 30 × 30 (1 .. kUchoutenBadges
// and "max").
// The lists' scroll-bar track and thumb pictures, kScrollBarWidth × kScrollBarHeight each.
inline constexpr int kScrollBarWidth = 10;
inline constexpr int kScrollBarHeight = 100;
inline constexpr int kAttributes = 5;
inline constexpr int kUchoutenBadges = 9;
// The colour an attribute's pictures are drawn in.
Colour attributeColour(int attribute);

// --- popups: the confirmation scenes of "popup_popup", the busy overlay, the sort popup, the tutorial -----
// Boxes of these full-screen animations are in design points, y upward from the bottom of the screen (a
// popup's player sits at the popup's origin).
inline constexpr const char* kPopupAnimation = "popup_popup";
// The confirmation popups' scenes and symbols.
inline constexpr int kPopupSceneIn = 6;
inline constexpr int kPopupSceneWait = 7;
inline constexpr int kPopupSceneOut = 8;
inline constexpr int kPopupFrame = 0;
inline constexpr int kPopupLeftButton = 2;
inline constexpr int kPopupRightButton = 3;
inline constexpr int kPopupCentreButton = 4;
inline constexpr int kPopupMessage = 5;
inline constexpr Box kPopupFrameBox{40, 300, 560, 500};
inline constexpr Box kPopupLeftButtonBox{80, 330, 220, 80};
inline constexpr Box kPopupRightButtonBox{340, 330, 220, 80};
inline constexpr Box kPopupCentreButtonBox{210, 330, 220, 80};
inline constexpr Box kPopupMessageBox{70, 450, 500, 300};
inline constexpr int kPopupSceneFrames = 4;
// Fills the confirmation scenes of the "popup_popup" scene list (grown to hold them when shorter).
void addPopupConfirmScenes(std::vector<SampleScene>& scenes);

// The busy overlay: a square in the middle of the screen in every scene.
inline constexpr const char* kLoadingAnimation = "loading_popup";
inline constexpr Box kLoadingBox{220, 448, 200, 200};
inline constexpr Colour kLoadingColour{230, 120, 30};
inline constexpr int kLoadingSceneFrames = 4;

// The sort popup's scenes and symbols for a list of up to kSortButtons types (the youkai lists').
inline constexpr const char* kSortAnimation = "sort_popup";
inline constexpr int kSortSceneIn = 6;
inline constexpr int kSortSceneWait = 7;
inline constexpr int kSortSceneOut = 8;
inline constexpr int kSortDialog = 1;
inline constexpr int kSortFirstButton = 2;
inline constexpr int kSortButtons = 15;
inline constexpr int kSortSceneFrames = 4;
inline constexpr Box kSortDialogBox{70, 248, 500, 600};
// Button i: three to a row from the top left of the dialog.
Box sortButtonBox(int i);
inline constexpr float kSortButtonWidth = 150, kSortButtonHeight = 90;
// The button pictures the sample carries ("png/button/btn_rgr_m%03d.png" and its "s" form).
inline constexpr int kSortButtonFiles[kSortButtons] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 56, 57, 27, 58, 59, 60};
inline constexpr Colour kSortSymbolColour{60, 60, 120};
inline constexpr Colour kSortButtonColour{90, 140, 220};
inline constexpr Colour kSortSelectedColour{240, 200, 60};

// The tutorial: the cat (scenes in, talking, out; its text in symbol kCatText, its face the picture
// kCatFacePicture) drawn around its player's origin, the arrows (scenes from kArrowFirstScene), and the
// intro window (scenes in, waiting, out, and the frame) over the whole screen.
inline constexpr const char* kCatAnimation = "tutrial_cat";
inline constexpr const char* kWindowAnimation = "tutrial_NEW";
inline constexpr int kCatBody = 0;
inline constexpr int kCatFace = 1;
inline constexpr int kCatText = 2;
inline constexpr const char* kCatFacePicture = "tutrial_cat_face.png";
inline constexpr Box kCatBodyBox{-300, 0, 600, 330};
inline constexpr Box kCatFaceBox{-290, 10, 150, 150};
inline constexpr Box kCatTextBox{-130, 10, 420, 300};
inline constexpr int kArrowFirstScene = 3;
inline constexpr int kArrowScenes = 2;
inline constexpr Box kArrowBox{0, 0, 60, 100};
inline constexpr Colour kArrowColour{250, 60, 160};
inline constexpr Box kWindowBox{120, 400, 400, 300};
inline constexpr Colour kWindowColour{100, 200, 230};
inline constexpr Box kWindowFrameBox{0, 1036, 640, 60};
inline constexpr Colour kWindowFrameColour{200, 100, 230};
inline constexpr int kTutorialSceneFrames = 3;
// The face pictures by face number 0 .. 3 (face 4 shows face 3's) and a page picture under
// "png/tutrial/".
inline constexpr Colour kFaceColours[] = {{250, 230, 80}, {240, 80, 70}, {90, 220, 110}, {80, 110, 240}};
inline constexpr const char* kTutorialPagePicture = "tutorial_page.png";
inline constexpr Colour kTutorialPageColour{40, 90, 60};
// The dialogs' animations (each opening is an in, a wait and an out scene), their button pictures and
// "plist/dialog.plist".
void addDialogs(SampleDeployment& deployment);
// Fills the dialogs' scenes of kPopupAnimation (normal 0-2, tall 9-11, restore 12-14), growing the list
// to hold them.
void addDialogScenes(std::vector<SampleScene>& scenes);
inline constexpr unsigned int kDialogTallIn = 9;
// The normal message dialog's buttons (the tall one's sit kDialogTallLift lower).
inline constexpr Box kDialogOkBox{220, 370, 200, 80};
inline constexpr Box kDialogYesBox{90, 370, 200, 80};
inline constexpr Box kDialogNoBox{350, 370, 200, 80};
inline constexpr float kDialogTallLift = -140;
// The restore dialog's places of its easy and complete restore buttons and of its back button.
inline constexpr Box kRestoreEasyBox{90, 460, 200, 80};
inline constexpr Box kRestoreCompleteBox{350, 460, 200, 80};
inline constexpr Box kRestoreBackBox{245, 350, 150, 70};
// Their pictures' colours (the back button's picture is the kit's small back button).
inline constexpr Colour kRestoreEasyColour{80, 180, 180}, kRestoreCompleteColour{180, 80, 180},
                        kRestoreBackColour{120, 120, 160};
inline constexpr const char* kWebViewAnimation = "webview_menu";
inline constexpr const char* kNoticeWebViewAnimation = "webview_popup";
inline constexpr Box kNoticePageBox{40, 180, 560, 760};
inline constexpr const char* kVoiceQuestionAnimation = "my_page_popup";
// The texts of "plist/dialog.plist" by three-digit key.
std::vector<std::pair<std::string, std::string>> dialogTexts();
}  // namespace uikit

// The footer animation's artwork (MessageBars.cpp): the footer's bar, the message bars' scenes, the
// footer's event effects and the caption table.
// The battle's skill, enemy-skill and possession artwork (BattleSkills.cpp): every effect scene of
// "battle_efe_ALL" by effect number (those the battle plays have hit markers; one has a quake key), the
// skill board and cut-in, the possession board, cut-in, preview and arrows, the enemy-skill message and
// the charge mark.
namespace battleskills {
void add(SampleDeployment& deployment);

inline constexpr const char* kEffects = "battle_efe_ALL";
// The effect numbers with a scene of their own: the battle's fixed ones and the sample skills' (1 .. 5).
inline constexpr int kEffectNumbers[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 13, 14, 17, 18, 21, 40, 42, 43, 99, 100, 101, 119, 130};
inline constexpr int kEffectFrames = 12;
inline constexpr int kHitFrames[] = {4, 8};
inline constexpr int kQuakeEffect = 2;
inline constexpr int kQuakeFrame = 6;
inline constexpr const char* kSkillBoard = "skill_board";
inline constexpr int kSkillBoardScenes = 6;
inline constexpr int kSkillBoardSymbols = 9;  // objects 5 (description) .. 8 (no-target marks)
inline constexpr const char* kSkillCutin = "Card_battle_player_skill";
inline constexpr int kSkillCutinSymbols = 16;  // object 15 the skill name
inline constexpr const char* kHyouiBoard = "hyoui_board";
inline constexpr int kHyouiBoardSymbols = 12;  // objects 9 .. 11 skill name, name, reading
inline constexpr const char* kHyouiCutin = "Card_battle_player_hyoui_cutin";
inline constexpr int kHyouiCutinSymbols = 3;  // objects 1, 2 the source's and the target's pictures
inline constexpr const char* kSoulNext = "Card_battle_soul_NEXT";
// Objects 1-3 the pictures, 4-6 the form's values, 7-9 the places of their arrows.
inline constexpr int kSoulNextSymbols = 10;
inline constexpr const char* kHyouiArrow = "hyoui_arrow";
inline constexpr const char* kEnemySkillMessage = "btl_ene_skill_message";  // object 1 the message
inline constexpr const char* kCharge = "battle_efe_charge";
inline constexpr int kPanelFrames = 6;
// Every panel's plate (object 0), in screen points from the bottom-left corner.
inline constexpr uikit::Box kPanelPlateBox{40, 300, 560, 500};
inline constexpr Colour kPanelPlateColour{60, 50, 90};
// In the world's youkai table: a youkai whose soul makes it its possession form, and one that carries
// the no-soul mark (a form with no row, so a soul dropped on it is refused).
inline constexpr int kPossessingYoukai = 1001;
inline constexpr int kPossessionForm = 1002;
inline constexpr int kNoSoulYoukai = 1003;
inline constexpr const char* kNoSoulMark = "-1";
}  // namespace battleskills

// The message bars' artwork (MessageBars.cpp): the footer animation's bar scenes and the caption table.
namespace messagebars {
void add(SampleDeployment& deployment);
std::vector<SampleScene> footerScenes();

// The footer's bar, in screen points from the bottom-left corner: a small spare button in the corner
// (the first of the bar's buttons, which navigates nowhere), then the six navigation buttons side by
// side along the bottom, each with a badge place at its top right and an event effect place inside.
inline constexpr int kFooterButtons = 6;
inline constexpr uikit::Box kFooterCornerBox{0, 0, 16, 8};
inline constexpr float kFooterButtonLeft = 20, kFooterButtonBottom = 8, kFooterButtonWidth = 100,
                       kFooterButtonHeight = 88;
// Button 1 (home) .. kFooterButtons (shop).
constexpr uikit::Box footerButtonBox(int button) {
    return {kFooterButtonLeft + kFooterButtonWidth * static_cast<float>(button - 1), kFooterButtonBottom,
            kFooterButtonWidth, kFooterButtonHeight};
}
// Where a tap on the button lands: its centre in design pixels from the top-left corner, as event scripts
// give touches.
constexpr title::ButtonPlace footerButtonTap(int button) {
    const uikit::Box b = footerButtonBox(button);
    return {static_cast<int>(b.left + b.width / 2),
            SampleDeployment::kDesignHeight - static_cast<int>(b.bottom + b.height / 2)};
}
// The badge symbol 7 .. 12 sits on button symbol - 6.
constexpr uikit::Box footerBadgeBox(int symbol) {
    const uikit::Box b = footerButtonBox(symbol - 6);
    return {b.left + b.width - 30, b.bottom + b.height - 30, 26, 26};
}
constexpr uikit::Box footerEffectBox(int button) {
    const uikit::Box b = footerButtonBox(button);
    return {b.left + 10, b.bottom + 10, b.width - 20, b.height - 20};
}
inline constexpr int kFooterSceneFrames = 4;
inline constexpr int kFooterIdleFrames = 30;
inline constexpr Colour kFooterCornerColour{50, 50, 50};
inline constexpr Colour kHomeButtonColour{220, 140, 40};
inline constexpr Colour kFooterButtonColour{70, 110, 170};
inline constexpr Colour kSummonMarkColour{250, 220, 40};
inline constexpr Colour kFriendBadgeColour{230, 40, 40};
inline constexpr Colour kEffectPlaceColour{60, 90, 130};
// The event effects' animation: kEffectScenes scenes (the world's footer effect is among them), each
// a box around the player's origin.
inline constexpr int kEffectScenes = 16;
inline constexpr int kEffectSceneFrames = 6;
inline constexpr uikit::Box kEffectBox{-30, -20, 60, 40};

// The bar under the scrolling line, in screen points from the bottom-left corner.
inline constexpr uikit::Box kMessageBarBox{0, 104, 640, 40};
inline constexpr int kBarSceneFrames = 3;
inline constexpr Colour kMessageBarColour{40, 60, 120};
inline constexpr Colour kCaptionBarColour{120, 60, 40};
inline constexpr const char* kHomeCaption = "歡迎來到大廳";
inline constexpr const char* kQuestCaption = "選擇要挑戰的關卡";
}  // namespace messagebars

// The download screen's artwork (Download.cpp).
namespace download {
void add(SampleDeployment& deployment);

// The menu animation's symbols, placed in screen points from the bottom-left corner (each scene has them all; the screen's own indices are DownloadLayer's).
inline constexpr int kMenuSymbols = 14;
inline constexpr int kMenuBackground = 0;
inline constexpr int kMenuPicture = 1;
inline constexpr uikit::Box kPictureBox{120, 300, 400, 500};
// The gauge's place: the bar fills it from its left end.
inline constexpr uikit::Box kGaugeBox{120, 100, 400, 20};
inline constexpr uikit::Box kLeftArrowBox{10, 500, 60, 60};
inline constexpr uikit::Box kRightArrowBox{570, 500, 60, 60};
inline constexpr uikit::Box kProgressBox{120, 40, 400, 40};
inline constexpr uikit::Box kNameBox{120, 820, 400, 40};
inline constexpr Colour kBackgroundColour{30, 30, 60};
inline constexpr Colour kGaugeBackColour{20, 20, 20};
inline constexpr Colour kGaugeBarColour{60, 220, 90};
// The names of the youkai the screen shows in turn ("json/tutorial_mst_character.enc"), in the order of
// DownloadLayer::kPictureIds.
inline constexpr int kPictureYoukai = 10;
inline constexpr const char* kPictureNames[kPictureYoukai] = {"火狐", "水蛟", "木靈", "石像", "雷獸",
                                                              "風鼬", "影鬼", "月兔", "花精", "霧龍"};
}  // namespace download

// The main frame's artwork (MainFrame.cpp): the header's bar with its label and gauge places, the
// materials panel (a clip of the twelve stock places) and the over-full stamina effect, and the gauge
// pictures. The bar lies along the top of the screen once the header has slid in.
namespace mainframe {
void add(SampleDeployment& deployment);

inline constexpr uikit::Box kHeaderBarBox{0, 976, 640, 120};
inline constexpr uikit::Box kSozaiButtonBox{546, 990, 84, 84};
inline constexpr uikit::Box kStaminaGaugeBox{200, 1000, 200, 16};
inline constexpr uikit::Box kExpGaugeBox{200, 1040, 200, 16};
inline constexpr uikit::Box kStaminaOverBox{200, 984, 200, 12};
inline constexpr uikit::Box kSozaiPanelBox{340, 600, 300, 370};
inline constexpr Colour kHeaderBarColour{40, 30, 20};
inline constexpr Colour kStaminaBarColour{60, 200, 240};
inline constexpr Colour kExpBarColour{240, 200, 40};
inline constexpr Colour kStaminaOverColour{250, 80, 200};
inline constexpr Colour kSozaiPanelColour{90, 70, 50};
// Every screen's background picture (a screen without its own artwork shows it alone).
inline constexpr Colour kBackgroundColour{56, 48, 72};
}  // namespace mainframe

// The mission screens' artwork (Missions.cpp): "mission_menu" (the top's scenes 0-2 with the group
// windows, their badge places and the return button; the detail's scenes 3-14 with its return button),
// the list rows of "mission_parts_list" (scene 0, the "new" mark scene 6), the reward and over-limit
// popup "mission_popup" (scenes 0-2 and 3-5), the badge scene of the shared parts, and the pictures the
// screens put in. Boxes of the menu and the popup are in screen points from the bottom-left corner; the
// row's are around its own origin (the list centres a row's player in its button).
// The mansion screens' artwork (Residence.cpp): "y_oyashiki" with the top's, the cat screen's, the
// panel's, the page's and the confirmation's scenes, the cat and visitors of "out_oyashiki_cat_x", the
// upgrade flourish, the small and large cats, and the pictures the screens put into them; the named
// player `residence` with buildings at 1, 2, 6, 10, 3 and the cat at 2. Boxes are design points, y upward
// from the bottom of the screen.
namespace residence {
void add(SampleDeployment& deployment);

inline constexpr const char* kPlayer = "residence";
// Main house, warehouse, sub house, hot spring, gate, cat.
inline constexpr int kLevels[6] = {1, 2, 6, 10, 3, 2};
inline constexpr int kLevelsAfterUpgrade[6] = {2, 2, 6, 10, 3, 2};
inline constexpr int kMaterials = 900;
inline constexpr uikit::Box kMainHouseBox{200, 780, 240, 160};
inline constexpr uikit::Box kSubHouseBox{30, 600, 180, 140};
inline constexpr uikit::Box kWarehouseBox{430, 600, 180, 140};
inline constexpr uikit::Box kHotSpringBox{30, 380, 200, 130};
inline constexpr uikit::Box kGateBox{240, 220, 400, 300};
inline constexpr uikit::Box kReturnBox{20, 900, 120, 56};
inline constexpr uikit::Box kCatBox{300, 600, 100, 100};
// The visitors: 40 × 40, the first at the building's place, the next 50 points to the right each.
inline constexpr float kVisitorSize = 40, kVisitorStep = 50;
inline constexpr float kVisitorPlaces[5][2] = {{220, 740}, {440, 550}, {40, 550}, {40, 330}, {250, 170}};
inline constexpr Colour kVisitorColours[3] = {{250, 120, 200}, {120, 250, 200}, {250, 250, 120}};
inline constexpr Colour kGroundColour{70, 90, 60};
inline constexpr Colour kCatColour{250, 170, 60};
inline constexpr Colour kRareCatColour{250, 250, 250};
// The cat screen.
inline constexpr uikit::Box kCatPlaceBox{200, 400, 240, 300};
inline constexpr uikit::Box kCollectBox{60, 220, 240, 80};
inline constexpr uikit::Box kUpgradeBox{340, 220, 240, 80};
inline constexpr uikit::Box kCatReturnBox{20, 900, 120, 56};
inline constexpr Colour kSmallCatColour{240, 200, 120};
// The panel and a page.
inline constexpr uikit::Box kPanelBox{20, 130, 600, 850};
inline constexpr uikit::Box kLeftArrowBox{20, 500, 60, 100};
inline constexpr uikit::Box kRightArrowBox{560, 500, 60, 100};
inline constexpr uikit::Box kPageCloseBox{480, 880, 120, 56};
inline constexpr uikit::Box kStrengthBox{220, 150, 200, 70};
inline constexpr uikit::Box kMaterialTabBox{100, 860, 160, 50};
inline constexpr uikit::Box kGemTabBox{280, 860, 160, 50};
inline constexpr uikit::Box kConfirmYesBox{120, 370, 180, 70};
inline constexpr uikit::Box kConfirmNoBox{340, 370, 180, 70};
inline constexpr Colour kPanelColour{60, 50, 40};
inline constexpr Colour kStrengthColour{220, 120, 40};
inline constexpr Colour kShortColour{110, 110, 110};
inline constexpr Colour kUpgradeFlourishColour{250, 230, 90};
// The large cat's screens.
inline constexpr uikit::Box kLargeCatBox{170, 450, 300, 400};
inline constexpr uikit::Box kLargeCloseBox{240, 150, 160, 60};
inline constexpr Colour kLargeCatColour{240, 180, 90};
inline constexpr Colour kRefusedCatColour{180, 120, 200};
}  // namespace residence

// The errand screens' artwork (Errands.cpp): "errand_menu" with the hub's scenes (in 32, main 1, out 2
// and 3), the preparation's (4-6), the progress's (7-9), the result's (10-12) and the slot buttons'
// (18-26, one per kind and state), the start and great-success effects of "out_otukai", the pictures
// the screens put in, and the named player `errands`, whose third slot has come back. Boxes of the
// screens are design points, y upward from the bottom; a slot button's are in its own space from its
// bottom-left corner.
namespace errands {
void add(SampleDeployment& deployment);

inline constexpr const char* kPlayer = "errands";
// The hub: a slot per kind, top to bottom.
inline constexpr uikit::Box kSlotBoxes[3] = {{40, 700, 560, 160}, {40, 500, 560, 160}, {40, 300, 560, 160}};
inline constexpr uikit::Box kReturnBox{20, 900, 120, 56};
inline constexpr uikit::Box kCampaignBox{160, 910, 460, 36};
inline constexpr Colour kWallColour{70, 60, 50};
// A slot button's plate by state: idle, running, finished.
inline constexpr Colour kStateColours[3] = {{90, 150, 90}, {90, 110, 180}, {220, 170, 60}};
inline constexpr uikit::Box kPlateBox{0, 0, 560, 160};
inline constexpr uikit::Box kSlotFaceBox{20, 15, 120, 130};
// The preparation and the progress.
inline constexpr uikit::Box kFaceBox{60, 560, 120, 130};
inline constexpr uikit::Box kChooseBox{200, 420, 240, 60};
inline constexpr uikit::Box kStartBox{40, 250, 260, 70};
inline constexpr uikit::Box kPaidBox{340, 250, 260, 70};
inline constexpr uikit::Box kFirstMaterialBox{500, 560, 100, 100};
inline constexpr uikit::Box kSecondMaterialBox{390, 560, 100, 100};
inline constexpr Colour kStartColour{60, 190, 90};
inline constexpr Colour kPaidColour{200, 80, 160};
inline constexpr Colour kNoButtonColour{100, 100, 100};
inline constexpr Colour kStartedColour{250, 240, 120};
// The `errands` player's third slot: the youkai it sent, back from a run that started before the
// sample's server time, and what the collection gives.
inline constexpr const char* kFinishedCard = "20";
inline constexpr double kFinishedStart = kServerTime - 3 * 3600 - 600;
inline constexpr int kPointsGained = 120;
inline constexpr int kExperienceGained = 150;
inline constexpr int kMaterialsGained[5] = {12, 0, 8, 0, 5};
inline constexpr const char* kItemGained = "501";
// The youkai the collection brings home, new to the box, and its body's colour on its page.
inline constexpr const char* kNewYoukaiId = "1030";
inline constexpr const char* kNewCardNo = "61";
inline constexpr Colour kNewYoukaiBodyColour{200, 90, 210};
// The result's item: its icon and its name beside it.
inline constexpr uikit::Box kResultItemBox{260, 150, 100, 100};
inline constexpr uikit::Box kResultItemNameBox{20, 180, 230, 40};
}  // namespace errands
// --- summons ---------------------------------------------------------------------------------------------
// The summon screens' artwork (Summon.cpp): the summon top, its charms and the confirmations in
// "y_gacha_menu", the gem pulls' start screens in "y_gacha_action", the souls of "out_summon", a ten
// pull's soul in "y_gacha_parts", the drum of the material summon; their buttons and pictures; and the
// default player's summons: a single pull under the single campaign that uses it up, an eleven-youkai
// pull under the ten campaign, a material summon. Boxes are design points, y upward from the bottom.
namespace gacha {
void add(SampleDeployment& deployment);

inline constexpr int kSceneFrames = 3;
// The top.
inline constexpr uikit::Box kStripBox{0, 435, 640, 530};
inline constexpr uikit::Box kMaterialBox{40, 160, 260, 80};
inline constexpr uikit::Box kContentsBox{400, 172, 140, 56};
inline constexpr uikit::Box kCountBox{400, 282, 100, 32};
inline constexpr uikit::Box kLimitBox{520, 282, 100, 32};
inline constexpr uikit::Box kHistoryBox{400, 244, 100, 32};
inline constexpr uikit::Box kRecipesBox{520, 244, 100, 32};
// The pull buttons are 260 × 100 pictures centred at (x, 368).
inline constexpr float kPullWidth = 260, kPullHeight = 100;
inline constexpr uikit::Box pullBox(float centreX, float centreY = 368) {
    return {centreX - kPullWidth / 2, centreY - kPullHeight / 2, kPullWidth, kPullHeight};
}
inline constexpr Colour kPullColour{230, 80, 120};
inline constexpr Colour kTenPullColour{120, 80, 230};
inline constexpr Colour kBackColour{40, 30, 60};
// The start screens.
inline constexpr uikit::Box kStartReturnBox{20, 900, 120, 56};
inline constexpr uikit::Box kStartBox{170, 200, 300, 100};
inline constexpr uikit::Box kStartPictureBox{40, 320, 560, 540};
inline constexpr Colour kStartColour{250, 180, 40};
// The confirmations.
inline constexpr uikit::Box kConfirmPlateBox{60, 300, 520, 460};
inline constexpr uikit::Box kConfirmOkBox{340, 330, 200, 80};
inline constexpr uikit::Box kConfirmCancelBox{100, 330, 200, 80};
inline constexpr Colour kConfirmColour{60, 50, 90};
// The souls: the single pull's in the middle, the ten pull's in places 1 .. 11 of the acquired scenes.
inline constexpr uikit::Box kSoulBox{264, 494, 112, 112};
inline constexpr Colour kBlueSoulColour{60, 120, 250};
inline constexpr Colour kGoldSoulColour{250, 210, 40};
inline constexpr uikit::Box soulPlaceBox(int i) {
    return {40.0f + 150 * static_cast<float>(i % 4), 820 - 150.0f * static_cast<float>(i / 4), 112, 112};
}
inline constexpr uikit::Box kTenReturnBox{20, 160, 120, 56};
inline constexpr Colour kNewMarkColour{250, 60, 120};
// The youkai a single pull brings (new to the picture book) and its body's colour; the ten pull's eleven,
// card numbers kTenFirstCardNo on.
inline constexpr const char* kSingleYoukai = "1031";
inline constexpr const char* kSingleCardNo = "31";
inline constexpr Colour kSummonedBodyColour{230, 140, 70};
inline constexpr int kTenYoukai = 11;
inline constexpr int kTenFirstCardNo = 41;
// The player's gems after each pull.
inline constexpr int kGemsAfterSingle = 27, kGemsAfterTen = 0;
// The material summon: the icons (wood to water) side by side, their amounts under them, the start button.
inline constexpr uikit::Box materialIconBox(int m) { return {30.0f + 120 * static_cast<float>(m), 300, 100, 80}; }
inline constexpr uikit::Box materialAmountBox(int m) { return {30.0f + 120 * static_cast<float>(m), 250, 100, 40}; }
inline constexpr uikit::Box kNormalStartBox{170, 150, 300, 80};
inline constexpr Colour kVertexColour{250, 250, 250};
// The drum: per drum (hundreds, tens, ones) the digit above, the digit and the digit below.
inline constexpr uikit::Box drumDigitBox(int drum, int k) {
    return {180.0f + 100 * static_cast<float>(drum), 620 - 90.0f * static_cast<float>(k), 80, 80};
}
inline constexpr uikit::Box kDrumOkBox{340, 330, 180, 70};
inline constexpr uikit::Box kDrumCancelBox{120, 330, 180, 70};
inline constexpr Colour kRedDigitColour{250, 120, 120};
}  // namespace gacha

namespace missions {
void add(SampleDeployment& deployment);

inline constexpr int kSceneFrames = 3;
// The top: windows by group (main, daily, weekly, bonus), each window picture the window's size.
inline constexpr uikit::Box kWindowBoxes[4] = {
    {40, 740, 560, 140}, {40, 580, 560, 140}, {40, 420, 560, 140}, {40, 260, 560, 140}};
inline constexpr uikit::Box kBadgeOffset{500, 90, 50, 50};  // from a window's bottom-left corner
inline constexpr uikit::Box kTopReturnBox{20, 900, 120, 56};
inline constexpr uikit::Box kDetailReturnBox{20, 915, 120, 56};
inline constexpr Colour kWindowColours[4] = {{200, 60, 60}, {60, 160, 60}, {60, 90, 200}, {200, 160, 40}};
inline constexpr Colour kReturnColour{230, 230, 230};
inline constexpr Colour kMenuColour{50, 40, 60};
// The badge: scene 7 of the shared parts.
inline constexpr int kBadgeScene = 7;
SampleScene badgeScene();
inline constexpr uikit::Box kBadgeBox{-25, -25, 50, 50};
inline constexpr Colour kBadgeColour{250, 40, 40};
// A row, 600 × 140 around its origin: symbols 0 base, 2 "new" place, 3 cleared mark, 4 description,
// 5 reward icon, 6 progress, 7 reward text, 8 name.
inline constexpr uikit::Box kRowBox{-300, -70, 600, 140};
inline constexpr uikit::Box kRowClearedBox{200, 24, 90, 36};
inline constexpr uikit::Box kRowIconBox{-290, -50, 100, 100};
inline constexpr Colour kRowColour{70, 60, 40};
inline constexpr Colour kRowClearedColour{250, 210, 30};
inline constexpr Colour kNewMarkColour{240, 60, 160};
// The popup: 3 the OK button, 4-8 the five icons, 9-13 their amounts, 14-18 further places, then the
// notice (19) and the single reward (20) of scenes 0-2, the single reward (19) of scenes 3-5.
inline constexpr uikit::Box kPopupFrameBox{70, 300, 500, 500};
inline constexpr uikit::Box kPopupOkBox{230, 320, 180, 70};
inline constexpr uikit::Box kPopupSingleBox{270, 560, 100, 100};
inline constexpr Colour kPopupColour{40, 70, 90};
inline constexpr Colour kRewardIconColour{90, 230, 230};
// The reward icons the sample's missions name, 100 × 100 each (file names of the icon-image rows).
inline constexpr const char* kRewardIcons[] = {"money.png", "material_1.png", "material_2.png", "material_3.png",
                                               "material_4.png", "material_5.png", "item_501.png"};
}  // namespace missions

// The quest road's artwork (Quests.cpp): the scenes of "y_quest" (the top, the stage list, the helper
// choice, the area strip's layout), the rows and the party page of "quest_parts_list", the party screen
// "quest_menu", the cat on the maps, the bond-quest notice and the pictures the screens put into them.
// Boxes are design points, y upward from the bottom of the screen; a row's are around its own origin.
namespace quests {
void add(SampleDeployment& deployment);

inline constexpr int kSceneFrames = 3;
// The top: the map, its areas' markers (the areas' places on it) and the strip of area buttons below,
// the middle button over the strip's centre.
inline constexpr uikit::Box kMapBox{0, 300, 640, 480};
inline constexpr uikit::Box kAreaButtonBox{230, 165, 180, 100};
inline constexpr float kStripSpacing = 200;
inline constexpr uikit::Box kBondButtonBox{30, 880, 280, 70};
inline constexpr uikit::Box kSpecialButtonBox{330, 880, 280, 70};
inline constexpr uikit::Box kCatBox{-30, -30, 60, 60};
// The stage list: its map and the current stage's row.
inline constexpr uikit::Box kDetailMapBox{0, 250, 640, 320};
inline constexpr uikit::Box kStageRowBox{20, 640, 600, 180};
inline constexpr uikit::Box kReturnBox{20, 940, 120, 56};
// The helper choice: the first row of the list.
inline constexpr uikit::Box kFirstHelperBox{20, 770, 600, 140};
// The special quests: the sealed button, the ranking banner of a stage list.
inline constexpr uikit::Box kSealedBox{460, 940, 160, 56};
inline constexpr uikit::Box kRankingBannerBox{20, 830, 600, 90};
// A stage list's selection bar, where the ranking banner stands when the quest has one.
inline constexpr Colour kSelectBarColour{80, 70, 60};
inline constexpr Colour kRankingBannerColour{230, 180, 60};
// The unseal question: its plate, the item's icon, and the unseal and cancel buttons.
inline constexpr uikit::Box kSealAskPlateBox{60, 300, 520, 480};
inline constexpr uikit::Box kSealAskIconBox{90, 580, 120, 120};
inline constexpr uikit::Box kSealAskUnsealBox{100, 340, 180, 70};
inline constexpr uikit::Box kSealAskCancelBox{360, 340, 180, 70};
inline constexpr Colour kSealAskColour{70, 50, 100};
inline constexpr Colour kSealItemColour{240, 200, 60};
// The sealed list's first row: the list's top less its margin.
inline constexpr uikit::Box kFirstSealRowBox{20, 710, 600, 160};
// The named player of the unseal road: it holds the seal's key while the quest is still sealed.
inline constexpr const char* kUnsealPlayer = "unseal";
// The party screen: the start button and the places of a page.
inline constexpr uikit::Box kStartBox{220, 200, 200, 80};
inline constexpr uikit::Box kInvalidBox{440, 210, 160, 60};
// The leader-skill button of the party screen (its last button object), and the balloon it holds up:
// scenes 12 in, 14 waiting, 15 out of "character_detail_menu" (Youkai.cpp writes them), its frame over
// the cost and the start button, the page leader's heading and description, then the helper leader's.
// The paging arrows.
inline constexpr uikit::Box kPartyLeftArrowBox{0, 560, 40, 80};
inline constexpr uikit::Box kPartyRightArrowBox{600, 560, 40, 80};
inline constexpr uikit::Box kLeaderSkillButtonBox{460, 940, 160, 56};
inline constexpr Colour kLeaderSkillButtonColour{90, 160, 120};
inline constexpr int kLeaderBalloonScenes[3] = {12, 14, 15};
inline constexpr uikit::Box kLeaderBalloonBox{30, 140, 580, 290};
inline constexpr uikit::Box kLeaderBalloonTexts[4] = {
    {40, 390, 560, 30}, {40, 300, 560, 84}, {40, 250, 560, 30}, {40, 150, 560, 94}};
inline constexpr Colour kLeaderBalloonColour{250, 246, 220};
inline constexpr Colour kLeaderBalloonHeadingColour{110, 70, 40};
inline constexpr Colour kMapColour{90, 140, 80};
inline constexpr Colour kCatColour{250, 160, 40};
inline constexpr Colour kRowColour{70, 60, 90};
inline constexpr Colour kHelperRowColour{60, 90, 110};
inline constexpr Colour kStartColour{230, 90, 60};
inline constexpr Colour kMenuColour{40, 50, 60};
// The area buttons by picture state (0 open, 1 cleared, 2 locked, 3 campaign).
inline constexpr Colour kAreaStateColours[4] = {{220, 200, 80}, {120, 200, 240}, {90, 90, 90}, {240, 120, 200}};
// The effect badges' scenes of "quest_out_parts_list" (Youkai.cpp) reach this far.
inline constexpr int kCharmScenes = 16;
inline constexpr Colour kCharmColour{250, 200, 120};
}  // namespace quests

// The notice board's artwork (Information.cpp): its scenes of "webview_popup" after the notice page's
// three (an opening, the list, a closing, the detail's three, then the entry template), the notices' and
// banners' pictures. The list scenes carry the tab buttons, the OK and list places; the detail scenes the
// back, banner and page places. Boxes are design points, y upward from the bottom of the screen; the entry
// template's are around its own origin.
namespace information {
void add(SampleDeployment& deployment);
// The scenes 3 .. 9 (appended to the notice page's scenes).
std::vector<SampleScene> boardScenes();

inline constexpr int kBoardSymbols = 15;
inline constexpr uikit::Box kPlateBox{20, 60, 600, 960};
inline constexpr uikit::Box kNoticeTitleBox{40, 960, 560, 50};
inline constexpr uikit::Box kToNoticesBox{60, 890, 240, 56};
inline constexpr uikit::Box kToEventsBox{340, 890, 240, 56};
inline constexpr uikit::Box kOkBox{230, 80, 180, 70};
inline constexpr uikit::Box kListBox{40, 170, 560, 700};
inline constexpr uikit::Box kNoticeNewBox{250, 930, 40, 40};
inline constexpr uikit::Box kEventNewBox{530, 930, 40, 40};
inline constexpr uikit::Box kBackBox{245, 80, 150, 60};
inline constexpr uikit::Box kBannerBox{40, 750, 560, 120};
inline constexpr uikit::Box kPageBox{40, 170, 560, 560};
// The entry template: the banner picture, title, date and new-mark places.
inline constexpr uikit::Box kEntryBox{-280, -60, 560, 120};
inline constexpr uikit::Box kEntryTitleBox{-260, -10, 380, 40};
inline constexpr uikit::Box kEntryDateBox{-260, -52, 240, 30};
inline constexpr uikit::Box kEntryNewBox{220, 20, 50, 30};
inline constexpr int kSceneFrames = 4;
inline constexpr Colour kPlateColour{50, 40, 80};
inline constexpr Colour kEntryColour{70, 70, 70};
inline constexpr Colour kNewMarkColour{240, 40, 40};
// The pictures: the dated notices' banner, the standing notice's (it comes without a picture id) and the
// notice tab's top picture; the event banners show the home screen's banner pictures.
inline constexpr Colour kNoticeBannerColour{230, 170, 60};
inline constexpr Colour kFixedBannerColour{90, 200, 200};
inline constexpr Colour kTopPictureColour{200, 90, 170};
inline constexpr int kTopPictureHeight = 200;
}  // namespace information

// The world's master data: every master table but the two the start-up files hold (configuration and
// player ranks), the loading tips (also packaged: the download screen shows them before anything is
// downloaded) and the material shop, all downloaded as json/<table>.enc. A small world whose every
// reference names a row that exists: youkai over every rarity, species and attribute with skills, leader
// skills, evolutions, high evolutions and bonds; one map of three normal-quest areas; one dated special
// quest with its seal, condition, virtue, ranking and special periods; errands, summons, shops, missions,
// notices, the mansion. Also the default sample player's records of that world (box, parties, quest
// progress, errands), from which the server-call replies are made.
namespace world {
void add(SampleDeployment& deployment);

// json/<name>.enc, downloaded, holding {name: rows}: rows is the JSON of the table's one field (its
// rows), written with the fields that carry the world. Every other field of a row's class is filled with
// its kind's empty value from the class's own field table, so the file holds every field the game reads;
// a key the row's class lacks, or a name no table class has, is a problem of the deployment (write()
// fails naming it) rather than a value the load silently drops.
SampleFile& addTable(SampleDeployment& deployment, const std::string& name, const std::string& rows);

// Youkai master ids kFirstYoukai .. kFirstYoukai + kYoukaiCount - 1, in families of two: the first of a
// family evolves into the second.
inline constexpr int kFirstYoukai = 1001;
inline constexpr int kYoukaiCount = 40;
inline constexpr int kRarities = 6;
inline constexpr int kSpecies = 6;
// The skill effects 1 .. kSkillSoundEffects sound the effects kFirstSkillSound .. on: mst_skill_se's rows.
inline constexpr int kSkillSoundEffects = 5;
inline constexpr int kFirstSkillSound = 201;
// The youkai of that master id (kFirstYoukai .. ): its rarity, its party cost and its highest level.
int youkaiRarity(int id);
int youkaiCost(int id);
// Its attribute (1 .. 5), the colour of its plate.
int youkaiAttribute(int id);
int youkaiFinalLevel(int id);

// Periods of the dated rows: thirty days either side of the sample's server time.
inline constexpr double kPeriodStart = kServerTime - 30 * 86400.0;
inline constexpr double kPeriodFinish = kServerTime + 30 * 86400.0;

// The normal quests: one map, three areas (ids 11, 12, 13) of four stages each; stage ids are
// 1000 + 100 × area + stage ("1101").
inline constexpr const char* kNormalQuestMapId = "1";
inline constexpr int kNormalQuestAreas = 3;
inline constexpr int kStagesPerArea = 4;
// The special quest, its stages, the seal that opens it, the item the seal costs, its ranking event; the
// exchange offer.
inline constexpr const char* kSpecialQuestId = "21";
inline constexpr const char* kSpecialStages[] = {"2101", "2102", "2103"};
// A "kitan" special quest open now, never limited, so that the special list shows a row to the player
// who has cleared the limited one; a limited quest whose window has passed; the first area's experience
// campaign.
inline constexpr const char* kKitanQuestId = "22";
inline constexpr const char* kKitanStage = "2201";
inline constexpr const char* kPastLimitedQuestId = "23";
inline constexpr const char* kPastLimitedStage = "2301";
inline constexpr int kCampaignArea = 1;
inline constexpr const char* kSealId = "1";
inline constexpr const char* kSealItemId = "502";
inline constexpr const char* kRankingId = "1";
inline constexpr const char* kExchangeId = "1";
inline constexpr int kTipTypes[] = {1, 2};

// The default sample player's box: card number, master id, level, bond level, and whether it is a
// favourite, its bonus count and its skill level.
struct OwnedYoukai {
    const char* cardNo;
    const char* characterId;
    int level;
    int bondLevel;
    int favorite = 0;
    int bonusNum = 0;
    int skillLevel = 1;
    int uchoutenNum = 0;  // the skill's extensions opened
};
inline constexpr OwnedYoukai kBox[] = {
    {"1", "1001", 10, 2},  {"2", "1002", 5, 1},   {"3", "1003", 1, 1},   {"4", "1004", 12, 3},
    {"5", "1005", 20, 1},  {"6", "1006", 8, 1},   {"7", "1007", 30, 4, 0, 0, 1, 1},  {"8", "1008", 15, 2},
    {"9", "1009", 3, 1},   {"10", "1010", 18, 1}, {"11", "1011", 7, 1},  {"12", "1012", 9, 2},
    {"13", "1013", 14, 1}, {"14", "1014", 2, 1},  {"15", "1015", 11, 1}, {"16", "1016", 6, 1},
    {"17", "1017", 16, 3, 0, 1}, {"18", "1018", 4, 1},  {"19", "1019", 13, 1}, {"20", "1020", 1, 1},
    {"21", "1021", 20, 2, 1}, {"22", "1022", 20, 1}, {"23", "1023", 5, 1},  {"24", "1024", 10, 1},
    {"25", "1025", 8, 1},  {"26", "1026", 17, 1, 1}, {"27", "1027", 2, 1},  {"28", "1028", 12, 2},
    {"29", "1029", 6, 1},  {"30", "1001", 1, 1},
};
// Card 21 stands at its kind's final level: the box's one youkai ready to evolve (into 1022).
// Card 17 carries a bonus: the bonnou the sale warns of.
// Card 7 has opened the first of its skill's two uchouten.
// The card number the next youkai that joins the box gets.
inline constexpr const char* kNextCardNo = "31";

// The parties: id, status (1 the current one), the card numbers of the five slots in order ("0" empty).
struct Party {
    const char* id;
    int status;
    const char* cards[5];
};
inline constexpr Party kParties[] = {
    {"1", 1, {"2", "1", "4", "11", "0"}},
    {"2", 0, {"10", "6", "3", "0", "0"}},
    {"3", 0, {"8", "5", "12", "21", "0"}},
};

// Quest progress: the stage, its status (1 cleared, 0 open) and whether it is new. The last normal
// stage is the player's current one.
struct Progress {
    const char* detailId;
    int status;
    int isNew;
};
inline constexpr Progress kNormalProgress[] = {
    {"1101", 1, 0}, {"1102", 1, 0}, {"1103", 1, 0}, {"1104", 1, 0}, {"1201", 1, 0}, {"1202", 0, 1},
};
inline constexpr Progress kBondProgress[] = {{"5001", 1, 0}, {"5002", 0, 1}};
inline constexpr Progress kSpecialProgress[] = {{kSpecialStages[0], 1, 0}, {kSpecialStages[1], 0, 1}};
// The local enemies the player has found in an area (master ids).
struct FoundEnemies {
    const char* areaId;
    const char* enemies[2];
};
inline constexpr FoundEnemies kFoundEnemies[] = {{"11", {"1001", "1003"}}, {"12", {"1011", ""}}};

// The three errand slots: kind, level, experience, status (1 a youkai is out), the card out on it.
struct Errand {
    int type;
    int level;
    int experience;
    int status;
    const char* cardNo;
};
inline constexpr Errand kErrands[] = {{1, 2, 30, 0, ""}, {2, 1, 0, 1, "15"}, {3, 1, 0, 0, ""}};
// The running errand's start (its kind's duration after it, it comes back).
inline constexpr double kErrandStart = kServerTime - 1800;
}  // namespace world

// The sample player's own data, as the server calls after the sign-in give it: profile, youkai box,
// parties, bonds, quest progress, picture book, summon logs and recipes, errands, campaigns, items, and
// the envelope-only answers of the store, box and party actions.
namespace servercalls {
void add(SampleDeployment& deployment);

inline constexpr const char* kPlayerName = "妖怪使い";
inline constexpr int kPlayerLevel = 12;
inline constexpr int kMoney = 52000;
inline constexpr int kGem = 30;
inline constexpr int kFreeGem = 5;
// The youkai box, the parties and the quest progress are the world's player records.
using Youkai = world::OwnedYoukai;
inline constexpr const auto& kYoukai = world::kBox;
inline constexpr const char* kCurrentPartyId = world::kParties[0].id;
inline constexpr const char* kItemId = "501";
inline constexpr int kItemCount = 3;
inline constexpr const char* kNormalQuestDetailId = world::kNormalProgress[std::size(world::kNormalProgress) - 1].detailId;

// The home screen's news (ServerCallsInformation.cpp): a dated and a standing notice, the event banners'
// texts, the notice picture, the badge counts, the login bonus, the ranking event, the seal unlock, the
// residence cat's pick-up and an item exchange.
void addInformation(SampleDeployment& deployment);

// The dated notices, newest first: id, title, how long before the server time it started, its page.
struct Notice {
    const char* id;
    const char* title;
    int secondsBefore;
    const char* body;
};
inline constexpr Notice kNotices[] = {
    {"301", "春季活動開跑", 3600, "<p>活動期間完成任務可獲得限定妖怪。</p>"},
    {"302", "維護完成通知", 7200, "<p>感謝各位耐心等候。</p>"},
};
inline constexpr const char* kFixedNoticeTitle = "遊戲規約";
// Banner id and its page's body text.
struct BannerText {
    const char* id;
    const char* text;
};
inline constexpr BannerText kBannerTexts[] = {{"1", "<p>春季妖怪祭典開催中</p>"}, {"2", "<p>限時召喚：櫻之妖狐</p>"}};
inline constexpr int kTopImageId = 2;
inline constexpr int kNewPresents = 1;
inline constexpr int kMissionsToCollect = 1;
inline constexpr int kLoginDay = 3;
inline constexpr int kLoginSeriesDays = 7;
inline constexpr int kTotalLoginDay = 45;
inline constexpr int kNextTotalLoginDay = 50;
inline constexpr const char* kRankingId = world::kRankingId;
// The ranked players on the list's first page: player id, name, points.
struct RankedPlayer {
    const char* playerId;
    const char* name;
    double points;
};
inline constexpr RankedPlayer kRanking[] = {
    {"100000101", "阿天", 98000}, {"100000102", "小雪", 97500.5}, {account::kPlayerId, kPlayerName, 4321}};
inline constexpr int kOwnRank = 3;
inline constexpr const char* kSealId = world::kSealId;
inline constexpr const char* kSealQuestDetailId = world::kSpecialStages[0];
inline constexpr const char* kExchangeId = world::kExchangeId;

// The sample player's profile as the replies' "player" objects carry it.
std::string player();
// The same at another rank.
std::string player(int level);

// The friend, helper, quest-start and battle-result answers (pieces/ServerCallsBattle.cpp).
void addBattle(SampleDeployment& deployment);
// Another player: id, name, rank, and the leader youkai (card number and master id).
struct OtherPlayer {
    const char* id;
    const char* name;
    int level;
    const char* leaderCardNo;
    const char* leaderCharacterId;
};
// The player as the friend and helper lists send it: flat, friendship and leader under dotted names, the
// leader's numbers as the server mixes them; last seen that many minutes before the server time.
std::string otherPlayer(const OtherPlayer& p, int minutesAway);
inline constexpr OtherPlayer kFriends[] = {{"200000001", "河童君", 15, "31", "1002"},
                                           {"200000002", "天狗", 9, "32", "1003"}};
inline constexpr OtherPlayer kFriendRequest = {"200000003", "雪女", 7, "33", "1001"};
inline constexpr OtherPlayer kStranger = {"300000001", "旅人", 11, "41", "1001"};
// Among the helpers the quests offer, the stranger's leader has reached this high form.
inline constexpr int kHelperStrangerUchouten = 1;
inline constexpr double kFriendSince = 1711000000;  // the friendships' start
// A named player whose login finds a helper reward (the default player's finds none).
inline constexpr const char* kHelpedPlayer = "helped";
inline constexpr const char* kBattleLogId = "800000001";
inline constexpr const char* kBattleBackgroundId = "1";
// A youkai of the world fights as the enemy, as the quest stages name them.
inline constexpr const char* kEnemyId = "1031";
inline constexpr int kEnemyDefeatPoint = 45;
inline constexpr int kBattleMoney = 1500;  // what the won battle brings
inline constexpr const char* kDropCharacterId = "1003";
inline constexpr const char* kDropCardNo = "32";  // the dropped youkai's new card number, past the box and the summon's
}  // namespace servercalls

// The home screen's artwork and news (Home.cpp). Boxes are in design points, y upward from the bottom of
// the screen; a touch point is a box's centre.
namespace home {
void add(SampleDeployment& deployment);

inline constexpr uikit::Box kRoomBox{0, 0, 640, 1096};
inline constexpr uikit::Box kBustBox{60, 460, 280, 500};
inline constexpr uikit::Box kLeftDoorBox{0, 250, 40, 600};
inline constexpr uikit::Box kRightDoorBox{600, 250, 40, 600};
inline constexpr uikit::Box kNameBox{60, 400, 220, 40};
inline constexpr uikit::Box kLevelBox{60, 360, 220, 30};
inline constexpr uikit::Box kAttributeBox{290, 400, 40, 40};
// The greeting balloon, below the corner buttons so as not to cover them.
inline constexpr uikit::Box kBalloonBox{360, 760, 260, 100};
// The menu buttons (errands, quests, mansion, other) in a row above the banners.
inline constexpr int kMenuButtons = 4;
inline constexpr const char* kMenuButtonNames[kMenuButtons] = {"h_btn_m003", "h_btn_m002", "h_btn_m004", "h_btn_m005"};
inline constexpr uikit::Box kMenuButtonBoxes[kMenuButtons] = {
    {10, 280, 140, 70}, {170, 280, 140, 70}, {330, 280, 140, 70}, {490, 280, 140, 70}};
// The corner buttons (notices, presents, missions, voice download) under the header.
inline constexpr int kCornerButtons = 4;
inline constexpr uikit::Box kCornerBoxes[kCornerButtons] = {
    {360, 880, 60, 60}, {430, 880, 60, 60}, {500, 880, 60, 60}, {570, 880, 60, 60}};
// The banners: kBanners pictures of this size (the world's home banners use the first ones).
inline constexpr int kBanners = 3;
inline constexpr int kBannerWidth = 400, kBannerHeight = 90;
inline constexpr int kOpeningFrames = 6, kDoorFrames = 4, kLeavingFrames = 4;
inline constexpr Colour kDayRoomColour{230, 210, 150};
inline constexpr Colour kNightRoomColour{30, 40, 90};
inline constexpr Colour kDoorColour{150, 110, 60};
inline constexpr Colour kBustColour{220, 90, 60};
inline constexpr Colour kFaceColour{240, 180, 160};
inline constexpr Colour kStarColour{200, 200, 60};
inline constexpr Colour kMenuButtonColour{90, 160, 90};
inline constexpr Colour kCornerButtonColour{60, 140, 220};
inline constexpr Colour kBannerColour{200, 80, 160};

// The login sheets ("login_popup", scenes 0 .. 10, the same places in each) and the stamp.
inline constexpr uikit::Box kSheetBox{20, 300, 600, 600};
inline constexpr uikit::Box kSheetOkBox{230, 320, 180, 70};
// Week place of position 0 .. 6 (symbols 22 down to 16).
uikit::Box weekPlaceBox(int position);
inline constexpr int kSheetSceneFrames = 3;
inline constexpr Colour kSheetColour{250, 240, 220};
inline constexpr Colour kStampColour{230, 30, 30};
// A row of the helper reward's list ("friend_parts_list" scene 7), around its origin.
inline constexpr uikit::Box kHelperRowBox{-280, -50, 560, 100};
inline constexpr Colour kHelperRowColour{120, 100, 160};

// The default player's news: one new friend, the login bonus of day kLoginDay of kLoginSeriesDays with a
// total reward; at the second start no news and no login bonus.
inline constexpr int kNewFriends = 1;
using servercalls::kLoginDay;
using servercalls::kLoginSeriesDays;
using servercalls::kTotalLoginDay;
using servercalls::kNextTotalLoginDay;
using servercalls::kNewPresents;
using servercalls::kMissionsToCollect;
}  // namespace home

// The battle field's artwork (pieces/BattleField.cpp): the background, the HUD's animations and the
// cards', as labelled boxes in the places the battle layer fills. Boxes of the full-screen animations
// are in design points, y upward; the cards' in the card's own box, from its bottom-left corner.
namespace battlefield {
void add(SampleDeployment& deployment);

inline constexpr const char* kBackgroundPicture = "png/bg/BG_1000.webp";
inline constexpr Colour kBackgroundColour{40, 70, 50};
inline constexpr Colour kBackgroundPlaceholderColour{200, 0, 200};  // the animation's own "BG_1000.png"
inline constexpr Colour kFrameColour{20, 20, 30, 0};                 // "ingame/BG.webp": a clear frame
inline constexpr Colour kEnemyArtColour{230, 120, 40};               // the enemies' pictures
inline constexpr Colour kYoukaiArtColour{160, 140, 200};              // the youkai's battle pictures
inline constexpr Colour kStatusIconColour{250, 60, 200};              // the status icons
inline constexpr int kStatusIcons = 12;
inline constexpr Colour kEnemyPlaceholderColour{200, 0, 200};        // the animations' own "900010.png"
inline constexpr Colour kCountersColour{30, 30, 110};
// The doubled digits "number_NN.png" of "btl_menu_number" (the pause menu's counters).
inline constexpr Colour kDoubledDigitColour{250, 230, 120};
inline constexpr uikit::Box kCountersBox{0, 1010, 640, 60};  // below the top bar
inline constexpr int kTopBarHeight = 24;
// The enemies the sample's quests send, with a picture each.
inline constexpr const char* kEnemyIds[] = {"900010", "900050", "900101", "1031"};
// The scene lengths in frames: the round animation, an enemy's and a youkai's scenes.
inline constexpr int kRoundFrames = 20;
inline constexpr int kCardSceneFrames = 8;
inline constexpr int kBackgroundStartFrames = 10;

// The quests' battles: the normal quest (three small enemies, then a boss) and the ranking special quest
// (the same enemies with defeat points). The enemies are the pictured ones above: the small ones first,
// the boss last.
inline constexpr const char* kQuestLogId = "800000002";
inline constexpr const char* kQuestBackgroundId = "1000";
inline constexpr int kSmallEnemies = 3;
// Where each enemy's card is centred (design points, y upward), in kEnemyIds' order.
inline constexpr int kEnemyX[] = {120, 320, 520, 320};
inline constexpr int kEnemyY = 869;
inline constexpr int kSmallEnemyLife = 200;
inline constexpr int kBossLife = 900;
inline constexpr int kSmallEnemyDefeatPoint = 10;  // the boss's is four times it
inline constexpr int kEnemyMoney = 30;
inline constexpr int kEnemyAttackPower = 5;
// Quick enough that every enemy acts a few times before the party has beaten it.
inline constexpr int kEnemySpeed = 80;
// What the enemies do: a normal attack on Count youkai drawn at random (skill type 0), or an enemy skill
// with its first four parameters (for the strikes: the player slots as bits, the attack's attribute, its
// rate in percent, one centred animation when not 0), effect number and message.
struct EnemyMove {
    int skillType = 0;
    int count = 1;
    int params[4] = {};
    int effect = 0;
    const char* message = "";
};
inline constexpr EnemyMove kEnemyAttack{};
// The small enemies' skill (and the boss's above half its life): a strike on player slots 0 and 2.
inline constexpr EnemyMove kEnemySkill{101, 1, {0b000101, 2, 100, 0}, 3, "鬼火"};
// The boss: a first strike on two youkai; below half its life, a charge whose strike hits every player
// slot with one centred animation.
inline constexpr int kBossPatternLifeRate = 50;
inline constexpr EnemyMove kBossFirstStrike{0, 2};
inline constexpr EnemyMove kBossCharge{121, 1, {0b111111, 2, 150, 1}, 4, "蓄力"};
inline constexpr int kEnemyMaterialAmount = 2;
// A player who left the normal quest's battle unfinished: the last-quest reply names it, and the save
// file holds its box, set-up, battle party (the current party, the next one's first four as reserves,
// the helper in the last position) and helper: a friend's leader, saved as not a friend (yet), whom the
// battle's result offers a friend request.
inline constexpr const char* kInQuestPlayer = "in_quest";
inline constexpr int kBattlePartyPositions = 10;
inline constexpr const auto& kInQuestHelper = servercalls::kFriends[0];
// A player left in a battle that is fought by hand: the in-quest player's device with automatic attack
// off, and a stage of three small enemies (kEnemyIds[0..2] at kEnemyX[0..2]) of this life: the first
// revives a fallen one (enemy skill 128), the second strikes the first two player slots for 30 % of their
// life (103), the third takes a counter stance against normal attacks (122); each attacks between them.
inline constexpr const char* kHandPlayer = "manual_quest";
inline constexpr int kHandEnemyLife = 150;
// The reviver's: it outlives the possession bomb, so it is still there to bring a fallen one back.
inline constexpr int kHandReviverLife = 900;
// Its party (card numbers of the box by party position, the leader first): the leader's skill sets off
// the possession bomb (kind 6), the next is the world's possessing youkai, which a soul makes its
// possession form, and the last two carry an attack skill (a hit on the chosen enemy). On the field
// (player slots): the leader in slot 1, the possessing youkai in 2, the attack skills in 5 and 3.
inline constexpr const char* kHandParty[5] = {"24", "1", "11", "2", "0"};
inline constexpr int kHandSoulSlot = 1, kHandPossessedSlot = 2, kHandSkillSlot = 5;
// Its hot spring and gate: the level whose rates fill every gauge at a battle's start.
inline constexpr int kHandBuildingLevel = 10;
// A second player left in a battle fought by hand, for poison and counters: the same device, and a
// stage of two small enemies, the first (kEnemyIds[0] at kEnemyX[0], of kHandEnemyLife) only attacking,
// the last (kEnemyIds[2] at kEnemyX[2], of this life) taking a counter stance against normal attacks
// (122) before it attacks. Its party: the poisoner, a youkai of the world's whose skill poisons every
// enemy for a while (type 18: a tick of kPoisonRate % of the poisoner's attack after each of the
// enemy's own actions), as the leader (player slot 1), and an attacker in slot 2. The poisoner is the
// box card kPoisonCardNo, owned by this player only.
inline constexpr const char* kPoisonPlayer = "manual_poison";
inline constexpr int kStanceEnemyLife = 3000;
inline constexpr int kPoisonYoukai = 1039;
inline constexpr int kPoisonSkill = 11;
inline constexpr int kPoisonRate = 100;
inline constexpr int kPoisonSeconds = 30;
inline constexpr const char* kPoisonCardNo = "40";
inline constexpr const char* kPoisonParty[5] = {"40", "11", "0", "0", "0"};
inline constexpr int kPoisonerSlot = 1, kPoisonAttackerSlot = 2;
// Where each player slot's card is centred (design points, y upward), and the card's size.
inline constexpr int kPlayerSlotX[] = {110, 320, 530, 110, 320, 530};
inline constexpr int kPlayerSlotY[] = {489, 489, 489, 219, 219, 219};
// The in-quest player's device as a restart finds it: the first start's settings (automatic attack on),
// its download recorded with the files, and the save file. Made from every downloaded file, so it comes
// after every other piece.
void addRestartedDevice(SampleDeployment& deployment);
}  // namespace battlefield
// The battle's panels (BattlePanels.cpp): the pause menu with its counter and title places, the settings
// panel with its switch pictures and slider parts, the give-up, continue, last-chance and error panels,
// the battle's endings and the tutorial battles' texts. Boxes are in screen points from the bottom-left
// corner (each panel's player sits at the layer's origin).
namespace battlepanels {
void add(SampleDeployment& deployment);

inline constexpr int kPanelSceneFrames = 4;
inline constexpr const char* kPauseMenuAnimation = "out_3-2_battle_menu";
inline constexpr int kPauseMenuScenes = 6;
inline constexpr int kPauseMenuSymbols = 17;
inline constexpr uikit::Box kPauseMenuBox{40, 40, 560, 960};
// Counter places 2-15 (two columns of seven, from the top) and the stage's title place (object 16).
uikit::Box pauseCounterBox(int object);
inline constexpr uikit::Box kPauseTitleBox{80, 900, 480, 50};
// The faces under the menu's three code-made buttons (centred at (320, 317), (320, 217), (320, 117)).
inline constexpr uikit::Box kSettingsButtonBox{120, 277, 400, 80};
inline constexpr uikit::Box kGiveUpButtonBox{120, 177, 400, 80};
inline constexpr uikit::Box kReturnButtonBox{120, 77, 400, 80};
inline constexpr Colour kPauseMenuColour{30, 40, 70};

inline constexpr const char* kSettingsAnimation = "btl_menu_2";
inline constexpr uikit::Box kSettingsBox{20, 40, 600, 940};
inline constexpr uikit::Box kHyouiOnBox{104, 708, 200, 72};
inline constexpr uikit::Box kHyouiOffBox{335, 708, 200, 72};
inline constexpr uikit::Box kEffectOnBox{104, 68, 200, 72};
inline constexpr uikit::Box kEffectOffBox{335, 68, 200, 72};
// The face under the panel's close button (centred at (56, 935)).
inline constexpr uikit::Box kSettingsCloseBox{8, 907, 96, 56};
inline constexpr Colour kSettingsColour{40, 70, 50};
// The switch pictures the battle swaps into the panel: lit and dim faces of both switches.
inline constexpr const char* kSwitchPictures[] = {"ingame/on+50.png", "ingame/on.png", "ingame/off.png",
                                                  "ingame/off+50.png"};
inline constexpr Colour kSwitchLitColour{250, 220, 60};
inline constexpr Colour kSwitchDimColour{90, 80, 40};
inline constexpr int kSliderTrackWidth = 400, kSliderTrackHeight = 20, kSliderThumbSize = 40;

inline constexpr const char* kGiveUpAnimation = "out_3-4_giveup";
inline constexpr const char* kContinueAnimation = "out_3-6_continue";
inline constexpr const char* kContinueLastAnimation = "out_3-7_continue_last";
inline constexpr const char* kErrorAnimation = "versatile_pop01";
inline constexpr const char* kBattleEndAnimation = "battle_end";
inline constexpr uikit::Box kQuestionBox{60, 360, 520, 400};
// The yes and no faces (centred at (230, 435) and (412, 435)), the continue panel's gem place (object 6)
// and the error popup's message place (object 1) and close face (centred at (320, 423)).
inline constexpr uikit::Box kYesBox{155, 399, 150, 72};
inline constexpr uikit::Box kNoBox{337, 399, 150, 72};
inline constexpr uikit::Box kGemBox{300, 560, 220, 40};
inline constexpr uikit::Box kErrorMessageBox{80, 480, 480, 200};
inline constexpr uikit::Box kErrorCloseBox{220, 383, 200, 80};
inline constexpr Colour kGiveUpColour{90, 40, 40};
inline constexpr Colour kContinueColour{40, 40, 100};
inline constexpr Colour kErrorColour{100, 100, 100};
inline constexpr uikit::Box kBattleEndBox{0, 400, 640, 300};
inline constexpr Colour kWinColour{220, 180, 40};
inline constexpr Colour kDefeatColour{60, 20, 80};
// The tutorial battles' speech texts, "battle1-1" .. "battle2-10".
inline constexpr const char* kTutorialTextFile = "plist/tutorialtext.plist";
}  // namespace battlepanels

// The battle result scenes: their animations (scenes and symbols as the scenes use them), pictures and
// sounds, and the won battle of the player in a quest.
namespace battleresult {
void add(SampleDeployment& deployment);

inline constexpr int kMenuScenes = 26;
inline constexpr int kMenuSymbols = 29;
inline constexpr int kGradeObjects = 6;
inline constexpr int kFirstTotalClip = 22, kTotalClips = 3, kTotalClipObjects = 7;
inline constexpr int kBonusTitles[] = {10, 11};  // clips of as many objects as a total clip
inline constexpr int kCardEffectSymbols = 22;
inline constexpr int kBondEndPictures = 14, kBondEndButtons = 15;
// Frames of every scene that plays in or out.
inline constexpr int kSceneFrames = 4;
inline constexpr int kGaugeWidth = 100, kGaugeHeight = 12;
inline constexpr const char* kPlayerGaugePicture = "png/parts/default_gauge_bar.png";
// Symbol i's place in a full-screen scene of the panels' and popups' animations: a grid from the top
// left, four to a row (the friend request's yes button is symbol 4 of its shown scene, its OK button too).
uikit::Box symbolBox(int i);

inline constexpr const char* kPlayer = "in_quest";
// The won battle: the player's rank after it, what it brings, and the youkai new to the picture book.
inline constexpr int kNewRank = servercalls::kPlayerLevel + 1;
inline constexpr int kPlayerExperience = 30;
inline constexpr int kPartyExperience = 40;
inline constexpr int kBondExperience = 5;
inline constexpr int kMaterials[4] = {12, 6, 0, 3};  // wood, fire, earth, metal
inline constexpr int kMoney = 800;
inline constexpr const char* kNewYoukaiId = "1033";
inline constexpr const char* kNewCardNo = "40";
inline constexpr Colour kNewYoukaiBodyColour{220, 180, 160};
// The voice kinds of the party's youkai: card effect, level-up, bond level-up, bond ending.
inline constexpr int kPartyVoiceKinds[] = {6, 14, 21, 22};
// The ranking values of a won battle. The won battle of the named player kRankingPlayer is the ranking
// quest's: every bonus row, a time bonus, and an accumulated total that passes the ranking event's first
// point reward (1000) and not its second, whatever the battle's own defeat points.
inline constexpr const char* kRankingPlayer = "ranking";
struct RankingWin {
    int maxDamageBonus = 0, movementCountBonus = 0, characterCountBonus = 0, speciesBonus = 0, attributeBonus = 0;
    int timeBonus = 0, gradeId = 0;
    double accumulatedTotal = 0;
};
inline constexpr RankingWin kRankingWin{120, 60, 40, 30, 20, 1, 2, 1200};
inline constexpr int kRankingBonusSpecies[2] = {1, 3};
inline constexpr int kRankingBonusAttribute = 2;
inline constexpr const char* kRankingFirstReward = "p1";
}  // namespace battleresult


// --- story scenes -----------------------------------------------------------------------------------------
// The story player's animations, backgrounds, stands, music and scripts: the tutorial's four plain scripts
// (the first two packaged, played before the download), a quest's prologue and epilogue and the main
// story's replay scripts, enciphered and downloaded.
namespace scenario {
void add(SampleDeployment& deployment);

// The first story uses every command once or more, the player's name, a choice whose branches meet
// through [join] and a junction, and [exit]. Its taps: kScriptAMessagesBeforeChoice messages, the
// choice, one message on either branch, then kScriptAMessagesAfterJoin.
inline constexpr const char* kScriptA =
    "; 新玩家的第一個故事\n"
    "[screen effect=flash count=1][bg storage=BG_1101][defaultbgm][sepia sw=off][setplayrate rate=1]\n"
    "[image storage=100010_out_bustup pos=left][sent name=\"玩家\" pos=left]\"這裡是……哪裡?\"[p]\n"
    "[image storage=100020_out_bustup pos=center_right][sp name=\"小狐\" pos=center]"
    "[setmanpu id=1 effect=surprise visible=true scale=1 rot=0]\"你醒了!這裡是妖怪的世界。\"[p]\n"
    "[image storage=100030_out_bustup pos=right_left][image storage=100010_out_bustup pos=left_right]"
    "[image storage=100020_out_bustup pos=left_center][image storage=100030_out_bustup pos=all]"
    "[image storage=100020_out_bustup pos=center][image pos=right]"
    "[part pos=all effect=shake count=2 time=0.2][transform pos=center scale=1.1 time=0.2]"
    "[se name=jingle_01][np text=\"(遠方傳來鐘聲)\"][sp name=\"小狐\" pos=center]\"要跟我一起去嗎?\"[p]\n"
    "[select yes=\"一起去\" no=\"再想想\"]\n"
    "[yes][sent name=\"玩家\" pos=left]\"好,一起去吧!\"[p]\n"
    "[join]\n"
    "[no][sepia sw=on][sent name=\"玩家\" pos=left]\"讓我再想想……\"[p]\n"
    "[junction][sepia sw=off][whole effect=shake count=1][fadeinbgm bgm=bgm_03][timer time=0.3]"
    "[sp name=\"小狐\" pos=center]\"那麼,先告訴我你的名字吧。\"[p]\n"
    "[offwindow][fadeoutbgm][defaultwindow][sp name=\"小狐\" pos=center]\"我會等你的。\"[p]\n"
    "[exit]\n"
    "[sent name=\"小狐\" pos=center]\"(這一句不會出現)\"[p]\n";
inline constexpr int kScriptAMessagesBeforeChoice = 3;
inline constexpr int kScriptAMessagesAfterJoin = 2;
// The window's text on the first message, and the name on its plate (the player's own).
inline constexpr const char* kScriptAFirstText = "這裡是……哪裡?";

inline constexpr const char* kScriptB =
    "[bg storage=BG_1102][image storage=100020_out_bustup pos=center][sp name=\"小狐\" pos=center]"
    "\"名字真好聽,走吧!\"[p]\n[exit]\n";
inline constexpr const char* kScriptC =
    "[bg storage=BG_1101][image storage=100030_out_bustup pos=right][sp name=\"小狐\" pos=right]"
    "\"前面有妖怪,準備戰鬥!\"[p]\n[exit]\n";
inline constexpr const char* kScriptD =
    "[bg storage=BG_1102][image storage=100010_out_bustup pos=left][sent name=\"玩家\" pos=left]"
    "\"贏了!接下來去下載新的世界吧。\"[p]\n[exit]\n";
// Enciphered, downloaded: the main story's replay names (the tutorial's four stories again), and a quest's
// prologue and epilogue.
inline constexpr const char* kReplayScripts[] = {"200000_s_a", "200000_s_b", "200000_s_c", "200000_s_d"};
inline constexpr const char* kQuestPrologue = "story_1001_pro";
inline constexpr const char* kQuestEpilogue = "story_1001_epi";
inline constexpr const char* kQuestScript =
    "[bg storage=BG_1102][image storage=100010_out_bustup pos=left][sp name=\"小狐\" pos=left]"
    "\"出發吧!\"[p]\n[exit]\n";

// The named player who starts the game for the first time (no game account on the platform yet).
inline constexpr const char* kNewPlayer = "new_player";

// Where the player's parts are, design pixels from the top left: the log and skip buttons, and a point
// of the full-screen tap target that no button covers.
inline constexpr int kLogButtonX = 470, kLogButtonY = 60;
inline constexpr int kSkipButtonX = 590, kSkipButtonY = 60;
inline constexpr int kTapX = 320, kTapY = 600;
// The choice dialog's two answers.
inline constexpr int kYesX = 200, kYesY = 620;
inline constexpr int kNoX = 440, kNoY = 620;
// The window the text is in, the left stand and the name plate.
inline constexpr int kWindowX = 20, kWindowY = 800, kWindowWidth = 600, kWindowHeight = 260;
inline constexpr int kLeftStandX = 150, kLeftStandY = 520;
inline constexpr int kNamePlateX = 190, kNamePlateY = 770, kNamePlateWidth = 340;
}  // namespace scenario
// The youkai management screens (pieces/Youkai.cpp): the youkai list animation "character_list_menu"
// (scenes 0-8 and 12-17 filled, each with the backdrop, the return and sort places and the count and
// maximum places), the plates, marks, badges and partition bars of the list, and the shared parts' "new"
// effect (scene 10) and member highlight (scene 13).
namespace youkai {
void add(SampleDeployment& deployment);
SampleScene newEffectScene();
SampleScene salePanelScene(int index);
SampleScene memberScene();

inline constexpr int kNewEffectScene = 10;  // of the shared parts
inline constexpr int kMemberScene = 13;
inline constexpr int kListScenes = 21;
inline constexpr int kListSymbols = 8;
inline constexpr int kListSceneFrames = 3;
inline constexpr int kListReturnSymbol = 3, kListSortSymbol = 4, kListCountSymbol = 6, kListMaxSymbol = 7;
inline constexpr uikit::Box kListBackBox{0, 120, 640, 850};
inline constexpr uikit::Box kListReturnBox{20, 900, 120, 60};
inline constexpr uikit::Box kListSortBox{480, 900, 140, 50};
inline constexpr uikit::Box kListCountBox{200, 910, 80, 30};
inline constexpr uikit::Box kListMaxBox{300, 910, 80, 30};
inline constexpr Colour kListColour{40, 50, 70};
inline constexpr Colour kTakeOutColour{90, 90, 110};
inline constexpr Colour kNewMarkColour{250, 60, 60};
inline constexpr uikit::Box kNewMarkBox{-20, -10, 40, 20};
inline constexpr Colour kMemberGlowColour{250, 250, 120, 90};
inline constexpr uikit::Box kMemberGlowBox{-60, -60, 120, 120};
inline constexpr const char* kUsePlate = "png/party/plate_use.png";
inline constexpr const char* kLeaderPlate = "png/party/plate_leader.png";
inline constexpr const char* kErrandPlate = "png/party/plate_otsukai.png";
inline constexpr const char* kCostPlate = "png/party/plate_cost.png";
inline constexpr Colour kCostPlateColour{200, 40, 40};
inline constexpr const char* kFavouriteMark = "png/party/i_okini.png";
inline constexpr Colour kFavouriteColour{250, 110, 170};
inline constexpr Colour kBadgeColour{250, 150, 30};
inline constexpr int kBarWidth = 572, kBarHeight = 44;
inline constexpr Colour kBarColour{70, 70, 90};
inline constexpr Colour kBarOnColour{120, 90, 50};
// The detail page "character_detail_menu" and its favourite switch (scenes 15 off, 16 on of
// "character_detail_parts_list").
inline constexpr int kDetailSymbols = 24;
inline constexpr uikit::Box kDetailSheetBox{30, 300, 580, 680};
inline constexpr Colour kDetailColour{60, 50, 80};
inline constexpr uikit::Box kDetailReturnBox{30, 310, 120, 60};
inline constexpr uikit::Box kDetailFavoriteBox{480, 900, 100, 50};
inline constexpr uikit::Box kDetailExpBox{360, 540, 200, 12};
inline constexpr uikit::Box kDetailBondBox{360, 520, 200, 12};
// The reading under the name, and the row of youkai sharing the bond, left of the gauges.
inline constexpr uikit::Box kDetailSubBox{60, 872, 230, 24};
inline constexpr uikit::Box kDetailBondIconsBox{60, 520, 280, 70};
// The skill's uchouten panel on the skills' page, right of the return button, and its slots (in the
// panel's own frame, centred on its place).
inline constexpr uikit::Box kDetailUchoutenBox{170, 312, 410, 60};
inline constexpr uikit::Box detailUchoutenSlot(int i) { return {-200 + 82.0f * static_cast<float>(i), -26, 76, 52}; }
inline constexpr Colour kUchoutenIconColour{200, 90, 40};
inline constexpr Colour kExpGaugeColour{80, 200, 250};
inline constexpr Colour kBodyColour{170, 150, 120};
inline constexpr Colour kBondGaugeColour{250, 120, 170};
inline constexpr Colour kFavoriteOffColour{130, 130, 130};
inline constexpr Colour kFavoriteOnColour{250, 90, 150};
// The sale panel under the sale picker's list.
inline constexpr uikit::Box kPanelBox{10, 140, 620, 220};
inline constexpr uikit::Box kPanelClearBox{60, 170, 180, 70};
inline constexpr uikit::Box kPanelSellBox{400, 170, 180, 70};
// The sale panel's icon of element e (0 wood .. 4 water), above its amounts.
inline constexpr uikit::Box salePanelIconBox(int e) { return {47.0f + 120 * static_cast<float>(e), 304, 56, 56}; }
// The youkai menu "character_menu_menu": five buttons (party, compose, evolve, sale, list) and the
// bonus place beside the compose button; the bonus effects of "quest_out_parts_list".
inline constexpr int kMenuSymbols = 10;
inline constexpr uikit::Box kMenuButtonBoxes[5] = {
    {40, 700, 270, 140}, {330, 700, 270, 140}, {40, 520, 270, 140}, {330, 520, 270, 140}, {185, 340, 270, 140}};
inline constexpr Colour kMenuButtonColours[5] = {
    {200, 90, 60}, {60, 160, 200}, {160, 90, 200}, {90, 180, 90}, {200, 170, 60}};
inline constexpr const char* kMenuButtonLabels[5] = {"PARTY", "COMPOSE", "EVOLVE", "SELL", "LIST"};
inline constexpr uikit::Box kMenuBonusBox{500, 800, 80, 30};
// Scenes for effect numbers 0 .. 11: the world's running bonuses among them.
inline constexpr int kEffectScenes = 12;
inline constexpr int kEffectFrames = 6;
inline constexpr Colour kEffectColour{250, 240, 80};
// The confirmation popups' button pictures the dialogs' art lacks (return, cancel, buy, recover, expand).
struct ConfirmButton {
    const char* file;
    Colour colour;
    const char* label;
};
inline constexpr ConfirmButton kConfirmButtons[] = {
    {"png/button/btn_rgr_l001.png", {120, 120, 160}, "BACK"}, {"png/button/btn_rgr_l003.png", {160, 120, 120}, "CANCEL"},
    {"png/button/btn_rgr_l050.png", {230, 180, 40}, "BUY"},   {"png/button/btn_rgr_l051.png", {60, 180, 220}, "HEAL"},
    {"png/button/btn_rgr_l056.png", {170, 90, 220}, "WIDEN"},
};
}  // namespace youkai

namespace youkai {
// A player who has not yet seen the compose explanation (extra-tutorial bit 5), with no login bonus and
// no news waiting, so the home screen lets the road go straight to the youkai menu.
inline constexpr const char* kFirstComposePlayer = "first_compose";
// The sale the road plays, in the sale picker sorted by level: card 5 (rare, in party 3) in cell 3 and
// card 17 (rare, with a bonus) in cell 6; the server answers the player's sale with its five materials
// after it.
inline constexpr int kSaleCells[2] = {3, 6};
inline constexpr const char* kSaleIds = "[5,17]";
inline constexpr int kMaterialsAfterSale[5] = {836, 796, 926, 956, 816};
inline constexpr int kComposeExplanationBit = 5;
inline constexpr int kFirstComposeExtraTutorial = account::kExtraTutorial & ~(1 << kComposeExplanationBit);
// The sort popup's button of the level key (507, the sixth of the keys from 502).
inline constexpr int kSortLevelButton = 5;
// Where a tap on cell i of a youkai list lands while the list is at its top (frame pixels from the top
// left, as event scripts give touches): four cells a row.
inline constexpr title::ButtonPlace listCellTap(int i) { return {95 + 145 * (i % 4), 285 + 134 * (i / 4)}; }
}  // namespace youkai

// The compose, party and evolution artwork and replies (pieces/YoukaiCompose.cpp), added by youkai::add.
namespace youkaiCompose {
void add(SampleDeployment& deployment);

inline constexpr int kSceneFrames = 4;
inline constexpr int kMarkFrames = 6;
// The souls gather for a second and a half: long enough for a touch to skip them.
inline constexpr int kSoulFrames = 45;
// The first visits' tutorial texts of composing, party building and evolving.
inline constexpr const char* kTutorialTexts[] = {"first_gocon", "first_hensei", "first_syouka"};
// The compose the sample's server answers: the base (the box's highest level), two levels up.
inline constexpr const char* kComposeBase = "7";
inline constexpr int kComposeLevel = 32;
// The evolution the sample's server answers: card 21 becomes the next of its family at level 1.
inline constexpr const char* kEvolveCard = "21";
inline constexpr const char* kEvolvedYoukai = "1022";
inline constexpr int kComposeExperience = 15;
inline constexpr uikit::Box kOkBox{220, 140, 200, 80};
// The uchouten result's icon places, in a row.
inline constexpr uikit::Box uchoutenIconBox(int i) { return {70.0f + 104 * static_cast<float>(i), 620, 90, 90}; }
inline constexpr Colour kUchoutenResultIconColour{120, 80, 220};
// The return buttons below the header: the compose and evolution confirmations' at the top left, the
// party pages' under their frame.
inline constexpr uikit::Box kReturnBox{20, 900, 120, 60};
inline constexpr uikit::Box kPartyReturnBox{20, 180, 180, 70};
// The party pages' arrows to the previous and the next party, under the slots (a tap on an arrow must not
// land on a slot of the page).
inline constexpr uikit::Box kPartyPrevBox{20, 265, 60, 60};
inline constexpr uikit::Box kPartyNextBox{560, 265, 60, 60};
// The party pages' leader-skill balloon (scenes 28-30 of "party_menu"), beside the last slot: its frame,
// the heading line and the description under it.
inline constexpr unsigned kPartyBalloonScenes[3] = {28, 29, 30};
inline constexpr uikit::Box kPartyBalloonBox{190, 450, 420, 140};
inline constexpr uikit::Box kPartyBalloonHeadingBox{200, 550, 400, 30};
inline constexpr uikit::Box kPartyBalloonTextBox{200, 460, 400, 84};
inline constexpr Colour kBalloonColour{250, 246, 220};
inline constexpr Colour kBalloonHeadingColour{110, 70, 40};
// The compose confirmation's compose button and the material picker's decide button.
inline constexpr uikit::Box kComposeBox{340, 140, 240, 80};
inline constexpr uikit::Box kSozaiDecideBox{400, 150, 200, 80};
// The evolution confirmation's evolve button.
inline constexpr uikit::Box kEvolveBox{60, 200, 240, 80};
// The confirmation's page arrows, and the places of the stat lines on the stats page.
inline constexpr uikit::Box kEvolveLeftArrowBox{0, 730, 56, 60};
inline constexpr uikit::Box kEvolveRightArrowBox{584, 730, 56, 60};
inline constexpr uikit::Box kEvolveBeforeStatsBox{60, 690, 220, 175};
inline constexpr uikit::Box kEvolveAfterStatsBox{360, 690, 220, 175};
inline constexpr uikit::Box kMarkBox{170, 500, 300, 120};
inline constexpr Colour kLevelUpColour{250, 120, 40};
inline constexpr uikit::Box kResultGaugeBox{400, 690, 200, 16};
inline constexpr int kGaugeWidth = 200, kGaugeHeight = 16;
inline constexpr int kSoulSize = 90;
inline constexpr int kConfirmSymbols = 26;
inline constexpr uikit::Box kGuideBox{170, 300, 300, 120};
// The list's panel below a picker's grid (which starts at y 408).
inline constexpr uikit::Box kPanelBox{10, 140, 620, 260};
// The compose confirmation's ten material slots and the party pages' nine member slots.
inline constexpr uikit::Box slotBox(int i) {
    return {30.0f + 118 * static_cast<float>(i % 5), 420 - 118.0f * static_cast<float>(i / 5), 110, 110};
}
inline constexpr uikit::Box partySlotBox(int slot) {
    return {40.0f + 140 * static_cast<float>(slot % 4), 760 - 150.0f * static_cast<float>(slot / 4), 120, 120};
}
// Uchouten icons i_uchouten001l .. of the world's skill extensions.
inline constexpr int kUchoutenIcons = 16;
// The compose effect's first scene of "out_gocon": the base on symbol 6, ten souls, the great-success
// symbols.
SampleScene soulScene();
// The evolution's four stages after the card effect's scenes of "out_gocon": the battle picture on symbol
// 0, the attribute on 1.
std::vector<SampleScene> evolutionScenes();
// The compose confirmation's scene symbols.
std::vector<SampleSymbol> confirmSymbols();
// Ten faces in two rows, the objects of a warning's face clip.
std::vector<SampleSymbol> faceRow(const std::string& name);
}  // namespace youkaiCompose

// The gem shop's artwork (Shop.cpp): the age notice "store_popup" (plate, then the four button places in
// its waiting scene), the product menu "store_menu" (scenes 3-5: plate, title, return place), the list
// rows "store_parts_list" (scene 0 a plain pack, scene 4 a pack of a running campaign), the pack icons
// and buttons; the named player `shopper` without gems. Boxes are design points, y upward from the
// bottom of the screen (rows around their own centre).
namespace shop {
void add(SampleDeployment& deployment);

inline constexpr const char* kPlayer = "shopper";
// The packs beside the world's four: a second pack of slot 2 (shown in place of g2), one of the other
// platform and a limited pack whose campaign has ended.
inline constexpr const char* kSharedSlotPack = "g2b";
inline constexpr int kSharedSlotGems = 40;
inline constexpr const char* kOtherPlatformPack = "g1i";
inline constexpr const char* kEndedCampaignPack = "g5";
inline constexpr const char* kEndedCampaign = "gs2";
// What the shopper's first purchase brings: the gems of the first pack.
inline constexpr int kBoughtGems = 5;

inline constexpr uikit::Box kAgePlateBox{60, 330, 520, 440};
inline constexpr uikit::Box kAgeButtonBoxes[4] = {
    {90, 360, 120, 60}, {230, 460, 120, 60}, {370, 460, 120, 60}, {230, 560, 120, 60}};
inline constexpr Colour kAgePlateColour{50, 70, 60};
inline constexpr uikit::Box kMenuPlateBox{0, 100, 640, 880};
inline constexpr uikit::Box kMenuTitleBox{200, 920, 240, 60};
inline constexpr uikit::Box kMenuReturnBox{20, 920, 160, 70};
inline constexpr Colour kMenuPlateColour{40, 40, 60};
inline constexpr Colour kReturnColour{120, 120, 160};
// A row, around its centre; the list stacks them from the top of its rectangle (x 10, y 160, 620 x 750).
inline constexpr uikit::Box kRowBox{-300, -65, 600, 130};
inline constexpr uikit::Box kRowIconBox{-290, -50, 100, 100};
inline constexpr uikit::Box kRowAmountBox{-170, 0, 200, 50};
inline constexpr uikit::Box kRowPriceBox{-170, -55, 200, 50};
inline constexpr uikit::Box kRowBuyBox{150, -35, 130, 70};
inline constexpr uikit::Box kRowMarkBox{50, 10, 100, 40};
inline constexpr uikit::Box kRowRibbonBox{-300, 45, 600, 20};
inline constexpr Colour kPlainRowColour{70, 90, 130};
inline constexpr Colour kCampaignRowColour{150, 70, 110};
inline constexpr Colour kBuyColour{240, 200, 60};
inline constexpr Colour kIconColour{90, 200, 230};
inline constexpr float kListTop = 910, kListMargin = 20;
// The centre of row i of the list once it has slid in, in frame pixels from the top left.
inline constexpr int kRowCentreX = 320;
constexpr int rowCentreY(int row) {
    return static_cast<int>(SampleDeployment::kDesignHeight - (kListTop - kListMargin - kRowBox.height / 2 -
                                                               row * (kRowBox.height + kListMargin)));
}
}  // namespace shop
// The friend screens' artwork (Friends.cpp): "friend_menu" (the hub's scenes 0-2 with its four buttons,
// the list's 3-5, the requests' 6-8, the search's 9-11, the invitations' 12-14), the popup
// "friend_popup" (scenes 0-2), the rows and boxes of "friend_parts_list" (scenes 0-6; the helper row,
// scene 7, is the home piece's), the sort dialogs of "sort_popup", the pictures the screens put in, the
// dialog texts and the "friend.*" messages. The default player's friends answer with the first one a
// favourite and the second one new. Boxes of the menu and the popup are design points, y upward from the
// bottom of the screen; a row's are around its own origin.
namespace friends {
void add(SampleDeployment& deployment);
// Scenes 0 .. 5 of the kit's "sort_popup": the friend list's and the requests' sort dialogs.
std::vector<SampleScene> sortDialogScenes();
// Scenes 0 .. 6 of "friend_parts_list".
std::vector<SampleScene> partsListScenes();
// Scene 0 of the shared parts: the invitations' notice box.
SampleScene noticeScene();

inline constexpr int kSceneFrames = 3;
inline constexpr uikit::Box kMenuBox{0, 120, 640, 850};
inline constexpr uikit::Box kReturnBox{20, 900, 120, 56};
inline constexpr uikit::Box kSortBox{470, 900, 150, 56};
inline constexpr uikit::Box kCountBox{240, 905, 200, 44};
// The hub's buttons: list, requests, search, invitations (objects 2 .. 5).
inline constexpr uikit::Box kHubButtonBoxes[4] = {
    {60, 720, 520, 140}, {60, 540, 520, 140}, {60, 360, 520, 140}, {60, 180, 520, 140}};
inline constexpr Colour kMenuColour{40, 50, 70};
inline constexpr Colour kHubButtonColours[4] = {{220, 120, 60}, {90, 170, 90}, {70, 120, 210}, {200, 90, 170}};
inline constexpr Colour kWallColour{30, 30, 40};
// The rows, around their origin: the friend row (scene 1) and the request row (scene 0).
inline constexpr uikit::Box kFriendRowBox{-300, -60, 600, 120};
inline constexpr uikit::Box kRequestRowBox{-300, -70, 600, 140};
inline constexpr uikit::Box kRowFaceBox{-290, -50, 100, 100};
inline constexpr uikit::Box kAcceptBox{110, 4, 170, 56};
inline constexpr uikit::Box kRejectBox{110, -64, 170, 56};
inline constexpr Colour kFriendRowColour{70, 90, 130};
inline constexpr Colour kRequestRowColour{110, 80, 60};
inline constexpr Colour kAcceptColour{70, 200, 90};
inline constexpr Colour kRejectColour{210, 80, 70};
// The list's rectangle (from the screen) and where its first row lands: the list stacks rows from its
// top with a margin of 20.
inline constexpr float kListTop = 880, kRequestListTop = 910, kListMargin = 20;
// The search box (scene 2), its centre on the screen at (320, 535): the entry, the own ID, the search.
inline constexpr float kSearchBoxX = 320, kSearchBoxY = 535;
inline constexpr uikit::Box kSearchPlateBox{-280, -200, 560, 400};
inline constexpr uikit::Box kSearchEntryBox{-200, -10, 400, 60};
inline constexpr uikit::Box kSearchOwnIdBox{-200, 110, 400, 50};
inline constexpr uikit::Box kSearchButtonBox{-100, -150, 200, 70};
inline constexpr Colour kSearchPlateColour{60, 80, 100};
inline constexpr Colour kSearchButtonColour{230, 170, 50};
// The invitation boxes (scenes 3 .. 6).
inline constexpr uikit::Box kCodeEntryPlateBox{-300, -70, 600, 140};
inline constexpr uikit::Box kCodeEntryBox{-280, -10, 360, 60};
inline constexpr uikit::Box kCodeInputBox{100, -10, 180, 60};
inline constexpr uikit::Box kOwnCodePlateBox{-300, -90, 600, 180};
inline constexpr uikit::Box kOwnCodeBox{-280, 20, 360, 50};
inline constexpr uikit::Box kCopyBox{100, 20, 180, 50};
inline constexpr uikit::Box kLineBox{-280, -70, 180, 60};
inline constexpr uikit::Box kFacebookBox{-60, -70, 180, 60};
inline constexpr uikit::Box kRewardPlateBox{-300, -70, 600, 140};
inline constexpr uikit::Box kRewardTextBox{-280, -60, 560, 110};
inline constexpr Colour kInvitePlateColour{80, 70, 110};
// The popup: plate, face (4), buttons (6 .. 9), the stat labels (10 .. 16).
inline constexpr uikit::Box kPopupPlateBox{40, 220, 560, 700};
inline constexpr uikit::Box kPopupFaceBox{70, 740, 120, 120};
inline constexpr uikit::Box kPopupButtonBoxes[4] = {
    {60, 250, 120, 70}, {190, 250, 120, 70}, {320, 250, 120, 70}, {450, 250, 120, 70}};
inline constexpr Colour kPopupPlateColour{50, 60, 90};
inline constexpr Colour kPopupButtonColour{200, 200, 120};
inline constexpr Colour kPopupFaceColour{240, 200, 170};
// The sort dialog: the plate (symbol 1) and the buttons from symbol 2 on, three to a row.
inline constexpr uikit::Box kSortPlateBox{40, 200, 560, 700};
inline constexpr Colour kSortPlateColour{60, 60, 60};
}  // namespace friends

// The ranking screens' artwork (Ranking.cpp): "ranking_event_menu" (the hub's scenes 0-2, the list's
// 3-5, the point rewards' 6-8, the history's 9-11, the rank rewards' 12-14, the explanation's 15-17),
// the rows of "ranking_event_parts_list" (a ranked player, scene 0; the paging row, scene 6), the top
// pictures, the buttons, the explanation pages under "html/ranking/", and the dialog texts 901, 902.
namespace ranking {
void add(SampleDeployment& deployment);

inline constexpr int kSceneFrames = 3;
inline constexpr const char* kPastRankingId = "2";
inline constexpr int kTopImages[] = {1, 2};
inline constexpr uikit::Box kReturnBox{20, 900, 120, 56};
// The hub: the strip's place (the pictures are 640 wide) and the five buttons (objects 3 .. 7).
inline constexpr uikit::Box kStripBox{0, 640, 640, 240};
inline constexpr uikit::Box kRankBox{40, 560, 260, 50};
inline constexpr uikit::Box kPointBox{340, 560, 260, 50};
inline constexpr uikit::Box kHubButtonBoxes[5] = {
    {40, 420, 270, 100}, {330, 420, 270, 100}, {40, 300, 270, 100}, {330, 300, 270, 100}, {40, 180, 560, 100}};
inline constexpr Colour kTopImageColours[2] = {{230, 90, 90}, {90, 90, 230}};
inline constexpr Colour kMenuColour{50, 30, 50};
inline constexpr Colour kHubButtonColour{210, 170, 80};
// The list: its three mode buttons (objects 3 .. 5), a row of a ranked player and the paging row.
inline constexpr uikit::Box kModeBoxes[3] = {{160, 900, 150, 56}, {320, 900, 150, 56}, {480, 900, 150, 56}};
inline constexpr uikit::Box kRankRowBox{-300, -60, 600, 120};
inline constexpr Colour kRankRowColour{90, 60, 90};
inline constexpr uikit::Box kPagingRowBox{-300, -40, 600, 80};
inline constexpr Colour kPagingColour{60, 60, 90};
// The web view's frame of the rank rewards and the explanation.
inline constexpr uikit::Box kPageBox{20, 140, 600, 740};
}  // namespace ranking
// The other menu's artwork (Other.cpp): the menu, its popups, the present box and its rows, the gift-code
// and transfer popups, the links page, the settings and their rows and popups, the picture book, help,
// belongings and story replay with their rows; the help tree and pages, the dialogs' texts, the replies of
// the name change, the codes and the transfer, and the named player `presents` with kPresents presents.
// Boxes of full-screen animations are design points, y upward from the bottom; rows' are around their
// own origin.
namespace other {
void add(SampleDeployment& deployment);

inline constexpr const char* kPresentsPlayer = "presents";
inline constexpr int kPresents = 60;
inline constexpr int kSceneFrames = 3;
// The menu: buttons 1 .. 12 (tags 101 .. 112) three to a row from the top left.
inline constexpr uikit::Box menuButtonBox(int tag) {
    const int k = tag - 101;
    return {20.0f + 205.0f * static_cast<float>(k % 3), 760.0f - 130.0f * static_cast<float>(k / 3), 190, 110};
}
inline constexpr uikit::Box kLogoutBox{230, 220, 180, 90};
inline constexpr uikit::Box kReturnBox{20, 900, 120, 56};
inline constexpr uikit::Box kScreenBox{0, 120, 640, 840};
inline constexpr Colour kScreenColour{60, 50, 70};
inline constexpr Colour kMenuButtonColour{110, 150, 200};
inline constexpr Colour kLogoutColour{200, 90, 90};
// The popups' buttons: left, right and centre of the bottom row; the support popup's upper row.
inline constexpr uikit::Box kPopupBox{60, 300, 520, 520};
inline constexpr uikit::Box kPopupLeftBox{90, 330, 200, 80};
inline constexpr uikit::Box kPopupRightBox{350, 330, 200, 80};
inline constexpr uikit::Box kPopupCentreBox{220, 330, 200, 80};
inline constexpr uikit::Box kSupportHelpBox{90, 620, 200, 80};
inline constexpr uikit::Box kSupportFaqBox{350, 620, 200, 80};
inline constexpr uikit::Box kSupportInquiryBox{90, 480, 460, 80};
inline constexpr Colour kPopupColour{50, 60, 90};
// The present box: the tabs, the list's frame, its rows (around their origin) and the bottom buttons.
inline constexpr uikit::Box presentTabBox(int tab) { return {20.0f + 155.0f * static_cast<float>(tab), 820, 140, 60}; }
inline constexpr uikit::Box kPresentFrameBox{30, 200, 580, 610};
inline constexpr uikit::Box kPresentHistoryBox{20, 130, 200, 60};
inline constexpr uikit::Box kPresentAllBox{420, 130, 200, 60};
inline constexpr uikit::Box kPresentRowBox{-290, -55, 580, 110};
inline constexpr Colour kPresentRowColour{150, 120, 80};
inline constexpr float kListMargin = 20;
// The first row's centre on the screen.
inline constexpr float kFirstPresentX = kPresentFrameBox.left + kPresentFrameBox.width / 2;
inline constexpr float kFirstPresentY = kPresentFrameBox.bottom + kPresentFrameBox.height - kListMargin - kPresentRowBox.height / 2;
// The gift-code and transfer popups' entries.
inline constexpr uikit::Box kCodeEntryBox{90, 560, 460, 70};
inline constexpr uikit::Box kTransferIdBox{90, 640, 460, 70};
inline constexpr uikit::Box kTransferPasswordBox{90, 540, 460, 70};
inline constexpr uikit::Box kTransferSaveSdBox{170, 440, 300, 60};
// The settings: the rows (around their origin) and the name row on the screen.
inline constexpr uikit::Box kConfigRowBox{-290, -50, 580, 100};
inline constexpr uikit::Box kConfigChangeBox{160, -35, 120, 70};
inline constexpr uikit::Box kConfigEntryBox{-270, -30, 400, 60};
inline constexpr float kConfigFirstRowX = 320, kConfigFirstRowY = 160 + 750 - 20 - 50;
inline constexpr Colour kConfigRowColour{120, 110, 90};
// The picture book's cell picture and count.
inline constexpr int kCellSize = 120;
inline constexpr uikit::Box kBookCountBox{400, 900, 220, 56};
// Help: the entries' picture and the first entry's centre.
inline constexpr int kHelpEntryWidth = 560, kHelpEntryHeight = 90;
inline constexpr float kFirstHelpX = 320, kFirstHelpY = 140 + 760 - 16 - kHelpEntryHeight / 2.0f;
inline constexpr const char* kHelpPage = "help1.html";
// Story replay: the tabs, the row.
inline constexpr uikit::Box storyTabBox(int kind) { return {160.0f + 160.0f * static_cast<float>(kind), 900, 150, 56}; }
inline constexpr uikit::Box kStoryRowBox{-290, -50, 580, 100};
inline constexpr float kFirstStoryX = 320, kFirstStoryY = 140 + 700 - 20 - 50;
// The migration links page.
inline constexpr uikit::Box kFanPageBox{120, 700, 400, 100};
inline constexpr uikit::Box kCommunityBox{120, 560, 400, 100};
inline constexpr uikit::Box kNoticesBox{120, 420, 400, 100};
// The replies: the gift code, the new name, the transfer.
inline constexpr const char* kGiftCode = "SPRING2024";
inline constexpr const char* kNewName = "新名字";
inline constexpr const char* kTransferId = "123456789";
inline constexpr const char* kTransferNewPassword = "movedpw";
}  // namespace other

}  // namespace sample

