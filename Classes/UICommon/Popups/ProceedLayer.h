#pragma once
// The overlay shown while a server request is under way: a popup with exclusive touch that swallows every
// touch below it and shows the host's progress dialog (type 0), nothing (type 1) or, once the wait has
// lasted a second, the "loading_popup" animation (type 2). Screens chain it into a popup
// (PopupLayer::chainLayer) or add it to a layer and call animeIn; animeOut ends it.
//
// Its owner is told once that it has gone (PopupLayer::endAnimeOut): a second animeOut, or one after the
// overlay has left the stage, tells nobody. With self destroy (the default) it then removes itself from its
// parent; with proc footer (the default) the footer is off while it is on the stage. The back key does
// nothing.

#include "PopupLayer.h"

class ProceedLayer : public PopupLayer {
public:
    enum ProceedType : int {
        kTypeProgressDialog = 0,
        kTypeBlockOnly = 1,
        kTypeAnimation = 2,
    };
    static constexpr const char* kAnimation = "loading_popup";
    static constexpr int kTagAnimation = 1;
    // The animation appears only when the wait lasts longer than this.
    static constexpr float kAnimationDelay = 1.0f;
    enum AnimationScenes : unsigned int { kSceneIn = 0, kSceneLoop = 1, kSceneOut = 2 };

    CREATE_FUNC(ProceedLayer)
    bool init() override;

    virtual bool getShow() const { return m_show; }
    virtual void setShow(bool show) { m_show = show; }
    // Adds the animation player once.
    void createLayer() override;
    // Removes the overlay from its parent.
    virtual void selfClose(CCNode* node);
    virtual void onButtonGroupCallBack(CCNode* node, int state);
    virtual void _showProc(bool withEnd);
    virtual void _hideProc(bool withEnd);
    virtual bool getProcFooter() const { return m_procFooter; }
    virtual void setProcFooter(bool procFooter) { m_procFooter = procFooter; }
    virtual ProceedType getType() const { return m_type; }
    virtual void setType(ProceedType type) { m_type = type; }
    virtual bool getSelfDestroy() const { return m_selfDestroy; }
    virtual void setSelfDestroy(bool selfDestroy) { m_selfDestroy = selfDestroy; }

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;

    void onEnter() override;
    void onExit() override;

    CCFlashPlayer* getAnimation();

protected:
    ProceedLayer() = default;
    ~ProceedLayer() override = default;

    std::optional<int> getTraceType() const override { return std::nullopt; }

private:
    void startFlashAnimeIn(float dt);

    ProceedType m_type = kTypeProgressDialog;
    bool m_procFooter = true;
    bool m_selfDestroy = true;
    bool m_show = false;
    bool m_layerCreated = false;
    bool m_withEnd = false;
    // The owner has been told; nothing more is reported.
    bool m_ended = false;
};
