#pragma once
// What the two screens after a pick-up share: the large cat with one line, a close button and the back
// key both leading back to the cat's screen with the visit's record.

#include <string>

#include "MainLayer.h"
#include "ResidenceData.h"

class CCFlashPlayer;
class TouchSprite;

class ResidenceLargeCatLayer : public MainLayer {
public:
    static constexpr const char* kAnimation = "char_neko_L";
    enum Symbols : int { kSymbolBody = 0, kSymbolText = 1, kSymbolClose = 2, kSymbolFirstRow = 3, kSymbolLastRow = 7 };
    static constexpr const char* kClosePicture = "png/button/btn_rgr_l001.png";
    static constexpr int kTagPlayer = 0, kTagClose = 1;
    static constexpr float kTextSize = 24;

    [[nodiscard]] bool init(MainScene* scene) override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    virtual ResidenceData* getParam() const { return m_param.get(); }
    virtual void setParam(ResidenceData* data) { m_param = data; }

    CCFlashPlayer* getPlayer();
    TouchSprite* getCloseButton() const { return m_close; }

protected:
    ResidenceLargeCatLayer() = default;
    ~ResidenceLargeCatLayer() override = default;

    // The scene the screen shows, its line, and what it puts into the scene once it is shown.
    virtual int scene() const = 0;
    virtual std::string text() const = 0;
    virtual void fill(CCFlashPlayer*) {}

private:
    void closePressed(CCNode* node, void* state);

    CCRefPtr<ResidenceData> m_param;
    TouchSprite* m_close = nullptr;
};
