#include "data/sync/SyncRegistry.h"

#include "data/storage/LocalFileHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <QScopeGuard>

namespace Data {
namespace {

using Engine::Future;
using Engine::Task;
namespace Log = Engine::Log;

struct KeyList {
    QStringList keys;
    RECORD_FIELDS(keys)
};

struct Queue {
    Future<> last = Engine::Ready();
    Engine::Owner owner;
};

/// Loads the keys once the operation before has had its turn. What `use` starts on the file is in line before the
/// next operation's load, so it need not be waited for.
template <class Use, class T = std::invoke_result_t<Use, QStringList>>
Task<T> TakeTurn(Future<> previous, Engine::CompletionSource<> turn, Use use) {
    co_await previous;
    const auto stored = co_await LocalFileHelper::LoadFromSecureJsonAsync<KeyList>(SyncRegistry::FILE_NAME);
    const auto pass = qScopeGuard([&] { turn.SetResult(); });
    co_return use(stored.value_or(KeyList()).keys);
}

template <class Use>
auto WithKeys(Use use) {
    Queue& queue = Engine::AppState<Queue>();
    const Engine::CompletionSource<> turn;
    return queue.owner.Start(TakeTurn(std::exchange(queue.last, turn.GetFuture()), turn, std::move(use)));
}

void Save(const QStringList& keys) {
    for (const QString& key : keys) {
        Log::Info("[SyncRegistry] Save called path: {0}", key);
    }
    Log::Info("[SyncRegistry] Save called. Count: {0}", keys.size());
    LocalFileHelper::SaveToSecureJsonAsync(SyncRegistry::FILE_NAME, KeyList{keys});
}

} // namespace

Future<> SyncRegistry::Register(const QStringList& keys) {
    return WithKeys([keys](const QStringList& stored) {
        QStringList all = stored + keys;
        all.removeDuplicates();
        if (all != stored) {
            Save(all);
        }
    });
}

Future<QStringList> SyncRegistry::GetAll() {
    return WithKeys([](QStringList stored) {
        Log::Info("[SyncRegistry] GetAll called. Count: {0}", stored.size());
        return stored;
    });
}

Future<bool> SyncRegistry::Contains(const QString& key) {
    return WithKeys([key](const QStringList& stored) { return stored.contains(key); });
}

Future<> SyncRegistry::Remove(const QStringList& keys) {
    return WithKeys([keys](QStringList stored) {
        const auto removed = stored.removeIf([&](const QString& key) { return keys.contains(key); });
        if (stored.isEmpty()) {
            LocalFileHelper::DeleteFileAsync(FILE_NAME);
        } else if (removed > 0) {
            Save(stored);
        }
    });
}

Future<> SyncRegistry::Clear() {
    return WithKeys([](const QStringList&) { LocalFileHelper::DeleteFileAsync(FILE_NAME); });
}

} // namespace Data
