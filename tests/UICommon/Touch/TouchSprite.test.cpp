/*
 * Taps, holds, drags and fades touch sprites on the stage and checks what they report and how they
 * look. A TouchRecorder collects the reports as numbers: 0 for a release inside, 1 for the
 * finished tap, 2 for a long touch. A tap is reported only when its animations are over, so tests
 * step frames, often through settle(), before they read the recorder. Long touches are timed on a
 * clock that the fixture replaces by g_now. Below layers with a higher priority number count the
 * touches that the sprites leave unclaimed.
 */
#include "TouchSprite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "../UiKitFixture.h"
#include "CCActionInterval.h"
#include "CCFlashSprite.h"
#include "CCLayer.h"
#include "CCMovieClip.h"

using namespace uikittest;
using Values = std::vector<int>;

namespace {

// Time that only the tests move; stepping frames does not change it. It lives outside the fixture
// because setClock is given a plain function, which has no fixture object to read from.
std::chrono::steady_clock::time_point g_now{};
std::chrono::steady_clock::time_point fakeNow() { return g_now; }

// A layer below the buttons that claims whatever reaches it.
class Below : public CCLayer {
public:
    static Below* make(int priority) {
        auto* l = new Below();
        (void)l->init();
        l->setTouchEnabled(true);
        l->setTouchPriority(priority);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class TouchSpriteTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        // Each test begins at the same moment, an hour past the epoch and so different from a
        // default time_point.
        g_now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        TouchSprite::setClock(&fakeNow);
    }
    void TearDown() override {
        // The clock is set for the whole class, not for one sprite, so the fake would otherwise
        // stay in force for later tests.
        TouchSprite::setClock(nullptr);
        UiKitTest::TearDown();
    }

    // An area of 100 × 80 centred at (200, 300), on the stage.
    TouchSprite* area(int priority = 0) {
        TouchSprite* s = TouchSprite::create(CCSize(100, 80), recorder.get(),
                                             callfuncND_selector(TouchRecorder::onTouch), 7, 1.05f);
        // Set before addChild, because a sprite already in the scene keeps its old priority until
        // it enters again.
        s->setTouchPriority(priority);
        // The position is the centre, so the area spans x 150 .. 250 and y 260 .. 340. The
        // coordinates in the tests are chosen against these edges.
        s->setPosition(CCPoint(200, 300));
        scene->addChild(s);
        return s;
    }
    // Steps until the sprite has no running action; the number of steps taken.
    static int settle(TouchSprite* s, int limit = 60) {
        int n = 0;
        // The limit ends the loop for an action that never finishes: 60 steps of 1/30 s are 2
        // seconds. Tests usually add one more step() before they read the reports.
        while (s->numberOfRunningActions() > 0 && n < limit) {
            step();
            ++n;
        }
        return n;
    }

