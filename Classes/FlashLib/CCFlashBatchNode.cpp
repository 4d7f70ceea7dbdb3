/*
 * Draws the sprites of all its animation players from one texture atlas in a single pass. Adding a
 * player walks its subtree, points each participant at this node and gives each sprite a quad at
 * the end of the atlas; the next visit sorts the tree, renumbers the quads in drawing order,
 * refreshes the moved ones and draws. Appending, inserting, removing and sorting keep one rule:
 * the sprite at position i of m_descendants has atlas index i and its quad in slot i. The list
 * holds a reference to each sprite in it.
 */
#include "CCFlashBatchNode.h"

#include "CCFlashBatchInfo.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCFlashTextureAtlas.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr const char* kTag = "CCFlashBatchNode";

// The batching side is not itself a CCNode, so this needs a dynamic cast across to the node; null
// stays null.
CCNode* nodeOf(CCFlashBatchInfo* p) { return dynamic_cast<CCNode*>(p); }

CCArray* childrenOf(CCNode* node) { return node ? node->getChildren() : nullptr; }

// Clears the batch back-pointers of every node below node that points into batch. The walk goes through
// nodes that take no part in batching too, so nothing keeps a pointer into a batch node that is gone.
void detachTree(CCNode* node, CCFlashBatchNode* batch) {
    // The comparison leaves alone a node that belongs to a different batch node further down.
    if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(node); info && info->getBatchNode() == batch)
        info->setBatchNode(nullptr);
    if (CCArray* children = childrenOf(node))
        for (CCObject* o : *children) detachTree(static_cast<CCNode*>(o), batch);
}

}  // namespace

CCFlashBatchNode* CCFlashBatchNode::create(const char* file, unsigned int capacity) {
    auto* node = new CCFlashBatchNode();
    if (node->initWithFile(file, capacity)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

CCFlashBatchNode* CCFlashBatchNode::createWithTexture(CCTexture2D* texture, unsigned int capacity) {
    auto* node = new CCFlashBatchNode();
    if (node->initWithTexture(texture, capacity)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool CCFlashBatchNode::init() {
    auto* blank = new CCTexture2D();
    const bool ok = initWithTexture(blank, kDefaultCapacity);
    blank->release();
    return ok;
}

bool CCFlashBatchNode::initWithFile(const char* file, unsigned int capacity) {
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    // A failed load is only logged here; initWithTexture still runs with null, and its result
    // decides.
    if (!texture) CCLogError(kTag, "picture '%s' could not be loaded; the batch has no texture", file ? file : "(null)");
    return initWithTexture(texture, capacity);
}

bool CCFlashBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    if (!CCNode::init()) return false;
    if (capacity == 0) capacity = kDefaultCapacity;
    // The starting pair is for premultiplied alpha; updateBlendFunc exchanges it when the texture
    // has none. That call reads the texture through the atlas, so it must come after the atlas is
    // stored.
    m_blendFunc = {1, 771};
    auto* atlas = CCFlashTextureAtlas::createWithTexture(texture, capacity);
    if (!atlas) return false;
    atlas->retain();
    m_pobTextureAtlas = atlas;
    updateBlendFunc();
    m_descendants.reserve(capacity);
    setShaderProgram(CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderAddColor));
    return true;
}

CCFlashBatchNode::~CCFlashBatchNode() {
    // A player kept alive elsewhere outlives this node: it and its sprites must stop writing into the
    // atlas and handing children to a batch that is gone.
    detachChildren();
    // Released only after detachChildren, which still calls into these sprites.
    for (CCFlashSprite* s : m_descendants) s->release();
    CC_SAFE_RELEASE(m_pobTextureAtlas);
}

void CCFlashBatchNode::detachChildren() {
    // Two passes are needed: the list holds only sprites with a quad, while the tree walk also
    // reaches players, clips and sprites that found no room.
    for (CCFlashSprite* s : m_descendants) s->setBatchNode(nullptr);
    if (m_pChildren)
        for (CCObject* o : *m_pChildren) detachTree(static_cast<CCNode*>(o), this);
}

CCTexture2D* CCFlashBatchNode::getTexture() { return m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : nullptr; }

void CCFlashBatchNode::setTexture(CCTexture2D* texture) {
    if (!m_pobTextureAtlas) return;
    m_pobTextureAtlas->setTexture(texture);
    updateBlendFunc();
}

void CCFlashBatchNode::updateBlendFunc() {
    CCTexture2D* texture = getTexture();
    if (texture && !texture->hasPremultipliedAlpha()) m_blendFunc = {770, 771};
}

// --- children ------------------------------------------------------------------------------------------------------

void CCFlashBatchNode::addChild(CCNode* child) { addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : -1); }
void CCFlashBatchNode::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child ? child->getTag() : -1); }

