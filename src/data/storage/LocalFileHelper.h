#pragma once

#include "data/storage/StorageFault.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/json/Record.h"

namespace Data {

struct LocalConfigService;

/// The game's own JSON files, plain or secure, by their path inside its data folder. Operations reach the disk on the
/// worker thread, and a save leaves the file either old or new. A file is written at most a few times a second, with
/// its latest text; and a save that the device refused stays owed, and is tried again at the next save of any file,
/// every few seconds and on the way out, until it lands. Reads are given what is owed, as if the disk had it.
/// Failures are logged and show in the result; a secure file whose signature does not match reads as missing.
class LocalFileHelper {
public:
    static constexpr auto GAME_DATA_FOLDER = "com.qv.data";

    enum class Kind { Plain, Secure };
    /// Whether a file that is missing is looked for in the folder of earlier versions.
    enum class Legacy { Ignore, Consult };

    /// Takes the keys of the secure files. Until then those of the shipped configuration apply.
    static void Init(const LocalConfigService& config);

    template <class T>
    static Engine::Task<std::optional<T>> LoadFromJsonAsync(QString relativePath) {
        return LoadAs<T>(std::move(relativePath), Kind::Plain);
    }

    template <class T>
    static Engine::Task<std::optional<T>> LoadFromSecureJsonAsync(QString relativePath) {
        return LoadAs<T>(std::move(relativePath), Kind::Secure);
    }

    template <class T>
    static Engine::Future<bool> SaveToJsonAsync(const QString& relativePath, const T& data) {
        return Save(relativePath, Kind::Plain, Engine::ToJson(data), Order::Any);
    }

    /// Whether a save may reach the disk ahead of the saves of other files made before it.
    enum class Order {
        Any,
        /// Not ahead of one that the device refused: it then stays owed behind it, and lands after it.
        AfterEarlierSaves,
    };

    template <class T>
    static Engine::Future<bool> SaveToSecureJsonAsync(const QString& relativePath, const T& data,
                                                      Order order = Order::Any) {
        return Save(relativePath, Kind::Secure, Engine::ToJson(data), order);
    }

    /// Hands the file's document, if there is one, to `read`, whose error counts as the load's. False when the device
    /// would not give the file back, which is not the same as a file that is missing or damaged.
    static Engine::Task<bool> Load(QString relativePath, Kind kind, Legacy legacy,
                                   std::function<void(const Engine::Json&)> read);
    /// The decrypted text of a secure file.
    static Engine::Task<std::optional<QString>> LoadSecureRawAsync(QString relativePath);
    static Engine::Future<> DeleteFileAsync(const QString& relativePath);
    /// Blocks until the operations started so far have reached the disk. A file that is owed exists.
    static bool FileExists(const QString& relativePath);

    /// Whether the file has a save that has not reached the disk yet.
    static bool IsOwed(const QString& relativePath);
    /// The files below the folder that have a save which has not reached the disk yet, each with the text it is to
    /// hold and whether it is secure.
    static std::map<QString, std::pair<QString, bool>> OwedBelow(const QString& relativeFolder);
    /// Saves a text that OwedBelow gave.
    static Engine::Future<bool> SaveText(const QString& relativePath, const QString& text, bool isSecure);
    /// Writes at once all that the files owe the disk, for the way out. Done when the writes have ended.
    static Engine::Future<> WriteOwed();
    /// For a delete or a move that does not pass through here: drops what is owed for the files it is about to replace.
    static void Forget(const std::function<bool(const QString& relativePath)>& affects);

    /// These two raise an error for a path that would lead out of the folder.
    static QString GetFullPath(const QString& relativePath);
    static QString GetLegasyFullPath(const QString& relativePath);
    static QString GetGameDataPath();

    /// Raised for each save that the device refused, but not for its later tries. The saves that a run cuts short on
    /// its way out do not count.
    static Engine::Event<StorageFault>& OnSaveFailed();
    /// How many reads the device has refused in this run.
    static int DeviceReadFailures();

private:
    template <class T>
    static Engine::Task<std::optional<T>> LoadAs(QString relativePath, Kind kind) {
        std::optional<T> value;
        co_await Load(relativePath, kind, Legacy::Consult,
                      [&](const Engine::Json& json) { value = Engine::FromJson<T>(json); });
        co_return value;
    }

    static Engine::Future<bool> Save(const QString& relativePath, Kind kind, const Engine::Json& document, Order order);
};

} // namespace Data
