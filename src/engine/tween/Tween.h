#pragma once

#include "engine/async/Future.h"
#include "engine/core/MainLoop.h"
#include "engine/tween/Motion.h"

namespace Engine {

namespace Detail {

struct Track {
    double start;
    Motion motion;
    Motion::Writer write;
    bool finished = false;
};

class Timeline;

} // namespace Detail

/// A playing motion or sequence. An empty or finished tween ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Finish() const;

    Tween OnComplete(Action action) const;
    /// Plays `count` times in all, or for ever when it is negative; with `yoyo` every second pass runs backwards.
    Tween Loop(int count, bool yoyo = false) const;
    /// Done when the tween is over, be it completed or killed.
    Future<> Ended() const;

private:
    std::shared_ptr<Detail::Timeline> Playing() const;

    std::weak_ptr<Detail::Timeline> _timeline;
};

/// Motions, pauses and callbacks along one timeline.
class Sequence {
public:
    Sequence& Append(Motion motion);
    /// Starts together with what was appended last.
    Sequence& Join(Motion motion) { return Insert(_lastStart, std::move(motion)); }
    Sequence& Insert(double atSeconds, Motion motion);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(Action action);

    /// The first step is taken in the loop's next animation phase.
    Tween Play(Owner& owner, TimeBase base = TimeBase::Game) const;

private:
    std::vector<Detail::Track> _tracks;
    double _lastStart = 0;
    double _duration = 0;
};

inline Tween Play(Owner& owner, Motion motion, TimeBase base = TimeBase::Game) {
    return Sequence().Append(std::move(motion)).Play(owner, base);
}

} // namespace Engine
