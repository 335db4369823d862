/*
 * Loads and saves the game's files through the worker thread, with all bookkeeping done by the
 * thread that runs the main loop. A save is checked, put among the owed files and taken from there
 * by WriteDue once it is due; Write then seals it, hands it to the worker, and reports the outcome
 * to the owed files and to those who wait. A timer loop comes back for saves that are not due yet.
 * Reads ask the owed files first and go to the disk only when these have nothing.
 */
#include "data/storage/LocalFileHelper.h"

#include "data/settings/LocalConfigService.h"
#include "data/storage/OwedFiles.h"
#include "data/storage/SecureFile.h"
#include "engine/async/Wait.h"
#include "engine/core/Config.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

#include <QDir>
#include <QScopeGuard>
#include <QStringDecoder>

#include <mutex>

namespace Data {
namespace {

using Engine::FileSystem;
using Engine::Task;
using Kind = LocalFileHelper::Kind;
using Legacy = LocalFileHelper::Legacy;
namespace Log = Engine::Log;

/// One save as the worker writes it.
struct Job {
    QString relativePath;
    QString path;
    QByteArray content;
    std::uint64_t number = 0;
    bool waitsForEarlier = false;
};

/// How the write of one save went. An error that is not the device's is not tried again.
struct Written {
    QString error;
    bool byDevice = false;
};

/// The files whose last write the device refused, with the place of that save and the error: the disk lacks their
/// latest text. The worker keeps it as it writes, in the order of the saves, so a save that may not land ahead of them
/// sees the outcome of every earlier write.
class Refusals {
public:
    // Returns a device error as an outcome instead of throwing it. If save 5 of one file was
    // refused, save 7 of another that waits for earlier ones is not attempted and counts as
    // refused too, so it stays owed. Once the first file is written its entry is erased, and save
    // 7 passes. An earlier refusal of the same file does not hold a save back, since the new text
    // replaces the old.
    Written Write(Engine::FileSystem& files, const Job& job) {
        const std::scoped_lock lock(_mutex);
        if (job.waitsForEarlier) {
            for (const auto& [relativePath, refusal] : _byPath) {
                if (relativePath != job.relativePath && refusal.number < job.number) {
                    return {.error = Engine::Format("{0} waits for {1}, which was refused: {2}", job.relativePath,
                                                    relativePath, refusal.error),
                            .byDevice = true};
                }
            }
        }
        try {
            files.Write(job.path, job.content);
            _byPath.erase(job.relativePath);
            return {};
        } catch (const Engine::Error& error) {
            // Only a write that was really attempted is entered here. A save that was merely held
            // back is not, and later ones that wait are held by the same original refusal.
            _byPath[job.relativePath] = {job.number, error.what()};
            return {.error = error.what(), .byDevice = true};
        }
    }

    /// A delete or a move has taken the place of what these files lacked.
    void Forget(const std::function<bool(const QString&)>& affects) {
        const std::scoped_lock lock(_mutex);
        // Without this, a save that waits would stay blocked by a file that no longer has anything
        // to write.
        std::erase_if(_byPath, [&](const auto& refusal) { return affects(refusal.first); });
    }

private:
    struct Refusal {
        std::uint64_t number = 0;
        QString error;
    };

    // Guards the map because the worker uses it during the run, and WriteAllAtOnce on the thread
    // that destroys the state.
    std::mutex _mutex;
    std::map<QString, Refusal> _byPath;
};

struct State {
    // The body of a destructor runs before the members are destroyed, so the owed saves, the
    // refusals and the device are still there for the last writes.
    ~State() { WriteAllAtOnce(); }
    void WriteAllAtOnce();

    std::optional<SecureFile::Keys> keys;
    Engine::Event<StorageFault> onSaveFailed;
    int deviceReadFailures = 0;
    OwedFiles owed;
    /// Shared with the worker.
    std::shared_ptr<Refusals> refusals = std::make_shared<Refusals>();
    /// The device that the last saves went to, for those that the end of the run finds still owed.
    std::shared_ptr<FileSystem> files;
    // True while a WriteWhenDue loop runs, so that there is at most one.
    bool isWaking = false;
    // As the last member it is destroyed first, while the state that its tasks refer to still
    // exists.
    Engine::Owner owner;
};

State& Current() {
    return Engine::AppState<State>();
}

double Now() {
    return Engine::MainLoop::Current().Time(Engine::TimeBase::Unscaled);
}

/// Thrown when the device refused a read, so that the caller can tell it from a damaged file.
struct DeviceReadError : Engine::Error {
    using Error::Error;
};

const SecureFile::Keys& Keys() {
    // A reference to the optional inside the state, not a copy: when Init fills the keys below,
    // the return sees them.
    const auto& keys = Current().keys;
    if (!keys) {
        LocalFileHelper::Init(LocalConfigService(Engine::Config::Defaults()));
    }
    return *keys;
}

QString Inside(const QString& folder, const QString& relativePath) {
    // Backslashes become slashes for the check alone, so that "a\..\b" is caught as well; the
    // returned path keeps its spelling. Whole segments are compared, so a name such as "a..b"
    // passes.
    const QString path = QString(relativePath).replace('\\', '/');
    if (QDir::isAbsolutePath(path) || path.split('/').contains("..") || path.contains(QChar::Null)) {
        throw Engine::Error("The path \"{0}\" leads out of the data folder.", relativePath);
    }
    return folder + '/' + relativePath;
}

QString Decode(const QByteArray& bytes) {
    // A byte order mark at the start decides the encoding; without one the bytes are read as
    // UTF-8.
    return QStringDecoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8))(bytes);
}