    CCRefPtr<TouchRecorder> recorder = TouchRecorder::make();
};

TEST_F(TouchSpriteTest, aTapReportsReleaseAtTouchUpAndTheTapWhenTheReleaseAnimationHasEnded) {
    TouchSprite* s = area();
    down(200, 300);
    EXPECT_EQ(s->getState(), TouchSprite::kStatePressed);
    // The press animation is finished first, so that the release animation starts right at
    // touch-up and its 0.08 s can be counted in frames.
    settle(s);
    EXPECT_FLOAT_EQ(s->getScale(), 1.05f) << "pressed";
    up(200, 300);
    EXPECT_EQ(recorder->values(), Values{0}) << "released inside, at once";
    step(2);
    EXPECT_EQ(recorder->values(), Values{0}) << "0.067 s is not yet the end of the 0.08 s release";
    // The release ends within the third frame, as 3 / 30 = 0.1 s is more than 0.08 s; the other
    // two frames are slack.
    step(3);
    EXPECT_EQ(recorder->values(), (Values{0, 1}));
    EXPECT_EQ(recorder->reports.back().sender, s);
    EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
    EXPECT_TRUE(s->getTouchDisable()) << "without multi push the sprite disables itself";

    Below* below = Below::make(10);
    scene->addChild(below);
    tap(200, 300);
    step(10);
    EXPECT_EQ(recorder->values(), (Values{0, 1})) << "a second tap before setTouchEnable is not claimed";
    EXPECT_EQ(below->touches, 1) << "it reaches the handler below";
    s->setTouchEnable();
    tap(200, 300);
    step(10);
    EXPECT_EQ(recorder->values(), (Values{0, 1, 0, 1}));
}

TEST_F(TouchSpriteTest, aQuickTapIsReportedAfterThePressAndTheReleaseAnimation) {
    TouchSprite* s = area();
    tap(200, 300);
    EXPECT_EQ(recorder->values(), Values{0});
    // Here the finger is up before the press animation has ended, so the release animation has to
    // wait its turn. Four steps are 0.133 s, enough for a release alone but not for both.
    step(4);
    EXPECT_EQ(recorder->values(), Values{0}) << "the press animation still ran at touch-up";
    settle(s);
    step();
    EXPECT_EQ(recorder->values(), (Values{0, 1}));
}

// An owner that takes its button away as soon as it is released.
class Remover : public CCObject {
public:
    void onTouch(CCNode* sender, void* data) {
        // data points to the report's number. The removal happens inside the sprite's own
        // callback, so whatever the sprite does after that call must allow for having left the
        // stage.
        if (*static_cast<int*>(data) == TouchSprite::kCallbackReleased)
            sender->removeFromParentAndCleanup(true);
    }
};

TEST_F(TouchSpriteTest, aSpriteItsOwnerRemovesAtReleaseIsLeftAlone) {
    auto remover = CCRefPtr<Remover>::adopt(new Remover());
    // The CCRefPtr keeps the sprite alive when its parent lets go of it, so that it can still be
    // examined afterwards.
    CCRefPtr<TouchSprite> s =
        TouchSprite::create(CCSize(100, 80), remover.get(), callfuncND_selector(Remover::onTouch), 0, 1.05f);
    s->setPosition(CCPoint(200, 300));
    scene->addChild(s);
    down(200, 300);
    settle(s);
    up(200, 300);
    step(10);
    EXPECT_EQ(s->getParent(), nullptr);
    EXPECT_EQ(s->numberOfRunningActions(), 0u) << "no release animation waits on a sprite off the stage";
    // Drops the reference left by create(). Any count above 1 after that would mean that an action
    // or a touch handler still holds the removed sprite.
    CCPoolManager::sharedPoolManager()->finalize();
    EXPECT_EQ(s->retainCount(), 1u) << "only this test holds it";
}

TEST_F(TouchSpriteTest, withMultiPushEveryTapIsReported) {
    TouchSprite* s = area();
    s->setMultiPush(true);
    for (int i = 0; i < 2; ++i) {
        tap(200, 300);
        // The next tap must wait for this, since a sprite with a running action does not claim
        // touches.
        settle(s);
        step();
    }
    EXPECT_EQ(recorder->values(), (Values{0, 1, 0, 1}));
    EXPECT_FALSE(s->getTouchDisable());
}

TEST_F(TouchSpriteTest, aTouchDuringThePressAnimationOfAnEarlierOneIsNotClaimed) {
    TouchSprite* s = area();
    s->setMultiPush(true);
    Below* below = Below::make(10);
    scene->addChild(below);
    tap(200, 300);
    step();
    // Guards the set-up: had the animation already ended, the second tap would be claimed and the
    // check below would fail for another reason.
    ASSERT_GT(s->numberOfRunningActions(), 0u);
    tap(200, 300);
    EXPECT_EQ(below->touches, 1);
    settle(s);
    step();
    EXPECT_EQ(recorder->values(), (Values{0, 1})) << "only the first tap counts";
}

TEST_F(TouchSpriteTest, holdingALongTouchSpriteForHalfASecondOnItsClockReportsTwoAndNoTap) {
    TouchSprite* s = area();
    s->enableLongTouch();
    down(200, 300);
    // Thirty steps are a full second of frames, twice the time a long touch needs, yet g_now has
    // not moved.
    step(30);
    EXPECT_TRUE(recorder->values().empty())
        << "frames alone do not make a long touch: it is timed on the clock";
    g_now += std::chrono::milliseconds(499);
    step(2);
    EXPECT_TRUE(recorder->values().empty());
    // 499 + 1 = 500 ms, so reaching the limit exactly already counts as a long touch.
    g_now += std::chrono::milliseconds(1);
    step(2);
    EXPECT_EQ(recorder->values(), Values{2});
    EXPECT_FLOAT_EQ(s->getScale(), 1.0f) << "back to its size at once";
    up(200, 300);
    step(10);
    EXPECT_EQ(recorder->values(), Values{2}) << "no release and no tap after a long touch";
    EXPECT_TRUE(s->getTouchDisable());
}

TEST_F(TouchSpriteTest, dragging20PointsOnEitherAxisCancelsTheTouch) {
    // The limit of 20 is inclusive and holds for each axis by itself: 19.9 keeps the touch, 20
    // ends it, and -25, 15 is cancelled by its x alone. All these points stay inside the area, so
    // it is the distance that cancels and not leaving it.
    struct Case {
        float dx, dy;
        bool cancels;
    } cases[] = {{19.9f, 0, false}, {20, 0, true}, {0, -19.9f, false}, {0, -20, true}, {-25, 15, true}};
    for (const Case& c : cases) {
        recorder->reports.clear();
        // Each case needs a new sprite, since one that has reported a tap is disabled.
        TouchSprite* s = area();
        down(200, 300);
        move(200 + c.dx, 300 + c.dy);
        up(200 + c.dx, 300 + c.dy);
        settle(s);
        step();
        EXPECT_EQ(recorder->values(), c.cancels ? Values{} : (Values{0, 1})) << c.dx << ", " << c.dy;
        EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
        EXPECT_EQ(s->getState(), TouchSprite::kStateNormal);
        s->removeFromParentAndCleanup(true);
    }
}

TEST_F(TouchSpriteTest, leavingTheAreaOrAnEngineCancelEndsThePressWithoutReports) {
    TouchSprite* s = area();
    down(200, 300);
    move(200, 300);
    move(251, 300);  // just past the right edge
    // The press is given up at the move itself, while the finger is still down. The later up must
    // then neither report a release nor start a tap.
    EXPECT_EQ(s->getState(), TouchSprite::kStateCancelled);
    up(260, 300);
    settle(s);
    down(200, 300, 2);
    // The finger is still inside the area here, so it is the cancel alone that keeps the release
    // and the tap from being reported.
    cancel(200, 300, 2);
    settle(s);
    step();
    EXPECT_TRUE(recorder->values().empty());
    EXPECT_EQ(s->getState(), TouchSprite::kStateNormal);
}

TEST_F(TouchSpriteTest, theLowerPriorityNumberIsAskedFirstAndSwallowsWhatItClaims) {
    TouchSprite* front = area(-10);
    // back is added later and lies over front at the same place. The order of asking still follows
    // the priorities, -10 before 0, and not what is drawn on top.
    TouchSprite* back = area(0);
    Below* below = Below::make(10);
    scene->addChild(below);
    tap(200, 300);
    settle(front);
    step();
    ASSERT_EQ(recorder->reports.size(), 2u);
    EXPECT_EQ(recorder->reports[0].sender, front);
    EXPECT_EQ(recorder->reports[1].sender, front);
    EXPECT_EQ(below->touches, 0);

    // front disabled itself after its tap: the next touch goes on to back, which swallows it too.
    tap(200, 300);
    settle(back);
    step();
    ASSERT_EQ(recorder->reports.size(), 4u);
    EXPECT_EQ(recorder->reports[3].sender, back);
    EXPECT_EQ(below->touches, 0);

    // A priority change takes effect when the sprite next enters the scene.
    front->setTouchEnable();
    back->setTouchEnable();
    // The sprite is in the scene already, so the next tap still goes to front, although -20 comes
    // before -10.
    back->setTouchPriority(-20);
    recorder->reports.clear();
    tap(200, 300);
    settle(front);
    step();
    ASSERT_FALSE(recorder->reports.empty());
    EXPECT_EQ(recorder->reports[0].sender, front);
    // Removing the sprite drops its parent's reference, so this one carries it over until addChild
    // takes a new one.
    back->retain();
    back->removeFromParentAndCleanup(false);
    scene->addChild(back);
    back->release();
    recorder->reports.clear();
    // front disabled itself after the tap above. With both sprites enabled again, only the new
    // priority can explain why back is asked first.
    front->setTouchEnable();
    tap(200, 300);
    settle(back);
    step();
    ASSERT_FALSE(recorder->reports.empty());
    EXPECT_EQ(recorder->reports[0].sender, back);
}

TEST_F(TouchSpriteTest, touchesItDoesNotClaimReachTheHandlersBelow) {
    // prepare puts the sprite into a state in which it must refuse the touch; the first case
    // changes nothing and taps at x 260, past the edge at 250. The delay in the last case alters
    // nothing on screen, which shows that any running action is enough for a refusal.
    struct Case {
        const char* what;
        void (*prepare)(TouchSprite*);
        float x, y;
    } cases[] = {
        {"outside", [](TouchSprite*) {}, 260, 300},
        {"hidden", [](TouchSprite* s) { s->setVisible(false); }, 200, 300},
        {"disabled", [](TouchSprite* s) { s->setTouchDisable(); }, 200, 300},
        {"animating", [](TouchSprite* s) { s->runAction(CCDelayTime::create(1)); }, 200, 300},
    };
    Below* below = Below::make(10);
    scene->addChild(below);
    for (const Case& c : cases) {
        TouchSprite* s = area();
        c.prepare(s);
        const int before = below->touches;
        tap(c.x, c.y);
        EXPECT_EQ(below->touches, before + 1) << c.what;
        // Otherwise this sprite would still lie under the next case's tap and might claim it.
        s->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(recorder->values().empty());
}

// Adds flicks to the touch sprite fixture. recorder gets the sprite that was thrown away, through
// onObject, while flickStates gets 1 when a flick starts and 0 when it is over. The child and the
// sibling give the fades and the change of z order something to act on.
class FlickTest : public TouchSpriteTest {
protected:
    void SetUp() override {
        TouchSpriteTest::SetUp();
        sprite = area();
        sprite->setFlickEnable(true);
        sprite->setFlickCallback(recorder.get(), callfuncND_selector(TouchRecorder::onObject));
        sprite->setFlickStateCallback(flickStates.get(), callfuncND_selector(TouchRecorder::onTouch));
        CCSprite* face = CCSprite::create();
        face->setTextureRect(CCRect(0, 0, 50, 50));
        sprite->addNode(face, 3);
        scene->addChild(CCNode::create(), 5);  // a sibling above the sprite
    }
    // Drags straight up from the centre in steps of 10 points.
    void dragUp(float distance) {
        down(200, 300);
        // The last move lands on the distance itself: for 30 the finger goes to 310, 320 and 330
        // and is lifted there.
        for (float d = 10; d <= distance; d += 10) move(200, 300 + d);
        up(200, 300 + distance);
    }
    TouchSprite* sprite = nullptr;
    CCRefPtr<TouchRecorder> flickStates = TouchRecorder::make();
};

TEST_F(FlickTest, aFlickPastTheSpritesHeightThrowsItAwayAndCallsTheFlickCallback) {
    down(200, 300);
    EXPECT_EQ(sprite->getZOrder(), TouchSprite::kFlickZOrder) << "raised while it follows the finger";
    // With flicks enabled, moving past the 20 points that cancel an ordinary touch does not stop
    // the sprite from following.
    for (float d = 10; d <= 100; d += 10) move(200, 300 + d);
    step();
    EXPECT_EQ(flickStates->values(), Values{1});
    // The first 10 points only start the flick, so the sprite trails the finger by that much:
    // finger at 400, sprite at 390.
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 390) << "it followed the finger from the flick's start";
    up(200, 400);
    EXPECT_EQ(sprite->getZOrder(), 0) << "back among its siblings";
    step(20);
    ASSERT_EQ(recorder->objects.size(), 1u);
    EXPECT_EQ(recorder->objects[0].first, sprite);
    EXPECT_EQ(recorder->objects[0].second, sprite) << "the flick callback's data is the sprite";
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 470) << "thrown 80 points further up";
    EXPECT_EQ(flickStates->values(), (Values{1, 0}));
    // A release report may be among these; only the tap is ruled out.
    for (const auto& r : recorder->reports) EXPECT_NE(r.value, 1) << "a flick is not a tap";
}

