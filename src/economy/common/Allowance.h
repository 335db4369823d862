#pragma once

#include "engine/time/DateTime.h"

#include <algorithm>

namespace Economy {

/// Something that grows by one each interval, up to a cap: the energy, and the ads that may be watched.
struct Allowance {
    int count;
    /// The moment from which the next one is counted.
    Engine::DateTime stamp;

    /// What it has become by `now`. The part of an interval that has passed is kept, except at the cap.
    Allowance RefilledAt(Engine::DateTime now, Engine::TimeSpan interval, int cap) const {
        if (count >= cap) {
            return {count, now};
        }
        const std::int64_t due = interval.count() > 0 ? (now - stamp) / interval : 0;
        const int added = static_cast<int>(std::clamp<std::int64_t>(due, 0, cap - count));
        return {count + added, count + added < cap ? stamp + added * interval : now};
    }
};

} // namespace Economy
