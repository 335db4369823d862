#pragma once

#include "engine/async/Event.h"

#include <QThreadPool>

#include <deque>

namespace Engine {

/// Game time follows the time scale and stands still at scale 0; unscaled time does not.
enum class TimeBase { Game, Unscaled };

/// The frame loop and its clocks. Whoever drives it, a timer or a test, calls Step once a frame.
class MainLoop {
public:
    MainLoop();
    ~MainLoop();

    static MainLoop& Current();

    /// Runs one frame: the phases below, in their order.
    void Step(double seconds);

    Event<> OnFrameStart;
    Event<> OnFrame;
    // Waiting tasks resume here.
    Event<> OnAnimate;
    Event<> OnAfterFrame;
    Event<> OnFrameEnd;

    double Time(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? _time : _unscaledTime; }
    double DeltaTime(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? _delta : _unscaledDelta; }
    std::int64_t FrameCount() const { return _frame; }

    double TimeScale = 1;
    int TargetFrameRate = 60;

    /// Raised with true when the game is put aside, and with false when the player is back.
    Event<bool> OnPause;
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Asks whoever drives the loop to end the run.
    void RequestQuit() { OnQuitRequested.Raise(); }
    Event<> OnQuitRequested;

    /// Calls `poll` once a frame, from the next frame on, until it answers true.
    void Poll(std::function<bool()> poll);

    /// Runs `job` on the worker thread, then `done` on this one. Jobs run one at a time, in call order.
    void PostToWorker(std::function<void()> job, std::function<void()> done);
    /// Blocks until every posted job has run.
    void FinishWorkers();

private:
    struct Waiter {
        std::int64_t since;
        std::function<bool()> poll;
    };

    void ResumeWaiters();

    double _time = 0;
    double _unscaledTime = 0;
    double _delta = 0;
    double _unscaledDelta = 0;
    std::int64_t _frame = 0;
    bool _paused = false;
    std::vector<Waiter> _waiters;
    QObject _mainThread;
    std::deque<std::function<void()>> _jobCompletions;
    QThreadPool _worker;
};

} // namespace Engine
