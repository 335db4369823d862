#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/server/CloudDatabaseService.h"
#include "data/server/QueuedWebSocketDatabaseService.h"
#include "data/sync/DataSyncService.h"
#include "engine/json/JsonText.h"
#include "tests/support/OnlineTest.h"

#include <QCoreApplication>

#include <iostream>
#include <random>

// Another device changes the player's record on the server at random moments, against the game's own spends, lost
// connections, failing writes and account switches. Once all is quiet, the device and the server must hold the same
// record, and a change that the server made while none of our writes was on its way must have reached the device.
//
// A few interleavings run in ./test. For a long run:
//   build/tests/data-tests --gtest_filter='*PushInterleavings*' --long [--seed N] [--count N]

namespace {

using namespace Data;
using Engine::Json;
using Tests::Fault;

const QStringList Fields{"coins", "energy", "lastRewardDay", "lastDailyReward", "lastAdRefillTime", "lastSplinAd"};

struct Figures {
    int interleavings = 0;
    int changes = 0;
    int changesWithNothingOnItsWay = 0;
    int ownWrites = 0;
    int reconnects = 0;
    int failingWrites = 0;
    int switches = 0;
};

/// What the command line asks for: the first seed, and how many interleavings for each back-end.
std::pair<int, int> Plan() {
    const QStringList arguments = QCoreApplication::arguments();
    const auto option = [&](const QString& name, int usual) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : usual;
    };
    return {option("--seed", 1), option("--count", arguments.contains("--long") ? 300 : 3)};
}

/// The parameter names the back-end.
class PushInterleavingsTest : public Tests::OnlineTest, public testing::WithParamInterface<std::string> {
protected:
    /// A change that another device made on the server.
    struct Change {
        QString field;
        Json value;
        /// None of our writes was on its way when it was made, so it must not be lost.
        bool protectedChange = false;
        bool settled = false;
    };

    /// Plays one interleaving; an empty result when it held.
    QString Play(int seed) {
        random.seed(seed);
        user.clear();
        mayBeUnsaved = false;
        trail.clear();
        changes.clear();
        Boot();
        SwitchAccount();
        for (int step = 0; step < 40 && failure.isEmpty(); ++step) {
            Act();
            Step(Pick(0, 4));
        }
        if (failure.isEmpty()) {
            Quieten();
            CheckNothingIsLost();
            CheckAgreement();
        }
        ++figures.interleavings;
        return std::exchange(failure, {});
    }

    void Act() {
        const int roll = Pick(0, 99);
        if (roll < 40) {
            ChangeOnTheServer();
        } else if (roll < 80) {
            Spend();
        } else if (roll < 88) {
            Reconnect();
        } else if (roll < 93) {
            FailWritesForAMoment();
        } else if (roll < 96) {
            SwitchAccount();
        } else {
            Step(Pick(5, 40));
        }
    }

    /// As another device of the same player would: a balance, now and then one equal to ours or to what we are about
    /// to write, or one of the times.
    void ChangeOnTheServer() {
        const QString field = Fields[Pick(0, int(Fields.size()) - 1)];
        Json value;
        if (field == "coins") {
            const int coins = Currency().Coins();
            value = std::array{coins, coins - 1, coins + 1, Pick(100, 200)}[Pick(0, 3)];
        } else if (field == "energy") {
            value = Pick(0, 6);
        } else if (field == "lastRewardDay") {
            value = Pick(0, 4);
        } else {
            value = Engine::Format("2026-03-1{0}T12:00:00Z", Pick(0, 4));
        }
        mayBeUnsaved = mayBeUnsaved && !(!DBProcessor::IsSending(DataKeys::Player()) && Agrees());
        const bool onItsWay = DBProcessor::IsSending(DataKeys::Player()) || mayBeUnsaved;
        // Writing what the server holds already changes nothing.
        const bool isChange = ServerHolds(field) != Engine::AsText(value);
        changes.push_back({field, value, !onItsWay && isChange});
        services.WriteNode(node + "/PlayerData/" + field, value);
        Note(Engine::Format("server {0} = {1}{2}", field, Engine::ToText(value),
                            onItsWay ? " (a write of ours on its way)" : ""));
        ++figures.changes;
        figures.changesWithNothingOnItsWay += onItsWay ? 0 : 1;
    }

