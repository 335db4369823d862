#include "data/database/LocalDatabaseService.h"

#include "data/database/Retry.h"
#include "data/database/WriteQueue.h"
#include "data/records/DataKeys.h"
#include "data/storage/LocalFileHelper.h"
#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/time/DateTime.h"

#include <QDirIterator>

namespace Data {
namespace {

using Engine::Error;
using Engine::FileSystem;
using Engine::Task;
namespace Log = Engine::Log;

constexpr int UsualRetries = 3;

/// Shared by every back-end of the files, since two may hold the same user's.
struct LocalWrites {
    WriteQueue queue{WriteQueue::Patience::UntilTheFrameEnds};
};

WriteQueue& Queue() {
    return Engine::AppState<LocalWrites>().queue;
}

/// For a read of the file: it then comes after the writes of it that were started before.
Task<> AfterWritesOf(QString relativePath) {
    co_await Queue().AfterWrites([relativePath](const QString& file) { return file == relativePath; },
                                 WriteQueue::Until::Started);
}

/// Runs a delete or a move of what lies below the folder in its turn among the writes. What is still owed for the
/// files that `affects` picks goes first, or it would bring them back.
template <class Job>
auto InTurnBelow(const QString& relativeFolder, std::function<bool(const QString&)> affects, Job job)
    -> Task<decltype(job())> {
    const auto done = std::make_shared<std::optional<decltype(job())>>();
    co_await Queue().Barrier(relativeFolder, [done, affects, job]() -> Task<std::optional<bool>> {
        LocalFileHelper::Forget(affects);
        *done = co_await Engine::OnWorker(job);
        co_return true;
    });
    co_return std::move(done->value());
}

QString FolderOf(const QString& userID) {
    const bool hasSeparator = userID.contains('/') || userID.contains('\\') || userID.contains(QChar::Null);
    if (userID.isEmpty() || userID == "." || userID == ".." || hasSeparator) {
        throw Error("The user id \"{0}\" cannot name a folder.", userID);
    }
    return "users/" + userID;
}

Engine::Future<bool> Exists(const QString& relativePath) {
    if (LocalFileHelper::IsOwed(relativePath)) {
        return Engine::Ready(true);
    }
    return Engine::OnWorker([path = LocalFileHelper::GetFullPath(relativePath)] { return QFileInfo::exists(path); });
}

/// Keeps what may still be rescued: the file may only have been written with other keys.
Task<bool> SetAside(QString relativePath) {
    return InTurnBelow(
        relativePath, [relativePath](const QString& file) { return file == relativePath; },
        [path = LocalFileHelper::GetFullPath(relativePath), files = FileSystem::Current()] {
            if (QFileInfo(path).isFile()) {
                files->Move(path, path + ".damaged");
            }
            return true;
        });
}

/// Rewrites every text that is a date with a time in the round-trip form.
void NormalizeTimes(Engine::Json& json) {
    if (json.is_structured()) {
        for (Engine::Json& child : json) {
            NormalizeTimes(child);
        }
    } else if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        const bool hasTime = text.size() >= std::strlen("2000-01-01T00:00:00") && text[10] == 'T';
        if (const auto time = hasTime ? Engine::DateTime::Parse(json.get<QString>()) : std::nullopt) {
            json = time->ToRoundTrip();
        }
    }
}

/// The player's record never lands ahead of a record saved before it that the disk refused: a purchase is saved
/// before it is paid for, so a full disk that takes the small player's record and not the large purchase would else
/// leave the coins taken and nothing bought.
Task<std::optional<bool>> WriteSecureFile(QString relativePath, QString json, LocalFileHelper::Order order) {
    Engine::Json document = Engine::ParseJson(json);
    NormalizeTimes(document);
    co_return co_await LocalFileHelper::SaveToSecureJsonAsync(relativePath, document, order);
}

/// Whether the entry is named by a number from `startKey` on, with or without ".json".
bool IsNumberedFrom(const QString& name, int startKey) {
    bool isNumber = false;
    const int key = (name.endsWith(".json") ? name.chopped(5) : name).toInt(&isNumber);
    return isNumber && key >= startKey;
}

/// Deletes the entries of a folder that are named by a number from `startKey` on, and counts them.
std::optional<int> DeleteNumbered(FileSystem& files, const QDir& folder, int startKey) {
    if (!folder.exists()) {
        return std::nullopt;
    }
    int count = 0;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (IsNumberedFrom(name, startKey)) {
            files.Remove(folder.filePath(name));
            ++count;
        }
    }
    return count;
}

