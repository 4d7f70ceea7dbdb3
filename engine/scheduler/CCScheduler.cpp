#include "CCScheduler.h"

#include "CCLog.h"
#include "CCNode.h"
#include "CCUpdatable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

struct Timer {
    SEL_SCHEDULE selector = nullptr;
    float interval = 0;
    float delay = 0;
    unsigned int repeat = 0;
    unsigned int executed = 0;
    float elapsed = 0;
    bool waitingForDelay = false;
    bool removed = false;
    // Created during the current frame: it starts counting with the next one.
    bool fresh = false;
};

// Everything scheduled for one target. The record holds one reference to the target.
struct Record {
    CCObject* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
    bool hasUpdate = false;
    bool updateFresh = false;
    int priority = 0;
    uint64_t updateOrder = 0;
    CCUpdatable* updatable = nullptr;
    CCNode* node = nullptr;
    // Emptied during a frame; erased when the frame ends.
    bool dead = false;

    bool hasLiveTimer() const {
        return std::any_of(timers.begin(), timers.end(), [](const auto& t) { return !t->removed; });
    }
    Timer* findTimer(SEL_SCHEDULE selector) const {
        for (const auto& t : timers) {
            if (!t->removed && t->selector == selector) return t.get();
        }
        return nullptr;
    }
};

}  // namespace

struct CCScheduler::Impl {
    std::vector<std::unique_ptr<Record>> records;  // in order of first scheduling
    std::unordered_map<const CCObject*, Record*> byTarget;
    std::vector<Record*> updateOrder;  // rebuilt at the start of a frame when dirty
    bool orderDirty = false;
    // A timer removed or made fresh, or a record retired or given a fresh update, since the last purge:
    // most frames change none, and the purge then need not walk every record.
    bool needsPurge = false;
    uint64_t nextUpdateOrder = 0;
    bool updating = false;
    // Targets whose last entry went away; released once the structures are consistent again, because
    // the release may free a target whose destructor calls back into the scheduler.
    std::vector<CCObject*> releaseLater;

    Record* find(const CCObject* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    Record* findOrCreate(CCObject* target, bool paused) {
        if (Record* r = find(target)) return r;
        auto rec = std::make_unique<Record>();
        rec->target = target;
        rec->paused = paused;
        target->retain();
        Record* raw = rec.get();
        records.push_back(std::move(rec));
        byTarget[target] = raw;
        return raw;
    }

    void removeTimer(Record* rec, Timer* timer) {
        timer->removed = true;
        needsPurge = true;
        retireIfEmpty(rec);
    }

    // Drops every timer and the update callback of a record, which then retires.
    void clearRecord(Record* rec) {
        for (auto& t : rec->timers) t->removed = true;
        needsPurge = true;
        rec->hasUpdate = false;
        orderDirty = true;
        retireIfEmpty(rec);
    }

    // Marks a record with nothing left; it is erased by the next purge.
    void retireIfEmpty(Record* rec) {
        if (rec->dead || rec->hasUpdate || rec->hasLiveTimer()) return;
        rec->dead = true;
        needsPurge = true;
        byTarget.erase(rec->target);
        orderDirty = true;
    }

    // Ends an operation called from outside: outside a frame the structures are tidied at once; inside
    // one, update tidies them when the frame ends.
    void finishOperation() {
        if (updating) return;
        purge();
        releasePending();
    }

    // Drops removed timers and dead records; their targets join releaseLater.
    void purge() {
        if (needsPurge) {
            needsPurge = false;
            for (auto& rec : records) {
                auto& v = rec->timers;
                v.erase(std::remove_if(v.begin(), v.end(), [](const auto& t) { return t->removed; }), v.end());
                for (auto& t : v) t->fresh = false;
                rec->updateFresh = false;
            }
            auto firstDead = std::stable_partition(records.begin(), records.end(),
                                                   [](const auto& r) { return !r->dead; });
            for (auto it = firstDead; it != records.end(); ++it) releaseLater.push_back((*it)->target);
            if (firstDead != records.end()) orderDirty = true;
            records.erase(firstDead, records.end());
        }
        if (orderDirty) updateOrder.clear();
    }

    void releasePending() {
        std::vector<CCObject*> pending;
        pending.swap(releaseLater);
        for (CCObject* o : pending) o->release();
    }

    void rebuildOrder() {
        updateOrder.clear();
        for (auto& rec : records) {
            if (rec->hasUpdate && !rec->dead) updateOrder.push_back(rec.get());
        }
        std::sort(updateOrder.begin(), updateOrder.end(), [](const Record* a, const Record* b) {
            if (a->priority != b->priority) return a->priority < b->priority;
            return a->updateOrder < b->updateOrder;
        });
        orderDirty = false;
    }

    void runUpdates(float dt) {
        if (orderDirty) rebuildOrder();
        // The order is not rebuilt during the frame, so this snapshot stays valid; records are erased only
        // after the frame.
        for (size_t i = 0; i < updateOrder.size(); ++i) {
            Record* rec = updateOrder[i];
            if (!rec->hasUpdate || rec->updateFresh || rec->paused || rec->dead) continue;
            if (rec->updatable) {
                rec->updatable->update(dt);
            } else {
                rec->node->update(dt);
            }
        }
    }

    void runTimers(float dt) {
        // Index loops: callbacks may add records and timers, which reallocates the vectors.
        for (size_t r = 0; r < records.size(); ++r) {
            Record* rec = records[r].get();
            for (size_t i = 0; i < rec->timers.size(); ++i) {
                if (rec->paused || rec->dead) break;
                Timer* t = rec->timers[i].get();
                if (t->removed || t->fresh) continue;
                t->elapsed += dt;
                const float due = t->waitingForDelay ? t->delay : t->interval;
                if (t->elapsed < due) continue;
                const float sinceLastCall = t->elapsed;
                t->elapsed = 0;
                t->waitingForDelay = false;
                ++t->executed;
                // Removed before the call, so that the last call of a counted timer can schedule the same
                // selector again.
                if (t->repeat != kCCRepeatForever && t->executed > t->repeat) removeTimer(rec, t);
                CCObject* target = rec->target;
                (target->*(t->selector))(sinceLastCall);
            }
        }
    }
};

CCScheduler::CCScheduler() : m_impl(std::make_unique<Impl>()) {}

CCScheduler::~CCScheduler() {
    for (auto& rec : m_impl->records) m_impl->releaseLater.push_back(rec->target);
    m_impl->records.clear();
    m_impl->byTarget.clear();
    m_impl->updateOrder.clear();
    m_impl->releasePending();
}

void CCScheduler::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        CCLogError("CCScheduler", "setTimeScale: scale %g refused; keeping %g", static_cast<double>(scale),
                   static_cast<double>(m_fTimeScale));
        return;
    }
    m_fTimeScale = scale;
}

