/*
 * Checks the actions that last some time and the ones that combine them: sequences, spawns,
 * repeats and endless repeats, with their copies and reverses. Actions go to a manager on a colour
 * node, frames of chosen length are stepped, and the node's state is compared with values worked
 * out by hand. The first step of an action counts as no time, so many tests spend a frame of zero
 * length on it or count one frame more. A witness object counts calls, or notes where the node
 * stood when a call came.
 */
#include "CCActionEase.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCNode.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Receives callbacks from call actions and records what the node looked like at that moment.
struct Witness : CCObject {
    // The position is taken during the call, so it shows how far the elements before the call had
    // got, even when one long step goes on past it.
    void seen(CCNode* node) { positions.push_back(node->getPosition()); }
    void count() { ++calls; }
    std::vector<CCPoint> positions;
    int calls = 0;
};

void expectAt(const CCPoint& want, CCNode* n) {
    EXPECT_NEAR(want.x, n->getPositionX(), 1e-4);
    EXPECT_NEAR(want.y, n->getPositionY(), 1e-4);
}

class IntervalTest : public ::testing::Test {
protected:
    // Actions can hold the nodes and the witness, so the manager is released first and the pool is
    // popped once the fixture's node references are gone.
    void TearDown() override {
        manager = nullptr;
        node = nullptr;
        other = nullptr;
        CCPoolManager::sharedPoolManager()->pop();
    }

    // Without a target the action runs on the fixture's main node. The false means not paused, so
    // the next update already steps it.
    CCAction* run(CCAction* action, CCNode* target = nullptr) {
        manager->addAction(action, target ? target : node.get(), false);
        return action;
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) manager->update(dt);
    }
    // A finished action is taken out of the manager, so zero here means that everything on the
    // target has ended.
    unsigned int running(CCNode* target = nullptr) {
        return manager->numberOfRunningActionsInTarget(target ? target : node.get());
    }

    CCRefPtr<CCActionManager> manager = CCRefPtr<CCActionManager>::adopt(new CCActionManager());
    // These nodes carry colour and opacity, which a plain CCNode lacks and which fades and tints
    // need.
    CCRefPtr<CCNodeRGBA> node = CCNodeRGBA::create();
    CCRefPtr<CCNodeRGBA> other = CCNodeRGBA::create();
    CCRefPtr<Witness> witness = CCRefPtr<Witness>::adopt(new Witness());
};

TEST_F(IntervalTest, theFirstStepCountsAsNoTimeAndTheActionEndsWhenElapsedReachesItsDuration) {
    run(CCMoveBy::create(1.0f, ccp(100, 0)));
    std::vector<float> xs;
    // Five steps are needed for 1 s in quarters, because the first only starts the action: x runs
    // 0, 25, 50, 75, 100. The action still counts as running before the fifth.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(1u, running()) << "before step " << i;
        frames(1, 0.25f);
        xs.push_back(node->getPositionX());
    }
    EXPECT_EQ((std::vector<float>{0, 25, 50, 75, 100}), xs);
    EXPECT_EQ(0u, running());
}

TEST_F(IntervalTest, aZeroLengthActionCompletesAtItsFirstStep) {
    // With no duration there is no fraction of it to work out, so the action has to go straight to
    // its end state, even at a first step that counts as no time.
    run(CCMoveTo::create(0, ccp(5, 7)));
    run(CCFadeTo::create(0, 10));
    frames(1, 0.1f);
    EXPECT_EQ(ccp(5, 7), node->getPosition());
    EXPECT_EQ(10, node->getOpacity());
    EXPECT_EQ(0u, running());
}

// What the node shows; every case checks all of it, so an action that touches the wrong property fails.
struct Look {
    CCPoint position;
    float rotation;
    float scaleX, scaleY;
    uint8_t opacity;
    ccColor3B color;
};

// All the values differ from a new node's defaults, so an action that started from the defaults
// instead of the node's present state would miss its mid-point. Scale 2 also tells multiplying
// from adding: scaling by 3 ends at 6.
constexpr Look kStart{{10, 20}, 30, 2, 2, 200, {100, 100, 100}};

// Changes a copy of the start state, so a case names only the properties its action may touch and
// the rest are expected to stay as they were.
Look with(std::function<void(Look&)> change) {
    Look l = kStart;
    change(l);
    return l;
}

