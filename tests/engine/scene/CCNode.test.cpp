/*
 * Tests the node tree: child order and ownership, coordinate conversion, drawing, the enter and
 * exit sequence, and pausing. Small node subclasses record what happens to them, in a log, a list
 * of ids or a tick count, and the tests compare those records with the expected order. The
 * transform cases form a table that a single parameterized test runs in both directions. Many
 * tests need no scene and call onEnter() and onExit() on a root directly; the pause tests run a
 * real scene and advance it with step(). Reference counts are checked after emptying the
 * autorelease pool, since a new node's creation reference stays there until then.
 */
#include "CCNode.h"

#include "CCActionInterval.h"
#include "CCAutoreleasePool.h"
#include "CCGLProgram.h"
#include "CCMatrixStack.h"
#include "CCScheduler.h"
#include "CCTouch.h"
#include "CCValue.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using scenetest::DirectorTest;
using scenetest::EventLog;
using scenetest::ProbeNode;
using scenetest::ProbeScene;

namespace {

// Reads the child array in its stored order, which is the order under test. The array is
// dereferenced unchecked, so the parent must have had a child added.
std::vector<int> tagsInOrder(CCNode* parent) {
    std::vector<int> tags;
    for (CCObject* o : *parent->getChildren()) tags.push_back(static_cast<CCNode*>(o)->getTag());
    return tags;
}

CCNode* childWithTag(CCNode* parent, int z, int tag) {
    CCNode* n = CCNode::create();
    parent->addChild(n, z, tag);
    return n;
}

class NodeTest : public DirectorTest {};

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    CCNode* parent = CCNode::create();
    childWithTag(parent, 5, 1);
    childWithTag(parent, -1, 2);
    childWithTag(parent, 5, 3);
    childWithTag(parent, 0, 4);
    childWithTag(parent, -1, 5);
    // z -1 holds tags 2 and 5, z 0 holds 4, z 5 holds 1 and 3; within one z the earlier arrival
    // comes first.
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 4, 1, 3}));
}

TEST_F(NodeTest, ReorderingAChildMovesItBehindTheOthersOfItsNewZ) {
    CCNode* parent = CCNode::create();
    CCNode* first = childWithTag(parent, 0, 1);
    childWithTag(parent, 0, 2);
    childWithTag(parent, 1, 3);
    // Tag 1 joins tag 3 at z 1 and goes behind it, although it was added to the parent earlier.
    parent->reorderChild(first, 1);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(first->getZOrder(), 1);
    // setZOrder on a child goes through its parent.
    parent->getChildByTag(3)->setZOrder(-4);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{3, 2, 1}));
}

TEST_F(NodeTest, ChildrenAreFoundAndRemovedByTagAndParentLinksAreCleared) {
    // The references keep the nodes alive after removal, when the parent no longer does, so their
    // parent links can be checked.
    CCRefPtr<CCNode> parent = CCNode::create();
    CCRefPtr<CCNode> a = childWithTag(parent, 0, 7);
    CCRefPtr<CCNode> b = childWithTag(parent, 0, 8);
    CCRefPtr<CCNode> c = childWithTag(parent, 0, 9);
    EXPECT_EQ(parent->getChildByTag(8), b.get());
    EXPECT_EQ(parent->getChildByTag(10), nullptr);
    EXPECT_EQ(b->getParent(), parent.get());

    parent->removeChildByTag(8);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(b->getParent(), nullptr);

    a->removeFromParent();
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);

    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(c->getParent(), nullptr);
}

