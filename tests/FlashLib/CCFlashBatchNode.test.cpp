/*
 * Checks that CCFlashBatchNode draws the sprites of the animation players below it from one shared
 * atlas, with the same picture as if they drew themselves. Players are added to the batch, which
 * gathers their sprites as a flat list of descendants in drawing order, and a sprite's atlas index
 * equals its place in that list. The tests cover how indices follow adding, removing, sorting and
 * growth up to the atlas limit, and how sprites are cut loose when the batch goes away first.
 * Drawing is checked by reading back pixels.
 */
#include "CCFlashBatchNode.h"

#include "CCArray.h"
#include "CCFlashBatchInfo.h"
#include "CCFlashLayer.h"
#include "CCFlashSprite.h"
#include "CCFlashTextureAtlas.h"
#include "CCGLStateCache.h"
#include "CCRenderer.h"
#include "CCMovieClip.h"
#include "CCNotificationCenter.h"
#include "CCSpriteFrame.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace flashtest;
using namespace flashwriter;

namespace {

class BatchNodeTest : public FlashGLTest {
protected:
    // A named sheet of three 10 × 10 frames (red, green, blue) and an animation that uses it with nested
    // clips, colours, offsets, rotation and a hidden layer.
    void writeSheetAnimation() {
        // Columns 0 to 9 are red, 10 to 19 green and 20 to 29 blue, matching the frame offsets 0,
        // 10 and 20 in the sheet below.
        const auto png = lvtest::makePNG(30, 10, [](int x, int) {
            return x < 10 ? ccc4(255, 0, 0, 255) : x < 20 ? ccc4(0, 255, 0, 255) : ccc4(0, 0, 255, 255);
        });
        writeFile("flash/png/batch.png", std::string(png.begin(), png.end()));
        writeFile("flash/png/batch.plist",
                  sheetPlist("batch.png", 30, 10,
                             {{.name = "r", .width = 10, .height = 10},
                              {.name = "g", .x = 10, .width = 10, .height = 10},
                              {.name = "b", .x = 20, .width = 10, .height = 10}}));
        FlashFileWriter w;
        // The animation refers to the sheet by base name, so this has to match the batch.plist and
        // batch.png written above, and the image names r, g and b have to match its frames.
        w.setNamedSheet("batch");
        w.setNormalizedClipAnchors(true);
        ImageId r = w.addImage({.name = "r"}), g = w.addImage({.name = "g"}), b = w.addImage({.name = "b"});
        ClipId inner = w.addClip({Layer::graphic("deep", b).at(15, 0).tinted({1, 1, 1, 1}, {0.3f, 0, 0, 0})});
        ClipId outer = w.addClip({Layer::graphic("side", g).at(-15, 0), Layer::movieClip("inner", inner).at(0, 20)});
        Scene& s = w.addScene("s", 30);
        s.layers.push_back(Layer::graphic("red", r).at(100, 100).scaled(2, 2));
        s.layers.push_back(Layer::graphic("tinted", g).at(160, 100).tinted({0.5f, 1, 1, 1}).rotated(30));
        s.layers.push_back(Layer::movieClip("group", outer).at(250, 150).tinted({1, 0.5f, 1, 1}));
        // The one visibility key has a duration of 100 frames. The tests draw at the start of the
        // scene, where this layer is expected to show nothing.
        s.layers.push_back(Layer::graphic("hidden", r).at(300, 100).withTracks(Tracks{.visibility = {{.frames = 100, .visible = true}}}));
        writeAnimation("batched", w);
    }
};

TEST_F(BatchNodeTest, aBatchDrawsTheSamePixelsAsNodesThatDrawThemselves) {
    writeSheetAnimation();
    // One probe for each visible picture, one more inside the enlarged red square, then the hidden
    // layer and bare background. The nested ones are sums of offsets: side lies at 250 - 15 = 235,
    // 150, and deep at 250 + 0 + 15 = 265, 150 + 20 = 170.
    const std::vector<CCPoint> probes = {{100, 100}, {108, 108}, {160, 100}, {235, 150}, {265, 170}, {300, 100}, {50, 50}};

    CCFlashPlayer* alone = CCFlashPlayer::create("batched");
    ASSERT_TRUE(alone);
    scene->addChild(alone);
    alone->setSceneForIndex(0);
    // The counters are global and keep adding up, so they are reset right before the draw they are
    // to measure.
    CCGLStateCache::resetDrawCalls();
    CCRenderer::resetStatistics();
    gl.drawNode(scene);
    const unsigned int ownCalls = CCGLStateCache::drawCalls();
    const unsigned int ownQuads = CCRenderer::quadsAdded();
    std::vector<ccColor4B> expected;
    for (const CCPoint& p : probes) expected.push_back(gl.pixelAt(p.x, p.y));
    // The first player has to leave the scene, or its pixels would still be there when the batched
    // one is compared.
    alone->removeFromParentAndCleanup(true);

    CCFlashPlayer* batched = CCFlashPlayer::create("batched");
    ASSERT_TRUE(batched);
    batched->setSceneForIndex(0);
    // The three frames lie on one sheet, so the texture of any of them serves the whole batch.
    CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(batched->getSpriteFrame("r")->getTexture(), 0);
    ASSERT_TRUE(batch);
    scene->addChild(batch);
    batch->addChild(batched);
    // The five are red, tinted, side, deep and hidden. The hidden sprite keeps its place in the
    // list, although it added no quad in the first draw.
    EXPECT_EQ(batch->getDescendants().size(), 5u);
    CCGLStateCache::resetDrawCalls();
    gl.drawNode(scene);
    EXPECT_EQ(CCGLStateCache::drawCalls(), 1u);
    EXPECT_EQ(ownCalls, 1u);  // the pictures drawing themselves share one texture, program and blend
    EXPECT_EQ(ownQuads, 4u);  // the hidden picture draws nothing
    for (std::size_t i = 0; i < probes.size(); ++i)
        EXPECT_TRUE(near(gl.pixelAt(probes[i].x, probes[i].y), expected[i])) << probes[i].x << "," << probes[i].y;

    // Moving a node moves its quads at the next draw, and the context can come back.
    batched->getObjectFromIndex(0)->setPosition(ccp(400, 400));
    ASSERT_TRUE(gl.loseContext());
    // GL objects made before the loss can no longer be used, so the shaders are loaded again and
    // the foreground event is sent before the next draw.
    CCFlashPlayerShaderReload();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(400, 400), ccc4(255, 0, 0, 255)));
    // Black here shows that the quad was moved and not drawn a second time at its old place.
    EXPECT_EQ(gl.pixelAt(100, 100), ccc4(0, 0, 0, 255));
    EXPECT_TRUE(near(gl.pixelAt(160, 100), expected[2]));
}

