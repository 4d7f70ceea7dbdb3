// The artwork of composing, evolving and party building: the compose confirmation and result
// ("synthesis_menu"), the small popups over them ("synthesis_popup"), the marks of the result, the
// composing souls of the effect, the party pages ("party_menu") and the evolution confirmation
// ("evolution_menu"), with the pictures these screens name.

#include <cstdio>
#include <string>
#include <vector>

#include "ComposeAgreeLayer.h"
#include "ComposeBonnouResultLayer.h"
#include "ComposeConfirmLayer.h"
#include "ComposeSozaiSelectLayer.h"
#include "CreatePartyLayer.h"
#include "EvolveConfirmLayer.h"
#include "ComposeEffectLayer.h"
#include "ComposeResultLayer.h"
#include "ComposeUchoutenResultLayer.h"
#include "Pieces.h"

namespace sample::youkaiCompose {

namespace {

using uikit::Box;
using uikit::box;
using uikit::button;
using uikit::clip;
using uikit::spare;

std::string number(int n) { return std::to_string(n); }

// Flat colours that tell places apart by role: frames and large areas, text and gauges, things to
// press, and portraits. Places with a colour of their own spell it out where they are built.
constexpr Colour kPanel{60, 60, 90};
constexpr Colour kLabel{40, 40, 40};
constexpr Colour kButton{200, 120, 60};
constexpr Colour kFace{230, 230, 230};

// Scenes of one popup life: in and out play kSceneFrames frames, the waiting scene holds.
void addLife(std::vector<SampleScene>& scenes, const std::string& name, std::vector<SampleSymbol> symbols) {
    // The first two scenes take copies and the last takes the vector itself, so the move has to
    // stay in the final push; moved earlier, the later scenes would come out empty. Each call
    // appends exactly three scenes, and the scene numbers in the builders below are counted on
    // that.
    scenes.push_back({name + "_in", symbols, kSceneFrames});
    scenes.push_back({name + "_wait", symbols, 1});
    scenes.push_back({name + "_out", std::move(symbols), kSceneFrames});
}

// Fills indices 0 to count - 1 with placeholders, so a builder can then overwrite single places by
// index and the ones it leaves alone still hold a symbol. The count must be above the highest
// index written later, because indexing a vector does not grow it or check the bound.
std::vector<SampleSymbol> spares(const std::string& scene, int count) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(scene, i));
    return s;
}

// The compose result's waiting scene.
std::vector<SampleSymbol> resultSymbols() {
    using R = ComposeResultLayer;
    // Ten places for ten assignments, so each constant has to be below 10. They follow the layer's
    // own numbering, not the order of the lines here.
    std::vector<SampleSymbol> s = spares("result", 10);
    s[R::kSymbolOk] = box("result_ok", kOkBox, kButton);
    s[R::kSymbolLevel] = box("result_level", {400, 760, 160, 30}, kLabel);
    s[R::kSymbolExperience] = box("result_next", {400, 720, 160, 30}, kLabel);
    s[R::kSymbolBustup] = box("result_bustup", {40, 500, 300, 400}, kPanel);
    s[R::kSymbolLife] = box("result_life", {400, 640, 160, 30}, kLabel);
    s[R::kSymbolAttack] = box("result_attack", {400, 600, 160, 30}, kLabel);
    s[R::kSymbolGauge] = box("result_gauge", kResultGaugeBox, kLabel);
    s[R::kSymbolFace] = box("result_face", {400, 820, 120, 120}, kFace);
    s[R::kSymbolDefense] = box("result_defense", {400, 560, 160, 30}, kLabel);
    s[R::kSymbolMax] = box("result_max", {570, 760, 60, 30}, {200, 60, 60});
    return s;
}

