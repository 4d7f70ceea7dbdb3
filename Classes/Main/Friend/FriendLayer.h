#pragma once
// The friends hub (screen 401): buttons to the friend list, the received requests, the search and the
// invitations, the first two with badges counting new friends and waiting requests.

#include "CCArray.h"
#include "MainLayer.h"

class CCFlashPlayer;

class FriendLayer : public MainLayer {
public:
    static constexpr int kScreen = 401;
    static constexpr const char* kAnimation = "friend_menu";
    static constexpr const char* kButtonFormat = "%sf_btn_m%02d.png";
    static constexpr const char* kButtonFolder = "png/friend/";
    static constexpr int kSceneIn = 0, kSceneWait = 1, kSceneOut = 2;
    static constexpr int kTagPlayer = 0;
    static constexpr int kButtons = 4, kFirstTag = 101;
    static constexpr int kScreens[kButtons] = {402, 403, 404, 405};

    static FriendLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;
    // The picture of button i (1 .. 4).
    static std::string buttonPicture(int i);
    // Whether the invitations button is offered.
    static bool invitationsShown();

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override {}
    bool canDateChanged() override { return true; }

    virtual CCArray* getBtnGroup() { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    CCFlashPlayer* getPlayer();

protected:
    FriendLayer() = default;
    ~FriendLayer() override = default;

private:
    void showScene(int scene);
    void onButton(CCNode* node, void* state);
    CCRefPtr<CCArray> m_buttons;
};
