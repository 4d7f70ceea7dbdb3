// The friend screens' artwork: the menu animation of the hub, the list, the requests, the search and
// the invitations, the friend popup, the rows and boxes, the sort dialogs and the pictures the screens
// put in; the dialog texts and messages are in their writers. Downloaded: the screens show only after
// the download.

#include <cstdio>
#include <string>
#include <vector>

#include "FriendAcceptLayer.h"
#include "FriendLayer.h"
#include "FriendListLayer.h"
#include "FriendListSortLayer.h"
#include "FriendPopupLayer.h"
#include "FriendSearchLayer.h"
#include "Pieces.h"
#include "SortLayer.h"

namespace sample::friends {

namespace {

using uikit::Box;
using uikit::box;
using uikit::spare;

constexpr Colour kPlace{90, 90, 100};
constexpr Colour kReturnColour{230, 230, 230};
constexpr Colour kSortColour{180, 180, 220};
constexpr Colour kTextPlace{60, 60, 70};

// Takes a format with exactly one int placeholder. The text is cut at 79 characters to leave room
// for the terminator, and the string is copied out before the buffer dies.
std::string formatted(const char* format, int n) {
    char text[80];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Fills the vector with placeholders numbered from 0, so that an element's index is its symbol
// number. The scene builders then overwrite the indices they need without a bounds check, so count
// must exceed the highest symbol they write.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}

// --- "friend_menu" ---------------------------------------------------------------------------------------

SampleScene hubScene(const std::string& name) {
    // Six symbols: the plate in 0, a spare left in 1, and the four buttons in 2 to 5.
    std::vector<SampleSymbol> s = spares(name, 6);
    s[0] = box(name + "_plate", kMenuBox, kMenuColour);
    // Names count from 1 while boxes and colours count from 0: i = 0 fills symbol 2 with
    // "_button_1", and i = 3 fills symbol 5 with "_button_4".
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i + 2)] = box(name + "_button_" + std::to_string(i + 1), kHubButtonBoxes[i], kHubButtonColours[i]);
    return {name, std::move(s), kSceneFrames};
}

// The list, requests, search and invitations scenes: the plate, the return button, the sort button's
// place and the count's place.
SampleScene screenScene(const std::string& name) {
    // The symbols come from two classes but share this one vector, so the return, sort and count
    // numbers must differ from each other and stay below six.
    std::vector<SampleSymbol> s = spares(name, 6);
    s[0] = box(name + "_plate", kMenuBox, kMenuColour);
    s[FriendListBase::kSymbolReturn] = box(name + "_return", kReturnBox, kReturnColour, "btn_return.png");
    s[FriendListBase::kSymbolSort] = box(name + "_sort", kSortBox, kPlace);
    s[FriendListLayer::kSymbolCount] = box(name + "_count", kCountBox, kTextPlace);
    return {name, std::move(s), kSceneFrames};
}

std::vector<SampleScene> menuScenes() {
    // A scene's number is its position here, three phases to a screen: the hub takes 0 to 2, the
    // list 3 to 5, the requests 6 to 8, the search 9 to 11 and the invitations 12 to 14. Thus
    // "request_wait" is scene 7, and a screen put in the middle would renumber those after it.
    std::vector<SampleScene> scenes{hubScene("hub_in"), hubScene("hub_wait"), hubScene("hub_out")};
    for (const char* screen : {"list", "request", "search", "invite"})
        for (const char* phase : {"_in", "_wait", "_out"}) scenes.push_back(screenScene(std::string(screen) + phase));
    return scenes;
}

// --- "friend_popup" -------------------------------------------------------------------------------------

SampleScene popupScene(const std::string& name) {
    using P = FriendPopupLayer;
    // The size rests on kSymbolName being the highest symbol written below. A symbol with a higher
    // number needs a larger count here, or its assignment lands past the end of the vector.
    std::vector<SampleSymbol> s = spares(name, P::kSymbolName + 1);
    s[0] = box(name + "_plate", kPopupPlateBox, kPopupPlateColour);
    s[P::kSymbolFace] = box(name + "_face", kPopupFaceBox, kPopupFaceColour);
    // The button's symbol is looked up in kSymbolButtons, so the buttons need not have
    // neighbouring numbers; only the box table is in the order of i.
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(P::kSymbolButtons[i])] = box(name + "_button_" + std::to_string(i), kPopupButtonBoxes[i], kPopupButtonColour);
    // The stats down the right, the names above them.
    for (int symbol = P::kSymbolDefence; symbol <= P::kSymbolLevel; ++symbol)
        s[static_cast<std::size_t>(symbol)] =
            box(name + "_stat_" + std::to_string(symbol), {360, 440.0f + 50 * (symbol - P::kSymbolDefence), 200, 36}, kTextPlace);
    s[P::kSymbolLeaderName] = box(name + "_leader", {70, 660, 300, 40}, kTextPlace);
    s[P::kSymbolId] = box(name + "_id", {210, 760, 360, 36}, kTextPlace);
    s[P::kSymbolName] = box(name + "_name", {210, 810, 360, 40}, kTextPlace);
    return {name, std::move(s), kSceneFrames};
}