void CCScheduler::update(float dt) {
    if (m_impl->updating) {
        CC_LOG_INVARIANT("CCScheduler::update called from inside a scheduled callback; ignored");
        return;
    }
    dt *= m_fTimeScale;
    m_impl->updating = true;
    m_impl->runUpdates(dt);
    m_impl->runTimers(dt);
    m_impl->updating = false;
    m_impl->purge();
    m_impl->releasePending();
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused) {
    if (!target) {
        CCLogError("CCScheduler", "scheduleUpdateForTarget: null target (priority %d)", priority);
        return;
    }
    auto* updatable = dynamic_cast<CCUpdatable*>(target);
    CCNode* node = updatable ? nullptr : dynamic_cast<CCNode*>(target);
    if (!updatable && !node) {
        CCLogError("CCScheduler",
                   "scheduleUpdateForTarget: object %u has no update(float); derive it from CCNode or "
                   "CCUpdatable, or schedule a selector",
                   target->m_uID);
        return;
    }
    Record* rec = m_impl->findOrCreate(target, paused);
    if (rec->hasUpdate && rec->priority == priority) return;
    rec->hasUpdate = true;
    rec->updateFresh = m_impl->updating;
    if (rec->updateFresh) m_impl->needsPurge = true;
    rec->priority = priority;
    rec->updateOrder = m_impl->nextUpdateOrder++;
    rec->updatable = updatable;
    rec->node = node;
    m_impl->orderDirty = true;
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target) {
    Record* rec = m_impl->find(target);
    if (!rec || !rec->hasUpdate) return;
    rec->hasUpdate = false;
    m_impl->orderDirty = true;
    m_impl->retireIfEmpty(rec);
    m_impl->finishOperation();
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval,
                                   unsigned int repeat, float delay, bool paused) {
    if (!selector || !target) {
        CCLogError("CCScheduler", "scheduleSelector: %s is null (target id %u)", selector ? "target" : "selector",
                   target ? target->m_uID : 0u);
        return;
    }
    Record* rec = m_impl->findOrCreate(target, paused);
    if (Timer* existing = rec->findTimer(selector)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->selector = selector;
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    timer->fresh = m_impl->updating;
    if (timer->fresh) m_impl->needsPurge = true;
    rec->timers.push_back(std::move(timer));
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kCCRepeatForever, 0.0f, paused);
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target) {
    if (!selector || !target) return;
    Record* rec = m_impl->find(target);
    if (!rec) return;
    if (Timer* t = rec->findTimer(selector)) m_impl->removeTimer(rec, t);
    m_impl->finishOperation();
}

bool CCScheduler::isScheduled(SEL_SCHEDULE selector, CCObject* target) const {
    Record* rec = m_impl->find(target);
    return rec && rec->findTimer(selector) != nullptr;
}

void CCScheduler::unscheduleAllForTarget(CCObject* target) {
    Record* rec = m_impl->find(target);
    if (!rec) return;
    m_impl->clearRecord(rec);
    m_impl->finishOperation();
}

void CCScheduler::unscheduleAll() {
    // Collected first: retiring a record edits the map being walked.
    std::vector<Record*> live;
    for (auto& rec : m_impl->records) {
        if (!rec->dead) live.push_back(rec.get());
    }
    for (Record* rec : live) m_impl->clearRecord(rec);
    m_impl->finishOperation();
}

void CCScheduler::pauseTarget(CCObject* target) {
    if (Record* rec = m_impl->find(target)) rec->paused = true;
}

void CCScheduler::resumeTarget(CCObject* target) {
    if (Record* rec = m_impl->find(target)) rec->paused = false;
}

bool CCScheduler::isTargetPaused(CCObject* target) const {
    Record* rec = m_impl->find(target);
    return rec && rec->paused;
}