TEST_F(NodeTest, ANodeWithAParentCannotBeAddedElsewhereNorToItsOwnSubtree) {
    CCNode* root = CCNode::create();
    CCNode* child = childWithTag(root, 0, 1);
    CCNode* other = CCNode::create();
    // The call is refused without changing either parent; a node in two child lists would have a
    // single parent link for both.
    other->addChild(child);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // Accepting the root below its own child would close a loop, and any walk up or down the tree
    // would not end.
    child->addChild(root);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AParentKeepsItsChildrenAliveAndLetsThemGoWhenRemoved) {
    CCNode* parent = CCNode::create();
    parent->retain();
    CCNode* child = CCNode::create();
    parent->addChild(child);
    // Empties the pool, so the child's remaining reference is the parent's. The parent itself
    // lives on through the retain() above.
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(child->retainCount(), 1u);
    // Lets the child outlive its parent, so that its cleared link can be read.
    child->retain();
    parent->release();  // frees the parent, which must clear the child's back-pointer
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->retainCount(), 1u);
    child->release();
}

// --- transforms -------------------------------------------------------------------------------------

struct TransformCase {
    const char* name;
    std::function<CCNode*(CCNode* root)> build;  // returns the node under test, attached below root
    // The same point in the node's own space and in world space. The root is left untransformed,
    // so world space equals the root's space.
    CCPoint local;
    CCPoint world;
};

// Builds a node with the values a transform depends on and attaches it. The size matters because
// the anchor is a fraction of it: {0.5, 0.5} of 40 x 20 is the point (20, 10).
CCNode* plain(CCNode* root, CCPoint position, CCPoint anchor, CCSize size) {
    CCNode* n = CCNode::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    root->addChild(n);
    return n;
}

const CCSize kBox(40, 20);

// Each row gives a name, a builder, a local point and its world point. With a centre anchor the
// corner lands at (100 - 20, 50 - 10) = (80, 40), while the anchor point (20, 10) lands on the
// position itself.
std::vector<TransformCase> transformCases() {
    return {
        {"position only", [](CCNode* r) { return plain(r, {100, 50}, {0, 0}, kBox); }, {10, 5}, {110, 55}},
        {"centre anchor puts the anchor at the position",
         [](CCNode* r) { return plain(r, {100, 50}, {0.5f, 0.5f}, kBox); }, {20, 10}, {100, 50}},
        {"centre anchor moves the corner",
         [](CCNode* r) { return plain(r, {100, 50}, {0.5f, 0.5f}, kBox); }, {0, 0}, {80, 40}},
        {"ignored anchor puts the corner at the position",
         [](CCNode* r) {
             CCNode* n = plain(r, {100, 50}, {0.5f, 0.5f}, kBox);
             // The corner now sits at (100, 50) instead of being shifted back by (20, 10).
             n->ignoreAnchorPointForPosition(true);
             return n;
         },
         {0, 0}, {100, 50}},
        {"ignored anchor still scales about the anchor",
         [](CCNode* r) {
             CCNode* n = plain(r, {100, 50}, {0.5f, 0.5f}, kBox);
             n->ignoreAnchorPointForPosition(true);
             // The anchor point rests at (120, 60) and is the fixed point of the scaling. The
             // corner was (20, 10) away from it and is now (40, 20) away, at (80, 40).
             n->setScale(2);
             return n;
         },
         {0, 0}, {80, 40}},
        {"uniform scale about the anchor",
         [](CCNode* r) {
             CCNode* n = plain(r, {100, 50}, {0.5f, 0.5f}, kBox);
             // The far corner is (20, 10) from the anchor; doubled that is (40, 20), added to the
             // position (140, 70).
             n->setScale(2);
             return n;
         },
         {40, 20}, {140, 70}},
        {"separate x and y scales",
         [](CCNode* r) {
             CCNode* n = plain(r, {100, 50}, {0, 0}, kBox);
             // Each axis uses its own factor: (100 + 1 * 2, 50 + 1 * 3).
             n->setScaleX(2);
             n->setScaleY(3);
             return n;
         },
         {1, 1}, {102, 53}},
        {"rotation is clockwise: the x axis turns down",
         [](CCNode* r) {
             CCNode* n = plain(r, {100, 50}, {0, 0}, kBox);
             // A clockwise quarter turn takes (10, 0) to (0, -10), hence (100, 40). A
             // counter-clockwise one would give (100, 60).
             n->setRotation(90);
             return n;
         },
         {10, 0}, {100, 40}},
        {"rotation is clockwise: the y axis turns right",
         [](CCNode* r) {
             CCNode* n = plain(r, {100, 50}, {0, 0}, kBox);
             // The same turn takes (0, 10) to (10, 0), hence (110, 50).
             n->setRotation(90);
             return n;
         },
         {0, 10}, {110, 50}},
        {"rotation x turns only the y axis",
         [](CCNode* r) {
             CCNode* n = plain(r, {0, 0}, {0, 0}, kBox);
             // The x part stays (10, 0). The y part turns to (10 sin 30, 10 cos 30) = (5, 8.66),
             // and the sum is (15, 8.66).
             n->setRotationX(30);
             return n;
         },
         {10, 10}, {15, 8.660254f}},
        {"skew x shears along x",
         [](CCNode* r) {
             CCNode* n = plain(r, {0, 0}, {0, 0}, kBox);
             // tan 45 is 1, so a point 10 up moves 10 to the right and keeps its height.
             n->setSkewX(45);
             return n;
         },
         {0, 10}, {10, 10}},
        {"skew y shears along y",
         [](CCNode* r) {
             CCNode* n = plain(r, {0, 0}, {0, 0}, kBox);
             // The counterpart: a point 10 to the right moves 10 up.
             n->setSkewY(45);
             return n;
         },
         {10, 0}, {10, 10}},
        {"a scaled parent scales its child's offset",
         [](CCNode* r) {
             CCNode* parent = plain(r, {100, 100}, {0, 0}, kBox);
             // The child's point is (10 + 1, 10 + 1) in the parent; doubled and moved by (100,
             // 100) it is (122, 122).
             parent->setScale(2);
             return plain(parent, {10, 10}, {0, 0}, kBox);
         },
         {1, 1}, {122, 122}},
        {"a rotated parent turns its child",
         [](CCNode* r) {
             CCNode* parent = plain(r, {0, 0}, {0, 0}, kBox);
             // The child's offset (10, 0) turns with the parent into (0, -10).
             parent->setRotation(90);
             return plain(parent, {10, 0}, {0, 0}, kBox);
         },
         {0, 0}, {0, -10}},
    };
}

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

