#pragma once
// The age notice at the gem shop's door: scene 0 in, scene 1 with its four buttons (return and the
// three age brackets), scene 2 out of "store_popup". It chooses bracket 2 itself as soon as it is in, so
// it only passes by. Selected: 0..2 the bracket, −1 return or the back key.

#include "PopupLayer.h"

class GemShopAgeLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "store_popup";
    enum Scenes : unsigned int { kSceneIn = 0, kSceneWait = 1, kSceneOut = 2 };
    enum Tags : int { kTagPlayer = 0, kTagButtons = 200, kTagFirstButton = 201 };
    // The button places of the waiting scene: return, then the three brackets.
    static constexpr int kButtonSymbols[] = {1, 2, 3, 4, -1};
    static const char* const kButtonImages[];

    CREATE_FUNC(GemShopAgeLayer)
    bool init() override;

    // Whether it picks bracket 2 at the end of its in-animation (true unless set).
    bool getAutoIn() const { return m_autoIn; }
    void setAutoIn(bool autoIn) { m_autoIn = autoIn; }

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    void onButtonGroupCallBack(CCNode* node, void* data);

    CCFlashPlayer* getPlayer();

protected:
    GemShopAgeLayer() = default;
    ~GemShopAgeLayer() override = default;

private:
    bool m_autoIn = true;
    bool m_outStarted = false;
};