// The list's panel below the grid: the material picker's preview (scenes 3-5), the sale's (6-8, the
// youkai piece's), the party warning of the compose (9-11) and the whole-party palette (12-14).
std::vector<SampleScene> listPanelScenes() {
    using S = ComposeSozaiSelectLayer;
    std::vector<SampleScene> scenes;
    // One-frame fillers take scenes 0-2, which puts the picker's in, wait and out at 3-5.
    for (int i = 0; i < 3; ++i) scenes.push_back({"list_popup_spare_" + number(i), {spare("list_popup_" + number(i))}, 1});
    {
        // Ten of the eleven places are written below, so at least one stays a spare. Index 0 is
        // the frame, and a layer constant of 0 would replace it.
        std::vector<SampleSymbol> s = spares("sozai", 11);
        s[0] = box("sozai_frame", kPanelBox, kPanel);
        s[S::kSymbolClear] = box("sozai_clear", {40, 150, 200, 80}, kButton);
        s[S::kSymbolDecide] = box("sozai_decide", kSozaiDecideBox, kButton);
        s[S::kSymbolSkillChance] = box("sozai_skill", {270, 340, 100, 30}, {80, 220, 120});
        s[S::kSymbolUchoutenChance] = box("sozai_uchouten", {270, 300, 100, 30}, {120, 80, 220});
        s[S::kSymbolLevel] = box("sozai_level", {40, 350, 100, 30}, kLabel);
        s[S::kSymbolNextLevel] = box("sozai_next", {150, 350, 100, 30}, kLabel);
        s[S::kSymbolExperience] = box("sozai_experience", {40, 300, 200, 30}, kLabel);
        s[S::kSymbolBonnouBefore] = box("sozai_bonnou", {400, 350, 100, 30}, kLabel);
        s[S::kSymbolBonnouAfter] = box("sozai_bonnou_after", {510, 350, 100, 30}, kLabel);
        addLife(scenes, "sozai", s);
    }
    // The sale piece is asked for its scenes by their number in this whole list, so the loop must
    // run exactly when six scenes are already there. Anything added or removed above it would put
    // scene 6 at another index.
    for (int i = 6; i < 9; ++i) scenes.push_back(youkai::salePanelScene(i));
    {
        // Place 0 is the frame, which leaves 1-3 for the faces, no and yes. A constant outside
        // that range would overwrite the frame or run past the end.
        std::vector<SampleSymbol> s = spares("party_warning", 4);
        s[0] = box("party_warning_frame", {40, 300, 560, 500}, kPanel);
        // The ten faces go in as one nested clip, so they take a single index here however many
        // faces the row has.
        s[ComposeAgreeLayer::kSymbolFaces] = clip("party_warning_faces", faceRow("party_warning"));
        s[ComposeAgreeLayer::kSymbolNo] = box("party_warning_no", {80, 330, 220, 80}, kButton);
        s[ComposeAgreeLayer::kSymbolYes] = box("party_warning_yes", {340, 330, 220, 80}, kButton);
        addLife(scenes, "party_warning", s);
    }
    {
        using C = CreatePartyLayer;
        // Sized from the first palette index: the nine slots end at kSymbolFirstPalette + 8, the
        // last element. The frame, clear, decide and cost have to lie below the first slot, or the
        // loop at the end would overwrite them.
        std::vector<SampleSymbol> s = spares("create_party", C::kSymbolFirstPalette + 9);
        s[0] = box("create_party_frame", kPanelBox, kPanel);
        // Clear and decide sit at the material picker's indices, not at ones of CreatePartyLayer,
        // so changing those constants moves the buttons in both sets of scenes.
        s[ComposeSozaiSelectLayer::kSymbolClear] = box("create_party_clear", {40, 150, 200, 80}, kButton);
        s[ComposeSozaiSelectLayer::kSymbolDecide] = box("create_party_decide", {400, 150, 200, 80}, kButton);
        s[C::kSymbolCost] = box("create_party_cost", {250, 170, 140, 40}, kLabel);
        // Slots are 64 wide and start 69 apart, which leaves a gap of 5. The last one (i = 8)
        // starts at 14 + 552 = 566 and ends at 630.
        for (int i = 0; i < 9; ++i)
            s[static_cast<size_t>(C::kSymbolFirstPalette + i)] =
                box("create_party_slot_" + number(i), {14.0f + 69 * static_cast<float>(i), 260, 64, 64}, {150, 140, 110});
        addLife(scenes, "create_party", s);
    }
    return scenes;
}