struct EndStateCase {
    const char* name;
    std::function<CCAction*()> make;  // a 1 s action
    Look half;
    Look end;
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const EndStateCase& c, std::ostream* os) { *os << c.name; }

class IntervalEndStates : public IntervalTest, public ::testing::WithParamInterface<EndStateCase> {};

// One rotation is expected on both axes. The trace adds the case's name and moment to a failure in
// whichever line it happens.
void expectLook(const Look& want, CCNodeRGBA* n, const char* name, const char* when) {
    SCOPED_TRACE(std::string(name) + " at " + when);
    EXPECT_NEAR(want.position.x, n->getPositionX(), 1e-4);
    EXPECT_NEAR(want.position.y, n->getPositionY(), 1e-4);
    EXPECT_NEAR(want.rotation, n->getRotationX(), 1e-4);
    EXPECT_NEAR(want.rotation, n->getRotationY(), 1e-4);
    EXPECT_NEAR(want.scaleX, n->getScaleX(), 1e-5);
    EXPECT_NEAR(want.scaleY, n->getScaleY(), 1e-5);
    // The casts make a failure print numbers; a uint8_t would be printed as a character.
    EXPECT_EQ(int(want.opacity), int(n->getOpacity()));
    EXPECT_EQ(want.color, n->getColor()) << "colour (" << int(n->getColor().r) << ", " << int(n->getColor().g)
                                         << ", " << int(n->getColor().b) << ")";
}

TEST_P(IntervalEndStates, reachesItsMidPointAtHalfTimeAndItsEndStateAtTheEnd) {
    const EndStateCase& c = GetParam();
    node->setPosition(kStart.position);
    node->setRotation(kStart.rotation);
    // One factor serves both axes, as the start state has the same scale on each.
    node->setScale(kStart.scaleX);
    node->setOpacity(kStart.opacity);
    node->setColor(kStart.color);
    run(c.make());
    // The first of these frames counts as no time, so two of them reach 0.5 s and the single one
    // below reaches the end at 1 s.
    frames(2, 0.5f);
    expectLook(c.half, node, c.name, "half time");
    frames(1, 0.5f);
    expectLook(c.end, node, c.name, "the end");
    EXPECT_EQ(0u, running());
}

// Half-way values are the start plus half the change: rotating by -90 from 30 gives 30 - 45 = -15.
// Opacity is cut to a whole number, so half of 255 is 127. In the tintBy case blue is 100 + 150 =
// 250 at half time, while the full 400 is held at 255. The short way round ends at 190, the same
// direction as -170, and is not brought back into another range.
INSTANTIATE_TEST_SUITE_P(
    Actions, IntervalEndStates,
    ::testing::Values(
        EndStateCase{"moveTo", [] { return CCMoveTo::create(1, ccp(110, 60)); },
                     with([](Look& l) { l.position = ccp(60, 40); }), with([](Look& l) { l.position = ccp(110, 60); })},
        EndStateCase{"moveBy", [] { return CCMoveBy::create(1, ccp(100, -20)); },
                     with([](Look& l) { l.position = ccp(60, 10); }), with([](Look& l) { l.position = ccp(110, 0); })},
        EndStateCase{"rotateTo", [] { return CCRotateTo::create(1, 90); }, with([](Look& l) { l.rotation = 60; }),
                     with([](Look& l) { l.rotation = 90; })},
        // From 30 to -170 the short way is +160 degrees, through 180.
        EndStateCase{"rotateToTheShortWay", [] { return CCRotateTo::create(1, -170); },
                     with([](Look& l) { l.rotation = 110; }), with([](Look& l) { l.rotation = 190; })},
        EndStateCase{"rotateBy", [] { return CCRotateBy::create(1, -90); }, with([](Look& l) { l.rotation = -15; }),
                     with([](Look& l) { l.rotation = -60; })},
        EndStateCase{"scaleTo", [] { return CCScaleTo::create(1, 1, 3); },
                     with([](Look& l) { l.scaleX = 1.5f;
                         l.scaleY = 2.5f; }),
                     with([](Look& l) { l.scaleX = 1;
                         l.scaleY = 3; })},
        EndStateCase{"scaleBy", [] { return CCScaleBy::create(1, 3); },
                     with([](Look& l) { l.scaleX = l.scaleY = 4; }), with([](Look& l) { l.scaleX = l.scaleY = 6; })},
        // Fade in and out run between transparent and opaque whatever the opacity was.
        EndStateCase{"fadeIn", [] { return CCFadeIn::create(1); }, with([](Look& l) { l.opacity = 127; }),
                     with([](Look& l) { l.opacity = 255; })},
        EndStateCase{"fadeOut", [] { return CCFadeOut::create(1); }, with([](Look& l) { l.opacity = 127; }),
                     with([](Look& l) { l.opacity = 0; })},
        EndStateCase{"fadeTo", [] { return CCFadeTo::create(1, 100); }, with([](Look& l) { l.opacity = 150; }),
                     with([](Look& l) { l.opacity = 100; })},
        EndStateCase{"tintTo", [] { return CCTintTo::create(1, 200, 0, 50); },
                     with([](Look& l) { l.color = ccc3(150, 50, 75); }),
                     with([](Look& l) { l.color = ccc3(200, 0, 50); })},
        // Channels stop at 255 instead of wrapping round.
        EndStateCase{"tintBy", [] { return CCTintBy::create(1, 100, -100, 300); },
                     with([](Look& l) { l.color = ccc3(150, 50, 250); }),
                     with([](Look& l) { l.color = ccc3(200, 0, 255); })},
        EndStateCase{"delay", [] { return CCDelayTime::create(1); }, kStart, kStart}),
    [](const ::testing::TestParamInfo<EndStateCase>& p) { return std::string(p.param.name); });

