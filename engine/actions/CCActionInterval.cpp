/*
 * Spreads work over time: step turns the elapsed time into a progress from 0 to 1, and update
 * applies that progress to a node or hands it on to inner actions. The actions that change a node
 * record its state in startWithTarget and compute each value from that record, so a start must
 * come before the updates. The composites start, update and stop the actions they hold,
 * translating their own progress into that of each one. Because an inner callback may stop or
 * restart the composite, they compare m_uRun before and after such calls and give up when it
 * changed. CCRepeatForever works in step instead, having no overall progress.
 */
#include "CCActionInterval.h"

#include "CCArray.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCProtocols.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>

namespace {

// Durations at or below this count as zero: such an action completes at its first step.
constexpr float kZeroDuration = FLT_EPSILON;

// Reads up to the first null, so the argument list must end with a null pointer. A null in the
// middle cuts off the rest: (a, b, null, c, null) yields a and b. The pointers are borrowed;
// holdActions takes the references later. The caller does va_start and va_end.
std::vector<CCFiniteTimeAction*> collect(CCFiniteTimeAction* first, va_list rest) {
    std::vector<CCFiniteTimeAction*> out;
    for (CCFiniteTimeAction* a = first; a; a = va_arg(rest, CCFiniteTimeAction*)) out.push_back(a);
    return out;
}

// A null array and an array without usable elements both give an empty list, which holdActions
// then rejects. Bad elements in between are dropped and the others keep their order.
std::vector<CCFiniteTimeAction*> collect(CCArray* actions, const char* who) {
    std::vector<CCFiniteTimeAction*> out;
    if (!actions) return out;
    for (CCObject* o : *actions) {
        auto* a = dynamic_cast<CCFiniteTimeAction*>(o);
        if (!a) {
            // A null element also fails the cast, so the id is read only when there is an object;
            // 0 stands for none.
            CCLogError("CCAction", "%s: array element %u is not a finite-time action; skipped", who,
                       o ? o->m_uID : 0u);
            continue;
        }
        out.push_back(a);
    }
    return out;
}

void releaseAll(const std::vector<CCFiniteTimeAction*>& actions) {
    for (CCFiniteTimeAction* a : actions) a->release();
}

// Checked up front so that the message can say which argument is missing. When both are null it
// names the first.
bool bothGiven(const char* who, CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    if (one && two) return true;
    CCLogError(who, "createWithTwoActions: action %s is null", one ? "two" : "one");
    return false;
}

// The reverses of [first, last) in that order (autoreleased); false as soon as one has none.
template <class It>
bool reverseEach(It first, It last, std::vector<CCFiniteTimeAction*>* out) {
    for (; first != last; ++first) {
        CCFiniteTimeAction* r = (*first)->reverse();
        // On failure out may already hold some reverses. They are autoreleased, so the callers can
        // drop the list without releasing anything.
        if (!r) return false;
        out->push_back(r);
    }
    return true;
}

// Fills copy with deep copies of the elements; copy keeps them, the temporaries are let go.
template <class T>
void initWithCopies(T* copy, const std::vector<CCFiniteTimeAction*>& actions) {
    std::vector<CCFiniteTimeAction*> elements;
    elements.reserve(actions.size());
    // copy() hands over a reference that must be released here. An element goes from one reference
    // to two when initWithActions retains it, and back to one in releaseAll, which leaves the new
    // composite as its holder.
    for (CCFiniteTimeAction* a : actions) elements.push_back(static_cast<CCFiniteTimeAction*>(a->copy()));
    (void)copy->initWithActions(elements);
    releaseAll(elements);
}

// Clamps before the cast because converting a float outside the range of uint8_t is undefined in
// C++. The fraction is cut off, not rounded: 127.5 becomes 127.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

}  // namespace

// --- CCActionInterval -------------------------------------------------------------------------------------

