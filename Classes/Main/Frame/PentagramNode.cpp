/*
 * Builds the wheel's pictures once from the active party, then turns finger moves and frames into
 * one angle, m_angle, from which updatePos places the star and the members. A drag changes the
 * angle directly and its release leaves a speed, which update lets coast frame by frame. Both
 * paths end in updatePos, which also snaps to a member at minimum speed and calls the handler. The
 * node's origin is the hub that angles and member positions are measured from.
 */
#include "PentagramNode.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CharacterInfo.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PentagramRules.h"

namespace {

constexpr float kTouchMargin = 40.0f;
// This is 60 units squared: a touch at (30, 40) gives 2500 and is refused, one at (36, 48) gives
// 3600 and is taken.
constexpr float kDeadCentreSquared = 3600.0f;  // a finger this near the hub gives no usable angle
constexpr std::size_t kHistory = 6;

std::string formatted(const char* format, int value) {
    char name[64];
    std::snprintf(name, sizeof name, format, value);
    return name;
}

}  // namespace

bool PentagramNode::init() {
    if (!CCNode::init()) return false;
    MyPartyArray* parties = GameManager::sharedGameManager()->getMyParties();
    m_party = parties ? parties->getActiveParty() : nullptr;
    m_partyIndex = parties ? parties->getActivePartyIndex() : -1;
    if (!m_party) {
        CCLogError("PentagramNode", "no active party (index %d): the wheel stays empty", m_partyIndex);
        // This still counts as success: without a star child ccTouchBegan refuses every touch, and
        // updatePos finds nothing to place.
        return true;
    }
    const std::string star = formatted("png/main/star_%d.webp", m_partyIndex + 1);
    if (CCSprite* picture = CCSprite::create(star.c_str()))
        addChild(picture, 0, kStarTag);
    else
        CCLogError("PentagramNode", "no star picture '%s'", star.c_str());
    int slot = 0;
    if (CCArray* details = m_party->getPartyDetails())
        for (CCObject* o : *details) {
            if (slot == pentagram::kMembers) break;
            // A slot with card number "0" adds nothing but still uses up its number, so later
            // members keep their own points and tags.
            if (auto* detail = dynamic_cast<MyPartyDetail*>(o); detail && detail->getMyCardNo() != "0")
                addMember(slot, detail);
            ++slot;
        }
    updatePos();
    return true;
}

void PentagramNode::addMember(int slot, MyPartyDetail* detail) {
    MyCharacter* youkai = detail->getMyCharacter();
    CharacterInfo* info = youkai ? youkai->getCharacterInfo() : nullptr;
    if (!info) {
        CCLogError("PentagramNode", "slot %d: card '%s' has no youkai", slot, detail->getMyCardNo().c_str());
        return;
    }
    const int attribute = info->getattribute();
    CCSprite* back = CCSprite::create(formatted("png/main/facecover_%da.png", attribute).c_str());
    if (!back) {
        CCLogError("PentagramNode", "slot %d: no plate for attribute %d", slot, attribute);
        return;
    }
    // Face and front become children of the plate, so moving the plate moves the whole member.
    // Without a face or front the member can still be chosen; without a plate it is left out.
    const CCSize& size = back->getContentSize();
    const CCPoint middle(size.width / 2, size.height / 2);
    const std::string faceFile = youkai->getFaceIconFileName(false);
    if (CCSprite* face = CCSprite::create(faceFile.c_str())) {
        face->setPosition(middle);
        back->addChild(face, 1);
    } else {
        CCLogError("PentagramNode", "slot %d: no face '%s'", slot, faceFile.c_str());
    }
    if (CCSprite* front = CCSprite::create(formatted("png/main/facecover_%db.png", attribute).c_str())) {
        front->setPosition(middle);
        back->addChild(front, 2);
    }
    addChild(back, 2, kFirstMemberTag + slot);
}

void PentagramNode::addChangeHandler(CCObject* target, SEL_CallFuncN callback) {
    // The target is not retained here, so it has to outlive the wheel or be cleared with a null
    // handler first.
    m_target = target;
    m_callback = callback;
}

void PentagramNode::setTouchEnabled(bool enabled) {
    // A repeated call ends here, so the delegate is not added or removed a second time.
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;  // onEnter and onExit register while in the scene
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (enabled)
        dispatcher->addTargetedDelegate(this, 0, true);
    else
        dispatcher->removeDelegate(this);
}

