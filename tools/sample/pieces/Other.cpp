// The other menu's artwork and data: the menu and its popups, the present box with its rows, the gift-code
// and transfer popups, the links page, the settings with their rows and popups, the picture book, help,
// belongings and story replay; the help tree and its pages, the dialogs' texts, the replies of the name
// change, the codes and the transfer, and the named player with a box of presents. Downloaded: the
// screens show only after the download.

#include <string>
#include <vector>

#include "AccountTransfer.h"
#include "CodeInputLayer.h"
#include "CollectionLayer.h"
#include "HelpLayer.h"
#include "ItemLayer.h"
#include "OtherLayer.h"
#include "OtherPopups.h"
#include "Pieces.h"
#include "PresentLayer.h"
#include "SettingLayer.h"
#include "StoryLayer.h"

namespace sample::other {

namespace {

using uikit::Box;
using uikit::box;
using uikit::spare;

constexpr Colour kPlate{70, 80, 110};
constexpr Colour kButton{200, 200, 210};
constexpr Colour kText{230, 230, 200};
constexpr Colour kSlot{90, 90, 90};
// Places of texts and numbers: clear, so the text stands alone.
constexpr Colour kClear{0, 0, 0, 0};

// The callers size the list by a literal and then write by the layers' constants without a bounds
// check, so the count must stay above the highest index used.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}
// A path without a slash comes back whole, because npos + 1 wraps to 0.
std::string file(const std::string& path) { return path.substr(path.rfind('/') + 1); }
// A picture only when no piece has drawn it yet: the shared buttons keep their first artwork.
void picture(SampleDeployment& d, const std::string& path, int width, int height, Colour colour, const std::string& label) {
    // The first to add a path wins, so the order of the pieces matters: size, colour and label
    // given here have no effect on a path that is already there.
    if (!d.file(path)) d.addPicture(path, width, height, colour, label).downloaded();
}
// Three scenes (in, wait, out) of the same symbols.
void opening(std::vector<SampleScene>& scenes, const std::string& name, const std::vector<SampleSymbol>& symbols) {
    // Adds exactly three scenes, so each call moves the index of the next scene on by three. The
    // symbols are copied into each scene, and the caller may go on changing its own list.
    for (const char* phase : {"_in", "_wait", "_out"}) scenes.push_back({name + phase, symbols, kSceneFrames});
}
// Empty scenes up to the index, so that the next scene has it.
void padTo(std::vector<SampleScene>& scenes, std::size_t index) {
    while (scenes.size() < index) scenes.push_back({"unused_" + std::to_string(scenes.size()), {spare("unused", 0)}});
}

// --- the menu and its popups -------------------------------------------------------------------------------------

std::vector<SampleScene> menuScenes() {
    // The highest index among kMenu's symbols, the logout and the return button must stay below
    // 17.
    std::vector<SampleSymbol> s = spares("menu", 17);
    s[0] = box("menu_back", kScreenBox, kScreenColour);
    // The same table supplies the menu's pictures in add(), so a new entry gets both its symbol
    // and its picture. Its symbol index must be free, or it replaces another part.
    for (const OtherLayer::MenuButton& b : OtherLayer::kMenu)
        s[static_cast<std::size_t>(b.symbol)] = box(std::string("menu_") + b.picture, menuButtonBox(b.tag), kMenuButtonColour, b.picture);
    // The constant holds a path, but the box is given the bare file name, as with the other
    // pictures here.
    s[OtherLayer::kSymbolLogout] = box("menu_logout", kLogoutBox, kLogoutColour, file(OtherLayer::kLogoutPicture));
    s[OtherLayer::kSymbolReturn] = box("menu_return", kReturnBox, kButton, "btn_return.png");
    std::vector<SampleScene> scenes;
    opening(scenes, "menu", s);
    return scenes;
}

// Three popups share one animation, and the order of the opening() calls sets their scenes: mail 0
// to 2, sent 3 to 5, the support choice 6 to 8.
std::vector<SampleScene> supportScenes() {
    std::vector<SampleScene> scenes;
    std::vector<SampleSymbol> mail = spares("mail", 6);
    mail[0] = box("mail_plate", kPopupBox, kPopupColour);
    mail[SupportDialogLayer::kSymbolClose] = box("mail_close", kPopupCentreBox, kButton);
    mail[SupportDialogLayer::kSymbolMail] = box("mail_send", kPopupLeftBox, kButton);
    // Uses the place of the choice popup's inquiry button; the two are in different scenes and so
    // do not meet.
    mail[SupportDialogLayer::kSymbolPrivacy] = box("mail_privacy", kSupportInquiryBox, kButton);
    opening(scenes, "mail", mail);
    std::vector<SampleSymbol> sent = spares("sent", 4);
    sent[0] = box("sent_plate", kPopupBox, kPopupColour);
    sent[MailSuccessDialogLayer::kSymbolClose] = box("sent_close", kPopupCentreBox, kButton);
    opening(scenes, "sent", sent);
    std::vector<SampleSymbol> choice = spares("support", 7);
    choice[0] = box("support_plate", kPopupBox, kPopupColour);
    choice[SupportConfirmDialogLayer::kSymbolHelp] = box("support_help", kSupportHelpBox, kButton);
    choice[SupportConfirmDialogLayer::kSymbolFaq] = box("support_faq", kSupportFaqBox, kButton);
    choice[SupportConfirmDialogLayer::kSymbolInquiry] = box("support_inquiry", kSupportInquiryBox, kButton);
    choice[SupportConfirmDialogLayer::kSymbolClose] = box("support_close", kPopupCentreBox, kButton);
    opening(scenes, "support", choice);
    return scenes;
}

std::vector<SampleScene> logoutScenes() {
    std::vector<SampleScene> scenes;
    // The list is empty here, so this adds kSceneIn fillers and "logout_in" gets that very index.
    // With a kSceneIn of 3, the fillers would be unused_0 to unused_2 and the popup would have 3
    // to 5.
    padTo(scenes, LogoutDialogLayer::kSceneIn);
    std::vector<SampleSymbol> s = spares("logout", 7);
    s[0] = box("logout_plate", kPopupBox, kPopupColour);
    // Symbol 1 is a clear place for the text, so the plate shows through. The close and confirm
    // indices must not be 0 or 1, or they would replace the plate or this place.
    s[1] = box("logout_text", {90, 500, 460, 200}, kClear);
    s[LogoutDialogLayer::kSymbolClose] = box("logout_close", kPopupRightBox, kButton);
    s[LogoutDialogLayer::kSymbolConfirm] = box("logout_confirm", kPopupLeftBox, kButton);
    opening(scenes, "logout", s);
    return scenes;
}

std::vector<SampleScene> balanceScenes() {
    std::vector<SampleSymbol> s = spares("balance", 6);
    s[0] = box("balance_plate", kPopupBox, kPopupColour);
    s[KakinDialogLayer::kSymbolClose] = box("balance_close", kPopupCentreBox, kButton);
    // Bottom edges count upwards: the paid amount at 580 stands above the free one, which ends at
    // 550, with a gap of 30.
    s[KakinDialogLayer::kSymbolFree] = box("balance_free", {300, 500, 200, 50}, kClear);
    s[KakinDialogLayer::kSymbolPaid] = box("balance_paid", {300, 580, 200, 50}, kClear);
    std::vector<SampleScene> scenes;
    opening(scenes, "balance", s);
    return scenes;
}

// --- the present box ---------------------------------------------------------------------------------------------

std::vector<SampleScene> presentScenes() {
    using P = PresentLayer;
    // Nineteen places, which the history below inherits through its copy; both sets of scenes
    // therefore have the same number of symbols.
    std::vector<SampleSymbol> s = spares("box", 19);
    s[0] = box("box_back", kScreenBox, kScreenColour);
    s[P::kSymbolReturn] = box("box_return", kReturnBox, kButton, "btn_return.png");
    s[P::kSymbolBanner] = box("box_banner", {160, 900, 320, 56}, {200, 160, 60});
    // The tabs take four indices in a row from kSymbolFirstTab. Their red part rises by 40, giving
    // 90, 130, 170 and 210, so they can be told apart; from a sixth tab on, the value would pass
    // 255 and wrap in the cast.
    for (int tab = 0; tab < 4; ++tab)
        s[static_cast<std::size_t>(P::kSymbolFirstTab + tab)] =
            uikit::button("box_tab_" + std::to_string(tab), presentTabBox(tab), {static_cast<uint8_t>(90 + 40 * tab), 150, 200});
    s[P::kSymbolReceiveAll] = box("box_all", kPresentAllBox, kButton);
    s[P::kSymbolHistory] = box("box_history", kPresentHistoryBox, kButton);
    s[P::kSymbolCount] = box("box_count", {260, 130, 120, 60}, kClear);
    s[P::kSymbolFrame] = box("box_frame", kPresentFrameBox, {40, 35, 50});
    // The notice for an empty box lies clear over the frame's artwork and is set after it.
    s[P::kSymbolEmpty] = box("box_empty", {60, 450, 520, 60}, kClear);
    std::vector<SampleScene> scenes;
    // The box has scenes 0 to 2 and the history 3 to 5. The copy for the history is made from the
    // finished list, so artwork added to the box later in the code would not reach it.
    opening(scenes, "box", s);
    // The history: the same artwork without tabs and buttons of its own.
    std::vector<SampleSymbol> h = s;
    // These nine places get placeholders instead of being erased: erasing would shift the symbols
    // behind them, and the return button and the frame would no longer be at PresentLayer's
    // indices. A new button of the box that the history should not show belongs in this list too.
    for (int i : {P::kSymbolBanner, P::kSymbolFirstTab, P::kSymbolFirstTab + 1, P::kSymbolFirstTab + 2, P::kSymbolFirstTab + 3,
                  P::kSymbolReceiveAll, P::kSymbolHistory, P::kSymbolCount, P::kSymbolEmpty})
        h[static_cast<std::size_t>(i)] = spare("history", i);
    opening(scenes, "history", h);
    return scenes;
}

// The boxes are laid out around the row's own origin, hence the negative values. The icon spans
// -280 to -190, and the texts start at -180.
std::vector<SampleScene> presentRowScenes() {
    using P = PresentLayer;
    std::vector<SampleSymbol> s = spares("present", 7);
    s[0] = box("present_base", kPresentRowBox, kPresentRowColour);
    s[P::kRowIcon] = box("present_icon", {-280, -45, 90, 90}, kSlot);
    s[P::kRowName] = box("present_name", {-180, 18, 300, 34}, kClear);
    s[P::kRowMessage] = box("present_message", {-180, -50, 300, 30}, kClear);
    s[P::kRowDate] = box("present_date", {140, -50, 130, 30}, kClear);
    // Has exactly the date's box, so text in both at once would overlap.
    s[P::kRowReceived] = box("present_received", {140, -50, 130, 30}, kClear);
    // A single scene with no frame count given, so it takes SampleScene's default instead of
    // kSceneFrames.
    return {{"present", s}};
}

// --- gift codes and the transfer -------------------------------------------------------------------------------

std::vector<SampleScene> plainScreen(const std::string& name, int symbols, int returnSymbol) {
    // Shared by the codes, settings, help and belongings screens, which need just a back and a
    // return button. returnSymbol must lie between 1 and symbols - 1: 0 would replace the back,
    // and more would write outside the list.
    std::vector<SampleSymbol> s = spares(name, symbols);
    s[0] = box(name + "_back", kScreenBox, kScreenColour);
    s[static_cast<std::size_t>(returnSymbol)] = box(name + "_return", kReturnBox, kButton, "btn_return.png");
    std::vector<SampleScene> scenes;
    opening(scenes, name, s);
    return scenes;
}

std::vector<SampleScene> migrationPopupScenes() {
    std::vector<SampleScene> scenes;
    // Must come before the first popup is added: the code entry then begins exactly at kSceneIn,
    // and the transfer popup follows at kSceneIn + 3. A scene put between the two would move the
    // transfer popup.
    padTo(scenes, CodeInputDialogLayer::kSceneIn);
    std::vector<SampleSymbol> code = spares("code", 6);
    code[0] = box("code_plate", kPopupBox, kPopupColour);
    code[CodeInputDialogLayer::kSymbolBack] = box("code_back", kPopupRightBox, kButton);
    code[CodeInputDialogLayer::kSymbolOk] = box("code_ok", kPopupLeftBox, kButton);
    // Light, unlike the clear text places, so the field to type in can be seen on the plate.
    code[CodeInputDialogLayer::kSymbolEntry] = box("code_entry", kCodeEntryBox, {240, 240, 240});
    opening(scenes, "code", code);
    using T = AccountTransferDialogLayer;
    // Eight places, against six for the code popup: this one has two entry fields and the box for
    // saving. The scenes of one animation may differ in their number of symbols.
    std::vector<SampleSymbol> move = spares("move", 8);
    move[0] = box("move_plate", kPopupBox, kPopupColour);
    move[T::kSymbolReturn] = box("move_return", kPopupRightBox, kButton);
    move[T::kSymbolOk] = box("move_ok", kPopupLeftBox, kButton);
    move[T::kSymbolId] = box("move_id", kTransferIdBox, {240, 240, 240});
    move[T::kSymbolPassword] = box("move_password", kTransferPasswordBox, {240, 240, 240});
    move[T::kSymbolSaveSd] = box("move_save_sd", kTransferSaveSdBox, kSlot);
    opening(scenes, "move", move);
    return scenes;
}

// Its own function and not plainScreen(), since it has three link buttons besides the return
// button. All of the indices must be below 8 and none may be 0, which is the back.
std::vector<SampleScene> linksScenes() {
    using L = DataTransportLayer;
    std::vector<SampleSymbol> s = spares("links", 8);
    s[0] = box("links_back", kScreenBox, kScreenColour);
    s[L::kSymbolFanPage] = box("links_fan", kFanPageBox, kButton);
    s[L::kSymbolCommunity] = box("links_community", kCommunityBox, kButton);
    s[L::kSymbolNotices] = box("links_notices", kNoticesBox, kButton);
    s[L::kSymbolReturn] = box("links_return", kReturnBox, kButton, "btn_return.png");
    std::vector<SampleScene> scenes;
    opening(scenes, "links", s);
    return scenes;
}

// --- settings ---------------------------------------------------------------------------------------------------------

std::vector<SampleScene> configRowScenes() {
    using S = SettingLayer;
    std::vector<SampleScene> scenes;
    // Makes the part common to all the rows: six symbols with the base at 0 and the title at 1.
    // The callers add their own parts to the returned copy and should leave those two indices
    // alone. The name goes into the symbols' names, so each row has its own.
    const auto row = [](const std::string& name) {
        std::vector<SampleSymbol> s = spares(name, 6);
        s[0] = box(name + "_base", kConfigRowBox, kConfigRowColour);
        s[1] = box(name + "_title", {-270, 20, 200, 24}, kClear);
        return s;
    };
    std::vector<SampleSymbol> name = row("name");
    name[S::kSymbolChange] = box("name_change", kConfigChangeBox, kButton);
    name[S::kSymbolEntry] = box("name_entry", kConfigEntryBox, {240, 240, 240});
    // The rows are scenes of one animation, numbered by the order of adding: name 0, push 1, hyoui
    // 2, bgm 3, se 4, voice 5. A row put in between would renumber those after it.
    scenes.push_back({"name", name});
    for (const char* n : {"push", "hyoui"}) {
        std::vector<SampleSymbol> s = row(n);
        // Both states have the same box, green for on and red for off, so just one of them can be
        // seen at a time.
        s[S::kSymbolShownOn] = box(std::string(n) + "_shown_on", {-60, -20, 60, 40}, {90, 200, 90});
        s[S::kSymbolShownOff] = box(std::string(n) + "_shown_off", {-60, -20, 60, 40}, {200, 90, 90});
        // The on button spans 40 to 150 and the off button 170 to 280, so their touching areas
        // keep 20 apart.
        s[S::kSymbolOn] = box(std::string(n) + "_on", {40, -35, 110, 70}, kButton);
        s[S::kSymbolOff] = box(std::string(n) + "_off", {170, -35, 110, 70}, kButton);
        scenes.push_back({n, s});
    }
    for (const char* n : {"bgm", "se", "voice"}) {
        std::vector<SampleSymbol> s = row(n);
        s[S::kSymbolSpeaker] = box(std::string(n) + "_speaker", {200, -30, 60, 60}, kButton);
        // The slider runs from -150 to 170 and leaves 30 before the speaker at 200. A wider slider
        // would run into the speaker button.
        s[S::kSymbolSlider] = box(std::string(n) + "_slider", {-150, -20, 320, 40}, kSlot);
        scenes.push_back({n, s});
    }
    return scenes;
}

// The question has scenes 0 to 2 and the confirmation 3 to 5, both in the one animation that add()
// files under ChangeNameDialogLayer.
std::vector<SampleScene> configPopupScenes() {
    std::vector<SampleScene> scenes;
    std::vector<SampleSymbol> ask = spares("rename", 7);
    ask[0] = box("rename_plate", kPopupBox, kPopupColour);
    ask[ChangeNameDialogLayer::kSymbolNo] = box("rename_no", kPopupRightBox, kButton);
    ask[ChangeNameDialogLayer::kSymbolYes] = box("rename_yes", kPopupLeftBox, kButton);
    ask[ChangeNameDialogLayer::kSymbolCurrent] = box("rename_current", {90, 620, 460, 50}, kClear);
    // Below the current name: this place ends at 590 and the current one starts at 620.
    ask[ChangeNameDialogLayer::kSymbolNew] = box("rename_new", {90, 540, 460, 50}, kClear);
    opening(scenes, "rename", ask);
    std::vector<SampleSymbol> done = spares("renamed", 5);
    done[0] = box("renamed_plate", kPopupBox, kPopupColour);
    done[NameOkDialogLayer::kSymbolOk] = box("renamed_ok", kPopupCentreBox, kButton);
    done[NameOkDialogLayer::kSymbolName] = box("renamed_name", {90, 560, 460, 50}, kClear);
    opening(scenes, "renamed", done);
    return scenes;
}

// --- book, help, belongings, story ------------------------------------------------------------------------------

std::vector<SampleScene> bookScenes() {
    // Only the back, the return button and the count are drawn; the other places stay placeholders
    // so that the indices fit CollectionLayer's.
    std::vector<SampleSymbol> s = spares("book", 5);
    s[0] = box("book_back", kScreenBox, kScreenColour);
    s[CollectionLayer::kSymbolReturn] = box("book_return", kReturnBox, kButton, "btn_return.png");
    s[CollectionLayer::kSymbolCount] = box("book_count", kBookCountBox, kClear);
    std::vector<SampleScene> scenes;
    opening(scenes, "book", s);
    return scenes;
}

std::vector<SampleScene> belongingsScenes() {
    // The screen's three scenes come first, so the row added below is scene 3 of the same
    // animation. The present box and the story keep their rows in animations of their own instead.
    std::vector<SampleScene> scenes = plainScreen("belongings", 3, ItemLayer::kSymbolReturn);
    std::vector<SampleSymbol> row = spares("item", 5);
    row[ItemLayer::kRowBase] = box("item_base", {-290, -55, 580, 110}, kConfigRowColour);
    row[ItemLayer::kRowIcon] = box("item_icon", {-280, -45, 90, 90}, kSlot);
    row[ItemLayer::kRowName] = box("item_name", {-180, 15, 260, 40}, kClear);
    // From left to right the name ends at 80, the count spans 90 to 170 and the use button starts
    // at 180: gaps of 10, so a longer name place needs the count moved as well.
    row[ItemLayer::kRowCount] = box("item_count", {90, 15, 80, 40}, kClear);
    row[ItemLayer::kRowUse] = box("item_use", {180, -35, 100, 70}, kButton);
    scenes.push_back({"item", row});
    return scenes;
}

std::vector<SampleScene> storyScenes() {
    std::vector<SampleSymbol> s = spares("story", 6);
    s[0] = box("story_back", kScreenBox, kScreenColour);
    s[StoryLayer::kSymbolReturn] = box("story_return", kReturnBox, kButton, "btn_return.png");
    // Three indices in a row from kSymbolFirstTab, which must end below 6. Their pictures are
    // added separately, from StoryLayer::kTabPictures.
    for (int k = 0; k < 3; ++k)
        s[static_cast<std::size_t>(StoryLayer::kSymbolFirstTab + k)] = box("story_tab_" + std::to_string(k), storyTabBox(k), kButton);
    std::vector<SampleScene> scenes;
    opening(scenes, "story", s);
    return scenes;
}

std::vector<SampleScene> storyRowScenes() {
    std::vector<SampleSymbol> s = spares("episode", 3);
    s[StoryLayer::kRowPlate] = box("episode_plate", kStoryRowBox, {90, 70, 50});
    // The number spans -280 to -180 and the title starts at -170, on the same line of the plate.
    s[StoryLayer::kRowEpisode] = box("episode_number", {-280, 10, 100, 40}, kClear);
    s[StoryLayer::kRowTitle] = box("episode_title", {-170, 10, 420, 40}, kClear);
    return {{"episode", s}};
}

// --- data -------------------------------------------------------------------------------------------------------------

std::string present(int i) {
    // Wood and fire in turn, well inside the sample player's limits.
    return "{\"id\":\"p" + std::to_string(i) + "\",\"for_player\":" + std::string(account::kPlayerId) +
           ",\"from_player\":0,\"obj_type\":2,\"obj_id\":" + (i % 2 == 1 ? "\"1\"" : "\"2\"") +
           ",\"obj_num\":5,\"checked\":0,\"message\":\"活動獎勵 " + std::to_string(i) +
           "\",\"time\":" + std::to_string(1711940000 - i * 60) + "}";
}
// Both ends are included, and a comma goes before each present but the first: presents(2, 4) gives
// p2, p3 and p4 with two commas. If first is greater than last, the result is an empty array.
// Times fall by 60 from one present to the next, so the list runs from the latest to the earliest.
std::string presents(int first, int last) {
    std::string json = "[";
    for (int i = first; i <= last; ++i) json += (i > first ? "," : "") + present(i);
    return json + "]";
}

// Rows with parent_id 0 are the headings and have no file; the others hang under the heading whose
// id they name, so 11 and 12 belong to 1, 21 to 2 and 31 to 3. A new page needs a row here and its
// file in add(). The raw string keeps its line breaks, which JSON allows between values.
const char* kHelpRows = R"([
    {"file":"","id":"1","name":"基本操作","parent_id":"0"},
    {"file":"","id":"2","name":"常見問題","parent_id":"0"},
    {"file":"","id":"3","name":"遊戲說明","parent_id":"0"},
    {"file":"help1.html","id":"11","name":"戰鬥","parent_id":"1"},
    {"file":"help99-2.html","id":"12","name":"妖怪","parent_id":"1"},
    {"file":"help2.html","id":"21","name":"帳號","parent_id":"2"},
    {"file":"help3.html","id":"31","name":"派遣","parent_id":"3"}])";

