#include "CCFlashPlayer.h"

#include "CCArray.h"
#include "CCClippingNode.h"
#include "CCFlashLayer.h"
#include "CCFlashSprite.h"
#include "CCLayer.h"
#include "CCMenu.h"
#include "CCMenuItemFlashSprite.h"
#include "CCMovieClip.h"
#include "CCValue.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace flashtest;
using namespace flashwriter;

namespace {

// A screen-like node that records the callbacks it gets.
class Recorder : public CCNode {
public:
    static Recorder* create() {
        auto* r = new Recorder();
        r->init();
        r->autorelease();
        return r;
    }
    void onEnd(CCNode* node) { ends.push_back(node); }
    void onQuake(CCNode* node, void* data) {
        quakeFrom = node;
        quakes.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data)));
    }
    void onSound(CCNode*, void* data) {
        sounds.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data)));
        if (CCFlashPlayer* player = switchAtSound) {
            switchAtSound = nullptr;
            player->setSceneForIndex(1);
        }
    }
    void onPush(CCObject* sender) { events.push_back("push:" + std::to_string(reinterpret_cast<uintptr_t>(sender) != 0)); }
    void onSelected(CCObject*) { events.push_back("selected"); }
    void onUnselected(CCObject*) { events.push_back("unselected"); }

    std::vector<CCNode*> ends;
    std::vector<uint32_t> quakes, sounds;
    std::vector<std::string> events;
    CCNode* quakeFrom = nullptr;
    // The next sound switches this player to its scene 1.
    CCFlashPlayer* switchAtSound = nullptr;
};

class FlashPlayerTest : public FlashGLTest {
protected:
    // Two scenes of different lengths, each with a picture.
    FlashFileWriter twoScenes() {
        FlashFileWriter w;
        ImageId img = w.addImage({.name = "p", .data = solidPng(4, 4, {255, 255, 255, 255})});
        w.addScene("first", 20).layers.push_back(Layer::graphic("a", img).at(10, 10));
        w.addScene("second", 40).layers.push_back(Layer::graphic("b", img).at(20, 20));
        return w;
    }
    ImageId picture(FlashFileWriter& w) { return w.addImage({.name = "pic", .data = solidPng(4, 4, {255, 255, 255, 255})}); }
    // A file whose one scene of ten frames holds the layers, loaded and showing that scene; null when it
    // does not load.
    CCFlashPlayer* showLayers(const char* name, FlashFileWriter& w, std::vector<Layer> layers) {
        w.addScene("s", 10).layers = std::move(layers);
        CCFlashPlayer* player = load(name, w);
        if (player) player->setSceneForIndex(0);
        return player;
    }
};

// --- loading and scenes ---------------------------------------------------------------------------------------------

TEST_F(FlashPlayerTest, aMissingOrMalformedFileGivesNoPlayer) {
    lvtest::LogCapture log;
    EXPECT_EQ(CCFlashPlayer::create("nothing_here"), nullptr);
    EXPECT_TRUE(log.contains("flash/nothing_here.bin"));
    writeFile("flash/broken.bin", std::string(40, 'x'));
    EXPECT_EQ(CCFlashPlayer::create("broken"), nullptr);
    EXPECT_TRUE(log.contains("no \"SCNE\" scene index"));
}

TEST_F(FlashPlayerTest, scenesAreKnownByNumberAndName) {
    CCFlashPlayer* player = load("two", twoScenes());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getSceneCount(), 2u);
    EXPECT_STREQ(player->getSceneNameForIndex(1), "second");
    EXPECT_EQ(player->getSceneNameForIndex(2), nullptr);
    EXPECT_EQ(player->setSceneForIndex(7), 0);
    EXPECT_EQ(player->getRootNode(), nullptr);
    EXPECT_EQ(player->setSceneUtf8("missing"), 0);
    EXPECT_EQ(player->setSceneUtf8("second"), 40);
    EXPECT_EQ(player->getCurrentSceneName(), "second");
    EXPECT_EQ(player->getCurrentSceneIndex(), 1);
    EXPECT_EQ(player->getObjectFromIndex(0)->getPosition(), ccp(20, 20));
    EXPECT_EQ(player->setSceneForIndex(0), 20);
    EXPECT_EQ(player->getObjectFromIndex(0)->getPosition(), ccp(10, 10));
}

