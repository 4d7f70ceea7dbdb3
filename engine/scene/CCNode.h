#pragma once
// The scene-graph node. Parents retain their children; the parent pointer is a plain back-pointer that is
// cleared when the child leaves. Children are kept sorted by (z order, order of arrival).
//
// Every transform setter is virtual so that subclasses (animation nodes) can mark themselves dirty.
//
// Walks over the children (enter, exit, visit, cleanup, pause) go over a retained snapshot, so a callback
// may add or remove children on the way: a child removed during a walk is not visited again by it, and
// one added during a walk is not visited by it (a child added to a running node enters at once anyway).
//
// A new node uses the director's scheduler and action manager.

#include "CCArray.h"
#include "CCGeometry.h"
#include "CCObject.h"
#include "CCProtocols.h"
#include "CCSelectors.h"

#include <vector>

class CCScheduler;
class CCActionManager;
class CCAction;
class CCGLProgram;
class CCTouch;
class CCEvent;

enum { kCCNodeTagInvalid = -1 };

class CCNode : public CCObject {
public:
    static CCNode* create();
    virtual bool init();

    // --- children ----------------------------------------------------------------------------------
    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    virtual CCNode* getChildByTag(int tag);
    // Children in drawing order (sorted lazily before each visit and on request).
    virtual CCArray* getChildren();
    unsigned int getChildrenCount() const;
    virtual CCNode* getParent() { return m_pParent; }
    virtual void setParent(CCNode* parent) { m_pParent = parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    virtual void sortAllChildren();

    // --- properties ---------------------------------------------------------------------------------
    virtual void setZOrder(int zOrder);
    virtual int getZOrder() const { return m_nZOrder; }
    unsigned int getOrderOfArrival() const { return m_uOrderOfArrival; }
    void setOrderOfArrival(unsigned int order) { m_uOrderOfArrival = order; }
    virtual void setVertexZ(float vertexZ);
    virtual float getVertexZ() const { return m_fVertexZ; }
    virtual void setPosition(const CCPoint& position);
    void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
    virtual const CCPoint& getPosition() const { return m_obPosition; }
    void getPosition(float* x, float* y) const;
    float getPositionX() const { return m_obPosition.x; }
    float getPositionY() const { return m_obPosition.y; }
    void setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
    void setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
    virtual void setAnchorPoint(const CCPoint& anchor);
    virtual const CCPoint& getAnchorPoint() const { return m_obAnchorPoint; }
    // The anchor point in points (anchor × content size).
    virtual const CCPoint& getAnchorPointInPoints() const { return m_obAnchorPointInPoints; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
    virtual void setContentSize(const CCSize& size);
    virtual const CCSize& getContentSize() const { return m_obContentSize; }
    // The content rectangle transformed into the parent's space.
    CCRect boundingBox();
    virtual void setScale(float scale);
    virtual float getScale() const;  // logs when x and y scales differ, returns x
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return m_fScaleX; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return m_fScaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float rotation);
    virtual float getRotation() const;  // logs when x and y rotations differ, returns x
    virtual void setRotationX(float rotationX);
    virtual float getRotationX() const { return m_fRotationX; }
    virtual void setRotationY(float rotationY);
    virtual float getRotationY() const { return m_fRotationY; }
    virtual void setSkewX(float skewX);
    virtual float getSkewX() const { return m_fSkewX; }
    virtual void setSkewY(float skewY);
    virtual float getSkewY() const { return m_fSkewY; }
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return m_bVisible; }
    virtual void setTag(int tag) { m_nTag = tag; }
    virtual int getTag() const { return m_nTag; }
    // The user object is retained; user data is a plain pointer.
    virtual void setUserObject(CCObject* object);
    virtual CCObject* getUserObject() { return m_pUserObject; }
    virtual void setUserData(void* data) { m_pUserData = data; }
    virtual void* getUserData() { return m_pUserData; }
    virtual bool isRunning() const { return m_bRunning; }

    // --- life on stage --------------------------------------------------------------------------------
    // onEnter runs on this node before its children; onExit after them.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and scheduled callback of this node and its subtree.
    virtual void cleanup();