/// Nothing for a file that is missing, empty or badly signed.
Task<std::optional<QString>> ReadText(QString relativePath, Kind kind, Legacy legacy) {
    // What the disk is still owed is what the file holds, for this run.
    bool isSecure = false;
    // Owed text is held unsealed and is sealed only for the disk, so it is returned without
    // opening, whatever the kind.
    if (const auto owed = Current().owed.Find(relativePath, isSecure)) {
        co_return owed->trimmed().isEmpty() ? std::nullopt : owed;
    }
    // Both paths are made outside the try, so a path that leads out of the folder raises a plain
    // error and does not count as a read that the device refused.
    const QString path = LocalFileHelper::GetFullPath(relativePath);
    const QString legacyPath = LocalFileHelper::GetLegasyFullPath(relativePath);
    std::optional<QByteArray> bytes;
    try {
        // The lambda holds copies of the paths and its own hold on the file system, so it needs
        // nothing of this coroutine while it runs. The second folder is read only when the first
        // read gives no content at all.
        bytes = co_await Engine::OnWorker([=, files = FileSystem::Current()] {
            const auto content = files->Read(path);
            return content || legacy == Legacy::Ignore ? content : files->Read(legacyPath);
        });
    } catch (const Engine::Cancelled&) {
        // A cancelled wait is passed on as it is and leaves the count of device failures alone.
        throw;
    } catch (const Engine::Error& error) {
        ++Current().deviceReadFailures;
        throw DeviceReadError(error.what());
    }
    const QString text = Decode(bytes.value_or(QByteArray()));
    if (text.trimmed().isEmpty()) {
        co_return std::nullopt;
    }
    co_return kind == Kind::Secure ? SecureFile::Open(text, Keys()) : text;
}

// Resolves the path and seals the text before the worker is involved, which then handles finished
// bytes only. It can throw over the path or the keys; Write notes that with byDevice false, so the
// save is dropped, not tried again.
Job JobOf(const OwedFiles::Save& save) {
    return {.relativePath = save.relativePath,
            .path = LocalFileHelper::GetFullPath(save.relativePath),
            .content = (save.isSecure ? SecureFile::Seal(save.text, Keys()) : save.text).toUtf8(),
            .number = save.number,
            .waitsForEarlier = save.waitsForEarlier};
}

// Declared ahead because WriteDue starts the timer loop, which calls WriteDue in turn.
Engine::Future<> WriteDue(bool all);

Task<> WriteWhenDue() {
    State& state = Current();
    // Saves on their way do not keep the loop alive. If one is refused it is owed again, and the
    // WriteDue at the end of Write starts a new loop.
    while (!state.owed.IsEmpty()) {
        // A save that is overdue gives a negative wait, which is raised to zero.
        co_await Engine::Delay(std::max(0.0, state.owed.NextDue() - Now()), Engine::TimeBase::Unscaled);
        WriteDue(false);
    }
    state.isWaking = false;
}

void WakeWhenDue() {
    State& state = Current();
    // The exchange sets the flag and tells whether it was set before, so a call from within the
    // running loop starts no second one.
    if (!state.owed.IsEmpty() && !std::exchange(state.isWaking, true)) {
        state.owner.Start(WriteWhenDue());
    }
}

void Tell(const OwedFiles::Save& save, const Written& written) {
    // Waiters mark the first try of a save, since a refused save is owed again without them. That
    // is why the event is raised for the first refusal and the later tries only leave a warning.
    if (!save.waiters.empty()) {
        Log::Error("Failed to save file: {0}", written.error);
        if (written.byDevice) {
            LocalFileHelper::OnSaveFailed().Raise(FaultOf(written.error));
        }
    } else {
        Log::Warning("[Files] {0} is still not saved, and is tried again in {1} s or at the next save: {2}",
                     save.relativePath, OwedFiles::SecondsBetweenRetries, written.error);
    }
}

