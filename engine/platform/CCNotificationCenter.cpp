/*
 * Keeps one list of observers and calls those registered under a name when that name is posted.
 * Entries are held by shared_ptr, so a post can copy the matching ones and keep them alive while
 * its callbacks add to or remove from the list.
 */
#include "CCNotificationCenter.h"

#include "CCLog.h"

namespace {
CCNotificationCenter* g_shared = nullptr;
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter() {
    if (!g_shared) g_shared = new CCNotificationCenter();
    return g_shared;
}

void CCNotificationCenter::purgeNotificationCenter() {
    delete g_shared;
    g_shared = nullptr;
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const std::string& name) {
    if (!target || !selector) {
        CCLogError("CCNotificationCenter", "observer for '%s' refused: %s is null", name.c_str(),
                   target ? "the selector" : "the target");
        return;
    }
    // The selector is not compared: adding the same target and name again with another selector
    // keeps the first one.
    for (const auto& o : m_observers)
        if (o->target == target && o->name == name) return;
    m_observers.push_back(std::make_shared<Observer>(Observer{target, selector, name}));
}

void CCNotificationCenter::removeObserver(CCObject* target, const std::string& name) {
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
        if ((*it)->target == target && (*it)->name == name) {
            // A post in progress holds its own reference and checks the flag before each call.
            (*it)->removed = true;
            m_observers.erase(it);
            return;
        }
    }
}

void CCNotificationCenter::postNotification(const std::string& name, CCObject* object) {
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : m_observers)
        if (o->name == name) snapshot.push_back(o);
    // With A and B in the snapshot, a callback of A that removes B sets B's flag, and B is skipped
    // here.
    for (const auto& o : snapshot) {
        if (o->removed) continue;
        (o->target->*(o->selector))(object);
    }
}