TEST_F(FlashPlayerTest, startingTheShownSceneAgainReturnsZeroAndChangesNothing) {
    CCFlashPlayer* player = load("two", twoScenes());
    ASSERT_TRUE(player);
    ASSERT_EQ(player->setSceneForIndex(1), 40);
    CCNode* root = player->getRootNode();
    CCNode* object = player->getObjectFromIndex(0);
    object->setPosition(ccp(99, 99));
    EXPECT_EQ(player->setSceneForIndex(1), 0);
    EXPECT_EQ(player->getRootNode(), root);
    EXPECT_EQ(player->getObjectFromIndex(0), object);
    EXPECT_EQ(object->getPosition(), ccp(99, 99));
}

TEST_F(FlashPlayerTest, objectIndicesFollowTheLayerOrderWithButtonsIncluded) {
    FlashFileWriter w;
    ImageId img = picture(w);
    ImageId missing = w.addImage({.name = "no_such_picture.png"});
    ButtonId button = w.addButton({Layer::graphic("", img)});
    Scene& s = w.addScene("s", 10);
    s.layers.push_back(Layer::graphic("first", img));
    s.layers.push_back(Layer::event("(sound)", {{1, 1}}));
    s.layers.push_back(Layer::buttonLayer("button", button));
    s.layers.push_back(Layer::empty("empty"));
    s.layers.push_back(Layer::graphic("lost", missing));  // its picture cannot be made: no node
    s.layers.push_back(Layer::graphic("last", img));
    CCFlashPlayer* player = load("indices", w);
    ASSERT_TRUE(player);
    lvtest::LogCapture log;
    player->setSceneForIndex(0);
    EXPECT_TRUE(log.contains("no_such_picture.png"));
    ASSERT_EQ(player->getObjectCount(), 3u);
    EXPECT_EQ(player->getObjectFromIndex(0), player->getObjectFromLayerName("first"));
    EXPECT_TRUE(dynamic_cast<CCMenuItemFlashSprite*>(player->getObjectFromIndex(1)));
    EXPECT_EQ(player->getObjectFromIndex(2), player->getObjectFromLayerName("last"));
    EXPECT_EQ(player->getObjectFromIndex(3), nullptr);
    EXPECT_EQ(player->getIndexFromObject(player->getObjectFromIndex(2)), 2);
    EXPECT_EQ(player->getIndexFromObject(player), -1);
    EXPECT_TRUE(player->getSceneFlags() & CCFlashPlayer::kFlagButtons);
    // The button sits in a menu of its own at the root's origin.
    auto* menu = dynamic_cast<CCMenu*>(player->getObjectFromIndex(1)->getParent());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getPosition(), CCPointZero);
    EXPECT_EQ(menu->getParent(), player->getRootNode());
}

// --- masks ------------------------------------------------------------------------------------------------------------

TEST_F(FlashPlayerTest, aMaskGroupClipsTheNextLayersAndEntersTheRootAfterTheLast) {
    FlashFileWriter w;
    ImageId img = picture(w);
    CCFlashPlayer* player = showLayers("mask", w,
                                       {Layer::graphic("A", img).masking(2), Layer::graphic("B", img),
                                        Layer::graphic("C", img), Layer::graphic("D", img)});
    ASSERT_TRUE(player);
    CCNode* root = player->getRootNode();
    ASSERT_EQ(root->getChildrenCount(), 2u);
    auto* clip = dynamic_cast<CCClippingNode*>(root->getChildren()->objectAtIndex(0));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.01f);
    EXPECT_EQ(clip->getStencil(), player->getObjectFromLayerName("A"));
    ASSERT_EQ(clip->getChildrenCount(), 2u);
    EXPECT_EQ(clip->getChildren()->objectAtIndex(0), player->getObjectFromLayerName("B"));
    EXPECT_EQ(clip->getChildren()->objectAtIndex(1), player->getObjectFromLayerName("C"));
    EXPECT_EQ(root->getChildren()->objectAtIndex(1), player->getObjectFromLayerName("D"));
    EXPECT_EQ(player->getObjectCount(), 4u);
}

