#pragma once
// The party choice (screen 205), the last step before a fight: the player's usable parties one page each,
// the nine places and the chosen helper as a tenth, the party's cost, the quest's conditions. The start
// button sends the quest start; once it succeeds the battle set-up is in the hub and the scene changes,
// to the prologue when one must play first, otherwise straight into the battle.

#include <string>

#include "CCArray.h"
#include "CCDictionary.h"
#include "MainLayer.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "PopupLayer.h"

class CCFlashPlayer;
class LeaderSkillBalloon;
class PageScrollLayer;
class ScenarioData;

class QuestPartyLayer : public MainLayer, public PopupLayerCloseCheck {
public:
    static constexpr int kScreen = 205;
    static constexpr const char* kAnimation = "quest_menu";
    static constexpr const char* kPageAnimation = "quest_parts_list";
    enum QuestKinds : int { kKindNormal = 0, kKindSpecial = 1, kKindBond = 2, kKindNone = -1 };
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2, kPageScene = 5;
    static constexpr int kTagPlayer = 0, kTagPages = 1, kTagMarker = 9, kTagName = 10, kTagNameLabel = 11,
                         kTagConditions = 12, kTagInvalid = 13, kTagProceed = 17, kTagDialog = 18;
    static constexpr int kTagBack = 2, kTagStart = 3, kTagLeftArrow = 5, kTagRightArrow = 6, kTagLeftSelector = 7,
                         kTagRightSelector = 8;
    static constexpr int kZPages = 1, kZMoved = 2, kZProceed = 8, kZDialog = 9;
    static constexpr int kSymbolBack = 3, kSymbolStart = 16, kSymbolLeftArrow = 4, kSymbolRightArrow = 5,
                         kSymbolLeftSelector = 7, kSymbolRightSelector = 8, kSymbolFirstMarker = 9, kSymbolName = 17,
                         kSymbolCost = 19, kSymbolMaxCost = 20, kSymbolConditions = 22, kSymbolInvalid = 23;
    static constexpr int kConditionText = 0, kConditionStage = 1;
    // The page symbols of the places in party order: five in front, four behind, then the helper.
    static constexpr int kPlaceSymbols[10] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 6};
    static constexpr int kFaceLevelTag = 201, kFaceBonusTag = 202, kFaceLeaderMark = 6, kFaceFailedMark = 18;
    static constexpr int kFaceFirstStat = 20, kFaceFirstMoved = 19, kFaceLastMoved = 24, kFaceFirstMovedTag = 1001,
                         kFaceFirstStatTag = 1101;
    static constexpr int kCostOverCondition = 5;
    static constexpr float kPageWidth = 640, kPageHeight = 1096, kFrontLift = 8;
    static constexpr const char* kStartPicture = "png/button/btn_rgr_x019.png";
    static constexpr const char* kStartOffPicture = "png/button/btn_rgr_x019d.png";
    static constexpr const char* kMarkerPicture = "png/party/selector_i_on.png";
    static constexpr const char* kHelperLeaderPicture = "png/party/leader_B.png";
    static constexpr int kHelperScreen = 203;
    // The leader-skill balloon: held up while the menu's button object of that index (from 0) is pressed.
    static constexpr const char* kBalloonAnimation = "character_detail_menu";
    static constexpr int kBalloonButton = 21, kBalloonIn = 12, kBalloonWait = 14, kBalloonOut = 15;
    static constexpr int kTagBalloon = 16, kZBalloon = 5;
    static constexpr int kStartJingle = 1;

    static QuestPartyLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void onExit() override;
    void closeFinishCallback(CCNode* node) override;

    void prepareGetQuestInfo();
    void requestGetQuestInfo();
    void endRequestGetQuestInfo(CCObject* reply);
    // A new party of the party's id: a copy (id and card number) of each place, then the helper place.
    MyParty* createBattleParty(MyParty* party);
    ScenarioData* getScenarioData();
    // 2 below the base value, 6 above, 0 equal.
    static int getParamBMFontColor(int base, int shown);
    // Which quest the hub holds a chosen detail of (normal before special before bond), and its detail id.
    static QuestKinds questKind(std::string* detailId);

    void onButtonCallBack(CCNode* node, void* state);
    void onPageMoved(CCObject* page);
    void onMenuButtonPressed(CCObject* button);
    void onMenuButtonReleased(CCObject* button);
    void onDialogRetry(CCNode* node, void* state);
    void onDialogClose(CCNode* node, void* state);
    void onDialogClosed();

    int getQuestKind() const { return m_kind; }
    const std::string& getDetailId() const { return m_detailId; }
    int getPageIndex() const { return m_page; }
    CCArray* getParties() const { return m_parties.get(); }
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    CCArray* getInvalidParty() const { return m_invalid.get(); }
    CCArray* getCostOverParty() const { return m_costOver.get(); }
    // Party id to that page's face sets.
    CCDictionary* getFaceSetDict() const { return m_faceSets.get(); }
    MyPartyDetail* getHelperPartyDetail() const { return m_helperPlace.get(); }
    CCFlashPlayer* getPlayer();
    TouchSprite* getButton(int tag);
    LeaderSkillBalloon* getBalloon();
    // Shows a page (the paging and start buttons follow it).
    void setPage(int page, bool animated);

protected:
    QuestPartyLayer() = default;
    ~QuestPartyLayer() override = default;

private:
    void createPageLayer();
    CCFlashPlayer* createPartyPlayer(MyParty* party);
    void createButtons();
    void createConditions();
    void updatePageContents();
    void setButtonsEnabled(bool enabled);
    bool isInvalid(MyParty* party) const;
    bool dialogOpen();
    bool isBalloonButton(CCObject* button);
    // The stats on every page's faces show only while the leader skills are held up.
    void setStatsVisible(bool visible);

    QuestKinds m_kind = kKindNone;
    std::string m_detailId;
    std::string m_specialQuestId;
    int m_page = 0;
    bool m_starting = false;
    bool m_waiting = false;
    CCRefPtr<CCArray> m_parties;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_invalid;
    CCRefPtr<CCArray> m_costOver;
    CCRefPtr<CCArray> m_levelLabels;
    CCRefPtr<CCArray> m_bonusLabels;
    CCRefPtr<CCDictionary> m_faceSets;
    CCRefPtr<MyPartyDetail> m_helperPlace;
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    // The page layer holds them.
    PageScrollLayer* m_pages = nullptr;
};
