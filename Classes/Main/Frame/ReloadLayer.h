#pragma once
// Screen 105: fetches all of the player's data again and then opens the home screen. A request that runs
// longer than a second shows the loading popup in the scene's dialog slot; a failed one shows the error
// dialog and, once it is closed, asks again, without limit. Touch (footer, header, back key) stays off
// while it asks.

#include "MainLayer.h"

class ReloadLayer : public MainLayer {
public:
    static constexpr const char* kLoadingAnimation = "loading_popup";
    // Loading popup scenes: opening, waiting loop, closing.
    enum PopupAnimeTypes : unsigned int { kSceneLoadingIn = 0, kSceneLoadingWait = 1, kSceneLoadingOut = 2 };
    static constexpr double kLoadingDelaySeconds = 1.0;
    static constexpr int kTagDialog = 1, kZDialog = 1;
    static constexpr int kCloseSound = 8;

    static ReloadLayer* create(MainScene* scene);

    // The screen's own touch switch: the footer (not dimmed), the back key and the header.
    virtual void setAllTouchEnabled(CCArray* touchSprites, bool enabled);
    using MainLayer::setAllTouchEnabled;

    void requestPlayerData();
    void endRequestPlayerData(CCObject* reply);
    void onNullDialogCallBack(CCNode* node, void* state);
    void onCloseDialogCallBack();
    void changeSceneIndex(PopupAnimeTypes scene);

    void animeIn() override;
    void animeOut() override;
    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override {}

    void onEnter() override;
    void update(float dt) override;

    double getRequestTime() const { return m_requestTime; }
    bool isLoadingShown() const { return m_loadingShown; }

protected:
    ReloadLayer() = default;
    ~ReloadLayer() override = default;

private:
    double m_requestTime = 0;
    bool m_loadingShown = false;
    // The loading popup this screen put into the scene's dialog slot, the only one the reply takes away.
    CCRefPtr<CCNode> m_loading;
};
