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
constexpr int kInFrames = 5, kOutFrames = 5;

// The three scenes of one opening: in, wait, out, over the same symbols.
void addOpening(std::vector<SampleScene>& scenes, const std::string& name, const std::vector<SampleSymbol>& symbols) {
    scenes.push_back({name + "_in", symbols, kInFrames});
    scenes.push_back({name + "_wait", symbols, 1});
    scenes.push_back({name + "_out", symbols, kOutFrames});
}

constexpr Colour kClearPlace{0, 0, 0, 0};

Box lifted(Box b, float lift) {
    b.bottom += lift;
    return b;
}

std::vector<SampleSymbol> messageSymbols(bool tall) {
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

// The restore dialog's own layout: its two ways side by side over the message's bottom, and the way back
// alone below them, so none covers another.
std::vector<SampleSymbol> restoreSymbols() {
    std::vector<SampleSymbol> s = messageSymbols(false);
    s[2] = box("back", kRestoreBackBox, kDialogButton);
    s[3] = box("easy", kRestoreEasyBox, kDialogButton);
    s[4] = box("complete", kRestoreCompleteBox, kDialogButton);
    return s;
}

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
    addOpening(openings, "normal", messageSymbols(false));
    addOpening(openings, "tall", messageSymbols(true));
    addOpening(openings, "restore", restoreSymbols());
    const std::size_t at[] = {0, 1, 2, kDialogTallIn, kDialogTallIn + 1, kDialogTallIn + 2,
                              kDialogTallIn + 3, kDialogTallIn + 4, kDialogTallIn + 5};
    while (scenes.size() <= at[std::size(at) - 1]) scenes.push_back({"unused_" + std::to_string(scenes.size()), {}});
    for (std::size_t i = 0; i < openings.size(); ++i) scenes[at[i]] = openings[i];
}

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
        // The errand screens'.
        {"221", "要花費 %s0 體力立即出發嗎？"},
        {"222", "要花費 %s0 體力立即回來嗎？"},
        {"224", "這隻妖怪在隊伍中，派遣後會離開隊伍。"},
        {"226", "%s0 已達上限，超出的部分將會消失。"},
        {"227", "隊長無法派遣。"},
        {"255", "體力上限不足。"},
        {"303", "妖怪已滿，無法召喚。"},
        {"401", "要使用靈玉回復體力嗎？"},
        {"515", "有 %s0 則好友申請，%s1 位新好友。"},
        {"519", "要送出好友申請嗎？"},
        {"526", "%s0 送給 %s1 的禮物（%s0）"},
        {"527", "%s0 位好友達到等級20，獲得鑽石 %s1 顆。"},
        // The friend and ranking screens'.
        {"503", "目前沒有好友。"},
        {"506", "已解除好友關係。"},
        {"509", "目前沒有好友申請。"},
        {"511", "要拒絕好友申請嗎？"},
        {"512", "已拒絕好友申請。"},
        {"513", "要接受好友申請嗎？"},
        {"514", "已成為好友。"},
        {"520", "要分享到Facebook嗎？"},
        {"521", "要分享到Twitter嗎？"},
        {"522", "已輸入邀請碼。"},
        {"525", "要解除好友關係嗎？"},
        {"528", "一起來玩吧！邀請碼：%s"},
        {"529", "分享完成。"},
        {"530", "分享失敗。"},
        {"901", "排名尚未公布。"},
        {"902", "沒有排名資料。"},
        // The quest screens'.
        {"252", "%s0已達上限，超過的部分將會消失。要繼續嗎？"},
        {"253", "素材已達上限，超過的部分已消失。"},
        {"254", "妖怪超過上限 %s0 隻，請整理妖怪箱。"},
        {"257", "通關「%s0」獲得%s1 ×%s2。"},
        {"258", "排行點數達到 %s0，獲得%s1 ×%s2。"},
        {"260", "交換所已開放。"},
        {"261", "%s0不足，無法解除封印。"},
        {"262", "體力上限不足，無法挑戰此封印任務。"},
        {"821", "語音下載完成。"},
        {"872", "%s0%s1%s2%s3%s4%s5%s6%s7%s8%s9 / %s10"},
        // The other menu's.
        {"201", "請輸入名稱。"},
        {"831", "禮物箱是空的。"},
        {"832", "已領取禮物。"},
        {"833", "%s0 已達上限，無法領取。"},
        {"834", "沒有妖怪禮物。"},
        {"835", "沒有素材禮物。"},
        {"836", "沒有其他禮物。"},
        {"837", "沒有領取紀錄。"},
        {"841", "郵件無法寄出。"},
        {"842", "請寫下您的問題："},
        {"861", "序號已兌換，獎勵已送到禮物箱。"},
        {"862", "序號只能輸入英文字母與數字。"},
        {"863", "請輸入序號。"},
        {"871", "與目前的名稱相同。"},
        {"881", "請正確輸入繼承ID與密碼。"},
        {"882", "要繼承這個帳號嗎？"},
        {"883", "繼承完成，將回到標題畫面。"},
    };
}

void addDialogs(SampleDeployment& d) {
    d.addAnimation(kWebViewAnimation, webViewScenes(false)).packaged();
    std::vector<SampleScene> notice = webViewScenes(true);
    for (SampleScene& scene : information::boardScenes()) notice.push_back(std::move(scene));
    d.addAnimation(kNoticeWebViewAnimation, notice).packaged();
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
        {"png/button/btn_rgr_l001s.png", 150, 60, kRestoreBackColour, "BACK"},
        {"png/button/btn_rgr_l002.png", 180, 70, {240, 240, 240}, "OK"},
        {"png/button/btn_rgr_l004.png", 180, 70, {60, 200, 90}, "YES"},
        {"png/button/btn_rgr_l005.png", 180, 70, {210, 70, 60}, "NO"},
        {"png/button/btn_rgr_m044.png", 150, 60, {90, 150, 220}, "EXTEND"},
        {"png/button/btn_rgr_m045.png", 150, 60, {150, 90, 220}, "COMPOSE"},
        {"png/button/btn_rgr_m046.png", 150, 60, {220, 150, 90}, "SELL"},
        {"png/button/btn_rgr_x050.png", 200, 70, kRestoreEasyColour, "EASY"},
        {"png/button/btn_rgr_x051.png", 200, 70, kRestoreCompleteColour, "FULL"},
    };
    for (const Picture& p : kPictures) d.addPicture(p.path, p.width, p.height, p.colour, p.label).packaged();
    d.addPlist("plist/dialog.plist", dialogTexts()).packaged();
}

}  // namespace sample::uikit