void CCFlashBatchNode::addChild(CCNode* child, int zOrder, int tag) {
    auto* player = dynamic_cast<CCFlashPlayer*>(child);
    if (!player) {
        CCLogError(kTag, "addChild: node %u is not an animation player; only players can be batched",
                   child ? child->m_uID : 0u);
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    // The engine's addChild may not have taken the child, so its parent is checked before the
    // subtree gets quads.
    if (child->getParent() == this) appendChild(player);
}

void CCFlashBatchNode::removeChild(CCNode* child, bool cleanup) {
    auto* player = dynamic_cast<CCFlashPlayer*>(child);
    if (!player || child->getParent() != this) return;
    // Done first, while the child and its subtree are surely still there to walk; the engine's
    // removal may drop the last reference to the child.
    removeSpriteFromAtlas(player);
    CCNode::removeChild(child, cleanup);
}

void CCFlashBatchNode::removeChildAtIndex(unsigned int index, bool cleanup) {
    CCArray* children = getChildren();
    if (!children || index >= children->count()) return;
    removeChild(static_cast<CCNode*>(children->objectAtIndex(index)), cleanup);
}

void CCFlashBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // Detaching comes first, while the tree is still whole. The list's references then keep its
    // sprites alive through the engine's removal, and the atlas is emptied in one go instead of
    // closing a gap for each quad.
    detachChildren();
    CCNode::removeAllChildrenWithCleanup(cleanup);
    for (CCFlashSprite* s : m_descendants) s->release();
    m_descendants.clear();
    if (m_pobTextureAtlas) m_pobTextureAtlas->removeAllQuads();
}

void CCFlashBatchNode::reorderChild(CCNode* child, int zOrder) {
    if (!child || child->getZOrder() == zOrder) return;
    CCNode::reorderChild(child, zOrder);
}

void CCFlashBatchNode::sortAllChildren() {
    if (!m_bReorderChildDirty) return;
    CCNode::sortAllChildren();
    m_bReorderChildDirty = false;
    CCArray* children = m_pChildren;
    if (!children) return;
    // Every flagged level is sorted before any numbering starts, because updateAtlasIndex takes
    // the child arrays as they stand. One counter then runs through all players, so their quads
    // follow each other without gaps.
    for (CCObject* o : *children)
        if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(static_cast<CCNode*>(o))) info->sortAllChildren();
    int current = 0;
    for (CCObject* o : *children)
        if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(static_cast<CCNode*>(o))) updateAtlasIndex(info, &current);
}

// --- the atlas --------------------------------------------------------------------------------------------------------

void CCFlashBatchNode::increaseAtlasCapacity() {
    const unsigned int current = m_pobTextureAtlas->getCapacity();
    if (current >= CCFlashTextureAtlas::kMaxQuads) {
        CCLogError(kTag, "the atlas is at its limit of %u quads and cannot grow", current);
        return;
    }
    // The last step is cut to the limit, so the batch can use every quad the indices reach.
    const unsigned int capacity = std::min((current + 1) * 4 / 3, CCFlashTextureAtlas::kMaxQuads);
    if (!m_pobTextureAtlas->resizeCapacity(capacity))
        CCLogError(kTag, "the atlas could not grow to %u quads", capacity);
}

