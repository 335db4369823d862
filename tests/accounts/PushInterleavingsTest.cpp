#include "accounts/linking/UserDataManager.h"
#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/server/CloudDatabaseService.h"
#include "data/server/QueuedWebSocketDatabaseService.h"
#include "engine/json/JsonText.h"
#include "engine/time/DateTime.h"
#include "tests/support/OnlineTest.h"

#include <QCoreApplication>

#include <iostream>
#include <random>

// Another device changes the player's record on the server at random moments, against the game's own spends, lost
// connections, failing writes, answers lost after the write landed, and switches between two accounts. Once all is
// quiet, the device and the server must hold the same record, and a change that the server made while none of our
// writes was on its way must have reached the device. Neither account's coins may reach the other.
//
// A few interleavings run in ./test. For a long run:
//   build/tests/accounts-tests --gtest_filter='*PushInterleavings*' --long [--seed N] [--count N]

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
    int lostAnswers = 0;
    int switches = 0;
};

/// A field's value as text, with a moment in one spelling, whichever the writer used.
QString Text(const Json& value) {
    const QString text = Engine::AsText(value);
    const auto time = text.contains('T') ? Engine::DateTime::Parse(text) : std::nullopt;
    return time ? time->ToRoundTrip() : text;
}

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

    /// One of the two accounts that the device switches between, and another device of the same player changes.
    struct Profile {
        QString name;
        /// Its balance lies in a band of its own, so that coins carried over from the other account show.
        int band = 0;
        QString user;
        std::vector<Change> changes;
        /// Since a fault, until the device and the server agree: a write of ours may have failed, and is owed.
        bool mayBeUnsaved = false;
    };

    /// Plays one interleaving; an empty result when it held.
    QString Play(int seed) {
        random.seed(seed);
        profiles = {Profile{.name = "anna", .band = 0}, Profile{.name = "boris", .band = 100'000}};
        current = nullptr;
        switching = false;
        trail.clear();
        Boot();
        // The game's own switch, on this back-end.
        Engine::Container& project = Project().Context();
        const auto make = [&project](const QString& user, ICurrencyService& currency) {
            std::unique_ptr<IDatabaseService> server;
            if (GetParam() == "Cloud") {
                server = project.Make<CloudDatabaseService>(user, currency);
            } else if (GetParam() == "WebSocket") {
                server = project.Make<WebSocketDatabaseService>(user, currency);
            } else {
                server = project.Make<QueuedWebSocketDatabaseService>(user, currency);
            }
            return server;
        };
        DBProcessor::SetServerBackEnds(project.Root(), {make, make});
        DBProcessor::EnableLocalSave(true);
        switcher.emplace(Currency(), nullptr);
        SwitchAccount();
        for (int step = 0; step < 40 && failure.isEmpty(); ++step) {
            Act();
            Step(Pick(0, 4));
        }
        // Each account that was played is looked at once more, the one left last by a switch back to it.
        for (int round = 0; round < 2 && failure.isEmpty(); ++round) {
            if (round == 1) {
                if (std::ranges::any_of(profiles, [](const Profile& profile) { return profile.user.isEmpty(); })) {
                    break;
                }
                SwitchAccount();
            }
            if (failure.isEmpty()) {
                Quieten();
                CheckNothingIsLost();
                CheckAgreement();
            }
        }
        switcher.reset();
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
        } else if (roll < 91) {
            FailWritesForAMoment();
        } else if (roll < 94) {
            LoseAnswersForAMoment();
        } else if (roll < 97) {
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
            // Until a switch is done, the device holds the other account's balance.
            const int coins = switching ? ServerHolds("coins").toInt() : Currency().Coins();
            value = std::array{coins, coins - 1, coins + 1, current->band + Pick(100, 200)}[Pick(0, 3)];
        } else if (field == "energy") {
            value = Pick(0, 6);
        } else if (field == "lastRewardDay") {
            value = Pick(0, 4);
        } else {
            value = Engine::Format("2026-03-1{0}T12:00:00Z", Pick(0, 4));
        }
        bool& mayBeUnsaved = current->mayBeUnsaved;
        // While a switch goes on, the database may still be the other account's.
        const bool sending = !switching && DBProcessor::IsSending(DataKeys::Player());
        mayBeUnsaved = mayBeUnsaved && (switching || sending || !Agrees());
        const bool onItsWay = sending || mayBeUnsaved;
        // Writing what the server holds already changes nothing.
        const bool isChange = ServerHolds(field) != Text(value);
        current->changes.push_back({field, value, !onItsWay && isChange});
        services.WriteNode(Node() + "/PlayerData/" + field, value);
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
        current->mayBeUnsaved = true;
        SetFault(Fault::Down);
        Step(Pick(1, 10));
        SetFault(Fault::Ok);
        Step(Pick(0, 3));
        DBProcessor::GoOnline();
        Note("reconnect");
        ++figures.reconnects;
    }

    void FailWritesForAMoment() {
        FaultForAMoment(Fault::Error, "writes failed for a moment");
        ++figures.failingWrites;
    }

    /// The server does what it is asked, but its answers do not come back: a write that landed is held as failed.
    void LoseAnswersForAMoment() {
        FaultForAMoment(Fault::Lost, "answers lost for a moment");
        ++figures.lostAnswers;
    }

    void FaultForAMoment(Fault fault, const QString& note) {
        current->mayBeUnsaved = true;
        SetFault(fault);
        Step(Pick(1, 20));
        SetFault(Fault::Ok);
        Note(note);
    }

    /// As the game switches: the other account signs in, and the switch begins at once, whatever is on its way. Now
    /// and then the server holds every request back while it begins, and another device changes the record while it
    /// goes on, between its read of the record and the pushes too.
    void SwitchAccount() {
        Profile& to = current ? profiles[current == &profiles[0] ? 1 : 0] : profiles[Pick(0, 1)];
        const bool held = current && Pick(0, 2) == 0;
        if (held) {
            SetFault(Fault::Hang);
        }
        if (current && (held || DBProcessor::IsSending(DataKeys::Player()))) {
            // The switch gives the writes under way two seconds: one that it cuts is the old account's at its next
            // login, and the local copy, which is newer, is taken then.
            current->mayBeUnsaved = true;
        }
        Account().SignOut();
        Await(Account().SignInWith(Platform::Providers::Google, Proof(Platform::Providers::Google, to.name)));
        const bool isNew = to.user.isEmpty();
        to.user = Account().PlayerId();
        current = &to;
        if (isNew || Pick(0, 2) == 0) {
            // Another device plays the account, or sets it up, and stamps the record as the game does.
            services.WriteNode(Node() + "/PlayerData", {{"coins", to.band + Pick(100, 200)},
                                                        {"energy", Pick(0, 6)},
                                                        {"lastModified", Engine::DateTime::UtcNow().ToRoundTrip()}});
            to.changes.clear();
        }
        switching = true;
        for (int attempt = 0;; ++attempt) {
            Engine::Future<> switched = owner.Start(switcher->UpdateUserData(to.user));
            if (Pick(0, 1) == 0) {
                Step(Pick(0, 6));
                ChangeOnTheServer();
            }
            if (held) {
                // Past the two seconds that the switch gives the old account's writes, now and then.
                Step(Pick(0, 240));
                SetFault(Fault::Ok);
            }
            if (!driver.StepUntil([&] { return switched.IsDone(); }, 120)) {
                Fail("the switch never ends");
                return;
            }
            try {
                switched.Result();
                break;
            } catch (const std::exception& error) {
                // As the player would, on being told.
                if (attempt == 3) {
                    Fail(Engine::Format("the switch fails: {0}", error.what()));
                    return;
                }
            }
        }
        switching = false;
        Note(Engine::Format("switched to {0}: coins {1}", to.name, Currency().Coins()));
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
        for (Change& change : current->changes) {
            change.settled = change.settled || change.field == "lastSplinAd";
        }
        services.WriteNode(Node() + "/PlayerData/lastSplinAd", mark);
        if (!ArrivesInAFrame([&] { return Player::PlayerData().lastSplinAd == mark; })) {
            Fail("a push never reaches the device");
        }
    }

    /// The last change of each field that another device made while nothing of ours was on its way is on the device.
    void CheckNothingIsLost() {
        std::map<QString, Change> owed;
        for (const Change& change : current->changes) {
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
            if (field != "lastSplinAd" && DeviceHolds(field) != Text(change.value)) {
                Fail(Engine::Format("the change of {0} to {1} was lost: the device holds {2}", field,
                                    Engine::ToText(change.value), DeviceHolds(field)));
            }
        }
        for (Change& change : current->changes) {
            change.settled = true;
        }
        current->mayBeUnsaved = current->mayBeUnsaved && !Agrees();
    }

    bool Agrees() {
        return std::ranges::all_of(Fields,
                                   [&](const QString& field) { return DeviceHolds(field) == ServerHolds(field); });
    }

    QString ServerHolds(const QString& field) {
        // A field that the server lacks reads as the record's default.
        Json stored = services.ReadNode(Node() + "/PlayerData/" + field);
        if (stored.is_null()) {
            stored = Engine::Member(PlayerData().ToJson(), field.toStdString());
        }
        return Text(stored);
    }

    void CheckAgreement() {
        for (const QString& field : Fields) {
            const QString onServer = ServerHolds(field);
            if (DeviceHolds(field) != onServer) {
                Fail(Engine::Format("{0}: the device holds {1}, the server {2}", field, DeviceHolds(field), onServer));
            }
        }
        if (const int coins = Currency().Coins(); coins < current->band || coins >= current->band + 100'000) {
            Fail(Engine::Format("{0} holds {1} coins, which came from the other account", current->name, coins));
        }
    }

    QString Node() const { return "users/" + current->user; }

    static QString DeviceHolds(const QString& field) {
        return Text(Engine::Member(Player::PlayerData().ToJson(), field.toStdString()));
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
    std::array<Profile, 2> profiles;
    Profile* current = nullptr;
    bool switching = false;
    std::optional<Accounts::UserDataManager> switcher;
    QStringList trail;
    QString failure;
    int marks = 0;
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
                                "writes, {9} of lost answers, {10} switches of account\n",
                                GetParam(), figures.interleavings, firstSeed, failures.size(), figures.changes,
                                figures.changesWithNothingOnItsWay, figures.ownWrites, figures.reconnects,
                                figures.failingWrites, figures.lostAnswers, figures.switches)
                     .toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

const auto Name = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(, PushInterleavingsTest, testing::Values("Cloud", "WebSocket", "Queued"), Name);

} // namespace