// The party pages' frame (0-2: the header, the arrows, return and disband), the page of one party (3:
// its nine slots) and the leader-skill balloon (28-30: its frame, its heading and description on it).
std::vector<SampleScene> partyScenes() {
    // Indices 1-5 and 7-10 are not written and stay spares. The page scene built further down puts
    // its nine slots at these same indices.
    std::vector<SampleSymbol> s = spares("party", 18);
    s[0] = box("party_frame", {20, 260, 600, 700}, kPanel);
    s[6] = box("party_name", {40, 900, 300, 40}, kLabel);
    s[11] = box("party_cost", {400, 900, 200, 40}, kLabel);
    s[12] = box("party_skill", {40, 420, 560, 30}, kLabel);
    s[13] = box("party_skill_text", {40, 340, 560, 70}, kLabel);
    s[14] = box("party_prev", kPartyPrevBox, kButton);
    s[15] = box("party_next", kPartyNextBox, kButton);
    s[16] = box("party_return", kPartyReturnBox, kButton);
    s[17] = box("party_disband", {420, 180, 200, 70}, kButton);
    std::vector<SampleScene> scenes;
    // The frame's three scenes go in first and take 0-2, so the single page scene pushed next
    // lands on 3.
    addLife(scenes, "party", s);
    std::vector<SampleSymbol> page = spares("party_page", 11);
    for (int slot = 0; slot < 9; ++slot) {
        // The slots skip index 6, which the frame above uses for the party's name: slots 0-4 go to
        // 1-5 and slots 5-8 to 7-10. Slot 4 is symbol 5 and slot 5 is symbol 7. Indices 0 and 6 of
        // the page stay spares.
        const int symbol = slot < 5 ? slot + 1 : slot + 2;
        page[static_cast<size_t>(symbol)] = box("party_slot_" + number(slot), partySlotBox(slot), {150, 140, 110});
    }
    scenes.push_back({"party_page", std::move(page), 1});
    // Pads the list until the next scene pushed gets the balloon's first number. With that at 28,
    // the fillers are scenes 4-27. Each name carries the filler's own index, since the size is
    // read before the push. If the balloon's number were 4 or less, nothing would be padded and
    // the balloon would start at 4.
    while (scenes.size() < kPartyBalloonScenes[0])
        scenes.push_back({"party_spare_" + number(static_cast<int>(scenes.size())), {spare("party_spare_" + number(static_cast<int>(scenes.size())))}, 1});
    std::vector<SampleSymbol> balloon{box("party_balloon_frame", kPartyBalloonBox, kBalloonColour),
                                      box("party_balloon_heading", kPartyBalloonHeadingBox, kBalloonHeadingColour),
                                      box("party_balloon_text", kPartyBalloonTextBox, kBalloonColour)};
    addLife(scenes, "party_balloon", balloon);
    return scenes;
}