TEST_F(IntervalTest, fadesAndTintsLeaveANodeWithoutColourUnchanged) {
    CCRefPtr<CCNode> plain = CCNode::create();
    plain->setPosition(3, 4);
    // A plain node has neither opacity nor colour to change. The actions must still run their half
    // second and end, which takes three frames with the first counting as none.
    run(CCSpawn::create(CCFadeTo::create(0.5f, 0), CCTintTo::create(0.5f, 1, 2, 3), CCFadeIn::create(0.5f),
                        CCFadeOut::create(0.5f), CCTintBy::create(0.5f, 5, 5, 5), nullptr),
        plain);
    frames(3, 0.25f);
    EXPECT_EQ(ccp(3, 4), plain->getPosition());
    EXPECT_EQ(0u, running(plain));
}

// --- sequences ------------------------------------------------------------------------------------------

TEST_F(IntervalTest, aSequenceFinishesEachElementAndCarriesTheRestOfTheStepIntoTheNext) {
    // At the fifth frame 1.2 s have passed: the first move is put at its full 100 and the 0.2 s
    // left over take the second to 20. The last frame reaches 2.1 s, past the end, and must stop
    // at (100, 100).
    run(CCSequence::create(CCMoveBy::create(1, ccp(100, 0)), CCMoveBy::create(1, ccp(0, 100)), nullptr));
    std::vector<CCPoint> seen;
    for (int i = 0; i < 8; ++i) {
        frames(1, 0.3f);
        seen.push_back(node->getPosition());
    }
    const std::vector<CCPoint> want{{0, 0},   {30, 0},  {60, 0},  {90, 0},
                                    {100, 20}, {100, 50}, {100, 80}, {100, 100}};
    ASSERT_EQ(want.size(), seen.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(want[i].x, seen[i].x, 1e-3) << "frame " << i;
        EXPECT_NEAR(want[i].y, seen[i].y, 1e-3) << "frame " << i;
    }
    EXPECT_EQ(0u, running());
}

