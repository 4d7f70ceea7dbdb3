#pragma once
// The card effect of a newly acquired youkai: the effect popup with its own animation ("out_gocon") and
// its own filling of the animation's symbols: the body picture, the attribute plate, the large rarity
// icon, the full and kana names, and in the first scene the youkai's voice. It plays scene 2 in and idles
// in scene 3, with no second in and no out scene, and closes on a tap once idle (the card is never
// skipped: the player is meant to see it).

#include "ComposeEffectLayer.h"

class ResultEffectLayer : public ComposeEffectLayer {
public:
    static constexpr const char* kAnimation = "out_gocon";
    static constexpr const char* kRarityPicture = "rarity_156x82_N.png";
    // The youkai's voice as the card comes in.
    static constexpr int kVoiceKind = 6;

    static ResultEffectLayer* create();

    void replaceSozaiIn(CCFlashPlayer* player) override;
    void replaceSozaiIn2(CCFlashPlayer* player) override;
    void replaceSozaiIdle(CCFlashPlayer* player) override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    ResultEffectLayer();
    ~ResultEffectLayer() override = default;
    void createLayer() override;

private:
    // The symbols one scene fills: the two texture symbols, plate, rarity, name and kana, and the
    // decoration the common rarities lose (until a negative entry).
    struct Symbols {
        const int* textures;
        int plate, rarity, name, kana;
        const int* decoration;
    };
    void fill(CCFlashPlayer* player, const Symbols& symbols, const std::string& texture);
};