std::vector<SampleScene> evolutionMenuScenes() {
    using E = EvolveConfirmLayer;
    // The size is taken from kSymbolAfterStats, so that constant has to stay the highest index in
    // use. It must also be at least 16, because the places up to the return button are written by
    // plain number.
    std::vector<SampleSymbol> s = spares("evolution", E::kSymbolAfterStats + 1);
    s[0] = box("evolution_before", {60, 700, 120, 120}, kFace);
    s[1] = box("evolution_after", {460, 700, 120, 120}, kFace);
    s[2] = box("evolution_before_name", {20, 640, 280, 40}, kLabel);
    s[3] = box("evolution_after_name", {340, 640, 280, 40}, kLabel);
    // Five columns of two values: the cost at symbol 4 + i and the held amount at 9 + i, both with
    // the same x. For i = 2 these are symbols 6 and 11, at x = 280.
    for (int i = 0; i < 5; ++i) {
        s[static_cast<size_t>(4 + i)] = box("evolution_cost_" + number(i), {60.0f + 110 * static_cast<float>(i), 520, 100, 30}, kLabel);
        s[static_cast<size_t>(9 + i)] = box("evolution_held_" + number(i), {60.0f + 110 * static_cast<float>(i), 470, 100, 30}, kLabel);
    }
    s[14] = box("evolution_evolve", kEvolveBox, kButton);
    s[15] = box("evolution_high", {340, 200, 240, 80}, kButton);
    s[16] = box("evolution_return", kReturnBox, kButton);
    // The arrows' places either side of the faces; the stats' places over the faces, drawn clear.
    s[E::kSymbolArrowLeft] = box("evolution_left", kEvolveLeftArrowBox, kButton);
    s[E::kSymbolArrowRight] = box("evolution_right", kEvolveRightArrowBox, kButton);
    s[E::kSymbolBeforeStats] = box("evolution_before_stats", kEvolveBeforeStatsBox, {0, 0, 0, 0});
    s[E::kSymbolAfterStats] = box("evolution_after_stats", kEvolveAfterStatsBox, {0, 0, 0, 0});
    std::vector<SampleScene> scenes;
    addLife(scenes, "evolution", s);
    return scenes;
}

std::vector<SampleScene> menuScenes() {
    std::vector<SampleScene> scenes;
    // The confirmation takes scenes 0-2 and the result 3-5; swapping the two calls would swap
    // those numbers.
    addLife(scenes, "gocon_confirm", confirmSymbols());
    addLife(scenes, "gocon_result", resultSymbols());
    return scenes;
}

// Only place 0, the OK button, is filled here. The caller writes its own places over the remaining
// spares, so its indices have to lie between 1 and symbols - 1.
std::vector<SampleSymbol> smallPopup(const std::string& name, int symbols) {
    std::vector<SampleSymbol> s = spares(name, symbols);
    s[0] = box(name + "_ok", kOkBox, kButton);
    return s;
}

std::vector<SampleScene> popupScenes() {
    std::vector<SampleScene> scenes;
    // 0-5 and 9-11, 15-17 are the warnings' (faces in a row), 6-8 the bonnou result, 12-14 the
    // uchouten result.
    auto warning = [](const std::string& name) {
        // Only 0-3 are filled; 4-13 stay spares. The name goes in front of each symbol's name, so
        // the four warnings built from this share a layout but no symbol names.
        std::vector<SampleSymbol> s = spares(name, 14);
        s[0] = box(name + "_frame", {40, 300, 560, 500}, kPanel);
        s[1] = clip(name + "_faces", faceRow(name));
        // Plain places: the popup lays its own no and yes over them, and an art button there would
        // take their touches.
        s[2] = box(name + "_no", {80, 330, 220, 80}, kButton);
        s[3] = box(name + "_yes", {340, 330, 220, 80}, kButton);
        return s;
    };
    // The order of the addLife calls is what gives each popup its numbers, three scenes at a time:
    // carry 0-2, loss 3-5, bonnou 6-8, sale 9-11, uchouten 12-14, skill 15-17. A popup put in
    // between would shift all those after it.
    addLife(scenes, "agree_carry", warning("agree_carry"));
    addLife(scenes, "agree_loss", warning("agree_loss"));
    {
        // Ten places hold the OK button, eight values and the effect with none to spare, so the
        // ranges of the layer's constants must not overlap.
        std::vector<SampleSymbol> s = smallPopup("bonnou", 10);
        // The values run in two columns and four rows: i % 2 picks the column and the whole-number
        // division i / 2 the row. Value 5 is in column 1, row 2, at x = 340 and y = 600.
        for (int i = 0; i < 8; ++i)
            s[ComposeBonnouResultLayer::kSymbolFirstValue + i] =
                box("bonnou_value_" + number(i), {120.0f + 220 * static_cast<float>(i % 2), 700 - 50.0f * static_cast<float>(i / 2), 180, 36}, kLabel);
        s[ComposeBonnouResultLayer::kSymbolEffect] = box("bonnou_effect", {220, 820, 200, 100}, kPanel);
        addLife(scenes, "bonnou", s);
    }
    addLife(scenes, "agree_sale", warning("agree_sale"));
    {
        // The OK button, the icons and the effect share seven places, so kIcons can be at most
        // five without a larger count here.
        std::vector<SampleSymbol> s = smallPopup("uchouten", 7);
        for (int i = 0; i < ComposeUchoutenResultLayer::kIcons; ++i)
            s[ComposeUchoutenResultLayer::kSymbolFirstIcon + i] =
                box("uchouten_icon_" + number(i), uchoutenIconBox(i), kFace);
        s[ComposeUchoutenResultLayer::kSymbolEffect] = box("uchouten_effect", {220, 820, 200, 100}, kPanel);
        addLife(scenes, "uchouten", s);
    }
    addLife(scenes, "agree_skill", warning("agree_skill"));
    return scenes;
}