TEST_F(IntervalTest, aLongStepThroughASequenceFinishesEverySkippedElementInOrderAndRunsInstantsOnce) {
    run(CCSequence::create(CCMoveBy::create(0.25f, ccp(10, 0)), CCCallFuncN::create(witness, callfuncN_selector(Witness::seen)),
                           CCMoveBy::create(0.25f, ccp(0, 10)), CCCallFuncN::create(witness, callfuncN_selector(Witness::seen)),
                           CCMoveBy::create(1.0f, ccp(100, 0)), nullptr));
    // Uses up the step that counts as no time, so that the long step after it is taken in full.
    frames(1, 0);
    // This one step covers both short moves and both calls and leaves 0.25 s for the last move, so
    // x is 10 + 25 = 35. Each call must see the move before it complete and the next not yet
    // begun.
    frames(1, 0.75f);
    ASSERT_EQ(2u, witness->positions.size());
    EXPECT_EQ(ccp(10, 0), witness->positions[0]);
    EXPECT_EQ(ccp(10, 10), witness->positions[1]);
    expectAt(ccp(35, 10), node);
    frames(4, 0.25f);
    EXPECT_EQ(2u, witness->positions.size());
    expectAt(ccp(110, 10), node);
    EXPECT_EQ(0u, running());
}

TEST_F(IntervalTest, instantElementsOfASequenceRunExactlyOnceWhereverTheyStand) {
    struct Where {
        const char* name;
        std::function<CCSequence*(CCFiniteTimeAction* call)> make;
        // An instant at the front is due at the step that counts as no time; behind a delay it has
        // to wait for its turn.
        int callsAfterFirstStep;
    };
    const std::vector<Where> cases{
        {"first", [](CCFiniteTimeAction* c) { return CCSequence::createWithTwoActions(c, CCDelayTime::create(1)); }, 1},
        {"middle",
         [](CCFiniteTimeAction* c) { return CCSequence::create(CCDelayTime::create(0.5f), c, CCDelayTime::create(0.5f), nullptr); },
         0},
        {"last", [](CCFiniteTimeAction* c) { return CCSequence::createWithTwoActions(CCDelayTime::create(1), c); }, 0},
        {"alone", [](CCFiniteTimeAction* c) { return CCSequence::create(c, nullptr); }, 1},
    };
    for (const Where& w : cases) {
        // The witness is shared by all the cases, so its count starts afresh for each.
        witness->calls = 0;
        run(w.make(CCCallFunc::create(witness, callfunc_selector(Witness::count))));
        frames(1, 0.25f);
        EXPECT_EQ(w.callsAfterFirstStep, witness->calls) << w.name;
        // Nine frames in all make 2 s after the first step, twice the length of the longest
        // sequence here, so a second call would have time to show.
        frames(8, 0.25f);
        EXPECT_EQ(1, witness->calls) << w.name;
        EXPECT_EQ(0u, running()) << w.name;
    }
}

TEST_F(IntervalTest, aSequenceOfAOncePartAndARepeatForeverShowsTheOncePartAndThenHolds) {
    run(CCSequence::createWithTwoActions(CCMoveBy::create(1, ccp(100, 0)),
                                         CCRepeatForever::create(CCRotateBy::create(1, 90))));
    // Three frames make 0.5 s of the move, and the next two complete it at 1 s.
    frames(3, 0.25f);
    EXPECT_EQ(ccp(50, 0), node->getPosition());
    frames(2, 0.25f);
    EXPECT_EQ(ccp(100, 0), node->getPosition());
    // The sequence took only the move's second: it is over, and the rotation never advanced.
    EXPECT_EQ(0u, running());
    // Two more seconds go by to show that the endless part doesn't start late.
    frames(8, 0.25f);
    EXPECT_EQ(ccp(100, 0), node->getPosition());
    EXPECT_EQ(0.0f, node->getRotationX());
}

TEST_F(IntervalTest, aRepeatForeverSteppedDirectlyLoopsWithCarryOver) {
    run(CCRepeatForever::create(CCRotateBy::create(1, 90)));
    frames(1, 0);
    frames(3, 0.5f);
    // 1.5 s: one full turn of 90, then half of the next one.
    EXPECT_NEAR(135.0f, node->getRotationX(), 1e-4);
    // At 2.2 s two full turns are done and 0.2 s of the third: 180 + 0.2 × 90 = 198. Losing the
    // time left over at a turn's end would give less.
    frames(1, 0.7f);
    EXPECT_NEAR(198.0f, node->getRotationX(), 1e-3);
    EXPECT_EQ(1u, running());
}

