#include "MainLayer.h"

#include "CCArray.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "MainScene.h"
#include "TouchSprite.h"

namespace {
constexpr float kPressScale = 1.05f;
}  // namespace

bool MainLayer::init(MainScene* scene) {
    if (!CCLayer::init()) return false;
    m_mainScene = scene;
    m_touchEnabled = true;
    setKeypadEnabled(true);
    return true;
}

void MainLayer::setAllTouchEnabled(CCArray* touchSprites, bool enabled, bool dim) {
    m_touchEnabled = enabled;
    if (m_mainScene) m_mainScene->setFooterEnabled(enabled, dim);
    setKeypadEnabled(enabled);
    if (!touchSprites) return;
    for (unsigned int i = 0; i < touchSprites->count(); ++i) {
        CCObject* entry = touchSprites->objectAtIndex(i);
        if (!entry) break;
        auto* sprite = dynamic_cast<TouchSprite*>(entry);
        if (!sprite) continue;
        if (enabled)
            sprite->setTouchEnable();
        else
            sprite->setTouchDisable();
    }
}

int MainLayer::getPartsTouchPriority(TouchPriorityTypes type) { return getTouchPriority() - type; }

void MainLayer::setButtonForDisplay(CCFlashSprite* sprite, const std::string& file) {
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(sprite, file);
}

TouchSprite* MainLayer::createButtonForTouch(CCFlashSprite* sprite, const std::string& file, CCObject* target,
                                             SEL_CallFuncND selector, int tag, int touchPriority) {
    if (!sprite) {
        CCLogError("MainLayer", "no symbol for the button '%s'", file.c_str());
        return nullptr;
    }
    TouchSprite* button = TouchSprite::create(file.c_str(), target, selector, 0, kPressScale);
    if (!button) return nullptr;
    button->setPositionByFlashPos(sprite->getPosition(), true);
    button->setTag(tag);
    button->setTouchPriority(touchPriority);
    return button;
}