void LogRetry(int retriesLeft) {
    Log::Warning("[LocalDB] Retrying (retries left: {0})", retriesLeft);
}

} // namespace

QString LocalDatabaseService::GetFilePath(const QString& path) const {
    return FolderOf(_userID) + '/' + path + ".json";
}

Task<> LocalDatabaseService::CopyMissingFrom(QString otherUserID) const {
    const QString fromFolder = FolderOf(otherUserID);
    const QString toFolder = FolderOf(_userID);
    // What the disk is still owed is the newest text of a record, and a record that it owes this user is one it has.
    const auto owedThere = LocalFileHelper::OwedBelow(fromFolder);
    QStringList skipped;
    for (const auto& [path, owed] : LocalFileHelper::OwedBelow(toFolder)) {
        skipped.append(path.mid(toFolder.size() + 1));
    }
    for (const auto& [path, owed] : owedThere) {
        skipped.append(path.mid(fromFolder.size() + 1));
    }
    const QString from = LocalFileHelper::GetFullPath(fromFolder);
    const QString to = LocalFileHelper::GetFullPath(toFolder);
    co_await Engine::OnWorker([from, to, skipped, files = FileSystem::Current()] {
        for (QDirIterator records(from, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); records.hasNext();) {
            const QString record = records.next();
            const QString relative = QDir(from).relativeFilePath(record);
            if (const QString copy = to + '/' + relative; !skipped.contains(relative) && !QFileInfo::exists(copy)) {
                files->Write(copy, files->Read(record).value());
            }
        }
    });
    for (const auto& [path, owed] : owedThere) {
        const QString copy = toFolder + path.mid(fromFolder.size());
        if (!co_await Exists(copy)) {
            LocalFileHelper::SaveText(copy, owed.first, owed.second);
        }
    }
}

Task<bool> LocalDatabaseService::SignIn() {
    Log::Info("[LocalDB] Signed in locally with ID: {0}", _userID);
    co_return true;
}

Task<RecordRead> LocalDatabaseService::GetData(QString path, RecordFactory createDefaultData) {
    try {
        co_return {co_await Load(path, createDefaultData)};
    } catch (const Error& error) {
        Log::Error("[LocalDB] Error at {0}: {1}", path, error.what());
        co_return {};
    }
}

Task<std::shared_ptr<SaveData>> LocalDatabaseService::GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                                      int retryCount) {
    const RetrySteps<std::shared_ptr<SaveData>> steps{
        .attempt = [=, this] { return TryGetOrCreate(path, createDefaultData); },
        .onRetry = LogRetry,
        .onGiveUp = [] { Log::Warning("[LocalDB] Max retries reached, returning null"); },
    };
    return Retry(retryCount, steps);
}

Task<std::shared_ptr<SaveData>> LocalDatabaseService::TryGetOrCreate(QString path, RecordFactory createDefaultData) {
    try {
        auto record = co_await Load(path, createDefaultData);
        if (!record) {
            Log::Info("[LocalDB] No data at {0}, creating default", path);
            co_await SetAside(GetFilePath(path));
            record = createDefaultData();
            co_await SetData(path, Engine::ToText(record->ToJson()), UsualRetries);
        }
        co_return record;
    } catch (const Error& error) {
        Log::Error("[LocalDB] Error at {0}: {1}", path, error.what());
        co_return nullptr;
    }
}

Task<RawRead> LocalDatabaseService::GetRaw(QString path) {
    try {
        const QString file = GetFilePath(path);
        co_await AfterWritesOf(file);
        if (!co_await Exists(file)) {
            Log::Info("[LocalDB] GetRaw: file not found at {0}", path);
            co_return {};
        }
        const QString json = (co_await LocalFileHelper::LoadSecureRawAsync(file)).value_or(QString());
        if (json.isEmpty()) {
            Log::Warning("[LocalDB] GetRaw: empty file at {0}", path);
        } else {
            Log::Info("[LocalDB] GetRaw: loaded data from {0}", path);
        }
        co_return {json};
    } catch (const Error& error) {
        Log::Error("[LocalDB] GetRaw error at {0}: {1}", path, error.what());
        co_return {.ok = false};
    }
}