// A player whose scene shows nothing; tests put their own nodes into its root.
CCFlashPlayer* emptyPlayer(FlashGLTest&, const std::function<std::string(const std::string&, const std::string&)>& write) {
    // The file is written through a callback, which the tests bind to their fixture's writeFile.
    // The result is null if the player cannot be created, and the callers assert on that.
    FlashFileWriter w;
    w.addScene("s", 10).layers.push_back(Layer::empty("nothing"));
    write("flash/empty.bin", w.build());
    CCFlashPlayer* player = CCFlashPlayer::create("empty");
    if (player) player->setSceneForIndex(0);
    return player;
}

TEST_F(BatchNodeTest, atlasIndicesFollowTheDrawingOrderOfTheTree) {
    const std::string path = writeFile("one.png", solid(8, 8, {255, 255, 255, 255}));
    CCFlashPlayer* player = emptyPlayer(*this, [this](const std::string& r, const std::string& b) { return writeFile(r, b); });
    ASSERT_TRUE(player && player->getRootNode());
    CCFlashSprite* under = CCFlashSprite::create(path.c_str());
    CCFlashSprite* over = CCFlashSprite::create(path.c_str());
    CCMovieClip* clip = CCMovieClip::create(false);
    clip->addChild(under);
    // The sprites are added against their drawing order: over comes first but has z 1, and under
    // sits one level deeper in a clip with z -1. Indices handed out in order of adding would be
    // the wrong way round.
    player->getRootNode()->addChild(over, 1);
    player->getRootNode()->addChild(clip, -1);
    CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(under->getTexture(), 0);
    scene->addChild(batch);
    batch->addChild(player);
    // Sorts at once, so the indices can be checked without a draw.
    batch->sortAllChildren();
    EXPECT_EQ(under->getAtlasIndex(), 0);
    EXPECT_EQ(over->getAtlasIndex(), 1);
    ASSERT_EQ(batch->getDescendants().size(), 2u);
    EXPECT_EQ(batch->getDescendants()[0], under);
}