/// Writes the saves in their order, on the worker thread.
Task<> Write(std::vector<OwedFiles::Save> saves) {
    State& state = Current();
    bool told = false;
    // Should the run end first, nobody waits for ever.
    const auto cancel = qScopeGuard([&] {
        for (const OwedFiles::Save& save : told ? std::vector<OwedFiles::Save>() : saves) {
            for (const auto& waiter : save.waiters) {
                waiter.Cancel();
            }
        }
    });
    // Both vectors share their index with the saves. A save whose job cannot be made keeps its
    // error here, and the worker skips its empty job.
    std::vector<Written> outcomes(saves.size());
    std::vector<Job> jobs(saves.size());
    for (std::size_t index = 0; index < saves.size(); ++index) {
        try {
            jobs[index] = JobOf(saves[index]);
        } catch (const Engine::Error& error) {
            outcomes[index].error = error.what();
        }
    }
    state.files = FileSystem::Current();
    // Everything is passed by copy or shared pointer, so the worker can finish even if this
    // coroutine is destroyed in the meantime.
    outcomes = co_await Engine::OnWorker([before = outcomes, jobs, files = state.files, refusals = state.refusals] {
        std::vector<Written> outcomes = before;
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            if (outcomes[index].error.isEmpty()) {
                outcomes[index] = refusals->Write(*files, jobs[index]);
            }
        }
        return outcomes;
    });
    // From here on the waiters get results, so the guard must no longer cancel them.
    told = true;
    for (std::size_t index = 0; index < saves.size(); ++index) {
        const bool landed = outcomes[index].error.isEmpty();
        if (!landed) {
            Tell(saves[index], outcomes[index]);
        }
        // The owed files are brought up to date before the waiters hear, so that whoever acts on
        // the result finds a refused save owed again. Such a waiter gets false even if a later try
        // lands the text.
        state.owed.Ended(saves[index], !landed && outcomes[index].byDevice, Now());
        for (const auto& waiter : saves[index].waiters) {
            waiter.SetResult(landed);
        }
    }
    // What waited for these to land may now be due.
    WriteDue(false);
}

Engine::Future<> WriteDue(bool all) {
    State& state = Current();
    // Taking comes before waking, so the timer loop is started only for what remains. The returned
    // future covers the saves taken here, not those of an earlier Write that is still running.
    std::vector<OwedFiles::Save> due = state.owed.TakeDue(Now(), all);
    WakeWhenDue();
    return due.empty() ? Engine::Ready() : state.owner.Start(Write(std::move(due)));
}

/// After the writes posted so far, which may still refuse them.
void ForgetRefusals(std::function<bool(const QString&)> affects) {
    Engine::OnWorker([affects = std::move(affects), refusals = Current().refusals] { refusals->Forget(affects); });
}

// What is owed is dropped first, or a later try would bring the file back. Writes posted earlier
// come before the removal on the worker, and if one of them is refused, Ended no longer finds the
// save and does not owe it again.
Task<> Delete(QString relativePath) {
    const auto affects = [relativePath](const QString& path) { return path == relativePath; };
    Current().owed.Forget(affects);
    ForgetRefusals(affects);
    try {
        co_await Engine::OnWorker([path = LocalFileHelper::GetFullPath(relativePath), files = FileSystem::Current()] {
            // A file that is already gone is no error, and a folder of that name is left alone.
            if (QFileInfo(path).isFile()) {
                files->Remove(path);
            }
        });
    } catch (const Engine::Error& error) {
        Log::Error("Failed to delete file: {0}", error.what());
    }
}

// Writes directly on the calling thread, as no main loop is needed for it. Saves come in the order
// of their numbers, so one that waits for earlier ones still does. Those already handed to the
// worker are not among them.
void State::WriteAllAtOnce() {
    // Set by the first Write that hands over its jobs; until then there is no device to write to.
    if (!files) {
        return;
    }
    // With all set the due times do not matter, so the time of 0 decides nothing here.
    for (OwedFiles::Save& save : owed.TakeDue(0, true)) {
        Written written;
        try {
            written = refusals->Write(*files, JobOf(save));
        } catch (const Engine::Error& error) {
            written.error = error.what();
        }
        const bool landed = written.error.isEmpty();
        if (!landed) {
            Log::Error("Failed to save file: {0}", written.error);
        }
        for (const auto& waiter : save.waiters) {
            waiter.SetResult(landed);
        }
    }
}

} // namespace

void LocalFileHelper::Init(const LocalConfigService& config) {
    // Owed text is sealed when its job is made, so a save still owed takes the keys that are set
    // by then.
    Current().keys = {config.EncryptionKey, config.HmacKey};
}