bool CCActionInterval::initWithDuration(float duration) {
    // Written as a negated comparison so that NaN is caught along with negative numbers: NaN >= 0
    // is false. A bad duration is replaced by 0 and does not make the init fail.
    if (!(duration >= 0)) {
        CCLogError("CCAction", "interval action %u: duration %g is not a non-negative number; using 0", m_uID,
                   static_cast<double>(duration));
        duration = 0;
    }
    m_fDuration = duration;
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

// The first-tick flag keeps an action of zero duration from counting as done before it has run:
// after the start it is not done, its first step calls update(1), and then it is.
bool CCActionInterval::isDone() {
    return !m_bFirstTick && (m_fDuration <= kZeroDuration || m_elapsed >= m_fDuration);
}

// Resetting the clock here lets the same object run again, which the repeating actions rely on.
// Overrides call this first and then read the node's state.
void CCActionInterval::startWithTarget(CCNode* target) {
    CCFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_bFirstTick = true;
}

void CCActionInterval::step(float dt) {
    // The first step after a start counts no time, so the start state is shown whatever dt is.
    // With a duration of 1 and steps of 0.5, the progress goes 0, 0.5, 1.
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    // The zero check avoids a division by zero and sends such actions straight to the end. Just
    // the progress is clamped; m_elapsed may run past the duration, and CCRepeatForever uses that
    // excess.
    const float progress = m_fDuration <= kZeroDuration ? 1.0f : std::clamp(m_elapsed / m_fDuration, 0.0f, 1.0f);
    update(progress);
}

// An interval action has no reverse unless its class provides one. Composites test for the null
// and then have no reverse either.
CCActionInterval* CCActionInterval::reverse() {
    CCFiniteTimeAction::reverse();
    return nullptr;
}

// Takes over the duration but not the running state: initWithDuration resets the clock, so a copy
// made halfway through a run begins at the start.
CCObject* CCActionInterval::copyWithZone(CCZone* zone) {
    CCActionInterval* copy = copyAs<CCFiniteTimeAction>(this, zone, [] { return new CCActionInterval(); });
    (void)copy->initWithDuration(m_fDuration);
    return copy;
}

// --- CCDelayTime ------------------------------------------------------------------------------------------

CCDelayTime* CCDelayTime::create(float duration) {
    return finishCreate(new CCDelayTime(), [&](CCDelayTime* a) { return a->initWithDuration(duration); });
}

// Nothing to apply; the waiting itself is the elapsed time that step counts.
void CCDelayTime::update(float) {}

// A wait is the same in both directions, but a new object is returned because the reversed
// composite needs elements of its own.
CCActionInterval* CCDelayTime::reverse() { return CCDelayTime::create(m_fDuration); }

CCObject* CCDelayTime::copyWithZone(CCZone* zone) {
    return copyAs<CCActionInterval>(this, zone, [] { return new CCDelayTime(); });
}

// --- CCActionList -----------------------------------------------------------------------------------------

CCActionList::~CCActionList() { releaseAll(m_actions); }

// The pointer stays owned by the list; a caller that keeps it must retain it.
CCFiniteTimeAction* CCActionList::getActionAt(unsigned int index) const {
    return index < m_actions.size() ? m_actions[index] : nullptr;
}

// Takes over a new list of elements, holding one reference per entry, so an action listed twice is
// retained twice and later released twice. All checks come before any change, and a rejected list
// leaves the present one as it was.
bool CCActionList::holdActions(const std::vector<CCFiniteTimeAction*>& actions, const char* who, const char* noun) {
    if (actions.empty()) {
        CCLogError(who, "a %s needs at least one action", noun);
        return false;
    }
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        CCLogError(who, "a %s of %zu actions holds a null one", noun, actions.size());
        return false;
    }
    // Retain first, release second: an action in both the old and the new list might otherwise be
    // freed in between.
    for (CCFiniteTimeAction* a : actions) a->retain();
    releaseAll(m_actions);
    m_actions = actions;
    return true;
}

// --- CCSequence -------------------------------------------------------------------------------------------

CCSequence* CCSequence::create(CCFiniteTimeAction* action1, ...) {
    va_list rest;
    va_start(rest, action1);
    std::vector<CCFiniteTimeAction*> actions = collect(action1, rest);
    va_end(rest);
    return finishCreate(new CCSequence(), [&](CCSequence* a) { return a->initWithActions(actions); });
}

CCSequence* CCSequence::create(CCArray* actions) {
    std::vector<CCFiniteTimeAction*> list = collect(actions, "CCSequence");
    return finishCreate(new CCSequence(), [&](CCSequence* a) { return a->initWithActions(list); });
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    if (!bothGiven("CCSequence", one, two)) return nullptr;
    return finishCreate(new CCSequence(), [&](CCSequence* a) { return a->initWithActions({one, two}); });
}