TEST_F(FlashPlayerTest, aMaskGroupCountingMoreLayersThanTheSceneHoldsStillEntersTheRoot) {
    FlashFileWriter w;
    ImageId img = picture(w);
    CCFlashPlayer* player =
        showLayers("overflow", w, {Layer::graphic("A", img).masking(5), Layer::graphic("B", img)});
    ASSERT_TRUE(player);
    CCNode* root = player->getRootNode();
    ASSERT_EQ(root->getChildrenCount(), 1u);
    auto* clip = dynamic_cast<CCClippingNode*>(root->getChildren()->objectAtIndex(0));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getChildren()->objectAtIndex(0), player->getObjectFromLayerName("B"));
}

TEST_F(FlashPlayerTest, clipMaskLayersGatherIntoOneSceneWideStencil) {
    FlashFileWriter w;
    ImageId img = picture(w);
    CCFlashPlayer* player = showLayers("clipmask", w,
                                       {Layer::graphic("shown", img), Layer::graphic("クリップマスク1", img),
                                        Layer::graphic("クリップマスク2", img), Layer::graphic("クリップマスク3", img)});
    ASSERT_TRUE(player);
    auto* clip = dynamic_cast<CCClippingNode*>(player->getRootNode());
    ASSERT_TRUE(clip);
    EXPECT_TRUE(player->getSceneFlags() & CCFlashPlayer::kFlagClipMask);
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<CCFlashLayer*>(clip->getChildren()->objectAtIndex(0));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getChildren()->objectAtIndex(0), player->getObjectFromLayerName("shown"));
    auto* stencil = dynamic_cast<CCLayer*>(clip->getStencil());
    ASSERT_TRUE(stencil);
    ASSERT_EQ(stencil->getChildrenCount(), 3u);
    EXPECT_EQ(stencil->getChildren()->objectAtIndex(2), player->getObjectFromLayerName("クリップマスク3"));
    EXPECT_EQ(player->getObjectCount(), 4u);
}

// --- end callbacks and events --------------------------------------------------------------------------------------------

TEST_F(FlashPlayerTest, aOneShotEndCallbackFiresForTheNextSceneOnly) {
    CCFlashPlayer* player = load("two", twoScenes());
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    player->setEndCallbackOnce(screen, callfuncN_selector(Recorder::onEnd));
    player->setSceneForIndex(0);
    step(20);
    EXPECT_TRUE(screen->ends.empty());  // the first step of a start counts no time
    step(1);
    ASSERT_EQ(screen->ends.size(), 1u);
    EXPECT_EQ(screen->ends[0], player);
    player->setSceneForIndex(1);
    step(60);
    EXPECT_EQ(screen->ends.size(), 1u);
}

TEST_F(FlashPlayerTest, anEndCallbackFiresAfterEveryScene) {
    CCFlashPlayer* player = load("two", twoScenes());
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    player->setEndCallback(screen, callfuncN_selector(Recorder::onEnd));
    player->setSceneForIndex(0);
    step(25);
    player->setSceneForIndex(1);
    step(40);
    EXPECT_EQ(screen->ends.size(), 1u);
    step(1);
    EXPECT_EQ(screen->ends.size(), 2u);
    player->rewindAnimation();
    step(41);
    EXPECT_EQ(screen->ends.size(), 3u);
}

