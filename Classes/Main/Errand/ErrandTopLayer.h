#pragma once
// The errand hub (screen 106): the three errand slots, one per errand kind, each idle, running (a youkai
// away until its finish time) or finished (waiting to be collected), and the current errand campaign.
// An idle slot opens the errand's preparation, a running one its progress, a finished one is collected
// (after a warning when materials would pass their caps) and its result plays on its own screen.

#include "CCArray.h"
#include "CCDictionary.h"
#include "ErrandData.h"
#include "ErrandLayer.h"
#include "ErrandTypes.h"

class CCLabelTTF;
class CCMovieClip;

class ErrandTopLayer : public ErrandDialogLayer {
public:
    static constexpr int kScreen = 106;
    enum Scenes : int { kSceneMain = 1, kSceneOutHome = 2, kSceneOut = 3, kSceneIn = 32 };
    static constexpr int kSymbolReturn = 12, kSymbolCampaign = 13;
    static constexpr int kTagDialog = 2, kTagDetail = 3;
    static constexpr int kTagFirstSlot = 100, kTagFirstFace = 200;
    // In a slot button's clip: the value label of a symbol, and the gauge bar.
    static constexpr int kTagValue = 31, kTagGauge = 32;
    static constexpr int kDialogOverflow = 226;
    // Per kind: the holders of its button in the idle, running and finished states, and the button's own
    // scene in each.
    struct Slot {
        ErrandTypes type;
        int holders[3];
        int scenes[3];
    };
    static constexpr Slot kSlots[3] = {
        {ErrandTypes::Near, {4, 7, 10}, {18, 21, 24}},
        {ErrandTypes::Walk, {3, 6, 9}, {19, 22, 25}},
        {ErrandTypes::Far, {2, 5, 8}, {20, 23, 26}},
    };
    // Symbol 0 of a slot button is its clip; these are the clip's symbols.
    static constexpr int kSymbolClip = 0;
    static constexpr int kIdleDuration = 0, kIdleMissing = 1, kIdleLevel = 2, kIdleGauge = 4, kIdlePlate = 5;
    static constexpr int kRunningFace = 1, kRunningRest = 2, kRunningPlate = 4;
    static constexpr int kFinishedFace = 2, kFinishedPlate = 4;
    static constexpr const char* kGauges[4] = {"png/parts/errand_gauge01.png", "png/parts/errand_gauge02.png",
                                               "png/parts/errand_gauge03.png", "png/parts/errand_gauge04.png"};
    static constexpr int kTutorialStep = 11;
    static constexpr const char* kTutorialKey = "first_otsukai1";
    static constexpr int kCampaignFontSize = 20;

    static ErrandTopLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    virtual CCDictionary* getFlaButtons() const { return m_running.get(); }
    virtual void setFlaButtons(CCDictionary* buttons) { m_running = buttons; }
    void closeFinishCallback(CCNode* node) override;

    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void update(float dt) override;

    // The player's slot of that kind; null when there is none.
    static ErrandData* getErrandData(ErrandTypes type);

    // The slot button of a kind on the shown scene, or null.
    CCNode* getSlotButton(ErrandTypes type);
    CCLabelTTF* getCampaignLabel() const { return m_campaign; }
    ErrandData* getSelectedErrand() const { return m_selected.get(); }
    int getNextScreen() const { return m_next; }

    void onReturnButtonCallBack(CCNode* node, void* state);
    void onErrandButtonCallBack(CCNode* node, void* state);
    void onYoukaiIconButtonCallBack(CCNode* node, void* state);

protected:
    ErrandTopLayer() : ErrandDialogLayer(kTagDialog, kSceneIn) {}
    ~ErrandTopLayer() override = default;

private:
    void changeSceneIndex(int scene) override;
    // The button of the slot in its present state, with touch or (the out scenes) as a plain picture.
    void createBtnErrand(ErrandTypes type, bool touchable);
    void showErrandStart(CCMovieClip* clip, ErrandData* slot);
    void showErrandDuring(CCMovieClip* clip, ErrandData* slot, bool face);
    void showErrandEnd(CCMovieClip* clip, ErrandData* slot);
    void displayCondition();
    void finishErrand();
    void endRequestFinishErrand(CCObject* object);
    void leaveFor(int screen);
    void onOverflowOk(CCNode* node, void* state);
    void onRetry(CCNode* node, void* state);
    void dialogClosedToCollect();

    CCRefPtr<CCDictionary> m_running;
    CCRefPtr<ErrandData> m_selected;
    // Held by its symbol in the shown scene; forgotten with the scene.
    CCLabelTTF* m_campaign = nullptr;
    int m_next = 0;
    int m_scene = -1;
};