// Turns the durations into the shares of the progress at which the elements end. Durations 1, 0
// and 3 add up to 4 and give the ends 0.25, 0.25 and 1; an instant gets the same end as its
// predecessor, a share of width zero. When all durations are 0, so are all ends.
bool CCSequence::initWithActions(const std::vector<CCFiniteTimeAction*>& actions) {
    if (!holdActions(actions, "CCSequence", "sequence")) return false;

    float total = 0;
    for (CCFiniteTimeAction* a : m_actions) total += a->getDuration();
    m_ends.clear();
    float sum = 0;
    for (CCFiniteTimeAction* a : m_actions) {
        sum += a->getDuration();
        m_ends.push_back(total > 0 ? sum / total : 0.0f);
    }
    // The last share ends exactly at 1 whatever the rounding of the sum.
    if (total > 0) m_ends.back() = 1.0f;
    return initWithDuration(total);
}

// No element is started yet; -1 means none has begun. Each is started when its turn comes, so it
// reads the node's state as its predecessors left it.
void CCSequence::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_current = -1;
    m_currentFinished = false;
}

void CCSequence::stop() {
    // An element that has finished was already stopped by finishCurrent and must not be stopped
    // again.
    if (m_current >= 0 && !m_currentFinished) m_actions[static_cast<size_t>(m_current)]->stop();
    m_current = -1;
    CCActionInterval::stop();
}

void CCSequence::update(float time) {
    const int count = static_cast<int>(m_actions.size());
    // The element whose share holds the progress: the first that has not ended yet, else the last.
    int found = count - 1;
    for (int i = 0; i < count; ++i) {
        // The strict comparison gives a progress equal to an end to the following element. With
        // ends 0.25, 0.25 and 1, a progress of 0.25 picks index 2, and the instant at index 1 is
        // then handled as passed over. At progress 1 nothing matches and the last element is used.
        if (time < m_ends[static_cast<size_t>(i)]) {
            found = i;
            break;
        }
    }

    if (found > m_current) {
        // Everything passed over is finished in order, so an instant in between still runs once, unless
        // an element before it stopped or restarted the sequence.
        for (int i = std::max(m_current, 0); i < found; ++i) {
            // The current element is already running; starting it again would make it read a new
            // start state in the middle of its work. Example: going from index 0 to 2 finishes 0,
            // starts and finishes 1, then starts 2.
            if (i != m_current) startElement(i);
            if (!m_currentFinished && !finishCurrent()) return;
        }
        startElement(found);
    } else if (found < m_current) {
        // Progress went back (only a caller driving update by hand does that): restart the element it
        // went back into.
        if (!m_currentFinished) m_actions[static_cast<size_t>(m_current)]->stop();
        startElement(found);
    }
    // Keeps an instant at the end of the sequence from running again when another update arrives.
    if (m_currentFinished) return;

    const float begin = found == 0 ? 0.0f : m_ends[static_cast<size_t>(found - 1)];
    const float width = m_ends[static_cast<size_t>(found)] - begin;
    // Reached when the last element is an instant or the whole sequence has no duration. There is
    // no share to divide by, so the element is completed at once.
    if (width <= 0) {
        finishCurrent();
        return;
    }
    // Maps the overall progress into the element's share: with a share from 0.25 to 1, a progress
    // of 0.625 becomes 0.375 / 0.75 = 0.5. A timed last element gets its 1 here but stays
    // unfinished, and stop() is what ends it.
    m_actions[static_cast<size_t>(found)]->update(std::clamp((time - begin) / width, 0.0f, 1.0f));
}

void CCSequence::startElement(int index) {
    // The index and flag are set before the start, so a stop() arriving during that call finds
    // this element as the current one.
    m_current = index;
    m_currentFinished = false;
    m_actions[static_cast<size_t>(index)]->startWithTarget(m_pTarget);
}

// Brings the current element to its end and stops it. False means the run the caller was working
// on is over, and the caller must leave without touching m_current or the flag, which may belong
// to a new run by then.
bool CCSequence::finishCurrent() {
    const unsigned int run = m_uRun;
    CCFiniteTimeAction* a = m_actions[static_cast<size_t>(m_current)];
    a->update(1.0f);
    // Stopping the sequence stopped the element too; a restart started it again.
    if (m_uRun != run) return false;
    a->stop();
    m_currentFinished = true;
    return true;
}

// Reverses both the elements and their order: A then B becomes reversed B then reversed A. One
// element without a reverse means that the whole sequence has none.
CCActionInterval* CCSequence::reverse() {
    std::vector<CCFiniteTimeAction*> reversed;
    if (!reverseEach(m_actions.rbegin(), m_actions.rend(), &reversed)) return nullptr;
    return finishCreate(new CCSequence(), [&](CCSequence* a) { return a->initWithActions(reversed); });
}

