// CCSetScale, CCSetRotation and CCSetColor (the stepped keys), CCColorAnimation and CCChangeSpriteFrame.

#include "CCChangeSpriteFrame.h"
#include "CCColorAnimation.h"
#include "CCFlashSprite.h"
#include "CCLabelTTF.h"
#include "CCSetColor.h"
#include "CCSetRotation.h"
#include "CCSetScale.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

using namespace flashtest;

namespace {

// Each sprite handed out comes from a white 8x8 picture written for it alone and is a child of the
// scene, so actions run on it advance when the tests step frames and its colours start from plain
// white.
class InstantActions : public FlashGLTest {
protected:
    CCFlashSprite* sprite() {
        // The counter gives each picture its own path; with one shared name, a texture cached by
        // path could serve several sprites.
        const std::string path = writeFile("p" + std::to_string(m_n++) + ".png", solid(8, 8, {255, 255, 255, 255}));
        CCFlashSprite* s = CCFlashSprite::create(path.c_str());
        scene->addChild(s);
        return s;
    }
    int m_n = 0;
};

TEST_F(InstantActions, setActionsSetTheirValueAtTheirStepAndCopiesCarryIt) {
    CCFlashSprite* s = sprite();
    s->runAction(CCSetScale::create(-1, 1));
    s->runAction(CCSetRotation::create(-45));
    s->runAction(CCSetColor::create({0.5f, 1, 1, 1}, {0, 0.2f, 0, 0}));
    step(1);
    EXPECT_EQ(s->getScaleX(), -1);  // mirrored horizontally
    EXPECT_EQ(s->getScaleY(), 1);
    EXPECT_EQ(s->getRotation(), -45);
    EXPECT_FLOAT_EQ(s->getSelfColor().r, 0.5f);
    EXPECT_FLOAT_EQ(s->getSelfOffsetColor().g, 0.2f);

    CCFlashSprite* other = sprite();
    CCRefPtr<CCSetScale> scale = CCSetScale::create(2, 3);
    // copy() returns a reference the caller already owns, so adopt takes it over without another
    // retain, which would leak the copy.
    auto copy = CCRefPtr<CCAction>::adopt(static_cast<CCAction*>(scale->copy()));
    CCRefPtr<CCSetColor> colour = CCSetColor::create({0, 0, 1, 1}, {});
    auto colourCopy = CCRefPtr<CCAction>::adopt(static_cast<CCAction*>(colour->copy()));
    // Only the copies run here, so the values checked below can have come from nothing but what
    // copy() carried over.
    other->runAction(copy);
    other->runAction(colourCopy);
    step(1);
    EXPECT_EQ(other->getScaleX(), 2);
    EXPECT_EQ(other->getScaleY(), 3);
    // A multiplier of {0, 0, 1} leaves just the blue of white, read back in bytes as 0, 0, 255.
    EXPECT_EQ(other->getColor(), ccc3(0, 0, 255));
}

TEST_F(InstantActions, aSetColorOnANodeWithoutFlashColoursChangesNothing) {
    CCLabelTTF* label = CCLabelTTF::create();
    ASSERT_TRUE(label);
    scene->addChild(label);
    label->setColor(ccc3(10, 20, 30));
    // Had the action been applied, its white would have replaced 10, 20, 30.
    label->runAction(CCSetColor::create({1, 1, 1, 1}, {1, 1, 1, 1}));
    step(1);
    EXPECT_EQ(label->getColor(), ccc3(10, 20, 30));
}

TEST_F(InstantActions, aColourAnimationTweensFromTheColoursAtItsStart) {
    CCFlashSprite* s = sprite();
    s->setSelfColor({1, 0, 0, 1});
    s->runAction(CCColorAnimation::create(1, {0, 0, 1, 1}, {0, 0.4f, 0, 0}));
    // The first step of an interval action only starts its clock, so 15 of these 16 move the
    // tween, here to its half: red from 1 to 0.5, blue from 0 to 0.5 and the green offset from 0
    // to 0.2 of 0.4.
    step(16);
    EXPECT_NEAR(s->getSelfColor().r, 0.5f, 1e-4);
    EXPECT_NEAR(s->getSelfColor().b, 0.5f, 1e-4);
    EXPECT_NEAR(s->getSelfOffsetColor().g, 0.2f, 1e-4);
    CCRefPtr<CCColorAnimation> tween = CCColorAnimation::create(2, {0, 1, 0, 1}, {});
    auto copy = CCRefPtr<CCColorAnimation>::adopt(static_cast<CCColorAnimation*>(tween->copy()));
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);
}

TEST_F(InstantActions, changingTheSpriteFrameShowsItAndHasNoReverse) {
    CCFlashSprite* s = sprite();
    const std::string path = writeFile("wide.png", solid(16, 4, {0, 255, 0, 255}));
    // Nothing else holds the source sprite across the frame below.
    CCRefPtr<CCFlashSprite> source = CCFlashSprite::create(path.c_str());
    // The frame takes 8 of the picture's 16 columns, starting at 4, so a sprite that showed the
    // whole texture instead would fail the rectangle check.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(source->getTexture(), CCRect(4, 0, 8, 4));
    CCRefPtr<CCChangeSpriteFrame> change = CCChangeSpriteFrame::create(frame);
    EXPECT_EQ(change->reverse(), nullptr);
    auto copy = CCRefPtr<CCChangeSpriteFrame>::adopt(static_cast<CCChangeSpriteFrame*>(change->copy()));
    // The copy refers to the very same frame object, not to an equal one.
    EXPECT_EQ(copy->getSpriteFrame(), frame);
    s->runAction(copy);
    step(1);
    EXPECT_EQ(s->getTexture(), source->getTexture());
    EXPECT_EQ(s->getTextureRect(), CCRect(4, 0, 8, 4));
    EXPECT_TRUE(s->isFrameDisplayed(frame));
}

}  // namespace
