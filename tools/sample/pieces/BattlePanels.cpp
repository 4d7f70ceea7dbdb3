// The battle's panels: the pause menu, the settings panel and its pictures, the give-up, continue,
// last-chance and error panels, the battle's endings, and the tutorial battles' speech texts. Downloaded,
// like every battle picture.

#include "BattleResultScene.h"
#include "YoukaiSaleSelectLayer.h"
#include "Pieces.h"
#include "TutorialScript.h"

namespace sample::battlepanels {

namespace {

using uikit::box;
using uikit::Box;

// kPlace fills the spots that only show something, such as counters, the title, the gem and the
// error message; kFace marks the controls, such as the buttons.
constexpr Colour kPlace{70, 60, 50};
constexpr Colour kFace{150, 130, 90};

using uikit::spare;

// A panel's scenes: the same symbols under each scene name, scenes missing from the list left empty.
std::vector<SampleScene> scenes(const std::string& name, const std::vector<SampleSymbol>& symbols,
                                std::initializer_list<int> used) {
    // The scene count is the highest used index plus one, so {0, 1, 2, 4} gives five scenes, with
    // scene 3 as filler.
    int count = 0;
    for (int i : used) count = std::max(count, i + 1);
    std::vector<SampleScene> out;
    // Each index first gets a one-frame scene holding one spare symbol, so a gap in the list still
    // takes its slot and later scenes keep their numbers.
    for (int i = 0; i < count; ++i) out.push_back({name + "_" + std::to_string(i), {spare(name, i)}, 1});
    for (int i : used) out[static_cast<std::size_t>(i)] = {name + "_" + std::to_string(i), symbols, kPanelSceneFrames};
    return out;
}

// Symbols are found by position, so the list starts as spares and the known slots are then
// overwritten. Slot 1 stays spare, and kPauseMenuSymbols must be at least 17 for slot 16 to exist.
std::vector<SampleSymbol> pauseMenu() {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < kPauseMenuSymbols; ++i) s.push_back(spare("menu", i));
    s[0] = box("menu_plate", kPauseMenuBox, kPauseMenuColour);
    for (int i = 2; i <= 15; ++i) s[static_cast<std::size_t>(i)] = box("menu_count_" + std::to_string(i), pauseCounterBox(i), kPlace);
    s[16] = box("menu_title", kPauseTitleBox, kPlace);
    // The three buttons are appended, so their indices are kPauseMenuSymbols, then plus one and
    // plus two; keep this order.
    s.push_back(box("menu_settings", kSettingsButtonBox, kFace));
    s.push_back(box("menu_giveup", kGiveUpButtonBox, kFace));
    s.push_back(box("menu_return", kReturnButtonBox, kFace));
    return s;
}

std::vector<SampleSymbol> settingsPanel() {
    return {box("setting_plate", kSettingsBox, kSettingsColour),
            box("setting_hyoui_on", kHyouiOnBox, kSwitchLitColour, "on.png"),
            box("setting_hyoui_off", kHyouiOffBox, kSwitchDimColour, "off.png"),
            box("setting_effect_on", kEffectOnBox, kSwitchLitColour, "on_effect.png"),
            box("setting_effect_off", kEffectOffBox, kSwitchDimColour, "off_effect.png"),
            box("setting_close", kSettingsCloseBox, kFace),
            box("setting_se", {485, 389, 80, 72}, kFace),
            box("setting_voice", {485, 220, 80, 72}, kFace)};
}

// Fixes the order plate 0, yes 1, no 2, which the give-up, continue and last-chance panels share.
std::vector<SampleSymbol> question(const std::string& name, Colour colour) {
    return {box(name + "_plate", kQuestionBox, colour), box(name + "_yes", kYesBox, kFace),
            box(name + "_no", kNoBox, kFace)};
}

std::vector<SampleSymbol> continuePanel() {
    std::vector<SampleSymbol> s = question("continue", kContinueColour);
    // Spares fill slots 3 to 5 so that the gem lands on index 6.
    for (int i = 3; i < 6; ++i) s.push_back(spare("continue", i));
    s.push_back(box("continue_gem", kGemBox, kPlace));
    return s;
}

std::string tutorialTexts() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    // Appends one key with an array of a single speech page; face and pos are written as strings
    // too. The key goes in unescaped, so it must hold no XML markup characters.
    const auto page = [&xml](const std::string& key, int face) {
        xml += "  <key>" + key + "</key>\n  <array>\n    <dict><key>text</key><string>教學 " + key +
               "</string><key>face</key><string>" + std::to_string(face) +
               "</string><key>pos</key><string>600</string></dict>\n  </array>\n";
    };
    // A number without a kick is skipped. The face is the remainder by four, which varies it from
    // 0 to 3: 101 gives 1, 103 gives 3 and 104 gives 0.
    for (int number : {101, 102, 103, 104, 106, 107, 108, 201, 202, 204, 205, 206, 207, 208, 209, 210})
        if (const TutorialScript::Kick* kick = TutorialScript::kick(number)) page(kick->key, number % 4);
    // The second tutorial battle's result, as its new bond quest shows.
    page(BattleResultScene::kTutorialText, 1);
    // The sale picker's first visit.
    page(YoukaiSaleSelectLayer::kFirstVisitText, 2);
    for (const char* key : youkaiCompose::kTutorialTexts) page(key, 2);
    return xml + "</dict>\n</plist>\n";
}

}  // namespace

