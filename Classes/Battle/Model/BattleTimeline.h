#pragma once
// The battle's one clock for waits tied to animations and for fixed delays: callbacks due after a number
// of frames (1/30 s each), fed by whoever drives the battle (the layer's animations, or a test's frame
// counts). Callbacks due on the same frame run in the order they were scheduled; one scheduled from a
// callback runs no earlier than the next frame.

#include <cstdint>
#include <functional>
#include <vector>

class BattleTimeline {
public:
    static constexpr float kFramesPerSecond = 30.f;

    // The number of whole frames a wait of that many seconds lasts (rounded up, at least 0).
    static int framesFor(float seconds);

    void after(int frames, std::function<void()> callback);
    void afterSeconds(float seconds, std::function<void()> callback) { after(framesFor(seconds), std::move(callback)); }

    // Moves the clock on and runs what fell due.
    void advance(int frames = 1);

    std::int64_t now() const { return m_now; }
    // Callbacks are numbered in the order they were scheduled: the number the next one gets, and the
    // smallest number still waiting (the next one's when nothing waits).
    std::uint64_t nextNumber() const { return m_nextOrder; }
    std::uint64_t oldestWaiting() const;
    bool idle() const { return m_pending.empty(); }
    void clear() { m_pending.clear(); }

private:
    struct Pending {
        std::int64_t due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    std::vector<Pending> m_pending;
    std::int64_t m_now = 0;
    std::uint64_t m_nextOrder = 0;
};