// --- "sort_popup" ----------------------------------------------------------------------------------------

// The plate in symbol 1 and the buttons from symbol 2 on, three to a row from the top.
SampleScene sortScene(const std::string& name, int buttons) {
    // Two symbols come before the buttons: 0, which stays a spare, and 1, the plate.
    std::vector<SampleSymbol> s = spares(name, 2 + buttons);
    s[1] = box(name + "_plate", kSortPlateBox, kSortPlateColour);
    // The remainder gives the column and the quotient the row. Button 4 goes into symbol 6, at
    // column 1 and row 1, so its left is 60 + 180 = 240 and its bottom 820 - 80 = 740.
    for (int i = 0; i < buttons; ++i)
        s[static_cast<std::size_t>(2 + i)] =
            box(name + "_button_" + std::to_string(i), {60.0f + 180 * (i % 3), 820.0f - 80 * (i / 3), 160, 60}, kSortColour);
    return {name, std::move(s), kSceneFrames};
}

// Gives six scenes, the friends' three phases first and the requests' after them. Whoever appends
// more dialogs counts on these taking scenes 0 to 5.
std::vector<SampleScene> sortScenes() {
    std::vector<SampleScene> scenes;
    // The friend list's and the requests' dialogs; the youkai lists' follow in the kit's writer.
    const int buttons[2] = {FriendListSortLayer::kButtons, FriendRequestSortLayer::kButtons};
    // Paired with the button counts above by index, so both arrays must keep the same order.
    const char* names[2] = {"friends", "requests"};
    for (int d = 0; d < 2; ++d)
        for (const char* phase : {"_in", "_wait", "_out"}) scenes.push_back(sortScene(std::string(names[d]) + phase, buttons[d]));
    return scenes;
}

// One row of the table in add. The pointers own nothing; they refer to literals and class
// constants that live as long as the program.
struct Picture {
    const char* path;
    int width, height;
    Colour colour;
    const char* label;
};

}  // namespace

// Lets other writers reach sortScenes, which the unnamed namespace hides. The add below does not
// register these scenes, so the caller has to put them into an animation.
std::vector<SampleScene> sortDialogScenes() { return sortScenes(); }