Box pauseCounterBox(int object) {
    // Counters start at object 2 and run down seven rows before the next column: object 2 sits at
    // (100, 800), object 9 at (340, 800) and object 15 at (340, 440). An object below 2 would give
    // a negative row.
    const int row = (object - 2) % 7, column = (object - 2) / 7;
    return {static_cast<float>(100 + 240 * column), static_cast<float>(800 - 60 * row), 200, 40};
}

void add(SampleDeployment& d) {
    d.addAnimation(kPauseMenuAnimation, scenes("menu", pauseMenu(), {0, 1, 2, 3, 4, 5})).downloaded();
    // Scene 3 is left out of the list, so it becomes the one-frame filler.
    d.addAnimation(kSettingsAnimation, scenes("setting", settingsPanel(), {0, 1, 2, 4, 5, 6, 7, 8, 9})).downloaded();
    d.addAnimation(kGiveUpAnimation, scenes("giveup", question("giveup", kGiveUpColour), {0, 1, 2, 3})).downloaded();
    d.addAnimation(kContinueAnimation, scenes("continue", continuePanel(), {0, 1, 2, 3, 4})).downloaded();
    d.addAnimation(kContinueLastAnimation, scenes("last", question("last", kContinueColour), {0, 1, 2, 3}))
        .downloaded();
    d.addAnimation(kErrorAnimation,
                   scenes("error", {box("error_plate", kQuestionBox, kErrorColour),
                                    box("error_message", kErrorMessageBox, kPlace),
                                    box("error_close", kErrorCloseBox, kFace)},
                          {0, 1, 2}))
        .downloaded();
    // The order win, wait, lose sets the scene indices. Win and wait look alike here, with the
    // same box and colour, and differ only by name.
    std::vector<SampleScene> endings = {{"end_win", {box("end_win", kBattleEndBox, kWinColour)}, kPanelSceneFrames},
                                        {"end_wait", {box("end_wait", kBattleEndBox, kWinColour)}, kPanelSceneFrames},
                                        {"end_lose", {box("end_lose", kBattleEndBox, kDefeatColour)}, kPanelSceneFrames}};
    d.addAnimation(kBattleEndAnimation, endings).downloaded();
    const auto picture = [&d](const char* path, int w, int h, Colour c) {
        d.addPicture(path, w, h, c, "").downloaded();
    };
    for (const char* path : kSwitchPictures) {
        // The path itself tells the state: a switch picture with "+50" in its name gets the lit
        // colour, the others the dim one.
        const bool lit = std::string(path).find("+50") != std::string::npos;
        picture(path, 200, 72, lit ? kSwitchLitColour : kSwitchDimColour);
    }
    // Both bars take the full track size, so one can lie exactly over the other.
    picture("ingame/grey_bar.png", kSliderTrackWidth, kSliderTrackHeight, {120, 120, 120});
    picture("ingame/pink_bar.png", kSliderTrackWidth, kSliderTrackHeight, {240, 120, 180});
    picture("ingame/tsumami.png", kSliderThumbSize, kSliderThumbSize, {250, 250, 250});
    d.addFile(kTutorialTextFile, tutorialTexts()).downloaded();
}

}  // namespace sample::battlepanels
