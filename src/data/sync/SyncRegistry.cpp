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

/// Starts the keys that are kept for a user who is not the current one: "users/<id>/<data key>".
const QString ParkedPrefix = "users/";

struct KeyList {
    QStringList keys;

    RECORD_FIELDS(keys)
};

struct State {
    KeyList list;
    Future<> lastTurn = Engine::Ready();
    /// The last write or deletion of the file.
    Future<> lastChange = Engine::Ready();
    Engine::Owner owner;
};

State& Current() {
    return Engine::AppState<State>();
}

/// A failed change is logged where it fails, and leaves the file as it was.
template <class T>
Task<> Landed(Future<T> change) {
    try {
        co_await change;
    } catch (const Engine::Cancelled&) {
        throw;
    } catch (const std::exception&) {
    }
}

/// Gives the next operation its turn, and the change of the file that this one has started.
Future<> Pass(const Engine::CompletionSource<>& turn) {
    const Future<> changed = Current().lastChange;
    turn.SetResult();
    return changed;
}

/// Loads the keys once the operation before has had its turn. What `use` starts on the file is in line before the
/// next operation's load, so the turn passes at once; but the operation is done only when the file is, so that a key
/// is known to be registered, for the next run too, when its registration is done.
template <class Use, class T = std::invoke_result_t<Use, QStringList&>>
Task<T> TakeTurn(Future<> previous, Engine::CompletionSource<> turn, Use use) {
    const auto pass = qScopeGuard([&] { turn.SetResult(); });
    co_await previous;
    const auto stored = co_await LocalFileHelper::LoadFromSecureJsonAsync<KeyList>(SyncRegistry::FILE_NAME);
    Current().list = stored.value_or(KeyList());
    if constexpr (std::is_void_v<T>) {
        use(Current().list.keys);
        co_await Pass(turn);
    } else {
        T result = use(Current().list.keys);
        co_await Pass(turn);
        co_return result;
    }
}

template <class T>
void Change(Future<T> change) {
    Current().lastChange = Current().owner.Start(Landed(std::move(change)));
}

void Delete() {
    Change(LocalFileHelper::DeleteFileAsync(SyncRegistry::FILE_NAME));
}

template <class Use>
auto WithKeys(Use use) {
    State& state = Current();
    const Engine::CompletionSource<> turn;
    return state.owner.Start(TakeTurn(std::exchange(state.lastTurn, turn.GetFuture()), turn, std::move(use)));
}

void SaveIfChanged(QStringList& stored, QStringList keys) {
    keys.removeDuplicates();
    if (keys != stored) {
        stored = std::move(keys);
        SyncRegistry::Save();
    }
}

QStringList WithoutParked(QStringList keys) {
    keys.removeIf([](const QString& key) { return key.startsWith(ParkedPrefix); });
    return keys;
}

} // namespace

Future<> SyncRegistry::EnsureLoaded() {
    return WithKeys([](const QStringList&) {});
}

void SyncRegistry::Save() {
    const KeyList& list = Current().list;
    for (const QString& key : list.keys) {
        Log::Info("[SyncRegistry] Save called path: {0}", key);
    }
    Log::Info("[SyncRegistry] Save called. Count: {0}", list.keys.size());
    Change(LocalFileHelper::SaveToSecureJsonAsync(FILE_NAME, list));
}

Future<> SyncRegistry::Register(const QStringList& keys) {
    return WithKeys([keys](QStringList& stored) { SaveIfChanged(stored, stored + keys); });
}

Future<QStringList> SyncRegistry::GetAll() {
    return WithKeys([](const QStringList& stored) {
        const QStringList keys = WithoutParked(stored);
        Log::Info("[SyncRegistry] GetAll called. Count: {0}", keys.size());
        return keys;
    });
}

Future<bool> SyncRegistry::Contains(const QString& key) {
    return WithKeys([key](const QStringList& stored) { return stored.contains(key); });
}

Future<> SyncRegistry::Remove(const QStringList& keys) {
    return WithKeys([keys](QStringList& stored) {
        const auto removed = stored.removeIf([&](const QString& key) { return keys.contains(key); });
        if (stored.isEmpty()) {
            Delete();
        } else if (removed > 0) {
            Save();
        }
    });
}

Future<> SyncRegistry::Clear() {
    return WithKeys([](const QStringList&) { Delete(); });
}

Future<> SyncRegistry::SwitchUser(const QString& previousUserID, const QString& nextUserID, bool recordsMove) {
    // Else another account's keys would make the next one's own older copies look newer than its server's records,
    // which they would then replace.
    const bool keep = recordsMove || previousUserID.isEmpty();
    return WithKeys([=, returning = ParkedPrefix + nextUserID + '/'](QStringList& stored) {
        QStringList keys;
        for (const QString& key : stored) {
            if (key.startsWith(returning)) {
                keys.append(key.mid(returning.size()));
            } else if (keep || key.startsWith(ParkedPrefix)) {
                keys.append(key);
            }
        }
        if (!previousUserID.isEmpty()) {
            for (const QString& key : WithoutParked(stored)) {
                keys.append(ParkedPrefix + previousUserID + '/' + key);
            }
        }
        SaveIfChanged(stored, keys);
    });
}

} // namespace Data
