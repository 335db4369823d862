#include "data/database/DBProcessor.h"

#include "data/database/LocalDatabaseService.h"
#include "data/database/Reconciler.h"
#include "data/records/DataKeys.h"
#include "data/storage/LocalFileHelper.h"
#include "data/storage/OwedFiles.h"
#include "data/sync/SyncRegistry.h"
#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"

#include <QScopeGuard>

#include <set>

namespace Data {
namespace {

using Engine::Future;
using Engine::Task;
using BackEnd = std::shared_ptr<IDatabaseService>;

constexpr int RetryCount = Reconciler::RetryCount;

struct WriteBan final : Engine::Owned {
    Records which = Records::All;
};

/// A key of one user that has server writes under way.
struct Unconfirmed {
    int writes = 0;
    std::uint64_t newest = 0;
    /// Whether the server has confirmed the newest write, which carries the whole record.
    bool confirmed = false;
    /// The key stays registered while any write of it is under way, so the writes that follow the first share its
    /// registration: a story that changes a stat in a loop would else read and write the registry's file each time.
    std::optional<Future<>> registered;
};

/// A record that the server did not take, and is sent again until it does.
struct OwedWrite {
    QString userID;
    QString path;
    QString json;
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
    /// The numbers of the writes of records other than the player's that have not reached this device's disk yet,
    /// whatever their outcome will be.
    std::set<std::uint64_t> unkept;
    std::uint64_t lastWrite = 0;
    /// By user id and key.
    std::map<QString, Unconfirmed> unconfirmed;
    /// By user id and key: the newest text of each record whose write the server refused or never answered.
    std::map<QString, OwedWrite> owedToServer;
    bool isResending = false;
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

/// Whether a delete of the entries below `prefix` that are numbered from `startKey` on takes the record.
bool IsDeletedBy(const QString& prefix, int startKey, const QString& path) {
    bool isNumber = false;
    const int key = path.startsWith(prefix) ? path.mid(prefix.size()).section('/', 0, 0).toInt(&isNumber) : 0;
    return isNumber && key >= startKey;
}

/// A delete waits for the writes below it, whose retries would else bring their records back; and what of them the
/// server is still owed is owed no more.
Task<> AfterWritesBelow(QString prefix, int startKey, Task<> erase) {
    const auto isBelow = [&](const QString& pending) { return pending.startsWith(prefix) && !pending.endsWith('/'); };
    co_await Engine::WaitUntil([&] { return std::ranges::none_of(Current().pendingWrites, isBelow); });
    std::erase_if(Current().owedToServer, [&](const auto& owed) {
        return owed.second.userID == Current().userID && IsDeletedBy(prefix, startKey, owed.second.path);
    });
    co_await erase;
}

bool IsOnDevice(const BackEnd& backEnd) {
    return dynamic_cast<const LocalDatabaseService*>(backEnd.get()) != nullptr;
}

/// Where `unconfirmed` keeps the key of a user.
QString UnconfirmedKey(const QString& userID, const QString& path) {
    return userID + '/' + path;
}

/// One write of a record: its place among the others, and what it waits for before it goes out.
struct Departure {
    std::uint64_t number = 0;
    QString userID;
    /// Whether the key is registered for the next login's push, which is so while the local copy is on.
    bool registers = false;
    bool isPlayer = false;
    /// Done once the registration is on the disk.
    Future<> registered;
    /// Done once every write that was started before this one is on this device's disk.
    Future<> turn;
};

Task<> AfterAll(std::vector<Future<>> writes) {
    for (const Future<>& write : writes) {
        co_await write;
    }
}

/// Only the other records count: the player's own writes of one key reach the disk and the server in order anyway.
/// The oldest record not yet on the disk is found at once, so a loop of writes costs the same for each of them.
Task<> AfterEarlierWrites(std::uint64_t number, Future<> registered) {
    co_await registered;
    co_await Engine::WaitUntil([number] {
        const auto& unkept = Current().unkept;
        return unkept.empty() || *unkept.begin() > number;
    });
}

/// Until the server confirms it, a record may be newer in the local copy than on the server, and the next load would
/// put the server's older one over it: the key waits in the registry to be pushed. It is on the disk before the record
/// leaves, since the game can be killed at any moment after.
///
/// The player's record waits for every write that was started before it to reach the disk. A purchase is saved first
/// and paid for after, so wherever a kill strikes, the coins are never taken without what they bought: at worst the
/// purchase is kept and not yet paid for. Its local copy also waits for its own registration, since the login takes
/// it whenever it is the newer one, and only a registered one reaches the server then.
Departure Depart(const QString& path, bool toServer) {
    State& state = Current();
    Departure departure{.number = ++state.lastWrite, .userID = state.userID, .isPlayer = path == DataKeys::Player()};
    departure.registers = toServer && state.local != nullptr;
    departure.registered = Engine::Ready();
    if (toServer) {
        // A newer write carries the whole record.
        state.owedToServer.erase(UnconfirmedKey(departure.userID, path));
        Unconfirmed& key = state.unconfirmed[UnconfirmedKey(departure.userID, path)];
        if (departure.registers) {
            if (!key.registered) {
                key.registered = SyncRegistry::Register({path});
            }
            departure.registered = *key.registered;
        }
        ++key.writes;
        key.newest = departure.number;
        key.confirmed = false;
    }
    departure.turn =
        departure.isPlayer ? Start(AfterEarlierWrites(departure.number, departure.registered)) : Engine::Ready();
    return departure;
}

Task<> Keep(std::uint64_t number, std::vector<Future<>> steps) {
    try {
        co_await AfterAll(std::move(steps));
    } catch (const Engine::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        // The write has logged its failure, and there is nothing more to wait for.
    }
    Current().unkept.erase(number);
}

/// Counts the write as on this device's disk once its steps are done.
void KeepAfter(const Departure& departure, std::vector<Future<>> steps) {
    if (departure.isPlayer) {
        return;
    }
    Current().unkept.insert(departure.number);
    Start(Keep(departure.number, std::move(steps)));
}

/// The key leaves the registry once the server has confirmed its newest write and no other write of it is under way.
void Arrive(const Departure& departure, const QString& path, bool confirmed) {
    State& state = Current();
    const auto key = state.unconfirmed.find(UnconfirmedKey(departure.userID, path));
    if (key->second.newest == departure.number) {
        key->second.confirmed = confirmed && departure.registers;
    }
    if (--key->second.writes > 0) {
        return;
    }
    const bool settled = key->second.confirmed;
    state.unconfirmed.erase(key);
    // After an account switch, the key is kept for its user's return.
    if (settled && departure.userID == state.userID) {
        SyncRegistry::Remove({path});
    }
}

Task<> WriteLocal(BackEnd local, QString path, QString json, Future<> turn) {
    co_await turn;
    co_await local->SetData(path, json, RetryCount);
}

void SendOwed();

Task<> ResendWhileOwed() {
    while (!Current().owedToServer.empty()) {
        co_await Engine::Delay(OwedFiles::SecondsBetweenRetries, Engine::TimeBase::Unscaled);
        SendOwed();
    }
    Current().isResending = false;
}

/// Keeps the text of a write that the server has not taken, unless a newer write of the record has been started.
void Owe(const Departure& departure, const QString& path, const QString& json) {
    State& state = Current();
    const QString key = UnconfirmedKey(departure.userID, path);
    if (state.unconfirmed.at(key).newest != departure.number) {
        return;
    }
    state.owedToServer[key] = {departure.userID, path, json};
    if (!std::exchange(state.isResending, true)) {
        Start(ResendWhileOwed());
    }
}

Task<bool> WriteServer(BackEnd server, QString path, QString json, Departure departure, int retryCount = RetryCount) {
    bool confirmed = false;
    try {
        co_await departure.turn;
        co_await departure.registered;
        confirmed = co_await Call(server, &IDatabaseService::SetData, path, json, retryCount);
    } catch (const Engine::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        Owe(departure, path, json);
        Arrive(departure, path, false);
        throw;
    }
    if (!confirmed) {
        Owe(departure, path, json);
    }
    Arrive(departure, path, confirmed);
    co_return confirmed;
}

/// Sends again, with one try each, the current user's records that the server has not taken, but not one that is
/// on its way already: should that fail, it is owed again. A switch of account that refuses writes does not hold them
/// back: they carry stored texts, not what is in memory, and the old account is owed them before the switch leaves it.
void SendOwed() {
    State& state = Current();
    if (!state.server || IsOnDevice(state.server)) {
        return;
    }
    std::vector<OwedWrite> due;
    std::erase_if(state.owedToServer, [&](const auto& owed) {
        const OwedWrite& write = owed.second;
        const bool isDue = write.userID == state.userID && !state.unconfirmed.contains(owed.first);
        if (isDue) {
            due.push_back(write);
        }
        return isDue;
    });
    for (const OwedWrite& write : due) {
        Engine::Log::Info("[DB] Sending again what the server has not taken: {0}", write.path);
        const Departure departure = Depart(write.path, true);
        Start(AsPending(write.path, WriteServer(state.server, write.path, write.json, departure, 0)));
    }
}

Task<> WriteOnce(BackEnd server, QString path, QString json, Future<> registered) {
    co_await registered;
    co_await Call(server, &IDatabaseService::SaveHandler, path, json);
}

Task<> WithoutResult(Future<bool> future) {
    co_await future;
}

/// What the disk and the server are still owed gets one more try, and the writes under way their time.
Task<> WaitForWrites(double seconds) {
    SendOwed();
    const Future<> files = LocalFileHelper::WriteOwed();
    try {
        co_await Engine::WithTimeout(
            Engine::WaitUntil([files] { return files.IsDone() && !DBProcessor::HasPendingWrites(); }), seconds);
    } catch (const Engine::TimedOut&) {
        Engine::Log::Warning("[DB] The server has not confirmed: {0}", Current().pendingWrites.join(", "));
    }
    co_await LocalFileHelper::WriteOwed();
}

void SwitchUser(const QString& id, BackEnd server) {
    if (const QString previous = std::exchange(Current().userID, id); previous != id) {
        // What was played on the device alone goes on in the account signed in to.
        SyncRegistry::SwitchUser(previous, id, !Current().server || IsOnDevice(Current().server));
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
    const State& state = Current();
    const Departure departure = Depart(path, true);
    // The next save of any record is also the moment to send again what the server has not taken.
    SendOwed();
    if (state.local) {
        const auto copied = Start(WriteLocal(state.local, path, jsonData, departure.turn));
        KeepAfter(departure, {departure.registered, copied});
        return Start(AsPending(path, WriteServer(state.server, path, jsonData, departure)));
    }
    const auto written = Start(AsPending(path, WriteServer(state.server, path, jsonData, departure)));
    // Offline, the server's copy is the one on the disk.
    KeepAfter(departure, {IsOnDevice(state.server) ? Start(WithoutResult(written)) : Engine::Ready()});
    return written;
}

Future<> DBProcessor::SetLocalData(const QString& path, const SaveData& data) {
    if (!Current().local || IsRefused(path)) {
        return Engine::Ready();
    }
    const Departure departure = Depart(path, false);
    const auto written = Start(WriteLocal(Current().local, path, Engine::ToText(data.ToJson()), departure.turn));
    KeepAfter(departure, {written});
    return written;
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
    // Should an older text of the record be owed to the server, this one takes its place.
    const bool wasOwed = Current().owedToServer.contains(UnconfirmedKey(GetUserID(), path));
    const Departure departure = Depart(path, true);
    if (wasOwed) {
        Owe(departure, path, jsonData);
    }
    Arrive(departure, path, false);
    Start(AsPending(path, Engine::AsTask(departure.registered)));
    if (Current().server) {
        Start(AsPending(path, WriteOnce(Current().server, path, jsonData, departure.registered)));
    }
}

Future<> DBProcessor::DeleteData(const QString& path, int startKey, bool isSeasonLevel) {
    if (IsRefused(path)) {
        return Engine::Ready();
    }
    StartOnLocalCopy(&IDatabaseService::DeleteData, path, startKey, isSeasonLevel);
    const QString prefix = "EpisodeData/" + path;
    auto erase = Call(Current().server, &IDatabaseService::DeleteData, path, startKey, isSeasonLevel);
    return Start(AsPending(prefix, AfterWritesBelow(prefix, startKey, std::move(erase))));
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

bool DBProcessor::IsSending(const QString& path) {
    const QString key = UnconfirmedKey(Current().userID, path);
    return Current().unconfirmed.contains(key) || Current().owedToServer.contains(key);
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