// The director fixture supplies the setup, the parameter interface supplies GetParam().
class NodeTransformTest : public DirectorTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, LocalPointsMapToWorldAndBack) {
    const TransformCase& c = GetParam();
    CCNode* root = CCNode::create();
    CCNode* node = c.build(root);
    CCPoint world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.name;
    // Starts from the table's world point, not from the one computed above, so an error in the
    // forward direction cannot cancel itself out here.
    CCPoint back = node->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
    // The AR forms measure from the anchor.
    CCPoint ar = node->convertToNodeSpaceAR(c.world);
    // For the uniform scale case, local (40, 20) less the anchor (20, 10) gives (20, 10).
    EXPECT_NEAR(ar.x, c.local.x - node->getAnchorPointInPoints().x, 1e-3) << c.name;
    EXPECT_NEAR(ar.y, c.local.y - node->getAnchorPointInPoints().y, 1e-3) << c.name;
    CCPoint arWorld = node->convertToWorldSpaceAR(ar);
    EXPECT_NEAR(arWorld.x, c.world.x, 1e-3) << c.name;
    EXPECT_NEAR(arWorld.y, c.world.y, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeTransformTest, ::testing::ValuesIn(transformCases()),
                         [](const ::testing::TestParamInfo<TransformCase>& param) {
                             // Test names may hold only letters, digits and underscores, so
                             // spaces, colons and apostrophes become underscores. The names must
                             // still differ after that. The cast is needed because isalnum() is
                             // undefined for negative char values.
                             std::string n;
                             for (const char* p = param.param.name; *p; ++p) {
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return n;
                         });

TEST_F(NodeTest, BoundingBoxIsTheContentRectangleInTheParentsSpace) {
    CCNode* root = CCNode::create();
    CCNode* scaled = plain(root, {100, 50}, {0.5f, 0.5f}, kBox);
    scaled->setScale(2);
    CCRect box = scaled->boundingBox();
    // Twice 40 x 20 is 80 x 40, centred on (100, 50), so the box starts at (100 - 40, 50 - 20).
    EXPECT_NEAR(box.origin.x, 60, 1e-3);
    EXPECT_NEAR(box.origin.y, 30, 1e-3);
    EXPECT_NEAR(box.size.width, 80, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    CCNode* turned = plain(root, {100, 50}, {0, 0}, kBox);
    turned->setRotation(90);
    box = turned->boundingBox();
    // Turned clockwise about its corner (100, 50), the width of 40 points down to y 10 and the
    // height of 20 points right to x 120. The box therefore swaps its sides and starts at (100,
    // 10).
    EXPECT_NEAR(box.origin.x, 100, 1e-3);
    EXPECT_NEAR(box.origin.y, 10, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, TransformSettersMarkTheNodeDirtyAndTheTransformFollowsThem) {
    CCNode* n = plain(CCNode::create(), {0, 0}, {0, 0}, kBox);
    // Asking for the matrix rebuilds it and clears the dirty flag, which gives the loop a known
    // start.
    n->nodeToParentTransform();
    EXPECT_FALSE(n->isTransformDirty());
    // The order matters, as the setters build on each other. A new content size moves the matrix
    // only because the anchor is (1, 1) by then, and ignoring the anchor has an effect for the
    // same reason; with a zero anchor both would leave the matrix equal.
    const std::vector<std::function<void()>> setters = {
        [n] { n->setPosition(CCPoint(3, 4)); },    [n] { n->setScale(3); },
        [n] { n->setRotation(30); },               [n] { n->setSkewX(10); },
        [n] { n->setAnchorPoint(CCPoint(1, 1)); }, [n] { n->setContentSize(CCSize(9, 9)); },
        [n] { n->ignoreAnchorPointForPosition(true); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        CCAffineTransform before = n->nodeToParentTransform();
        setters[i]();
        EXPECT_TRUE(n->isTransformDirty()) << "setter " << i;
        EXPECT_FALSE(CCAffineTransformEqualToTransform(before, n->nodeToParentTransform())) << "setter " << i;
    }
}

TEST_F(NodeTest, ATouchIsConvertedIntoTheNodesSpace) {
    CCNode* root = CCNode::create();
    CCNode* n = plain(root, {100, 50}, {0.5f, 0.5f}, kBox);
    CCRefPtr<CCTouch> touch = CCRefPtr<CCTouch>::adopt(new CCTouch());
    // The touch holds design points here, so y is not flipped. The node's corner is at (80, 40),
    // which gives (25, 12); measured from the anchor at (100, 50) it is (5, 2).
    touch->setTouchInfo(1, 105, 52);
    CCPoint p = n->convertTouchToNodeSpace(touch);
    EXPECT_NEAR(p.x, 25, 1e-3);
    EXPECT_NEAR(p.y, 12, 1e-3);
    CCPoint ar = n->convertTouchToNodeSpaceAR(touch);
    EXPECT_NEAR(ar.x, 5, 1e-3);
    EXPECT_NEAR(ar.y, 2, 1e-3);
}

TEST_F(NodeTest, DifferingXAndYScalesAreReportedWhenOneScaleIsAskedFor) {
    CCNode* n = CCNode::create();
    n->setScaleX(2);
    n->setScaleY(3);
    // With unequal scales the x value is the one returned.
    EXPECT_FLOAT_EQ(n->getScale(), 2);
    n->setRotationX(10);
    // Only the x rotation was set, and the single getter reports that one.
    EXPECT_FLOAT_EQ(n->getRotation(), 10);
}

// --- drawing order ------------------------------------------------------------------------------------

TEST_F(NodeTest, ANodeHoldsItsShaderProgramUntilItIsReplacedOrTheNodeGoes) {
    // adopt() leaves the count at 1, so a count of 2 further down means the test's reference plus
    // the node's.
    CCRefPtr<CCGLProgram> first = CCRefPtr<CCGLProgram>::adopt(new CCGLProgram());
    CCRefPtr<CCGLProgram> second = CCRefPtr<CCGLProgram>::adopt(new CCGLProgram());
    {
        CCRefPtr<CCNode> node = CCNode::create();
        node->setShaderProgram(first);
        EXPECT_EQ(first->retainCount(), 2u);
        node->setShaderProgram(first);
        EXPECT_EQ(first->retainCount(), 2u) << "setting the same program again keeps one reference";

        node->setShaderProgram(second);
        EXPECT_EQ(node->getShaderProgram(), second.get());
        EXPECT_EQ(first->retainCount(), 1u) << "the replaced program is let go";
        EXPECT_EQ(second->retainCount(), 2u);
        // Drops the pool's reference to the node. Leaving the block then drops the last one and
        // destroys it; without this the node would live on and keep its program.
        CCPoolManager::sharedPoolManager()->pop();
    }
    EXPECT_EQ(second->retainCount(), 1u) << "a destroyed node lets its program go";
}

TEST_F(NodeTest, ANodeHoldsItsUserObjectUntilItIsReplacedOrTheNodeGoes) {
    CCRefPtr<CCString> first = CCRefPtr<CCString>::adopt(new CCString("first"));
    CCRefPtr<CCString> second = CCRefPtr<CCString>::adopt(new CCString("second"));
    {
        CCRefPtr<CCNode> node = CCNode::create();
        node->setUserObject(first);
        EXPECT_EQ(node->getUserObject(), first.get());
        EXPECT_EQ(first->retainCount(), 2u);
        node->setUserObject(first);
        EXPECT_EQ(first->retainCount(), 2u) << "setting the same object again keeps one reference";

        node->setUserObject(second);
        EXPECT_EQ(node->getUserObject(), second.get());
        EXPECT_EQ(first->retainCount(), 1u) << "the replaced object is let go";
        EXPECT_EQ(second->retainCount(), 2u);

        node->setUserObject(nullptr);
        EXPECT_EQ(node->getUserObject(), nullptr);
        EXPECT_EQ(second->retainCount(), 1u) << "clearing the slot lets the object go";
        // Fills the slot again, so that destroying the node has something to release.
        node->setUserObject(second);
        CCPoolManager::sharedPoolManager()->pop();
    }
    EXPECT_EQ(second->retainCount(), 1u) << "a destroyed node lets its user object go";
}

class DrawProbe : public CCNode {
public:
    // The node keeps a bare pointer to the list, which must outlive any drawing.
    static DrawProbe* make(std::vector<int>* order, int id) {
        auto* p = new DrawProbe();
        p->m_order = order;
        p->m_id = id;
        p->init();
        p->autorelease();
        return p;
    }
    void draw() override { m_order->push_back(m_id); }

private:
    std::vector<int>* m_order = nullptr;
    int m_id = 0;
};

TEST_F(NodeTest, VisitDrawsNegativeZChildrenBeforeTheNodeAndTheRestAfterAndSkipsHiddenOnes) {
    std::vector<int> order;
    DrawProbe* root = DrawProbe::make(&order, 0);
    root->addChild(DrawProbe::make(&order, 1), 1);
    root->addChild(DrawProbe::make(&order, 2), -1);
    root->addChild(DrawProbe::make(&order, 3), 0);
    DrawProbe* hidden = DrawProbe::make(&order, 4);
    // Visible itself, but below a hidden node: id 5 must be missing because the visit stops at its
    // parent.
    hidden->addChild(DrawProbe::make(&order, 5));
    hidden->setVisible(false);
    root->addChild(hidden, -2);
    ccResetMatrixStacks();
    root->visit();
    // In z order the children are 4 (-2, hidden), 2 (-1), 3 (0) and 1 (1). The root draws itself
    // between the negative ones and the rest, so z 0 already counts as in front.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));
}

TEST_F(NodeTest, VisitAppliesTheNodeTransformToTheModelViewMatrixAndRestoresIt) {
    class MatrixProbe : public CCNode {
    public:
        static MatrixProbe* make() {
            auto* p = new MatrixProbe();
            p->init();
            p->autorelease();
            return p;
        }
        // Copied while drawing, because the visit takes the matrix off again before it returns.
        void draw() override { seen = ccGetMatrix(CCMatrixMode::ModelView); }
        CCMat4 seen;
    };
    CCNode* root = CCNode::create();
    root->setPosition(CCPoint(10, 20));
    MatrixProbe* child = MatrixProbe::make();
    child->setPosition(CCPoint(1, 2));
    child->setScale(2);
    child->setVertexZ(5);
    root->addChild(child);
    // Starts from an identity matrix, which the expected numbers assume.
    ccResetMatrixStacks();
    root->visit();
    EXPECT_FLOAT_EQ(child->seen.m[0], 2);
    EXPECT_FLOAT_EQ(child->seen.m[5], 2);
    // Elements 12 to 14 hold the translation: 10 + 1, 20 + 2 and the vertex z. The child's scale
    // appears on the diagonal and does not affect its own offset.
    EXPECT_FLOAT_EQ(child->seen.m[12], 11);
    EXPECT_FLOAT_EQ(child->seen.m[13], 22);
    EXPECT_FLOAT_EQ(child->seen.m[14], 5);
    const CCMat4& after = ccGetMatrix(CCMatrixMode::ModelView);
    // Back to identity: a visit that left its matrix behind would shift whatever is drawn next.
    EXPECT_FLOAT_EQ(after.m[12], 0);
    EXPECT_FLOAT_EQ(after.m[0], 1);
}

// --- life on stage ------------------------------------------------------------------------------------

TEST_F(NodeTest, ANodeIsRunningBeforeItsChildrenEnterAndUntilTheyHaveExited) {
    // Records the parent's running state before calling the base handler, on entering and on
    // leaving. Two true values mean that the parent sets its flag before its children enter and
    // clears it after they have exited.
    struct Watch : public CCNode {
        static Watch* make(std::vector<bool>* seen) {
            auto* w = new Watch();
            w->m_seen = seen;
            w->init();
            w->autorelease();
            return w;
        }
        void onEnter() override {
            m_seen->push_back(getParent()->isRunning());
            CCNode::onEnter();
        }
        void onExit() override {
            m_seen->push_back(getParent()->isRunning());
            CCNode::onExit();
        }
        std::vector<bool>* m_seen = nullptr;
    };
    std::vector<bool> seen;
    CCRefPtr<CCNode> root = CCNode::create();
    root->addChild(Watch::make(&seen));
    root->onEnter();
    root->onExit();
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(root->isRunning());
}

TEST_F(NodeTest, ChildrenAddedToARunningNodeEnterAndRemovedOnesExitAndAreCleanedUp) {
    EventLog log;
    CCRefPtr<CCNode> root = CCNode::create();
    root->onEnter();
    ProbeNode* a = ProbeNode::make(&log, "a");
    a->addChild(ProbeNode::make(&log, "a1"));
    root->addChild(a);
    // Two passes over the subtree, parent first in each: "a1" has entered before "a" is told that
    // entering is complete.
    EXPECT_EQ(log, (EventLog{"enter a", "enter a1", "entered a", "entered a1"}));
    EXPECT_TRUE(a->isRunning());

    log.clear();
    root->removeChild(a, true);
    // Removal makes three passes, each over the whole subtree, with cleanup last.
    EXPECT_EQ(log, (EventLog{"leaving a", "leaving a1", "exit a", "exit a1", "cleanup a", "cleanup a1"}));

    log.clear();
    ProbeNode* b = ProbeNode::make(&log, "b");
    root->addChild(b);
    // Discards the messages from entering, leaving just those of the removal.
    log.clear();
    // Without cleanup the node still exits, but no "cleanup b" follows.
    root->removeChild(b, false);
    EXPECT_EQ(log, (EventLog{"leaving b", "exit b"}));
    root->onExit();
}

// Removes, when it exits, either its parent's child with a tag or itself.
class Remover : public CCNode {
public:
    static Remover* make(int victimTag) {
        auto* r = new Remover();
        r->m_victimTag = victimTag;
        r->init();
        r->autorelease();
        return r;
    }
    void onExit() override {
        // The invalid tag selects the node itself as the victim. The removal happens before the
        // base onExit(), so the parent's child list changes while this node's own exit is still
        // under way.
        if (m_victimTag == kCCNodeTagInvalid) {
            removeFromParent();
        } else if (getParent()) {
            getParent()->removeChildByTag(m_victimTag);
        }
        CCNode::onExit();
    }

private:
    int m_victimTag = kCCNodeTagInvalid;
};

TEST_F(NodeTest, RemovingASiblingFromAnExitHandlerWhileTheParentWalksItsChildrenIsSafe) {
    EventLog log;
    CCRefPtr<CCNode> root = CCNode::create();
    // Added first at the same z as the sibling, so it exits first and the sibling is removed while
    // still waiting in the parent's walk.
    root->addChild(Remover::make(5));
    CCNode* sibling = ProbeNode::make(&log, "sibling");
    root->addChild(sibling, 0, 5);
    root->onEnter();
    log.clear();
    root->onExit();
    EXPECT_EQ(root->getChildrenCount(), 1u);
    // The sibling exits once, from the removal; the parent's own walk does not visit it again.
    EXPECT_EQ(log, (EventLog{"leaving sibling", "exit sibling", "cleanup sibling"}));
}

TEST_F(NodeTest, ANodeRemovingItselfWhileItExitsExitsOnce) {
    CCRefPtr<CCNode> root = CCNode::create();
    // Holds the node through its own removal, so its state can be checked afterwards.
    CCRefPtr<Remover> self = Remover::make(kCCNodeTagInvalid);
    root->addChild(self);
    // A second child keeps the parent's walk going after the first has dropped out of the list.
    root->addChild(CCNode::create());
    root->onEnter();
    root->onExit();
    EXPECT_EQ(self->getParent(), nullptr);
    EXPECT_FALSE(self->isRunning());
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTest, AChildAddedFromAnEnterHandlerEntersOnce) {
    struct Adder : public CCNode {
        static Adder* make(CCNode* extra) {
            auto* a = new Adder();
            a->m_extra = extra;
            a->init();
            a->autorelease();
            return a;
        }
        void onEnter() override {
            CCNode::onEnter();
            // The parent is already running, so the new node enters inside addChild(). The
            // parent's walk over its children, still in progress, must not enter it a second time.
            if (m_extra) getParent()->addChild(m_extra);
            // Cleared so that entering again would not add the same node twice.
            m_extra = nullptr;
        }
        CCNode* m_extra = nullptr;
    };
    EventLog log;
    CCRefPtr<CCNode> root = CCNode::create();
    root->addChild(Adder::make(ProbeNode::make(&log, "late")));
    root->onEnter();
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter late"), 1);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    root->onExit();
}

// --- pause and resume -----------------------------------------------------------------------------------

class Ticker : public CCNode {
public:
    static Ticker* make() {
        auto* t = new Ticker();
        t->init();
        t->autorelease();
        return t;
    }
    void update(float) override { ++ticks; }
    int ticks = 0;
};

class NodePauseTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = ProbeScene::make(nullptr, "scene");
        root = Ticker::make();
        child = Ticker::make();
        grandchild = Ticker::make();
        child->addChild(grandchild);
        root->addChild(child);
        scene->addChild(root);
        director()->runWithScene(scene);
        step(1);
        // Scheduled once the nodes are on stage and the first frame is over, so ticks start at 0
        // and match the steps a test takes.
        for (Ticker* t : {root, child, grandchild}) {
            t->scheduleUpdate();
            t->runAction(CCMoveBy::create(1.0f, CCPoint(30, 0)));
        }
    }
    CCScene* scene = nullptr;
    Ticker* root = nullptr;
    Ticker* child = nullptr;
    Ticker* grandchild = nullptr;
};

TEST_F(NodePauseTest, PausingASubtreeStopsItsCallbacksAndActionsUntilItIsResumed) {
    // One update per step gives 3 ticks, and the move has shifted the node a little from x 0.
    step(3);
    ASSERT_EQ(grandchild->ticks, 3);
    const float x = grandchild->getPositionX();
    ASSERT_GT(x, 0);

    root->pauseSchedulerAndActionsRecursive();
    step(5);
    // The 5 steps taken while paused add nothing, and they are not made up later: after resuming,
    // 2 steps bring the count to 3 + 2 = 5.
    for (Ticker* t : {root, child, grandchild}) EXPECT_EQ(t->ticks, 3);
    EXPECT_FLOAT_EQ(grandchild->getPositionX(), x);

    root->resumeSchedulerAndActionsRecursive();
    step(2);
    for (Ticker* t : {root, child, grandchild}) EXPECT_EQ(t->ticks, 5);
    EXPECT_GT(grandchild->getPositionX(), x);
}

TEST_F(NodePauseTest, PausingOneNodeLeavesItsChildrenRunning) {
    // The form without "Recursive" acts on this node alone, so the child and grandchild reach 4
    // ticks while the root stays at 0.
    root->pauseSchedulerAndActions();
    const float rootX = root->getPositionX();
    step(4);
    EXPECT_EQ(root->ticks, 0);
    EXPECT_FLOAT_EQ(root->getPositionX(), rootX);
    EXPECT_EQ(child->ticks, 4);
    EXPECT_EQ(grandchild->ticks, 4);
}

TEST_F(NodePauseTest, RemovalWithCleanupStopsEverythingAndRemovalWithoutKeepsItPausedOffStage) {
    // Once removed, the child has no parent to hold it, and the frames below drain the pool, so
    // the test needs its own reference.
    CCRefPtr<Ticker> keptChild = child;
    root->removeChild(child, false);
    step(2);
    EXPECT_EQ(child->ticks, 0);
    EXPECT_EQ(grandchild->ticks, 0);
    // The action is still registered but does not advance, which is what lets the child pick it up
    // again on its return.
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
    // Back on the stage, it carries on.
    root->addChild(child);
    step(1);
    EXPECT_EQ(child->ticks, 1);

    // Cleanup drops actions and scheduled updates, in the grandchild as well. Adding the child
    // back therefore restarts nothing, and its count stays at 1.
    root->removeChild(child, true);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_EQ(grandchild->numberOfRunningActions(), 0u);
    root->addChild(child);
    step(2);
    EXPECT_EQ(child->ticks, 1);
}

TEST_F(NodePauseTest, CallbacksScheduledOffStageWaitUntilTheNodeEnters) {
    Ticker* later = Ticker::make();
    later->scheduleUpdate();
    step(2);
    EXPECT_EQ(later->ticks, 0);
    root->addChild(later);
    step(2);
    // 2 and not 4: the frames that passed before the node entered do not count.
    EXPECT_EQ(later->ticks, 2);
}

}  // namespace