// The elements are copied too, since an action holds its own target and clock; the copy can run on
// another node at the same time.
CCObject* CCSequence::copyWithZone(CCZone* zone) {
    CCSequence* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCSequence(); });
    initWithCopies(copy, m_actions);
    return copy;
}

// --- CCSpawn ----------------------------------------------------------------------------------------------

CCSpawn* CCSpawn::create(CCFiniteTimeAction* action1, ...) {
    va_list rest;
    va_start(rest, action1);
    std::vector<CCFiniteTimeAction*> actions = collect(action1, rest);
    va_end(rest);
    return finishCreate(new CCSpawn(), [&](CCSpawn* a) { return a->initWithActions(actions); });
}

CCSpawn* CCSpawn::create(CCArray* actions) {
    std::vector<CCFiniteTimeAction*> list = collect(actions, "CCSpawn");
    return finishCreate(new CCSpawn(), [&](CCSpawn* a) { return a->initWithActions(list); });
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    if (!bothGiven("CCSpawn", one, two)) return nullptr;
    return finishCreate(new CCSpawn(), [&](CCSpawn* a) { return a->initWithActions({one, two}); });
}

// Lasts as long as its longest element; m_finished holds one flag per element and must keep the
// size of m_actions.
bool CCSpawn::initWithActions(const std::vector<CCFiniteTimeAction*>& actions) {
    if (!holdActions(actions, "CCSpawn", "spawn")) return false;
    m_finished.assign(m_actions.size(), false);
    float longest = 0;
    for (CCFiniteTimeAction* a : m_actions) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

// All elements start before any of them is updated, so they read the same state of the node. Two
// moves in one spawn therefore do not add up: both write positions based on the same start, and
// the later one in the list wins.
void CCSpawn::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (CCFiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

void CCSpawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) m_actions[i]->stop();
    }
    // With all flags set, a late update or a second stop() passes over the elements.
    m_finished.assign(m_actions.size(), true);
    CCActionInterval::stop();
}

void CCSpawn::update(float time) {
    const unsigned int run = m_uRun;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        CCFiniteTimeAction* a = m_actions[i];
        const float d = a->getDuration();
        // Converts the shared progress into the element's own. In a spawn of 4, an element of
        // duration 1 is at 0.5 when the spawn is at 0.125, and is complete from 0.25 on. An
        // element without duration gets 1 at the first update.
        const float local = (d > kZeroDuration && m_fDuration > 0) ? time * m_fDuration / d : 1.0f;
        a->update(std::min(local, 1.0f));
        if (m_uRun != run) return;  // a callback inside stopped or restarted the spawn
        // Tests the value before the cap. An element that reached its end is stopped now and not
        // when the spawn ends, and later updates skip it.
        if (local >= 1.0f) {
            a->stop();
            m_finished[i] = true;
        }
    }
}

// The order in the list stays, as the elements run side by side. They again start together, so a
// short element also runs at the beginning of the reverse, not at its end.
CCActionInterval* CCSpawn::reverse() {
    std::vector<CCFiniteTimeAction*> reversed;
    if (!reverseEach(m_actions.begin(), m_actions.end(), &reversed)) return nullptr;
    return finishCreate(new CCSpawn(), [&](CCSpawn* a) { return a->initWithActions(reversed); });
}

CCObject* CCSpawn::copyWithZone(CCZone* zone) {
    CCSpawn* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCSpawn(); });
    initWithCopies(copy, m_actions);
    return copy;
}

// --- CCRepeat ---------------------------------------------------------------------------------------------

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times) {
    return finishCreate(new CCRepeat(), [&](CCRepeat* a) { return a->initWithAction(action, times); });
}

CCRepeat::~CCRepeat() { CC_SAFE_RELEASE(m_pInnerAction); }

// With times 0 the duration is 0 and the inner action is never started: the repeat is done after
// its first step.
bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times) {
    if (!action) {
        CCLogError("CCRepeat", "null action to repeat %u times", times);
        return false;
    }
    retainInto(m_pInnerAction, action);
    m_uTimes = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void CCRepeat::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_uTotal = 0;
    if (m_uTimes > 0) m_pInnerAction->startWithTarget(target);
}

void CCRepeat::stop() {
    // While m_uTotal is below m_uTimes the inner action is running; after the last run update has
    // already stopped it. Setting the count to the full number then makes later updates and stops
    // leave it alone.
    if (m_uTotal < m_uTimes) m_pInnerAction->stop();
    m_uTotal = m_uTimes;
    CCActionInterval::stop();
}

