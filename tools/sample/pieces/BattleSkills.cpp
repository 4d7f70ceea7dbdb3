// The battle's skill, enemy-skill and possession artwork: labelled boxes in exactly the scenes and
// objects the battle reaches, the effect scenes with the hit markers that time skill hits. Downloaded,
// as all battle artwork is.

#include "Pieces.h"

#include <algorithm>

namespace sample::battleskills {

namespace {

using uikit::box;

constexpr Colour kEffect{230, 150, 60};
constexpr Colour kPlace{200, 200, 220};
constexpr Colour kPicture{150, 190, 120};

using uikit::spare;

// A picture the battle swaps for a youkai's own, by the object that shows it.
struct Picture {
    int object;
    const char* image;
};

// count symbols: the plate first, the named places and pictures where they are asked for, spares
// elsewhere. Pictures stand side by side along the plate's top.
std::vector<SampleSymbol> symbols(const std::string& name, int count, std::initializer_list<int> places,
                                  std::initializer_list<Picture> pictures) {
    std::vector<SampleSymbol> s;
    for (int i = 0; i < count; ++i) s.push_back(spare(name, i));
    s[0] = box(name + "_plate", kPanelPlateBox, kPanelPlateColour);
    for (int i : places)
        s[static_cast<std::size_t>(i)] = box(name + "_place_" + std::to_string(i), {80, 340 + 40.0f * i, 480, 34}, kPlace);
    float left = kPanelPlateBox.left + 20;
    for (const Picture& p : pictures) {
        s[static_cast<std::size_t>(p.object)] =
            box(name + "_picture_" + std::to_string(p.object), {left, 700, 80, 80}, kPicture, p.image);
        left += 100;
    }
    return s;
}

std::vector<SampleScene> panel(const std::string& name, int scenes, int count, std::initializer_list<int> places,
                               std::initializer_list<Picture> pictures = {}) {
    std::vector<SampleScene> out;
    for (int i = 0; i < scenes; ++i)
        out.push_back({name + "_" + std::to_string(i), symbols(name, count, places, pictures), kPanelFrames});
    return out;
}

std::vector<SampleScene> effectScenes() {
    const int last = *std::max_element(std::begin(kEffectNumbers), std::end(kEffectNumbers));
    std::vector<SampleScene> scenes;
    for (int n = 0; n <= last; ++n) {
        const bool used = std::find(std::begin(kEffectNumbers), std::end(kEffectNumbers), n) != std::end(kEffectNumbers);
        const std::string name = "efe_" + std::to_string(n);
        if (!used) {
            scenes.push_back({name, {spare(name, 0)}, 1});
            continue;
        }
        SampleScene scene{name, {box(name, {220, 448, 200, 200}, kEffect)}, kEffectFrames};
        scene.events.push_back({"(atk_point)", {std::begin(kHitFrames), std::end(kHitFrames)}});
        if (n == kQuakeEffect) scene.events.push_back({"(quake)", {kQuakeFrame}});
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

}  // namespace

void add(SampleDeployment& d) {
    d.addAnimation(kEffects, effectScenes()).downloaded();
    d.addAnimation(kSkillBoard, panel(kSkillBoard, kSkillBoardScenes, kSkillBoardSymbols, {5, 6, 7, 8},
                                      {{1, "100600_btl_b.png"}}))
        .downloaded();
    d.addAnimation(kSkillCutin, panel(kSkillCutin, 5, kSkillCutinSymbols, {15}, {{1, "100600_btl_c_a.png"}})).downloaded();
    d.addAnimation(kHyouiBoard, panel(kHyouiBoard, 3, kHyouiBoardSymbols, {9, 10, 11},
                                      {{1, "100600_btl_a.png"}, {2, "playercard_N_wood.png"}, {3, "rarity_80x44_N.png"}}))
        .downloaded();
    d.addAnimation(kHyouiCutin, panel(kHyouiCutin, 3, kHyouiCutinSymbols, {},
                                      {{1, "100600_btl_c_d.png"}, {2, "100660_btl_c_d.png"}}))
        .downloaded();
    d.addAnimation(kSoulNext, panel(kSoulNext, 1, kSoulNextSymbols, {4, 5, 6, 7, 8, 9},
                                    {{1, "100600_btl_b.png"}, {2, "attribute_1.png"}, {3, "rarity_80x44_N.png"}}))
        .downloaded();
    d.addAnimation(kHyouiArrow, panel(kHyouiArrow, 2, 1, {})).downloaded();
    d.addAnimation(kEnemySkillMessage, panel(kEnemySkillMessage, 2, 2, {1})).downloaded();
    d.addAnimation(kCharge, panel(kCharge, 2, 1, {})).downloaded();
}

}  // namespace sample::battleskills