TEST_F(BatchNodeTest, theAtlasGrowsByAThirdWhenItIsFull) {
    const std::string path = writeFile("one.png", solid(8, 8, {255, 255, 255, 255}));
    CCFlashPlayer* player = emptyPlayer(*this, [this](const std::string& r, const std::string& b) { return writeFile(r, b); });
    ASSERT_TRUE(player);
    CCFlashSprite* first = CCFlashSprite::create(path.c_str());
    CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(first->getTexture(), 0);
    scene->addChild(batch);
    batch->addChild(player);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    // Fills the atlas to exactly 29 quads, which must not make it grow yet; the thirtieth sprite
    // does.
    for (int i = 0; i < 29; ++i) player->getRootNode()->addChild(CCFlashSprite::create(path.c_str()));
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    player->getRootNode()->addChild(CCFlashSprite::create(path.c_str()));
    // 40 equals (29 + 1) * 4 / 3, a third more than the old capacity plus one.
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40u);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 30u);
}

TEST_F(BatchNodeTest, removingASpriteFromTheMiddleShiftsTheLaterOnesDown) {
    const std::string path = writeFile("one.png", solid(8, 8, {255, 255, 255, 255}));
    CCFlashPlayer* player = emptyPlayer(*this, [this](const std::string& r, const std::string& b) { return writeFile(r, b); });
    ASSERT_TRUE(player);
    std::vector<CCFlashSprite*> sprites;
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(CCFlashSprite::create(path.c_str()));
        player->getRootNode()->addChild(sprites.back());
    }
    CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(sprites[0]->getTexture(), 0);
    scene->addChild(batch);
    batch->addChild(player);
    player->getRootNode()->removeChild(sprites[1], true);
    // A removed sprite must lose both its index and its batch pointer, since its old slot now
    // belongs to a later sprite.
    EXPECT_EQ(sprites[1]->getAtlasIndex(), -1);
    EXPECT_EQ(sprites[1]->getBatchNode(), nullptr);
    const auto& d = batch->getDescendants();
    ASSERT_EQ(d.size(), 3u);
    // The sprites that had indices 0, 2 and 3 now have 0, 1 and 2. A gap or a swap would make a
    // sprite write its vertices into another one's quad.
    for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i]->getAtlasIndex(), static_cast<int>(i));
    EXPECT_EQ(d[1], sprites[2]);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 3u);
}

TEST_F(BatchNodeTest, theAtlasGrowsToItsIndexLimitAndASpritePastItIsLeftOutWithoutAnIndex) {
    const std::string path = writeFile("one.png", solid(8, 8, {255, 255, 255, 255}));
    CCFlashPlayer* player = emptyPlayer(*this, [this](const std::string& r, const std::string& b) { return writeFile(r, b); });
    ASSERT_TRUE(player && player->getRootNode());
    CCTexture2D* texture = CCFlashSprite::create(path.c_str())->getTexture();
    CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(texture, 0);
    scene->addChild(batch);
    batch->addChild(player);
    // With four vertices to a quad, the 16384 quads of the limit use 65536 vertices, numbered 0 to
    // 65535, which is all a 16-bit index can address.
    constexpr unsigned int kLimit = CCFlashTextureAtlas::kMaxQuads;
    std::vector<CCFlashSprite*> sprites;
    for (unsigned int i = 0; i < kLimit; ++i) {
        sprites.push_back(CCFlashSprite::create(texture));
        // Placed off the screen, so that the probes at the end see nothing but the one sprite that
        // is moved into view.
        sprites.back()->setPosition(ccp(-50, -50));
        player->getRootNode()->addChild(sprites.back());
    }
    CCFlashTextureAtlas* atlas = batch->getTextureAtlas();
    // The capacity has to land exactly on the limit, although growing by a third would not stop
    // there by itself.
    EXPECT_EQ(atlas->getCapacity(), kLimit);
    EXPECT_EQ(atlas->getTotalQuads(), kLimit);

    // Drawn first by its z order, the refused sprite would be the first to take an index if it could.
    lvtest::LogCapture log;
    CCFlashSprite* refused = CCFlashSprite::create(texture);
    player->getRootNode()->addChild(refused, -1);
    EXPECT_TRUE(log.contains("at its limit of 16384 quads"));
    EXPECT_EQ(refused->getAtlasIndex(), -1);
    EXPECT_EQ(atlas->getCapacity(), kLimit);
    EXPECT_EQ(atlas->getTotalQuads(), kLimit);

    // Brings the last sprite into view and draws, which gives the refused sprite another chance to
    // take an index; it must still have none afterwards.
    sprites.back()->setPosition(ccp(300, 300));
    gl.drawNode(scene);
    EXPECT_EQ(refused->getAtlasIndex(), -1);
    const auto& d = batch->getDescendants();
    ASSERT_EQ(d.size(), kLimit);
    // Mismatches are counted and reported once, as a check for each of 16384 sprites could flood
    // the output.
    int misplaced = 0;
    for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] != sprites[i] || d[i]->getAtlasIndex() != static_cast<int>(i)) ++misplaced;
    EXPECT_EQ(misplaced, 0);
    // The last quad, whose vertices take the highest 16-bit indices, is drawn.
    EXPECT_TRUE(near(gl.pixelAt(300, 300), ccc4(255, 255, 255, 255)));
    EXPECT_EQ(gl.pixelAt(200, 200), ccc4(0, 0, 0, 255));
}

