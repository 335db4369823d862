/*
 * Checks that a purchase survives the game being killed in the middle of it. For each round the
 * parent starts this program again as a victim, which plays the route up to a paid tap drawn at
 * random, tells its holdings on standard output and kills itself shortly after the coins are
 * taken. The parent then boots the game on the same folder and compares the saves on the device
 * and on the server with what the victim told. Only the folder, the seed, the round number and
 * those output lines pass between the two processes.
 */
#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/database/LocalDatabaseService.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "engine/files/Preferences.h"
#include "engine/json/Record.h"
#include "engine/scene/SceneManager.h"
#include "platform/Locate.h"
#include "services/EmbeddedServices.h"
#include "tests/soak/Runs.h"
#include "tests/soak/Victim.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/Script.h"
#include "tools/drive/Steps.h"
#include "tools/drive/Verbs.h"

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <thread>

namespace Soak {
namespace {

using Engine::Error;
using Engine::Json;
using namespace std::chrono;

/// A reading that passes every kind of purchase; the taps that pay are marked.
constexpr auto Route = "tests/soak/purchases.txt";
// The text after the mark is the name under which the round is counted.
constexpr auto PaidMark = "# paid for ";
constexpr auto Story = Data::StoryID::AB;
constexpr int LongestKillMicroseconds = 600'000;
/// Half the kills come this soon, where two writes of one purchase may still be on their way.
constexpr int SoonKillMicroseconds = 20'000;
/// A slow server answers after up to this long.
constexpr int SlowestAnswerMilliseconds = 1'500;

namespace Words {
/// What the tap pays for, how the server behaves, and the kill's delay in microseconds.
constexpr auto Round = "round";
/// Followed by the holdings as JSON.
constexpr auto Before = "before";
/// Followed by the balance: the coins have been taken.
constexpr auto Spent = "spent";
/// Followed by the holdings as JSON: all that the tap does has been done.
constexpr auto After = "after";
} // namespace Words

/// Losing does what it is asked for a while, but its answers do not come back.
enum class Server { Quick, Slow, Hanging, Losing };

// In the order of the enumerators, as is the list for Outcome.
constexpr auto EnumNames(Server) {
    return std::array{"quick", "slow", "hanging", "losing"};
}

/// The coins, and each thing bought, as the list that holds it and its id.
struct Holdings {
    int coins = 0;
    QStringList purchases;

    RECORD_FIELDS(coins, purchases)

