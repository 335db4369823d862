#include "data/database/DBProcessor.h"

#include "data/database/LocalDatabaseService.h"
#include "data/database/Reconciler.h"
#include "data/records/DataKeys.h"
#include "data/sync/SyncRegistry.h"
#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"

#include <QScopeGuard>

namespace Data {
namespace {

using Engine::Future;
using Engine::Task;
using BackEnd = std::shared_ptr<IDatabaseService>;

constexpr int RetryCount = Reconciler::RetryCount;
/// A write that takes longer may never be confirmed: the game can be killed before the server answers.
constexpr double OverdueSeconds = 0.5;

struct WriteBan final : Engine::Owned {
    Records which = Records::All;
};

struct State {
    ~State() { Release(); }

    void Release() {
        owner.EndAll();
        DisposeServer();
        local.reset();
        backEnds = {};
    }

    void DisposeServer() {
        if (const BackEnd replaced = std::exchange(server, {})) {
            replaced->Dispose();
        }
    }

    ServerBackEnds backEnds;
    Engine::SignalBus* signalBus = nullptr;
    BackEnd server;
    /// Null while the local copy is off.
    BackEnd local;
    QString userID;
    /// The key of each server write that is under way; for a delete, the start of its keys, up to a slash.
    QStringList pendingWrites;
    std::vector<std::shared_ptr<WriteBan>> bans;
    bool isConnected = true;
    int reconnectCount = 0;
    Engine::Event<bool> onReconnect;
    Engine::Event<> onUserDataLoaded;
    Engine::Owner owner;
};

State& Current() {
    return Engine::AppState<State>();
}

class BackEndLease final : public Engine::Owned {
    void OnEnded() override { Current().Release(); }
};

const BackEnd& Required(const BackEnd& backEnd) {
    if (!backEnd) {
        throw Engine::Error("The data back-end is not installed: sign in first.");
    }
    return backEnd;
}

bool IsRefused(const QString& path) {
    const bool refused = std::ranges::any_of(Current().bans, [&](const auto& ban) {
        return ban->IsActive() && (ban->which == Records::All || path != DataKeys::Player());
    });
    if (refused) {
        Engine::Log::Warning("[DB] {0} is not written: the account is being switched.", path);
    }
    return refused;
}

/// Calls an operation of the back-end, which stays alive until the end even when it is replaced meanwhile.
template <class T, class... Parameters, class... Args>
Task<T> Call(BackEnd backEnd, Task<T> (IDatabaseService::*operation)(Parameters...), Args... args) {
    co_return co_await std::invoke(operation, Required(backEnd), args...);
}

template <class T>
Future<T> Start(Task<T> task) {
    return Current().owner.Start(std::move(task));
}

template <class T>
Task<T> AsPending(QString path, Task<T> write) {
    QStringList& pending = Current().pendingWrites;
    pending.append(path);
    const auto done = qScopeGuard([&] { pending.removeOne(path); });
    co_return co_await write;
}

/// Nobody waits for a write of the local copy, or learns its outcome.
template <class Operation, class... Args>
void StartOnLocalCopy(Operation operation, Args... args) {
    if (Current().local) {
        Start(Call(Current().local, operation, args...));
    }
}

bool Covers(const QString& pending, const QString& path) {
    return pending.endsWith('/') ? path.startsWith(pending) : path == pending;
}

/// A read waits for the writes and deletes of its key: it would else bring back the record from before them, and put
/// that over the local copy.
template <class T>
Task<T> Read(Task<T> (Reconciler::*read)(QString, RecordFactory) const, QString path, RecordFactory createDefaultData) {
    const Reconciler copies{Required(Current().server), Current().local};
    const auto changesRecord = [&](const QString& pending) { return Covers(pending, path); };
    co_await Engine::WaitUntil([&] { return std::ranges::none_of(Current().pendingWrites, changesRecord); });
    co_return co_await (copies.*read)(path, createDefaultData);
}

/// A delete waits for the writes below it, whose retries would else bring their records back.
Task<> AfterWritesBelow(QString prefix, Task<> erase) {
    const auto isBelow = [&](const QString& pending) { return pending.startsWith(prefix) && !pending.endsWith('/'); };
    co_await Engine::WaitUntil([&] { return std::ranges::none_of(Current().pendingWrites, isBelow); });
    co_await erase;
}

Task<> WriteLocal(BackEnd local, QString path, QString json) {
    co_await local->SetData(path, json, RetryCount);
}

/// Marks a record that only the local copy may have, or the next load would put the server's older one over it.
/// The player's record needs no mark: the login always compares its two copies.
Future<> PushLater(const QString& path) {
    return Current().local && path != DataKeys::Player() ? SyncRegistry::Register({path}) : Engine::Ready();
}

Task<bool> PushLaterUnlessConfirmed(QString path, Task<bool> write) {
    Engine::Owner waiting;
    Engine::After(waiting, OverdueSeconds, [path] { PushLater(path); }, Engine::TimeBase::Unscaled);
    const bool saved = co_await write;
    if (!saved) {
        co_await PushLater(path);
    }
    co_return saved;
}

Task<> WaitForWrites(double seconds) {
    try {
        co_await Engine::WithTimeout(Engine::WaitUntil([] { return !DBProcessor::HasPendingWrites(); }), seconds);
    } catch (const Engine::TimedOut&) {
        Engine::Log::Warning("[DB] The server has not confirmed: {0}", Current().pendingWrites.join(", "));
    }
}

void SwitchUser(const QString& id, BackEnd server) {
    if (const QString previous = std::exchange(Current().userID, id); previous != id) {
        SyncRegistry::SwitchUser(previous, id);
    }
    DBProcessor::Initialize(std::move(server));
    DBProcessor::EnableLocalSave(Current().local != nullptr);
}

BackEnd MakeServer(const ServerBackEnds::Factory& factory, const QString& id, ICurrencyService& currencyService) {
    if (!factory) {
        throw Engine::Error("There are no server back-ends: call DBProcessor::SetServerBackEnds first.");
    }
    return factory(id, currencyService);
}

void TellServer(void (IDatabaseService::*operation)()) {
    if (const BackEnd server = Current().server) {
        std::invoke(operation, server);
    }
}

} // namespace

void DBProcessor::SetServerBackEnds(Engine::Owner& owner, ServerBackEnds backEnds) {
    Current().backEnds = std::move(backEnds);
    owner.Adopt(std::make_shared<BackEndLease>());
}

void DBProcessor::SetSignalBus(Engine::SignalBus& signalBus) {
    Current().signalBus = &signalBus;
}

void DBProcessor::SetUserID(const QString& id, ICurrencyService& currencyService) {
    SwitchUser(id, MakeServer(Current().backEnds.cloud, id, currencyService));
}

void DBProcessor::MirrorDatabaseService(ICurrencyService& currencyService) {
    Engine::Log::Warning("[DB] Mirror Database Service.");
    Initialize(MakeServer(Current().backEnds.mirror, GetUserID(), currencyService));
}

void DBProcessor::SetLocalUserID(const QString& id) {
    SwitchUser(id, std::make_shared<LocalDatabaseService>(id));
}

void DBProcessor::Initialize(std::shared_ptr<IDatabaseService> service) {
    Current().DisposeServer();
    Current().server = std::move(service);
    RegisterConnectionHandler();
}

void DBProcessor::EnableLocalSave(bool enable) {
    Current().local = enable ? std::make_shared<LocalDatabaseService>(GetUserID()) : nullptr;
    if (enable) {
        Current().local->RegisterConnectionHandler(HandleConnectedChanged);
    }
}

QString DBProcessor::GetUserID() {
    return Current().userID;
}

Future<bool> DBProcessor::SignIn() {
    return Start(Call(Current().server, &IDatabaseService::SignIn));
}

Future<bool> DBProcessor::MigrateData() {
    return Start(Call(Current().server, &IDatabaseService::MigrateData));
}

Future<bool> DBProcessor::UserExists(const QString& userID) {
    return Start(Call(Current().server, &IDatabaseService::UserExists, userID));
}

Future<SourcedRead<SaveData>> DBProcessor::GetData(const QString& path, RecordFactory createDefaultData) {
    return Start(Read(&Reconciler::GetData, path, std::move(createDefaultData)));
}

Future<std::shared_ptr<SaveData>> DBProcessor::GetOrCreateData(const QString& path, RecordFactory createDefaultData) {
    return Start(Read(&Reconciler::GetOrCreateData, path, std::move(createDefaultData)));
}

Future<RawRead> DBProcessor::GetRaw(const QString& path) {
    return Start(Call(Current().server, &IDatabaseService::GetRaw, path));
}

Future<RawRead> DBProcessor::GetLocalRaw(const QString& path) {
    return Start(Call(Current().local, &IDatabaseService::GetRaw, path));
}

Future<bool> DBProcessor::SetData(const QString& path, const QString& jsonData) {
    if (IsRefused(path)) {
        return Engine::Ready(false);
    }
    StartOnLocalCopy(&IDatabaseService::SetData, path, jsonData, RetryCount);
    auto write = Call(Current().server, &IDatabaseService::SetData, path, jsonData, RetryCount);
    return Start(AsPending(path, PushLaterUnlessConfirmed(path, std::move(write))));
}

Future<> DBProcessor::SetLocalData(const QString& path, const SaveData& data) {
    if (!Current().local || IsRefused(path)) {
        return Engine::Ready();
    }
    return Start(WriteLocal(Current().local, path, Engine::ToText(data.ToJson())));
}

Future<bool> DBProcessor::SetRaw(const QString& path, const QString& json) {
    return Start(AsPending(path, Call(Current().server, &IDatabaseService::SetRaw, path, json)));
}

void DBProcessor::SaveHandler(const QString& path, const QString& jsonData) {
    if (IsRefused(path)) {
        return;
    }
    StartOnLocalCopy(&IDatabaseService::SaveHandler, path, jsonData);
    // This write has one try and no result, and the game may never wake again: it counts as failed from the start.
    Start(AsPending(path, Engine::AsTask(PushLater(path))));
    if (Current().server) {
        Start(AsPending(path, Call(Current().server, &IDatabaseService::SaveHandler, path, jsonData)));
    }
}

Future<> DBProcessor::DeleteData(const QString& path, int startKey, bool isSeasonLevel) {
    if (IsRefused(path)) {
        return Engine::Ready();
    }
    StartOnLocalCopy(&IDatabaseService::DeleteData, path, startKey, isSeasonLevel);
    const QString prefix = "EpisodeData/" + path;
    auto erase = Call(Current().server, &IDatabaseService::DeleteData, path, startKey, isSeasonLevel);
    return Start(AsPending(prefix, AfterWritesBelow(prefix, std::move(erase))));
}

void DBProcessor::RefuseWrites(Engine::Owner& owner, Records which) {
    auto& bans = Current().bans;
    std::erase_if(bans, [](const auto& ban) { return !ban->IsActive(); });
    bans.emplace_back(std::make_shared<WriteBan>())->which = which;
    owner.Adopt(bans.back());
}

bool DBProcessor::HasPendingWrites() {
    return !Current().pendingWrites.isEmpty();
}

Future<> DBProcessor::FinishWrites(double seconds) {
    return Start(WaitForWrites(seconds));
}

void DBProcessor::RegisterEvent() {
    TellServer(&IDatabaseService::RegisterEvent);
}

void DBProcessor::DeregisterEvent() {
    TellServer(&IDatabaseService::DeregisterEvent);
}

void DBProcessor::RegisterConnectionHandler() {
    if (const BackEnd server = Current().server) {
        // A back-end that was replaced has no say any more, least of all about the loss its own disposal causes.
        server->RegisterConnectionHandler([&state = Current(), reporter = server.get()](bool isConnected) {
            if (state.server.get() == reporter) {
                HandleConnectedChanged(isConnected);
            }
        });
    }
}

void DBProcessor::DeregisterConnectionHandler() {
    TellServer(&IDatabaseService::DeregisterConnectionHandler);
}

void DBProcessor::GoOnline() {
    TellServer(&IDatabaseService::GoOnline);
}

void DBProcessor::GoOffline() {
    TellServer(&IDatabaseService::GoOffline);
}

void DBProcessor::HandleConnectedChanged(bool isConnected) {
    State& state = Current();
    state.isConnected = isConnected;
    state.reconnectCount = isConnected ? 0 : state.reconnectCount + 1;
    state.onReconnect.Raise(isConnected);
}

bool& DBProcessor::ConnectionState() {
    return Current().isConnected;
}

int DBProcessor::GetReconnectCount() {
    return Current().reconnectCount;
}

Engine::Event<bool>& DBProcessor::OnReconnect() {
    return Current().onReconnect;
}

Engine::Event<>& DBProcessor::OnUserDataLoaded() {
    return Current().onUserDataLoaded;
}

} // namespace Data
