#pragma once
// What the two gem summons' confirmations share: the player's gems and the pulls they pay for (with a
// price campaign, its price, its pulls left and the youkai per pull), OK and cancel. Both buttons play the
// out scene; once it has ended, OK asks the start screen to summon, and the dialog removes itself.

#include "CCLayer.h"
#include "GemGachaCampaignInfo.h"

class CCFlashPlayer;
class RareSummonStartLayer;
class TouchSprite;

class RareSummonConfirmDialog : public CCLayer {
public:
    static constexpr const char* kAnimation = "y_gacha_menu";
    static constexpr const char* kOkPicture = "png/button/btn_rgr_l039.png";
    static constexpr const char* kCancelPicture = "png/button/btn_rgr_l001.png";
    enum Symbols : int {
        kSymbolCancel = 3,
        kSymbolOk = 4,
        kSymbolGems = 6,
        kSymbolPrice = 7,
        kSymbolCampaignPrice = 9,
        kSymbolCampaignRest = 10,
        kSymbolCampaignAffordable = 11
    };
    static constexpr int kTagPlayer = 0, kTagTutorial = 4;
    // The scenes of one kind, plain and with a campaign.
    struct Scenes {
        int in, shown, out;
    };
    struct Kind {
        Scenes plain, campaign;
        int symbolAffordable;  // without a campaign
        int normalPrice;
        int youkaiPerPull;
    };

    [[nodiscard]] virtual bool init(int touchPriority);
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

    virtual bool getIsOK() const { return m_isOk; }
    virtual void setIsOK(bool ok) { m_isOk = ok; }
    virtual GemGachaCampaignInfo* getCampaignInfo() const { return m_campaign.get(); }
    virtual void setCampaignInfo(GemGachaCampaignInfo* campaign) { m_campaign = campaign; }

    // Whether the dialog runs under a campaign (never in the summon lesson).
    bool isCampaign() const;
    void animeIn();
    void endAnimeIn(CCNode* node);
    void animeOut();
    void endAnimeOut(CCNode* node);
    void onOk(CCNode* node, void* state);
    void onCancel(CCNode* node, void* state);
    CCFlashPlayer* getPlayer();

protected:
    explicit RareSummonConfirmDialog(const Kind& kind) : m_kind(kind) {}
    ~RareSummonConfirmDialog() override = default;

private:
    const Scenes& scenes() const { return isCampaign() ? m_kind.campaign : m_kind.plain; }
    bool inLesson() const;
    void fillShown(CCFlashPlayer* player);

    Kind m_kind;
    bool m_isOk = false;
    bool m_answered = false;
    CCRefPtr<GemGachaCampaignInfo> m_campaign;
    TouchSprite* m_ok = nullptr;
    TouchSprite* m_cancel = nullptr;
};