TEST_F(FlickTest, aShortDragSnapsBackToItsPlace) {
    // 30 points are enough to start a flick but less than the sprite's height of 80, so it is not
    // thrown away.
    dragUp(30);
    // Right after the lift the sprite is still out of place; the way back is an animation that
    // needs the frames below.
    EXPECT_GT(sprite->getPositionY(), 300);
    step(20);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 300);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    EXPECT_EQ(flickStates->values(), (Values{1, 0}));
    EXPECT_TRUE(recorder->objects.empty()) << "not thrown away";
    auto* face = static_cast<CCSprite*>(sprite->getChildByTag(3));
    EXPECT_EQ(face->getOpacity(), 255) << "the children fade back in";
}

TEST_F(FlickTest, aTouchItDoesNotClaimLeavesItsPlaceAmongItsSiblings) {
    sprite->setTouchDisable();
    down(200, 300);
    // The sprite may be raised only once it has claimed the touch. A refused touch brings it no
    // touch-up, so nothing would put it back among its siblings.
    EXPECT_EQ(sprite->getZOrder(), 0);
    move(200, 340);
    up(200, 340);
    step(20);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 300);
    EXPECT_TRUE(flickStates->values().empty());
    // Nor does an abort of an idle sprite move it anywhere.
    sprite->touchAborted();
    step(20);
    EXPECT_EQ(sprite->getPosition(), CCPoint(200, 300));
}

