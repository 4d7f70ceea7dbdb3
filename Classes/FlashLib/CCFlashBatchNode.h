#pragma once
// Draws many Flash sprites that share one texture with a single draw call. Its direct children are
// animation players; every Flash node below them takes part through its batching side, and each sprite
// owns one quad of the atlas, kept in the order in which the tree would draw the sprites.
//
// Invariant: for every sprite in the descendants list, its atlas index is its position in the list and
// the atlas holds its quad there.

#include "CCNode.h"
#include "CCProtocols.h"

#include <vector>

class CCFlashBatchInfo;
class CCFlashSprite;
class CCFlashTextureAtlas;
class CCTexture2D;

class CCFlashBatchNode : public CCNode, public CCTextureProtocol {
public:
    static constexpr unsigned int kDefaultCapacity = 29;

    // capacity 0 means 29.
    static CCFlashBatchNode* create(const char* file, unsigned int capacity = kDefaultCapacity);
    static CCFlashBatchNode* createWithTexture(CCTexture2D* texture, unsigned int capacity = kDefaultCapacity);
    bool init() override;
    [[nodiscard]] virtual bool initWithTexture(CCTexture2D* texture, unsigned int capacity);
    [[nodiscard]] virtual bool initWithFile(const char* file, unsigned int capacity);

    CCFlashTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }
    void updateBlendFunc();
    // The batched sprites in atlas order.
    const std::vector<CCFlashSprite*>& getDescendants() const { return m_descendants; }

    // Only animation players are accepted as children (others are refused with a log line).
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    using CCNode::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChildAtIndex(unsigned int index, bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(CCNode* child, int zOrder) override;
    void sortAllChildren() override;

    void appendChild(CCFlashBatchInfo* participant);
    void insertChild(CCFlashBatchInfo* participant, unsigned int index);
    void removeSpriteFromAtlas(CCFlashBatchInfo* participant);
    void reorderBatch(bool reorder) { m_bReorderChildDirty = m_bReorderChildDirty || reorder; }
    void updateAtlasIndex(CCFlashBatchInfo* participant, int* currentIndex);
    unsigned int rebuildIndexInOrder(CCFlashBatchInfo* participant, unsigned int index);
    unsigned int highestAtlasIndexInChild(CCNode* node);
    unsigned int lowestAtlasIndexInChild(CCNode* node);
    unsigned int atlasIndexForChild(CCNode* node, int zOrder);
    void swap(int oldIndex, int newIndex);
    void increaseAtlasCapacity();

    void insertQuadFromSprite(CCFlashSprite* sprite, unsigned int index);
    void updateQuadFromSprite(CCFlashSprite* sprite, unsigned int index);
    CCFlashBatchNode* addSpriteWithoutQuad(CCFlashSprite* sprite, unsigned int z, int tag);

    void draw() override;
    void visit() override;

protected:
    CCFlashBatchNode() = default;
    ~CCFlashBatchNode() override;

private:
    void takeIndex(CCFlashSprite* sprite, int* currentIndex);
    // Clears the back-pointers into this node of every descendant and of every node below the children.
    void detachChildren();
    bool ensureRoomForOneMore();

    CCFlashTextureAtlas* m_pobTextureAtlas = nullptr;  // retained
    std::vector<CCFlashSprite*> m_descendants;          // retained
    ccBlendFunc m_blendFunc{1, 771};
};
