#pragma once
// What the two gem summons' start screens share (the single pull on 304, the ten pull on 306): the
// summon's picture with its return, start and contents buttons; the start button opens the confirmation
// over it, whose OK leads to the pull's effect screen. The two differ only in their scenes, their start
// symbol, their confirmation and the screen they lead to.

#include "MainLayer.h"

class CCFlashPlayer;
class RareSummonConfirmDialog;

class RareSummonStartLayer : public MainLayer {
public:
    static constexpr const char* kAnimation = "y_gacha_action";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr const char* kStartPicture = "png/button/btn_normal_gacha.png";
    static constexpr const char* kContentsPicture = "png/button/summon_list.png";
    static constexpr int kSymbolReturn = 2;
    static constexpr int kTagPlayer = 0, kTagContents = 2, kTagConfirm = 3, kTagTutorial = 4;
    static constexpr int kZContents = 2, kZConfirm = 3, kZTutorial = 4;
    static constexpr int kReturnPriority = -128, kConfirmPriority = -138;
    static constexpr float kContentsX = 560, kContentsY = 935;
    static constexpr int kLessonStep = 14;
    // The scenes and the start symbol of one kind of pull.
    struct Kind {
        int sceneIn, sceneWait, sceneOutStart, sceneOutReturn;
        int symbolStart;
        int effectScreen;
        bool ten;
    };

    [[nodiscard]] bool init(MainScene* scene) override;
    void onEnter() override;
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;

    // Called by the confirmation once it has closed with OK: header and footer hidden, to the effect screen.
    virtual void goSummon();
    virtual bool getIsStart() const { return m_isStart; }
    const Kind& kind() const { return m_kind; }
    CCFlashPlayer* getPlayer();
    RareSummonConfirmDialog* getConfirm();

    void onReturnButton(CCNode* node, void* state);
    void onStartButton(CCNode* node, void* state);
    void onContentsButton(CCNode* node, void* state);

protected:
    explicit RareSummonStartLayer(const Kind& kind) : m_kind(kind) {}
    ~RareSummonStartLayer() override = default;
    // The confirmation of this kind of pull.
    virtual RareSummonConfirmDialog* createConfirm() = 0;
    bool inLesson() const;

private:
    bool dialogOpen();
    void goBack();

    Kind m_kind;
    bool m_isStart = false;
    bool m_leaving = false;
    // Children of the animation (it holds them); cleared when the wait scene is left.
    TouchSprite* m_returnButton = nullptr;
    TouchSprite* m_startButton = nullptr;
};