bool CCFlashBatchNode::ensureRoomForOneMore() {
    // Growing can fail, so the answer comes from a second look at the atlas, not from the attempt.
    if (m_pobTextureAtlas->getTotalQuads() == m_pobTextureAtlas->getCapacity()) increaseAtlasCapacity();
    return m_pobTextureAtlas->getTotalQuads() < m_pobTextureAtlas->getCapacity();
}

void CCFlashBatchNode::appendChild(CCFlashBatchInfo* participant) {
    if (!participant) return;
    // New quads go to the end whatever their z order; this flag makes the next visit put them in
    // place.
    m_bReorderChildDirty = true;
    participant->setBatchNode(this);
    participant->setDirty(true);
    if (auto* sprite = dynamic_cast<CCFlashSprite*>(participant)) {
        if (ensureRoomForOneMore()) {
            // This reference belongs to the list and is given back when the sprite leaves it or
            // the list is cleared. With three sprites already listed, the new one gets index 3.
            sprite->retain();
            m_descendants.push_back(sprite);
            const auto index = static_cast<unsigned int>(m_descendants.size() - 1);
            sprite->setAtlasIndex(static_cast<int>(index));
            m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);
        } else {
            // It holds no quad, so it takes no index when the batch is sorted.
            sprite->setAtlasIndex(-1);
            CCLogError(kTag, "sprite %u left out of the batch: the atlas is full", sprite->m_uID);
        }
    }
    // A child without a batching side yields null and ends the walk there, so nothing below it
    // joins the batch.
    if (CCArray* children = childrenOf(nodeOf(participant)))
        for (CCObject* o : *children) appendChild(CCFlashBatchInfo::of(static_cast<CCNode*>(o)));
}

void CCFlashBatchNode::insertChild(CCFlashBatchInfo* participant, unsigned int index) {
    if (!participant) return;
    participant->setBatchNode(this);
    participant->setAtlasIndex(static_cast<int>(index));
    participant->setDirty(true);
    if (auto* sprite = dynamic_cast<CCFlashSprite*>(participant)) {
        // An index equal to the list's size is allowed and appends; a larger one would leave a
        // hole.
        if (!ensureRoomForOneMore() || index > m_descendants.size()) {
            CCLogError(kTag, "insertChild: index %u refused (%zu sprites)", index, m_descendants.size());
            sprite->setAtlasIndex(-1);
        } else {
            m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);
            sprite->retain();
            m_descendants.insert(m_descendants.begin() + index, sprite);
            // Inserting at 2 into five sprites moves the former 2, 3 and 4 to 3, 4 and 5, matching
            // the atlas slots.
            for (std::size_t i = index + 1; i < m_descendants.size(); ++i) m_descendants[i]->setAtlasIndex(static_cast<int>(i));
        }
    }
    if (CCArray* children = childrenOf(nodeOf(participant)))
        for (CCObject* o : *children) {
            auto* child = static_cast<CCNode*>(o);
            // Worked out child by child, because each position depends on the indices its earlier
            // siblings have just received.
            insertChild(CCFlashBatchInfo::of(child), atlasIndexForChild(child, child->getZOrder()));
        }
}

