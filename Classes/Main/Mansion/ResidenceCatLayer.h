#pragma once
// The mansion's cat (screen 121): it talks when tapped, collects the materials it has gathered (screen
// 122 shows them; a full store leads to 123) and opens the upgrade panel on its own page. The visit's
// record goes back to the mansion with the cat's pose.

#include <string>

#include "CCArray.h"
#include "MainLayer.h"
#include "ResidenceData.h"

class CCFlashPlayer;
class ResidenceStrengthLayer;

class ResidenceCatLayer : public MainLayer {
public:
    static constexpr int kScreen = 121;
    static constexpr int kSceneIn = 3, kSceneWait = 4, kSceneWaitAgain = 5, kSceneOut = 6;
    static constexpr const char* kCatAnimation = "char_neko_S";
    enum Symbols : int { kSymbolCat = 2, kSymbolCollect = 3, kSymbolUpgrade = 4, kSymbolMark = 5, kSymbolSpeech = 6,
                         kSymbolReturn = 8 };
    static constexpr const char* kCollectPicture = "png/button/btn_rgr_x035.png";
    static constexpr const char* kUpgradePicture = "png/button/btn_rgr_x034.png";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr int kMarkScene = 7;
    static constexpr float kSpeechSize = 18;
    enum Tags : int { kTagPlayer = 0, kTagPanel = 1, kTagDialog = 2, kTagCat = 3, kTagCollect = 10, kTagUpgrade = 11,
                      kTagReturn = 12, kTagMark = 13 };
    // The cat's speaking states; its poses in "char_neko_S" are 2 × state (idle) and 2 × state + 1 (speaking).
    enum SpeakStates : int { kSpeakOrdinary = 0, kSpeakTooSoon = 1, kSpeakShy = 2 };
    static constexpr int kTutorialStep = 9;
    static constexpr const char* kTutorialKey = "first_bakeneko";

    static ResidenceCatLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    virtual ResidenceData* getParam() const { return m_param.get(); }
    virtual void setParam(ResidenceData* data) { m_param = data; }
    virtual CCArray* getBtnGroup() const { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }

    void speakBakeneko(bool tooSoon);
    void endSpeakBakeneko();
    void endRequestPickupMaterial(CCObject* reply);

    CCFlashPlayer* getPlayer();
    CCFlashPlayer* getCat();
    const std::string& getSpeech() const { return m_speech; }
    int getSpeakState() const { return m_speakState; }
    int getTaps() const { return m_taps; }
    bool isTapRunning() const { return m_tapRunning; }
    bool isSpeaking() const { return m_speaking; }

protected:
    ResidenceCatLayer() = default;
    ~ResidenceCatLayer() override = default;

private:
    void changeScene(int scene);
    void placeCat(CCFlashPlayer* player);
    void buttonPressed(CCNode* node, void* state);
    void waitEnded(CCNode* node);
    void panelClosed();
    void dialogClose(CCNode* node, void* state);
    void dialogReload(CCNode* node, void* state);
    void dialogClosed();
    void dialogClosedToReload();
    void leave(int screen);
    void setButtonsEnabled(bool enabled);

    CCRefPtr<ResidenceData> m_param;
    CCRefPtr<CCArray> m_buttons;
    std::string m_speech;
    int m_speakState = kSpeakOrdinary;
    bool m_speaking = false;
    bool m_tapRunning = false;
    int m_taps = 0;
    int m_scene = kSceneIn;
};
