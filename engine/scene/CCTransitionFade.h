#pragma once
// Fades to a colour over the first half of the duration with the out scene showing, then from the
// colour over the second half with the in scene showing.

#include "CCTransitionScene.h"

class CCLayerColor;

class CCTransitionFade : public CCTransitionScene {
public:
    // Through black.
    static CCTransitionFade* create(float duration, CCScene* scene);
    static CCTransitionFade* create(float duration, CCScene* scene, const ccColor3B& color);
    bool initWithDuration(float duration, CCScene* scene) override;
    virtual bool initWithDuration(float duration, CCScene* scene, const ccColor3B& color);

    void onEnter() override;
    void onExit() override;

    const ccColor3B& getFadeColor() const { return m_color; }
    // The colour cover above both scenes while the transition is on the stage, else null.
    CCLayerColor* getColorLayer() { return m_pColorLayer; }

protected:
    CCTransitionFade() = default;
    void sceneOrder() override { m_bIsInSceneOnTop = false; }
    void onProgress(float progress) override;

private:
    ccColor3B m_color = ccBLACK;
    CCLayerColor* m_pColorLayer = nullptr;  // a child while on the stage
};