TEST_F(FlashPlayerTest, callbackTargetsAreRetainedUnlessTheyAreThePlayerOrItsAncestors) {
    CCFlashPlayer* player = load("two", twoScenes());
    Recorder* outsider = Recorder::create();
    scene->addChild(outsider);
    const unsigned int before = outsider->retainCount();
    player->setQuakeCallback(outsider, callfuncND_selector(Recorder::onQuake));
    EXPECT_EQ(outsider->retainCount(), before + 1);
    player->setSoundCallback(outsider, callfuncND_selector(Recorder::onSound));
    EXPECT_EQ(outsider->retainCount(), before + 2);
    // Replacing a registration releases the earlier target.
    player->setQuakeCallback(nullptr, nullptr);
    EXPECT_EQ(outsider->retainCount(), before + 1);

    // A screen that holds the player registers itself without a reference cycle.
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    CCRefPtr<CCFlashPlayer> keep(player);
    player->removeFromParentAndCleanup(false);
    player->setIgnoreOnExit(false);
    screen->addChild(player);
    EXPECT_TRUE(player->isParentNode(screen));
    EXPECT_TRUE(player->isParentNode(scene));
    EXPECT_TRUE(player->isParentNode(player));
    EXPECT_FALSE(player->isParentNode(outsider));
    const unsigned int screenCount = screen->retainCount();
    player->setEndCallback(screen, callfuncN_selector(Recorder::onEnd));
    player->setButtonPushCallback(screen, callfuncO_selector(Recorder::onPush));
    EXPECT_EQ(screen->retainCount(), screenCount);
    player->setEndCallback(nullptr, nullptr);
    player->setButtonPushCallback(nullptr, nullptr);
    EXPECT_EQ(screen->retainCount(), screenCount);
}

TEST_F(FlashPlayerTest, loopingQuakeEventsRepeatWithTheSceneLength) {
    FlashFileWriter w;
    Scene& s = w.addScene("s", 60);
    s.layers.push_back(Layer::event("(quake)", {{10, 7}, {40, 9}}, true));
    s.layers.push_back(Layer::event("(sound)", {{5, 3}}));
    CCFlashPlayer* player = load("quake", w);
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    player->setQuakeCallback(screen, callfuncND_selector(Recorder::onQuake));
    player->setSoundCallback(screen, callfuncND_selector(Recorder::onSound));
    player->setSceneForIndex(0);
    EXPECT_TRUE(player->hasQuakeKey());
    EXPECT_TRUE(player->hasSoundKey());
    // Quakes at frames 10, 40, 70, 100; the sound once at 5. Checked between the event frames.
    const std::vector<std::pair<int, std::vector<uint32_t>>> expected = {
        {8, {}}, {15, {7}}, {45, {7, 9}}, {75, {7, 9, 7}}, {105, {7, 9, 7, 9}}};
    int done = 0;
    for (const auto& [steps, quakes] : expected) {
        step(steps - done);
        done = steps;
        EXPECT_EQ(screen->quakes, quakes) << "after " << steps << " steps";
    }
    EXPECT_EQ(screen->quakeFrom, player);
    EXPECT_EQ(screen->sounds, std::vector<uint32_t>{3});
}

TEST_F(FlashPlayerTest, eventsOfASceneTakenDownByAnEarlierEventOfTheSameFrameDoNotFire) {
    FlashFileWriter w;
    w.addScene("first", 30).layers.push_back(Layer::event("(sound)", {{5, 1}, {5, 2}, {5, 3}, {8, 4}}));
    w.addScene("second", 30).layers.push_back(Layer::event("(sound)", {{0, 7}, {3, 8}}));
    CCFlashPlayer* player = load("switching", w);
    ASSERT_TRUE(player);
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    player->setSoundCallback(screen, callfuncND_selector(Recorder::onSound));
    player->setSceneForIndex(0);
    screen->switchAtSound = player;
    step(7);
    // The first sound started the second scene: the first scene's other sounds are gone, and the second
    // scene's own timeline starts from its beginning.
    EXPECT_EQ(player->getCurrentSceneIndex(), 1);
    EXPECT_EQ(screen->sounds, (std::vector<uint32_t>{1, 7}));
    step(10);
    EXPECT_EQ(screen->sounds, (std::vector<uint32_t>{1, 7, 8}));
}

TEST_F(FlashPlayerTest, aSharedTimingAnimationWithFlashEventsOfItsOwnIsDroppedWithItsLastUser) {
    FlashFileWriter timing;
    timing.addScene("cut", 20).layers.push_back(Layer::event("(flash)", {{2, 1}}));
    writeAnimation("skill_flash_timing", timing);
    FlashFileWriter w;
    w.addScene("attack", 30).layers.push_back(Layer::event("(flash)", {{3, 1}}));
    writeAnimation("attack", w);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CCRefPtr<CCFlashPlayer> first(CCFlashPlayer::create("attack")), second(CCFlashPlayer::create("attack"));
        ASSERT_TRUE(first && second);
        CCFlashPlayer* shared = CCFlashPlayer::sharedSkillTimingPlayer();
        ASSERT_TRUE(shared);
        CCPoolManager::sharedPoolManager()->finalize();
        first = nullptr;
        EXPECT_EQ(CCFlashPlayer::sharedSkillTimingPlayer(), shared);
        second = nullptr;
        EXPECT_EQ(CCFlashPlayer::sharedSkillTimingPlayer(), nullptr);
    }
}

