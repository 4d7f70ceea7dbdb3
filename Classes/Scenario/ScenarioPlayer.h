#pragma once
// The scene that plays one scenario script: the tutorial's four, a quest's prologue or epilogue, a story
// replay's list, or a summon advertisement. It loads and parses the script, then its walker runs the
// statements against this layer, which draws them: background, three stands, name plate, message window,
// emotion marks and screen effects, with the log and skip buttons and a full-screen tap target. At the end
// it hands over to the next scene (onEnd).
//
// Children by tag: 0 background, 1 message window (its clip symbol 1 holds the label, tag 7, on its
// sprite 0), 2 button bar (log, skip), 3 name plate, 4 5 6 the stands left, center, right, 8 the tap
// target, 9 the screen effect, 10 the busy overlay while battle data loads, 11 the log dialog, 12 the
// choice dialog, 100 the error dialog. The two dialogs are this layer's children, so its close check
// hears them.

#include <memory>
#include <string>

#include "CCLayer.h"
#include "PopupLayer.h"
#include "ScenarioStage.h"
#include "ScenarioWalker.h"

class CCFlashPlayer;
class CCLabelTTF;
class CCScene;
class TouchSprite;

class ScenarioPlayer : public CCLayer, public PopupLayerCloseCheck, public ScenarioStage {
public:
    enum ChildTags : int {
        kTagBackground = 0,
        kTagWindow = 1,
        kTagButtons = 2,
        kTagNamePlate = 3,
        kTagStandLeft = 4,
        kTagStandCenter = 5,
        kTagStandRight = 6,
        kTagTapTarget = 8,
        kTagScreenEffect = 9,
        kTagProceed = 10,
        kTagLogDialog = 11,
        kTagChoiceDialog = 12,
        kTagErrorDialog = 100,
    };
    static constexpr int kTagMessageLabel = 7;
    static constexpr int kTagNameLabel = 7;
    static constexpr int kTagEmotion = 13;
    // Symbols: the window's frame and clip, the button bar's two buttons, the name plate.
    static constexpr int kSymbolWindow = 0, kSymbolWindowClip = 1, kSymbolLog = 0, kSymbolSkip = 1, kSymbolPlate = 0;
    static constexpr const char* kLogPicture = "png/adv/btn_log.png";
    static constexpr const char* kSkipPicture = "png/adv/btn_skip.png";
    // The text's box: the window's less this margin on each side; the name's inset on the plate.
    static constexpr float kTextMargin = 20, kNameInset = 12;
    enum EffectScenes : int { kSceneOut = 0, kSceneIn = 1 };
    // The error dialog comes 10 below, at -138.
    static constexpr int kTouchPriority = -128;
    static constexpr float kMessageFontSize = 30;
    static constexpr float kSceneFade = 0.5f;
    static constexpr float kTitleFade = 1.0f;
    static constexpr const char* kFirstMusic = "bgm_02";

    // A new scene with a new player. A script that cannot be read still gives a scene: a player with
    // nothing to play, which ends at once as skip would (logged), so the screen that opened it moves on.
    static CCScene* scene();
    // Null when the script cannot be loaded or parsed.
    static ScenarioPlayer* create();

    // The script this start plays: by tutorial step, else the advertisement's, else the hub's story
    // data's ("" when none can be named).
    static std::string scriptPath(bool* plain);

    // The screen effect's in-scene has played: the first statement runs.
    void onStart(CCNode* node);
    void process();
    // The end begins: the screen effect's out-scene, then onEnd. Once.
    void kickExit();
    void onEnd(CCNode* node);
    void closeFinishCallback(CCNode* node) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // --- touches -----------------------------------------------------------------------------------------
    void onTap(CCNode* node, void* state);
    void onLog(CCNode* node, void* state);
    void onSkip(CCNode* node, void* state);
    // A sound key of the background, a stand or the screen effect: the effect of that number.
    void onSoundKey(CCNode* node, void* number);

    const ScenarioWalker& getWalker() const { return *m_walker; }
    const std::string& getScriptName() const { return m_scriptName; }
    bool isEnding() const { return m_ending; }
    CCLabelTTF* getMessageLabel() const;
    CCFlashPlayer* getStand(int tag) const;

    // --- the stage ---------------------------------------------------------------------------------------
    void showName(const std::string& name, const std::string& pos) override;
    void hideWindow() override;
    void showEmptyWindow() override;
    void setStand(const std::string& picture, int positions) override;
    void playSe(const std::string& file) override;
    void setSepia(bool on) override;
    void setPlayRate(float rate) override;
    void setEmotion(const std::string& id, const std::string& effect, bool visible, float scale,
                    float rotation) override;
    float fadeToBgm(const std::string& file) override;
    float fadeOutBgm() override;
    float changeBackground(const std::string& picture) override;
    float playStandEffect(int positions, const std::string& effect, int count, float seconds) override;
    float scaleStands(int positions, float scale, float seconds) override;
    float playWholeEffect(const std::string& effect, int count) override;
    float playScreenEffect(const std::string& effect, int count) override;
    void showMessage(const std::string& text, bool waitForTap) override;
    void openChoice(const std::string& yes, const std::string& no) override;
    void choiceClosed() override;
    void finish() override;

protected:
    ScenarioPlayer();
    ~ScenarioPlayer() override;
    // Without requireScript, a script that cannot be read leaves the player with nothing to play.
    [[nodiscard]] bool init(bool requireScript);
    using CCLayer::init;

private:
    static ScenarioPlayer* make(bool requireScript);
    bool loadScript();
    void build();
    CCFlashPlayer* addAnimation(const char* name, int tag, int z);
    void setButtonsEnabled(bool enabled);
    void setTapTargetEnabled(bool enabled);
    void startFirstMusic();
    void playMusicAfterFade();
    // The next scene, entered with a cross-fade.
    void changeScene(CCScene* next, float fade);
    void saveAndSendStep(int step);
    void requestBattleData();
    void endRequestBattleData(CCObject* reply);
    void onErrorDialogOk(CCNode* node, void* state);
    void onErrorDialogClosed();
    // The stands of the positions, as their tags.
    template <class F>
    void forStands(int positions, F f);

    std::unique_ptr<ScenarioWalker> m_walker;
    std::string m_scriptName;
    std::string m_pendingMusic;
    float m_playRate = 1;
    bool m_started = false;
    bool m_ending = false;
    bool m_ended = false;
    bool m_retry = false;
    bool m_effectPending = false;
};
