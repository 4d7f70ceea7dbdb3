#include "MessageTickerLayer.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLog.h"

namespace {
constexpr const char* kTag = "MessageTickerLayer";
}

bool MessageTickerLayer::initTicker() {
    if (!CCLayer::init()) return false;
    CCFlashPlayer* bar = CCFlashPlayer::create(kBarAnimation);
    if (!bar) {
        CCLogError(kTag, "the bar animation \"%s\" cannot be read", kBarAnimation);
        return false;
    }
    addChild(bar, kZBar, kTagBar);
    CCLabelTTF* label = CCLabelTTF::create("", kFontFile, kFontSize, CCSizeZero, CCTextAlignment::Left);
    if (!label) return false;
    label->setAnchorPoint(CCPoint(0.0f, 0.5f));
    label->setPosition(CCPoint(kStartX, kStartY));
    addChild(label, kZLabel, kTagLabel);
    return true;
}

CCFlashPlayer* MessageTickerLayer::getBarPlayer() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagBar));
}

CCLabelTTF* MessageTickerLayer::getLabel() { return dynamic_cast<CCLabelTTF*>(getChildByTag(kTagLabel)); }

void MessageTickerLayer::initMessage(const std::string& text) {
    m_hasText = !text.empty();
    CCLabelTTF* label = getLabel();
    if (!label) return;
    label->stopAllActions();
    if (m_hasText) label->setString(text.c_str());
    setInitPosition(label);
    label->setVisible(true);
}

void MessageTickerLayer::setInitPosition(CCNode* node) {
    if (node) node->setPosition(CCPoint(kStartX, kStartY));
}

void MessageTickerLayer::runTicker(const Timing& timing) {
    CCLabelTTF* label = getLabel();
    if (!m_hasText || !label) return;
    const float width = label->getContentSize().width;
    CCArray* steps = CCArray::create();
    steps->addObject(CCMoveBy::create(timing.slideIn, CCPoint(-kSlideDistance, 0.0f)));
    steps->addObject(CCDelayTime::create(timing.pause));
    steps->addObject(CCMoveBy::create(width * timing.secondsPerPixel, CCPoint(-width, 0.0f)));
    steps->addObject(CCCallFuncN::create(this, callfuncN_selector(MessageTickerLayer::setInitPosition)));
    label->runAction(CCRepeatForever::create(CCSequence::create(steps)));
}

void MessageTickerLayer::playBar(int scene, SEL_CallFuncN onEnd) {
    CCFlashPlayer* bar = getBarPlayer();
    if (!bar) return;
    bar->setEndCallbackOnce(this, onEnd ? onEnd : callfuncN_selector(MessageTickerLayer::endBarScene));
    bar->setSceneForIndex(static_cast<unsigned int>(scene));
}

void MessageTickerLayer::stopTicker() {
    if (CCLabelTTF* label = getLabel()) {
        label->stopAllActions();
        label->setVisible(false);
    }
}

void MessageTickerLayer::onExit() {
    if (CCLabelTTF* label = getLabel()) label->stopAllActions();
    CCLayer::onExit();
}
