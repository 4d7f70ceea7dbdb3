#pragma once
// The evolution effect: the youkai before evolving comes in, turns into its evolved form (the second
// in scene), idles until a touch or the auto-finish, and goes out. Its scenes of "out_gocon" follow the
// compose souls' one; a touch asks it to finish (it never skips the change itself).
//
// The evolved form is CharacterID (a master id from the server's reply, so it names a file only when it
// is a plain name); the form before is BeforeId.

#include <string>

#include "ComposeEffectLayer.h"

class EvolveEffectLayer : public ComposeEffectLayer {
public:
    static constexpr int kSceneIn = 4, kSceneIn2 = 5, kSceneIdle = 6, kSceneOut = 7;
    // Symbols of the stages: the battle picture and the attribute icon.
    static constexpr int kSymbolBody = 0, kSymbolAttribute = 1;

    static EvolveEffectLayer* create(bool high);

    virtual const std::string& getHighEvolveId() const { return m_highEvolveId; }
    virtual void setHighEvolveId(const std::string& id) { m_highEvolveId = id; }
    virtual const std::string& getBeforeId() const { return m_beforeId; }
    virtual void setBeforeId(const std::string& id) { m_beforeId = id; }
    bool isHigh() const { return m_high; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void replaceSozaiIn(CCFlashPlayer* player) override;
    void replaceSozaiIn2(CCFlashPlayer* player) override;
    void replaceSozaiIdle(CCFlashPlayer* player) override;
    void replaceSozaiOut(CCFlashPlayer* player) override;

    // "png/character/<id>_btl_a.webp", or "" when the id is no plain name.
    static std::string battlePicture(const std::string& characterId);

protected:
    explicit EvolveEffectLayer(bool high);
    ~EvolveEffectLayer() override = default;

private:
    void show(CCFlashPlayer* player, const std::string& characterId);

    bool m_high = false;
    std::string m_highEvolveId;
    std::string m_beforeId;
};
