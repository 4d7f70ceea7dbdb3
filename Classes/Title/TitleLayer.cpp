/*
 * Sets up the engine layer first, then remembers the scene.
 */
#include "TitleLayer.h"

bool TitleLayer::init(TitleScene* scene) {
    if (!CCLayer::init()) return false;
    m_titleScene = scene;
    return true;
}
