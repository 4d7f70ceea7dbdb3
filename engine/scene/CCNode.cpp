/*
 * Implements the scene-graph node: a tree of retained children, each with a transform, a life on
 * stage, actions and timers, plus a variant that passes colour and opacity down the tree. Adding a
 * child to a running node sends it the enter callbacks at once, and removal sends the exit
 * callbacks before the link is cut. Setters just mark the transform or the child order as stale;
 * the matrix and the sort are worked out when next needed, mostly during visit. Callbacks may
 * change the tree while it is being walked, so those walks use retained copies of the child list
 * and check the parent again where it matters.
 */
#include "CCNode.h"

#include "CCAction.h"
#include "CCActionManager.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCRenderer.h"
#include "CCScheduler.h"
#include "CCTouch.h"

#include <algorithm>
#include <cmath>

namespace {
// Arrival order is global so that a child moved between parents still sorts after the ones already there.
unsigned int g_globalOrderOfArrival = 1;

// Callbacks run while walking the children may add or remove children; walking a retained snapshot keeps
// every node of the walk alive and the walk itself valid.
std::vector<CCRefPtr<CCNode>> snapshotChildren(CCArray* children) {
    std::vector<CCRefPtr<CCNode>> out;
    if (!children) return out;
    out.reserve(children->count());
    for (CCObject* o : *children) out.emplace_back(static_cast<CCNode*>(o));
    return out;
}

// The same for the visits of a frame, without a new list per node: each visit on the way down holds
// its children in a slice of this one stack, which only ever grows, so a steady frame does not allocate.
std::vector<CCRefPtr<CCNode>>& visitStack() {
    static std::vector<CCRefPtr<CCNode>> stack;
    return stack;
}
}  // namespace

// Takes a reference on the director's scheduler and action manager, which the destructor gives
// back. Either may be null: the methods below test the pointers before using them.
CCNode::CCNode() {
    CCDirector* director = CCDirector::sharedDirector();
    m_pScheduler = director->getScheduler();
    CC_SAFE_RETAIN(m_pScheduler);
    m_pActionManager = director->getActionManager();
    CC_SAFE_RETAIN(m_pActionManager);
}

CCNode::~CCNode() {
    if (m_pChildren) {
        // Children do not keep their parent alive, and one held elsewhere may outlive this node.
        // Clearing its parent pointer stops later calls, such as nodeToWorldTransform, from
        // following it into freed memory. No exit callbacks run here.
        for (CCObject* o : *m_pChildren) static_cast<CCNode*>(o)->setParent(nullptr);
        m_pChildren->release();
    }
    CC_SAFE_RELEASE(m_pUserObject);
    CC_SAFE_RELEASE(m_pShaderProgram);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
}

