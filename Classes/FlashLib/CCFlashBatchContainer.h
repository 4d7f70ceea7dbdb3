#pragma once
// The batching overrides shared by every Flash node (sprite, movie clip, scene layer, player): their
// transform and visibility changes must mark the sprites below them dirty, and their children must be
// handed to the batch node. Containers hold no quad of their own; the sprite adds its quad by
// overriding updateTransform and setBatchNode. Base is the engine node class the node derives from.

#include "CCFlashBatchInfo.h"
#include "CCFlashBatchNode.h"
#include "CCFlashVisit.h"
#include "CCNode.h"

template <class Base>
class CCFlashBatchContainer : public Base, public CCFlashBatchInfo {
public:
    using CCNode::setPosition;
// Every transform and visibility setter runs the engine's own and then marks the batch dirty.
#define LV_FLASH_MARKING_SETTER(setter, Arg) \
    void setter(Arg value) override {        \
        Base::setter(value);                 \
        markDirtyAfterChange();              \
    }
    LV_FLASH_MARKING_SETTER(setPosition, const CCPoint&)
    LV_FLASH_MARKING_SETTER(setRotation, float)
    LV_FLASH_MARKING_SETTER(setRotationX, float)
    LV_FLASH_MARKING_SETTER(setRotationY, float)
    LV_FLASH_MARKING_SETTER(setSkewX, float)
    LV_FLASH_MARKING_SETTER(setSkewY, float)
    LV_FLASH_MARKING_SETTER(setScaleX, float)
    LV_FLASH_MARKING_SETTER(setScaleY, float)
    LV_FLASH_MARKING_SETTER(setScale, float)
    LV_FLASH_MARKING_SETTER(setVertexZ, float)
    LV_FLASH_MARKING_SETTER(setAnchorPoint, const CCPoint&)
    LV_FLASH_MARKING_SETTER(setVisible, bool)
#undef LV_FLASH_MARKING_SETTER
    void ignoreAnchorPointForPosition(bool ignore) override { Base::ignoreAnchorPointForPosition(ignore); }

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
    // Every batch participant among the children is marked (not only sprites).
    void setDirtyRecursively(bool dirty) override { markSubtreeDirty(this, dirty); }

protected:
    CCFlashBatchContainer() = default;
};