void PentagramNode::onEnter() {
    CCNode::onEnter();
    scheduleUpdate();
    if (m_touchEnabled) CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void PentagramNode::onExit() {
    // The dispatcher retains its delegates: a wheel left registered would never be freed.
    if (m_touchEnabled) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    unscheduleUpdate();
    CCNode::onExit();
}

float PentagramNode::angleOf(CCTouch* touch) {
    // updatePos turns and moves only the children, so this node's space stays still and the
    // finger's angle does not depend on m_angle.
    const CCPoint p = convertToNodeSpace(touch->getLocation());
    return pentagram::touchAngle(p.x, p.y);
}

bool PentagramNode::ccTouchBegan(CCTouch* touch, CCEvent*) {
    CCNode* star = getChildByTag(kStarTag);
    if (!star) return false;
    const CCPoint p = convertToNodeSpace(touch->getLocation());
    // The box is in the space of the star's parent, which is this node, so it can be compared with
    // p directly.
    const CCRect box = star->boundingBox();
    const CCRect area(box.getMinX() - kTouchMargin, box.getMinY() - kTouchMargin,
                      box.size.width + 2 * kTouchMargin, box.size.height + 2 * kTouchMargin);
    if (!area.containsPoint(p)) return false;
    m_lastAngle = pentagram::touchAngle(p.x, p.y);
    // The history starts afresh with each touch, so the release speed measures this sweep alone.
    m_history.assign(1, m_lastAngle);
    if (p.x * p.x + p.y * p.y < kDeadCentreSquared) return false;
    m_touching = true;
    updatePos();
    return true;
}

void PentagramNode::ccTouchMoved(CCTouch* touch, CCEvent*) {
    const float now = angleOf(touch);
    // Dropping the oldest of six angles makes the release speed follow the last few moves, not the
    // whole drag.
    if (m_history.size() == kHistory) m_history.pop_front();
    m_history.push_back(now);
    const float delta = pentagram::unwrapDelta(m_lastAngle, now);
    m_lastAngle = now;
    m_touching = true;
    m_angle += delta;
    updatePos();
}

void PentagramNode::ccTouchEnded(CCTouch* touch, CCEvent*) { endTouch(touch); }

void PentagramNode::ccTouchCancelled(CCTouch* touch, CCEvent*) { endTouch(touch); }

void PentagramNode::endTouch(CCTouch* touch) {
    const float oldest = m_history.empty() ? m_lastAngle : m_history.front();
    // The push is added to the speed the wheel still has. A touch on a resting wheel that does not
    // move still leaves it at 0.1, so it turns on until a member snaps.
    m_velocity = pentagram::releaseVelocity(m_velocity, angleOf(touch), oldest);
    m_touching = false;
    updatePos();
}

void PentagramNode::update(float) {
    m_holdFrames = m_touching ? std::min(m_holdFrames + 1, pentagram::kMaxHoldFrames) : 0;
    const pentagram::Spin spin = pentagram::coast(m_angle, m_velocity, m_holdFrames);
    // Stored before the early return, so that a negligible speed becomes exactly 0.
    m_velocity = spin.velocity;
    if (!spin.moved) return;
    m_angle = spin.angle;
    updatePos();
}

void PentagramNode::updatePos() {
    m_angle = pentagram::normalizeAngle(m_angle);
    // The exact comparison works because coast and releaseVelocity assign this very constant, with
    // a sign, as the floor. At higher speeds members pass the top without snapping.
    if (m_velocity == pentagram::kMinimumSpeed || m_velocity == -pentagram::kMinimumSpeed) {
        if (const std::optional<pentagram::Snap> snap = pentagram::snapAt(m_angle)) {
            // A point without a member becomes the selected index too, but the wheel keeps its
            // speed and goes on to the next point.
            m_selectedIndex = snap->index;
            if (getChildByTag(kFirstMemberTag + snap->index)) {
                // With the speed at 0 before the handler runs, the next frame does not call it
                // again. The pictures are moved to the snapped angle only after it returns.
                m_velocity = 0;
                m_angle = snap->angle;
                // The owner may take the wheel down when it stops; it is read below.
                CCRefPtr<PentagramNode> self(this);
                if (m_target && m_callback) (m_target->*m_callback)(this);
                if (!getParent()) return;
            }
        }
    }
    if (CCNode* star = getChildByTag(kStarTag)) star->setRotation(pentagram::starRotation(m_angle));
    for (int i = 0; i < pentagram::kMembers; ++i)
        if (CCNode* member = getChildByTag(kFirstMemberTag + i)) {
            const pentagram::Offset offset = pentagram::memberOffset(m_angle, i);
            // Only the position changes, so the faces stay upright while the star turns.
            member->setPosition(CCPoint(offset.x, offset.y));
        }
}