    // --- transforms ------------------------------------------------------------------------------------
    virtual CCAffineTransform nodeToParentTransform();
    virtual CCAffineTransform parentToNodeTransform();
    virtual CCAffineTransform nodeToWorldTransform();
    virtual CCAffineTransform worldToNodeTransform();
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);
    // Raised by every transform setter; subclasses that cache derived data read and clear it.
    bool isTransformDirty() const { return m_bTransformDirty; }

    // --- drawing hooks -----------------------------------------------------------------------------------
    // visit: when visible, pushes the model-view matrix, applies this node's transform, visits the children
    // with z < 0, draws itself, visits the rest, pops. draw is empty here. Quads that would land outside
    // the view are dropped by the batching renderer whoever draws them.
    virtual void visit();
    // Declares that everything the node and its subtree draw lies inside its content rectangle, so that a
    // visit skips the whole subtree while that rectangle is outside the view (the viewport and the scissor
    // in force). Actions and scheduled callbacks of a skipped subtree run as ever. Off by default.
    void setChildrenInsideBox(bool inside) { m_bChildrenInsideBox = inside; }
    bool areChildrenInsideBox() const { return m_bChildrenInsideBox; }
    virtual void draw();
    // Multiplies the current model-view matrix by this node's transform.
    virtual void transform();
    // The middle of a visit, under the node's transform: sorts, visits the children with z < 0, draws,
    // visits the rest.
    void visitChildrenAroundDraw();
    // The program the node draws with; null until a drawing class sets one. Retained while the node holds
    // it, so a program whose other owners (the program cache, a caller's own build) let go stays valid.
    virtual CCGLProgram* getShaderProgram() { return m_pShaderProgram; }
    virtual void setShaderProgram(CCGLProgram* program);

    // --- actions -----------------------------------------------------------------------------------------
    virtual void setActionManager(CCActionManager* manager);
    virtual CCActionManager* getActionManager() { return m_pActionManager; }
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions();

    // --- scheduling ----------------------------------------------------------------------------------------
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler() { return m_pScheduler; }
    bool isScheduled(SEL_SCHEDULE selector);
    // Calls update(dt) every frame, lower priorities first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    // Pause or resume this node's callbacks and actions only.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    // The same for the node and its whole subtree.
    void pauseSchedulerAndActionsRecursive();
    void resumeSchedulerAndActionsRecursive();
    virtual void update(float dt);

    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCNode();
    ~CCNode() override;

    void insertChild(CCNode* child, int zOrder);
    void detachChild(CCNode* child, bool cleanup);
    static void exitChild(CCNode* child);
    void markTransformDirty() { m_bTransformDirty = true; m_bInverseDirty = true; }

    float m_fRotationX = 0, m_fRotationY = 0;
    float m_fScaleX = 1, m_fScaleY = 1;
    float m_fVertexZ = 0;
    CCPoint m_obPosition;
    float m_fSkewX = 0, m_fSkewY = 0;
    CCPoint m_obAnchorPointInPoints;
    CCPoint m_obAnchorPoint;
    CCSize m_obContentSize;
    CCAffineTransform m_sTransform;
    CCAffineTransform m_sInverse;
    bool m_bTransformDirty = true;
    bool m_bInverseDirty = true;

    CCArray* m_pChildren = nullptr;  // created on first add
    CCNode* m_pParent = nullptr;     // not retained
    int m_nTag = kCCNodeTagInvalid;
    int m_nZOrder = 0;
    unsigned int m_uOrderOfArrival = 0;
    bool m_bReorderChildDirty = false;
    CCObject* m_pUserObject = nullptr;
    void* m_pUserData = nullptr;
    CCGLProgram* m_pShaderProgram = nullptr;      // retained
    CCScheduler* m_pScheduler = nullptr;          // retained
    CCActionManager* m_pActionManager = nullptr;  // retained
    bool m_bRunning = false;
    bool m_bExiting = false;  // set by the parent around onExit: a removal from there must not exit it again
    bool m_bVisible = true;
    bool m_bIgnoreAnchorPointForPosition = false;
    bool m_bChildrenInsideBox = false;
};

// A node with colour and opacity. With cascading on, the displayed colour and opacity are the product of
// the node's own and its parent's displayed values, and changes pass down to children that have them.
class CCNodeRGBA : public CCNode, public CCRGBAProtocol {
public:
    static CCNodeRGBA* create();
    bool init() override;

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_realColor; }
    const ccColor3B& getDisplayedColor() override { return m_displayedColor; }
    uint8_t getOpacity() override { return m_realOpacity; }
    uint8_t getDisplayedOpacity() override { return m_displayedOpacity; }
    void setOpacity(uint8_t opacity) override;
    virtual void updateDisplayedColor(const ccColor3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    bool isCascadeColorEnabled() const { return m_cascadeColorEnabled; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColorEnabled = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacityEnabled; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacityEnabled = enabled; }

protected:
    CCNodeRGBA() = default;
    uint8_t m_displayedOpacity = 255, m_realOpacity = 255;
    ccColor3B m_displayedColor = ccWHITE, m_realColor = ccWHITE;
    bool m_cascadeColorEnabled = false, m_cascadeOpacityEnabled = false;
};
