#pragma once
// The bridge to the publisher's member platform (Tallowin): it asks the host activity to show the
// platform's login, receives the member id through the library's exported login callback, and passes the
// id on to the game server's login for platform members. It also keeps two small pieces of shop state
// that the server's reply carries: the state of a button switch and the shop conversations.
//
// The login callback arrives on the host's own thread. It only leaves the id for the main thread; the
// bridge's per-frame update picks it up on the next frame, stores it and starts the server request, so
// the bridge's state and the request queue are only ever touched on the main thread.
//
// The two strings the host's login is called with are the app's credentials on the platform; they are
// settings (kLoginAppIdKey, kLoginAppSecretKey), never compiled in.

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "CCObject.h"
#include "CCUpdatable.h"

class CTwTool : public CCObject, public CCUpdatable {
public:
    // Settings (AppConfig) holding the two strings of the host's login call.
    static constexpr const char* kLoginAppIdKey = "tallowin.app_id";
    static constexpr const char* kLoginAppSecretKey = "tallowin.app_secret";

    // Created on first use, on the main thread, with its per-frame update scheduled on the director.
    static CTwTool* Instance();
    // Unschedules and releases the bridge (a member id still waiting for the main thread is dropped).
    static void purge();

    // Shows the platform's login; nothing (logged) when a credential setting is missing, and nothing when
    // the host lacks the method.
    void CallTallowinLogin();
    // Whether a platform account is logged in; false when the host lacks the method.
    bool CheckAccountIsLogined();
    void CallManageAccountsSettings();
    void CallCatTopActivity();
    void CallTallowinLogout() {}
    void TallowinLoginCallback(const std::string&) {}

    // Sends the platform login for the stored member id; the reply goes to the title screen's handler.
    void requestTallowinLogin();

    std::string GetTallowinId() const { return m_tallowinId; }
    void SetTallowinId(const std::string& id) { m_tallowinId = id; }
    int GetButtonSwitch() const { return m_buttonSwitch; }
    void SetButtonSwitch(int value) { m_buttonSwitch = value; }
    int GetShopConversationAmount() const { return m_shopConversationAmount; }
    void SetShopConversationAmount(int amount) { m_shopConversationAmount = amount; }

    // Stores or replaces the text under the key.
    void AddShopConversation(int key, const std::string& text);
    // The text under the key, or "" (nothing is added for a key never stored).
    std::string GetShopConversation(int key) const;
    bool IsExistShopConversation(int key) const;
    void RemoveShopConversation(int key);

    // The host's login finished with this member id. Safe on any thread: the id waits for the main
    // thread's next frame.
    static void deliverLoginResult(const std::string& memberId);
    // Whether a member id waits for the main thread.
    static bool hasPendingLoginResult();

    // Takes a waiting member id: stores it and starts the server login.
    void update(float dt) override;

protected:
    CTwTool() = default;
    ~CTwTool() override = default;

private:
    void onTallowinLoginReply(CCObject* reply);

    std::string m_tallowinId;
    int m_buttonSwitch = 0;
    int m_shopConversationAmount = 0;
    std::map<int, std::string> m_shopConversations;
    bool m_scheduled = false;
};
