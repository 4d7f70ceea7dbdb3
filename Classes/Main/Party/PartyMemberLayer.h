#pragma once
// The small popup over the member picker that shows the youkai tapped there (its card in passStr1):
// its face, level ("最大" at the top), life, attack and defence with their bonus, its skill and leader
// skill. Decide closes it with selected 0 (the picker then closes with the choice), the detail button
// opens the youkai's detail popup, the back key cancels (selected -1).
//
// Children by tag: 0 "character_detail_menu", 5 the detail popup; in the animation 202 decide, 203
// detail.

#include "CCArray.h"
#include "PopupLayer.h"

class BlinkLabelManager;
class CCFlashPlayer;

class PartyMemberLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "character_detail_menu";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    enum Tags : int { kTagAnimation = 0, kTagDecide = 202, kTagDetail = 203, kTagFirstLabel = 300 };
    // Symbols of the waiting scene (the detail page's own places).
    enum Symbols : int {
        kSymbolFace = 2, kSymbolLevel = 3, kSymbolLife = 4, kSymbolAttack = 5, kSymbolDefense = 6,
        kSymbolDetail = 18, kSymbolDecide = 20, kSymbolSkill = 22, kSymbolLeaderSkill = 23,
    };

    CREATE_FUNC(PartyMemberLayer)

    virtual BlinkLabelManager* getMgrBlinkLabel() const { return m_blink; }
    virtual void setMgrBlinkLabel(BlinkLabelManager* manager) { m_blink = manager; }
    virtual CCArray* getLblUchoutenValues() const { return m_uchoutenValues; }
    virtual void setLblUchoutenValues(CCArray* labels) { m_uchoutenValues = labels; }

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    CCFlashPlayer* getAnimation();
    bool isWaiting() const { return m_waiting; }

protected:
    PartyMemberLayer() = default;
    ~PartyMemberLayer() override = default;
    void createLayer() override;

private:
    void show(CCFlashPlayer* player);
    void onButton(CCNode* node, void* data);

    CCRefPtr<BlinkLabelManager> m_blink;
    CCRefPtr<CCArray> m_uchoutenValues;
    bool m_waiting = false;
    bool m_detailOpen = false;
};
