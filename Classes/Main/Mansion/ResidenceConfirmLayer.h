#pragma once
// The question before an upgrade is sent: upgrade or cancel, with the cat's own text on its page.

#include "CCArray.h"
#include "CCLayer.h"
#include "MansionIds.h"

class CCFlashPlayer;

class ResidenceConfirmLayer : public CCLayer {
public:
    static constexpr int kSceneIn = 17, kSceneWait = 18, kSceneOut = 19;
    static constexpr int kSymbolCancel = 2, kSymbolStrength = 3, kSymbolCatText = 4, kSymbolOtherText = 5;
    enum ButtonTags : int { kTagStrength = 1, kTagCancel = 2 };

    static ResidenceConfirmLayer* create(CCNode* parent, MansionIds building);
    [[nodiscard]] bool init(CCNode* parent, MansionIds building);

    // Not retained: the parent owns the confirmation.
    void addStrengthButtonHandler(CCObject* target, SEL_CallFunc handler);
    void addCancelButtonHandler(CCObject* target, SEL_CallFunc handler);
    void animeIn();
    void animeOut();
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    virtual CCArray* getBtnGroup() const { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    CCFlashPlayer* getPlayer();

protected:
    ResidenceConfirmLayer() = default;
    ~ResidenceConfirmLayer() override = default;

private:
    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode* node);
    void buttonPressed(CCNode* node, void* state);

    CCNode* m_parent = nullptr;
    MansionIds m_building = kMansionMainHouse;
    CCObject* m_strengthTarget = nullptr;
    SEL_CallFunc m_strengthHandler = nullptr;
    CCObject* m_cancelTarget = nullptr;
    SEL_CallFunc m_cancelHandler = nullptr;
    CCRefPtr<CCArray> m_buttons;
    bool m_closing = false;
};
