#pragma once
// The single gem pull (screen 305): it asks the server for one youkai as it enters the stage, shows its
// soul until a touch or the soul's end, brings the youkai's card in, holds it until a touch and lets it
// go. A youkai new to the picture book then opens its detail; the player goes on to the start screen
// again, or to the summon top when no further pull is possible.

#include <string>

#include "GemGachaCampaignInfo.h"
#include "SummonCard.h"
#include "SummonPullLayer.h"

class CCFlashPlayer;
class ServerObject;

class RareOneSummonEffectLayer : public SummonPullLayer {
public:
    static constexpr int kScreen = 305;
    enum States : int {
        kStateRequesting = 0,
        kStateSoul = 1,
        kStateEntering = 2,
        kStateShown = 3,
        kStateLeaving = 4,
        kStateDetail = 5
    };
    static constexpr int kTagPlayer = 0, kTagTouch = 1, kTagDetail = 2, kTagDialog = 3, kTagTutorial = 4;
    static constexpr int kZDetail = 2, kZDialog = 3, kZTutorial = 4;
    static constexpr int kSoulScene = 1;
    static constexpr int kLessonStep = 14, kLessonNextStep = 15;

    static RareOneSummonEffectLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void onEnter() override;
    void animeIn() override {}
    void endAnimeIn(CCNode* node) override;
    void animeOut() override {}
    void endAnimeOut(CCNode*) override {}
    void onClickKeyBackCallBack() override {}
    void closeFinishCallback(CCNode* node) override;

    virtual void endGoconEnter(CCNode* node);
    virtual GemGachaCampaignInfo* getCampaignInfo() const { return m_campaign.get(); }
    virtual void setCampaignInfo(GemGachaCampaignInfo* campaign) { m_campaign = campaign; }
    virtual const std::string& getCardNo() const { return m_card.cardNo; }
    virtual void setCardNo(const std::string& cardNo) { m_card.cardNo = cardNo; }
    virtual bool getIsNew() const { return m_card.isNew; }
    virtual void setIsNew(bool isNew) { m_card.isNew = isNew; }

    int getState() const { return m_state; }
    const SummonCard& getCard() const { return m_card; }
    // A touch of the full-screen area.
    void button(CCNode* node, void* state);
    void enterExit();
    void endEnterExit(CCNode* node);
    // The screen a finished pull leads to, and the way there.
    virtual int nextScreen() const;
    void gotoSummonLayer();
    void endRequest(CCObject* reply);
    CCFlashPlayer* getPlayer();

protected:
    RareOneSummonEffectLayer() : SummonPullLayer(kTagDialog, kZDialog) {}
    ~RareOneSummonEffectLayer() override = default;
    bool inLesson() const;
    // Sends the pull's request (again after no reply).
    void sendRequest() override;
    // Takes a successful reply into the records and the card; false when it brings no youkai.
    virtual bool takeReply(ServerObject* reply);
    // The soul scene's picture for the card.
    virtual std::string soulPicture() const;
    SummonCard m_card;

private:
    void showSoul();
    void leaveAfterRefusal() override;

    int m_state = kStateRequesting;
    bool m_requested = false;
    CCRefPtr<GemGachaCampaignInfo> m_campaign;
};
