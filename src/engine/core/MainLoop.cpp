/*
 * Advances both clocks and raises the phases of a frame, with the waiting polls between OnFrame
 * and OnAnimate. Jobs go to a single worker thread, while their completions wait in a queue on the
 * loop's own thread. Qt's event loop runs those completions, not Step.
 */
#include "engine/core/MainLoop.h"

#include "engine/async/OutsideWork.h"
#include "engine/core/Runtime.h"

namespace Engine {

MainLoop::MainLoop() {
    _worker.setMaxThreadCount(1);
}

MainLoop::~MainLoop() = default;

MainLoop& MainLoop::Current() {
    return Runtime::Current().Loop();
}

void MainLoop::Step(double seconds) {
    ++_frame;
    _unscaledDelta = seconds;
    _delta = seconds * TimeScale;
    _unscaledTime += _unscaledDelta;
    _time += _delta;

    OnFrameStart.Raise();
    OnFrame.Raise();
    ResumeWaiters();
    OnAnimate.Raise();
    OnAfterFrame.Raise();
    OnFrameEnd.Raise();
}

void MainLoop::SetPaused(bool paused) {
    // Setting the same state again raises nothing.
    if (std::exchange(_paused, paused) != paused) {
        OnPause.Raise(paused);
    }
}

void MainLoop::Poll(std::function<bool()> poll) {
    _waiters.push_back({_frame, std::move(poll)});
}

void MainLoop::ResumeWaiters() {
    // A poll may call Poll itself. Its new waiter lands in the emptied list and is appended
    // afterwards, so the list being walked never changes underfoot.
    auto waiting = std::exchange(_waiters, {});
    // A waiter added during frame 7 is first asked in frame 8.
    std::erase_if(waiting, [this](Waiter& waiter) { return waiter.since < _frame && waiter.poll(); });
    std::ranges::move(_waiters, std::back_inserter(waiting));
    _waiters = std::move(waiting);
}

void MainLoop::PostToWorker(std::function<void()> job, std::function<void()> done) {
    // The completion stays on this thread, so that what it holds is never released on the worker.
    _jobCompletions.emplace_back([done = std::move(done), work = std::make_shared<OutsideWork>()] { done(); });
    _worker.start([this, job = std::move(job)] {
        job();
        const auto complete = [this] {
            // One worker and queued delivery keep completions in posting order, so the front one
            // belongs to this job. It leaves the queue before it runs.
            const auto completion = std::move(_jobCompletions.front());
            _jobCompletions.pop_front();
            Guarded(completion);
        };
        QMetaObject::invokeMethod(&_mainThread, complete, Qt::QueuedConnection);
    });
}

void MainLoop::FinishWorkers() {
    _worker.waitForDone();
}

} // namespace Engine