CCNode* CCNode::create() {
    // A new node starts with one reference. Success hands it to the autorelease pool, so the
    // caller must retain it or add it to a parent to keep it; a failed init drops the reference
    // and returns null.
    CCNode* node = new CCNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool CCNode::init() { return true; }

// --- children ------------------------------------------------------------------------------------------

void CCNode::addChild(CCNode* child) {
    if (!child) {
        CCLogError("CCNode", "addChild: null child ignored (parent id %u)", m_uID);
        return;
    }
    addChild(child, child->getZOrder(), child->getTag());
}

void CCNode::addChild(CCNode* child, int zOrder) {
    if (!child) {
        CCLogError("CCNode", "addChild: null child ignored (parent id %u)", m_uID);
        return;
    }
    addChild(child, zOrder, child->getTag());
}

// The other overloads end here. The refusals come before any state changes, so a refused child
// keeps its z, tag and parent and this node's list is untouched. The tag and parent are set before
// the enter callbacks, which may rely on them.
void CCNode::addChild(CCNode* child, int zOrder, int tag) {
    if (!child) {
        CCLogError("CCNode", "addChild: null child ignored (parent id %u)", m_uID);
        return;
    }
    if (child == this) {
        CCLogError("CCNode", "addChild: node %u cannot be its own child", m_uID);
        return;
    }
    if (child->m_pParent) {
        CCLogError("CCNode", "addChild: node %u already has parent %u; remove it first", child->m_uID,
                   child->m_pParent->m_uID);
        return;
    }
    // A child with a parent was already turned away, so this catches adding the root of the tree
    // this node lives in. If A holds B, adding A to B walks from B to A and stops; a cycle would
    // make the parent walks below endless.
    for (CCNode* p = this; p; p = p->m_pParent) {
        if (p == child) {
            CCLogError("CCNode", "addChild: node %u is an ancestor of %u; refusing a cycle", child->m_uID,
                       m_uID);
            return;
        }
    }
    insertChild(child, zOrder);
    child->m_nTag = tag;
    child->setParent(this);
    child->setOrderOfArrival(g_globalOrderOfArrival++);
    // Both callbacks run here because the parent's own have been and gone. Under a parent that is
    // not running, the child waits for the parent to enter.
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void CCNode::insertChild(CCNode* child, int zOrder) {
    if (!m_pChildren) {
        m_pChildren = new CCArray();
    }
    // Only marks the order as stale. Adding a hundred children in a row therefore costs one sort,
    // at the next visit or getChildren.
    m_bReorderChildDirty = true;
    m_pChildren->addObject(child);
    child->m_nZOrder = zOrder;
}

// Looks at direct children only. With duplicate tags the first in the current list order wins, and
// since nothing is sorted here, that can change after the next sort.
CCNode* CCNode::getChildByTag(int tag) {
    if (tag == kCCNodeTagInvalid) {
        CCLogError("CCNode", "getChildByTag: invalid tag %d (parent id %u)", tag, m_uID);
        return nullptr;
    }
    if (!m_pChildren) return nullptr;
    for (CCObject* o : *m_pChildren) {
        CCNode* child = static_cast<CCNode*>(o);
        if (child->m_nTag == tag) return child;
    }
    return nullptr;
}

// Returns the node's own list, not a copy, already in drawing order. An empty list is created when
// there is none, so the result is not null.
CCArray* CCNode::getChildren() {
    if (!m_pChildren) m_pChildren = new CCArray();
    sortAllChildren();
    return m_pChildren;
}

unsigned int CCNode::getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }

void CCNode::removeFromParent() { removeFromParentAndCleanup(true); }

void CCNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void CCNode::removeChild(CCNode* child) { removeChild(child, true); }

void CCNode::removeChild(CCNode* child, bool cleanup) {
    if (!child || !m_pChildren) return;
    // Removing a node that is not a child is silently ignored, unlike removal by an unknown tag,
    // which logs.
    if (!m_pChildren->containsObject(child)) return;
    detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void CCNode::removeChildByTag(int tag, bool cleanup) {
    if (tag == kCCNodeTagInvalid) {
        CCLogError("CCNode", "removeChildByTag: invalid tag %d (parent id %u)", tag, m_uID);
        return;
    }
    CCNode* child = getChildByTag(tag);
    if (!child) {
        CCLogError("CCNode", "removeChildByTag: no child with tag %d (parent id %u)", tag, m_uID);
        return;
    }
    removeChild(child, cleanup);
}

void CCNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
    if (!m_pChildren || m_pChildren->count() == 0) return;
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) {
        // An exit handler may already have taken a later sibling away.
        if (child->m_pParent != this) continue;
        detachChild(child, cleanup);
    }
}

// The order matters: exit callbacks, then cleanup, then the cut. During its callbacks the child
// can still reach its parent, and the parent's list gives up its reference last.
void CCNode::detachChild(CCNode* child, bool cleanup) {
    // Keep the child alive through its exit callbacks even if they drop the last outside reference.
    CCRefPtr<CCNode> keep(child);
    // A child that removes itself inside its own onExit comes back here with m_bExiting set. The
    // inner call skips the callbacks, so they do not recurse, and cuts the link; the outer call
    // then finds the parent gone and stops.
    if (m_bRunning && child->m_bRunning && !child->m_bExiting) {
        child->onExitTransitionDidStart();
        exitChild(child);
    }
    if (cleanup) child->cleanup();
    // An exit handler may have removed the child itself.
    if (child->m_pParent != this) return;
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
}

// The arrival number is renewed even when z stays the same, which brings the child in front of its
// equals. With A arrived 1st and B 2nd at z 0, reorderChild(A, 0) gives the order B, A.
void CCNode::reorderChild(CCNode* child, int zOrder) {
    if (!child || child->m_pParent != this) {
        CCLogError("CCNode", "reorderChild: node %u is not a child of %u", child ? child->m_uID : 0u, m_uID);
        return;
    }
    m_bReorderChildDirty = true;
    // A reordered child counts as the latest arrival at its new z.
    child->setOrderOfArrival(g_globalOrderOfArrival++);
    child->m_nZOrder = zOrder;
}

