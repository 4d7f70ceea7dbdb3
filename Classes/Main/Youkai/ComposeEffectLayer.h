#pragma once
// The effect popup that presents a youkai with a card animation. So far only the life the acquired
// youkai's card effect leans on: the owner sets it up and opens it; it plays its first in scene, its
// second in scene when it has one, then idles until a tap, plays its out scene when it has one and tells
// its owner through the close check. On reaching each of the in, second in and idle scenes it hands the
// animation to the matching replace operation, which subclasses fill. The composing screens' own effect
// comes with the youkai screens.
//
// Children by tag: 0 the animation (built by the subclass's createLayer).

#include <string>

#include "PopupLayer.h"

class CCFlashPlayer;

class ComposeEffectLayer : public PopupLayer {
public:
    static constexpr int kTagAnimation = 0;
    static constexpr int kNoScene = -1;
    // Where the popup is in its life.
    enum class Stage { Closed, In, In2, Idle, Out, Finished };

    CREATE_FUNC(ComposeEffectLayer)
    bool init() override;

    virtual void setMode(int mode) { m_mode = mode; }
    virtual int getMode() const { return m_mode; }
    virtual void setSozaiCount(int count) { m_sozaiCount = count; }
    virtual int getSozaiCount() const { return m_sozaiCount; }
    virtual void setAttribute(int attribute) { m_attribute = attribute; }
    virtual int getAttribute() const { return m_attribute; }
    virtual void setReality(int rarity) { m_rarity = rarity; }
    virtual int getReality() const { return m_rarity; }
    virtual void setBeforeTex(const std::string& file) { m_beforeTex = file; }
    virtual const std::string& getBeforeTex() const { return m_beforeTex; }
    virtual void setAfterTex(const std::string& file) { m_afterTex = file; }
    virtual const std::string& getAfterTex() const { return m_afterTex; }
    virtual void setFullname(const std::string& name) { m_fullname = name; }
    virtual const std::string& getFullname() const { return m_fullname; }
    virtual void setKanaName(const std::string& name) { m_kanaName = name; }
    virtual const std::string& getKanaName() const { return m_kanaName; }
    virtual void setCharacterID(const std::string& id) { m_characterId = id; }
    virtual const std::string& getCharacterID() const { return m_characterId; }
    // The sound effect played as the popup opens; 0 plays none.
    virtual void setStartSE(int effect) { m_startSE = effect; }
    virtual int getStartSE() const { return m_startSE; }

    void animeIn() override;
    void animeOut() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    Stage getStage() const { return m_stage; }
    CCFlashPlayer* getAnimation();

    // Called with the animation as it reaches the in, second in and idle scenes.
    virtual void replaceSozaiIn(CCFlashPlayer*) {}
    virtual void replaceSozaiIn2(CCFlashPlayer*) {}
    virtual void replaceSozaiIdle(CCFlashPlayer*) {}

protected:
    ComposeEffectLayer() = default;
    ~ComposeEffectLayer() override = default;

    // The scenes of the life (kNoScene: the step is left out) and the symbols the before texture fills
    // in the in scene and the after texture in the second in and idle scenes (-1: none).
    int m_inScene = 0;
    int m_in2Scene = 1;
    int m_idleScene = 2;
    int m_outScene = 3;
    int m_beforeTexSymbols[2] = {-1, -1};
    int m_after2TexSymbols[2] = {-1, -1};
    int m_afterTexSymbols[2] = {-1, -1};

    int m_mode = 0;
    int m_sozaiCount = 0;
    int m_attribute = 0;
    int m_rarity = 0;
    std::string m_beforeTex;
    std::string m_afterTex;
    std::string m_fullname;
    std::string m_kanaName;
    std::string m_characterId;
    int m_startSE = 0;

private:
    void endIn(CCNode* node);
    void endIn2(CCNode* node);
    void endOut(CCNode* node);
    void enterIdle();
    void finish();

    Stage m_stage = Stage::Closed;
};
