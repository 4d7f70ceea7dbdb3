// The dialogs' artwork: the scenes of "popup_popup" (message, restore and box-full dialogs), "webview_menu" and
// "webview_popup" (pages in the web view), "my_page_popup" (the voice-download question), the button
// pictures the dialogs put into them, and the dialog texts.

#include <iterator>
#include <string>
#include <vector>

#include "Pieces.h"

namespace sample::uikit {

namespace {

constexpr Colour kDialogPlate{40, 50, 90};
constexpr Colour kDialogText{60, 70, 110};
constexpr Colour kDialogButton{200, 160, 60};
// Lengths of the in and out scenes; the wait scene between them is one frame long.
constexpr int kInFrames = 5, kOutFrames = 5;

// The three scenes of one opening: in, wait, out, over the same symbols.
void addOpening(std::vector<SampleScene>& scenes, const std::string& name, const std::vector<SampleSymbol>& symbols) {
    // Appends to the end of the list, so on an empty list the first opening takes scenes 0 to 2
    // and the second 3 to 5. Each scene gets its own copy of the symbols, which keeps the indices
    // equal in all three.
    scenes.push_back({name + "_in", symbols, kInFrames});
    scenes.push_back({name + "_wait", symbols, 1});
    scenes.push_back({name + "_out", symbols, kOutFrames});
}

constexpr Colour kClearPlace{0, 0, 0, 0};

// Works on a copy, so the shared box constants keep their values. Boxes are measured from the
// bottom, so a positive lift moves the box up.
Box lifted(Box b, float lift) {
    b.bottom += lift;
    return b;
}

// Both shapes list the same nine symbols in the same order, so an index means the same in either:
// 0 plate, 1 message, 2 to 4 ok, yes and no, 5 to 7 the box-full ways, 8 the check box. A new
// symbol belongs at the end.
std::vector<SampleSymbol> messageSymbols(bool tall) {
    // Moves the ok, yes and no buttons and the check box's place. The box-full places stay put,
    // and plate and message have separate boxes for the tall shape: its plate reaches from 190 to
    // 910 instead of 330 to 770.
    const float lift = tall ? kDialogTallLift : 0;
    return {
        box("plate", tall ? Box{40, 190, 560, 720} : Box{60, 330, 520, 440}, kDialogPlate),
        box("message", tall ? Box{70, 560, 500, 320} : Box{90, 560, 460, 180}, kDialogText),
        box("ok", lifted(kDialogOkBox, lift), kDialogButton),
        box("yes", lifted(kDialogYesBox, lift), kDialogButton),
        box("no", lifted(kDialogNoBox, lift), kDialogButton),
        // Places of the box-full dialog's three ways and of the restore dialog's check box: the game puts
        // its own buttons there, and every other dialog leaves them empty.
        box("extend", {70, 470, 160, 70}, kClearPlace),
        box("compose", {240, 470, 160, 70}, kClearPlace),
        box("sell", {410, 470, 160, 70}, kClearPlace),
        box("save_sd", {170, 470 + lift, 300, 60}, kClearPlace),
    };
}

// The two kinds differ in their indices. In the popup "back" is symbol 2 and the page's place
// symbol 3; in the full page a spare holds index 2, so "back" is symbol 3.
std::vector<SampleScene> webViewScenes(bool popup) {
    std::vector<SampleScene> scenes;
    if (popup)
        addOpening(scenes, "notice", {box("plate", {20, 60, 600, 960}, kDialogPlate), box("title", {40, 960, 560, 50}, kDialogText),
                                      box("back", {240, 80, 160, 70}, kDialogButton),
                                      box("page", kNoticePageBox, {250, 250, 250})});
    else
        addOpening(scenes, "page", {box("plate", {0, 0, 640, 1096}, kDialogPlate), box("title", {200, 1020, 240, 60}, kDialogText),
                                    box("spare", {-2, -2, 4, 4}, kDialogText), box("back", {20, 1020, 160, 70}, kDialogButton)});
    return scenes;
}

}  // namespace

void addDialogScenes(std::vector<SampleScene>& scenes) {
    std::vector<SampleScene> openings;
    // The order of these three calls must match the table of indices below. The restore dialog has
    // the same symbols as the normal one, its check box place included.
    addOpening(openings, "normal", messageSymbols(false));
    addOpening(openings, "tall", messageSymbols(true));
    addOpening(openings, "restore", messageSymbols(false));
    // Target index of each opening scene: the normal dialog takes 0 to 2, the tall one starts at
    // kDialogTallIn and restore at kDialogTallIn + 3. So openings[6], "restore_in", goes to
    // kDialogTallIn + 3. kDialogTallIn must be at least 3, or the tall scenes would replace normal
    // ones.
    const std::size_t at[] = {0, 1, 2, kDialogTallIn, kDialogTallIn + 1, kDialogTallIn + 2,
                              kDialogTallIn + 3, kDialogTallIn + 4, kDialogTallIn + 5};
    while (scenes.size() <= at[std::size(at) - 1]) scenes.push_back({"unused_" + std::to_string(scenes.size()), {}});
    // Replaces whatever the list holds at these indices; scenes at other indices stay as they are.
    for (std::size_t i = 0; i < openings.size(); ++i) scenes[at[i]] = openings[i];
}

// Pairs of text number and text. The marks %s0, %s1 and so on are numbered places for values, and
// one may occur twice, as %s0 does in 526. Text 872 goes up to %s10, which begins with the same
// characters as %s1.
std::vector<std::pair<std::string, std::string>> dialogTexts() {
    return {
        {"102", "無法建立資料庫。"},
        {"103", "發生錯誤，請稍後再試。"},
        {"104", "日期已變更，將重新讀取資料。"},
        {"105", "鑽石不足，要前往商店購買嗎？"},
        {"106", "無法讀取資源清單。"},
        {"107", "無法更新資源紀錄。"},
        {"108", "遊戲資料讀取失敗。"},
        {"109", "資源清單解壓縮失敗。"},
        {"110", "無法建立資源資料夾。"},
        {"111", "資源檔案寫入失敗。"},
        {"202", "要結束遊戲嗎？"},
        {"203", "要進行簡易修復嗎？"},
        {"204", "要進行完整修復嗎？"},
        {"302", "妖怪已滿，請整理妖怪箱。"},
        {"211", "要回到標題畫面嗎？"},
        {"303", "妖怪已滿，無法召喚。"},
        {"401", "要使用靈玉回復體力嗎？"},
        {"515", "有 %s0 則好友申請，%s1 位新好友。"},
        {"519", "要送出好友申請嗎？"},
        {"526", "%s0 送給 %s1 的禮物（%s0）"},
        {"527", "%s0 位好友達到等級20，獲得鑽石 %s1 顆。"},
        {"821", "語音下載完成。"},
        {"872", "%s0%s1%s2%s3%s4%s5%s6%s7%s8%s9 / %s10"},
    };
}

void addDialogs(SampleDeployment& d) {
    d.addAnimation(kWebViewAnimation, webViewScenes(false)).packaged();
    std::vector<SampleScene> notice = webViewScenes(true);
    // The board's scenes are appended after the notice's in, wait and out, so they start at scene
    // 3.
    for (SampleScene& scene : information::boardScenes()) notice.push_back(std::move(scene));
    d.addAnimation(kNoticeWebViewAnimation, notice).packaged();
    // Two openings share this animation, and the order of the calls sets their scenes: the voice
    // question has to come first to take 0 to 2.
    std::vector<SampleScene> question;
    addOpening(question, "voice", {box("plate", {60, 330, 520, 440}, kDialogPlate), box("text", {90, 560, 460, 180}, kDialogText),
                                   box("ok", {90, 370, 200, 80}, kDialogButton), box("cancel", {350, 370, 200, 80}, kDialogButton)});
    // Scenes 3 to 5: the home screen's helper reward (its list's place, the text and the OK).
    addOpening(question, "helper", {box("helper_plate", {20, 200, 600, 760}, kDialogPlate), box("helper_1", {-2, -2, 4, 4}, kDialogText),
                                    box("helper_2", {-2, -2, 4, 4}, kDialogText), box("helper_list", {40, 420, 560, 400}, kDialogText),
                                    box("helper_text", {40, 830, 560, 110}, kDialogText), box("helper_ok", {220, 230, 200, 80}, kDialogButton)});
    d.addAnimation(kVoiceQuestionAnimation, question).packaged();

    struct Picture {
        const char* path;
        int width, height;
        Colour colour;
        const char* label;
    };
    static constexpr Picture kPictures[] = {
        {"png/button/btn_rgr_l001s.png", 150, 60, {120, 120, 160}, "BACK"},
        {"png/button/btn_rgr_l002.png", 180, 70, {240, 240, 240}, "OK"},
        {"png/button/btn_rgr_l004.png", 180, 70, {60, 200, 90}, "YES"},
        {"png/button/btn_rgr_l005.png", 180, 70, {210, 70, 60}, "NO"},
        {"png/button/btn_rgr_m044.png", 150, 60, {90, 150, 220}, "EXTEND"},
        {"png/button/btn_rgr_m045.png", 150, 60, {150, 90, 220}, "COMPOSE"},
        {"png/button/btn_rgr_m046.png", 150, 60, {220, 150, 90}, "SELL"},
        {"png/button/btn_rgr_x050.png", 200, 70, {80, 180, 180}, "EASY"},
        {"png/button/btn_rgr_x051.png", 200, 70, {180, 80, 180}, "FULL"},
    };
    // The label is drawn from the table along with size and colour, so buttons of equal size, such
    // as YES and NO, can be told apart in a picture.
    for (const Picture& p : kPictures) d.addPicture(p.path, p.width, p.height, p.colour, p.label).packaged();
    d.addPlist("plist/dialog.plist", dialogTexts()).packaged();
}

}  // namespace sample::uikit
