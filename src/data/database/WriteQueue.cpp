/*
 * Orders asynchronous writes by key. Write and Barrier put an entry in the waiting list, Pump
 * moves entries from its front to the running map, and Go runs one, settles its callers and pumps
 * again. Entry numbers grow with each Add, which lets AfterWrites tell earlier writes from later
 * ones.
 */
#include "data/database/WriteQueue.h"

#include "engine/async/EndOfFrame.h"
#include "engine/async/Wait.h"

namespace Data {
namespace {

/// Picks the waiting write of a key, of which there is at most one: a barrier's key is a prefix.
auto WriteOf(const QString& key) {
    return [&key](const auto& entry) { return !entry.isBarrier && entry.key == key; };
}

} // namespace

WriteQueue::~WriteQueue() {
    _owner.EndAll();
    // The list is emptied before the first cancel, so whatever a cancel sets off finds nothing
    // waiting.
    for (const Entry& entry : std::exchange(_waiting, {})) {
        for (const auto& result : entry.results) {
            result.Cancel();
        }
    }
}

Engine::Future<bool> WriteQueue::Write(const QString& key, Run run) {
    // The search runs from the newest entry and stops at a barrier over the key. With "a/1" and
    // then the barrier "a/" waiting, a new "a/1" is queued behind the barrier; put in the old
    // entry's place, it would run before the delete.
    for (auto entry = _waiting.rbegin(); entry != _waiting.rend(); ++entry) {
        if (entry->isBarrier && key.startsWith(entry->key)) {
            break;
        }
        if (WriteOf(key)(*entry)) {
            // The entry keeps its place, number and callers, so those who wait for the older text
            // get this write's result.
            entry->run = std::move(run);
            return entry->results.front().GetFuture();
        }
    }
    return Add({.key = key, .run = std::move(run)});
}

Engine::Future<bool> WriteQueue::Barrier(const QString& prefix, Run run) {
    return Add({.key = prefix, .run = std::move(run), .isBarrier = true});
}

Engine::Future<bool> WriteQueue::Add(Entry entry) {
    const Engine::CompletionSource<bool> result;
    entry.results = {result};
    entry.number = ++_written;
    _waiting.push_back(std::move(entry));
    Pump();
    if (!_waiting.empty() && _patience == Patience::UntilTheFrameEnds && !_startingAtFrameEnd) {
        _startingAtFrameEnd = true;
        _owner.Start(StartAllAtFrameEnd());
    }
    return result.GetFuture();
}

bool WriteQueue::IsWaiting(const QString& key) const {
    return std::ranges::any_of(_waiting, WriteOf(key));
}

Engine::Task<> WriteQueue::AfterWrites(std::function<bool(const QString&)> covers, Until until) {
    // Writes added after this call have higher numbers and are not waited for. A replaced text
    // keeps its entry's number and so still counts.
    const std::uint64_t last = _written;
    co_await Engine::WaitUntil([this, covers, last, until] {
        const bool waits = std::ranges::any_of(_waiting, [&](const Entry& entry) {
            return entry.number <= last && (entry.isBarrier || covers(entry.key));
        });
        const bool runs = until == Until::Ended && std::ranges::any_of(_running, [&](const auto& running) {
                              return running.first <= last && covers(running.second);
                          });
        return !waits && !runs;
    });
}

/// The same key, or one below a barrier, waits for what runs; a barrier waits for everything below it.
bool WriteQueue::Blocks(const Entry& entry) const {
    return std::ranges::any_of(_running, [&](const auto& running) {
        const QString& key = running.second;
        return entry.isBarrier ? key.startsWith(entry.key) : key == entry.key;
    });
}

void WriteQueue::Pump(bool evenBehindItsKey) {
    // Should a started write end at once, its own call of Pump returns here, and the loop below
    // goes on with what it freed.
    if (std::exchange(_pumping, true)) {
        return;
    }
    // Only the front is tested, so a blocked entry holds back all behind it: while "a" runs, a
    // waiting "a" also delays a "b" after it.
    while (!_waiting.empty() && (evenBehindItsKey || !Blocks(_waiting.front()))) {
        Entry entry = std::move(_waiting.front());
        _waiting.pop_front();
        _running[entry.number] = entry.key;
        _owner.Start(Go(std::move(entry)));
    }
    _pumping = false;
}

Engine::Task<> WriteQueue::Go(Entry entry) {
    std::vector<Engine::CompletionSource<bool>> results = std::move(entry.results);
    // Should the queue end first, nobody waits for ever.
    const auto cancel = qScopeGuard([&] {
        for (const auto& result : results) {
            result.Cancel();
        }
    });
    std::optional<bool> saved;
    std::exception_ptr error;
    try {
        saved = co_await entry.run();
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    // This comes before Pump, or the ended write would still block its own key.
    _running.erase(entry.number);
    if (!saved && !error) {
        const auto newer = std::ranges::find_if(_waiting, WriteOf(entry.key));
        if (newer == _waiting.end()) {
            saved = false;
        } else {
            newer->results.insert(newer->results.end(), results.begin(), results.end());
            // The newer entry settles these callers now; left in the list, they would be cancelled
            // by the guard.
            results.clear();
        }
    }
    Pump();
    for (const auto& result : std::exchange(results, {})) {
        error ? result.SetError(error) : result.SetResult(*saved);
    }
}

Engine::Task<> WriteQueue::StartAllAtFrameEnd() {
    co_await Engine::EndOfFrame();
    // Reset before pumping, so that a write left waiting later can ask for another frame end.
    _startingAtFrameEnd = false;
    Pump(true);
}

} // namespace Data