    void Spend() {
        // A change made while nothing of ours was on its way has had its chance to arrive before we write.
        CheckNothingIsLost();
        const int amount = Pick(1, 3);
        switch (Pick(0, 4)) {
        case 0:
            Currency().TrySpendCoins(amount);
            break;
        case 1:
            Currency().TrySpendCoinsInstant(amount);
            break;
        case 2:
            Currency().TryAddCoins(amount);
            break;
        case 3:
            Currency().TrySpendEnergy(1);
            break;
        default:
            Currency().AddEnergy(amount);
        }
        Note(Engine::Format("device: coins {0}, energy {1}", Currency().Coins(), Currency().Energy()));
        ++figures.ownWrites;
    }

    void Reconnect() {
        // A write that fails meanwhile is owed, and is written over what the server holds.
        mayBeUnsaved = true;
        SetFault(Fault::Down);
        Step(Pick(1, 10));
        SetFault(Fault::Ok);
        Step(Pick(0, 3));
        DBProcessor::GoOnline();
        Note("reconnect");
        ++figures.reconnects;
    }

    void FailWritesForAMoment() {
        mayBeUnsaved = true;
        SetFault(Fault::Error);
        Step(Pick(1, 20));
        SetFault(Fault::Ok);
        Note("writes failed for a moment");
        ++figures.failingWrites;
    }

    /// As the login and the account switch do: nothing is on its way, the record is read, the pushes start.
    void SwitchAccount() {
        SetFault(Fault::Ok);
        if (!user.isEmpty()) {
            Quieten();
            CheckNothingIsLost();
        }
        DBProcessor::DeregisterEvent();
        Await(DBProcessor::FinishWrites(30));
        Account().SignOut();
        user = SignInToAccount();
        node = "users/" + user;
        changes.clear();
        DBProcessor::SetLocalUserID(user);
        Engine::Container& project = Project().Context();
        if (GetParam() == "Cloud") {
            DBProcessor::Initialize(project.Make<CloudDatabaseService>(user));
        } else if (GetParam() == "WebSocket") {
            DBProcessor::Initialize(project.Make<WebSocketDatabaseService>(user));
        } else {
            DBProcessor::Initialize(project.Make<QueuedWebSocketDatabaseService>(user));
        }
        DBProcessor::EnableLocalSave(true);
        if (!Await(DBProcessor::SignIn())) {
            Fail("the sign-in failed");
            return;
        }
        if (Pick(0, 1) == 1) {
            services.WriteNode(node + "/PlayerData", {{"coins", Pick(100, 200)}, {"energy", Pick(0, 6)}});
        }
        const auto record = Await(DBProcessor::GetOrCreateData<PlayerData>(DataKeys::Player()));
        Await(DataSyncService::SyncDirtyKeys());
        Player::Instance().playerData = record;
        Currency().SetPlayerData(record);
        // Another device may change the record between the read and the subscription.
        if (Pick(0, 2) == 0) {
            ChangeOnTheServer();
        }
        DBProcessor::RegisterEvent();
        Note(Engine::Format("signed in as {0}: coins {1}", user, record->coins));
        ++figures.switches;
    }

    /// Ends the faults, brings the connection back and waits for our writes and for the pushes to come in.
    void Quieten() {
        SetFault(Fault::Ok);
        DBProcessor::GoOnline();
        if (!driver.StepUntil([] { return DBProcessor::ConnectionState(); }, 30)) {
            Fail("the connection does not come back");
        }
        if (!driver.StepUntil([] { return !DBProcessor::IsSending(DataKeys::Player()); }, 120)) {
            Fail("our writes never end");
        }
        AwaitPushes();
    }

    /// Pushes keep their order, so once a mark of our own is in, so are all the pushes before it. A write of ours still
    /// on its way would take its place.
    void AwaitPushes() {
        // As the game does while the connection is away.
        if (!DBProcessor::ConnectionState()) {
            DBProcessor::GoOnline();
            driver.StepUntil([] { return DBProcessor::ConnectionState(); }, 30);
        }
        if (!driver.StepUntil([] { return !DBProcessor::IsSending(DataKeys::Player()); }, 120)) {
            Fail("our writes never end");
        }
        // A read is answered after the subscriptions sent before it, whose first pushes come first.
        Await(DBProcessor::GetRaw(DataKeys::Player()));
        const QString mark = Engine::Format("mark {0}", ++marks);
        // It takes the place of the changes of its field before it.
        for (Change& change : changes) {
            change.settled = change.settled || change.field == "lastSplinAd";
        }
        services.WriteNode(node + "/PlayerData/lastSplinAd", mark);
        if (!ArrivesInAFrame([&] { return Player::PlayerData().lastSplinAd == mark; })) {
            Fail("a push never reaches the device");
        }
    }

