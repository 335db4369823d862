/*
 * Lets the game play in a child process that dies by SIGKILL, again and again, and checks that no
 * save is lost or torn. PlayAndDie reads the child's testimony and works out which states each
 * record may be in. CheckFiles compares the disk with them, and CheckNextBoot starts the game on
 * the same folder and compares what it loads. The order matters, since the next boot may write to
 * the files. A failure keeps the folder and names the seed and the round.
 */
#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "data/settings/LocalConfigService.h"
#include "data/storage/SecureFile.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Preferences.h"
#include "services/EmbeddedServices.h"
#include "tests/soak/Runs.h"
#include "tests/soak/Victim.h"
#include "tools/drive/Playthrough.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace Soak {
namespace {

using Engine::Error;
using Engine::Json;

/// Then a new player begins, so that first runs are killed too.
constexpr int RoundsOfAPlayer = 20;

// Logging in may change these fields of the player's record by itself, so they are left out when
// it is compared after the login.
const QStringList RefilledAtLogin{"energy", "lastEnergyRefillTime", "availableAds", "lastAdRefillTime", "lastModified"};

/// What a record may be after the kill: its old self, which was saved for sure, and then each newer one. Null stands
/// for no record.
using Selves = std::vector<Json>;
/// By the path of the record's file.
using Records = std::map<QString, Selves>;

// Totals over all rounds, for the closing report.
struct Figures {
    int writes = 0;
    int killsWithinAFile = 0;
    int killsWithinASave = 0;
    int recordsChecked = 0;
};

// Takes the part after the last "/users/", so the same text earlier in the folder's path does no
// harm. For "/t/users/u7/a/b.json" the user is "u7".
QString UserOf(const QString& path) {
    return path.section("/users/", -1).section('/', 0, 0);
}

// For "/t/users/u7/a/b.json" the key is "a/b". The path must end in ".json", as IsRecord ensures,
// because the last five characters are cut off unseen.
QString KeyOf(const QString& path) {
    return path.section("/users/", -1).section('/', 1).chopped(qstrlen(".json"));
}

bool IsRecord(const QString& path) {
    return path.contains("/users/") && path.endsWith(".json");
}

QStringList FilesIn(const QString& folder, const QString& pattern) {
    QStringList paths;
    for (QDirIterator file(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        paths.append(file.next());
    }
    return paths;
}

// The type follows from the start of the key, and a key that matches none of the three names
// counts as an episode's record.
std::shared_ptr<Data::SaveData> BlankFor(const QString& key) {
    if (key.startsWith(Data::PlayerData::Name)) {
        return std::make_shared<Data::PlayerData>();
    }
    if (key.startsWith(Data::StoryData::Name)) {
        return std::make_shared<Data::StoryData>();
    }
    if (key.startsWith(Data::WardrobeData::Name)) {
        return std::make_shared<Data::WardrobeData>();
    }
    return std::make_shared<Data::EpisodeData>();
}

/// With all its fields, and its times in one form, however it was stored.
Json Complete(const QString& path, const Json& stored) {
    // Matches a time without fractional seconds: "T10:20:30Z" becomes "T10:20:30.0000000Z", while
    // one that has a fraction is left alone.
    static const QRegularExpression noFraction(R"((T\d\d:\d\d:\d\d)(?=["Z+-]))");
    const auto record = BlankFor(KeyOf(path));
    // With null the record keeps its defaults, so a missing record and a blank one compare as
    // equal.
    if (!stored.is_null()) {
        record->Read(stored, Engine::Reading::Lenient);
    }
    return Engine::ParseJson(Engine::ToText(record->ToJson()).replace(noFraction, "\\1.0000000"));
}

Json Unsealed(const QString& path, const std::optional<QByteArray>& content) {
    static const Data::LocalConfigService config(Engine::Config::Defaults());
    // A missing file gives null, which stands for no record.
    if (!content) {
        return {};
    }
    const auto text = Data::SecureFile::Open(*content, {config.EncryptionKey, config.HmacKey});
    // A file whose signature does not fit ends the round as a failure, whatever its content.
    return Complete(path, Engine::ParseJson(text ? *text : throw Error("{0} is badly signed", path)));
}

Json OnDisk(const QString& path) {
    return Unsealed(path, Engine::FileSystem().Read(path));
}

