#pragma once

#include "engine/async/Future.h"

#include <QString>

#include <functional>
#include <map>

namespace Data {

/// What the game's files are to hold and the disk does not have yet, by relative path: a save held back because its
/// file was written a moment ago, or one that the device refused. Only the latest text of a file is kept, so a record
/// that changes a thousand times a second reaches the disk a few times a second, as its last value; and a save that
/// failed stays owed until a later try lands it. Until then reads are given the owed text, as if the disk had it.
/// Times are unscaled game time.
class OwedFiles {
public:
    /// A file is written at once for the first few saves that come together, and then at most once in this time; a
    /// save that comes sooner waits, and a newer one takes its place. So over any T seconds a file is written at most
    /// `WritesAtOnce` + T / `SecondsBetweenWrites` times.
    static constexpr double SecondsBetweenWrites = 0.25;
    static constexpr int WritesAtOnce = 4;
    /// How long a refused save waits for its next try, unless a save of another file comes first.
    static constexpr double SecondsBetweenRetries = 3;

    struct Save {
        QString relativePath;
        /// As it goes into the file: a secure file's payload, before it is sealed.
        QString text;
        bool isSecure = false;
        /// Whether the file is never to land ahead of a save of another file made before it that the device refused.
        bool waitsForEarlier = false;
        /// The place among the saves, whose order the disk keeps.
        std::uint64_t number = 0;
        /// Told whether the text, or a newer one that took its place, reached the disk.
        std::vector<Engine::CompletionSource<bool>> waiters;
    };

    OwedFiles() = default;
    ~OwedFiles();
    Q_DISABLE_COPY_MOVE(OwedFiles)

    /// Done once the text, or a newer one of the file, has been tried.
    Engine::Future<bool> Add(const QString& relativePath, QString text, bool isSecure, double now,
                             bool waitsForEarlier = false);
    /// The saves that are due, in the order they were made, now on their way. With `all`, every one.
    std::vector<Save> TakeDue(double now, bool all);
    /// The save's write has ended. One that the device refused is owed again, unless a newer save or a delete of its
    /// file has come since.
    void Ended(const Save& save, bool isOwedAgain, double now);
    /// Drops what is owed for the files that `affects` picks: a delete or a move is about to take its place. Those who
    /// wait are told it has landed, since it has been overtaken, not lost.
    void Forget(const std::function<bool(const QString& relativePath)>& affects);

    /// The text the file is to hold while it is owed or on its way; `isSecure` says how it was saved.
    std::optional<QString> Find(const QString& relativePath, bool& isSecure) const;
    struct Text {
        QString text;
        bool isSecure = false;
    };
    /// What the files below the folder are to hold while they are owed or on their way, by relative path.
    std::map<QString, Text> Below(const QString& relativeFolder) const;
    bool IsEmpty() const { return _owed.empty(); }
    /// Whether a save that the device refused still waits for its next try.
    bool HasRefused() const;
    /// When the next owed save is due.
    double NextDue() const;

private:
    struct Owed {
        Save save;
        double notBefore = 0;
        bool refused = false;
    };

    /// The writes a file may have at once, which grow back with time.
    struct Allowance {
        double writes = WritesAtOnce;
        double since = 0;

        double At(double now) const;
    };

    double NextWrite(const QString& relativePath, double now) const;

    std::map<QString, Owed> _owed;
    /// The latest save of each file that is on its way to the disk, without those who wait for it.
    std::map<QString, Save> _onTheirWay;
    std::map<QString, Allowance> _allowances;
    std::uint64_t _saves = 0;
};

} // namespace Data
