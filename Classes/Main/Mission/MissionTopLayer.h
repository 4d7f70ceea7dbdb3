#pragma once
// The mission top (screen 103): one window per mission group, each with a badge counting the rewards
// waiting in it, and a return button. The player's progress is asked for on entering; the windows
// come in once it is there (or the error dialog is), and a window opens the group's detail screen.

#include "CCArray.h"
#include "MainLayer.h"
#include "MissionStatusAll.h"
#include "MissionTypes.h"

class CCFlashPlayer;

class MissionTopLayer : public MainLayer {
public:
    static constexpr int kScreen = 103;
    static constexpr const char* kAnimation = "mission_menu";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kTagPlayer = 0;
    static constexpr int kSymbolReturn = 6;
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr int kTagReturn = 100;
    // Window tags are 100 + the group.
    static constexpr int kTagFirstWindow = 100;
    static constexpr int kTagDialog = 105, kZDialog = 1;
    // The badge: a scene of the shared parts with the count in one of its symbols.
    static constexpr int kBadgeScene = 7, kBadgeCountSymbol = 1, kBadgeFont = 1;
    struct Window {
        MissionTypes group;
        int symbol;
        const char* picture;
        int badgeSymbol;
    };
    static constexpr Window kWindows[] = {
        {MissionTypes::Main, 4, "png/button/order_window_001.png", 10},
        {MissionTypes::Daily, 3, "png/button/order_window_002.png", 9},
        {MissionTypes::Weekly, 2, "png/button/order_window_003.png", 8},
        {MissionTypes::Bonus, 1, "png/button/order_window_a01.png", 7},
    };

    static MissionTopLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void animeIn() override;
    void animeOut() override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void update(float dt) override;

    void endRequestGetMissionStatus(CCObject* reply);

    MissionStatusAll* getStatus() const { return m_status.get(); }
    bool isLoaded() const { return m_loaded; }
    // Rewards waiting in the group.
    int getClearedCount(MissionTypes group) const { return m_cleared[static_cast<int>(group) - 1]; }
    CCArray* getButtons() const { return m_buttons.get(); }
    CCFlashPlayer* getPlayer();

protected:
    MissionTopLayer() = default;
    ~MissionTopLayer() override = default;

private:
    void showScene(int scene);
    void windowPressed(CCNode* node, void* state);
    void returnPressed(CCNode* node, void* state);
    void errorClosed(CCNode* node, void* state);
    void setButtonsEnabled(bool enabled);
    static bool bonusShown();

    CCRefPtr<MissionStatusAll> m_status;
    CCRefPtr<CCArray> m_buttons;
    bool m_loaded = false;
    bool m_started = false;
    int m_cleared[4] = {};
};