// Only a refused read gives false. A missing file, a JSON null, a bad path, broken JSON and an
// error from the callback all end in true, the first two without a log entry. The handler for
// DeviceReadError has to stand before the one for its base class, which would catch it otherwise.
Task<bool> LocalFileHelper::Load(QString relativePath, Kind kind, Legacy legacy,
                                 std::function<void(const Engine::Json&)> read) {
    try {
        if (const auto text = co_await ReadText(relativePath, kind, legacy)) {
            if (const Engine::Json document = Engine::ParseJson(*text); !document.is_null()) {
                read(document);
            }
        }
    } catch (const DeviceReadError& error) {
        Log::Error("Failed to load file: {0}", error.what());
        co_return false;
    } catch (const Engine::Error& error) {
        Log::Error("Failed to load file: {0}", error.what());
    }
    co_return true;
}

Task<std::optional<QString>> LocalFileHelper::LoadSecureRawAsync(QString relativePath) {
    try {
        co_return co_await ReadText(relativePath, Kind::Secure, Legacy::Ignore);
    } catch (const Engine::Error& error) {
        // A refused read ends as nothing too; it can be told from a missing file only by the rise
        // in DeviceReadFailures.
        Log::Error("Failed to load RAW file {0}: {1}", relativePath, error.what());
        co_return std::nullopt;
    }
}

Engine::Future<bool> LocalFileHelper::Save(const QString& relativePath, Kind kind, const Engine::Json& document,
                                           Order order) {
    try {
        // Called for its check alone. A bad path or unusable keys fail the save here, before its
        // text is owed and given to readers as the content of the file.
        GetFullPath(relativePath);
        if (kind == Kind::Secure) {
            Keys();
        }
    } catch (const Engine::Error& error) {
        Log::Error("Failed to save file: {0}", error.what());
        return Engine::Ready(false);
    }
    // The document becomes text at once, so later changes to the data do not reach this save. It
    // must be added before WriteDue, which can then take it in the same call.
    const auto saved = Current().owed.Add(relativePath, Engine::ToIndentedText(document), kind == Kind::Secure, Now(),
                                          order == Order::AfterEarlierSaves);
    WriteDue(false);
    return saved;
}

bool LocalFileHelper::IsOwed(const QString& relativePath) {
    bool isSecure = false;
    return Current().owed.Find(relativePath, isSecure).has_value();
}

std::map<QString, std::pair<QString, bool>> LocalFileHelper::OwedBelow(const QString& relativeFolder) {
    std::map<QString, std::pair<QString, bool>> below;
    for (const auto& [path, owed] : Current().owed.Below(relativeFolder)) {
        below[path] = {owed.text, owed.isSecure};
    }
    return below;
}

Engine::Future<bool> LocalFileHelper::SaveText(const QString& relativePath, const QString& text, bool isSecure) {
    try {
        // Save takes a document, so the text is parsed again; text that is not valid JSON fails
        // here and is never owed.
        return Save(relativePath, isSecure ? Kind::Secure : Kind::Plain, Engine::ParseJson(text), Order::Any);
    } catch (const Engine::Error& error) {
        Log::Error("Failed to save file: {0}", error.what());
        return Engine::Ready(false);
    }
}

Engine::Future<> LocalFileHelper::WriteOwed() {
    return WriteDue(true);
}

void LocalFileHelper::Forget(const std::function<bool(const QString&)>& affects) {
    Current().owed.Forget(affects);
    // Posted to the worker after the earlier writes, since one of those could still enter a
    // refusal for these files.
    ForgetRefusals(affects);
}

Engine::Future<> LocalFileHelper::DeleteFileAsync(const QString& relativePath) {
    return Current().owner.Start(Delete(relativePath));
}

bool LocalFileHelper::FileExists(const QString& relativePath) {
    // Waits first, so that a write or delete under way shows in the folder. A write that was
    // refused is covered by the check for owed files.
    Engine::MainLoop::Current().FinishWorkers();
    if (IsOwed(relativePath)) {
        return true;
    }
    try {
        return QFileInfo(GetFullPath(relativePath)).isFile();
    } catch (const Engine::Error&) {
        // A path that leads out of the folder counts as a file that does not exist.
        return false;
    }
}

QString LocalFileHelper::GetFullPath(const QString& relativePath) {
    return Inside(GetGameDataPath(), relativePath);
}

QString LocalFileHelper::GetLegasyFullPath(const QString& relativePath) {
    return Inside(Engine::Runtime::Current().DataFolder() + "/GameData", relativePath);
}

Engine::Event<StorageFault>& LocalFileHelper::OnSaveFailed() {
    return Current().onSaveFailed;
}

int LocalFileHelper::DeviceReadFailures() {
    return Current().deviceReadFailures;
}

QString LocalFileHelper::GetGameDataPath() {
    return Engine::Runtime::Current().DataFolder() + '/' + GAME_DATA_FOLDER;
}

} // namespace Data