void CCRepeat::update(float time) {
    if (m_uTotal >= m_uTimes) return;
    // Double precision keeps the run boundaries exact for the float progress values we get.
    const double runs = static_cast<double>(time) * m_uTimes;
    // Counts the runs that should be over by now. Progress 1 is taken as all of them without any
    // arithmetic, which also covers an inner action of zero duration: its runs happen in a single
    // update.
    const unsigned int completed =
        time >= 1.0f ? m_uTimes : std::min(m_uTimes, static_cast<unsigned int>(std::floor(runs)));
    const unsigned int run = m_uRun;
    // A long frame may cross several run ends, and each run is still completed, stopped and
    // restarted. That makes relative actions add up: three runs of a move by 10 end at 30. With 3
    // runs and progress 0.5, runs is 1.5, so one run is completed and the next gets 0.5.
    while (m_uTotal < completed) {
        m_pInnerAction->update(1.0f);
        if (m_uRun != run) return;  // a callback inside stopped or restarted the repeat
        m_pInnerAction->stop();
        ++m_uTotal;
        // Not started again after the last run, because stop() would then see a full count and
        // leave it running.
        if (m_uTotal < m_uTimes) m_pInnerAction->startWithTarget(m_pTarget);
    }
    if (m_uTotal < m_uTimes) m_pInnerAction->update(static_cast<float>(runs - m_uTotal));
}

CCActionInterval* CCRepeat::reverse() {
    CCFiniteTimeAction* r = m_pInnerAction->reverse();
    return r ? CCRepeat::create(r, m_uTimes) : nullptr;
}

CCObject* CCRepeat::copyWithZone(CCZone* zone) {
    CCRepeat* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCRepeat(); });
    (void)copy->initWithAction(copyOf(m_pInnerAction), m_uTimes);
    return copy;
}

// --- CCRepeatForever --------------------------------------------------------------------------------------

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action) {
    return finishCreate(new CCRepeatForever(), [&](CCRepeatForever* a) { return a->initWithAction(action); });
}

CCRepeatForever::~CCRepeatForever() { CC_SAFE_RELEASE(m_pInnerAction); }

// The duration of 0 stands for no fixed length. A sequence or spawn would take this action for an
// instant and call the empty update, so it has to be stepped on its own to repeat anything.
bool CCRepeatForever::initWithAction(CCActionInterval* action) {
    if (!action) {
        CCLogError("CCRepeatForever", "null action to repeat");
        return false;
    }
    retainInto(m_pInnerAction, action);
    return initWithDuration(0);
}

void CCRepeatForever::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCRepeatForever::stop() {
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

void CCRepeatForever::step(float dt) {
    const unsigned int run = m_uRun;
    m_pInnerAction->step(dt);
    // Stopped or restarted from a callback inside: there is no run to carry on.
    if (m_uRun != run) return;
    if (m_pInnerAction->isDone()) {
        // The time past the end is carried into the next run so that the loop does not drift: with
        // a duration of 1 and 1.2 elapsed, the new run begins at 0.2. The step of 0 is needed
        // because a first tick discards its dt. An excess longer than a whole run is worked off by
        // one restart per step.
        const float over = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        // The restart's own first tick shows the start state, then the time past the end is applied.
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(over);
    }
}

// Empty because an endless action has no progress; the inner action is driven from step.
void CCRepeatForever::update(float) {}

CCActionInterval* CCRepeatForever::reverse() {
    CCActionInterval* r = m_pInnerAction->reverse();
    return r ? CCRepeatForever::create(r) : nullptr;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* zone) {
    CCRepeatForever* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCRepeatForever(); });
    (void)copy->initWithAction(copyOf(m_pInnerAction));
    return copy;
}

// --- CCMoveBy / CCMoveTo --------------------------------------------------------------------------------

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& delta) {
    return finishCreate(new CCMoveBy(), [&](CCMoveBy* a) { return a->initWithDuration(duration, delta); });
}

// The delta is relative; the start it is added to is not known until startWithTarget.
bool CCMoveBy::initWithDuration(float duration, const CCPoint& delta) {
    m_positionDelta = delta;
    return CCActionInterval::initWithDuration(duration);
}

void CCMoveBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (target) m_startPosition = target->getPosition();
}

// Computes from the recorded start instead of adding to the current position, so rounding does not
// build up, but position changes made by others during the run are overwritten. Start 10, delta
// 100 and progress 0.25 give 35.
void CCMoveBy::update(float time) {
    if (m_pTarget) m_pTarget->setPosition(m_startPosition + m_positionDelta * time);
}