    /// The last change of each field that another device made while nothing of ours was on its way is on the device.
    void CheckNothingIsLost() {
        std::map<QString, Change> owed;
        for (const Change& change : changes) {
            owed.erase(change.field);
            if (change.protectedChange && !change.settled) {
                owed.emplace(change.field, change);
            }
        }
        if (owed.empty()) {
            return;
        }
        AwaitPushes();
        for (const auto& [field, change] : owed) {
            if (field != "lastSplinAd" && DeviceHolds(field) != Engine::AsText(change.value)) {
                Fail(Engine::Format("the change of {0} to {1} was lost: the device holds {2}", field,
                                    Engine::ToText(change.value), DeviceHolds(field)));
            }
        }
        for (Change& change : changes) {
            change.settled = true;
        }
        mayBeUnsaved = mayBeUnsaved && !Agrees();
    }

    bool Agrees() {
        return std::ranges::all_of(Fields,
                                   [&](const QString& field) { return DeviceHolds(field) == ServerHolds(field); });
    }

    QString ServerHolds(const QString& field) {
        // A field that the server lacks reads as the record's default.
        Json stored = services.ReadNode(node + "/PlayerData/" + field);
        if (stored.is_null()) {
            stored = Engine::Member(PlayerData().ToJson(), field.toStdString());
        }
        return Engine::AsText(stored);
    }

    void CheckAgreement() {
        for (const QString& field : Fields) {
            const QString onServer = ServerHolds(field);
            if (DeviceHolds(field) != onServer) {
                Fail(Engine::Format("{0}: the device holds {1}, the server {2}", field, DeviceHolds(field), onServer));
            }
        }
    }

    static QString DeviceHolds(const QString& field) {
        return Engine::AsText(Engine::Member(Player::PlayerData().ToJson(), field.toStdString()));
    }

    void SetFault(Fault fault) { services.SetFault(GetParam() == "Cloud" ? "realtimeDatabase" : "dataServer", fault); }

    void Step(int frames) { driver.Step(frames); }

    int Pick(int from, int to) { return std::uniform_int_distribution(from, to)(random); }

    void Note(const QString& line) { trail.append(line); }

    void Fail(const QString& why) {
        if (failure.isEmpty()) {
            failure = why + "\n  after: " + trail.join("\n         ");
            if (qEnvironmentVariableIsSet("PUSHES_LOG")) {
                failure += "\n" + log.Lines().mid(std::max<qsizetype>(0, log.Lines().size() - 60)).join("\n");
            }
        }
    }

    std::mt19937 random;
    QString user;
    QString node;
    std::vector<Change> changes;
    QStringList trail;
    QString failure;
    int marks = 0;
    /// Since a fault, until the device and the server agree: a write of ours may have failed, and is owed.
    bool mayBeUnsaved = false;
    Figures figures;
};

TEST_P(PushInterleavingsTest, DeviceAndServerAgreeOnceQuietAndNoChangeIsLost) {
    const auto [firstSeed, count] = Plan();
    QStringList failures;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        if (const QString failure = Play(seed); !failure.isEmpty()) {
            failures.append(Engine::Format("seed {0}: {1}", seed, failure));
        }
    }
    std::cout << Engine::Format("{0}: {1} interleavings from seed {2}, {3} failed; {4} changes on the server ({5} with "
                                "nothing of ours on its way), {6} own writes, {7} reconnects, {8} moments of failing "
                                "writes, {9} sign-ins\n",
                                GetParam(), figures.interleavings, firstSeed, failures.size(), figures.changes,
                                figures.changesWithNothingOnItsWay, figures.ownWrites, figures.reconnects,
                                figures.failingWrites, figures.switches)
                     .toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

const auto Name = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(, PushInterleavingsTest, testing::Values("Cloud", "WebSocket", "Queued"), Name);

} // namespace