void RequireAmong(const Selves& selves, const Json& found, const QString& path, const char* where,
                  const QStringList& ignoredFields = {}) {
    QStringList differences;
    // One self that matches is enough. The differences from the others are gathered only for the
    // error message.
    for (const Json& self : selves) {
        Json changes = Json::array();
        for (const Json& change : Json::diff(Complete(path, self), Complete(path, found))) {
            // The diff names a field as "/energy", and mid(1) drops the slash. Just top-level
            // fields can be ignored this way, since a nested one keeps its longer path.
            if (!ignoredFields.contains(Engine::TextOf(change, "path").mid(1))) {
                changes.push_back(change);
            }
        }
        if (changes.empty()) {
            return;
        }
        differences.append(Engine::ToText(changes));
    }
    throw Error("{0} {1} is neither its old nor a new self. It differs from them by\n{2}", KeyOf(path), where,
                differences.join('\n'));
}

/// Lets a victim play on the folder until it is killed.
Records PlayAndDie(const QString& folder, int seed, int round, Figures& figures) {
    // Before the victim starts, each record on the disk has a single possible self, the present
    // one.
    Records records;
    for (const QString& path : FilesIn(folder, "*.json")) {
        if (IsRecord(path)) {
            records[path] = {OnDisk(path)};
        }
    }

    QProcess victim;
    victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // What it leaves lying about goes away with the folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder);
    victim.setProcessEnvironment(environment);
    victim.start(QCoreApplication::applicationFilePath(),
                 {"victim", "--folder", folder, "--seed", QString::number(seed), "--count", QString::number(round)});
    // Waits without a time limit. After a crash exit QProcess gives the signal's number as the
    // exit code on Unix, so anything but SIGKILL, a normal exit included, is an error.
    if (!victim.waitForFinished(-1) || victim.exitStatus() != QProcess::CrashExit || victim.exitCode() != SIGKILL) {
        throw Error("the game ended by itself, with code {0}", victim.exitCode());
    }

    // The last line is empty, or was cut short.
    const QByteArrayList testimony = victim.readAllStandardOutput().split('\n');
    for (const QByteArray& line : testimony.first(testimony.size() - 1)) {
        const QByteArrayList words = line.split('\t');
        const QString path = words.value(1);
        if (words[0] == Testimony::Writing && IsRecord(path)) {
            // A record not seen before starts with one null self, as it did not exist. With old
            // self A, writing B gives {A, B}: a kill now may leave either. Once Saved is read,
            // only {B} remains.
            Selves& selves = records.try_emplace(path, Selves(1)).first->second;
            selves.push_back(Unsealed(path, QByteArray::fromBase64(words[2])));
            ++figures.writes;
        }
        for (auto& [recordPath, selves] : records) {
            if (words[0] == Testimony::Saved) {
                // A save is confirmed for all records at once, so each keeps just its newest self.
                selves.erase(selves.begin(), selves.end() - 1);
            } else if (words[0] == Testimony::Removing && (recordPath + '/').startsWith(path + '/')) {
                // Having no record is now possible too. The path may be a folder; the slash added
                // to both sides keeps "users/u7" from matching "users/u70".
                selves.emplace_back();
            }
        }
    }
    return records;
}

void CheckFiles(const QString& folder, const Records& records) {
    for (const auto& [path, selves] : records) {
        RequireAmong(selves, OnDisk(path), path, "on the disk");
    }
    for (const QString& path : FilesIn(folder, "*.json")) {
        // Called for its failure alone: every JSON file must parse, including those that are no
        // records.
        Engine::ReadJsonFile(path);
    }
}

/// The server may have had a write that the disk has not.
void AddServersCopies(Records& records, Services::EmbeddedServices& services) {
    for (auto& [path, selves] : records) {
        const Json copy = Complete(path, services.ReadNode("users/" + UserOf(path) + '/' + KeyOf(path)));
        // Text comparison orders the times because Complete has put them in one form. A copy older
        // than the newest self is not accepted as a further possibility.
        if (Engine::TextOf(copy, "lastModified") >= Engine::TextOf(selves.back(), "lastModified")) {
            selves.push_back(copy);
        }
    }
}