CCActionInterval* CCMoveBy::reverse() { return CCMoveBy::create(m_fDuration, -m_positionDelta); }

CCObject* CCMoveBy::copyWithZone(CCZone* zone) {
    CCMoveBy* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCMoveBy(); });
    (void)copy->initWithDuration(m_fDuration, m_positionDelta);
    return copy;
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
    return finishCreate(new CCMoveTo(), [&](CCMoveTo* a) { return a->initWithDuration(duration, position); });
}

// The zero delta is a placeholder: the real one depends on where the node is when the action
// starts.
bool CCMoveTo::initWithDuration(float duration, const CCPoint& position) {
    m_endPosition = position;
    return CCMoveBy::initWithDuration(duration, CCPointZero);
}

// The base call must come first because it records m_startPosition. With the end at 100 and the
// node at 40 the delta is 60; each new start works it out again, so a repeated move still ends at
// the same place.
void CCMoveTo::startWithTarget(CCNode* target) {
    CCMoveBy::startWithTarget(target);
    m_positionDelta = m_endPosition - m_startPosition;
}

// Skips the version in CCMoveBy, which would negate a delta that means nothing before the start.
// Where the node came from is unknown, so there is no reverse.
CCActionInterval* CCMoveTo::reverse() { return CCActionInterval::reverse(); }

// The end position has to be set again, since the CCMoveBy level copies just the delta.
CCObject* CCMoveTo::copyWithZone(CCZone* zone) {
    CCMoveTo* copy = copyAs<CCMoveBy>(this, zone, [] { return new CCMoveTo(); });
    (void)copy->initWithDuration(m_fDuration, m_endPosition);
    return copy;
}

// --- CCRotateTo / CCRotateBy ------------------------------------------------------------------------------

CCRotateTo* CCRotateTo::create(float duration, float angle) { return create(duration, angle, angle); }

CCRotateTo* CCRotateTo::create(float duration, float angleX, float angleY) {
    return finishCreate(new CCRotateTo(),
                        [&](CCRotateTo* a) { return a->initWithDuration(duration, angleX, angleY); });
}

bool CCRotateTo::initWithDuration(float duration, float angleX, float angleY) {
    m_fDstAngleX = angleX;
    m_fDstAngleY = angleY;
    return CCActionInterval::initWithDuration(duration);
}

namespace {
// The start angle modulo 360 (sign kept) and the short turn from it to dst.
void shortTurn(float current, float dst, float* start, float* diff) {
    *start = std::fmod(current, 360.0f);
    // Shifts a turn of more than half a circle by one full circle. From 350 to 10 the difference
    // is -340, which becomes 20, and the node ends at 370, the same direction as 10. One shift is
    // enough while the two angles are at most 540 apart.
    float d = dst - *start;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    *diff = d;
}
}  // namespace

// The axes are handled separately and may turn in opposite directions.
void CCRotateTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (!target) return;
    shortTurn(target->getRotationX(), m_fDstAngleX, &m_fStartAngleX, &m_fDiffAngleX);
    shortTurn(target->getRotationY(), m_fDstAngleY, &m_fStartAngleY, &m_fDiffAngleY);
}

// Starts from the reduced angle, so a node at 725 is set to 5 at progress 0: another number for
// the same direction.
void CCRotateTo::update(float time) {
    if (!m_pTarget) return;
    m_pTarget->setRotationX(m_fStartAngleX + m_fDiffAngleX * time);
    m_pTarget->setRotationY(m_fStartAngleY + m_fDiffAngleY * time);
}

CCObject* CCRotateTo::copyWithZone(CCZone* zone) {
    CCRotateTo* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCRotateTo(); });
    (void)copy->initWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY);
    return copy;
}

CCRotateBy* CCRotateBy::create(float duration, float deltaAngle) { return create(duration, deltaAngle, deltaAngle); }

CCRotateBy* CCRotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
    return finishCreate(new CCRotateBy(),
                        [&](CCRotateBy* a) { return a->initWithDuration(duration, deltaAngleX, deltaAngleY); });
}

bool CCRotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
    m_fAngleX = deltaAngleX;
    m_fAngleY = deltaAngleY;
    return CCActionInterval::initWithDuration(duration);
}

// Unlike CCRotateTo, this keeps the start angle as it is and does not shorten the turn: a delta of
// 720 makes two full turns.
void CCRotateBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (!target) return;
    m_fStartAngleX = target->getRotationX();
    m_fStartAngleY = target->getRotationY();
}