// Every node of the subtree that takes part in batching, players and sprites alike.
void collectParticipants(CCNode* node, std::vector<CCFlashBatchInfo*>* out) {
    // Parents come before their children in the result. Nodes that take no part in batching are
    // passed over, but their children are still visited.
    if (CCFlashBatchInfo* info = CCFlashBatchInfo::of(node)) out->push_back(info);
    // The child array can be null for a node without children.
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children) collectParticipants(static_cast<CCNode*>(o), out);
}

TEST_F(BatchNodeTest, aPlayerThatOutlivesItsBatchNodeIsDetachedAndDrawsItselfAgain) {
    FlashFileWriter w;
    ImageId white = w.addImage({.name = "white", .data = solidPng(10, 10, {255, 255, 255, 255})});
    ClipId clip = w.addClip({Layer::graphic("inner", white)});
    w.addScene("one", 10).layers = {Layer::graphic("a", white).at(100, 100), Layer::movieClip("c", clip).at(200, 100)};
    w.addScene("two", 10).layers.push_back(Layer::graphic("b", white).at(300, 100));
    writeAnimation("outlive", w);
    // This reference keeps the player alive when the pools are emptied below. The batch node has
    // no such holder and is not added to the scene, so it is destroyed there.
    CCRefPtr<CCFlashPlayer> player(CCFlashPlayer::create("outlive"));
    ASSERT_TRUE(player);
    player->setSceneForIndex(0);
    auto* sprite = dynamic_cast<CCFlashSprite*>(player->getObjectFromIndex(0));
    ASSERT_TRUE(sprite);
    std::vector<CCFlashBatchInfo*> participants;
    collectParticipants(player, &participants);
    {
        CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(sprite->getTexture(), 0);
        ASSERT_TRUE(batch);
        batch->addChild(player);
        // The two are the sprite of layer a and the one inside clip c; scene two is not showing
        // and adds none.
        ASSERT_EQ(batch->getDescendants().size(), 2u);
        // The player and clip point to the batch as well as the sprites do, so each of these
        // pointers has to be cleared when it goes.
        for (CCFlashBatchInfo* p : participants) ASSERT_EQ(p->getBatchNode(), batch);
    }
    CCPoolManager::sharedPoolManager()->finalize();  // the batch node goes; the player is held here

    EXPECT_EQ(player->getParent(), nullptr);
    for (CCFlashBatchInfo* p : participants) {
        // Any pointer left set here would refer to freed memory the next time the node is changed
        // or drawn.
        EXPECT_EQ(p->getBatchNode(), nullptr);
        EXPECT_EQ(p->getTextureAtlas(), nullptr);
        EXPECT_EQ(p->getAtlasIndex(), -1);
    }
    // A colour change and a scene change once wrote into the freed atlas and released the sprites again.
    player->setColor({0, 1, 0, 1});
    scene->addChild(player);
    // The picture is white, so multiplying it by the green set on the player gives pure green.
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(0, 255, 0, 255)));
    player->setSceneForIndex(1);
    EXPECT_TRUE(near(drawAndRead(300, 100), ccc4(255, 255, 255, 255)));
    // Layer a belongs to the first scene, so its place must be empty after the change.
    EXPECT_EQ(gl.pixelAt(100, 100), ccc4(0, 0, 0, 255));
}

TEST_F(BatchNodeTest, onlyAnimationPlayersAreAcceptedAsChildren) {
    const std::string path = writeFile("one.png", solid(8, 8, {255, 255, 255, 255}));
    CCFlashSprite* sprite = CCFlashSprite::create(path.c_str());
    CCFlashBatchNode* batch = CCFlashBatchNode::createWithTexture(sprite->getTexture(), 0);
    // Capturing starts before the call because the refusal is reported in the log and not by a
    // return value.
    lvtest::LogCapture log;
    batch->addChild(sprite);
    // A refused node gets no parent and takes no quad, so the batch is left as it was.
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_TRUE(log.contains("not an animation player"));
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);
}

}  // namespace