// A mark over the middle of the screen for a few frames.
std::vector<SampleScene> mark(const std::string& name, Colour colour, int scenes = 1) {
    std::vector<SampleScene> out;
    // Each scene holds the same single box, and only the number at the end of its name differs.
    // The scenes parameter serves animations that need more than one scene, such as the bonnou
    // mark with two.
    for (int i = 0; i < scenes; ++i) out.push_back({name + "_" + number(i), {box(name + "_mark", kMarkBox, colour)}, kMarkFrames});
    return out;
}

}  // namespace

std::vector<SampleSymbol> faceRow(const std::string& name) {
    // Two rows of five, 104 apart for faces 100 wide. Face 7 is in column 2 of the second row, at
    // x = 268 and y = 530. The row spans x from 60 to 576, which keeps it inside the 560-wide
    // frame of the warnings that use it.
    std::vector<SampleSymbol> faces;
    for (int i = 0; i < 10; ++i)
        faces.push_back(box(name + "_face_" + number(i),
                            {60.0f + 104 * static_cast<float>(i % 5), 640 - 110.0f * static_cast<float>(i / 5), 100, 100}, kFace));
    return faces;
}

SampleScene soulScene() {
    // The count must be above the highest index in kSoulSymbols and kGreatSymbols. Those tables
    // give the symbol for each soul and each great mark, so the indices need not be consecutive,
    // but none may be 6, the base's place.
    std::vector<SampleSymbol> s = spares("gocon_0", 35);
    s[6] = box("gocon_base", {170, 400, 300, 400}, kPanel);
    for (int i = 0; i < 10; ++i)
        s[ComposeEffectLayer::kSoulSymbols[i]] =
            box("gocon_soul_" + number(i), {40.0f + 112 * static_cast<float>(i % 5), 900 - 110.0f * static_cast<float>(i / 5), kSoulSize, kSoulSize}, {120, 160, 240});
    for (int i = 0; i < 4; ++i)
        s[ComposeEffectLayer::kGreatSymbols[i]] = box("gocon_great_" + number(i), {40.0f + 150 * static_cast<float>(i), 200, 120, 60}, {250, 210, 60});
    return {"gocon_0", std::move(s), kSoulFrames};
}

std::vector<SampleScene> evolutionScenes() {
    std::vector<SampleScene> scenes;
    // The stage is turned into a std::string before it is compared with "idle", because comparing
    // two char pointers would compare addresses and not the text. Idle is a single frame to be
    // held; the other three stages run kSceneFrames.
    for (const char* stage : {"in", "change", "idle", "out"}) {
        const std::string name = std::string("evolve_") + stage;
        scenes.push_back({name,
                          {box(name + "_body", {120, 350, 400, 400}, kPanel), box(name + "_attribute", {470, 700, 56, 56}, kFace)},
                          std::string(stage) == "idle" ? 1 : kSceneFrames});
    }
    return scenes;
}