void CCFlashBatchNode::removeSpriteFromAtlas(CCFlashBatchInfo* participant) {
    if (!participant) return;
    if (auto* sprite = dynamic_cast<CCFlashSprite*>(participant)) {
        // Read before the sprite is detached, as detaching resets the index to -1. A sprite that
        // found no room has -1 already and has no quad to remove.
        const int index = sprite->getAtlasIndex();
        if (index >= 0) m_pobTextureAtlas->removeQuadAtIndex(static_cast<unsigned int>(index));
        sprite->setBatchNode(nullptr);
        auto it = std::find(m_descendants.begin(), m_descendants.end(), sprite);
        if (it != m_descendants.end()) {
            const auto at = static_cast<std::size_t>(it - m_descendants.begin());
            m_descendants.erase(it);
            // Closes the gap: with index 1 of four removed, the former 2 and 3 become 1 and 2.
            for (std::size_t i = at; i < m_descendants.size(); ++i) m_descendants[i]->setAtlasIndex(static_cast<int>(i));
            sprite->release();  // the node is still a child of its parent, which holds it
        }
    } else {
        participant->setBatchNode(nullptr);
    }
    if (CCArray* children = childrenOf(nodeOf(participant)))
        for (CCObject* o : *children) removeSpriteFromAtlas(CCFlashBatchInfo::of(static_cast<CCNode*>(o)));
}

// Exchanges two sprites in the list and their quads in the atlas together. Only the sprite that
// lands at oldIndex has its index written here; takeIndex has already set the other one.
void CCFlashBatchNode::swap(int oldIndex, int newIndex) {
    const int count = static_cast<int>(m_descendants.size());
    if (oldIndex < 0 || newIndex < 0 || oldIndex >= count || newIndex >= count || oldIndex == newIndex) return;
    std::swap(m_descendants[static_cast<std::size_t>(oldIndex)], m_descendants[static_cast<std::size_t>(newIndex)]);
    CCFlashSprite* movedToOld = m_descendants[static_cast<std::size_t>(oldIndex)];
    CCFlashSprite* movedToNew = m_descendants[static_cast<std::size_t>(newIndex)];
    m_pobTextureAtlas->updateQuad(&movedToOld->getQuad(), static_cast<unsigned int>(oldIndex));
    m_pobTextureAtlas->updateQuad(&movedToNew->getQuad(), static_cast<unsigned int>(newIndex));
    movedToOld->setAtlasIndex(oldIndex);
}

void CCFlashBatchNode::takeIndex(CCFlashSprite* sprite, int* currentIndex) {
    const int old = sprite->getAtlasIndex();
    // A sprite left out of the atlas has no quad to move; giving it an index would share another's.
    if (old < 0) return;
    // For A, B, C at 0, 1, 2 and the drawing order C, A, B: C takes 0 and swaps with A, giving C,
    // B, A; A, now at 2, takes 1 and swaps with B, giving C, A, B; B is already at 2.
    sprite->setAtlasIndex(*currentIndex);
    if (old != *currentIndex) swap(old, *currentIndex);
    ++*currentIndex;
}

// Numbers a subtree in drawing order: children with negative z, then the node itself, then the
// rest. It relies on the children being sorted by z. Children at -2, -1 and 3 with the first
// counter value 0 get 0, 1 and 3, and their parent sprite gets 2.
void CCFlashBatchNode::updateAtlasIndex(CCFlashBatchInfo* participant, int* currentIndex) {
    if (!participant) return;
    CCNode* node = nodeOf(participant);
    auto* sprite = dynamic_cast<CCFlashSprite*>(participant);
    CCArray* children = childrenOf(node);
    if (!children || children->count() == 0) {
        if (sprite) takeIndex(sprite, currentIndex);
        return;
    }
    bool indexTaken = false;
    // The lowest child is not behind the node, so none is, and the node goes first.
    if (static_cast<CCNode*>(children->objectAtIndex(0))->getZOrder() >= 0) {
        if (sprite) takeIndex(sprite, currentIndex);
        indexTaken = true;
    }
    for (CCObject* o : *children) {
        auto* child = static_cast<CCNode*>(o);
        if (!indexTaken && child->getZOrder() >= 0) {
            if (sprite) takeIndex(sprite, currentIndex);
            indexTaken = true;
        }
        updateAtlasIndex(CCFlashBatchInfo::of(child), currentIndex);
    }
    // Reached without an index when all children have negative z: the node is drawn last.
    if (!indexTaken && sprite) takeIndex(sprite, currentIndex);
}