    bool operator==(const Holdings&) const = default;
};

// Purchases are gathered from the lists whose names start with "purchased": {"purchasedItems": [7,
// 3]} gives "purchasedItems 3" and "purchasedItems 7". A record without coins counts as -1, which
// cannot be taken for an empty purse. Story data that is no object gives no purchases.
Holdings HoldingsOf(const Json& playerData, const Json& storyData) {
    Holdings holdings{.coins = playerData.value("coins", -1)};
    if (storyData.is_object()) {
        for (const auto& [list, ids] : storyData.items()) {
            if (QString::fromStdString(list).startsWith("purchased") && ids.is_array()) {
                for (const Json& id : ids) {
                    holdings.purchases.append(Engine::Format("{0} {1}", list, Engine::ToText(id)));
                }
            }
        }
    }
    // Holdings are compared entry by entry, and std::ranges::includes in Judge needs sorted lists.
    holdings.purchases.sort();
    return holdings;
}

Holdings HeldInMemory() {
    return HoldingsOf(Data::Player::PlayerData().ToJson(), Data::Player::StoryData().ToJson());
}

// The parent splits the output at line breaks and tabs, so the JSON must contain neither.
QByteArray ToLine(const Holdings& holdings) {
    return Engine::ToText(Engine::ToJson(holdings)).toUtf8();
}

/// Steps the game in time with the wall clock, so that the server's answers and the retries come as they would, until
/// the kill. A slow server is mended on the way.
[[noreturn]] void PlayOn(Tools::Playthrough& play, Server server, microseconds slowness, const bool& spent) {
    constexpr auto Frame = microseconds(16'667);
    const auto tapped = steady_clock::now();
    // Has no end of its own: the kill from the other thread ends it, or the error below.
    for (auto frame = tapped;; frame += Frame) {
        // Turning the server to Quick makes this happen once. A hanging server is never mended
        // before the kill.
        if ((server == Server::Slow || server == Server::Losing) && steady_clock::now() - tapped >= slowness) {
            Tools::SetFault(play, "realtimeDatabase", "ok");
            server = Server::Quick;
        }
        // The listener in BuyAndDie sets this flag. Without a purchase no kill is ever set off,
        // and the victim would play on forever while the parent waits without a limit.
        if (!spent && steady_clock::now() - tapped > seconds(5)) {
            throw Error("the tap has taken no coins: {0}", play.Screen());
        }
        play.driver.Step();
        // Sleeps until a point in time rather than for a duration, so that a long step is made up
        // for and the game keeps pace with the clock.
        std::this_thread::sleep_until(frame + Frame);
    }
}

/// Makes the paid tap and dies a moment after the coins are taken.
[[noreturn]] void BuyAndDie(Tools::Playthrough& play, const QString& tap, Engine::Random& chance) {
    // Draws from -1 to 3, and -1 becomes 0: the server is quick 2 times in 5, and each other way
    // once in 5.
    const auto server = static_cast<Server>(std::max(chance.Integer(-1, 4), 0));
    // Even odds between the short range and the long one.
    const auto delay = microseconds(chance.Integer(0, 2) ? chance.Integer(0, SoonKillMicroseconds)
                                                         : chance.Integer(0, LongestKillMicroseconds + 1));
    const auto slowness = milliseconds(chance.Integer(0, SlowestAnswerMilliseconds));
    Testify({Words::Round, tap.section(PaidMark, 1).trimmed().toUtf8(), Engine::NameOf(server).toUtf8(),
             QByteArray::number(qlonglong(delay.count()))});
    // Must come before the tap, as this is the state that Judge takes for "not bought".
    Testify({Words::Before, ToLine(HeldInMemory())});
    if (server != Server::Quick) {
        Tools::SetFault(play, "realtimeDatabase", server == Server::Losing ? "lost" : "hang");
    }

    // The listener and PlayOn both refer to this variable. It stays alive because PlayOn does not
    // return.
    bool spent = false;
    Engine::Owner listening;
    Platform::Locate<Data::ICurrencyService>().OnCoinChange().Subscribe(listening, [&](int coins, int previous) {
        // Only the first fall of the balance counts. A gain is turned away before the exchange and
        // so does not set the flag.
        if (coins >= previous || std::exchange(spent, true)) {
            return;
        }
        Testify({Words::Spent, QByteArray::number(coins)});
        // Without a delay the kill comes right here, before the code that took the coins can go on
        // to anything else.
        if (delay.count() == 0) {
            std::raise(SIGKILL);
        }
        // From a thread of its own the kill strikes wherever the game happens to be, even in the
        // middle of a write. SIGKILL cannot be caught, so nothing is tidied up or flushed.
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            std::raise(SIGKILL);
        }).detach();
    });
    Tools::Perform(play, tap);
    // Told only if the coins went during the tap itself. If they are taken later, in PlayOn, or
    // the kill comes first, the account has no such line and Judge does without it.
    if (spent) {
        Testify({Words::After, ToLine(HeldInMemory())});
    }
    PlayOn(play, server, slowness, spent);
}

int CountPaidTaps() {
    int count = 0;
    Tools::ReadScript(Route, [&](const QString&, const QString& line) {
        // The same test as in BePurchaseVictim, whose draw relies on this count.
        count += line.contains(PaidMark);
        return true;
    });
    return count;
}

/// What the victim told of its last round.
struct Account {
    QString tap;
    QString server;
    // In microseconds.
    qlonglong delay = 0;
    Holdings before;
    // The balance right after the coins were taken; empty if the victim never got that far.
    std::optional<int> spent;
    std::optional<Holdings> after;
};

Holdings ParseHoldings(const QByteArray& line) {
    return Engine::FromJson<Holdings>(Engine::ParseJson(QString::fromUtf8(line)));
}

Account PlayAndDie(const QString& folder, int seed, int round) {
    QProcess victim;
    // Errors go straight to the parent's own error output, which keeps standard output for the
    // account.
    victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What a killed process leaves among its temporary files then lies in the round's folder and
    // goes with it.
    environment.insert("TMPDIR", folder);
    victim.setProcessEnvironment(environment);
    // The count carries the number of the round, which the victim uses to set its clock.
    victim.start(QCoreApplication::applicationFilePath(), {"victim", "purchase", "--folder", folder, "--seed",
                                                           QString::number(seed), "--count", QString::number(round)});
    // For a process ended by a signal, Qt reports a crash with the signal's number as the exit
    // code. An ordinary exit, or a crash by another signal, is thus a failure of the game and not
    // the planned kill.
    if (!victim.waitForFinished(-1) || victim.exitStatus() != QProcess::CrashExit || victim.exitCode() != SIGKILL) {
        throw Error("the game ended by itself, with code {0}", victim.exitCode());
    }
    Account account;
    for (const QByteArray& line : victim.readAllStandardOutput().split('\n')) {
        const QByteArrayList words = line.split('\t');
        // The number of words is checked because the kill can cut a line short: a "round" line
        // with two of its four words is passed over.
        if (words[0] == Words::Round && words.size() == 4) {
            account.tap = QString::fromUtf8(words[1]);
            account.server = QString::fromUtf8(words[2]);
            account.delay = words[3].toLongLong();
        } else if (words[0] == Words::Before && words.size() == 2) {
            account.before = ParseHoldings(words[1]);
        } else if (words[0] == Words::Spent && words.size() == 2) {
            account.spent = words[1].toInt();
        } else if (words[0] == Words::After && words.size() == 2) {
            account.after = ParseHoldings(words[1]);
        }
    }
    // Judge reads the spent balance without asking whether it is there, so an account without one
    // must not get past this point.
    if (account.tap.isEmpty() || !account.spent) {
        throw Error("the game was killed before its purchase");
    }
    return account;
}

enum class Outcome { NotBought, Bought, NotYetPaid };

constexpr auto EnumNames(Outcome) {
    return std::array{"not bought", "bought", "not yet paid for"};
}

/// Whether the purchase is all there, or not at all, or kept with its coins not yet taken: never paid for in vain.
Outcome Judge(const Account& account, const Holdings& found, const char* where) {
    const Holdings& before = account.before;
    // Something was added, nothing held before is gone, and if the victim told how the tap ended,
    // the purchases are exactly those. With 100 coins before and 70 after the tap, a found balance
    // of 70 then means bought and 100 not yet paid for. A balance of 85, or 70 without the
    // purchase, is an error.
    const bool boughtMore = found.purchases != before.purchases &&
                            std::ranges::includes(found.purchases, before.purchases) &&
                            (!account.after || found.purchases == account.after->purchases);
    if (found == before) {
        return Outcome::NotBought;
    }
    if (boughtMore && found.coins == *account.spent) {
        return Outcome::Bought;
    }
    if (boughtMore && found.coins == before.coins) {
        return Outcome::NotYetPaid;
    }
    const QString what = found.purchases == before.purchases ? "coins were taken for nothing" : "the purchase is wrong";
    throw Error("{0} {1}: {2} coins and {3}, where there were {4} coins and {5}, and the tap left {6}", where, what,
                found.coins, found.purchases.join(", "), before.coins, before.purchases.join(", "), *account.spent);
}

template <class T>
T Finish(Tools::Playthrough& play, Engine::Future<T> future) {
    // The read finishes only as the game is stepped, so waiting without stepping would not do.
    if (!play.driver.StepUntil([&] { return future.IsDone(); })) {
        throw Error("a read of the saves never finished");
    }
    return future.Result();
}

Json StoredRecord(Tools::Playthrough& play, const QString& key) {
    // A service of its own reads what is stored rather than what the running game holds in memory.
    // It and the owner live until Finish has the result.
    Data::LocalDatabaseService files(Data::DBProcessor::GetUserID());
    Engine::Owner owner;
    const QString json = Finish(play, owner.Start(files.GetRaw(key))).json;
    return json.isEmpty() ? Json() : Engine::ParseJson(json);
}

/// Boots on the folder, opens the story, and judges the device's and the server's saves.
Outcome CheckNextBoot(const QString& folder, int round, const Account& account) {
    Tools::Playthrough play({.dataFolder = folder});
    // The same round as the victim's clock, but with 1 where the victim passes 0.
    SetClock(play, round, 1);
    Services::EmbeddedServices& services = *play.Game().LocalServices();
    Engine::Preferences::SetInt("AUTH", 1);
    for (const QString& step : {"until @bonus", "tap @poster_AB", "tap @play"}) {
        Tools::Perform(play, step);
    }
    const auto opened = [] { return Engine::SceneManager::Current().ActiveName().startsWith(Engine::NameOf(Story)); };
    if (!play.driver.StepUntil(opened)) {
        throw Error("the story does not open: {0}", play.Screen());
    }
    // Gives the opened story some time before the saves are read.
    play.driver.Advance(1);

    const QString user = "users/" + Data::DBProcessor::GetUserID() + '/';
    const QString story = Data::DataKeys::Story(Story);
    const Holdings onDevice = HoldingsOf(StoredRecord(play, Data::DataKeys::Player()), StoredRecord(play, story));
    const Holdings onServer =
        HoldingsOf(services.ReadNode(user + Data::DataKeys::Player()), services.ReadNode(user + story));
    const Outcome outcome = Judge(account, onDevice, "on the device");
    // The outcome is dropped here, but the call still raises an error if the server's state is
    // none of the allowed ones.
    Judge(account, onServer, "on the server");
    // Each side can pass on its own and still differ from the other, for example when the device
    // has the purchase and the server has nothing of it.
    if (onServer != onDevice) {
        throw Error("the server has {0} coins and {1}, the device {2} and {3}", onServer.coins,
                    onServer.purchases.join(", "), onDevice.coins, onDevice.purchases.join(", "));
    }
    // Before the errors are taken, so that those of the shutdown are among them.
    play.Quit();
    if (const QStringList trouble = play.TakeUnexpectedErrors(); !trouble.isEmpty()) {
        throw Error("the next boot had trouble: {0}", trouble.join('\n'));
    }
    return outcome;
}

} // namespace

