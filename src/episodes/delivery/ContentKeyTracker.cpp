/*
 * Keeps two key lists in memory and each in a secure JSON file of its own. Initialize starts
 * reading the files, and keys may be added while that runs: they join the list at once, but their
 * save waits. What is read is merged into the list and does not replace it, so early additions
 * survive. Saving and clearing both wait on _reading for this reason.
 */
#include "episodes/delivery/ContentKeyTracker.h"

#include "data/storage/LocalFileHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

namespace Episodes {
namespace {

using Data::LocalFileHelper;

struct KeyList {
    std::vector<QString> keys;
    RECORD_FIELDS(keys)
};

// Returns whether a key was new. Removing duplicates keeps the first of each: {a, b} with {b, c}
// becomes {a, b, c} and gives true, while adding {b} alone leaves the size at 2 and gives false.
template <class Keys>
bool Merge(QStringList& into, const Keys& keys) {
    const qsizetype before = into.size();
    std::ranges::copy(keys, std::back_inserter(into));
    into.removeDuplicates();
    return into.size() > before;
}

Engine::Future<bool> Save(const QString& name, const QStringList& keys) {
    return LocalFileHelper::SaveToSecureJsonAsync(name, KeyList{{keys.begin(), keys.end()}});
}

} // namespace

QString ContentKeyTracker::SavePath() {
    return Engine::Runtime::Current().DataFolder() + '/' + SaveFileName;
}

void ContentKeyTracker::Initialize() {
    _reading = _owner.Start(ReadFiles());
}

void ContentKeyTracker::AddKey(const QString& key) {
    Add(_loaded, {key});
}

void ContentKeyTracker::AddDownloadKey(const QStringList& keys) {
    Add(_downloaded, keys);
}

Engine::Future<> ContentKeyTracker::ClearAllKeys() {
    return _owner.Start(Clear());
}

Engine::Task<> ContentKeyTracker::ReadFiles() {
    co_await Read(_downloaded);
    // The secure list is read only when no plain file was taken over.
    if (!co_await MigrateLegacyFile()) {
        co_await Read(_loaded);
    }
}

Engine::Task<> ContentKeyTracker::Read(KeySet& set) {
    if (const auto stored = co_await LocalFileHelper::LoadFromSecureJsonAsync<KeyList>(set.file)) {
        Merge(set.keys, stored->keys);
    }
}

Engine::Task<bool> ContentKeyTracker::MigrateLegacyFile() {
    try {
        const auto files = Engine::FileSystem::Current();
        const auto text = files->Read(SavePath());
        if (!text) {
            co_return false;
        }
        // A blank file or a JSON null counts as an empty list, and the migration still goes on.
        if (const auto json = text->trimmed().isEmpty() ? Engine::Json() : Engine::ParseJson(*text); !json.is_null()) {
            Merge(_loaded.keys, Engine::FromJson<KeyList>(json).keys);
        }
        // The plain file is removed only after its keys are stored. If the save fails, it stays
        // and the next start migrates it again.
        if (co_await Save(SaveFileName, _loaded.keys)) {
            files->Remove(SavePath());
        }
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("[ContentKeyTracker] Failed to migrate {0}: {1}", SavePath(), error.what());
        co_return false;
    }
}

void ContentKeyTracker::Add(KeySet& set, const QStringList& keys) {
    // Keys that are already known cause no write.
    if (Merge(set.keys, keys)) {
        _owner.Start(SaveOnceRead(set));
    }
}

Engine::Task<> ContentKeyTracker::SaveOnceRead(const KeySet& set) {
    // A save made sooner would replace the stored keys by the few known so far.
    co_await _reading;
    // The keys are read after the wait, so this save also contains what was stored before and what
    // was added meanwhile.
    Save(set.file, set.keys);
}

Engine::Task<> ContentKeyTracker::Clear() {
    // If the lists were emptied during the read, its merge would bring the stored keys back.
    co_await _reading;
    _loaded.keys.clear();
    _downloaded.keys.clear();
    LocalFileHelper::DeleteFileAsync(SaveFileName);
    co_await LocalFileHelper::DeleteFileAsync(DownloadFileName);
}

} // namespace Episodes