TEST_F(IntervalTest, aLoopingSpawnHoldsEachTrackAndRestartsThemAllWhenTheLongestEnds) {
    // A track with a once part and a loop part beside a track that lasts 2 s, all repeated for ever.
    CCFiniteTimeAction* track = CCSequence::createWithTwoActions(CCMoveBy::create(1, ccp(100, 0)),
                                                                 CCRepeatForever::create(CCRotateBy::create(1, 90)));
    CCFiniteTimeAction* longer = CCScaleBy::create(2, 2);
    // The track counts as 1 s long, its endless part adding nothing, so the scale sets the spawn's
    // length at 2 s.
    run(CCRepeatForever::create(CCSpawn::createWithTwoActions(track, longer)));
    frames(1, 0);
    // At 1.5 s the move has been over for half a second and holds at 100, while the scale is three
    // quarters of the way from 1 to 2.
    frames(3, 0.5f);
    EXPECT_EQ(ccp(100, 0), node->getPosition());
    EXPECT_EQ(0.0f, node->getRotationX());
    EXPECT_NEAR(1.75f, node->getScaleX(), 1e-5);
    // The second round starts from x = 100 and scale 2. Half a second in, the move adds 50, and
    // the scale is a quarter of the way from 2 to 4, which is 2.5.
    frames(2, 0.5f);
    // 2.5 s: the spawn restarted at 2 s from where it was and is half a second in.
    EXPECT_EQ(ccp(150, 0), node->getPosition());
    EXPECT_NEAR(2.5f, node->getScaleX(), 1e-5);
    EXPECT_EQ(0.0f, node->getRotationX());
}

TEST_F(IntervalTest, sequencesAreBuiltFromAnArrayOrAListAndAnEmptyOneIsRefused) {
    CCArray* list = CCArray::create();
    list->addObject(CCMoveBy::create(1, ccp(10, 0)));
    list->addObject(CCDelayTime::create(2));
    CCSequence* fromArray = CCSequence::create(list);
    ASSERT_NE(nullptr, fromArray);
    EXPECT_EQ(2u, fromArray->getActionCount());
    EXPECT_FLOAT_EQ(3.0f, fromArray->getDuration());

    // Capture starts after the valid sequence is built, so the three lines counted below belong to
    // the three refusals.
    lvtest::LogCapture log;
    EXPECT_EQ(nullptr, CCSequence::create(CCArray::create()));
    // The cast gives the null a type, which makes this a list that ends before its first element.
    EXPECT_EQ(nullptr, CCSpawn::create(static_cast<CCFiniteTimeAction*>(nullptr)));
    EXPECT_EQ(nullptr, CCSequence::createWithTwoActions(CCDelayTime::create(1), nullptr));
    EXPECT_EQ(3u, log.lines().size());
}

// --- spawns and repeats -----------------------------------------------------------------------------------

TEST_F(IntervalTest, aSpawnLastsAsLongAsItsLongestElementAndTheShorterOneHolds) {
    witness->calls = 0;
    // The call has no length of its own, so beside the longer elements it must run once and not
    // again at later steps.
    run(CCSpawn::create(CCMoveBy::create(1, ccp(100, 0)), CCRotateBy::create(2, 90),
                        CCCallFunc::create(witness, callfunc_selector(Witness::count)), nullptr));
    frames(1, 0);
    // The move is over at 1 s and has to hold its end while the turn goes on at 45 degrees a
    // second to the spawn's end at 2 s.
    const std::vector<std::pair<float, float>> want{{50, 22.5f}, {100, 45}, {100, 67.5f}, {100, 90}};
    for (const auto& [x, rotation] : want) {
        frames(1, 0.5f);
        EXPECT_NEAR(x, node->getPositionX(), 1e-4);
        EXPECT_NEAR(rotation, node->getRotationX(), 1e-4);
    }
    EXPECT_EQ(1, witness->calls);
    EXPECT_EQ(0u, running());
}

