#pragma once
// A set of touch buttons that act as one control, such as a row of tabs: while one of them is being
// released all of them are disabled, so no second button can be tapped during the release animation;
// when the tap is reported the group enables them again (or leaves that to its owner) and tells its
// owner which button was tapped, by its tag.
//
// The group does not hold its buttons: they are children of a parent node the owner gives, found by tag.
// The parent must outlive the group, and the group its buttons (they call it back); the owner keeps the
// group, usually as a child of the parent.

#include <vector>

#include "CCNode.h"

class CCFlashPlayer;
class TouchSprite;

class TouchSpriteGroup : public CCNode {
public:
    static constexpr int kDefaultTouchPriority = -136;

    static TouchSpriteGroup* create(int tag);

    using CCNode::init;
    // Existing buttons: the parent's children with the tags (a list ended by 0) join the group; they get
    // the priority, multi push and the group as their callback. After a tap they are enabled again and
    // nobody is told.
    bool init(CCNode* parent, int touchPriority, const int* tags);
    // New buttons, one per picture file (a list ended by null), tagged firstTag, firstTag + 1, ... and
    // added to the parent. After a tap they stay disabled, and the owner's member function is called
    // with the group and a pointer to the tapped button's tag.
    bool init(CCNode* parent, int touchPriority, const char* const* files, int firstTag, CCObject* target,
              SEL_CallFuncND selector);

    // The i-th button, or null when it is gone or not a touch button.
    TouchSprite* getChildObj(unsigned int i);
    // The i-th button over the i-th listed object of the player (a list ended by a value <= 0); indices
    // outside the player's objects are skipped.
    void setPositions(CCFlashPlayer* player, const int* indices);
    void setPositions(unsigned int n, const CCPoint* points);
    void setTouchEnable();
    void setTouchDisable();
    // True when the group has no buttons, or when every button is animating.
    bool isAnimationBusy();
    // Removes every button still in the parent; the group is then empty.
    void removeManagedNode();

    // The buttons' callback.
    void onButtonCallBack(CCNode* button, void* state);

    const std::vector<int>& getTags() const { return m_tags; }
    int getTouchPriority() const { return m_touchPriority; }

protected:
    TouchSpriteGroup() = default;
    ~TouchSpriteGroup() override = default;

private:
    std::vector<int> m_tags;
    CCNode* m_parent = nullptr;  // not retained
    int m_touchPriority = kDefaultTouchPriority;
    bool m_keepDisabled = false;
    bool m_report = false;
    CCObject* m_target = nullptr;  // not retained: the owner
    SEL_CallFuncND m_selector = nullptr;
};
