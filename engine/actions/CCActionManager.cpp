#include "CCActionManager.h"

#include "CCAction.h"
#include "CCLog.h"
#include "CCNode.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// The actions of one target. The entry holds one reference to the target and one to each action.
struct Entry {
    CCNode* target = nullptr;
    std::vector<CCAction*> actions;
    bool paused = false;
    // While this entry's actions are stepped: the index of the action being stepped, and whether it was
    // removed during its own step (then it is stopped at once, so that what it still holds does not run,
    // and the entry's reference to it is kept until the step returns).
    long index = 0;
    CCAction* current = nullptr;
    bool currentRemoved = false;
    // Emptied during a frame; erased when the frame ends.
    bool dead = false;
};

}  // namespace

struct CCActionManager::Impl {
    std::vector<std::unique_ptr<Entry>> entries;  // in order of first action
    std::unordered_map<const CCObject*, Entry*> byTarget;
    bool updating = false;
    Entry* stepping = nullptr;
    // References given up; released once the structures are consistent again, because a release may free
    // a node or a callback target whose destructor calls back into the manager.
    std::vector<CCObject*> releaseLater;

    Entry* find(const CCObject* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    void removeAt(Entry* e, size_t i) {
        CCAction* action = e->actions[i];
        e->actions.erase(e->actions.begin() + static_cast<long>(i));
        if (e == stepping && static_cast<long>(i) <= e->index) --e->index;
        action->stop();
        if (action == e->current && !e->currentRemoved) e->currentRemoved = true;  // released once its step returns
        else releaseLater.push_back(action);
        retireIfEmpty(e);
    }

    void removeAll(Entry* e) {
        while (!e->actions.empty()) removeAt(e, e->actions.size() - 1);
    }

    // Marks an empty entry; it is erased by the next purge.
    void retireIfEmpty(Entry* e) {
        if (e->dead || !e->actions.empty()) return;
        e->dead = true;
        byTarget.erase(e->target);
    }

    void purge() {
        auto firstDead =
            std::stable_partition(entries.begin(), entries.end(), [](const auto& e) { return !e->dead; });
        for (auto it = firstDead; it != entries.end(); ++it) releaseLater.push_back((*it)->target);
        entries.erase(firstDead, entries.end());
    }

    void releasePending() {
        // A release can add to the list (a freed action releases its callback target, whose destructor
        // stops actions), so drain until empty.
        while (!releaseLater.empty()) {
            std::vector<CCObject*> pending;
            pending.swap(releaseLater);
            for (CCObject* o : pending) o->release();
        }
    }

    // Ends an operation called from outside: outside a frame the structures are tidied at once; inside
    // one, update tidies them when the frame ends.
    void finishOperation() {
        if (updating) return;
        purge();
        releasePending();
    }
};

CCActionManager::CCActionManager() : m_impl(std::make_unique<Impl>()) {}

CCActionManager::~CCActionManager() {
    for (auto& e : m_impl->entries) {
        for (CCAction* a : e->actions) {
            a->stop();
            m_impl->releaseLater.push_back(a);
        }
        m_impl->releaseLater.push_back(e->target);
    }
    m_impl->entries.clear();
    m_impl->byTarget.clear();
    m_impl->releasePending();
}

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused) {
    if (!action || !target) {
        CCLogError("CCActionManager", "addAction: %s is null (action id %u, target id %u)",
                   action ? "target" : "action", action ? action->m_uID : 0u, target ? target->m_uID : 0u);
        return;
    }
    Entry* e = m_impl->find(target);
    if (!e) {
        auto entry = std::make_unique<Entry>();
        entry->target = target;
        entry->paused = paused;
        target->retain();
        e = entry.get();
        m_impl->entries.push_back(std::move(entry));
        m_impl->byTarget[target] = e;
    } else if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) {
        CCLogError("CCActionManager", "addAction: action %u already runs on node %u", action->m_uID,
                   target->m_uID);
        return;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void CCActionManager::removeAllActions() {
    std::vector<Entry*> live;
    for (auto& e : m_impl->entries) {
        if (!e->dead) live.push_back(e.get());
    }
    for (Entry* e : live) m_impl->removeAll(e);
    m_impl->finishOperation();
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target) {
    if (Entry* e = m_impl->find(target)) m_impl->removeAll(e);
    m_impl->finishOperation();
}

void CCActionManager::removeAction(CCAction* action) {
    if (!action) return;
    // Stopped actions lose their target but keep the original one.
    Entry* e = m_impl->find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    m_impl->removeAt(e, static_cast<size_t>(it - e->actions.begin()));
    m_impl->finishOperation();
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* target) {
    Entry* e = m_impl->find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (static_cast<unsigned int>(e->actions[i]->getTag()) == tag) {
            m_impl->removeAt(e, i);
            break;
        }
    }
    m_impl->finishOperation();
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* target) {
    Entry* e = m_impl->find(target);
    if (!e) return nullptr;
    for (CCAction* a : e->actions) {
        if (static_cast<unsigned int>(a->getTag()) == tag) return a;
    }
    return nullptr;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* target) {
    Entry* e = m_impl->find(target);
    return e ? static_cast<unsigned int>(e->actions.size()) : 0u;
}

void CCActionManager::pauseTarget(CCObject* target) {
    if (Entry* e = m_impl->find(target)) e->paused = true;
}

void CCActionManager::resumeTarget(CCObject* target) {
    if (Entry* e = m_impl->find(target)) e->paused = false;
}

void CCActionManager::update(float dt) {
    if (m_impl->updating) {
        CC_LOG_INVARIANT("CCActionManager::update called from inside an action; ignored");
        return;
    }
    m_impl->updating = true;
    // Index loops: actions started from callbacks append entries and actions, which reallocates.
    for (size_t i = 0; i < m_impl->entries.size(); ++i) {
        Entry* e = m_impl->entries[i].get();
        if (e->dead || e->paused) continue;
        m_impl->stepping = e;
        for (e->index = 0; e->index < static_cast<long>(e->actions.size()); ++e->index) {
            CCAction* action = e->actions[static_cast<size_t>(e->index)];
            e->current = action;
            e->currentRemoved = false;
            action->step(dt);
            if (e->currentRemoved) {
                m_impl->releaseLater.push_back(action);
            } else if (action->isDone()) {
                e->current = nullptr;
                m_impl->removeAt(e, static_cast<size_t>(e->index));
            }
            e->current = nullptr;
            // A callback paused the node: what is left waits with it.
            if (e->paused || e->dead) break;
        }
        m_impl->stepping = nullptr;
    }
    m_impl->updating = false;
    m_impl->purge();
    m_impl->releasePending();
}