// Only a text that never reaches the disk is tried again, so a retry cannot land on a newer record.
Task<bool> LocalDatabaseService::SetData(QString path, QString jsonData, int retryCount) {
    const RetrySteps<std::optional<bool>> steps{
        .attempt = [=, this] { return TrySet(path, jsonData); },
        .onRetry = LogRetry,
        .onGiveUp = [] { Log::Warning("[LocalDB] Max retries reached, failed to set data"); },
    };
    const std::optional<bool> saved = co_await Retry(retryCount, steps);
    co_return saved.value_or(false);
}

Task<std::optional<bool>> LocalDatabaseService::TrySet(QString path, QString json) const {
    try {
        const bool saved = co_await Store(path, json);
        if (saved) {
            Log::Info("[LocalDB] Data saved at {0}", path);
        }
        co_return saved;
    } catch (const Engine::Cancelled&) {
        co_return false; // The run is ending, and the worker has written the file.
    } catch (const Error& error) {
        Log::Error("[LocalDB] SetData error at {0}: {1}", path, error.what());
        co_return std::nullopt;
    }
}

Task<bool> LocalDatabaseService::SetRaw(QString path, QString json) {
    try {
        const bool saved = co_await Store(path, json);
        if (saved) {
            Log::Info("[LocalDB] SetRaw: saved data to {0}", path);
        }
        co_return saved;
    } catch (const Error& error) {
        Log::Error("[LocalDB] SetRaw error at {0}: {1}", path, error.what());
        co_return false;
    }
}

Task<> LocalDatabaseService::DeleteData(QString path, int startKey, bool isSeasonLevel) {
    try {
        const QString relativeFolder = FolderOf(_userID) + "/EpisodeData/" + path;
        const QString folder = LocalFileHelper::GetFullPath(relativeFolder);
        const QString below = relativeFolder.endsWith('/') ? relativeFolder : relativeFolder + '/';
        const auto deletes = [below, startKey](const QString& file) {
            return file.startsWith(below) && IsNumberedFrom(file.mid(below.size()).section('/', 0, 0), startKey);
        };
        const auto count = co_await InTurnBelow(relativeFolder, deletes, [=, files = FileSystem::Current()] {
            return DeleteNumbered(*files, folder, startKey);
        });
        if (count) {
            Log::Info("[LocalDB] Deleted {0} {1} files for {2}", *count, isSeasonLevel ? "season" : "episode", path);
        }
    } catch (const Error& error) {
        Log::Error("[LocalDB] DeleteData error: {0}", error.what());
    }
}

Task<bool> LocalDatabaseService::UserExists(QString userID) {
    try {
        co_return co_await Exists(FolderOf(userID));
    } catch (const Error&) {
        co_return false;
    }
}

Task<> LocalDatabaseService::SaveHandler(QString path, QString jsonData) {
    const auto write = _owner.Start(SetData(path, jsonData, UsualRetries));
    Log::Info("[LocalDB] Data saved via handler at {0}", path);
    co_await write;
}

Task<std::shared_ptr<SaveData>> LocalDatabaseService::Load(QString path, RecordFactory createDefaultData) const {
    std::shared_ptr<SaveData> loaded;
    const auto read = [&](const Engine::Json& json) {
        const auto record = createDefaultData();
        record->Read(json, Engine::Reading::Lenient);
        loaded = record;
        Log::Info("[LocalDB] Data loaded from {0}", path);
    };
    co_await AfterWritesOf(GetFilePath(path));
    // A record that the device would not give back may be whole: it is neither set aside nor replaced.
    if (!co_await LocalFileHelper::Load(GetFilePath(path), LocalFileHelper::Kind::Secure,
                                        LocalFileHelper::Legacy::Ignore, read)) {
        throw Error("The device would not read the record {0}.", path);
    }
    co_return loaded;
}

Engine::Future<bool> LocalDatabaseService::Store(const QString& path, const QString& json) const {
    const auto order =
        path == DataKeys::Player() ? LocalFileHelper::Order::AfterEarlierSaves : LocalFileHelper::Order::Any;
    return Queue().Write(GetFilePath(path),
                         [file = GetFilePath(path), json, order] { return WriteSecureFile(file, json, order); });
}

} // namespace Data
