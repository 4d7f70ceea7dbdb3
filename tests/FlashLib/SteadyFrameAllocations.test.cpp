// Once a scene has drawn, a frame that changes nothing in the tree makes no heap allocation: stepping
// the animations and drawing the engine's and the animation runtime's nodes reuse their buffers. This
// program counts allocations through a replaced global operator new.

#include "CCClippingNode.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCLayerColor.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "CountingAllocator.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace flashtest;
using namespace flashwriter;

namespace {

class SteadyFrame : public FlashGLTest {};

TEST_F(SteadyFrame, stepsAndDrawsOfAnUnchangedSceneAllocateNothing) {
    // An animation of moving, turning, tinted clips of one sheet, with a mask group.
    FlashFileWriter w;
    w.setNormalizedClipAnchors(true);
    w.setEmbeddedSheet(sheetPlist("steady.png", 16, 16, {{.name = "dot", .width = 16, .height = 16}}),
                       solidPng(16, 16, {200, 120, 40, 255}));
    ImageId dot = w.addImage({.name = "dot"});
    Tracks moving;
    moving.position = {{.frames = 10, .tween = true, .x = 30, .y = 10, .loop = true},
                       {.frames = 10, .tween = true, .x = 0, .y = 0, .loop = true}};
    moving.rotation = {{.frames = 20, .tween = true, .angle = 180, .loop = true}};
    moving.color = {{.frames = 20, .tween = true, .color = {1, 0.5f, 0.5f, 1}, .offset = {0.2f, 0, 0, 0}, .loop = true}};
    ClipId clip = w.addClip({Layer::graphic("a", dot).withTracks(moving), Layer::graphic("b", dot).at(20, 0).withTracks(moving)});
    Scene& s = w.addScene("s", 20);
    s.layers.push_back(Layer::graphic("mask", dot).at(100, 100).masking(1));
    s.layers.push_back(Layer::movieClip("masked", clip).at(100, 100));
    for (int i = 0; i < 4; ++i) s.layers.push_back(Layer::movieClip("c" + std::to_string(i), clip).at(200.f + 60 * i, 300));
    CCFlashPlayer* player = load("steady", w);
    ASSERT_TRUE(player);
    player->setSceneForIndex(0);

    // Engine nodes beside it: a picture, a label, a colour layer, a clip and a scrolled list.
    const std::string picture = writeFile("steady_pic.png", solid(32, 32, {0, 200, 255, 255}));
    CCSprite* sprite = CCSprite::create(picture.c_str());
    ASSERT_TRUE(sprite);
    sprite->setPosition(400, 600);
    scene->addChild(sprite);
    CCLabelTTF* label = CCLabelTTF::create("第壹隊，出發", "", 24);
    label->setPosition(300, 700);
    scene->addChild(label);
    scene->addChild(CCLayerColor::create(ccc4(40, 40, 40, 128), 200, 100));
    CCLayerColor* stencil = CCLayerColor::create(ccc4(255, 255, 255, 255), 50, 50);
    CCClippingNode* clipping = CCClippingNode::create(stencil);
    clipping->setAlphaThreshold(0.01f);
    clipping->addChild(CCSprite::create(picture.c_str()));
    clipping->setPosition(500, 800);
    scene->addChild(clipping);
    CCScrollView* list = CCScrollView::create(CCSize(300, 200));
    for (int r = 0; r < 8; ++r) {
        CCNode* row = CCNode::create();
        row->setContentSize(CCSize(300, 50));
        row->setChildrenInsideBox(true);
        row->setPosition(0, 50.f * r);
        row->addChild(CCSprite::create(picture.c_str()));
        list->getContainer()->addChild(row);
    }
    list->setPosition(50, 850);
    scene->addChild(list);

    auto frame = [this] {
        step();
        gl.drawNode(scene);
    };
    // The first frames sort children, size the buffers and let the driver compile what it needs.
    for (int i = 0; i < 10; ++i) frame();
    lvalloc::startCountingAllocations();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(0u, lvalloc::stopCountingAllocations());
}

}  // namespace
