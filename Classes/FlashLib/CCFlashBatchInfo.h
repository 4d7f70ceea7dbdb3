#pragma once
// The batching side of every Flash node type (sprite, movie clip, scene layer, player). Without a batch
// node above it a node draws itself and these fields stay idle. Under a batch node each sprite owns one
// quad of the batch's atlas and writes it there instead of drawing; transform and visibility changes mark
// the node (and, once, its subtree) dirty so that the batch recomputes only what moved.
//
// The operations below are the engine node's own virtual functions; a Flash node overrides each once and
// the override serves both bases. The batch node, the atlas and the parent are plain back-pointers: the
// batch node retains its descendants, not the other way round.

#include "CCGeometry.h"

class CCNode;
class CCFlashBatchNode;
class CCFlashTextureAtlas;

class CCFlashBatchInfo {
public:
    virtual ~CCFlashBatchInfo() = default;

    virtual bool isDirty() { return m_bDirty; }
    virtual void setDirty(bool dirty) { m_bDirty = dirty; }

    // Recomputes the quads of a dirty node and its subtree and writes them to the atlas (batched only).
    virtual void updateTransform() = 0;
    virtual void addChild(CCNode* child) = 0;
    virtual void addChild(CCNode* child, int zOrder) = 0;
    virtual void addChild(CCNode* child, int zOrder, int tag) = 0;
    virtual void removeChild(CCNode* child, bool cleanup) = 0;
    virtual void removeAllChildrenWithCleanup(bool cleanup) = 0;
    virtual void reorderChild(CCNode* child, int zOrder) = 0;
    virtual void setPosition(const CCPoint& position) = 0;
    virtual void setRotation(float rotation) = 0;
    virtual void setRotationX(float rotation) = 0;
    virtual void setRotationY(float rotation) = 0;
    virtual void setSkewX(float skew) = 0;
    virtual void setSkewY(float skew) = 0;
    virtual void setScaleX(float scale) = 0;
    virtual void setScaleY(float scale) = 0;
    virtual void setScale(float scale) = 0;
    virtual void setVertexZ(float z) = 0;
    virtual void setAnchorPoint(const CCPoint& anchor) = 0;
    virtual void ignoreAnchorPointForPosition(bool ignore) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setBatchNode(CCFlashBatchNode* batchNode) = 0;
    virtual void sortAllChildren() = 0;
    virtual void setReorderChildDirtyRecursively() = 0;
    virtual void setDirtyRecursively(bool dirty) = 0;

    CCFlashBatchNode* getBatchNode() const { return m_pobBatchNode; }
    CCFlashTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    void setTextureAtlas(CCFlashTextureAtlas* atlas) { m_pobTextureAtlas = atlas; }
    // -1 when the node has no quad in the atlas.
    int getAtlasIndex() const { return m_nAtlasIndex; }
    void setAtlasIndex(int index) { m_nAtlasIndex = index; }
    bool shouldBeHidden() const { return m_bShouldBeHidden; }
    const CCAffineTransform& getTransformToBatch() const { return m_transformToBatch; }

    // The batching side of a node, or null when it takes no part.
    static CCFlashBatchInfo* of(CCNode* node);

protected:
    // What every transform and visibility override does after the engine's work: the first change while
    // batched marks the node and its subtree dirty.
    void markDirtyAfterChange();
    // should-be-hidden and the transform to the batch node, from the node's parent (batched only).
    // Returns false when the node is hidden.
    bool updateBatchPlacement(CCNode* self, bool drawable);
    // Marks the node and every batch participant among its children dirty.
    void markSubtreeDirty(CCNode* self, bool dirty);
    // Raises the reorder flag of the node and of each ancestor below the batch node.
    void raiseReorderUpTo(CCNode* self);
    void attachToBatch(CCFlashBatchNode* batchNode);

    CCFlashTextureAtlas* m_pobTextureAtlas = nullptr;  // the batch node's
    int m_nAtlasIndex = -1;
    CCFlashBatchNode* m_pobBatchNode = nullptr;
    bool m_bDirty = false;
    bool m_bRecursiveDirty = false;
    bool m_bHasChildren = false;
    bool m_bShouldBeHidden = false;
    CCAffineTransform m_transformToBatch;
};
