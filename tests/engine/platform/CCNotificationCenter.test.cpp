/*
 * Checks which observers hear a post, in what order, and what happens when the observer list
 * changes while a post is running. Listeners write to one journal owned by the fixture, so
 * comparing the whole vector checks delivery and order together. The center is a shared instance
 * that holds unretained pointers to listeners living on a test's stack, so the tests remove their
 * observers and the fixture purges the center after each one.
 */
#include "CCNotificationCenter.h"
#include "CCValue.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Appends "<name>:<object text>" to a shared journal and then runs an optional extra action.
struct Listener : CCObject {
    Listener(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    void onNotice(CCObject* object) {
        // A cast of null gives null, so a post without an object and a post with an object that is
        // not a string are both journaled as "null".
        auto* s = dynamic_cast<CCString*>(object);
        journal->push_back(name + ":" + (s ? s->getString() : std::string("null")));
        // The action runs after the entry is written, so a listener that removes itself here has
        // still recorded this call.
        if (then) then();
    }
    std::string name;
    std::vector<std::string>* journal;
    std::function<void()> then;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override { CCNotificationCenter::purgeNotificationCenter(); }
    static CCNotificationCenter* centre() { return CCNotificationCenter::sharedNotificationCenter(); }
    void listen(Listener& l, const char* name) {
        centre()->addObserver(&l, callfuncO_selector(Listener::onNotice), name);
    }
    std::vector<std::string> journal;
};

TEST_F(NotificationCenterTest, aPostReachesTheObserversOfItsNameInOrderWithTheObject) {
    Listener a("a", &journal), b("b", &journal), other("other", &journal);
    listen(a, "APP_ENTER_FOREGROUND");
    listen(b, "APP_ENTER_FOREGROUND");
    listen(other, "event_come_to_foreground");
    CCString* payload = CCString::create("x");
    centre()->postNotification("APP_ENTER_FOREGROUND", payload);
    centre()->postNotification("APP_ENTER_FOREGROUND");
    // The first post finishes with both observers before the second begins, and other is absent
    // because its name differs.
    EXPECT_EQ((std::vector<std::string>{"a:x", "b:x", "a:null", "b:null"}), journal);
    // Observers are not retained.
    EXPECT_EQ(1u, a.retainCount());
    centre()->removeObserver(&a, "APP_ENTER_FOREGROUND");
    centre()->removeObserver(&b, "APP_ENTER_FOREGROUND");
    centre()->removeObserver(&other, "event_come_to_foreground");
}

TEST_F(NotificationCenterTest, aRemovedObserverHearsNothingAndARepeatedAddCountsOnce) {
    Listener a("a", &journal), b("b", &journal);
    listen(a, "event_come_to_foreground");
    // The same target under the same name is registered once; a second registration would put
    // "a:null" in the journal twice.
    listen(a, "event_come_to_foreground");
    listen(b, "event_come_to_foreground");
    listen(b, "APP_ENTER_FOREGROUND");
    // Only this pairing of target and name goes. The "b:null" expected below comes from b's other
    // registration.
    centre()->removeObserver(&b, "event_come_to_foreground");
    centre()->postNotification("event_come_to_foreground");
    centre()->postNotification("APP_ENTER_FOREGROUND");
    EXPECT_EQ((std::vector<std::string>{"a:null", "b:null"}), journal);
    centre()->removeObserver(&a, "event_come_to_foreground");
    centre()->removeObserver(&b, "APP_ENTER_FOREGROUND");
    centre()->postNotification("event_come_to_foreground");
    centre()->postNotification("APP_ENTER_FOREGROUND");
    EXPECT_EQ(2u, journal.size());
}

TEST_F(NotificationCenterTest, observersRemovedDuringAPostAreSkippedAndOnesAddedWaitForTheNextPost) {
    Listener first("first", &journal), second("second", &journal), third("third", &journal);
    // Allocated on the heap because the test destroys it in the middle of a post; the center holds
    // no reference, so one release ends it.
    auto* late = new Listener("late", &journal);
    // first removes itself and third, and adds late; second goes on normally.
    first.then = [&] {
        centre()->removeObserver(&first, "n");
        centre()->removeObserver(&third, "n");
        listen(*late, "n");
    };
    listen(first, "n");
    listen(second, "n");
    listen(third, "n");
    centre()->postNotification("n");
    // third was removed before its turn came, and late joined after the post had begun, so neither
    // appears.
    EXPECT_EQ((std::vector<std::string>{"first:null", "second:null"}), journal);

    journal.clear();
    centre()->postNotification("n");
    EXPECT_EQ((std::vector<std::string>{"second:null", "late:null"}), journal);

    // second destroys late, which comes after it in this post: late must not be touched again.
    journal.clear();
    second.then = [&] {
        centre()->removeObserver(late, "n");
        late->release();
    };
    centre()->postNotification("n");
    // The action must not run a second time, since late is already gone.
    second.then = nullptr;
    centre()->postNotification("n");
    EXPECT_EQ((std::vector<std::string>{"second:null", "second:null"}), journal);
    centre()->removeObserver(&second, "n");
}

TEST_F(NotificationCenterTest, anObserverWithoutTargetOrSelectorIsRefusedWithALogLine) {
    Listener a("a", &journal);
    lvtest::LogCapture log;
    centre()->addObserver(nullptr, callfuncO_selector(Listener::onNotice), "n");
    centre()->addObserver(&a, nullptr, "n");
    EXPECT_EQ(2u, log.lines().size());
    centre()->postNotification("n");
    EXPECT_TRUE(journal.empty());
}

}  // namespace
