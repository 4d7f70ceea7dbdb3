#pragma once
// The compose confirmation: the chosen base with up to ten material slots and a preview of the outcome.
// A slot (or the guide panel while nothing is chosen) opens the material picker; the compose button asks
// the warnings in their fixed order, sends the compose, applies the reply to the player's records at
// once, and plays the soul effect and then the result. The change-base button closes it with selected
// 0 (the materials are kept), return and the back key with -1.
//
// Steps: 0 idle; 1 material picker open; 2 rarity or no-material popup; 3 carry-over list; 4 over 108;
// 5 loss list; 6 skill list; 7 party members; 8 request in flight; 9 error popup; 10 effect playing;
// 11 result shown; 12 detail popup; 13 closing.
//
// Children by tag: 0 "synthesis_menu", 4 a chained popup (warnings, busy overlay, effect, result), 5 the
// material picker or the detail popup, 200 the button group (inside the animation).

#include <deque>
#include <string>
#include <vector>

#include "ComposeRules.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class ServerObject;
class TouchSpriteGroup;

class ComposeConfirmLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "synthesis_menu";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kTagAnimation = 0, kTagGroup = 200;
    // The base greets the player with one of these voices as the effect ends.
    static constexpr int kEffectVoices[2] = {15, 16};
    enum ButtonTags : int { kTagReturn = 201, kTagChangeBase = 202, kTagCompose = 203 };
    static constexpr int kTagFirstSlot = 21;
    // Symbols of the waiting scene.
    enum Symbols : int {
        kSymbolGain = 0,
        kSymbolExperience = 1,
        kSymbolLevel = 2,
        kSymbolStatus = 3,  // a clip: gains of defence, attack, life on 3, 4, 5; the values on 6, 7, 8
        kSymbolBase = 4,
        kSymbolReturn = 5,
        kSymbolGauge = 6,
        kSymbolChangeBase = 7,
        kSymbolCompose = 8,
        kSymbolGuide = 10,
        kSymbolHidden = 14,
        kSymbolMax = 15,
        kSymbolFirstSlot = 16,
    };
    enum class Step : int {
        Idle = 0, Picker = 1, Notice = 2, CarryOver = 3, Over108 = 4, Loss = 5, SkillLoss = 6, Party = 7,
        Sending = 8, Error = 9, Effect = 10, Result = 11, Detail = 12, Closing = 13,
    };

    static ComposeConfirmLayer* create();

    virtual CCArray* getBOklist() const;
    virtual void setBOklist(CCArray* list);
    virtual CCArray* getBNglist() const;
    virtual void setBNglist(CCArray* list);
    virtual void responseCallback(CCObject* reply);
    virtual const std::string& getBaseNo() const { return m_baseNo; }
    virtual void setBaseNo(const std::string& id) { m_baseNo = id; }
    virtual CCArray* getUsedList() const;
    virtual void setUsedList(CCArray* list);
    virtual CCArray* getSozaiList() const;
    virtual void setSozaiList(CCArray* list);
    virtual CCArray* getSkillNglist() const;
    virtual void setSkillNglist(CCArray* list);

    // The bonnou check of the list (also the material picker's preview): fills the carry-over and loss
    // lists and answers whether there is something to warn about.
    bool checkBonnouMax(CCArray* list);
    int getBonnouTotal() const { return m_bonnou.total; }
    static int getBonnouOffset(bool withCarry, const std::string& baseId, const std::string& materialId);

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;

    Step getStep() const { return m_step; }
    const std::vector<std::string>& getMaterials() const { return m_materials; }
    CCFlashPlayer* getAnimation();

protected:
    ComposeConfirmLayer() = default;
    ~ComposeConfirmLayer() override = default;
    void createLayer() override;

private:
    void updateDisplay();
    void placeGuide();
    void openPicker(int slot);
    void openDetail(int slot);
    void onButton(CCNode* node, void* data);
    void onSlot(CCNode* node, void* data);
    void onGuide(CCObject* sender);
    void askCompose();
    void askNext();
    void ask(compose::Warning warning);
    void comControl();
    void updateForResult();
    void openResult();
    void backToIdle();
    void closeWith(int selected, bool cancel);

    std::string m_baseNo;
    std::vector<std::string> m_materials;
    CCRefPtr<CCArray> m_usedList;
    CCRefPtr<CCArray> m_okList, m_ngList, m_skillList;
    compose::BonnouCheck m_bonnou;
    std::deque<compose::Warning> m_pending;
    Step m_step = Step::Idle;
    bool m_locked = false;
    int m_touchedSlot = -1;
    TouchSpriteGroup* m_group = nullptr;  // inside the animation

    // What the result shows, from before the request and from the reply.
    struct Stats {
        int bonnou = 0, life = 0, attack = 0, defense = 0, uchouten = 0;
    };
    Stats m_before, m_after;
    int m_startLevel = 1, m_startExperience = 0;
    int m_level = 1, m_experience = 0, m_skillLevel = 1, m_uchouten = 0, m_uchoutenGained = 0;
    bool m_great = false, m_skillUp = false, m_greatBonnou = false;
    std::vector<std::string> m_sent;
};