// Orders by z, then by arrival, and does nothing until a child was added or reordered. Children as
// (z, arrival) of (0, 5), (-1, 7), (0, 2) become (-1, 7), (0, 2), (0, 5).
void CCNode::sortAllChildren() {
    if (!m_bReorderChildDirty || !m_pChildren) return;
    m_bReorderChildDirty = false;
    std::vector<CCNode*> sorted;
    sorted.reserve(m_pChildren->count());
    for (CCObject* o : *m_pChildren) sorted.push_back(static_cast<CCNode*>(o));
    auto before = [](const CCNode* a, const CCNode* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    };
    // Children mostly added in order need no change, so this spares the retain and replace passes
    // below.
    if (std::is_sorted(sorted.begin(), sorted.end(), before)) return;
    std::stable_sort(sorted.begin(), sorted.end(), before);
    // Replacing releases the old occupant of each slot; hold every child meanwhile.
    for (CCNode* n : sorted) n->retain();
    for (unsigned int i = 0; i < sorted.size(); ++i) m_pChildren->replaceObjectAtIndex(i, sorted[i]);
    for (CCNode* n : sorted) n->release();
}

// --- properties --------------------------------------------------------------------------------------------

void CCNode::setZOrder(int zOrder) {
    // A child must go through its parent, since writing z directly would leave the parent's order
    // unsorted.
    if (m_pParent) {
        m_pParent->reorderChild(this, zOrder);
    } else {
        m_nZOrder = zOrder;
    }
}

void CCNode::setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }

void CCNode::setPosition(const CCPoint& position) {
    m_obPosition = position;
    markTransformDirty();
}

void CCNode::getPosition(float* x, float* y) const {
    if (x) *x = m_obPosition.x;
    if (y) *y = m_obPosition.y;
}

// The anchor is a fraction of the size, and its value in points is cached: size 200 x 100 with
// anchor (0.5, 0.5) gives (100, 50). setContentSize has to refresh the same cache, or the pivot
// would belong to the old size.
void CCNode::setAnchorPoint(const CCPoint& anchor) {
    m_obAnchorPoint = anchor;
    m_obAnchorPointInPoints = CCPoint(m_obContentSize.width * anchor.x, m_obContentSize.height * anchor.y);
    markTransformDirty();
}

void CCNode::ignoreAnchorPointForPosition(bool ignore) {
    m_bIgnoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void CCNode::setContentSize(const CCSize& size) {
    m_obContentSize = size;
    m_obAnchorPointInPoints =
        CCPoint(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
    markTransformDirty();
}

// Gives the upright box, in the parent's space, around the transformed content rectangle; a 40 x
// 20 node turned by 90 degrees yields 20 x 40. Children that reach outside the content size do not
// widen it.
CCRect CCNode::boundingBox() {
    CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

void CCNode::setScale(float scale) {
    m_fScaleX = m_fScaleY = scale;
    markTransformDirty();
}

namespace {
// The one value a getter of an x/y pair reports: x, with a log when y differs from it.
float pairAsOne(const char* getter, const char* what, unsigned int node, float x, float y) {
    if (x != y) {
        CCLogError("CCNode", "%s: node %u has %s x %g and y %g; returning x", getter, node, what,
                   static_cast<double>(x), static_cast<double>(y));
    }
    return x;
}
}  // namespace

float CCNode::getScale() const { return pairAsOne("getScale", "scale", m_uID, m_fScaleX, m_fScaleY); }

void CCNode::setScaleX(float scaleX) {
    m_fScaleX = scaleX;
    markTransformDirty();
}

void CCNode::setScaleY(float scaleY) {
    m_fScaleY = scaleY;
    markTransformDirty();
}

void CCNode::setRotation(float rotation) {
    m_fRotationX = m_fRotationY = rotation;
    markTransformDirty();
}

float CCNode::getRotation() const {
    return pairAsOne("getRotation", "rotation", m_uID, m_fRotationX, m_fRotationY);
}

void CCNode::setRotationX(float rotationX) {
    m_fRotationX = rotationX;
    markTransformDirty();
}

void CCNode::setRotationY(float rotationY) {
    m_fRotationY = rotationY;
    markTransformDirty();
}

void CCNode::setSkewX(float skewX) {
    m_fSkewX = skewX;
    markTransformDirty();
}

void CCNode::setSkewY(float skewY) {
    m_fSkewY = skewY;
    markTransformDirty();
}

void CCNode::setVisible(bool visible) { m_bVisible = visible; }

void CCNode::setUserObject(CCObject* object) {
    // Retaining before releasing lets the object already held be set again without being freed in
    // between. setShaderProgram depends on the same order.
    CC_SAFE_RETAIN(object);
    CC_SAFE_RELEASE(m_pUserObject);
    m_pUserObject = object;
}

// --- life on stage -------------------------------------------------------------------------------------------

void CCNode::onEnter() {
    // The node is running before its children enter, so a child that registers for touches or schedules
    // callbacks in its own onEnter sees a running parent.
    m_bRunning = true;
    resumeSchedulerAndActions();
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) {
        // An earlier sibling's callback may have removed this child. The snapshot still keeps it
        // alive, but it must not enter a parent it no longer has.
        if (child->m_pParent == this) child->onEnter();
    }
}

void CCNode::onEnterTransitionDidFinish() {
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) {
        if (child->m_pParent == this) child->onEnterTransitionDidFinish();
    }
}

void CCNode::onExitTransitionDidStart() {
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) {
        if (child->m_pParent == this) child->onExitTransitionDidStart();
    }
}