// The store's list rows, which story replay puts behind its episodes, unless the store's own are there.
void addStoreRows(SampleDeployment& d) {
    // Sees only what has been added by the time this runs, so the store's rows are kept if they
    // came first. The path is put together by hand and has to match the one under which the
    // animation is stored.
    if (d.file(std::string("flash/") + StoryLayer::kPlateAnimation + ".bin")) return;
    // Has the story row's box, so both kinds of plate cover the same area, and a different colour
    // to tell them apart.
    std::vector<SampleSymbol> s{box("store_plate", kStoryRowBox, {110, 80, 60})};
    d.addAnimation(StoryLayer::kPlateAnimation, {{"store_row", s}}).downloaded();
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(OtherLayer::kAnimation, menuScenes()).downloaded();
    // Filed under the choice popup's name, but it also holds the scenes of the mail and the sent
    // popup.
    d.addAnimation(SupportConfirmDialogLayer::kAnimation, supportScenes()).downloaded();
    d.addAnimation(LogoutDialogLayer::kAnimation, logoutScenes()).downloaded();
    d.addAnimation(KakinDialogLayer::kAnimation, balanceScenes()).downloaded();
    d.addAnimation(PresentLayer::kAnimation, presentScenes()).downloaded();
    d.addAnimation(PresentLayer::kRowAnimation, presentRowScenes()).downloaded();
    d.addAnimation(CodeInputLayer::kAnimation, plainScreen("codes", 3, CodeInputLayer::kSymbolReturn)).downloaded();
    // Holds the transfer popup's scenes too, behind those of the code entry.
    d.addAnimation(CodeInputDialogLayer::kAnimation, migrationPopupScenes()).downloaded();
    d.addAnimation(DataTransportLayer::kAnimation, linksScenes()).downloaded();
    d.addAnimation(SettingLayer::kAnimation, plainScreen("config", 3, SettingLayer::kSymbolReturn)).downloaded();
    d.addAnimation(SettingLayer::kRowAnimation, configRowScenes()).downloaded();
    d.addAnimation(ChangeNameDialogLayer::kAnimation, configPopupScenes()).downloaded();
    d.addAnimation(CollectionLayer::kAnimation, bookScenes()).downloaded();
    d.addAnimation(HelpLayer::kAnimation, plainScreen("help", 3, HelpLayer::kSymbolReturn)).downloaded();
    d.addAnimation(ItemLayer::kAnimation, belongingsScenes()).downloaded();
    d.addAnimation(StoryLayer::kAnimation, storyScenes()).downloaded();
    d.addAnimation(StoryLayer::kRowAnimation, storyRowScenes()).downloaded();
    addStoreRows(d);

    // The menu's pictures and every button the screens and popups put in (the return button, OK, yes, no
    // and ON are the missions' and the kit's).
    for (const OtherLayer::MenuButton& b : OtherLayer::kMenu)
        picture(d, std::string(OtherLayer::kPictureFolder) + b.picture, 190, 110, kMenuButtonColour, b.picture);
    picture(d, OtherLayer::kLogoutPicture, 180, 90, kLogoutColour, "LOGOUT");
    struct Button {
        const char* path;
        int width, height;
        Colour colour;
    };
    // Entries that take their path from a layer's constant follow it when it changes; the literal
    // paths have to be kept equal to the names the screens use. A path that already exists is
    // passed over, so its line here changes nothing.
    const Button buttons[] = {
        {"png/button/btn_rgr_l001.png", 200, 80, {170, 170, 190}},
        {"png/button/btn_rgr_l053.png", 180, 70, {90, 160, 220}},  {"png/button/btn_rgr_l054.png", 180, 70, {170, 170, 190}},
        {"png/button/btn_rgr_l055.png", 180, 70, {90, 160, 220}},  {"png/button/btn_rgr_l058.png", 180, 70, {220, 180, 90}},
        {"png/button/btn_rgr_l059.png", 180, 70, {220, 150, 90}},  {"png/button/btn_inquiry.png", 420, 70, {90, 200, 200}},
        {"png/button/btn_privacy.png", 420, 70, {150, 150, 220}},  {"png/button/btn_recieve_history.png", 200, 60, {200, 170, 90}},
        {"png/button/btn_all_receive.png", 200, 60, {230, 120, 60}}, {"png/button/btn_send_l1.png", 60, 60, {200, 200, 90}},
        {"png/button/btn_send_l2.png", 60, 60, {200, 200, 90}},    {"png/button/btn_send_r1.png", 60, 60, {200, 200, 90}},
        {"png/button/btn_send_r2.png", 60, 60, {200, 200, 90}},    {"png/button/btn_rgr_x027.png", 400, 100, {70, 110, 200}},
        {"png/button/btn_rgr_x028.png", 400, 100, {70, 170, 120}}, {"png/button/btn_rgr_x043.png", 400, 100, {200, 140, 70}},
{"png/button/btn_rgr_l026d.png", 110, 70, {60, 100, 60}},
        {"png/button/btn_rgr_l027d.png", 110, 70, {100, 60, 60}},  {"png/button/btn_rgr_l027s.png", 110, 70, {220, 90, 90}},
        {"png/button/config_speaker.png", 60, 60, {230, 230, 120}}, {"png/button/btn_use1.png", 100, 70, {90, 200, 90}},
        {StoryLayer::kTabPictures[0], 150, 56, {220, 120, 90}},    {StoryLayer::kTabPictures[1], 150, 56, {220, 90, 160}},
        {StoryLayer::kTabPictures[2], 150, 56, {120, 90, 220}},    {HelpLayer::kEntryPicture, kHelpEntryWidth, kHelpEntryHeight, {120, 140, 90}},
        {CollectionLayer::kCellPicture, kCellSize, kCellSize, {80, 80, 80}},
        {"png/parts/tab_banner01.png", 320, 56, {200, 160, 60}},   {"png/parts/tab_banner02.png", 320, 56, {200, 120, 60}},
        {"png/parts/tab_banner03.png", 320, 56, {160, 160, 60}},   {"png/parts/tab_banner04.png", 320, 56, {120, 160, 60}},
    };
    // The file name doubles as the label, so a button seen on the screen can be traced to its
    // entry in the table.
    for (const Button& b : buttons) picture(d, b.path, b.width, b.height, b.colour, file(b.path));

    // The help tree (two levels; one page has this platform's own form) and its pages.
    world::addTable(d, "mst_help", kHelpRows);
    // Each page shows its own name, which tells which one was opened. The row for help99-2.html
    // has its page here under the name with -android; the other three names equal those in the
    // rows.
    for (const char* page : {"help1.html", "help99-2-android.html", "help2.html", "help3.html"})
        d.addFile(std::string("html/help/") + page, std::string("<html><body><p>") + page + "</p></body></html>").downloaded();

    // The replies: a gift code, an invitation code, the name change and the transfer.
    d.addReply("SerialcodeService.procSerialCode", success(""));
    d.addReply("SerialcodeService.procInvitationCode", success(""));
    d.addReply("AccountService.changeUserName", success(""));
    d.addReply("AccountService.transitionAccount",
               success("{\"password\":" + quoted(kTransferNewPassword) + ",\"voice_download_flag\":0,\"push_deliver_flag\":1}"));
    d.addReply("AccountService.removeTransitionPassword", success(""));
    d.addReply("AccountService.createTransitionPassword", success("{\"password\":\"\",\"expire\":0}"));

    // The player with a full box: two pages, the first present claimed leaves the rest.
    SamplePlayer& p = d.player(kPresentsPlayer);
    // The replies are added to this player and not to the deployment, as the ones above are. The
    // whole box goes out in one reply, from p1 to the present numbered kPresents.
    p.addReply("PresentboxService.getPresentBox", success("{\"presentbox\":" + presents(1, kPresents) + "}"));
    // The text is fixed when add() runs: the box comes back without p1, whichever present was
    // claimed, so the sample fits a claim of the first one.
    p.addReply("PresentboxService.checkPresentBox", success("{\"presentbox\":" + presents(2, kPresents) + ",\"player\":" +
                                                             servercalls::player() + ",\"item_data\":[]}"));
    // The log holds just p1, the present missing from the reply above, so the two agree once the
    // first present has been claimed.
    p.addReply("PresentboxService.getPresentBoxLog", success("{\"presentboxlog\":" + presents(1, 1) + "}"));
}

}  // namespace sample::other
