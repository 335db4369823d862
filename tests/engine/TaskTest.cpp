/*
 * Checks the coroutine tasks, the owners that end them, and the futures, timeouts, worker jobs and
 * events built around them. Starting a task through an Owner runs it at once up to its first wait;
 * after that it moves on as the driver steps or Await runs the loop. Many cases destroy an owner
 * or event from inside its own callback.
 */
#include "tests/support/EngineTest.h"

#include <QScopeGuard>
#include <QThread>

using namespace Engine;

namespace {

using TaskTest = Tests::EngineTest;

// With 0 seconds it finishes without suspending; a negative value throws only after the delay.
Task<int> Answer(int value, double seconds) {
    if (seconds > 0) {
        co_await Delay(seconds);
    }
    if (value < 0) {
        throw Error("negative");
    }
    co_return value;
}

Task<> Tick(QString* trace) {
    // Runs when the coroutine is destroyed, the only way out of the endless loop, so "end" proves
    // that its locals were cleaned up.
    const auto cleanUp = qScopeGuard([trace] { *trace += "end"; });
    for (;;) {
        *trace += QString::number(co_await Answer(1, 0));
        co_await NextFrame();
    }
}

// Destroys the owner of the task that awaits it, either inside Start itself or on a later frame.
// The caller must then never resume, so wentOn stays false.
Task<> EndOwner(std::unique_ptr<Owner>* victim, bool waitFirst) {
    if (waitFirst) {
        co_await NextFrame();
    }
    victim->reset();
}

Task<> EndOwnerAndGoOn(std::unique_ptr<Owner>* victim, bool waitFirst, bool* wentOn) {
    co_await EndOwner(victim, waitFirst);
    *wentOn = true;
}

TEST_F(TaskTest, RunsAtOnceAndEndsWithItsOwner) {
    QString trace;
    const auto future = owner.Start(Tick(&trace));
    EXPECT_EQ(trace, "1");
    driver.Step(2);
    owner.EndAll();
    driver.Step(2);
    // One "1" at the start and one for each of two frames; the frames after EndAll add nothing.
    EXPECT_EQ(trace, "111end");
    EXPECT_THROW(future.Result(), Cancelled);
}

TEST_F(TaskTest, StopsWhenItDestroysItsOwnOwner) {
    for (const bool waitFirst : {false, true}) {
        auto victim = std::make_unique<Owner>();
        bool wentOn = false;
        victim->Start(EndOwnerAndGoOn(&victim, waitFirst, &wentOn));
        driver.Step(3);
        EXPECT_FALSE(victim);
        EXPECT_FALSE(wentOn);
    }
}

TEST_F(TaskTest, DelaysFollowTheirOwnClock) {
    // At half speed the scaled delay needs twelve steps where the unscaled one needs six.
    runtime->Loop().TimeScale = 0.5;
    const auto scaled = owner.Start(Delay(0.1));
    const auto unscaled = owner.Start(Delay(0.1, TimeBase::Unscaled));
    driver.Step(5);
    EXPECT_FALSE(unscaled.IsDone());
    driver.Step(1);
    EXPECT_TRUE(unscaled.IsDone());
    driver.Step(5);
    EXPECT_FALSE(scaled.IsDone());
    driver.Step(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, TimeOutEndsATaskButNotTheWorkBehindAFuture) {
    EXPECT_EQ(Await(WithTimeout(Answer(7, 1), 2)), 7);
    QString trace;
    EXPECT_THROW(Await(WithTimeout(Tick(&trace), 0.1)), TimedOut);
    EXPECT_TRUE(trace.endsWith("end"));

    // Here the limit covers only the wait: the owner keeps the task running, and it still delivers
    // 8.
    const auto slow = owner.Start(Answer(8, 3));
    EXPECT_THROW(Await(WithTimeout(slow, 1)), TimedOut);
    EXPECT_EQ(Await(slow), 8);
}

TEST_F(TaskTest, WhenAllRunsSideBySideAndKeepsTheOrder) {
    std::vector<Task<int>> tasks;
    // The slower task comes first, so results in order of completion would be 2, 1. Side by side
    // they take 2 seconds, not 3.
    tasks.push_back(Answer(1, 2));
    tasks.push_back(Answer(2, 1));
    EXPECT_THAT(Await(WhenAll(std::move(tasks))), testing::ElementsAre(1, 2));
    EXPECT_NEAR(runtime->Loop().Time(), 2, 0.02);
}

TEST_F(TaskTest, AnErrorReachesItsWaiterOrElseTheLog) {
    EXPECT_THROW(Await(AsTask(owner.Start(Answer(-1, 1)))), Error);
    EXPECT_TRUE(log.Errors().isEmpty());
    // Nobody holds this future, so the error goes to the log.
    owner.Start(Answer(-1, 0));
    EXPECT_TRUE(log.Contains("negative"));
}

TEST_F(TaskTest, WorkerJobsRunInOrderOffTheMainThread) {
    const auto order = std::make_shared<std::vector<int>>();
    for (int job = 0; job < 20; ++job) {
        // The vector has no lock: this relies on jobs running one after another, and on the job
        // awaited below being the last in line.
        OnWorker([order, job] { order->push_back(job); });
    }
    EXPECT_NE(Await(OnWorker([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_EQ(order->size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(*order));
    EXPECT_THROW(Await(OnWorker([] { throw Error("disk"); })), Error);
}

TEST_F(TaskTest, HandlersMayChangeTheEventDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    auto second = std::make_unique<Owner>();
    QString trace;
    // During the first raise this ends the second subscription before its turn and adds one that
    // must wait for the next raise. The second raise then adds "2", destroys the event, and never
    // gets to "late".
    const Handle first = event->Subscribe(owner, [&] {
        second.reset();
        event->Subscribe(owner, [&] { event.reset(); });
    });
    event->Subscribe(*second, [&] { trace += "gone"; });
    event->Subscribe(owner, [&](int value) { trace += QString::number(value); });

    event->Raise(1);
    first.Cancel();
    ASSERT_TRUE(event);
    event->Subscribe(owner, [&] { trace += "late"; });
    event->Raise(2);
    EXPECT_EQ(trace, "12");
    EXPECT_TRUE(owner.IsIdle());
}

TEST_F(TaskTest, ASubscriptionEndsWhenItsHandlerDestroysItsOwnOwner) {
    Event<> event;
    auto victim = std::make_unique<Owner>();
    int heard = 0;
    event.Subscribe(*victim, [&] {
        // The handler finishes even though its owner is gone, but neither the other handler nor a
        // second raise is heard: 1, not 11 or 2.
        victim.reset();
        ++heard;
    });
    event.Subscribe(*victim, [&] { heard += 10; });
    event.Raise();
    event.Raise();
    EXPECT_FALSE(victim);
    EXPECT_EQ(heard, 1);
}

} // namespace