TEST_F(FlashPlayerTest, aSceneStartedOffTheStageFiresNoEventsButItsEndStillComes) {
    FlashFileWriter w;
    w.addScene("s", 20).layers.push_back(Layer::event("(quake)", {{2, 1}, {5, 2}}));
    writeAnimation("offstage", w);
    CCFlashPlayer* player = CCFlashPlayer::create("offstage");
    ASSERT_TRUE(player);
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    player->setQuakeCallback(screen, callfuncND_selector(Recorder::onQuake));
    player->setEndCallback(screen, callfuncN_selector(Recorder::onEnd));
    player->setSceneForIndex(0);
    scene->addChild(player);
    step(30);
    EXPECT_TRUE(screen->quakes.empty());
    EXPECT_EQ(screen->ends.size(), 1u);
}

TEST_F(FlashPlayerTest, attackFramesComeFromTheShownSceneOrFromTheFile) {
    FlashFileWriter w;
    ImageId img = picture(w);
    Scene& a = w.addScene("a", 10);
    a.layers.push_back(Layer::graphic("g", img));
    Scene& b = w.addScene("b", 60);
    // The empty layer carries key tracks of its own, so a walk that did not step over them would
    // read the following layers from the wrong place.
    b.layers.push_back(Layer::empty("before").withTracks(
        Tracks{.position = {{.frames = 3, .tween = true, .x = 2, .y = 2}}, .visibility = {{.frames = 4, .visible = true}}}));
    b.layers.push_back(Layer::graphic("g", img).withTracks(Tracks{.position = {{.frames = 5, .tween = true, .x = 1, .y = 1}}}));
    b.layers.push_back(Layer::event("(atk_point)", {{12, 99}, {30, 0}, {48, 0}}));
    w.addScene("empty", 5);
    CCFlashPlayer* player = load("atk", w);
    ASSERT_TRUE(player);
    lvtest::LogCapture log;
    int length = 0;
    CCArray* frames = player->getAtkPointFrameList(1, &length);
    ASSERT_TRUE(frames);
    EXPECT_EQ(length, 60);
    ASSERT_EQ(frames->count(), 3u);
    EXPECT_EQ(static_cast<CCInteger*>(frames->objectAtIndex(0))->getValue(), 12);
    EXPECT_EQ(static_cast<CCInteger*>(frames->objectAtIndex(2))->getValue(), 48);
    // The empty layer is reported, and stepped over so that the walk stays in step.
    EXPECT_TRUE(log.contains("function:getAtkPointFrameList line:4837"));
    EXPECT_EQ(player->getAtkPointFrameList(3), nullptr);
    EXPECT_EQ(player->getAtkPointFrameList(2), nullptr);
    EXPECT_EQ(player->getAtkPointFrameList(), nullptr);
    player->setSceneForIndex(1);
    ASSERT_TRUE(player->getAtkPointFrameList());
    EXPECT_EQ(player->getAtkPointFrameList()->count(), 3u);
}

// --- rewinding, pausing, leaving the stage -------------------------------------------------------------------------------

TEST_F(FlashPlayerTest, rewindingRestoresTheStartStateAndReplaysTheTracks) {
    FlashFileWriter w;
    ImageId img = picture(w);
    Tracks t;
    t.position = {{.frames = 30, .tween = true, .x = 130, .y = 0}};
    t.color = {{.frames = 30, .tween = true, .color = {0, 0, 0, 1}}};
    w.addScene("s", 30).layers.push_back(Layer::graphic("g", img).at(10, 0).rotated(-15).withTracks(t));
    CCFlashPlayer* player = load("rewind", w);
    player->setSceneForIndex(0);
    auto* sprite = static_cast<CCFlashSprite*>(player->getObjectFromIndex(0));
    step(21);
    EXPECT_NEAR(sprite->getPositionX(), 90, 1e-3);
    sprite->setRotation(70);
    player->rewindAnimation();
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 10);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 15);
    EXPECT_FLOAT_EQ(sprite->getSelfColor().r, 1);
    step(16);
    EXPECT_NEAR(sprite->getPositionX(), 70, 1e-3);
}