void CCNode::exitChild(CCNode* child) {
    // The flag is raised here, not in onExit, because an override runs its own code before the base.
    const bool wasExiting = child->m_bExiting;
    child->m_bExiting = true;
    child->onExit();
    // Restores the earlier value instead of writing false, so a nested call does not clear the
    // mark while an outer exit is still going on.
    child->m_bExiting = wasExiting;
}

// Children exit while this node still counts as running, the reverse of onEnter. Those already
// stopped or in the middle of their own exit are skipped, so they do not get a second onExit from
// here.
void CCNode::onExit() {
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) {
        if (child->m_pParent == this && child->m_bRunning && !child->m_bExiting) exitChild(child);
    }
    pauseSchedulerAndActions();
    m_bRunning = false;
}

// Drops the actions and timers of the whole subtree but leaves the parent and child links alone.
// Removal with cleanup set to false skips this, so a node meant to come back keeps its actions.
void CCNode::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) child->cleanup();
}

// --- transforms ------------------------------------------------------------------------------------------------

CCAffineTransform CCNode::nodeToParentTransform() {
    if (!m_bTransformDirty) return m_sTransform;
    // The node pivots (rotates, skews, scales) about its anchor. Its position names where the anchor sits
    // in the parent, or, when the anchor is ignored for positioning, where the untransformed origin sits.
    const float rx = CC_DEGREES_TO_RADIANS(m_fRotationX);
    const float ry = CC_DEGREES_TO_RADIANS(m_fRotationY);
    // Rotation is clockwise on screen: rotation y turns the x axis, rotation x turns the y axis.
    CCAffineTransform linear = CCAffineTransformMake(std::cos(ry) * m_fScaleX, -std::sin(ry) * m_fScaleX,
                                                     std::sin(rx) * m_fScaleY, std::cos(rx) * m_fScaleY, 0, 0);
    if (m_fSkewX != 0 || m_fSkewY != 0) {
        CCAffineTransform skew = CCAffineTransformMake(1, std::tan(CC_DEGREES_TO_RADIANS(m_fSkewY)),
                                                       std::tan(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1, 0, 0);
        // The skew is the first operand, so it acts on the node's points before scale and rotation
        // do.
        linear = CCAffineTransformConcat(skew, linear);
    }
    CCPoint pivot = m_obPosition;
    // Position names the origin here, so the anchor offset is added to find the pivot the node
    // turns about.
    if (m_bIgnoreAnchorPointForPosition) pivot = pivot + m_obAnchorPointInPoints;
    CCPoint turnedAnchor = CCPointApplyAffineTransform(m_obAnchorPointInPoints, linear);
    // Chooses the translation so that the anchor lands on the pivot. With size 100 x 50, a centre
    // anchor, scale 2 and position (200, 100), the anchor (50, 25) scales to (100, 50), so the
    // translation is (100, 50) and the anchor ends at (200, 100).
    linear.tx = pivot.x - turnedAnchor.x;
    linear.ty = pivot.y - turnedAnchor.y;
    m_sTransform = linear;
    m_bTransformDirty = false;
    return m_sTransform;
}

CCAffineTransform CCNode::parentToNodeTransform() {
    // The inverse needs its own flag because nodeToParentTransform clears m_bTransformDirty.
    // Testing that flag alone would return a stale inverse whenever a visit had refreshed the
    // forward matrix first.
    if (m_bInverseDirty || m_bTransformDirty) {
        m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform() {
    CCAffineTransform t = nodeToParentTransform();
    // Applies this node's matrix first and then each ancestor's up to the root. The product is not
    // cached, since a change in an ancestor does not mark its descendants, so each call costs the
    // depth of the node.
    for (CCNode* p = m_pParent; p; p = p->getParent()) t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform() { return CCAffineTransformInvert(nodeToWorldTransform()); }

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint) {
    // Shifts the origin to the anchor: in a 100 x 50 node with a centre anchor, the node-space
    // point (50, 25) becomes (0, 0). convertToWorldSpaceAR adds the same offset back.
    return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint) {
    return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) {
    if (!touch) {
        CCLogError("CCNode", "convertTouchToNodeSpace: null touch (node id %u)", m_uID);
        return CCPointZero;
    }
    return convertToNodeSpace(touch->getLocation());
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch) {
    if (!touch) {
        CCLogError("CCNode", "convertTouchToNodeSpaceAR: null touch (node id %u)", m_uID);
        return CCPointZero;
    }
    return convertToNodeSpaceAR(touch->getLocation());
}

// --- drawing hooks ---------------------------------------------------------------------------------------------

void CCNode::visit() {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!m_bVisible) return;
    ccMatrixMode(CCMatrixMode::ModelView);
    // Tested in the parent's space, before any matrix work: a long list passes most of its rows here.
    if (m_bChildrenInsideBox && CCRenderer::isOutsideView(boundingBox())) return;
    ccPushMatrix();
    transform();
    visitChildrenAroundDraw();
    // The mode is set again because drawing may have changed it, and the pop must hit the same
    // stack as the push.
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPopMatrix();
}

// Children below z 0 are drawn behind this node's own content and the others in front: z values
// -1, 0 and 2 give -1, self, 0, 2. The sort has to come first, because the first loop stops at the
// first child with z of 0 or more.
void CCNode::visitChildrenAroundDraw() {
    sortAllChildren();
    std::vector<CCRefPtr<CCNode>>& stack = visitStack();
    const std::size_t base = stack.size();
    if (m_pChildren)
        for (CCObject* o : *m_pChildren) stack.emplace_back(static_cast<CCNode*>(o));
    const std::size_t end = stack.size();
    // By index and through a plain pointer: the children's own visits grow the stack and may move it.
    std::size_t i = base;
    for (; i < end; ++i) {
        CCNode* child = stack[i].get();
        if (child->getZOrder() >= 0) break;
        child->visit();
    }
    draw();
    for (; i < end; ++i) {
        CCNode* child = stack[i].get();
        child->visit();
    }
    // Removes just this node's slice, so the caller's entries below base stay in place. A child
    // taken out of the tree during the walk stays alive until this line releases it.
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
}

void CCNode::draw() {}

// Writes the 2D affine into a column-major 4 x 4 matrix: elements 0, 1, 4 and 5 hold the linear
// part and 12 to 14 the translation, with m_fVertexZ as its depth. The other elements keep the
// values CCMat4 starts with.
void CCNode::transform() {
    CCAffineTransform t = nodeToParentTransform();
    CCMat4 m;
    m.m[0] = t.a;
    m.m[1] = t.b;
    m.m[4] = t.c;
    m.m[5] = t.d;
    m.m[12] = t.tx;
    m.m[13] = t.ty;
    m.m[14] = m_fVertexZ;
    ccMultMatrix(m);
}

void CCNode::setShaderProgram(CCGLProgram* program) {
    CC_SAFE_RETAIN(program);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

// --- actions -------------------------------------------------------------------------------------------------

void CCNode::setActionManager(CCActionManager* manager) {
    if (manager == m_pActionManager) return;
    // Must run while the old manager is still set, or that manager would go on holding actions for
    // this node. The early return above keeps setting the same manager from stopping anything.
    stopAllActions();
    CC_SAFE_RETAIN(manager);
    CC_SAFE_RELEASE(m_pActionManager);
    m_pActionManager = manager;
}

CCAction* CCNode::runAction(CCAction* action) {
    if (!action) {
        CCLogError("CCNode", "runAction: null action (node id %u)", m_uID);
        return nullptr;
    }
    if (!m_pActionManager) {
        CCLogError("CCNode", "runAction: node %u has no action manager", m_uID);
        return nullptr;
    }
    // On a node that is not running the action starts paused, and onEnter resumes it. Scheduled
    // callbacks follow the same rule.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() {
    if (m_pActionManager) m_pActionManager->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action) {
    if (m_pActionManager && action) m_pActionManager->removeAction(action);
}

void CCNode::stopActionByTag(int tag) {
    if (tag == kCCActionTagInvalid) {
        CCLogError("CCNode", "stopActionByTag: invalid tag %d (node id %u)", tag, m_uID);
        return;
    }
    if (m_pActionManager) m_pActionManager->removeActionByTag(static_cast<unsigned int>(tag), this);
}

CCAction* CCNode::getActionByTag(int tag) {
    if (tag == kCCActionTagInvalid) {
        CCLogError("CCNode", "getActionByTag: invalid tag %d (node id %u)", tag, m_uID);
        return nullptr;
    }
    return m_pActionManager ? m_pActionManager->getActionByTag(static_cast<unsigned int>(tag), this) : nullptr;
}

unsigned int CCNode::numberOfRunningActions() {
    return m_pActionManager ? m_pActionManager->numberOfRunningActionsInTarget(this) : 0;
}

// --- scheduling ----------------------------------------------------------------------------------------------

void CCNode::setScheduler(CCScheduler* scheduler) {
    if (scheduler == m_pScheduler) return;
    // As with the action manager, the old scheduler has to forget this node before the pointer
    // changes.
    unscheduleAllSelectors();
    CC_SAFE_RETAIN(scheduler);
    CC_SAFE_RELEASE(m_pScheduler);
    m_pScheduler = scheduler;
}

bool CCNode::isScheduled(SEL_SCHEDULE selector) {
    return m_pScheduler && m_pScheduler->isScheduled(selector, this);
}

void CCNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void CCNode::scheduleUpdateWithPriority(int priority) {
    if (m_pScheduler) m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate() {
    if (m_pScheduler) m_pScheduler->unscheduleUpdateForTarget(this);
}

void CCNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, kCCRepeatForever, 0.0f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    if (!selector) {
        CCLogError("CCNode", "schedule: null selector (node id %u)", m_uID);
        return;
    }
    if (interval < 0) {
        CCLogError("CCNode", "schedule: negative interval %g treated as every frame (node id %u)",
                   static_cast<double>(interval), m_uID);
        interval = 0;
    }
    if (m_pScheduler) m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

// The repeat count covers the calls after the first, so 0 means one call once the delay has
// passed.
void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void CCNode::unschedule(SEL_SCHEDULE selector) {
    if (m_pScheduler && selector) m_pScheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors() {
    if (m_pScheduler) m_pScheduler->unscheduleAllForTarget(this);
}

void CCNode::pauseSchedulerAndActions() {
    if (m_pScheduler) m_pScheduler->pauseTarget(this);
    if (m_pActionManager) m_pActionManager->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions() {
    if (m_pScheduler) m_pScheduler->resumeTarget(this);
    if (m_pActionManager) m_pActionManager->resumeTarget(this);
}

// Walks the subtree itself, since pausing one node does not reach its children; onExit can use the
// plain form because each child pauses in its own exit.
void CCNode::pauseSchedulerAndActionsRecursive() {
    pauseSchedulerAndActions();
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) child->pauseSchedulerAndActionsRecursive();
}

void CCNode::resumeSchedulerAndActionsRecursive() {
    resumeSchedulerAndActions();
    for (const CCRefPtr<CCNode>& child : snapshotChildren(m_pChildren)) child->resumeSchedulerAndActionsRecursive();
}

void CCNode::update(float) {}

// A subclass can pass its own object in through the zone and have the node fields filled in;
// otherwise a new plain node is made, whose reference belongs to the caller. Geometry, visibility,
// tag and z are copied, while children, parent, user object, shader, actions and timers are not. A
// zone object that is not a node gives null.
CCObject* CCNode::copyWithZone(CCZone* zone) {
    CCNode* copy = zone ? dynamic_cast<CCNode*>(zone->m_pCopyObject) : nullptr;
    if (zone && zone->m_pCopyObject && !copy) {
        CCLogError("CCNode", "copyWithZone: zone object %u is not a node", zone->m_pCopyObject->m_uID);
        return nullptr;
    }
    if (!copy) copy = new CCNode();
    copy->m_fRotationX = m_fRotationX;
    copy->m_fRotationY = m_fRotationY;
    copy->m_fScaleX = m_fScaleX;
    copy->m_fScaleY = m_fScaleY;
    copy->m_fVertexZ = m_fVertexZ;
    copy->m_obPosition = m_obPosition;
    copy->m_fSkewX = m_fSkewX;
    copy->m_fSkewY = m_fSkewY;
    copy->m_obAnchorPoint = m_obAnchorPoint;
    copy->m_obAnchorPointInPoints = m_obAnchorPointInPoints;
    copy->m_obContentSize = m_obContentSize;
    copy->m_bVisible = m_bVisible;
    copy->m_bIgnoreAnchorPointForPosition = m_bIgnoreAnchorPointForPosition;
    copy->m_nTag = m_nTag;
    copy->m_nZOrder = m_nZOrder;
    // The copy's cached matrix does not match the fields just written, so it has to be worked out
    // again.
    copy->markTransformDirty();
    return copy;
}

// --- CCNodeRGBA ------------------------------------------------------------------------------------------------

CCNodeRGBA* CCNodeRGBA::create() {
    CCNodeRGBA* node = new CCNodeRGBA();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool CCNodeRGBA::init() { return CCNode::init(); }

namespace {
// Null covers a missing parent, one without colour support and one that does not cascade; setColor
// then uses white, which leaves the colour unchanged.
CCRGBAProtocol* cascadingColorParent(CCNode* parent) {
    CCNodeRGBA* p = dynamic_cast<CCNodeRGBA*>(parent);
    return (p && p->isCascadeColorEnabled()) ? p : nullptr;
}
CCRGBAProtocol* cascadingOpacityParent(CCNode* parent) {
    CCNodeRGBA* p = dynamic_cast<CCNodeRGBA*>(parent);
    return (p && p->isCascadeOpacityEnabled()) ? p : nullptr;
}
// Scales one channel by another, with 255 as one. The product is an int, so it does not overflow,
// and the division rounds down: 200 and 128 give 25600 / 255 = 100.
uint8_t mul255(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }
}  // namespace

// The real colour is what was asked for, and the displayed one is that colour tinted by the
// ancestors. Keeping both lets the tint be worked out afresh from the real value, so repeated
// updates do not darken it. Without cascading, the displayed colour equals the real one and the
// children are left alone.
void CCNodeRGBA::setColor(const ccColor3B& color) {
    m_realColor = m_displayedColor = color;
    if (m_cascadeColorEnabled) {
        CCRGBAProtocol* parent = cascadingColorParent(m_pParent);
        updateDisplayedColor(parent ? parent->getDisplayedColor() : ccWHITE);
    }
}

void CCNodeRGBA::setOpacity(uint8_t opacity) {
    m_realOpacity = m_displayedOpacity = opacity;
    if (m_cascadeOpacityEnabled) {
        CCRGBAProtocol* parent = cascadingOpacityParent(m_pParent);
        updateDisplayedOpacity(parent ? parent->getDisplayedOpacity() : 255);
    }
}

void CCNodeRGBA::updateDisplayedColor(const ccColor3B& parentColor) {
    m_displayedColor = ccc3(mul255(m_realColor.r, parentColor.r), mul255(m_realColor.g, parentColor.g),
                            mul255(m_realColor.b, parentColor.b));
    if (!m_cascadeColorEnabled || !m_pChildren) return;
    for (CCObject* o : *m_pChildren) {
        if (CCNodeRGBA* child = dynamic_cast<CCNodeRGBA*>(o)) child->updateDisplayedColor(m_displayedColor);
    }
}

// Updates this node in any case, but goes further down only when it cascades. With a parent at
// 128, a node at 200 displays 100 and its child at 255 also displays 100. A child that is not a
// CCNodeRGBA ends the chain, even if nodes below it have opacity.
void CCNodeRGBA::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_displayedOpacity = mul255(m_realOpacity, parentOpacity);
    if (!m_cascadeOpacityEnabled || !m_pChildren) return;
    for (CCObject* o : *m_pChildren) {
        if (CCNodeRGBA* child = dynamic_cast<CCNodeRGBA*>(o)) child->updateDisplayedOpacity(m_displayedOpacity);
    }
}