void CCRotateBy::update(float time) {
    if (!m_pTarget) return;
    m_pTarget->setRotationX(m_fStartAngleX + m_fAngleX * time);
    m_pTarget->setRotationY(m_fStartAngleY + m_fAngleY * time);
}

CCActionInterval* CCRotateBy::reverse() { return CCRotateBy::create(m_fDuration, -m_fAngleX, -m_fAngleY); }

CCObject* CCRotateBy::copyWithZone(CCZone* zone) {
    CCRotateBy* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCRotateBy(); });
    (void)copy->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
    return copy;
}

// --- CCScaleTo / CCScaleBy --------------------------------------------------------------------------------

CCScaleTo* CCScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY) {
    return finishCreate(new CCScaleTo(), [&](CCScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    m_fEndScaleX = scaleX;
    m_fEndScaleY = scaleY;
    return CCActionInterval::initWithDuration(duration);
}

// The differences depend on the node's scale at the start, so they are worked out anew for each
// run. From 1 to 3, progress 0.5 gives 2.
void CCScaleTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (!target) return;
    m_fStartScaleX = target->getScaleX();
    m_fStartScaleY = target->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float time) {
    if (!m_pTarget) return;
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * time);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * time);
}

CCObject* CCScaleTo::copyWithZone(CCZone* zone) {
    CCScaleTo* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCScaleTo(); });
    (void)copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    return copy;
}

CCScaleBy* CCScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

CCScaleBy* CCScaleBy::create(float duration, float scaleX, float scaleY) {
    return finishCreate(new CCScaleBy(), [&](CCScaleBy* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

// Here the end scales hold factors. The base call records the start scales but fills the deltas as
// if the factors were final scales, so they are replaced afterwards: start 2 with factor 3 gives a
// delta of 4 and ends at 6.
void CCScaleBy::startWithTarget(CCNode* target) {
    CCScaleTo::startWithTarget(target);
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse() {
    // The reverse divides by the factors: 2 becomes 0.5. Scaling to zero loses the old size, so no
    // factor could bring it back.
    if (m_fEndScaleX == 0 || m_fEndScaleY == 0) {
        CCLogError("CCScaleBy", "action %u scales by (%g, %g); a zero factor has no reverse", m_uID,
                   static_cast<double>(m_fEndScaleX), static_cast<double>(m_fEndScaleY));
        return nullptr;
    }
    return CCScaleBy::create(m_fDuration, 1.0f / m_fEndScaleX, 1.0f / m_fEndScaleY);
}

// Needs no init of its own because the factors sit in the fields that CCScaleTo copies.
CCObject* CCScaleBy::copyWithZone(CCZone* zone) {
    return copyAs<CCScaleTo>(this, zone, [] { return new CCScaleBy(); });
}

// --- fades ------------------------------------------------------------------------------------------------

CCFadeIn* CCFadeIn::create(float duration) {
    return finishCreate(new CCFadeIn(), [&](CCFadeIn* a) { return a->initWithDuration(duration); });
}

void CCFadeIn::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // The cast gives null for a null target and for a node without the colour and opacity
    // interface. Updates then do nothing, but the action still takes its full time.
    m_pRGBA = dynamic_cast<CCRGBAProtocol*>(target);
}

// Runs from 0 to 255 without regard to the present opacity: a node at 200 drops to 0 at the first
// step.
void CCFadeIn::update(float time) {
    if (m_pTarget && m_pRGBA) m_pRGBA->setOpacity(toByte(255.0f * time));
}

CCActionInterval* CCFadeIn::reverse() { return CCFadeOut::create(m_fDuration); }

CCObject* CCFadeIn::copyWithZone(CCZone* zone) {
    return copyAs<CCActionInterval>(this, zone, [] { return new CCFadeIn(); });
}

CCFadeOut* CCFadeOut::create(float duration) {
    return finishCreate(new CCFadeOut(), [&](CCFadeOut* a) { return a->initWithDuration(duration); });
}

void CCFadeOut::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pRGBA = dynamic_cast<CCRGBAProtocol*>(target);
}

// The mirror of the fade in: it begins at 255, so a half-transparent node becomes opaque first.
void CCFadeOut::update(float time) {
    if (m_pTarget && m_pRGBA) m_pRGBA->setOpacity(toByte(255.0f * (1.0f - time)));
}

CCActionInterval* CCFadeOut::reverse() { return CCFadeIn::create(m_fDuration); }

CCObject* CCFadeOut::copyWithZone(CCZone* zone) {
    return copyAs<CCActionInterval>(this, zone, [] { return new CCFadeOut(); });
}

CCFadeTo* CCFadeTo::create(float duration, uint8_t opacity) {
    return finishCreate(new CCFadeTo(), [&](CCFadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool CCFadeTo::initWithDuration(float duration, uint8_t opacity) {
    m_toOpacity = opacity;
    return CCActionInterval::initWithDuration(duration);
}

void CCFadeTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pRGBA = dynamic_cast<CCRGBAProtocol*>(target);
    // Starts from the node's present opacity, which makes this the fade without a jump at the
    // beginning.
    if (m_pRGBA) m_fromOpacity = m_pRGBA->getOpacity();
}

void CCFadeTo::update(float time) {
    if (!m_pTarget || !m_pRGBA) return;
    // From 200 to 100, a progress of 0.25 gives 175. The arithmetic is done in float, where the
    // difference may be negative.
    m_pRGBA->setOpacity(toByte(m_fromOpacity + (static_cast<float>(m_toOpacity) - m_fromOpacity) * time));
}

CCObject* CCFadeTo::copyWithZone(CCZone* zone) {
    CCFadeTo* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCFadeTo(); });
    (void)copy->initWithDuration(m_fDuration, m_toOpacity);
    return copy;
}

// --- tints ------------------------------------------------------------------------------------------------

CCTintTo* CCTintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return finishCreate(new CCTintTo(),
                        [&](CCTintTo* a) { return a->initWithDuration(duration, red, green, blue); });
}

bool CCTintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    m_to = ccc3(red, green, blue);
    return CCActionInterval::initWithDuration(duration);
}

