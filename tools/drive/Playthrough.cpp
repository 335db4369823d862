/*
 * Runs the game for a script, as often as the script asks, on one locked data folder and one
 * manual clock. Game starts a run on demand, and Quit, Kill and ChangeDevice end it, each leaving
 * different files for the next run to find. Clock, driver, lock and error list belong to the
 * Playthrough and outlast the single runs. On a folder that is kept, the time is carried over to
 * the next Playthrough in a small file.
 */
#include "tools/drive/Playthrough.h"

#include "engine/core/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "services/EmbeddedServices.h"

#include <QDirIterator>

namespace Tools {
namespace {

using namespace std::chrono;

constexpr auto FixedNoon = sys_days(year(2026) / 3 / 14) + hours(12);

// A file that cannot be read counts as empty. The constructor relies on this: without a clock file
// the stored time is 0, and the present wins.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    if (QFile file(path); !file.open(QIODevice::WriteOnly) || file.write(content) < 0) {
        Engine::Log::Error("Cannot write {0}: {1}", path, file.errorString());
    }
}

// Hidden files are included, so that Kill can compare and restore those too.
QMap<QString, QByteArray> ReadFolder(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files.insert(path, ReadFile(path));
    }
    return files;
}

} // namespace

// Settles the folder first, as the clock file and the lock both lie in it, and takes the lock
// before a game can start. All errors are collected here, and TakeUnexpectedErrors sorts out the
// allowed ones, so an error may be allowed even after it was logged.
Playthrough::Playthrough(Shell::Options givenOptions)
    : options(std::move(givenOptions)),
      clock(FixedNoon),
      _listener([this](Engine::Log::Level level, const QString& line) {
          if (level == Engine::Log::Level::Error) {
              const std::scoped_lock lock(_errorsMutex);
              _errors.append(line);
          }
      }) {
    if (options.dataFolder.isEmpty()) {
        options.dataFolder = _throwawayFolder.emplace().path();
    } else {
        const Engine::Clock::TimePoint leftAt(seconds(ReadFile(ClockFile()).toLongLong()));
        // Time must not run backwards for saved data: if the last script ended an hour ahead of
        // the real clock, this one starts there.
        clock.Set(std::max(leftAt, system_clock::now()));
        clock.SetTimeZone(QTimeZone::systemTimeZone());
    }
    _lock = Shell::DataFolderLock::Take(options.dataFolder);
    if (!_lock) {
        throw Engine::Error("{0} is in use by a running game{1}; close it, or give another --data-dir",
                            options.dataFolder, Shell::DataFolderLock::HolderOf(options.dataFolder));
    }
    driver.HeldRequests = [this] {
        return _game && _game->LocalServices() ? _game->LocalServices()->HeldRequests() : 0;
    };
}

Playthrough::~Playthrough() {
    if (_runs > 0) {
        // Rounded up to a whole second, so the next start is not earlier than this end: 100.2 is
        // stored as 101. The members are still alive here, so the folder is still locked. If no
        // run was started, nothing is written.
        WriteFile(ClockFile(), QByteArray::number(qlonglong(ceil<seconds>(clock.Now().time_since_epoch()).count())));
    }
}

Shell::Application& Playthrough::Game() {
    if (!_game) {
        _game.emplace(options, clock, _runs + 1);
        // Counted after the constructor has succeeded, so a start that throws does not use up a
        // number.
        ++_runs;
        _wantsToQuit = false;
        Engine::MainLoop::Current().OnQuitRequested.Subscribe(_owner, [this] { _wantsToQuit = true; });
        pilot.OpenWindow();
    }
    return *_game;
}

void Playthrough::Quit() {
    if (_game) {
        const Engine::Future<> prepared = _game->PrepareToQuit();
        // The game has to be stepped while it prepares, because its work moves on only with the
        // driver.
        driver.StepUntil([&] { return prepared.IsDone(); });
        _game.reset();
    }
}

void Playthrough::Kill() {
    if (!_game) {
        return;
    }
    // The game has to be taken down in order, so what that does to its files is undone.
    driver.Settle();
    // This snapshot is the state to return to. Files that appear during the shutdown are removed,
    // and those changed or deleted are written back: one that held "A" here and "B" afterwards
    // gets "A" again.
    const auto atDeath = ReadFolder(options.dataFolder);
    _game.reset();
    const auto afterwards = ReadFolder(options.dataFolder);
    for (const QString& path : afterwards.keys()) {
        if (!atDeath.contains(path)) {
            QFile::remove(path);
        }
    }
    for (const QString& path : atDeath.keys()) {
        if (!afterwards.contains(path) || afterwards[path] != atDeath[path]) {
            WriteFile(path, atDeath[path]);
        }
    }
}

void Playthrough::ChangeDevice() {
    if (!_throwawayFolder) {
        // Raised before anything is ended, so a game that is running goes on.
        throw Engine::Error("that would erase {0}; leave out --data-dir", options.dataFolder);
    }
    Quit();
    const QStringList files = ReadFolder(options.dataFolder).keys();
    for (const QString& path : files) {
        // The lock file stays because this Playthrough holds its lock across runs.
        if (!path.startsWith(options.dataFolder + "/services/") &&
            QFileInfo(path).fileName() != Shell::DataFolderLock::FileName) {
            QFile::remove(path);
        }
    }
}

QStringList Playthrough::TakeUnexpectedErrors() {
    const std::scoped_lock lock(_errorsMutex);
    // Taken and emptied under one lock, so an error logged meanwhile is kept for the next call and
    // not lost.
    QStringList errors = std::exchange(_errors, {});
    errors.removeIf([this](const QString& error) {
        return std::ranges::any_of(_allowedErrors, [&](const QString& allowed) { return error.contains(allowed); });
    });
    return errors;
}

QString Playthrough::Screen() {
    return Engine::ToText({{"scene", Engine::SceneManager::Current().ActiveName()},
                           {"texts", pilot.Texts()},
                           {"controls", pilot.Controls()}});
}

} // namespace Tools