TEST_F(FlashPlayerTest, pausedTracksStandStillUntilResumed) {
    FlashFileWriter w;
    ImageId img = picture(w);
    w.addScene("s", 30).layers.push_back(
        Layer::graphic("g", img).withTracks(Tracks{.position = {{.frames = 30, .tween = true, .x = 30, .y = 0}}}));
    CCFlashPlayer* player = load("pause", w);
    player->setSceneForIndex(0);
    CCNode* node = player->getObjectFromIndex(0);
    step(11);
    player->pauseAnimation();
    step(10);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    player->resumeAnimation();
    step(5);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
}

TEST_F(FlashPlayerTest, leavingTheStageReleasesEverythingUnlessToldToIgnoreIt) {
    CCFlashPlayer* kept = load("two", twoScenes());
    CCFlashPlayer* dropped = CCFlashPlayer::create("two");
    ASSERT_TRUE(kept && dropped);
    scene->addChild(dropped);
    kept->setIgnoreOnExit(true);
    kept->setSceneForIndex(1);
    dropped->setSceneForIndex(1);
    CCRefPtr<CCFlashPlayer> holdKept(kept), holdDropped(dropped);
    kept->removeFromParentAndCleanup(false);
    dropped->removeFromParentAndCleanup(false);
    EXPECT_EQ(dropped->getSceneCount(), 0u);
    EXPECT_EQ(dropped->getObjectFromIndex(0), nullptr);
    EXPECT_FALSE(dropped->hasFileData());
    EXPECT_EQ(kept->getSceneCount(), 2u);
    ASSERT_TRUE(kept->getObjectFromIndex(0));
    scene->addChild(kept);
    EXPECT_EQ(kept->setSceneForIndex(0), 20);
}

// --- caching and copies ---------------------------------------------------------------------------------------------------

TEST_F(FlashPlayerTest, copyingASceneShowsItInBothPlayersWithTheirOwnNodes) {
    FlashFileWriter w;
    ImageId img = picture(w);
    ButtonId button = w.addButton({Layer::graphic("", img)});
    w.addScene("zero", 10).layers.push_back(Layer::graphic("z", img));
    Scene& s = w.addScene("one", 30);
    s.layers.push_back(Layer::graphic("g", img).at(50, 60).withTracks(Tracks{.position = {{.frames = 30, .tween = true, .x = 80, .y = 60}}}));
    s.layers.push_back(Layer::buttonLayer("b", button).at(5, 5));
    CCFlashPlayer* player = load("copy", w);
    CCFlashPlayer* copy = player->copySceneWithIndex(1);
    ASSERT_TRUE(copy);
    scene->addChild(copy);
    EXPECT_EQ(player->getCurrentSceneIndex(), 1);
    EXPECT_EQ(copy->getSceneCount(), 1u);
    EXPECT_EQ(copy->getCurrentSceneIndex(), 0);
    ASSERT_EQ(copy->getObjectCount(), 2u);
    CCNode* original = player->getObjectFromIndex(0);
    CCNode* copied = copy->getObjectFromIndex(0);
    EXPECT_NE(original, copied);
    EXPECT_EQ(copied->getPosition(), ccp(50, 60));
    EXPECT_TRUE(dynamic_cast<CCMenuItemFlashSprite*>(copy->getObjectFromIndex(1)));
    EXPECT_FALSE(copy->hasFileData());
    // Both play their own copy of the tracks.
    step(16);
    EXPECT_NEAR(original->getPositionX(), 65, 1e-3);
    EXPECT_NEAR(copied->getPositionX(), 65, 1e-3);
    copied->setPositionX(0);
    EXPECT_NEAR(original->getPositionX(), 65, 1e-3);
}