// Builds seven scenes in a fixed order: request row, friend row, search box, code entry, own code,
// invite reward, level reward. The home writer appends its helper row behind them, so a scene
// added or moved here changes the numbers of those that follow. The vector is returned by value,
// so the caller may extend it freely.
std::vector<SampleScene> partsListScenes() {
    std::vector<SampleScene> scenes;
    {
        using A = FriendAcceptLayer;
        // kRowLastLogin must stay the highest symbol of the row, since it sets the size. Numbers
        // without a box below remain spares.
        std::vector<SampleSymbol> s = spares("request_row", A::kRowLastLogin + 1);
        s[0] = box("request_row_plate", kRequestRowBox, kRequestRowColour);
        s[A::kRowFace] = box("request_row_face", kRowFaceBox, kPlace);
        s[A::kRowAccept] = box("request_row_accept", kAcceptBox, kAcceptColour);
        s[A::kRowReject] = box("request_row_reject", kRejectBox, kRejectColour);
        // Negative coordinates, because a row is drawn around its own origin. The level runs from
        // -180 to -100, which leaves 10 free before the date that starts at -90 on the same line.
        s[A::kRowLevel] = box("request_row_level", {-180, -20, 80, 30}, kTextPlace);
        s[A::kRowName] = box("request_row_name", {-180, 20, 280, 36}, kTextPlace);
        s[A::kRowInsertDate] = box("request_row_since", {-90, -20, 190, 30}, kTextPlace);
        s[A::kRowLastLogin] = box("request_row_login", {-180, -60, 280, 30}, kTextPlace);
        scenes.push_back({"request_row", std::move(s), 1});
    }
    {
        using L = FriendListLayer;
        // Numbered by FriendListLayer's own constants, not by those of the request row, so a
        // symbol number from one row must not be used on the other.
        std::vector<SampleSymbol> s = spares("friend_row", L::kRowLastLogin + 1);
        s[0] = box("friend_row_plate", kFriendRowBox, kFriendRowColour);
        s[L::kRowFace] = box("friend_row_face", kRowFaceBox, kPlace);
        s[L::kRowLevel] = box("friend_row_level", {-180, -20, 80, 30}, kTextPlace);
        s[L::kRowName] = box("friend_row_name", {-180, 14, 300, 36}, kTextPlace);
        s[L::kRowLastLogin] = box("friend_row_login", {-180, -54, 240, 30}, kTextPlace);
        scenes.push_back({"friend_row", std::move(s), 1});
    }
    {
        using S = FriendSearchLayer;
        // Here kBoxSymbolSearch sets the size and so must be the highest symbol.
        std::vector<SampleSymbol> s = spares("search_box", S::kBoxSymbolSearch + 1);
        s[0] = box("search_plate", kSearchPlateBox, kSearchPlateColour);
        s[S::kBoxSymbolEntry] = box("search_entry", kSearchEntryBox, {250, 250, 250});
        s[S::kBoxSymbolOwnId] = box("search_own_id", kSearchOwnIdBox, kTextPlace);
        s[S::kBoxSymbolSearch] = box("search_button", kSearchButtonBox, kSearchButtonColour);
        scenes.push_back({"search_box", std::move(s), 1});
    }
    // Written as a plain list, so the order gives the symbol numbers: plate 0, text box 1, input
    // button 2.
    scenes.push_back({"code_entry",
                      {box("code_entry_plate", kCodeEntryPlateBox, kInvitePlateColour),
                       box("code_entry_box", kCodeEntryBox, {250, 250, 250}),
                       box("code_entry_input", kCodeInputBox, kSearchButtonColour)},
                      1});
    scenes.push_back({"own_code",
                      {box("own_code_plate", kOwnCodePlateBox, kInvitePlateColour),
                       box("own_code_text", kOwnCodeBox, kTextPlace), box("own_code_copy", kCopyBox, kSearchButtonColour),
                       box("own_code_line", kLineBox, {90, 200, 90}), box("own_code_facebook", kFacebookBox, {70, 90, 200})},
                      1});
    // Both rewards share the same boxes and differ in name alone. The spare in the middle holds
    // symbol 1 so that the text stays symbol 2.
    for (const char* reward : {"invite_reward", "level_reward"})
        scenes.push_back({reward,
                          {box(std::string(reward) + "_plate", kRewardPlateBox, kInvitePlateColour), spare(reward, 1),
                           box(std::string(reward) + "_text", kRewardTextBox, kTextPlace)},
                          1});
    return scenes;
}

// Laid out like a reward scene, with a spare in symbol 1, but handed out on its own, so it takes
// no number in partsListScenes.
SampleScene noticeScene() {
    return {"notice",
            {box("notice_plate", kRewardPlateBox, kInvitePlateColour), spare("notice", 1),
             box("notice_text", kRewardTextBox, kTextPlace)},
            1};
}