void CheckNextBoot(const QString& folder, int round, Records records) {
    Tools::Playthrough play({.dataFolder = folder});
    SetClock(play, round, 1);
    // The server's copies are read before the driver steps the game here, and go into this
    // function's own copy of the records.
    AddServersCopies(records, *play.Game().LocalServices());

    // The player's record is taken between two frames, since the library's first one hands out the day's reward.
    // Tapping the offer to link an account away would step past that moment.
    Engine::Preferences::SetInt("AUTH", 1);
    // A reference to the pointer itself, so the lambda below sees it change when the login sets
    // it.
    const auto& player = Data::Player::Instance().playerData;
    const auto signedIn = [&] {
        play.driver.Settle();
        return player != nullptr;
    };
    if (!play.driver.StepUntil(signedIn)) {
        throw Error("the next boot does not sign in: {0}", play.Screen());
    }
    // Copied at once, since the steps towards the library change the record.
    const Json playerAtLogin = player->ToJson();
    if (!play.driver.StepUntil([&] { return play.pilot.Sees("@bonus"); })) {
        throw Error("the next boot does not reach the library: {0}", play.Screen());
    }

    for (const auto& [path, selves] : records) {
        // All records must belong to the user who is now signed in; a boot that made a new player
        // would fail here.
        if (UserOf(path) != Data::DBProcessor::GetUserID()) {
            throw Error("the next boot has forgotten the player {0}", UserOf(path));
        }
        const QString key = KeyOf(path);
        if (key == Data::DataKeys::Player()) {
            RequireAmong(selves, playerAtLogin, path, "after the login", RefilledAtLogin);
            continue;
        }
        // A record that is not found is created blank, which matches a null self, as Complete
        // turns that into a blank one too.
        const auto load = Data::DBProcessor::GetOrCreateData(key, [key] { return BlankFor(key); });
        if (!play.driver.StepUntil([&] { return load.IsDone(); }) || !load.Result()) {
            throw Error("{0} does not load", key);
        }
        RequireAmong(selves, load.Result()->ToJson(), path, "as it is loaded");
    }
    // Errors and damaged files are collected after quitting, so trouble during the shutdown counts
    // as well.
    play.Quit();
    if (const QStringList trouble = play.TakeUnexpectedErrors() + FilesIn(folder, "*.damaged"); !trouble.isEmpty()) {
        throw Error("the next boot had trouble: {0}", trouble.join('\n'));
    }
}

} // namespace

void RunKills(const Plan& plan) {
    // The victims' seeds are drawn from the plan's seed, so the same plan gives the same series of
    // them.
    Engine::Random chance(plan.seed);
    Figures figures;
    std::optional<QTemporaryDir> folder;
    for (int round = 0; round < plan.count; ++round) {
        if (round % RoundsOfAPlayer == 0) {
            // Replacing the QTemporaryDir deletes the former folder with it. This happens at
            // rounds 0, 20, 40 and so on; the rounds between go on with what the last kill and
            // boot left.
            folder.emplace();
        }
        try {
            // Temporary files from earlier kills may still lie here, so only an increase counts as
            // a kill within a file.
            const QStringList litter = FilesIn(folder->path(), "*.tmp");
            const Records records = PlayAndDie(folder->path(), chance.Integer(0, 1'000'000), round, figures);
            figures.killsWithinAFile += FilesIn(folder->path(), "*.tmp").size() > litter.size();
            // More than one self means that a write or removal was announced and not confirmed
            // before the kill.
            figures.killsWithinASave +=
                std::ranges::any_of(records, [](const auto& entry) { return entry.second.size() > 1; });
            figures.recordsChecked += static_cast<int>(records.size());
            CheckFiles(folder->path(), records);
            CheckNextBoot(folder->path(), round, records);
        } catch (const std::exception& error) {
            // Keeps the folder for inspection, where it would otherwise be deleted as the
            // exception leaves this function.
            folder->setAutoRemove(false);
            throw Error("seed {0}, kill {1}, in {2}: {3}", plan.seed, round + 1, folder->path(), error.what());
        }
    }
    fmt::print(
        "Seed {0}: {1} kills among {2} writes of records; {3} left a save unconfirmed and {4} a temporary file.\n"
        "Every next boot succeeded, and each of {5} records was its old or its new self.\n",
        plan.seed, plan.count, figures.writes, figures.killsWithinASave, figures.killsWithinAFile,
        figures.recordsChecked);
}

} // namespace Soak