// Builds one set of symbols that menuScenes uses for the in, wait and out scenes alike.
// kConfirmSymbols must be at least 26, since the last material slot is written at 16 + 9 = 25.
// Indices 9 and 11-14 are left as spares.
std::vector<SampleSymbol> confirmSymbols() {
    // Indices as the compose confirmation names them.
    std::vector<SampleSymbol> s = spares("confirm", kConfirmSymbols);
    s[0] = box("confirm_gain", {420, 700, 160, 30}, kLabel);
    s[1] = box("confirm_experience", {240, 700, 160, 30}, kLabel);
    s[2] = box("confirm_level", {240, 750, 100, 30}, kLabel);
    std::vector<SampleSymbol> status;
    for (int i = 0; i < 9; ++i)
        status.push_back(box("confirm_status_" + number(i), {240.0f + 180 * static_cast<float>(i / 6), 640 - 36.0f * static_cast<float>(i % 3), 150, 30}, kLabel));
    // The nine status values are nested in one clip, so they share index 3 and don't push the
    // places after them along.
    s[3] = clip("confirm_status", std::move(status));
    s[4] = box("confirm_base", {60, 640, 120, 120}, kFace);
    s[5] = box("confirm_return", kReturnBox, kButton);
    s[6] = box("confirm_gauge", {240, 670, kGaugeWidth, kGaugeHeight}, kLabel);
    s[7] = box("confirm_change", {60, 140, 240, 80}, kButton);
    s[8] = box("confirm_compose", kComposeBox, kButton);
    // The only place here made with button() and not box(), so it is art that takes touches
    // itself.
    s[10] = button("confirm_guide", kGuideBox, {90, 150, 90});
    s[15] = box("confirm_max", {350, 750, 80, 30}, {200, 60, 60});
    for (int i = 0; i < 10; ++i)
        s[static_cast<size_t>(16 + i)] = box("confirm_slot_" + number(i), slotBox(i), {150, 140, 110});
    return s;
}

