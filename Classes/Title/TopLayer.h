#pragma once
// The title screen. So far it holds the first steps of the start-up road: a touch signs the player in
// with the publisher's member platform through the host, and the platform login's server reply installs
// the account it names. The status check, the existing-user login, the routing by tutorial step and the
// screen's artwork come with the rest of the title flow.

#include "TitleLayer.h"

class CCObject;
class CCTouch;
class CCEvent;

class TopLayer : public TitleLayer {
public:
    static TopLayer* create(TitleScene* scene);
    // Forgets any member id of an earlier sign-in, so each title screen signs in anew.
    [[nodiscard]] bool init(TitleScene* scene) override;

    // Touch on, one touch at a time.
    void onEnter() override;
    // Every touch opens the platform's top page; the first one without a member id shows the platform's
    // login. The touch is never claimed here.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    int getLoginStarts() const { return m_loginStarts; }

    // The handler of the server's reply to the platform login (QorService.checkTallowinId). It touches
    // no state of a layer, so the bridge calls it without one: a reply naming a game player and password
    // becomes the hub's account, and the reply itself the hub's platform record. No reply changes nothing.
    static void endRequestTallowinLogin(CCObject* reply);

protected:
    TopLayer() = default;
    ~TopLayer() override = default;

private:
    int m_loginStarts = 0;
};
