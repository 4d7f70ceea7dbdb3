#pragma once
// The home screen's party wheel: the active party's five members on the points of a star. A finger
// spins it; it coasts with friction down to a minimum speed until a member reaches the top, snaps there
// and tells its owner which member was chosen.

#include <deque>

#include "CCNode.h"
#include "CCObject.h"
#include "CCSelectors.h"
#include "CCTouchDelegate.h"

class MyParty;
class MyPartyDetail;

class PentagramNode : public CCNode, public CCTargetedTouchDelegate {
public:
    CREATE_FUNC(PentagramNode)

    static constexpr int kStarTag = 0;
    static constexpr int kFirstMemberTag = 201;

    // The callback runs with this node when the wheel snaps to a member.
    void addChangeHandler(CCObject* target, SEL_CallFuncN callback);
    // Registers with the touch dispatcher (priority 0, swallowing) while in the scene.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }

    int getSelectedIndex() const { return m_selectedIndex; }
    // Radians per frame; non-zero while the wheel turns.
    float getAngularVelocity() const { return m_velocity; }
    float getAngle() const { return m_angle; }
    int getPartyIndex() const { return m_partyIndex; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

protected:
    PentagramNode() = default;
    ~PentagramNode() override = default;
    bool init() override;

private:
    void addMember(int slot, MyPartyDetail* detail);
    float angleOf(CCTouch* touch);
    void updatePos();
    void endTouch(CCTouch* touch);

    CCRefPtr<MyParty> m_party;
    int m_partyIndex = -1;
    float m_angle = 0;
    float m_velocity = 0;
    float m_lastAngle = 0;
    std::deque<float> m_history;
    bool m_touching = false;
    int m_holdFrames = 0;
    bool m_touchEnabled = false;
    int m_selectedIndex = 0;
    CCObject* m_target = nullptr;
    SEL_CallFuncN m_callback = nullptr;
};
