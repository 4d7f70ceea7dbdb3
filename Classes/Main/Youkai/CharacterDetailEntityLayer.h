#pragma once
// The detail page of one youkai, chained by CharacterDetailLayer: the face set, the name and its
// reading, level and experience gauge, the stats with their bonus, the attribute, the skill with its
// uchouten and the leader skill, the description on a page of its own, the bond gauge and the youkai
// sharing the bond (neither for another player's youkai), the voice credit, the particle some youkai
// carry, and the favourite switch, kept on the server. A magnifier opens the whole picture, a speaker
// plays a voice.
//
// Symbols of "character_detail_menu" (scenes 0 in, 1 wait, 2 out) are named below; the switch is a
// scene of "character_detail_parts_list" (15 off, 16 on).

#include <string>
#include <vector>

#include "CCArray.h"
#include "CharacterDetailLayer.h"
#include "TutorialPopup.h"

#include "CCFlashPlayer.h"
class CharacterInfo;
class TouchSprite;

class CharacterDetailEntityLayer : public PopupLayer, public TutorialPopupCloseCheck {
public:
    static constexpr const char* kAnimation = "character_detail_menu";
    static constexpr const char* kPartsAnimation = "character_detail_parts_list";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kSwitchOffScene = 15, kSwitchOnScene = 16;
    // The skill's uchouten panel: scene n of the parts list has n slots (object i + 1 is slot i).
    static constexpr int kUchoutenSlotsMax = 5;
    enum Symbols : int {
        kSymbolFace = 2,
        kSymbolLevel = 3,
        kSymbolLife = 4,
        kSymbolAttack = 5,
        kSymbolDefense = 6,
        kSymbolSpeed = 7,
        kSymbolLuck = 8,
        kSymbolCost = 9,
        kSymbolAttribute = 10,
        kSymbolBondIcons = 11,
        kSymbolBondGauge = 12,
        kSymbolExpGauge = 13,
        kSymbolUchouten = 14,
        kSymbolSub = 15,
        kSymbolName = 16,
        kSymbolVoice = 17,
        kSymbolLoupe = 18,
        kSymbolSpeaker = 19,
        kSymbolReturn = 20,
        kSymbolFavorite = 21,
        kSymbolSkill = 22,
        kSymbolLeaderSkill = 23,
    };
    enum Tags : int {
        kTagPlayer = 0,
        kTagMessage = 3,
        kTagButtons = 200,
        kTagReturn = 201,
        kTagLoupe = 202,
        kTagSpeaker = 203,
        kTagFavorite = 204,
        kTagExpGauge = 300,
        kTagBondGauge = 301,
        kTagParticle = 302,
        kTagView = 7,
        kTagSkillLeft = 207,
        kTagSkillRight = 208,
        kTagHint = 303,
        kTagBondIcons = 304,
        kTagUchouten = 305,
        kTagSkillPages = 310,
        kTagSkillText = 1,
        kTagLeaderSkillText = 2,
    };
    enum States : int { kStateShown = 1, kStateFavoriteRequest = 2, kStateError = 3, kStateVoiceMessage = 5 };
    static constexpr const char* kVoiceMissing =
        "因尚未下載語音檔，無法播放妖怪語音。請至宅邸頁面點選「語音下載」功能，以享受完整戰鬥聲音效果。";
    // The share of a gauge: full at the maximum or over a span of 0, else done / span within 0..1.
    static float gaugeShare(bool atMaximum, int done, int span);

    CREATE_FUNC(CharacterDetailEntityLayer)
    bool init() override;