// Takes the colour at the start of the run, so a repeated tint begins at the colour that the
// previous run left.
void CCTintTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pRGBA = dynamic_cast<CCRGBAProtocol*>(target);
    if (m_pRGBA) m_from = m_pRGBA->getColor();
}

void CCTintTo::update(float time) {
    if (!m_pTarget || !m_pRGBA) return;
    // The three channels are blended independently; from 0 to 255 at progress 0.5, the result
    // 127.5 is cut to 127.
    auto channel = [time](uint8_t from, uint8_t to) {
        return toByte(from + (static_cast<float>(to) - from) * time);
    };
    m_pRGBA->setColor(ccc3(channel(m_from.r, m_to.r), channel(m_from.g, m_to.g), channel(m_from.b, m_to.b)));
}

CCObject* CCTintTo::copyWithZone(CCZone* zone) {
    CCTintTo* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCTintTo(); });
    (void)copy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    return copy;
}

CCTintBy* CCTintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return finishCreate(new CCTintBy(), [&](CCTintBy* a) {
        return a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    });
}

// The deltas are signed and wider than a colour channel, so they can darken as well as brighten,
// by up to the full range.
bool CCTintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    return CCActionInterval::initWithDuration(duration);
}

void CCTintBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pRGBA = dynamic_cast<CCRGBAProtocol*>(target);
    if (!m_pRGBA) return;
    const ccColor3B c = m_pRGBA->getColor();
    m_fromR = c.r;
    m_fromG = c.g;
    m_fromB = c.b;
}

void CCTintBy::update(float time) {
    if (!m_pTarget || !m_pRGBA) return;
    // The sum is limited when it is written: 200 plus a delta of 100 heads for 300, so the channel
    // reaches 255 early and stays there.
    auto channel = [time](int16_t from, int16_t delta) { return toByte(from + delta * time); };
    m_pRGBA->setColor(ccc3(channel(m_fromR, m_deltaR), channel(m_fromG, m_deltaG), channel(m_fromB, m_deltaB)));
}

// Negating an int16_t yields an int, hence the casts. Where a channel was cut off at a limit, the
// reverse does not lead back exactly: 200 plus 100 stops at 255, and minus 100 then gives 155.
CCActionInterval* CCTintBy::reverse() {
    return CCTintBy::create(m_fDuration, static_cast<int16_t>(-m_deltaR), static_cast<int16_t>(-m_deltaG),
                            static_cast<int16_t>(-m_deltaB));
}

CCObject* CCTintBy::copyWithZone(CCZone* zone) {
    CCTintBy* copy = copyAs<CCActionInterval>(this, zone, [] { return new CCTintBy(); });
    (void)copy->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
    return copy;
}
