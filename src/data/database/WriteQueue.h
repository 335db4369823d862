#pragma once

#include "engine/async/Owner.h"
#include "engine/async/Task.h"

#include <deque>
#include <map>

namespace Data {

/// Writes of records on their way out, by key. A write starts once the last write of its key has ended and the writes
/// ahead of it have started, so the keys keep their order. Only the latest record of a key has to arrive: a write of a
/// key that is still waiting takes the place of the one before it, which then reports the newer write's result. So a
/// record that is changed a thousand times a frame is written once or twice, and what waits is one text a key.
class WriteQueue {
public:
    /// One write. Nothing asks to be followed by the key's waiting write, whose result then counts for this one too.
    using Run = std::function<Engine::Task<std::optional<bool>>()>;

    /// How long a write may wait for the last one of its key.
    enum class Patience {
        /// Until it has ended.
        UntilItEnds,
        /// At most until the end of the frame: for a queue that leads to one thread, which keeps the order itself.
        UntilTheFrameEnds,
    };

    explicit WriteQueue(Patience patience = Patience::UntilItEnds) : _patience(patience) {}
    ~WriteQueue();
    Q_DISABLE_COPY_MOVE(WriteQueue)

    Engine::Future<bool> Write(const QString& key, Run run);
    /// Runs `run`, a delete or a move of what lies below `prefix`, in its turn: the writes of those keys that were
    /// started before it go first, and those that come after it are not taken in place of earlier ones.
    Engine::Future<bool> Barrier(const QString& prefix, Run run);

    /// Whether a newer write of the key waits, so that another try of the one under way is not needed.
    bool IsWaiting(const QString& key) const;
    /// The writes that have not started. At most one a key.
    int WaitingCount() const { return static_cast<int>(_waiting.size()); }
    enum class Until { Started, Ended };
    /// Done when the writes of the keys that `covers` picks, started so far, have all started or ended. A read waits
    /// for it, so that it sees them.
    Engine::Task<> AfterWrites(std::function<bool(const QString&)> covers, Until until);

private:
    struct Entry {
        /// A barrier's prefix.
        QString key;
        Run run;
        /// Of this write and of those it took the place of.
        std::vector<Engine::CompletionSource<bool>> results;
        std::uint64_t number = 0;
        bool isBarrier = false;
    };

    Engine::Future<bool> Add(Entry entry);
    bool Blocks(const Entry& entry) const;

    void Pump(bool evenBehindItsKey = false);
    Engine::Task<> Go(Entry entry);
    Engine::Task<> StartAllAtFrameEnd();

    Patience _patience;
    std::deque<Entry> _waiting;
    /// By number.
    std::map<std::uint64_t, QString> _running;
    std::uint64_t _written = 0;
    bool _pumping = false;
    bool _startingAtFrameEnd = false;
    Engine::Owner _owner;
};

} // namespace Data
