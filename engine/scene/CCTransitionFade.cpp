/*
 * Raises and lowers the opacity of a colour layer as progress runs, swapping the scenes'
 * visibility from halfway. The base class drives this: its onEnter and update call onProgress. The
 * layer lives from onEnter to onExit.
 */
#include "CCTransitionFade.h"

#include "CCLayerColor.h"

#include <climits>
#include <cmath>

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene) {
    return create(duration, scene, ccBLACK);
}

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene, const ccColor3B& color) {
    auto* t = new CCTransitionFade();
    if (t->initWithDuration(duration, scene, color)) {
        t->autorelease();
        return t;
    }
    t->release();
    return nullptr;
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene) {
    return initWithDuration(duration, scene, ccBLACK);
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene, const ccColor3B& color) {
    if (!CCTransitionScene::initWithDuration(duration, scene)) return false;
    m_color = color;
    return true;
}

void CCTransitionFade::onEnter() {
    m_pColorLayer = CCLayerColor::create(ccc4(m_color.r, m_color.g, m_color.b, 0));
    // Added before the scenes are entered so that it is on the stage for the first progress.
    if (m_pColorLayer) addChild(m_pColorLayer, INT_MAX);
    // Marks the swap as pending: onProgress swaps only while the in scene is hidden.
    m_pInScene->setVisible(false);
    CCTransitionScene::onEnter();
}

void CCTransitionFade::onExit() {
    CCTransitionScene::onExit();
    // An interrupted transition can exit twice; the null pointer makes the second pass skip this.
    if (m_pColorLayer) {
        removeChild(m_pColorLayer, true);
        m_pColorLayer = nullptr;
    }
}

void CCTransitionFade::onProgress(float progress) {
    float cover;
    if (progress < 0.5f) {
        cover = progress * 2;
    } else {
        // At progress 0.75 the cover is 0.5, which rounds to opacity 128.
        cover = (1 - progress) * 2;
        if (!m_pInScene->isVisible()) hideOutShowIn();
    }
    if (m_pColorLayer) m_pColorLayer->setOpacity(static_cast<uint8_t>(std::lround(cover * 255)));
}
