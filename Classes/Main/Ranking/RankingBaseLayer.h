#pragma once
// What the ranking event's screens share: the menu animation with one in, wait and out scene each, a
// return button, the screen's buttons live only in the wait scene, the screen coming in once its first
// reply is there, and the error dialog in the main scene's dialog slot below every menu.

#include <string>

#include "CCArray.h"
#include "MainLayer.h"

class CCFlashPlayer;
class RankingInfo;
class ServerObject;
class TouchSprite;

class RankingBaseLayer : public MainLayer {
public:
    static constexpr const char* kAnimation = "ranking_event_menu";
    static constexpr const char* kReturnPicture = "png/button/btn_return.png";
    static constexpr int kTagPlayer = 0;
    static constexpr int kSymbolReturn = 2;
    static constexpr int kTagReturn = 100;
    static constexpr int kDialogPriority = -129;
    static constexpr int kHubScreen = 701;

    [[nodiscard]] bool init(MainScene* scene) override;
    void onEnter() override;
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override;
    void update(float dt) override;

    virtual CCArray* getBtnGroup() { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    CCFlashPlayer* getPlayer();
    bool isLoaded() const { return m_loaded; }
    // The event the screen shows; null without one.
    RankingInfo* getRankingInfo() const { return m_event; }

protected:
    RankingBaseLayer(int sceneIn, int returnScreen) : m_sceneIn(sceneIn), m_returnScreen(returnScreen) {}
    ~RankingBaseLayer() override = default;

    // The screen's first request for its event, sent once on entering; without an event nothing is sent
    // and the screen comes in as it is.
    virtual void sendFirstRequest(RankingInfo*) { setLoaded(); }
    // The wait scene's own buttons and texts (the return button is made already).
    virtual void fillWaitScene(CCFlashPlayer*) {}
    // Every scene: what shows in the other scenes too.
    virtual void fillScene(CCFlashPlayer*, int) {}
    void setLoaded() { m_loaded = true; }
    void setRankingInfo(RankingInfo* event) { m_event = event; }
    void setReturnScreen(int screen) { m_returnScreen = screen; }
    void setButtonsEnabled(bool enabled);
    TouchSprite* addButton(int symbol, const std::string& picture, SEL_CallFuncND callback, int tag, int priority);
    // The error form for the reply in the main scene's dialog slot; its OK only closes it.
    void showError(ServerObject* reply);
    // A dialog of the type in the dialog slot; its OK only closes it.
    void showDialog(int type);
    bool tapped(void* state);
    void showScene(int scene);
    int sceneWait() const { return m_sceneIn + 1; }

private:
    void onReturn(CCNode* node, void* state);
    void onDialogOk(CCNode* node, void* state);
    void dialogClosed();

    int m_sceneIn;
    int m_returnScreen;
    RankingInfo* m_event = nullptr;
    CCRefPtr<CCArray> m_buttons;
    bool m_loaded = false;
    bool m_started = false;
    bool m_entered = false;
};