// Registers the replies, voices, animations and pictures with the deployment. The compose reply
// and the greetings are added from inside loops over world::kBox, so they exist only if the box
// holds a youkai whose card number is kComposeBase. The evolution reply does not depend on the
// box.
void add(SampleDeployment& d) {
    // The compose raises the sample's base two levels and opens its skill's next uchouten; it keeps the
    // rest of it.
    for (const world::OwnedYoukai& y : world::kBox)
        if (std::string(y.cardNo) == kComposeBase)
            d.addReply("CharacterService.synthesizeCharacter",
                       success("{\"player\":" + servercalls::player() + ",\"character_data\":{" + quoted(y.cardNo) +
                               ":{\"id\":" + quoted(y.cardNo) + ",\"mst_character_id\":" + quoted(y.characterId) +
                               ",\"level\":" + number(kComposeLevel) + ",\"experience\":" + number(kComposeExperience) +
                               ",\"skill_level\":1,\"skill_extension_num\":" + number(y.uchoutenNum + 1) +
                               ",\"bonus_num\":0}},"
                               "\"synthesis_result\":{\"great_success\":0,\"skill_level\":0,"
                               "\"bonus_great_success\":0,\"skill_extension_num\":1}}"));
    // The base's greetings when the effect ends (one of two at random); packaged, as the result scenes'
    // voices are.
    for (const world::OwnedYoukai& y : world::kBox)
        if (std::string(y.cardNo) == kComposeBase)
            for (int kind : ComposeConfirmLayer::kEffectVoices) {
                // Sixteen characters hold the underscore, up to ten digits, ".mp3" and the closing
                // zero. Kinds below 100 are padded to three digits, so 7 gives "_007.mp3".
                char name[16];
                std::snprintf(name, sizeof name, "_%03d.mp3", kind);
                // The last number rises by 10 with each kind, so different greetings never get the
                // same one.
                d.addSound("voice/" + std::string(y.characterId) + name, 0.3, 300 + 10 * kind).packaged();
            }
    // The card keeps its id, both as the key and inside the entry, while mst_character_id changes
    // to the evolved youkai. Level and experience start again at 1 and 0.
    d.addReply("CharacterService.evolveCharacter",
               success("{\"player\":" + servercalls::player() + ",\"character_data\":{" + quoted(kEvolveCard) +
                       ":{\"id\":" + quoted(kEvolveCard) + ",\"mst_character_id\":" + quoted(kEvolvedYoukai) +
                       ",\"level\":1,\"experience\":0,\"skill_level\":1}}}"));
    d.addAnimation(ComposeResultLayer::kAnimation, menuScenes()).downloaded();
    d.addAnimation(ComposeBonnouResultLayer::kAnimation, popupScenes()).downloaded();
    d.addAnimation("party_menu", partyScenes()).downloaded();
    d.addAnimation(ComposeSozaiSelectLayer::kPanelAnimation, listPanelScenes()).downloaded();
    d.addAnimation("evolution_menu", evolutionMenuScenes()).downloaded();
    d.addPicture("png/party/plate_z006.png", 120, 120, {110, 110, 110}, "").downloaded();
    // The page arrows are the download screen's, packaged, so they show before the download too.
    d.addAnimation("LV_UP", mark("lv_up", kLevelUpColour)).downloaded();
    d.addAnimation("SLV_UP", mark("slv_up", {80, 220, 120})).downloaded();
    // The second scene gives this mark a scene 1 besides scene 0; the other marks have only scene
    // 0.
    d.addAnimation("out_bon-no", mark("bonnou", {220, 80, 160}, 2)).downloaded();
    d.addAnimation("out_U-top", mark("utop", {120, 80, 220})).downloaded();
    d.addAnimation("out_gocon_superUP", mark("super_up", {250, 230, 80})).downloaded();
    // Colour and caption are read from the file name by two separate tests: "gold" picks yellow
    // over blue, and "plus" adds a "+". So "soul_blue_plus" is blue with a "+", and "soul_gold" is
    // yellow with no caption.
    for (const char* soul : {"soul_gold", "soul_blue", "soul_gold_plus", "soul_blue_plus"})
        d.addPicture(std::string("png/parts/") + soul + ".png", kSoulSize, kSoulSize,
                     std::string(soul).find("gold") != std::string::npos ? Colour{240, 200, 40} : Colour{60, 120, 240},
                     std::string(soul).find("plus") != std::string::npos ? "+" : "")
            .downloaded();
    // Has the same width and height as the gauge's place in confirmSymbols, through the shared
    // constants.
    d.addPicture("png/parts/default_gauge_base.png", kGaugeWidth, kGaugeHeight, {40, 40, 40}, "").downloaded();
    // The caption is the four characters after the last underscore, "x015" for the first file, so
    // the buttons can be told apart although they share one size and colour. A name added here
    // needs an underscore followed by a four-character code to be captioned the same way.
    for (const char* b : {"png/button/btn_rgr_x015.png", "png/button/btn_rgr_l007.png",
                          "png/button/btn_rgr_l020.png", "png/button/btn_rgr_l021.png", "png/button/btn_rgr_m017.png",
                          "png/button/btn_rgr_m002.png", "png/button/btn_rgr_x032.png", "png/button/btn_rgr_x033.png"})
        d.addPicture(b, static_cast<int>(kOkBox.width), static_cast<int>(kOkBox.height), kButton,
                     std::string(b).substr(std::string(b).rfind('_') + 1, 4))
            .downloaded();
    d.addPicture("png/party/plate_bg.png", 110, 110, {150, 140, 110}, "").downloaded();
    // Ids start at 1 and include kUchoutenIcons itself. The file name pads the id to three digits
    // while the caption does not: id 7 is "i_uchouten007l.png" with the caption "7".
    for (int id = 1; id <= kUchoutenIcons; ++id) {
        char file[64];
        std::snprintf(file, sizeof file, "png/parts/i_uchouten%03dl.png", id);
        d.addPicture(file, 90, 90, kUchoutenResultIconColour, number(id)).downloaded();
    }
}

}  // namespace sample::youkaiCompose
