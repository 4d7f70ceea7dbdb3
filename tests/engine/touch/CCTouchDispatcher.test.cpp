/*
 * Checks how one touch travels through the prioritised handlers. A began event is offered in
 * ascending priority, and a handler that returns true claims the touch and gets its later events.
 * A claimer registered as swallowing also ends the offering, so handlers behind it hear nothing.
 * The handlers write to a shared log that the tests compare as a whole, which covers order,
 * missing calls and extra calls together. Hooks inside the callbacks change registrations in the
 * middle of a dispatch.
 */
#include "CCTouchDispatcher.h"

#include "CCTouch.h"
#include "CCTouchDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A handler that logs "<name> <event>", claims touches as told and can run an extra step inside a
// callback.
class Handler : public CCObject, public CCTargetedTouchDelegate {
public:
    static CCRefPtr<Handler> make(Log* log, std::string name, bool claims = true) {
        auto h = CCRefPtr<Handler>::adopt(new Handler());
        h->m_log = log;
        h->m_name = std::move(name);
        h->m_claims = claims;
        return h;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        m_log->push_back(m_name + " began");
        if (onBegan) onBegan();
        // The return value is the claim; a handler made with claims = false sees the began event
        // and nothing more of that touch.
        return m_claims;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { m_log->push_back(m_name + " moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override {
        m_log->push_back(m_name + " ended");
        if (onEnded) onEnded();
    }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { m_log->push_back(m_name + " cancelled"); }

    std::function<void()> onBegan;
    std::function<void()> onEnded;

private:
    Log* m_log = nullptr;
    std::string m_name;
    bool m_claims = true;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // A single touch object serves the whole test, so a claim made in began can be matched by the
    // later events.
    void SetUp() override {
        dispatcher = CCRefPtr<CCTouchDispatcher>::adopt(new CCTouchDispatcher());
        touch = CCRefPtr<CCTouch>::adopt(new CCTouch());
        touch->setTouchInfo(0, 10, 10);
    }
    // Creates and registers a handler in one step. When the caller drops the returned reference,
    // the dispatcher's own keeps the handler alive, which is why many tests ignore the result.
    CCRefPtr<Handler> add(const std::string& name, int priority, bool swallows, bool claims = true) {
        CCRefPtr<Handler> h = Handler::make(&log, name, claims);
        dispatcher->addTargetedDelegate(h, priority, swallows);
        return h;
    }
    void tap() {
        dispatcher->touchBegan(touch);
        dispatcher->touchMoved(touch);
        dispatcher->touchEnded(touch);
    }
    CCRefPtr<CCTouchDispatcher> dispatcher;
    CCRefPtr<CCTouch> touch;
    Log log;
};

TEST_F(TouchDispatcherTest, LowerPrioritiesAreAskedFirstAndEqualOnesInRegistrationOrder) {
    add("zero-first", 0, false, false);
    add("menu", -128, false, false);
    add("zero-second", 0, false, false);
    add("mask", -129, false, false);
    add("late", 10, false, false);
    // Registered as 0, -128, 0, -129, 10 and asked as -129, -128, 0, 0, 10. The two zeros keep
    // their registration order, so sorting must not swap equal priorities.
    dispatcher->touchBegan(touch);
    EXPECT_EQ(log, (Log{"mask began", "menu began", "zero-first began", "zero-second began", "late began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersGetTheRestOfTheTouch) {
    add("declines", 0, false, false);
    add("claims", 1, false, true);
    tap();
    EXPECT_EQ(log, (Log{"declines began", "claims began", "claims moved", "claims ended"}));
}

TEST_F(TouchDispatcherTest, ASwallowedTouchIsOfferedToNoOneElse) {
    // The handler behind would claim the touch too, so its absence from the log is due to
    // swallowing alone.
    add("front", -10, true, true);
    add("behind", 0, false, true);
    tap();
    EXPECT_EQ(log, (Log{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatcherTest, ASwallowingHandlerThatDeclinesLetsTheTouchThrough) {
    // Swallowing takes effect only together with a claim: this handler returns false, so the touch
    // moves on.
    add("front", -10, true, false);
    add("behind", 0, true, true);
    tap();
    EXPECT_EQ(log, (Log{"front began", "behind began", "behind moved", "behind ended"}));
}

TEST_F(TouchDispatcherTest, NonSwallowingClaimersShareTheTouch) {
    add("a", 0, false, true);
    add("b", 1, false, true);
    tap();
    EXPECT_EQ(log, (Log{"a began", "b began", "a moved", "b moved", "a ended", "b ended"}));
    // The claims ended with the touch.
    log.clear();
    // A moved event without a new began finds no claimer.
    dispatcher->touchMoved(touch);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, ChangingARegisteredPriorityResortsAtOnce) {
    CCRefPtr<Handler> back = add("back", 5, false, false);
    add("front", 0, false, false);
    // The handler goes from last (5) to ahead of the other (0), with no registration or touch in
    // between to trigger sorting.
    dispatcher->setPriority(-1, back);
    EXPECT_EQ(dispatcher->getPriority(back), -1);
    dispatcher->touchBegan(touch);
    EXPECT_EQ(log, (Log{"back began", "front began"}));
}

TEST_F(TouchDispatcherTest, AHandlerRemovedDuringADispatchIsNotAskedAgainAndStaysAlive) {
    CCRefPtr<Handler> first = add("first", 0, false, false);
    Handler* second = add("second", 1, false, true);
    // The second handler is held only by the dispatcher from now on.
    first->onBegan = [&] { dispatcher->removeDelegate(second); };
    dispatcher->touchBegan(touch);
    EXPECT_EQ(log, (Log{"first began"}));
    EXPECT_FALSE(dispatcher->isRegistered(second));
}

TEST_F(TouchDispatcherTest, AHandlerMayRemoveItselfInsideItsOwnCallback) {
    Handler* self = add("self", 0, false, true);
    add("other", 1, false, true);
    // The running lambda is stored in the handler itself, and only the dispatcher holds that
    // handler. Its removal must therefore not destroy it before the callback returns. The other
    // claimer still has to get its ended event in the same pass.
    self->onEnded = [this, self] { dispatcher->removeDelegate(self); };
    tap();
    EXPECT_EQ(log, (Log{"self began", "other began", "self moved", "other moved", "self ended", "other ended"}));
    log.clear();
    tap();
    EXPECT_EQ(log, (Log{"other began", "other moved", "other ended"}));
}

TEST_F(TouchDispatcherTest, AHandlerAddedDuringADispatchWaitsForTheNextTouch) {
    CCRefPtr<Handler> late = Handler::make(&log, "late");
    CCRefPtr<Handler> first = add("first", 0, false, false);
    first->onBegan = [&] {
        // The hook runs again on the second touch, when the late handler is already registered,
        // hence the check.
        if (!dispatcher->isRegistered(late)) dispatcher->addTargetedDelegate(late, -5, false);
    };
    dispatcher->touchBegan(touch);
    EXPECT_EQ(log, (Log{"first began"}));
    log.clear();
    // The first handler declined and the late one was never asked, so ending the touch logs
    // nothing. Afterwards -5 puts the late handler ahead of 0.
    dispatcher->touchEnded(touch);
    dispatcher->touchBegan(touch);
    EXPECT_EQ(log, (Log{"late began", "first began"}));
}

TEST_F(TouchDispatcherTest, RegisteringTwiceIsRefusedAndKeepsTheFirstPriority) {
    CCRefPtr<Handler> h = add("h", 3, false);
    // Priority and swallowing both differ from the first registration, and the second call does
    // not alter the priority.
    dispatcher->addTargetedDelegate(h, -3, true);
    EXPECT_EQ(dispatcher->getPriority(h), 3);
}

TEST_F(TouchDispatcherTest, CancellingSendsCancelToEveryClaimerAndEndsTheirClaims) {
    add("a", 0, false, true);
    add("b", 1, false, false);
    add("c", 2, false, true);
    dispatcher->touchBegan(touch);
    log.clear();
    dispatcher->cancelAllTouches();
    EXPECT_EQ(log, (Log{"a cancelled", "c cancelled"}));
    log.clear();
    // The cancel already ended the claims, so a late ended event from the host reaches nobody.
    dispatcher->touchEnded(touch);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, AHostCancelReachesOnlyClaimers) {
    add("a", 0, false, true);
    add("b", 1, false, false);
    dispatcher->touchBegan(touch);
    log.clear();
    dispatcher->touchCancelled(touch);
    EXPECT_EQ(log, (Log{"a cancelled"}));
}

TEST_F(TouchDispatcherTest, WhileDispatchIsOffNewTouchesAreHeldBackButClaimedOnesFinish) {
    add("a", 0, false, true);
    dispatcher->touchBegan(touch);
    // With dispatch off, the ended event still reaches the handler that claimed earlier, so it is
    // not left waiting in a half-finished touch. The new began event that follows is dropped, and
    // the log therefore holds one began.
    dispatcher->setDispatchEvents(false);
    dispatcher->touchEnded(touch);
    dispatcher->touchBegan(touch);
    EXPECT_EQ(log, (Log{"a began", "a ended"}));
}

TEST_F(TouchDispatcherTest, RegisteredEngineObjectsAreRetainedUntilRemoved) {
    CCRefPtr<Handler> h = add("h", 0, false);
    EXPECT_EQ(h->retainCount(), 2u);
    dispatcher->removeDelegate(h);
    EXPECT_EQ(h->retainCount(), 1u);
    // This handler is held by the dispatcher alone, so removing all delegates lets it go, and the
    // next touch finds no one.
    add("g", 0, false);
    dispatcher->removeAllDelegates();
    dispatcher->touchBegan(touch);
    EXPECT_TRUE(log.empty());
}

TEST(TouchTest, TheFirstLocationIsAlsoThePreviousAndTheStart) {
    CCRefPtr<CCTouch> t = CCRefPtr<CCTouch>::adopt(new CCTouch());
    t->setTouchInfo(4, 10, 20);
    EXPECT_EQ(t->getPreviousLocation(), CCPoint(10, 20));
    // Each update moves the current location into the previous one and leaves the start alone.
    // After (10, 20), (15, 22) and (18, 30), the delta is (18 - 15, 30 - 22) = (3, 8).
    t->setTouchInfo(4, 15, 22);
    t->setTouchInfo(4, 18, 30);
    EXPECT_EQ(t->getLocation(), CCPoint(18, 30));
    EXPECT_EQ(t->getPreviousLocation(), CCPoint(15, 22));
    EXPECT_EQ(t->getStartLocation(), CCPoint(10, 20));
    EXPECT_EQ(t->getDelta(), CCPoint(3, 8));
    EXPECT_EQ(t->getID(), 4);
}

}  // namespace
