#pragma once

#include "engine/core/Log.h"
#include "shell/app/Application.h"
#include "shell/app/DataFolderLock.h"
#include "tools/pilot/Browser.h"
#include "tools/pilot/Pilot.h"

#include <QTemporaryDir>

#include <mutex>

namespace Tools {

/// The runs of the game that one script plays, on one data folder and one virtual clock.
///
/// Without a data folder of the caller's, a throwaway one is used and the clock starts at a fixed noon, so a script
/// repeats exactly. On a folder that is kept it starts now, or where the last script left it if that is later.
class Playthrough {
public:
    explicit Playthrough(Shell::Options options);
    ~Playthrough();

    /// The running game; it is started if need be, but has had no frame then.
    Shell::Application& Game();
    bool IsRunning() const { return _game.has_value(); }
    /// Whether the game has asked to be closed, as its Exit button does.
    bool WantsToQuit() const { return _wantsToQuit; }

    /// Ends the run as closing the window does.
    void Quit();
    /// Ends the run so that nothing it would write on the way out is kept.
    void Kill();
    /// Quits, and leaves nothing but what the services hold. Raises an error on a data folder of the caller's.
    void ChangeDevice();

    /// Errors in the log that contain `text` are part of the script's plot.
    void AllowError(const QString& text) { _allowedErrors.append(text); }
    /// The other errors logged since the last call.
    QStringList TakeUnexpectedErrors();

    /// One line of JSON: the scene, the texts and the controls.
    QString Screen();

    /// Applies to the next run.
    Shell::Options options;
    Engine::ManualClock clock;
    Engine::SteppedDriver driver{clock};
    Pilot pilot{driver};
    Browser browser{driver};
    /// Set by the verbs that end the script.
    bool finished = false;

private:
    QString ClockFile() const { return options.dataFolder + "/drive_clock"; }

    std::optional<QTemporaryDir> _throwawayFolder;
    std::unique_ptr<Shell::DataFolderLock> _lock;
    std::mutex _errorsMutex;
    QStringList _errors;
    QStringList _allowedErrors;
    Engine::Log::Listener _listener;
    std::uint64_t _runs = 0;
    bool _wantsToQuit = false;
    std::optional<Shell::Application> _game;
    Engine::Owner _owner;
};

} // namespace Tools