    virtual const std::string& getCardNo() const { return m_cardNo; }
    virtual void setCardNo(const std::string& cardNo) { m_cardNo = cardNo; }
    virtual MyCharacter* getMyCharacter() const { return m_character; }
    virtual void setMyCharacter(MyCharacter* character) { m_character = character; }
    virtual bool getIsFooterCtrl() const { return m_footerCtrl; }
    virtual void setIsFooterCtrl(bool v) { m_footerCtrl = v; }
    virtual bool getEnableFavoriteChange() const { return m_favoriteChange; }
    virtual void setEnableFavoriteChange(bool v) { m_favoriteChange = v; }
    virtual bool getNewChecIsBookList() const { return m_newCheckBookList; }
    virtual void setNewChecIsBookList(bool v) { m_newCheckBookList = v; }
    virtual bool getAutoDownNewFlag() const { return m_autoDownNew; }
    virtual void setAutoDownNewFlag(bool v) { m_autoDownNew = v; }
    virtual bool getIsFriendCharacter() const { return m_friendCharacter; }
    virtual void setIsFriendCharacter(bool v) { m_friendCharacter = v; }
    virtual bool getIsUchotenIcon() const { return m_uchoutenIcon; }
    virtual void setIsUchotenIcon(bool v) { m_uchoutenIcon = v; }
    virtual CCFlashPlayer* getDetailParts();
    virtual CCFlashPlayer* getDetailPartsList() const { return m_partsList; }
    virtual CCArray* getSkillLayerList() const { return m_skillLayers; }
    virtual CCArray* getLblUchoutenValues() const { return m_uchoutenLabels; }

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    void closeFinishCallback2(CCNode*) override {}

    virtual void responseCallback(CCObject* reply);
    // The youkai shown: the card's, or the one handed over.
    MyCharacter* youkai() const;
    int getState() const { return m_state; }
    // The skill page shown: 0 the skill and leader skill, 1 the description.
    int getSkillPage() const { return m_skillPage; }
    void setSkillPage(int index);
    TouchSprite* getButton(int tag);
    // The scene of the skill's uchouten panel: one slot per uchouten of the skill (at most five), 0 when
    // the youkai has opened none and there is no panel.
    int getUchoutenSceneIndex() const { return m_uchoutenScene; }
    // The ids of the youkai sharing this one's bond (itself not), in the master table's order.
    std::vector<std::string> bondPeers() const;

protected:
    CharacterDetailEntityLayer() = default;
    ~CharacterDetailEntityLayer() override = default;

    void downNewFlag();
    void readParamater();
    CCNode* createSkillLayer(const CharacterInfo* row);
    CCNode* createDescLayer(const CharacterInfo* row);
    void createSkillPages(const CharacterInfo* row);
    // Puts the uchouten panel of the youkai's skill on the skills' page: the icon and value of each
    // uchouten, those not opened yet dimmed.
    void changeUchoutenSkillSceneIndex(CCNode* skillPage);
    void setBondGage();
    // The youkai sharing this one's bond, in the master table's order, as icons across their place.
    virtual void setBondIcon();
    // A peer's icon: its face when the picture book knows it, else the unknown tip.
    static CCNode* bondPeerIcon(const std::string& characterId);
    void updateFavoriteBtn(bool animate);
    void onButtonCallBack(CCNode* node, void* data);
    void onClickBtnFavoriteCallback();
    void onClickSpeakerButton();
    void onClickLoupeButton();
    void comControl(bool favourite);
    void showMessage(const std::string& text, int state);
    void endAnimeOutChild(CCNode* node);

    std::string m_cardNo;
    CCRefPtr<MyCharacter> m_character;
    bool m_footerCtrl = true;
    bool m_favoriteChange = true;
    bool m_newCheckBookList = false;
    bool m_autoDownNew = false;
    bool m_friendCharacter = false;
    bool m_uchoutenIcon = true;
    int m_state = 0;
    int m_skillPage = 0;
    int m_uchoutenScene = 0;
    bool m_wanted = false;
    bool m_out = false;
    CCRefPtr<CCFlashPlayer> m_partsList;
    CCRefPtr<CCArray> m_skillLayers;
    CCRefPtr<CCArray> m_uchoutenLabels;
};
