/*
 * Keeps the batching state of a node in step with the tree: dirty marks travel down to the
 * children, reorder marks travel up to the batch node, and placement is worked out from the
 * parent's stored result.
 */
#include "CCFlashBatchInfo.h"

#include "CCFlashBatchNode.h"
#include "CCNode.h"

CCFlashBatchInfo* CCFlashBatchInfo::of(CCNode* node) { return dynamic_cast<CCFlashBatchInfo*>(node); }

void CCFlashBatchInfo::markDirtyAfterChange() {
    // The recursive flag stays up until the next update, so further setters in between do not walk
    // the subtree again.
    if (m_pobBatchNode && !m_bRecursiveDirty) {
        m_bRecursiveDirty = true;
        setDirty(true);
        if (m_bHasChildren) setDirtyRecursively(true);
    }
}

bool CCFlashBatchInfo::updateBatchPlacement(CCNode* self, bool drawable) {
    CCNode* parent = self->getParent();
    const bool parentIsBatch = parent == static_cast<CCNode*>(m_pobBatchNode);
    CCFlashBatchInfo* parentInfo = parentIsBatch ? nullptr : of(parent);
    // Reads the parent's stored state, so a parent must be updated before its children. A hidden
    // node keeps its old transform.
    if (!self->isVisible() || !drawable || (parentInfo && parentInfo->m_bShouldBeHidden)) {
        m_bShouldBeHidden = true;
        return false;
    }
    m_bShouldBeHidden = false;
    const CCAffineTransform local = self->nodeToParentTransform();
    // With plain offsets, a child at (10, 0) in a parent placed at (100, 50) lands at (110, 50).
    m_transformToBatch = parentInfo ? CCAffineTransformConcat(local, parentInfo->m_transformToBatch) : local;
    return true;
}

void CCFlashBatchInfo::markSubtreeDirty(CCNode* self, bool dirty) {
    m_bRecursiveDirty = dirty;
    setDirty(dirty);
    if (!m_bHasChildren) return;
    CCArray* children = self->getChildren();
    if (!children) return;
    for (CCObject* o : *children)
        if (CCFlashBatchInfo* info = of(static_cast<CCNode*>(o))) info->setDirtyRecursively(true);
}

void CCFlashBatchInfo::raiseReorderUpTo(CCNode* self) {
    CCNode* parent = self->getParent();
    if (!parent || parent == static_cast<CCNode*>(m_pobBatchNode)) return;
    // Sorting descends only through flagged nodes, so an unflagged ancestor would cut this node
    // off.
    if (CCFlashBatchInfo* info = of(parent)) info->setReorderChildDirtyRecursively();
}

void CCFlashBatchInfo::attachToBatch(CCFlashBatchNode* batchNode) {
    m_pobBatchNode = batchNode;
    if (batchNode) {
        m_transformToBatch = CCAffineTransformIdentity;
        m_pobTextureAtlas = batchNode->getTextureAtlas();
    } else {
        // -1 keeps a detached node from naming a quad that now belongs to another.
        m_nAtlasIndex = -1;
        m_pobTextureAtlas = nullptr;
        m_bRecursiveDirty = false;
        setDirty(false);
    }
}
