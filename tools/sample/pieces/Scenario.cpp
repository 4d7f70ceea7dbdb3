// The story player's artwork, sounds and scripts. Everything the tutorial's four stories use is packaged:
// they play before the download. The quest stories and the main story's replay scripts are enciphered
// with the run's data key and downloaded.

#include <string>
#include <vector>

#include "Pieces.h"
#include "SOutil.h"

namespace sample::scenario {

namespace {

constexpr Colour kBackground{40, 50, 70};
constexpr Colour kWindow{250, 245, 230};
constexpr Colour kPlate{120, 60, 40};
constexpr Colour kButton{60, 60, 90};
constexpr Colour kPopup{30, 30, 50};
constexpr Colour kAnswer{90, 120, 160};
// The size of both the stand symbols and the bust-up pictures, so that a character's picture fills
// its stand.
constexpr int kStandWidth = 240, kStandHeight = 520;
// In the order of the stands array in add: left, centre, right.
constexpr int kStandXs[] = {kLeftStandX, 320, 490};
constexpr int kPopupFrames = 4;
// Marks are placed by their centre, so the code adds half of this: 20 + 4 / 2 = 22 puts the mark's
// top left corner exactly 20 pixels inside the window.
constexpr int kMarkSize = 4;

// A symbol by its centre, design pixels from the top left.
SampleSymbol at(const std::string& name, int x, int y, int width, int height, Colour colour, bool topLeft = false) {
    // Takes centres measured downwards from the top, unlike the uikit boxes of the other screens,
    // which go by an edge and count upwards.
    return {.name = name, .x = x, .y = y, .width = width, .height = height, .colour = colour, .topLeft = topLeft};
}

SampleScene scene(const std::string& name, std::vector<SampleSymbol> symbols, int frames = 1) {
    return {name, std::move(symbols), frames};
}

// The popups' in, wait and out scenes share their symbols.
std::vector<SampleScene> popupScenes(const std::string& name, const std::vector<SampleSymbol>& symbols) {
    // The symbols are copied into three scenes. In and out last kPopupFrames frames, while wait is
    // a single still frame.
    return {scene(name + "_in", symbols, kPopupFrames), scene(name + "_wait", symbols),
            scene(name + "_out", symbols, kPopupFrames)};
}

}  // namespace

void add(SampleDeployment& d) {
    const int centreX = SampleDeployment::kDesignWidth / 2, centreY = SampleDeployment::kDesignHeight / 2;
    d.addAnimation("y_adv_bg", {scene("bg", {at("bg", centreX, centreY, 640, 1096, kBackground)})}).packaged();
    // Each stand is an animation of its own with one symbol. All three use kLeftStandY, so they
    // differ only in x.
    const char* stands[] = {"y_adv_chr_left", "y_adv_chr_center", "y_adv_chr_right"};
    for (int i = 0; i < 3; ++i)
        d.addAnimation(stands[i], {scene("chr", {at("chr", kStandXs[i], kLeftStandY, kStandWidth, kStandHeight,
                                                    {200, 200, 200})})})
            .packaged();
    // The window's constants give its top left corner, but at() wants a centre, so half the size
    // is added. The halves are whole-number divisions: an odd size would lose half a pixel.
    const int windowCentreX = kWindowX + kWindowWidth / 2, windowCentreY = kWindowY + kWindowHeight / 2;
    // Texts are laid out in boxes of their own; their symbols only mark where a text starts.
    SampleSymbol text = at("text", kWindowX + 20 + kMarkSize / 2, kWindowY + 20 + kMarkSize / 2, kMarkSize, kMarkSize,
                           kWindow, true);
    // The window's plate is unnamed and comes first; the text mark sits inside a clip behind it.
    d.addAnimation("y_adv_font_area",
                   {scene("window", {at("", windowCentreX, windowCentreY, kWindowWidth, kWindowHeight, kWindow),
                                     uikit::clip("text_clip", {text})})})
        .packaged();
    d.addAnimation("y_adv_name_p", {scene("name", {at("", kNamePlateX, kNamePlateY, kNamePlateWidth, 56, kPlate)})})
        .packaged();
    d.addAnimation("y_adv_btn", {scene("btn", {at("log", kLogButtonX, kLogButtonY, 100, 60, kButton),
                                               at("skip", kSkipButtonX, kSkipButtonY, 100, 60, kButton)})})
        .packaged();
    // Nothing to see: its scenes time the story's start and end.
    d.addAnimation("y_adv_scr_effect", {scene("out", {uikit::spare("scr_out")}, 10),
                                        scene("in", {uikit::spare("scr_in")}, 10)})
        .packaged();
    // Centred on x = 0 and y = the design height, which is the bottom left corner of the design.
    d.addAnimation("y_adv_manp", {scene("manp", {at("manp", 0, SampleDeployment::kDesignHeight, 48, 48, {250, 200, 60})})})
        .packaged();
    // The window spans 40 to 600 across and 120 to 880 down. The text mark's corner at 60, 140 is
    // therefore 20 inside it, and the close button, 798 to 862, stays within its lower edge.
    d.addAnimation("y_adv_pop_window", popupScenes("log", {at("window", 320, 500, 560, 760, kPopup),
                                                           at("text", 60 + kMarkSize / 2, 140 + kMarkSize / 2, kMarkSize,
                                                              kMarkSize, kPopup, true),
                                                           at("close", 320, 830, 180, 64, kButton)}))
        .packaged();
    // The bubble takes its height from the yes button's centre line, so moving kYesY moves both,
    // but the no button has its own kNoY.
    d.addAnimation("y_adv_pop_fukidashi", popupScenes("choice", {at("bubble", 320, kYesY, 560, 220, kWindow),
                                                                 at("yes", kYesX, kYesY, 200, 80, kAnswer),
                                                                 at("no", kNoX, kNoY, 200, 80, kAnswer)}))
        .packaged();

    // The button pictures repeat the sizes of their symbols above: 100 by 60 for log and skip, 180
    // by 64 for close, 200 by 80 for an answer. Change them in pairs.
    d.addPicture("png/adv/btn_log.png", 100, 60, kButton, "LOG").packaged();
    d.addPicture("png/adv/btn_skip.png", 100, 60, kButton, "SKIP").packaged();
    d.addPicture("png/adv/btn_close.png", 180, 64, kButton, "CLOSE").packaged();
    d.addPicture("png/adv/btn_answer.png", 200, 80, kAnswer, "").packaged();
    d.addPicture("png/bg/BG_1101.webp", 640, 1096, {70, 110, 90}, "BG_1101").packaged();
    d.addPicture("png/bg/BG_1102.webp", 640, 1096, {110, 80, 60}, "BG_1102").packaged();
    // The character number makes up the file name and is also the label drawn on the picture;
    // bustColours runs parallel.
    const char* bustUps[] = {"100010", "100020", "100030"};
    const Colour bustColours[] = {{200, 120, 120}, {120, 200, 120}, {120, 120, 200}};
    for (int i = 0; i < 3; ++i)
        d.addPicture(std::string("png/character/") + bustUps[i] + "_out_bustup.webp", kStandWidth, kStandHeight,
                     bustColours[i], bustUps[i])
            .packaged();
    d.addSound("bgm/bgm_02.mp3", 1.0, 392).packaged();
    d.addSound("bgm/bgm_03.mp3", 1.0, 330).packaged();
    d.addSound("se/jingle_01.mp3", 0.3, 660).packaged();

    // The order matters beyond this list: the replay loop at the end takes script i from here for
    // kReplayScripts[i], so there may be at most four replay names.
    const std::pair<const char*, const char*> tutorial[] = {{"script/200000_s_a.txt", kScriptA},
                                                            {"script/200000_s_b.txt", kScriptB},
                                                            {"script/200000_s_c.txt", kScriptC},
                                                            {"script/200000_s_d.txt", kScriptD}};
    // These are added as plain text, while the same scripts go in enciphered for the replay below.
    for (const auto& [path, script] : tutorial) d.addFile(path, script).packaged();
    // The new player: the platform knows the member but no game account until the name is registered.
    SamplePlayer& fresh = d.player(kNewPlayer);
    // The two replies go together: this one reports tutorial 0 for the member, and the next gives
    // the player id and password with tutorial 3. Both must name the same member id.
    fresh.addReply("QorService.checkTallowinId",
                   success("{\"tallowinid\":" + quoted(account::kMemberId) + ",\"tutorial\":0}"));
    fresh.addReply("QorService.GetTallowin",
                   success("{\"playerid\":" + quoted(account::kNewPlayerId) + ",\"tallowinid\":" +
                           quoted(account::kMemberId) + ",\"password\":" + quoted(account::kNewPassword) +
                           ",\"tutorial\":3}"));

    // One key for the quest scripts and the replays, taken from the deployment so that it is the
    // one the rest of the run uses.
    const std::string& key = d.keys().data;
    // Prologue and epilogue are two files with the same text, so a change to kQuestScript shows in
    // both.
    d.addFile(std::string("script/") + kQuestPrologue + ".enc", SOutil::encipherWhole(kQuestScript, key)).downloaded();
    d.addFile(std::string("script/") + kQuestEpilogue + ".enc", SOutil::encipherWhole(kQuestScript, key)).downloaded();
    // The main story's replay plays the tutorial's stories again.
    for (std::size_t i = 0; i < std::size(kReplayScripts); ++i)
        d.addFile(std::string("script/") + kReplayScripts[i] + ".enc", SOutil::encipherWhole(tutorial[i].second, key))
            .downloaded();
}

}  // namespace sample::scenario