TEST_F(IntervalTest, aRepeatRestartsItsActionAtEachBoundaryWithExactCarryOver) {
    witness->calls = 0;
    // Each run lasts 0.5 s, all of it in the move, and the call marks its end. The move adds to
    // where the node stands, so three runs add up to 30.
    run(CCRepeat::create(CCSequence::createWithTwoActions(CCMoveBy::create(0.5f, ccp(10, 0)),
                                                          CCCallFunc::create(witness, callfunc_selector(Witness::count))),
                         3));
    struct Frame {
        float x;
        int calls;
    };
    // Steps of 0.375 s cross the run boundaries at 0.5 and 1.0 s part-way through a step.
    const std::vector<Frame> want{{0, 0}, {7.5f, 0}, {15, 1}, {22.5f, 2}, {30, 3}};
    // The third frame is at 0.75 s: one run is complete, giving x = 10 and one call, and the 0.25
    // s left over are half of the next, giving 15. Dropping what is left at a boundary would make
    // x fall behind.
    for (size_t i = 0; i < want.size(); ++i) {
        frames(1, 0.375f);
        EXPECT_NEAR(want[i].x, node->getPositionX(), 1e-3) << "frame " << i;
        EXPECT_EQ(want[i].calls, witness->calls) << "frame " << i;
    }
    EXPECT_EQ(0u, running());
}

TEST_F(IntervalTest, aRepeatedInstantRunsItsCountAtOnceAndZeroTimesRunsNothing) {
    witness->calls = 0;
    // No run takes any time, so all four fit into the first step. The repeat of zero times below
    // has no length either and must end without moving the node.
    run(CCRepeat::create(CCCallFunc::create(witness, callfunc_selector(Witness::count)), 4));
    run(CCRepeat::create(CCMoveBy::create(1, ccp(50, 0)), 0));
    frames(1, 0.1f);
    EXPECT_EQ(4, witness->calls);
    EXPECT_EQ(ccp(0, 0), node->getPosition());
    EXPECT_EQ(0u, running());
}

// --- copies and reverses ------------------------------------------------------------------------------------

struct CopyCase {
    const char* name;
    std::function<CCAction*()> make;
    // The inner actions whose state must be the original's own.
    std::function<std::vector<CCAction*>(CCAction*)> inner;
};

// Cases print by name rather than as bytes in test listings.
inline void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CompositeCopies : public IntervalTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CompositeCopies, aCopyIsDeepSoRunningItLeavesTheOriginalUntouched) {
    const CopyCase& c = GetParam();
    CCRefPtr<CCAction> original = c.make();
    // A tag other than the default shows that the copy also carries what belongs to the action
    // itself and not just its inner actions.
    original->setTag(7);
    // The copy comes with a reference that belongs to the caller, so it is adopted and not
    // retained again.
    CCRefPtr<CCAction> copy = CCRefPtr<CCAction>::adopt(static_cast<CCAction*>(original->copy()));
    ASSERT_NE(nullptr, copy.get());
    EXPECT_EQ(7, copy->getTag());
    const std::vector<CCAction*> mine = c.inner(original);
    const std::vector<CCAction*> theirs = c.inner(copy);
    ASSERT_EQ(mine.size(), theirs.size());
    // A shared inner action would take its target and start values from whichever outer action ran
    // last, so each must be an object of its own.
    for (size_t i = 0; i < mine.size(); ++i) EXPECT_NE(mine[i], theirs[i]) << c.name << " inner " << i;

    // The copy runs alone on the other node. Had it shared state with the original, the original
    // or its inner actions would now have a target.
    run(copy, other);
    frames(3, 0.25f);
    EXPECT_EQ(nullptr, original->getOriginalTarget()) << c.name;
    for (CCAction* a : mine) EXPECT_EQ(nullptr, a->getOriginalTarget()) << c.name;
    // Both values are read before the copy is stopped, for the comparison with the original below.
    const CCPoint copyShowed = other->getPosition();
    const float copyTurned = other->getRotationX();
    // The manager is shared, so the copy is removed and the frames that follow step the original
    // alone.
    manager->removeAllActionsFromTarget(other);

    // The original, run afterwards, shows what the copy showed.
    run(original, node);
    frames(3, 0.25f);
    EXPECT_EQ(copyShowed, node->getPosition()) << c.name;
    EXPECT_EQ(copyTurned, node->getRotationX()) << c.name;
    // Guards against a false match: two actions that both did nothing would agree as well.
    EXPECT_NE(ccp(0, 0), node->getPosition()) << c.name;
}

