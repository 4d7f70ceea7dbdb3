/*
 * Tests a touch against its own rectangle first and then the mask child's, each in that layer's
 * own node space, and claims it only when both miss.
 */
#include "TouchMaskLayer.h"

#include "CCTouch.h"

bool TouchMaskLayer::init() {
    if (!CCLayer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TouchMaskLayer::checkTouchPositionContain(CCTouch* touch) {
    if (!touch) return false;
    return CCRect(CCPointZero, getContentSize()).containsPoint(convertTouchToNodeSpace(touch));
}

bool TouchMaskLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!m_selfMaskCheck) return false;
    if (checkTouchPositionContain(touch)) return false;
    return !(m_maskChild && m_maskChild->checkTouchPositionContain(touch));
}
