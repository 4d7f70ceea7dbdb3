#pragma once
// The errand preparation (screen 107) of one idle slot: the youkai to send (picked from the player's
// box, the one sent last time preselected), the materials it would bring back, and the start, either
// plain or paid in stamina. Leaders stay with their parties; a party member leaves every party when it
// goes. After the start the hub shows the slot running.

#include <string>

#include "CCArray.h"
#include "ErrandData.h"
#include "ErrandLayer.h"
#include "ErrandResultData.h"

class CCMovieClip;

class ErrandDetailLayer : public ErrandDialogLayer {
public:
    static constexpr int kScreen = 107;
    static constexpr const char* kStartAnimation = "out_otukai";
    enum Scenes : int { kSceneIn = 4, kSceneMain = 5, kSceneOut = 6 };
    static constexpr int kStartedScene = 6;
    static constexpr int kSymbolReturn = 3, kSymbolYoukai = 4, kSymbolButtons = 5, kSymbolLevel = 7;
    // In the youkai clip.
    static constexpr int kYoukaiFace = 0, kYoukaiDuration = 2, kYoukaiSecondMaterial = 3, kYoukaiFirstMaterial = 4;
    // In the button clip.
    static constexpr int kButtonCost = 0, kButtonNoPaid = 1, kButtonPaid = 2, kButtonNoStart = 3, kButtonStart = 4,
                         kButtonChoose = 5;
    static constexpr int kTagPicker = 5, kTagShop = 6, kTagDetail = 7, kTagDialog = 8, kTagStarted = 9;
    static constexpr int kTagFace = 0, kTagReturn = 1, kTagChoose = 2, kTagStart = 3, kTagPaid = 4;
    static constexpr int kDialogPaidStart = 221, kDialogMember = 224, kDialogLeader = 227, kDialogMaxStamina = 255;
    static constexpr const char* kPlatePicture = "png/party/plate_z016.png";
    static constexpr const char* kChoosePicture = "png/button/btn_rgr_x044.png";
    static constexpr const char* kStartPicture = "png/button/btn_rgr_x045.png";
    static constexpr const char* kPaidPicture = "png/button/btn_rgr_x047.png";

    static ErrandDetailLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    virtual ErrandData* getErrandData() const { return m_errand.get(); }
    virtual void setErrandData(ErrandData* errand) { m_errand = errand; }
    void closeFinishCallback(CCNode* node) override;

    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;

    int getBtnTouchPriority() { return getTouchPriority() - 3; }
    const std::string& getSelectedCardNo() const { return m_cardNo; }
    int getStaminaCost() const { return m_cost; }
    bool isPaid() const { return m_paid; }

    void onButtonCallBack(CCNode* node, void* state);
    void onStartButtonCallBack();
    void onStaminaButtonCallBack();

protected:
    ErrandDetailLayer() : ErrandDialogLayer(kTagDialog, kSceneIn) {}
    ~ErrandDetailLayer() override = default;

private:
    void changeSceneIndex(int scene) override;
    void createYoukaiMovieClip();
    void openPicker();
    void openDetail();
    void playYoukaiVoice();
    bool staminaChecks();
    void partyChecks();
    void startErrand();
    void endRequestStartErrand(CCObject* object);
    void endStartAnime(CCNode* node);
    void onPaidOk(CCNode* node, void* state);
    void onMemberOk(CCNode* node, void* state);
    void onRetry(CCNode* node, void* state);
    void dialogClosedToPaid();
    void dialogClosedToStart();
    CCMovieClip* clip(int symbol);

    CCRefPtr<ErrandData> m_errand;
    // The buttons of the youkai part, rebuilt with it.
    CCRefPtr<CCArray> m_youkaiButtons;
    std::string m_cardNo;
    int m_cost = 0;
    bool m_paid = false;
    int m_scene = -1;
};
