#pragma once
// A running errand (screen 108): the youkai away, the time left and what it would cost in stamina to
// end the errand now. The screen goes back to the hub by itself once the errand is over.

#include "ErrandData.h"
#include "ErrandLayer.h"

class CCLabelBMFont;
class CCMovieClip;

class ErrandDuringLayer : public ErrandDialogLayer {
public:
    static constexpr int kScreen = 108;
    enum Scenes : int { kSceneIn = 7, kSceneMain = 8, kSceneOut = 9 };
    static constexpr int kSymbolReturn = 3, kSymbolYoukai = 4, kSymbolButtons = 5, kSymbolLevel = 7;
    // In the youkai clip.
    static constexpr int kYoukaiFace = 0, kYoukaiRest = 1, kYoukaiSecondMaterial = 2, kYoukaiFirstMaterial = 3;
    // In the button clip.
    static constexpr int kButtonCost = 0, kButtonShortcut = 1;
    static constexpr int kTagShop = 6, kTagDetail = 7, kTagDialog = 8;
    static constexpr int kTagFace = 0, kTagReturn = 1, kTagShortcut = 4;
    static constexpr int kDialogShortcut = 222, kDialogMaxStamina = 255;
    static constexpr const char* kShortcutPicture = "png/button/btn_rgr_x047.png";

    static ErrandDuringLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    virtual ErrandData* getErrandData() const { return m_errand.get(); }
    virtual void setErrandData(ErrandData* errand) { m_errand = errand; }
    void closeFinishCallback(CCNode* node) override;

    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void update(float dt) override;

    int getShortcutCost() const { return m_cost; }
    CCLabelBMFont* getRestLabel() const { return m_restLabel; }
    CCLabelBMFont* getCostLabel() const { return m_costLabel; }

    void onButtonCallBack(CCNode* node, void* state);

protected:
    ErrandDuringLayer() : ErrandDialogLayer(kTagDialog, kSceneIn) {}
    ~ErrandDuringLayer() override = default;

private:
    void changeSceneIndex(int scene) override;
    void refresh();
    void sendShortcut();
    void requestShortcut();
    void endRequestShortcutErrand(CCObject* object);
    void onShortcutOk(CCNode* node, void* state);
    void onRetry(CCNode* node, void* state);
    void dialogClosedToShortcut();
    void dialogClosedToRetry();

    CCRefPtr<ErrandData> m_errand;
    int m_shortcutSecond = 0;
    int m_cost = 0;
    // The cost the request was sent with, recorded on the slot when it is accepted.
    int m_sentCost = 0;
    // Held by their symbols in the shown scene.
    CCLabelBMFont* m_restLabel = nullptr;
    CCLabelBMFont* m_costLabel = nullptr;
};
