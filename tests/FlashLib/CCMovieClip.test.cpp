/*
 * Checks CCMovieClip as a container of flash objects: it numbers and names its children, pauses
 * their actions while hidden, and hands its colours, offsets and blend function down to them. The
 * tests build small clips by hand and read the effect on the children. Those concerned with
 * actions put the clip into the running scene and step the clock.
 */
#include "CCMovieClip.h"

#include "CCActionInterval.h"
#include "CCFlashSprite.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

using namespace flashtest;

namespace {

class MovieClipTest : public FlashGLTest {
protected:
    CCFlashSprite* sprite() {
        // A new file name for each call, so that sprites of one test do not share a path.
        const std::string path = writeFile("p" + std::to_string(m_n++) + ".png", solid(4, 4, {255, 255, 255, 255}));
        return CCFlashSprite::create(path.c_str());
    }
    int m_n = 0;
};

TEST_F(MovieClipTest, objectIndicesCountFromTheEndOfTheChildOrder) {
    CCMovieClip* clip = CCMovieClip::create(false);
    CCFlashSprite* a = sprite();
    CCFlashSprite* b = sprite();
    CCFlashSprite* c = sprite();
    clip->addChild(a);
    clip->addChild(b);
    clip->addChild(c);
    clip->setObjectLayerName(a, "first");
    EXPECT_EQ(clip->getObjectCount(), 3u);
    // The index is count - 1 - child position: c, added last, has index 0, and a has 3 - 1 - 0 =
    // 2.
    EXPECT_EQ(clip->getObjectFromIndex(0), c);
    EXPECT_EQ(clip->getObjectFromIndex(2), a);
    // One past the last index gives null; in the same way an object that is not a child gives -1
    // below.
    EXPECT_EQ(clip->getObjectFromIndex(3), nullptr);
    EXPECT_EQ(clip->getIndexFromObject(a), 2);
    EXPECT_EQ(clip->getIndexFromObject(clip), -1);
    EXPECT_STREQ(clip->getObjectLayerName(a), "first");
    EXPECT_EQ(clip->getObjectLayerName(b), nullptr);
    EXPECT_EQ(clip->getObjectFromLayerName("first"), a);
}

TEST_F(MovieClipTest, aFullScreenClipHasTheWindowsSize) {
    // The fixture's window is 640 by 1096.
    EXPECT_EQ(CCMovieClip::create(true)->getContentSize(), CCSize(640, 1096));
    EXPECT_EQ(CCMovieClip::create(false)->getContentSize(), CCSizeZero);
}

TEST_F(MovieClipTest, hidingAClipPausesTheActionsOfItsObjectsAndShowingResumesThem) {
    CCMovieClip* clip = CCMovieClip::create(false);
    scene->addChild(clip);
    CCFlashSprite* object = sprite();
    clip->addChild(object);
    // 30 units in one second is one unit a frame; the first step counts as no time, so 11 steps
    // reach x = 10.
    object->runAction(CCMoveBy::create(1, ccp(30, 0)));
    step(11);
    EXPECT_NEAR(object->getPositionX(), 10, 1e-3);
    clip->setVisible(false);
    step(10);
    EXPECT_NEAR(object->getPositionX(), 10, 1e-3);
    clip->setVisible(true);
    // The action goes on from where it paused and is not started afresh, so no step is lost: 5
    // steps add 5 units.
    step(5);
    EXPECT_NEAR(object->getPositionX(), 15, 1e-3);
}

TEST_F(MovieClipTest, aClipThatEntersHiddenDoesNotRunItsObjects) {
    CCMovieClip* clip = CCMovieClip::create(false);
    CCFlashSprite* object = sprite();
    clip->addChild(object);
    // Started before the clip is in the scene, so entering is the moment when the action would
    // begin to run. A hidden clip must hold it back then.
    object->runAction(CCMoveBy::create(1, ccp(30, 0)));
    clip->setVisible(false);
    scene->addChild(clip);
    step(20);
    EXPECT_EQ(object->getPositionX(), 0);
}

TEST_F(MovieClipTest, itsDisplayedColourReachesItsPicturesAsTheirBaseColour) {
    CCMovieClip* clip = CCMovieClip::create(false);
    CCFlashSprite* object = sprite();
    clip->addChild(object);
    clip->setSelfColor({1, 0.5f, 1, 1});
    // 0.5 * 255 = 127.5 is cut to 127, not rounded up.
    EXPECT_EQ(object->getColorUnmodified(), ccc3(255, 127, 255));
    object->setSelfColor({0.5f, 1, 1, 1});
    // The layers multiply by channel: red is halved by the object's own colour, green by the
    // clip's.
    EXPECT_EQ(object->getColor(), ccc3(127, 127, 255));
    clip->setColor({1, 1, 1, 0.5f});
    EXPECT_EQ(object->getRealOpacity(), 127);
}

TEST_F(MovieClipTest, offsetColoursAddUpAndAreLimitedInThePicture) {
    CCMovieClip* clip = CCMovieClip::create(false);
    CCFlashSprite* object = sprite();
    clip->addChild(object);
    clip->setOffsetColor({0.7f, 0, -0.2f, 0});
    // The clip's two layers add up, red to 0.7 + 0.6 = 1.3 and blue to -0.2 - 0.1 = -0.3. The
    // picture limits only its final value, to 1 for red, while the negative blue is kept.
    clip->setSelfOffsetColor({0.6f, 0, -0.1f, 0});
    EXPECT_NEAR(object->getBaseOffsetColor().r, 1.3f, 1e-6);  // passed on unlimited
    EXPECT_FLOAT_EQ(object->getOffsetColor().r, 1.0f);
    EXPECT_NEAR(object->getOffsetColor().b, -0.3f, 1e-6);
    // The clip reports the offset that was set on it, without the self offset added.
    EXPECT_NEAR(clip->getOffsetColor().r, 0.7f, 1e-6);
}

TEST_F(MovieClipTest, aBlendFunctionReachesEveryObject) {
    CCMovieClip* clip = CCMovieClip::create(false);
    CCFlashSprite* a = sprite();
    CCMovieClip* inner = CCMovieClip::create(false);
    clip->addChild(a);
    clip->addChild(inner);
    // Set after both children were added, so it has to be passed on to existing objects. The inner
    // clip is empty and must remember the function itself.
    clip->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
    EXPECT_EQ(a->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(inner->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE}));
}

TEST_F(MovieClipTest, aCopyKeepsTheColoursAndBlendButNoObjects) {
    CCMovieClip* clip = CCMovieClip::create(false);
    clip->addChild(sprite());
    clip->setColor({1, 0, 0, 1});
    clip->setSelfOffsetColor({0.1f, 0, 0, 0});
    clip->setBlendFunc({GL_ZERO, GL_SRC_COLOR});
    // The copy arrives with a reference owned by the caller, which adopt takes over without a
    // further retain.
    auto copy = CCRefPtr<CCMovieClip>::adopt(static_cast<CCMovieClip*>(clip->copyWithZone(nullptr)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getColor(), ccc3(255, 0, 0));
    EXPECT_FLOAT_EQ(copy->getSelfOffsetColor().r, 0.1f);
    EXPECT_EQ(copy->getBlendFunc(), (ccBlendFunc{GL_ZERO, GL_SRC_COLOR}));
    EXPECT_EQ(copy->getObjectCount(), 0u);
    // The original was not made full screen, and its copy does not take the window's size either.
    EXPECT_EQ(copy->getContentSize(), CCSizeZero);
}

}  // namespace
