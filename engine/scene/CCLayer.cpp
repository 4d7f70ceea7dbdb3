/*
 * Keeps a layer's touch and key registration in step with its time on the stage. The setters
 * record what is wanted and speak to the dispatchers only while the layer runs; onEnter registers
 * from the recorded flags and onExit undoes it from the same flags.
 */
#include "CCLayer.h"

#include "CCDirector.h"
#include "CCKeypadDispatcher.h"
#include "CCLog.h"
#include "CCTouchDispatcher.h"

CCLayer::CCLayer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer* CCLayer::create() {
    CCLayer* layer = new CCLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // A failed init leaves the reference from new as the one to give back; on success the
    // autorelease pool takes it over, so a caller must retain the layer or add it to a parent to
    // keep it.
    layer->release();
    return nullptr;
}

bool CCLayer::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCLayer::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

void CCLayer::setTouchEnabled(bool enabled) {
    // Without this check, enabling twice would register the layer twice.
    if (enabled == m_bTouchEnabled) return;
    m_bTouchEnabled = enabled;
    if (!m_bRunning) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
}

void CCLayer::setTouchMode(ccTouchesMode mode) {
    if (mode != kCCTouchesOneByOne) {
        CCLogError("CCLayer", "setTouchMode: mode %d is not delivered (layer id %u); touches stay one by one",
                   static_cast<int>(mode), m_uID);
    }
}

void CCLayer::setTouchPriority(int priority) {
    if (priority == m_nTouchPriority) return;
    // Stored even when off the stage, for the next registration to use.
    m_nTouchPriority = priority;
    if (!m_bRunning) return;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    // A running layer may be unregistered, with touch disabled or with registerWithTouchDispatcher
    // overridden.
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void CCLayer::setKeypadEnabled(bool enabled) {
    if (enabled == m_bKeypadEnabled) return;
    m_bKeypadEnabled = enabled;
    if (!m_bRunning) return;
    CCKeypadDispatcher* keypad = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

void CCLayer::onEnter() {
    // The layer is asked for touches before the children it covers that share its priority.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    CCNode::onEnter();
    // Added after CCNode::onEnter, so child layers that enter there get keys first.
    if (m_bKeypadEnabled) CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(this);
}

void CCLayer::onExit() {
    if (m_bTouchEnabled) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_bKeypadEnabled) CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

bool CCLayer::ccTouchBegan(CCTouch*, CCEvent*) { return false; }