// Reads exactly the first two elements, so a sequence or spawn passed in must have at least two.
// Other kinds of action give an empty list.
std::vector<CCAction*> elementsOf(CCAction* a) {
    if (auto* s = dynamic_cast<CCSequence*>(a)) return {s->getActionAt(0), s->getActionAt(1)};
    if (auto* s = dynamic_cast<CCSpawn*>(a)) return {s->getActionAt(0), s->getActionAt(1)};
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CompositeCopies,
    ::testing::Values(
        CopyCase{"sequence",
                 [] { return CCSequence::createWithTwoActions(CCMoveBy::create(0.25f, ccp(10, 0)), CCRotateBy::create(1, 90)); },
                 elementsOf},
        CopyCase{"spawn", [] { return CCSpawn::createWithTwoActions(CCMoveBy::create(1, ccp(10, 5)), CCRotateBy::create(1, 90)); },
                 elementsOf},
        CopyCase{"repeat", [] { return CCRepeat::create(CCMoveBy::create(0.25f, ccp(10, 0)), 3); },
                 [](CCAction* a) { return std::vector<CCAction*>{static_cast<CCRepeat*>(a)->getInnerAction()}; }},
        CopyCase{"repeatForever",
                 [] { return CCRepeatForever::create(CCSequence::createWithTwoActions(CCMoveBy::create(0.25f, ccp(10, 0)),
                                                                                     CCRotateBy::create(0.25f, 5))); },
                 [](CCAction* a) {
                     auto* inner = static_cast<CCRepeatForever*>(a)->getInnerAction();
                     std::vector<CCAction*> out = elementsOf(inner);
                     // The inner sequence is added next to its elements, since a copy could make a
                     // new sequence and still share what it holds.
                     out.push_back(inner);
                     return out;
                 }},
        CopyCase{"ease", [] { return CCEaseIn::create(CCMoveBy::create(1, ccp(10, 0)), 2); },
                 [](CCAction* a) { return std::vector<CCAction*>{static_cast<CCEaseIn*>(a)->getInnerAction()}; }}),
    [](const ::testing::TestParamInfo<CopyCase>& p) { return std::string(p.param.name); });

TEST_F(IntervalTest, reversesUndoTheirActionAndThoseWithoutOneSayNull) {
    // Each element changes a different property, so a part that was not undone, or undone wrongly,
    // shows up by itself.
    CCSequence* there = CCSequence::create(CCMoveBy::create(1, ccp(100, 0)), CCRotateBy::create(1, 45),
                                           CCScaleBy::create(1, 4), CCTintBy::create(1, -50, 20, 0), nullptr);
    // The channels start well inside their range. A channel at 255 would stop there when 20 is
    // added, and taking 20 off again would leave 235.
    node->setColor(ccc3(100, 100, 100));
    CCActionInterval* back = there->reverse();
    ASSERT_NE(nullptr, back);
    // The reverse has to run right after its original, since its parts change the node relative to
    // where the original left it; scaling by 4 is undone by scaling by a quarter.
    run(CCSequence::createWithTwoActions(there, back));
    frames(1, 0);
    // Four seconds cover the whole way there, one for each element, and the four further down
    // cover the way back.
    frames(4, 1.0f);
    EXPECT_EQ(ccp(100, 0), node->getPosition());
    EXPECT_FLOAT_EQ(45.0f, node->getRotationX());
    EXPECT_FLOAT_EQ(4.0f, node->getScaleX());
    EXPECT_EQ(ccc3(50, 120, 100), node->getColor());
    frames(4, 1.0f);
    EXPECT_EQ(ccp(0, 0), node->getPosition());
    EXPECT_FLOAT_EQ(0.0f, node->getRotationX());
    EXPECT_FLOAT_EQ(1.0f, node->getScaleX());
    EXPECT_EQ(ccc3(100, 100, 100), node->getColor());

    lvtest::LogCapture log;
    // A move to a fixed point doesn't know where it will start from, so there is nothing to
    // reverse towards.
    EXPECT_EQ(nullptr, CCMoveTo::create(1, ccp(1, 1))->reverse());
    // One element without a reverse is enough to leave the whole sequence without one, even though
    // the delay has its own.
    EXPECT_EQ(nullptr, CCSequence::createWithTwoActions(CCDelayTime::create(1), CCFadeTo::create(1, 3))->reverse());
    EXPECT_TRUE(log.contains("has no reverse"));
}

}  // namespace
