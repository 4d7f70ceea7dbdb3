#pragma once
// The effect popup that plays a youkai's soul animation: the composing souls flying into the base, and
// the life the evolution effect and the acquired youkai's card effect stand on. The opener sets it up
// and chains it; it plays its in scene, its second in scene when it has one, idles when it has an idle
// scene, plays its out scene when it has one and tells its opener once through the close check. On
// reaching each stage it hands the animation to the matching replace operation, which subclasses fill.
//
// A finish (goFinish, or the auto-finish after AutoFinishTime seconds) asked while a scene comes in
// waits for it to end; asked while idling it closes. A touch skips the whole effect at once, unless a
// subclass takes touches itself. Once closing has begun nothing starts it again.
//
// Children by tag: 0 the animation (built by createLayer).

#include <string>

#include "PopupLayer.h"

class CCFlashPlayer;

class ComposeEffectLayer : public PopupLayer {
public:
    static constexpr int kTagAnimation = 0;
    static constexpr int kNoScene = -1;
    static constexpr const char* kAnimation = "out_gocon";
    // The compose souls: one symbol per material position, and the great-success symbols.
    static constexpr int kSoulSymbols[10] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    static constexpr int kGreatSymbols[4] = {31, 32, 33, 34};
    // Where the popup is in its life. Play phases by number: 0 in, 1 second in, 2 finish asked while
    // coming in, 3 idle, 4 out, 5 ended.
    enum class Stage { Closed, In, In2, Idle, Out, Finished };

    static ComposeEffectLayer* create();
    bool init() override;

    virtual void setMode(int mode) { m_mode = mode; }
    virtual int getMode() const { return m_mode; }
    virtual void setSozaiCount(int count) { m_sozaiCount = count; }
    virtual int getSozaiCount() const { return m_sozaiCount; }
    virtual void setSRarity(unsigned flags) { m_sRarity = flags; }
    virtual unsigned getSRarity() const { return m_sRarity; }
    virtual void setSBonus(unsigned flags) { m_sBonus = flags; }
    virtual unsigned getSBonus() const { return m_sBonus; }
    virtual void setBeforeTex(const std::string& file) { m_beforeTex = file; }
    virtual const std::string& getBeforeTex() const { return m_beforeTex; }
    virtual void setAfterTex(const std::string& file) { m_afterTex = file; }
    virtual const std::string& getAfterTex() const { return m_afterTex; }
    virtual void setCharacterID(const std::string& id) { m_characterId = id; }
    virtual const std::string& getCharacterID() const { return m_characterId; }
    virtual void setVoiceSubID(int voice) { m_voiceSubId = voice; }
    virtual int getVoiceSubID() const { return m_voiceSubId; }
    virtual void setAttribute(int attribute) { m_attribute = attribute; }
    virtual int getAttribute() const { return m_attribute; }
    virtual void setReality(int rarity) { m_rarity = rarity; }
    virtual int getReality() const { return m_rarity; }
    virtual void setFullname(const std::string& name) { m_fullname = name; }
    virtual const std::string& getFullname() const { return m_fullname; }
    virtual void setKanaName(const std::string& name) { m_kanaName = name; }
    virtual const std::string& getKanaName() const { return m_kanaName; }
    // Seconds after opening at which the effect finishes by itself; below 0 never.
    virtual void setAutoFinishTime(int seconds) { m_autoFinishTime = seconds; }
    virtual int getAutoFinishTime() const { return m_autoFinishTime; }
    // The sound effect played as the popup opens; 0 plays none.
    virtual void setStartSE(int effect) { m_startSE = effect; }
    virtual int getStartSE() const { return m_startSE; }
    virtual void goFinish();

    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override {}
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void onEnter() override;
    void onExit() override;
    Stage getStage() const { return m_stage; }
    int getPhase() const;
    CCFlashPlayer* getAnimation();

    // Called with the animation as it reaches the in, second in, idle and out scenes.
    virtual void replaceSozaiIn(CCFlashPlayer* player);
    virtual void replaceSozaiIn2(CCFlashPlayer*) {}
    virtual void replaceSozaiIdle(CCFlashPlayer*) {}
    virtual void replaceSozaiOut(CCFlashPlayer*) {}

protected:
    ComposeEffectLayer() = default;
    ~ComposeEffectLayer() override = default;
    void createLayer() override;
    virtual void createFirstLayer() {}
    virtual void animeIn2();
    virtual void animeIdle();
    // Skips to the end at once, as a touch does.
    void skip();

    // The scenes of the life (kNoScene: the step is left out) and the symbols the before texture fills
    // in the in scene and the after texture in the second in and idle scenes (-1: none).
    int m_inScene = 0;
    int m_in2Scene = kNoScene;
    int m_idleScene = kNoScene;
    int m_outScene = kNoScene;
    int m_beforeTexSymbols[2] = {6, -1};
    int m_after2TexSymbols[2] = {-1, -1};
    int m_afterTexSymbols[2] = {-1, -1};

    int m_mode = 0;
    int m_sozaiCount = 0;
    unsigned m_sRarity = 0;
    unsigned m_sBonus = 0;
    int m_attribute = 1;
    int m_rarity = 1;
    std::string m_beforeTex;
    std::string m_afterTex;
    std::string m_fullname;
    std::string m_kanaName;
    std::string m_characterId;
    int m_voiceSubId = -1;
    int m_autoFinishTime = -1;
    int m_startSE = 2;

private:
    void endStage(CCNode* node);
    void endOut(CCNode* node);
    void autoFinish(float);
    void playVoiceOnce();
    void finish();

    Stage m_stage = Stage::Closed;
    bool m_finishAsked = false;
};
