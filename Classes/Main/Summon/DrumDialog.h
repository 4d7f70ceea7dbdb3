#pragma once
// The three-digit drum for typing one material amount ("y_gacha_popupdrum"): the material's icon, name
// and attribute, three drums turned by a tap above or below their digit, OK and cancel. Digits past what
// the player owns turn red. Either button closes it through the material summon's closeDrumDialog.

#include "CCLayer.h"

class CCFlashPlayer;
class NormalSummonLayer;
class TouchSprite;

class DrumDialog : public CCLayer {
public:
    static constexpr const char* kAnimation = "y_gacha_popupdrum";
    static constexpr const char* kOkPicture = "png/button/btn_rgr_l037.png";
    static constexpr const char* kCancelPicture = "png/button/btn_rgr_l001.png";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    // Symbols: the plate, the material's icon, name and attribute, the two buttons, then per drum (hundreds,
    // tens, ones) the digit above, the digit and the digit below ("d_samp_num1.png" .. "d_samp_num9.png").
    enum Symbols : int {
        kSymbolIcon = 1,
        kSymbolName = 2,
        kSymbolAttribute = 3,
        kSymbolOk = 4,
        kSymbolCancel = 5,
        kSymbolDigits = 6,
        kSymbolCount = 15
    };
    static constexpr int kTagPlayer = 0;
    static constexpr int kMaxValue = 999;

    // The drum of material 1 (wood) .. 5 (water) at the value, bounded by what is owned.
    static DrumDialog* create(int material, int value, int owned, int touchPriority);
    [[nodiscard]] virtual bool init(int material, int value, int owned, int touchPriority);
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    int getMaterial() const { return m_material; }
    int getValue() const { return m_value; }
    void setValue(int value);
    // Turns one drum (0 hundreds, 1 tens, 2 ones) a step up or down, wrapping within the digit.
    void turn(int drum, int step);

    void animeIn();
    void endAnimeIn(CCNode* node);
    void animeOut(bool accepted);
    void endAnimeOut(CCNode* node);
    void onOk(CCNode* node, void* state);
    void onCancel(CCNode* node, void* state);
    void onDigit(CCNode* node, void* state);
    CCFlashPlayer* getPlayer();

protected:
    DrumDialog() = default;
    ~DrumDialog() override = default;

private:
    void showDigits();

    int m_material = 1;
    int m_value = 30;
    int m_owned = 30;
    bool m_answered = false;
    bool m_accepted = false;
    bool m_waiting = false;
};
