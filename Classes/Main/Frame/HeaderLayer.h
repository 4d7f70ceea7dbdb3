#pragma once
// The status bar at the top of the main scene: rank, name, gems, stamina with its gauge and refill
// clock, and the experience gauge with what is still missing to the next rank, refreshed every frame from
// the player record. Holding a finger on the materials button shows the money and material stocks.
//
// Every label and bar is made once when the header is built; afterwards only their texts and scales
// change. Touch stays off until the slide-in has ended and goes off as soon as a slide-out starts.

#include <string>

#include "CCLayer.h"

class CCFlashPlayer;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
class PlayerInfo;

class HeaderLayer : public CCLayer {
public:
    // Scenes of the header's animation: the bar, the panel opening and closing, the over-full effect.
    enum HeaderAnimeTypes : unsigned int {
        kSceneBar = 0,
        kSceneSozaiOpen = 1,
        kSceneSozaiClose = 3,
        kSceneStaminaOver = 4,
    };
    static constexpr const char* kAnimation = "y_header";
    static constexpr const char* kStaminaBarFile = "png/header/h_gauge_b2.png";
    static constexpr const char* kExpBarFile = "png/header/h_gauge_b1.png";

    // Children by tag.
    static constexpr int kTagBar = 0, kZBar = 0;
    static constexpr int kTagSozai = 1, kZSozai = 2;
    static constexpr int kTagStaminaOver = 103, kZStaminaOver = 1;
    static constexpr int kTagStaminaBar = 101, kTagExpBar = 102;

    // Symbols of the bar scene.
    static constexpr int kSymbolSozaiButton = 3, kSymbolStaminaBar = 4, kSymbolExpBar = 5, kSymbolLevel = 6,
                         kSymbolName = 7, kSymbolGem = 8, kSymbolNextExp = 10, kSymbolNextHeal = 11,
                         kSymbolStamina = 12, kSymbolMaxStamina = 13;
    // The panel's clip and its twelve stock places.
    static constexpr int kSymbolSozaiClip = 0, kSozaiPlaces = 12;

    // How far above the screen the header waits, and the slide times in animation frames.
    static constexpr float kSlideDistance = 220;
    static constexpr int kSlideInFrames = 20, kSlideOutFrames = 10;
    static constexpr int kTouchPriority = -128;

    static HeaderLayer* create();
    [[nodiscard]] bool init() override;

    void animeIn();
    void animeOut();
    void endAnimeIn();

    void changeSceneIndex(HeaderAnimeTypes scene);
    void createSozaiLayer();
    void changeSozaiSceneIndex(HeaderAnimeTypes scene);
    // A sprite of the file anchored at its left middle, at symbol i's place moved down by half the
    // symbol's height; not added anywhere. Null when the symbol or the file is missing.
    static CCSprite* createProgressBar(CCFlashPlayer* player, int i, const char* file, int tag);

    float getStaminaGaugeValue() const;
    float getExpGaugeValue() const;
    std::string getNextExpString() const;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch*, CCEvent*) override {}
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    // --- for the screens and tests ------------------------------------------------------------------------
    CCFlashPlayer* getBar() const { return m_bar; }
    CCFlashPlayer* getSozaiPlayer();
    CCFlashPlayer* getStaminaOverEffect();
    CCLabelBMFont* getLevelLabel() const { return m_levelLabel; }
    CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    CCLabelBMFont* getGemLabel() const { return m_gemLabel; }
    CCLabelBMFont* getStaminaLabel() const { return m_staminaLabel; }
    CCLabelBMFont* getStaminaPlainLabel() const { return m_staminaPlainLabel; }
    CCLabelBMFont* getMaxStaminaLabel() const { return m_maxStaminaLabel; }
    CCLabelBMFont* getNextHealLabel() const { return m_nextHealLabel; }
    CCLabelBMFont* getNextExpLabel() const { return m_nextExpLabel; }
    CCSprite* getStaminaBar() const { return m_staminaBar; }
    CCSprite* getExpBar() const { return m_expBar; }

protected:
    HeaderLayer() = default;
    ~HeaderLayer() override = default;

private:
    static PlayerInfo* player();
    CCNode* sozaiButton() const;
    void resetSozaiButton();
    void endSlideIn(CCNode*);
    void closeSozai();

    // Children of the bar player (which owns them).
    CCFlashPlayer* m_bar = nullptr;
    CCLabelBMFont* m_levelLabel = nullptr;
    CCLabelTTF* m_nameLabel = nullptr;
    CCLabelBMFont* m_gemLabel = nullptr;
    CCLabelBMFont* m_staminaLabel = nullptr;
    CCLabelBMFont* m_staminaPlainLabel = nullptr;
    CCLabelBMFont* m_maxStaminaLabel = nullptr;
    CCLabelBMFont* m_nextHealLabel = nullptr;
    CCLabelBMFont* m_nextExpLabel = nullptr;
    CCSprite* m_staminaBar = nullptr;
    CCSprite* m_expBar = nullptr;
};
