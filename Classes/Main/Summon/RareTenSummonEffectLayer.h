#pragma once
// The ten pull (screen 307), which brings eleven youkai: it asks the server as it enters the stage,
// shows the eleven souls, lays them out and opens them one by one, a card for each youkai that is new,
// rare or the eleventh; then the player's gems, each soul's detail on a touch, and the return.

#include <string>
#include <vector>

#include "GemGachaCampaignInfo.h"
#include "SummonCard.h"
#include "SummonPullLayer.h"

class CCFlashPlayer;
class RareTenSoulParts;
class ServerObject;

class RareTenSummonEffectLayer : public SummonPullLayer {
public:
    static constexpr int kScreen = 307;
    // One drawn youkai.
    using CardData = SummonCard;
    enum States : int { kStateRequesting = 0, kStateSouls = 1, kStateOpening = 2 };
    static constexpr int kDraws = 11;
    static constexpr int kTagPlayer = 0, kTagFirstSoul = 1, kTagFirstSoulTouch = 12, kTagTouch = 23, kTagDetail = 24,
                         kTagDialog = 25;
    static constexpr int kZSoul = 1, kZSoulTouch = 2, kZTouch = 3, kZDetail = 4, kZDialog = 5;
    static constexpr int kSoulsScene = 2;
    static constexpr int kSceneAcquired = 14, kSceneAcquiredIn = 16, kSceneStoneIn = 17, kSceneStoneShown = 18,
                         kSceneOut = 19;
    // The places of souls 1 .. 11 in the acquired scenes.
    static constexpr int kSoulPlaces[kDraws] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 14};
    static constexpr int kSymbolGems = 11, kSymbolReturn = 13;
    static constexpr float kSoulTouchSize = 112;
    static constexpr float kNextDelay = 0.5f;
    static constexpr int kDialogPriority = -138;

    static RareTenSummonEffectLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void onEnter() override;
    void animeIn() override {}
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode*) override {}
    void onClickKeyBackCallBack() override;
    void closeFinishCallback(CCNode* node) override;

    virtual GemGachaCampaignInfo* getCampaignInfo() const { return m_campaign.get(); }
    virtual void setCampaignInfo(GemGachaCampaignInfo* campaign) { m_campaign = campaign; }
    virtual void endAcquiredIn(CCNode* node);
    virtual void endAcquiredStoneIn(CCNode* node);

    const std::vector<CardData>& getCards() const { return m_cards; }
    int getIndex() const { return m_index; }
    int getState() const { return m_state; }
    RareTenSoulParts* getSoul(int index);
    CCFlashPlayer* getPlayer();

    void goNext();
    void openCharacterDialog();
    void kick(int index);
    void button(CCNode* node, void* state);
    void buttonChara(CCNode* node, void* state);
    void onReturnButton(CCNode* node, void* state);
    void endRequest(CCObject* reply);
    void onSound(CCNode* node, void* number);
    int nextScreen() const;

protected:
    RareTenSummonEffectLayer() : SummonPullLayer(kTagDialog, kZDialog) {}
    ~RareTenSummonEffectLayer() override = default;

private:
    void sendRequest() override;
    void leaveAfterRefusal() override;
    bool takeReply(ServerObject* reply);
    void showSouls();
    void goNextLater(float dt);
    void putGems();
    void leave();

    std::vector<CardData> m_cards;
    int m_index = -1;
    int m_state = kStateRequesting;
    bool m_requested = false;
    CCRefPtr<GemGachaCampaignInfo> m_campaign;
    // A child of the animation (it holds it); null until the souls have all opened.
    TouchSprite* m_returnButton = nullptr;
};
