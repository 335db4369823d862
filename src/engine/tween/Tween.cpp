/*
 * Plays sequences of motions against the main loop's clock. Play copies the tracks into a timeline
 * and hands it to the owner; the animator and the Tween handles hold only weak references. In each
 * animation phase the animator advances the active timelines, and Seek starts, writes and finishes
 * their tracks. A track that begins takes its property over from the other timelines.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace Detail {

class Timeline final : public Owned {
public:
    Timeline(std::vector<Track> tracks, double duration, TimeBase base)
        : _tracks(std::move(tracks)), _duration(duration), _base(base), _startTime(MainLoop::Current().Time(base)) {}

    void Advance();
    void Finish();
    void Yield(const Track& winner);

    std::vector<Action> completions;
    CompletionSource<> ended;
    // Passes left, with the current one included. Negative repeats for ever, and 0 ends like 1.
    int passes = 1;
    bool yoyo = false;

private:
    void Seek(double time);
    void OnEnded() override;

    std::vector<Track> _tracks;
    double _duration;
    TimeBase _base;
    double _startTime;
    bool _backwards = false;
    // Set by Finish, so that OnEnded leaves `ended` to it until the completions have run.
    bool _completing = false;
};

} // namespace Detail

namespace {

// Seconds by which a time may miss an end and still count as there, so that rounding does not cost
// another frame.
constexpr double TimeTolerance = 1e-6;

/// The timelines that are playing, oldest first.
class Animator {
public:
    Animator() {
        MainLoop::Current().OnAnimate.Subscribe(_owner, [this] {
            std::erase_if(_timelines, [](const auto& timeline) { return timeline.expired(); });
            ForEach([](Detail::Timeline& timeline) { Guarded([&] { timeline.Advance(); }); });
        });
    }

    void Add(std::weak_ptr<Detail::Timeline> timeline) { _timelines.push_back(std::move(timeline)); }

    void ForEach(const std::function<void(Detail::Timeline&)>& visit) {
        // A visit can run callbacks that add timelines and make the vector reallocate, so this
        // goes by index. The count is fixed first, which leaves new timelines for the next round.
        for (std::size_t index = 0, count = _timelines.size(); index < count; ++index) {
            if (const auto timeline = _timelines[index].lock(); timeline && timeline->IsActive()) {
                visit(*timeline);
            }
        }
    }

private:
    std::vector<std::weak_ptr<Detail::Timeline>> _timelines;
    Owner _owner;
};

} // namespace

void Detail::Timeline::Advance() {
    const double time = MainLoop::Current().Time(_base) - _startTime;
    if (time < _duration - TimeTolerance) {
        Seek(_backwards ? _duration - time : time);
    } else if (passes == 0 || passes == 1) {
        Finish();
    } else {
        Seek(_backwards ? 0 : _duration);
        passes -= passes > 0;
        _backwards = yoyo && !_backwards;
        // Moves on by the length rather than to the present, so the overshoot counts: a 1 s pass
        // ended at 1.05 s puts the next one 0.05 s in.
        _startTime += _duration;
        for (Track& track : _tracks) {
            // The writers are kept, so later passes reuse the starting values read in the first.
            track.finished = false;
        }
    }
}

void Detail::Timeline::Finish() {
    Seek(_backwards ? 0 : _duration);
    // A callback run by Seek may have ended the timeline, and then it does not complete.
    if (!IsActive()) {
        return;
    }
    _completing = true;
    // Ends before the completions run. Handles then find no active timeline, so OnComplete cannot
    // extend the list during the loop.
    End();
    for (const Action& completion : completions) {
        Guarded(completion);
    }
    ended.SetResult();
}

void Detail::Timeline::Seek(double time) {
    for (Track& track : _tracks) {
        const Motion& motion = track.motion;
        // A callback may have ended the tween, or its owner.
        if (!IsActive() || track.finished || (time < track.start && !track.write)) {
            continue;
        }
        if (!track.write) {
            track.write = motion.begin();
            if (motion.target) {
                AppState<Animator>().ForEach([&](Timeline& other) {
                    if (&other != this) {
                        other.Yield(track);
                    }
                });
            }
        }
        // On a later forward pass a track already has its writer but must still wait for its
        // start. Backwards it goes on, to be written once more at progress 0.
        if (time < track.start && !_backwards) {
            continue;
        }
        const bool atEnd = time >= track.start + motion.seconds - TimeTolerance;
        track.finished = _backwards ? time <= track.start : atEnd;
        // With start 1 and length 2, time 2 gives 0.5. Going forwards, a motion of no length is at
        // its end once reached, so the division is skipped.
        track.write(atEnd ? 1 : Evaluate(motion.ease, std::max(0.0, (time - track.start) / motion.seconds)));
    }
}

void Detail::Timeline::Yield(const Track& winner) {
    for (Track& track : _tracks) {
        // Only tracks that have begun give way. One still to come will take the property over when
        // its turn arrives.
        if (track.write && track.motion.target == winner.motion.target &&
            track.motion.property == winner.motion.property) {
            track.finished = true;
        }
    }
}

void Detail::Timeline::OnEnded() {
    if (!_completing) {
        ended.SetResult();
    }
}

std::shared_ptr<Detail::Timeline> Tween::Playing() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsActive() ? timeline : nullptr;
}

bool Tween::IsActive() const {
    return Playing() != nullptr;
}

void Tween::Kill() const {
    if (const auto timeline = Playing()) {
        timeline->End();
    }
}

void Tween::Finish() const {
    if (const auto timeline = Playing()) {
        timeline->Finish();
    }
}

Tween Tween::OnComplete(Action action) const {
    if (const auto timeline = Playing(); timeline && action) {
        timeline->completions.push_back(std::move(action));
    }
    return *this;
}

Tween Tween::Loop(int count, bool yoyo) const {
    if (const auto timeline = Playing()) {
        timeline->passes = count;
        timeline->yoyo = yoyo;
    }
    return *this;
}

Future<> Tween::Ended() const {
    const auto timeline = Playing();
    return timeline ? timeline->ended.GetFuture() : Ready();
}

Sequence& Sequence::Append(Motion motion) {
    // Join starts at this point: after motions of 1 s and 2 s are appended, a joined one starts at
    // 1 s.
    _lastStart = _duration;
    return Join(std::move(motion));
}

Sequence& Sequence::Insert(double atSeconds, Motion motion) {
    // A length that is none would never end, and would spoil the values on the way.
    if (std::isnan(motion.seconds)) {
        motion.seconds = 0;
    }
    _duration = std::max(_duration, atSeconds + motion.seconds);
    _tracks.push_back({atSeconds, std::move(motion)});
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // A motion joined after a pause starts with the pause, not after it.
    _lastStart = _duration;
    _duration += std::isnan(seconds) ? 0 : seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // A motion of no length whose writer runs the action and ignores the progress.
    return Append({.begin = [action]() -> Motion::Writer { return [action](double) { Guarded(action); }; }});
}

Tween Sequence::Play(Owner& owner, TimeBase base) const {
    const auto timeline = std::make_shared<Detail::Timeline>(_tracks, _duration, base);
    owner.Adopt(timeline);
    AppState<Animator>().Add(timeline);
    return Tween(timeline);
}

} // namespace Engine