void RunPurchaseKills(const Plan& plan) {
    Engine::Random chance(plan.seed);
    std::map<QString, int> taps;
    std::map<QString, int> servers;
    std::map<Outcome, int> outcomes;
    int soonKills = 0;
    for (int round = 0; round < plan.count; ++round) {
        // Removed at the end of the round, so that no round starts from the saves of another.
        QTemporaryDir folder;
        try {
            // The victim's seed is drawn from the plan's, so the same plan gives the same victims,
            // though the moment of a kill still depends on the machine.
            const Account account = PlayAndDie(folder.path(), chance.Integer(0, 1'000'000), round);
            ++taps[account.tap];
            ++servers[account.server];
            // Goes by the delay itself, so kills from the long range that happen to be this short
            // count as well.
            soonKills += account.delay <= SoonKillMicroseconds;
            ++outcomes[CheckNextBoot(folder.path(), round, account)];
        } catch (const std::exception& error) {
            // A failed round keeps its folder, and the error names it, so that the saves can be
            // looked into.
            folder.setAutoRemove(false);
            throw Error("seed {0}, round {1}, in {2}: {3}", plan.seed, round + 1, folder.path(), error.what());
        }
    }
    const auto list = [](const auto& counts) {
        QStringList entries;
        for (const auto& [name, count] : counts) {
            entries.append(Engine::Format("{0} {1}", count, name));
        }
        return entries.join(", ");
    };
    std::map<QString, int> outcomeNames;
    for (const auto& [outcome, count] : outcomes) {
        outcomeNames[Engine::NameOf(outcome)] = count;
    }
    fmt::print("Seed {0}: {1} kills after paid taps ({2}), {3} of them within {4} ms; the server was {5}.\n"
               "After each next boot the device and the server agreed: {6}.\n",
               plan.seed, plan.count, list(taps), soonKills, SoonKillMicroseconds / 1000, list(servers),
               list(outcomeNames));
}

void BePurchaseVictim(const Plan& plan) {
    Engine::Random chance(plan.seed);
    // Counted from 0, so a target of 2 is the third paid tap.
    const int target = chance.Integer(0, CountPaidTaps());
    Tools::Playthrough play({.dataFolder = plan.folder});
    SetClock(play, plan.count, 0);
    int paid = 0;
    Tools::ReadScript(Route, [&](const QString&, const QString& line) {
        // The counter moves only on marked lines, as the second half is not evaluated for others.
        // BuyAndDie does not return, so the chosen line is not performed a second time below.
        if (line.contains(PaidMark) && paid++ == target) {
            BuyAndDie(play, line, chance);
        }
        Tools::Perform(play, line);
        return true;
    });
    // Reached only if the route ran out before the chosen tap.
    throw Error("the route has no paid tap {0}", target + 1);
}

} // namespace Soak