TEST_F(TouchSpriteTest, theDarkDisplayOfAnAreaIsAnOverlayAndOfAPictureAGreyTint) {
    const std::string white = writeFile("white.png", flashtest::solid(100, 80, {255, 255, 255, 255}));
    // An area draws nothing itself, so a white picture behind it is what makes the overlay's
    // strength measurable.
    CCSprite* behind = CCSprite::create(white.c_str());
    behind->setPosition(CCPoint(200, 300));
    scene->addChild(behind);
    TouchSprite* s = area();
    EXPECT_TRUE(flashtest::near(drawAndRead(200, 300), ccc4(255, 255, 255, 255))) << "an area draws nothing";

    s->setTouchDisableWithDisplay();
    EXPECT_TRUE(s->getTouchDisable());
    auto* overlay = dynamic_cast<CCSprite*>(s->getChildByTag(TouchSprite::kDarkOverlayTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOpacity(), 128);
    EXPECT_EQ(overlay->getContentSize(), CCSize(100, 80));
    // Black at opacity 128 over white leaves 255 × (1 - 128 / 255) = 127. The two outer points lie
    // 5 points inside opposite corners of the area, so an overlay that is too small or off centre
    // fails here.
    for (CCPoint p : {CCPoint(200, 300), CCPoint(155, 265), CCPoint(245, 335)}) {
        ccColor4B c = drawAndRead(p.x, p.y);
        c.a = 255;  // the frame's alpha is blended too; the colour is what shows
        EXPECT_TRUE(flashtest::near(c, ccc4(127, 127, 127, 255), 2))
            << "half black over the whole area at " << p.x;
    }
    s->enableDark(1);
    EXPECT_EQ(static_cast<CCSprite*>(s->getChildByTag(TouchSprite::kDarkOverlayTag))->getOpacity(), 192);
    EXPECT_EQ(s->getChildrenCount(), 1u) << "the old overlay is replaced";

    s->setTouchEnableWithDisplay();
    EXPECT_EQ(s->getChildByTag(TouchSprite::kDarkOverlayTag), nullptr);
    EXPECT_FALSE(s->getTouchDisable());
    EXPECT_TRUE(flashtest::near(drawAndRead(200, 300), ccc4(255, 255, 255, 255)));

    TouchSprite* picture = TouchSprite::create(white.c_str(), nullptr, nullptr, 0, 1.05f);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTouchSize(), CCSize(100, 80));
    picture->enableDark(0);
    EXPECT_EQ(picture->getColor(), ccc3(128, 128, 128));
    picture->enableDark(1);
    // For a picture the number is the tint itself, so 192 is lighter than 128. For an area it is
    // the overlay's opacity, so there 192 is the darker one.
    EXPECT_EQ(picture->getColor(), ccc3(192, 192, 192));
    picture->disableDark();
    EXPECT_EQ(picture->getColor(), ccc3(255, 255, 255));
    // A picture that cannot be loaded gives null instead of an empty sprite, so callers have to
    // check the result.
    EXPECT_EQ(TouchSprite::create("png/none.png", nullptr, nullptr, 0, 1.05f), nullptr);
}