TEST_F(FlashPlayerTest, aFullyCachedPlayerStartsEverySceneWithoutItsFile) {
    CCFlashPlayer* player = load("two", twoScenes());
    Recorder* screen = Recorder::create();
    scene->addChild(screen);
    player->cacheFull();
    EXPECT_FALSE(player->hasFileData());
    player->setEndCallback(screen, callfuncN_selector(Recorder::onEnd));
    EXPECT_EQ(player->setSceneForIndex(0), 20);
    CCNode* first = player->getObjectFromIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPosition(), ccp(10, 10));
    first->setPosition(ccp(1, 1));
    EXPECT_EQ(player->setSceneForIndex(1), 40);
    EXPECT_EQ(player->setSceneForIndex(0), 20);
    // A cached start brings back the same nodes, rewound, and its end timer.
    EXPECT_EQ(player->getObjectFromIndex(0), first);
    EXPECT_EQ(first->getPosition(), ccp(10, 10));
    step(21);
    EXPECT_EQ(screen->ends.size(), 1u);

    auto copy = CCRefPtr<CCFlashPlayer>::adopt(static_cast<CCFlashPlayer*>(player->copy()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getSceneCount(), 2u);
    EXPECT_EQ(copy->setSceneForIndex(1), 40);
    EXPECT_NE(copy->getObjectFromIndex(0), player->getObjectFromIndex(0));
}

TEST_F(FlashPlayerTest, blendTagsAreLookedForInTableOrderNotNameOrder) {
    FlashFileWriter w;
    ImageId img = picture(w);
    CCFlashPlayer* player = showLayers("tags", w,
                                       {Layer::graphic("glow(乗算)(加算)", img), Layer::graphic("plain", img),
                                        Layer::graphic("x(スクリーン)", img)});
    auto blendOf = [player](unsigned int i) { return static_cast<CCFlashSprite*>(player->getObjectFromIndex(i))->getBlendFunc(); };
    EXPECT_EQ(blendOf(0), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(blendOf(1), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(blendOf(2), (ccBlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE}));
    EXPECT_TRUE(player->getSceneFlags() & CCFlashPlayer::kFlagBlend);
}

TEST_F(FlashPlayerTest, aClipBlendModeReachesTheClipsPictures) {
    FlashFileWriter w;
    ImageId img = picture(w);
    ClipId clip = w.addClip({Layer::graphic("inner", img), Layer::graphic("inner2(加算)", img)});
    w.addScene("s", 10).layers.push_back(Layer::movieClip("c", clip).blend(2));
    CCFlashPlayer* player = load("clipblend", w);
    player->setSceneForIndex(0);
    auto* movie = dynamic_cast<CCMovieClip*>(player->getObjectFromIndex(0));
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->getBlendFunc(), (ccBlendFunc{GL_ZERO, GL_SRC_COLOR}));
    for (unsigned int i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<CCFlashSprite*>(movie->getObjectFromIndex(i))->getBlendFunc(), (ccBlendFunc{GL_ZERO, GL_SRC_COLOR}));
    EXPECT_STREQ(movie->getObjectLayerName(movie->getObjectFromIndex(1)), "inner");
}

TEST_F(FlashPlayerTest, clipAnchorsAreTurnedIntoNormalisedAnchors) {
    for (bool normalized : {false, true}) {
        SCOPED_TRACE(normalized ? "normalised" : "in points");
        FlashFileWriter w;
        w.setNormalizedClipAnchors(normalized);
        ClipId clip = w.addClip({});
        w.addScene("s", 10).layers.push_back(
            Layer::movieClip("c", clip).anchored(normalized ? 0.25f : 160, normalized ? 0.25f : 274));
        CCFlashPlayer* player = load(normalized ? "normal" : "points", w);
        player->setSceneForIndex(0);
        CCNode* movie = player->getObjectFromIndex(0);
        EXPECT_EQ(movie->getContentSize(), normalized ? CCSizeZero : CCSize(640, 1096));
        // Stored from the top edge, as the y-up anchor 1 - y: 1 - 274 / 1096 or 1 - 0.25.
        EXPECT_FLOAT_EQ(movie->getAnchorPoint().x, 0.25f);
        EXPECT_FLOAT_EQ(movie->getAnchorPoint().y, 0.75f);
    }
}

}  // namespace
