#pragma once
// The party pages: the parties side by side, one page each with its nine member slots, which the player
// swipes or turns with the arrows; over them the shown party's name, its cost against the player's limit
// and its leader's skill, and the balloon telling the leader's skill. A tap on a slot (a member or an
// empty one) closes the pages with selected 1, the slot in passInt1 and its card in passStr1 ("" for an
// empty slot); a long press shows the member's detail; a flick takes a member other than the leader out
// at once. Return closes with 0, the disband button asks and closes with 3.
//
// States: 1 idle, 2 disband question open, 5 and 6 a child popup open, 7 closing.
//
// Children by tag: 0 "party_menu" (the frame: header, arrows, return, disband), 4 a chained popup
// (question, notice), 5 the detail popup, 6 the page scroll layer (one "party_menu" page scene per party,
// tagged by party index), 7 the leader-skill balloon.
// Member tips carry the tag 30000 + party index x 10 + slot, empty slots 51 + slot.

#include <string>

#include "PopupLayer.h"

class CCFlashPlayer;
class LeaderSkillBalloon;
class PageScrollLayer;
class PartyMakeLayer;

class PartySelectLayer : public PopupLayer {
public:
    static constexpr const char* kAnimation = "party_menu";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2, kScenePage = 3;
    // The leader-skill balloon's scenes of "party_menu".
    static constexpr int kFukidasiIn = 28, kFukidasiWait = 29, kFukidasiOut = 30;
    static constexpr int kTagAnimation = 0, kTagPages = 6, kTagBalloon = 7;
    static constexpr float kPageWidth = 640, kPageHeight = 1096;
    static constexpr int kTagMemberBase = 30000, kTagFirstEmpty = 51;
    enum ButtonTags : int { kTagReturn = 201, kTagPrev = 202, kTagNext = 203, kTagDisband = 60 };
    // Waiting-scene symbols; a page's slots 0..4 stand on its symbols 1..5 and 5..8 on 7..10.
    enum Symbols : int {
        kSymbolName = 6,
        kSymbolCost = 11,
        kSymbolSkillName = 12,
        kSymbolSkillText = 13,
        kSymbolPrev = 14,
        kSymbolNext = 15,
        kSymbolReturn = 16,
        kSymbolDisband = 17,
    };
    static constexpr int kSlots = 9;
    static int slotSymbol(int slot) { return slot < 5 ? slot + 1 : slot + 2; }

    CREATE_FUNC(PartySelectLayer)
    bool init() override { return initAlphaGray(); }

    virtual int getNowPage() const { return m_nowPage; }
    virtual void setNowPage(int page) { m_nowPage = page; }
    virtual int getBeginPage() const { return m_beginPage; }
    virtual void setBeginPage(int page) { m_beginPage = page; }
    virtual int getSelectPage() const { return m_selectPage; }
    virtual void setSelectPage(int page) { m_selectPage = page; }
    virtual bool getRestart() const { return m_restart; }
    virtual void setRestart(bool restart) { m_restart = restart; }
    virtual bool getInitialAlert() const { return m_initialAlert; }
    virtual void setInitialAlert(bool alert) { m_initialAlert = alert; }
    // A youkai shown as a favourite in the pickers.
    static bool isFavoriteCheck(const std::string& cardNo);
    // Listed at all: owned and in the box (status 0).
    static bool isEnabledCheck(const std::string& cardNo);

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    int getState() const { return m_state; }
    CCFlashPlayer* getAnimation();
    // The page of a party, or null.
    CCFlashPlayer* getPagePlayer(int party);
    PageScrollLayer* getPages();
    LeaderSkillBalloon* getBalloon();
    // The balloon's player (scenes 28 to 30).
    CCFlashPlayer* getFukidashiParts();
    // The shown page's tip of the slot (member or empty), or null.
    CCNode* getSlotTip(int slot);
    // A swipe came to rest on a page (a CCInteger).
    void onPageMoved(CCObject* page);

protected:
    PartySelectLayer() = default;
    ~PartySelectLayer() override = default;
    void createLayer() override;

private:
    void buildPages();
    void showPage();
    // Redraws the shown page's slots, then shows it.
    void redrawPage();
    void getPartyInfo(CCFlashPlayer* player);
    void getPartyTip(CCFlashPlayer* page, int party);
    void createFukidasiSceneIndex();
    void onTip(CCNode* node, void* data);
    void onFlick(CCNode* node, void* data);
    void onButton(CCNode* node, void* data);
    void firstVisit();
    void closeWith(int selected);
    PartyMakeLayer* frame();
    int partyCount() const;

    int m_nowPage = 0;
    int m_beginPage = 0;
    int m_selectPage = 0;
    bool m_restart = false;
    bool m_initialAlert = false;
    int m_state = 1;
    bool m_touchLocked = false;
    bool m_shown = false;
};
