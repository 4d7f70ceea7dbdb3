#pragma once
// Named notifications from one part of the program to whoever listens ("APP_ENTER_FOREGROUND",
// "event_come_to_foreground").
//
// Observers are not retained: an observer removes itself (removeObserver) before it goes away. A post
// calls the observers registered for the name when the post began, in the order they were added; one
// removed during the post (by itself or by another observer) is not called afterwards, one added during
// the post is called from the next post on. Main thread only.

#include "CCSelectors.h"

#include <memory>
#include <string>
#include <vector>

class CCNotificationCenter {
public:
    static CCNotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    // A second registration of the same target for the same name is ignored.
    void addObserver(CCObject* target, SEL_CallFuncO selector, const std::string& name);
    void removeObserver(CCObject* target, const std::string& name);
    // Calls each observer of the name with `object` (may be null).
    void postNotification(const std::string& name, CCObject* object = nullptr);

    CCNotificationCenter(const CCNotificationCenter&) = delete;
    CCNotificationCenter& operator=(const CCNotificationCenter&) = delete;

private:
    struct Observer {
        CCObject* target;
        SEL_CallFuncO selector;
        std::string name;
        bool removed = false;
    };

    CCNotificationCenter() = default;
    ~CCNotificationCenter() = default;

    std::vector<std::shared_ptr<Observer>> m_observers;
};
