#pragma once
// The batching overrides shared by the Flash container nodes (movie clip, scene layer, player): they
// hold no quad of their own, but their transform and visibility changes must mark the sprites below
// them dirty, and their children must be handed to the batch node. Base is the engine node class the
// container derives from.

#include "CCFlashBatchInfo.h"
#include "CCFlashBatchNode.h"
#include "CCFlashVisit.h"
#include "CCNode.h"

template <class Base>
class CCFlashBatchContainer : public Base, public CCFlashBatchInfo {
public:
    using CCNode::setPosition;
    void setPosition(const CCPoint& position) override {
        Base::setPosition(position);
        markDirtyAfterChange();
    }
    void setRotation(float rotation) override {
        Base::setRotation(rotation);
        markDirtyAfterChange();
    }
    void setRotationX(float rotation) override {
        Base::setRotationX(rotation);
        markDirtyAfterChange();
    }
    void setRotationY(float rotation) override {
        Base::setRotationY(rotation);
        markDirtyAfterChange();
    }
    void setSkewX(float skew) override {
        Base::setSkewX(skew);
        markDirtyAfterChange();
    }
    void setSkewY(float skew) override {
        Base::setSkewY(skew);
        markDirtyAfterChange();
    }
    void setScaleX(float scale) override {
        Base::setScaleX(scale);
        markDirtyAfterChange();
    }
    void setScaleY(float scale) override {
        Base::setScaleY(scale);
        markDirtyAfterChange();
    }
    void setScale(float scale) override {
        Base::setScale(scale);
        markDirtyAfterChange();
    }
    void setVertexZ(float z) override {
        Base::setVertexZ(z);
        markDirtyAfterChange();
    }
    void setAnchorPoint(const CCPoint& anchor) override {
        Base::setAnchorPoint(anchor);
        markDirtyAfterChange();
    }
    void ignoreAnchorPointForPosition(bool ignore) override { Base::ignoreAnchorPointForPosition(ignore); }
    void setVisible(bool visible) override {
        Base::setVisible(visible);
        markDirtyAfterChange();
    }

    void addChild(CCNode* child) override {
        addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : -1);
    }
    void addChild(CCNode* child, int zOrder) override { addChild(child, zOrder, child ? child->getTag() : -1); }
    void addChild(CCNode* child, int zOrder, int tag) override {
        Base::addChild(child, zOrder, tag);
        if (!child || child->getParent() != this) return;
        m_bHasChildren = true;
        if (m_pobBatchNode) {
            if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(child)) m_pobBatchNode->appendChild(info);
            if (!this->m_bReorderChildDirty) setReorderChildDirtyRecursively();
        }
    }
    using CCNode::removeChild;
    void removeChild(CCNode* child, bool cleanup) override {
        if (m_pobBatchNode && child && child->getParent() == this)
            if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(child)) m_pobBatchNode->removeSpriteFromAtlas(info);
        Base::removeChild(child, cleanup);
        m_bHasChildren = this->getChildrenCount() > 0;
    }
    void removeAllChildrenWithCleanup(bool cleanup) override {
        if (m_pobBatchNode && this->m_pChildren)
            for (CCObject* o : *this->m_pChildren)
                if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(static_cast<CCNode*>(o)))
                    m_pobBatchNode->removeSpriteFromAtlas(info);
        Base::removeAllChildrenWithCleanup(cleanup);
        m_bHasChildren = false;
    }
    void reorderChild(CCNode* child, int zOrder) override {
        if (!child || child->getZOrder() == zOrder) return;
        if (m_pobBatchNode && !this->m_bReorderChildDirty) {
            setReorderChildDirtyRecursively();
            m_pobBatchNode->reorderBatch(true);
        }
        Base::reorderChild(child, zOrder);
    }
    void sortAllChildren() override {
        if (!this->m_bReorderChildDirty) return;
        Base::sortAllChildren();
        if (m_pobBatchNode && this->m_pChildren)
            for (CCObject* o : *this->m_pChildren)
                if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(static_cast<CCNode*>(o))) info->sortAllChildren();
    }

    void visit() override { ccFlashVisit(this, this->m_pChildren); }

    void updateTransform() override {
        if (m_bDirty && m_pobBatchNode) {
            updateBatchPlacement(this, true);
            m_bRecursiveDirty = false;
            setDirty(false);
        }
        if (m_bHasChildren && this->m_pChildren)
            for (CCObject* o : *this->m_pChildren)
                if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(static_cast<CCNode*>(o))) info->updateTransform();
    }
    void setBatchNode(CCFlashBatchNode* batchNode) override { attachToBatch(batchNode); }
    void setReorderChildDirtyRecursively() override {
        if (this->m_bReorderChildDirty) return;
        this->m_bReorderChildDirty = true;
        raiseReorderUpTo(this);
    }
    // Unlike a sprite, a container marks every batch participant among its children (not only sprites).
    void setDirtyRecursively(bool dirty) override { markSubtreeDirty(this, dirty); }

protected:
    CCFlashBatchContainer() = default;
};
