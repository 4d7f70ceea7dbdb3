#pragma once
// The result of a compose: the level and experience count up from where the base stood, one sweep of
// the bar per level with a "LV_UP" mark at the end of each, then the skill-up mark, then the bonnou
// popup and the uchouten popup when they apply; OK closes it (selected 0) at any time.
//
// Children by tag: 0 "synthesis_menu", 1 the mark playing, 2 the great-success effect, 4 the small
// result popup (bonnou, then uchouten); the button group (OK 201) lives in the animation.

#include <deque>
#include <string>

#include "PopupLayer.h"

class CCFlashPlayer;
class TouchSpriteGroup;

class ComposeResultLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "synthesis_menu";
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneOut = 5;
    static constexpr int kTagAnimation = 0, kTagMark = 1, kTagGreat = 2, kTagGroup = 200, kTagOk = 201;
    // Symbols of the waiting scene.
    enum Symbols : int {
        kSymbolOk = 0,
        kSymbolLevel = 1,
        kSymbolExperience = 2,
        kSymbolBustup = 3,
        kSymbolLife = 4,
        kSymbolAttack = 5,
        kSymbolGauge = 6,
        kSymbolFace = 7,
        kSymbolDefense = 8,
        kSymbolMax = 9,
    };
    // One level's bar in 1.5 s.
    static constexpr float kSweepPerSecond = 0.6666667f;
    enum class Effect { LevelUp = 0, SkillUp = 1 };
    enum class Phase { Counting = 0, Marks = 1, BonnouPopup = 2, UchoutenPopup = 3 };

    static ComposeResultLayer* create();

#define LV_COMPOSE_RESULT_FIELD(Type, Name, Init)                  \
    virtual Type get##Name() const { return m_##Name; }           \
    virtual void set##Name(const Type& value) { m_##Name = value; }
#define LV_COMPOSE_RESULT_FIELDS(X)                                                                         \
    X(bool, BonnouLevelup, false) X(bool, UchoutenGet, false) X(bool, BonnouMax, false)                  \
    X(std::string, BaseNo, "") X(int, StartLevel, 1) X(int, ResultLevel, 1) X(int, StartExperience, 0)    \
    X(int, Experience, 0) X(bool, SkillLevelup, false) X(int, PreBonnou, 0) X(int, ResBonnou, 0)          \
    X(int, PreLife, 0) X(int, ResLife, 0) X(int, PreAttack, 0) X(int, ResAttack, 0) X(int, PreDefense, 0) \
    X(int, ResDefense, 0) X(bool, GreatExp, false) X(bool, GreatBonnou, false)                           \
    X(int, PreSkillExtentionNum, 0) X(int, ResSkillExtentionNum, 0)
    LV_COMPOSE_RESULT_FIELDS(LV_COMPOSE_RESULT_FIELD)

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override {}
    void update(float dt) override;

    Phase getPhase() const { return m_phase; }
    int getShownLevel() const { return m_shownLevel; }
    float getProgress() const { return m_progress; }
    // The marks played so far, in order.
    const std::deque<Effect>& getPlayedMarks() const { return m_played; }
    CCFlashPlayer* getAnimation();

    // A bar over a gauge symbol: the base picture, the predicted bar (when predicted >= 0) and the
    // current bar, each scaled across to its fraction. Tags tag, tag + 1, tag + 2 on the player.
    static void drawGauge(CCFlashPlayer* player, int symbol, float current, float predicted, int tag);

protected:
    ComposeResultLayer() = default;
    ~ComposeResultLayer() override;
    void createLayer() override;

private:
    void updateDisplay();
    void updateStatusDisplay();
    void endSweep();
    void queueMark(Effect effect);
    void playNextMark();
    void endMark(CCNode* node);
    void playNextMarkThenGoOn();
    void afterCount();
    void onButton(CCNode* node, void* data);
    void stopCountSound();
    float fractionAt(int level, int experience) const;

#define LV_COMPOSE_RESULT_MEMBER(Type, Name, Init) Type m_##Name = Init;
    LV_COMPOSE_RESULT_FIELDS(LV_COMPOSE_RESULT_MEMBER)

    Phase m_phase = Phase::Counting;
    bool m_counting = false;
    bool m_closing = false;
    int m_shownLevel = 1;
    float m_progress = 0;
    int m_frames = 0;
    int m_countSound = 0;
    std::deque<Effect> m_marks;
    std::deque<Effect> m_played;
    bool m_markRunning = false;
    TouchSpriteGroup* m_group = nullptr;  // a child, tag 200
};