// Returns the next free index, so calls can be chained; a null participant returns it unchanged.
// Two passes over the children split them by the sign of z. Only the numbers are written here,
// neither the list nor the quads move.
unsigned int CCFlashBatchNode::rebuildIndexInOrder(CCFlashBatchInfo* participant, unsigned int index) {
    CCNode* node = nodeOf(participant);
    CCArray* children = childrenOf(node);
    if (children)
        for (CCObject* o : *children)
            if (static_cast<CCNode*>(o)->getZOrder() < 0)
                index = rebuildIndexInOrder(CCFlashBatchInfo::of(static_cast<CCNode*>(o)), index);
    if (auto* sprite = dynamic_cast<CCFlashSprite*>(participant); sprite && node != this) {
        sprite->setAtlasIndex(static_cast<int>(index));
        ++index;
    }
    if (children)
        for (CCObject* o : *children)
            if (static_cast<CCNode*>(o)->getZOrder() >= 0)
                index = rebuildIndexInOrder(CCFlashBatchInfo::of(static_cast<CCNode*>(o)), index);
    return index;
}

// Follows the last child at each level down to a leaf and returns that leaf's index, or 0 when it
// has no quad.
unsigned int CCFlashBatchNode::highestAtlasIndexInChild(CCNode* node) {
    while (CCArray* children = childrenOf(node)) {
        if (children->count() == 0) break;
        node = static_cast<CCNode*>(children->lastObject());
    }
    CCFlashBatchInfo* info = CCFlashBatchInfo::of(node);
    return info && info->getAtlasIndex() >= 0 ? static_cast<unsigned int>(info->getAtlasIndex()) : 0;
}

// The counterpart along the first child at each level, again with 0 for a leaf without a quad.
unsigned int CCFlashBatchNode::lowestAtlasIndexInChild(CCNode* node) {
    while (CCArray* children = childrenOf(node)) {
        if (children->count() == 0) break;
        node = static_cast<CCNode*>(children->objectAtIndex(0));
    }
    CCFlashBatchInfo* info = CCFlashBatchInfo::of(node);
    return info && info->getAtlasIndex() >= 0 ? static_cast<unsigned int>(info->getAtlasIndex()) : 0;
}

unsigned int CCFlashBatchNode::atlasIndexForChild(CCNode* node, int zOrder) {
    CCNode* parent = node ? node->getParent() : nullptr;
    CCArray* siblings = childrenOf(parent);
    if (!siblings) return 0;
    const unsigned int position = siblings->indexOfObject(node);
    // indexOfObject reports a node that is not in the array as UINT_MAX, which is treated like
    // having no earlier sibling.
    CCNode* previous = position > 0 && position != UINT_MAX ? static_cast<CCNode*>(siblings->objectAtIndex(position - 1)) : nullptr;
    if (parent == this) return previous ? highestAtlasIndexInChild(previous) + 1 : 0;
    CCFlashBatchInfo* parentInfo = CCFlashBatchInfo::of(parent);
    // A parent without a quad has index -1 and counts as 0 here.
    const int parentIndex = parentInfo ? std::max(parentInfo->getAtlasIndex(), 0) : 0;
    // With the parent at 5, a first child behind it takes 5 and pushes the parent up, while one in
    // front takes 6.
    if (!previous) return static_cast<unsigned int>(zOrder < 0 ? parentIndex : parentIndex + 1);
    // Siblings on the same side of the parent follow each other: if the earlier one's subtree ends
    // at 7, this child gets 8. Otherwise the earlier one is behind the parent and this one comes
    // right after the parent.
    if ((previous->getZOrder() < 0) == (zOrder < 0)) return highestAtlasIndexInChild(previous) + 1;
    return static_cast<unsigned int>(parentIndex + 1);
}

