#include "BattleTimeline.h"

#include <algorithm>
#include <cmath>

int BattleTimeline::framesFor(float seconds) {
    if (!(seconds > 0.f)) return 0;
    // A hair below a whole frame count is that count: 0.2333 s is 7 frames, not 8.
    return static_cast<int>(std::ceil(seconds * kFramesPerSecond - 0.01f));
}

void BattleTimeline::after(int frames, std::function<void()> callback) {
    if (!callback) return;
    m_pending.push_back({m_now + std::max(frames, 0), m_nextOrder++, std::move(callback)});
}

std::uint64_t BattleTimeline::oldestWaiting() const {
    std::uint64_t oldest = m_nextOrder;
    for (const Pending& p : m_pending) oldest = std::min(oldest, p.order);
    return oldest;
}

void BattleTimeline::advance(int frames) {
    for (int f = 0; f < frames; ++f) {
        ++m_now;
        // Take out what is due now; anything those callbacks schedule waits for a later frame.
        std::vector<Pending> due;
        auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                           [this](const Pending& p) { return p.due > m_now; });
        std::move(split, m_pending.end(), std::back_inserter(due));
        m_pending.erase(split, m_pending.end());
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
        for (auto& p : due) p.callback();
    }
}