TEST_F(TouchSpriteTest, withParentColourIgnoredATintedParentLeavesTheSpritesColour) {
    const std::string white = writeFile("white.png", flashtest::solid(20, 20, {255, 255, 255, 255}));
    CCFlashSprite* parent = CCFlashSprite::create();
    TouchSprite* keeps = TouchSprite::create(white.c_str(), nullptr, nullptr, 0, 1.05f);
    TouchSprite* follows = TouchSprite::create(white.c_str(), nullptr, nullptr, 0, 1.05f);
    keeps->setParentColorIgnored(true);
    parent->addChild(keeps);
    parent->addChild(follows);
    // The tint is handed down when the parent's colour is set, so both children have to be in
    // place by now. White tinted with pure red becomes 255, 0, 0.
    parent->setColor(ccColor4F{1, 0, 0, 1});
    EXPECT_EQ(keeps->getColor(), ccc3(255, 255, 255));
    EXPECT_EQ(follows->getColor(), ccc3(255, 0, 0));
}

TEST_F(TouchSpriteTest, fadesReachNestedChildrenButAMovieClipPassesThemOnItself) {
    TouchSprite* s = area();
    CCSprite* child = CCSprite::create();
    CCSprite* grandchild = CCSprite::create();
    child->addChild(grandchild);
    s->addNode(child, 1);
    // The sprite fades the clip but leaves the clip's children to the clip, whereas it walks
    // through the children of ordinary nodes itself.
    CCMovieClip* clip = CCMovieClip::create(false);
    CCSprite* inClip = CCSprite::create();
    clip->addChild(inClip);
    s->addNode(clip, 2);
    CCFlashSprite* flash = CCFlashSprite::create();
    s->addNode(flash, 3);

    // The target comes before the start value: this fade runs from 255 to 0 in half a second, the
    // next one from 0 to 200. The last argument tells whether a fade replaces the queue or waits
    // behind it.
    s->runActionOpacity(0, 255, 0.5f, true);
    s->runActionOpacity(200, 0, 0.5f, false);
    // The fade is advanced by hand, in seconds. Half of its time leaves 255 × 0.5 = 127.5, cut to
    // 127.
    s->opacity(0.25f);
    EXPECT_EQ(child->getOpacity(), 127);
    EXPECT_EQ(grandchild->getOpacity(), 127);
    EXPECT_EQ(clip->getOpacity(), 127);
    EXPECT_EQ(flash->getOpacity(), 127);
    EXPECT_FALSE(flash->isOpacityModifyRGB());
    EXPECT_EQ(inClip->getOpacity(), 127) << "through the clip's own colour cascade";
    // This brings the first fade to 0.75 s, which is 0.25 s too much. The excess is not passed on:
    // the second fade starts from its beginning, and its own 0.25 s below give 200 × 0.25 / 0.5 =
    // 100.
    s->opacity(0.5f);
    EXPECT_EQ(child->getOpacity(), 0) << "the first fade ends at its target";
    EXPECT_EQ(s->getOpacityRequestCount(), 1u) << "then the next one runs";
    s->opacity(0.25f);
    EXPECT_EQ(child->getOpacity(), 100);
    s->runActionOpacity(255, 0, 0.5f, true);
    EXPECT_EQ(s->getOpacityRequestCount(), 1u) << "a replacing fade drops the queued ones";
}

}  // namespace