void CCFlashBatchNode::insertQuadFromSprite(CCFlashSprite* sprite, unsigned int index) {
    if (!sprite) return;
    while (index >= m_pobTextureAtlas->getCapacity() ||
           m_pobTextureAtlas->getCapacity() == m_pobTextureAtlas->getTotalQuads()) {
        const unsigned int before = m_pobTextureAtlas->getCapacity();
        increaseAtlasCapacity();
        // Without this check a refused growth would make the loop run forever.
        if (m_pobTextureAtlas->getCapacity() <= before) return;  // refused (logged)
    }
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(static_cast<int>(index));
    m_pobTextureAtlas->insertQuad(&sprite->getQuad(), index);
    // The batch node and index are set first and the dirty mark raised, since the update works on
    // a batched, dirty node. The sprite is not entered in m_descendants.
    sprite->setDirty(true);
    sprite->updateTransform();
}

void CCFlashBatchNode::updateQuadFromSprite(CCFlashSprite* sprite, unsigned int index) {
    if (!sprite) return;
    while (index >= m_pobTextureAtlas->getCapacity() ||
           m_pobTextureAtlas->getCapacity() == m_pobTextureAtlas->getTotalQuads()) {
        const unsigned int before = m_pobTextureAtlas->getCapacity();
        increaseAtlasCapacity();
        if (m_pobTextureAtlas->getCapacity() <= before) return;
    }
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(static_cast<int>(index));
    // Unlike insertQuadFromSprite, no quad is inserted; the update is left to write to the slot at
    // index.
    sprite->setDirty(true);
    sprite->updateTransform();
}

CCFlashBatchNode* CCFlashBatchNode::addSpriteWithoutQuad(CCFlashSprite* sprite, unsigned int z, int tag) {
    if (!sprite) return this;
    sprite->setAtlasIndex(static_cast<int>(z));
    std::size_t position = 0;
    for (CCFlashSprite* s : m_descendants)
        if (s->getAtlasIndex() >= static_cast<int>(z)) ++position;
    sprite->retain();
    m_descendants.insert(m_descendants.begin() + static_cast<std::ptrdiff_t>(position), sprite);
    // Calls the engine's version directly, because this class's own addChild accepts only players.
    // z serves both as atlas index and as z order.
    CCNode::addChild(sprite, static_cast<int>(z), tag);
    // Lowered after the engine's addChild, so the next visit does not renumber the index just
    // given.
    m_bReorderChildDirty = false;
    return this;
}

// --- drawing ------------------------------------------------------------------------------------------------------------

void CCFlashBatchNode::draw() {
    if (!m_pobTextureAtlas || m_pobTextureAtlas->getTotalQuads() == 0) return;
    CCGLProgram* program = getShaderProgram();
    // Asks for the shader again if the node has none by now; without one, nothing is drawn in this
    // pass.
    if (!program) {
        program = CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderAddColor);
        setShaderProgram(program);
        if (!program) return;
    }
    program->use();
    program->setUniformsForBuiltins();
    // Has to precede drawQuads, so that nodes changed since the last frame have their new quads in
    // the atlas.
    if (m_pChildren)
        for (CCObject* o : *m_pChildren)
            if (auto* player = dynamic_cast<CCFlashPlayer*>(static_cast<CCNode*>(o))) player->updateTransform();
    CCGLStateCache::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    m_pobTextureAtlas->drawQuads();
}

void CCFlashBatchNode::visit() {
    if (!m_bVisible) return;
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPushMatrix();
    // Sorting comes before drawing because it moves quads between slots. The quads are relative to
    // this node, so its transform is applied once for the whole atlas, and the children are not
    // visited one by one.
    sortAllChildren();
    transform();
    draw();
    // Selected again so that the pop acts on the stack pushed above, whatever mode drawing left
    // behind.
    ccMatrixMode(CCMatrixMode::ModelView);
    ccPopMatrix();
}
