#pragma once
// The material summon (screen 302): the amounts of the five materials to spend, chosen by dragging the
// corners of a pentagon (30 at the centre's edge to 999 at the rim, never past what is owned) or typed on
// a drum; the start button remembers them and goes to the summon (303).

#include "CCGeometry.h"
#include "MainLayer.h"

class CCDrawNode;
class CCFlashPlayer;
class TouchSprite;

class NormalSummonLayer : public MainLayer {
public:
    static constexpr int kScreen = 302;
    static constexpr const char* kAnimation = "y_gacha_normal";
    static constexpr const char* kGaugePicture = "png/summon/gacha_gauge_line.webp";
    static constexpr const char* kVertexPicture = "png/summon/gacha_point.png";
    static constexpr const char* kStartPicture = "png/button/btn_normal_gacha.png";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kSymbolReturn = 2, kSymbolStart = 27;
    // Per material, wood to water: its amount's symbol and its icon's symbol.
    static constexpr int kAmountSymbols[5] = {32, 31, 30, 29, 28};
    static constexpr int kIconSymbols[5] = {25, 24, 23, 22, 21};
    static constexpr int kTagPlayer = 0, kTagGraph = 1, kTagGauge = 2, kTagFirstVertex = 3, kTagFirstLabel = 8,
                         kTagDrums = 13, kTagTutorial = 15;
    static constexpr int kIconPriority = -126;
    static constexpr float kIconScale = 1.5f;
    static constexpr float kGaugeY = 431;
    // A vertex is taken within this distance of its centre.
    static constexpr float kGrabDistance = 40;
    static constexpr int kLessonStep = 5;

    static NormalSummonLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void onEnter() override;
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode*) override {}
    void onClickKeyBackCallBack() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

    virtual const CCPoint& getCenter() const { return m_center; }
    virtual void setCenter(const CCPoint& center) { m_center = center; }

    // Material 0 (wood) .. 4 (water).
    int getAmount(int material) const { return m_amounts[material]; }
    int getOwned(int material) const { return m_owned[material]; }
    // The vertex's place for its amount: on its ray from the centre.
    CCPoint vertexPosition(int material) const;
    // The drag of the material's vertex to a point (the screen's space).
    void dragTo(int material, const CCPoint& point);
    void openDrumDialog(int material);
    void closeDrumDialog(bool accepted);
    void goSummon();

    void pushButtonA(CCNode* node, void* state);
    void pushButtonB(CCNode* node, void* state);
    void pushButtonC(CCNode* node, void* state);
    void pushButtonD(CCNode* node, void* state);
    void pushButtonE(CCNode* node, void* state);
    void pushButtonStart(CCNode* node, void* state);
    void onReturnButton(CCNode* node, void* state);
    CCFlashPlayer* getPlayer();

protected:
    NormalSummonLayer() = default;
    ~NormalSummonLayer() override = default;

private:
    bool inLesson() const;
    void refresh();
    void pushMaterial(int material, void* state);

    CCPoint m_center{320, 700};
    int m_amounts[5] = {30, 30, 30, 30, 30};
    int m_owned[5] = {30, 30, 30, 30, 30};
    int m_dragging = -1;
    bool m_isStart = false;
    bool m_leaving = false;
    TouchSprite* m_returnButton = nullptr;
};