// Registers the menu and popup animations, the pictures and the server replies. The rows, boxes,
// sort dialogs and notice are absent because the functions above hand them to other writers.
void add(SampleDeployment& d) {
    d.addAnimation(FriendLayer::kAnimation, menuScenes()).downloaded();
    d.addAnimation(FriendPopupLayer::kAnimation,
                   {popupScene("popup_in"), popupScene("popup_wait"), popupScene("popup_out")})
        .downloaded();
    d.addPicture(FriendListBase::kBackground, SampleDeployment::kDesignWidth, SampleDeployment::kDesignHeight, kWallColour,
                 "")
        .downloaded();
    // Picture numbers start at 1 and the tables at 0, hence i - 1. The size comes from the same
    // box that hubScene draws, so picture and place match; kButtons must not exceed the table's
    // length.
    for (int i = 1; i <= FriendLayer::kButtons; ++i)
        d.addPicture(FriendLayer::buttonPicture(i), static_cast<int>(kHubButtonBoxes[i - 1].width),
                     static_cast<int>(kHubButtonBoxes[i - 1].height), kHubButtonColours[i - 1], "F" + std::to_string(i))
            .downloaded();
    static constexpr Picture kPictures[] = {
        {"png/button/btn_rgr_x024.png", 120, 70, {240, 190, 60}, "FAV"},
        {"png/button/btn_rgr_x031.png", 120, 70, {190, 190, 190}, "UNFAV"},
        {"png/button/btn_rgr_x025.png", 120, 70, {90, 160, 230}, "INFO"},
        {"png/button/btn_rgr_x011.png", 120, 70, {220, 70, 70}, "DEL"},
        {"png/button/btn_rgr_x042.png", 120, 70, {110, 110, 110}, "-"},
        {"png/button/btn_rgr_x001.png", 120, 70, {200, 200, 200}, "BACK"},
        {"png/button/btn_rgr_x012.png", 120, 70, {70, 200, 90}, "ACCEPT"},
        {"png/button/btn_rgr_x013.png", 120, 70, {210, 80, 70}, "REJECT"},
        {"png/button/btn_rgr_x049.png", 120, 70, {230, 150, 60}, "REQUEST"},
        {FriendAcceptLayer::kAcceptPicture, 170, 56, kAcceptColour, "OK"},
        {FriendAcceptLayer::kRejectPicture, 170, 56, kRejectColour, "NO"},
        {FriendSearchLayer::kSearchPicture, 200, 70, kSearchButtonColour, "SEARCH"},
        {"png/button/btn_rgr_l023.png", 180, 60, kSearchButtonColour, "INPUT"},
        {"png/button/btn_rgr_l024.png", 180, 50, kSearchButtonColour, "COPY"},
        {"png/button/btn_l.png", 180, 60, {90, 200, 90}, "L"},
        {"png/button/btn_f.png", 180, 60, {70, 90, 200}, "F"},
    };
    // One loop registers the whole table, so a new picture needs only a new row.
    for (const Picture& p : kPictures) d.addPicture(p.path, p.width, p.height, p.colour, p.label).downloaded();
    // The sort dialogs' buttons, plain and chosen.
    std::vector<int> files(std::begin(FriendListSortLayer::kButtonFiles), std::end(FriendListSortLayer::kButtonFiles));
    // Of the request dialog's table only the first number is added to the friend list's.
    // Duplicates are not filtered out, and each number yields two pictures, a plain one and a
    // brighter chosen one.
    files.push_back(FriendRequestSortLayer::kButtonFiles[0]);
    for (int file : files)
        for (bool chosen : {false, true})
            d.addPicture(SortLayer::getButtonFileName(file, chosen), 160, 60,
                         chosen ? Colour{250, 220, 90} : Colour{170, 170, 200}, formatted("%d", file))
                .downloaded();

    // The default player's friends: the first a favourite, the second new since the last visit.
    std::string first = servercalls::otherPlayer(servercalls::kFriends[0], 5);
    std::string second = servercalls::otherPlayer(servercalls::kFriends[1], 180);
    // The count 23 is the exact length of the searched text, and 25 that of the next one; change a
    // key and its count together. If the text is absent, find gives npos and replace throws
    // std::out_of_range, so a changed record format stops the build of the sample at once.
    first.replace(first.find("\"friendship.favorite\":0"), 23, "\"friendship.favorite\":1");
    second.replace(second.find("\"friendship.new_friend\":0"), 25, "\"friendship.new_friend\":1");
    // The records are joined by hand into a JSON array, the favourite first.
    d.addReply("FriendService.getMyFriend", success("{\"player\":[" + first + "," + second + "]}"));
    // A friend's invitation code is taken.
    d.addReply("SerialcodeService.procInvitationCode", success(""));
}

}  // namespace sample::friends
