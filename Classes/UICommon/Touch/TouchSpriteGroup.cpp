/*
 * Makes several touch buttons under one parent act as one control. Either init points the buttons'
 * callback at the group and records their tags; later calls look the buttons up again through
 * those tags, so one that has left the parent is skipped. A released button disables the whole
 * set; its tap then enables the set or leaves it disabled, and may pass the button's tag to the
 * owner.
 */
#include "TouchSpriteGroup.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "TouchSprite.h"

namespace {

// The tapped tag handed to the owner lives here; the owner reads it during the call.
int s_tappedTag = 0;

}  // namespace

TouchSpriteGroup* TouchSpriteGroup::create(int tag) {
    auto* group = new TouchSpriteGroup();
    if (!group->init()) {
        group->release();
        return nullptr;
    }
    group->setTag(tag);
    group->autorelease();
    return group;
}

bool TouchSpriteGroup::init(CCNode* parent, int touchPriority, const int* tags) {
    if (!parent || !tags) {
        CCLogError("TouchSpriteGroup", "init: a group needs a parent and a tag list");
        return false;
    }
    m_parent = parent;
    m_touchPriority = touchPriority;
    for (const int* tag = tags; *tag != 0; ++tag) {
        if (auto* button = dynamic_cast<TouchSprite*>(parent->getChildByTag(*tag))) {
            button->setTouchPriority(touchPriority);
            // Multi push stops a button from disabling itself after its tap, leaving that choice
            // to the group.
            button->setMultiPush(true);
            button->setCallback(this, callfuncND_selector(TouchSpriteGroup::onButtonCallBack));
        }
        // The tag is recorded even when the parent has no such button, so index i keeps matching
        // the i-th listed tag and getChildObj returns null for the gap.
        m_tags.push_back(*tag);
    }
    return true;
}

bool TouchSpriteGroup::init(CCNode* parent, int touchPriority, const char* const* files, int firstTag,
                            CCObject* target, SEL_CallFuncND selector) {
    if (!parent || !files) {
        CCLogError("TouchSpriteGroup", "init: a group needs a parent and a picture list");
        return false;
    }
    m_parent = parent;
    m_touchPriority = touchPriority;
    int tag = firstTag;
    for (const char* const* file = files; *file; ++file, ++tag) {
        TouchSprite* button = TouchSprite::create(
            *file, this, callfuncND_selector(TouchSpriteGroup::onButtonCallBack), tag, 1.05f);
        // A picture that fails to load uses up its tag but gets no entry: with firstTag 10 and the
        // second of three files failing, m_tags is {10, 12}, so index 1 is the button tagged 12.
        if (!button) continue;
        button->setTouchPriority(touchPriority);
        button->setMultiPush(true);
        parent->addChild(button);
        m_tags.push_back(tag);
    }
    m_target = target;
    m_selector = selector;
    m_report = true;
    m_keepDisabled = true;
    return true;
}

TouchSprite* TouchSpriteGroup::getChildObj(unsigned int i) {
    if (!m_parent || i >= m_tags.size()) return nullptr;
    return dynamic_cast<TouchSprite*>(m_parent->getChildByTag(m_tags[i]));
}

void TouchSpriteGroup::setPositions(CCFlashPlayer* player, const int* indices) {
    if (!player || !indices) return;
    for (unsigned int i = 0; indices[i] > 0; ++i) {
        CCNode* object = player->getObjectFromIndex(static_cast<unsigned int>(indices[i]));
        TouchSprite* button = getChildObj(i);
        if (object && button) button->setPositionByFlashPos(object->getPosition(), object->getAnchorPoint());
    }
}

void TouchSpriteGroup::setPositions(unsigned int n, const CCPoint* points) {
    if (!points) return;
    for (unsigned int i = 0; i < n; ++i)
        if (TouchSprite* button = getChildObj(i)) button->setPosition(points[i]);
}

void TouchSpriteGroup::setTouchEnable() {
    for (unsigned int i = 0; i < m_tags.size(); ++i)
        if (TouchSprite* button = getChildObj(i)) button->setTouchEnable();
}

void TouchSpriteGroup::setTouchDisable() {
    for (unsigned int i = 0; i < m_tags.size(); ++i)
        if (TouchSprite* button = getChildObj(i)) button->setTouchDisable();
}

bool TouchSpriteGroup::isAnimationBusy() {
    if (m_tags.empty()) return true;
    for (unsigned int i = 0; i < m_tags.size(); ++i) {
        TouchSprite* button = getChildObj(i);
        // One idle or vanished button is enough for false.
        if (!button || button->numberOfRunningActions() == 0) return false;
    }
    return true;
}

void TouchSpriteGroup::removeManagedNode() {
    if (m_parent)
        for (int tag : m_tags)
            if (CCNode* button = m_parent->getChildByTag(tag)) button->removeFromParentAndCleanup(true);
    m_tags.clear();
}

void TouchSpriteGroup::onButtonCallBack(CCNode* button, void* state) {
    // A null state becomes -1 and, like a long touch (2), matches neither branch.
    const int value = state ? *static_cast<int*>(state) : -1;
    if (value == TouchSprite::kCallbackReleased) {
        setTouchDisable();
    } else if (value == TouchSprite::kCallbackTap) {
        if (!m_keepDisabled) setTouchEnable();
        if (m_report && m_target && m_selector && button) {
            // One variable serves every group, so a handler that keeps the pointer will later read
            // another tap's tag.
            s_tappedTag = button->getTag();
            (m_target->*m_selector)(this, &s_tappedTag);
        }
    }
}
