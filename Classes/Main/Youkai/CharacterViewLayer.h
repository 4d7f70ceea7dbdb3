/*
 * Keeps what the opener hands over, two button arrays, a flag and two texture names, until animeIn
 * reads the names. The opener therefore sets the textures between create and animeIn; a later
 * change does not alter the picture already shown.
 */
#pragma once
// The whole picture of a youkai over its detail page; a touch anywhere takes it away again.

#include <string>

#include "CCArray.h"
#include "PopupLayer.h"

class CharacterViewLayer : public PopupLayer {
public:
    CREATE_FUNC(CharacterViewLayer)
    bool init() override;

    virtual CCArray* getButtons() const { return m_buttons; }
    virtual void setButtons(CCArray* v) { m_buttons = v; }
    virtual CCArray* getMngButtons() const { return m_mngButtons; }
    virtual void setMngButtons(CCArray* v) { m_mngButtons = v; }
    virtual bool getFromDetailEntitiyLayer() const { return m_fromDetail; }
    virtual void setFromDetailEntitiyLayer(bool v) { m_fromDetail = v; }
    virtual const std::string& getFullTexture() const { return m_full; }
    virtual void setFullTexture(const std::string& v) { m_full = v; }
    virtual const std::string& getBodyTexture() const { return m_body; }
    virtual void setBodyTexture(const std::string& v) { m_body = v; }

    void animeIn() override;
    void animeOut() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    // No cancel sound here, unlike a touch; animeOut itself ignores a second call.
    void onClickKeyBackCallBack() override { animeOut(); }

protected:
    CharacterViewLayer() = default;
    ~CharacterViewLayer() override = default;

private:
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_mngButtons;
    bool m_fromDetail = false;
    std::string m_full, m_body;
    // Turns true in animeOut and is not set back, so one layer closes only once.
    bool m_out = false;
};
