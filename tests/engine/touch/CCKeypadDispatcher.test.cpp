/*
 * Checks how back and menu key messages are handed to registered delegates. Each test delegate
 * appends its name and the key to a shared log, so comparing the log checks both who was called
 * and in which order. A hook on the back key lets a delegate change the registrations while a
 * message is still being delivered. The dispatcher retains its delegates.
 */
#include "CCKeypadDispatcher.h"

#include "CCKeypadDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class Key : public CCObject, public CCKeypadDelegate {
public:
    static CCRefPtr<Key> make(Log* log, std::string name) {
        auto k = CCRefPtr<Key>::adopt(new Key());
        k->m_log = log;
        k->m_name = std::move(name);
        return k;
    }
    void keyBackClicked() override {
        // Logged before the hook runs, so the entry stands even when the hook changes the
        // registrations.
        m_log->push_back(m_name + " back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { m_log->push_back(m_name + " menu"); }
    std::function<void()> onBack;

private:
    Log* m_log = nullptr;
    std::string m_name;
};

class KeypadDispatcherTest : public ::testing::Test {
protected:
    CCRefPtr<CCKeypadDispatcher> dispatcher = CCRefPtr<CCKeypadDispatcher>::adopt(new CCKeypadDispatcher());
    Log log;
};

TEST_F(KeypadDispatcherTest, TheBackKeyReachesEveryDelegateInTheOrderTheyRegistered) {
    // Created as a, b, c but registered as b, a, c, so the log shows that registration order
    // counts and not names or creation order.
    CCRefPtr<Key> a = Key::make(&log, "a"), b = Key::make(&log, "b"), c = Key::make(&log, "c");
    dispatcher->addDelegate(b);
    dispatcher->addDelegate(a);
    dispatcher->addDelegate(c);
    dispatcher->addDelegate(b);  // already there: no second delivery
    EXPECT_TRUE(dispatcher->dispatchKeypadMSG(kTypeBackClicked));
    EXPECT_EQ(log, (Log{"b back", "a back", "c back"}));
    log.clear();
    dispatcher->dispatchKeypadMSG(kTypeMenuClicked);
    EXPECT_EQ(log, (Log{"b menu", "a menu", "c menu"}));
}

TEST_F(KeypadDispatcherTest, ADelegateRemovedByAnEarlierOneIsSkippedAndOneAddedWaits) {
    CCRefPtr<Key> a = Key::make(&log, "a");
    CCRefPtr<Key> c = Key::make(&log, "c");
    dispatcher->addDelegate(a);
    Key* b = nullptr;
    {
        CCRefPtr<Key> held = Key::make(&log, "b");
        dispatcher->addDelegate(held);
        b = held;
    }  // from here b is held by the dispatcher only
    a->onBack = [&] {
        dispatcher->removeDelegate(b);
        dispatcher->addDelegate(c);
    };
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    // b lost its turn although it was registered when the message started, and c joined too late
    // for this message.
    EXPECT_EQ(log, (Log{"a back"}));
    log.clear();
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(log, (Log{"a back", "c back"}));
}

TEST_F(KeypadDispatcherTest, WithNobodyRegisteredTheKeyIsReportedUnhandled) {
    EXPECT_FALSE(dispatcher->dispatchKeypadMSG(kTypeBackClicked));
    CCRefPtr<Key> a = Key::make(&log, "a");
    dispatcher->addDelegate(a);
    // One reference is the test's own and the other is the dispatcher's.
    EXPECT_EQ(a->retainCount(), 2u);
    dispatcher->removeDelegate(a);
    EXPECT_EQ(a->retainCount(), 1u);
    // An emptied dispatcher answers like one that never had a delegate: false means nobody
    // received the key.
    EXPECT_FALSE(dispatcher->dispatchKeypadMSG(kTypeBackClicked));
    EXPECT_TRUE(log.empty());
}

}  // namespace
