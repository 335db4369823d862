#include "engine/files/FileSystem.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Reader.h"
#include "tools/bench/Timing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <ctime>

namespace Bench {
namespace {

using namespace std::chrono_literals;

/// `quillmere`, from its launch until this ends.
class RunningGame {
public:
    explicit RunningGame(const QString& dataFolder) : _log(dataFolder + "/logs.txt") {
        QFile::remove(_log);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QSG_RENDER_LOOP");
        _process.setProcessEnvironment(environment);
        _process.start(QCoreApplication::applicationDirPath() + "/quillmere", {"--data-dir", dataFolder});
    }

    ~RunningGame() {
        _process.terminate();
        _process.waitForFinished();
    }

    /// Repeats `meanwhile` until the game has logged the text.
    void AwaitLog(const char* text, const std::function<void()>& meanwhile = [] {}) const {
        for (const QDeadlineTimer limit(60s); !Engine::FileSystem().Read(_log).value_or("").contains(text);) {
            if (limit.hasExpired()) {
                throw Engine::Error("the game never logged \"{0}\"", text);
            }
            meanwhile();
            QThread::msleep(5);
        }
    }

    void ClickUntil(const char* logged, QPoint place) const {
        AwaitLog(logged, [place] {
            QProcess::execute("xdotool",
                              {"search", "--onlyvisible", "--name", "^Quillmere$", "mousemove", "--window", "%1",
                               QString::number(place.x()), QString::number(place.y()), "click", "--delay", "1", "1"});
        });
    }

    /// Ends when the main menu has answered a click.
    void OpenPreview(QPoint place) const {
        AwaitLog("Loaded MainMenu");
        ClickUntil("Opened StoryPreview", place);
    }

    /// Of all its threads.
    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(static_cast<pid_t>(_process.processId()), &clock) != 0 ||
            clock_gettime(clock, &used) != 0) {
            throw Engine::Error("the game has ended early");
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    QString _log;
    QProcess _process;
};

struct Places {
    QPoint open;
    QPoint play;
};

/// Leaves a player in the folder who is on a line of an episode, and gives the buttons that lead back to it.
Places PrepareFirstRun(const QString& dataFolder) {
    Reader reader(dataFolder);
    const auto tap = [&](const QString& name) {
        reader.driver.Advance(1);
        const QPoint place = reader.pilot.PlaceOf(name);
        reader.pilot.Tap(name);
        return place;
    };
    const Places places{tap("@open"), tap("@play")};
    reader.Do({"read @storyText"});
    reader.Quit();
    return places;
}

} // namespace

Engine::Json MeasureLaunch() {
    const QTemporaryDir folder;
    const Places places = PrepareFirstRun(folder.path());

    const double menu = MedianOf(5, [&] {
        std::optional<RunningGame> game;
        return Milliseconds([&] { game.emplace(folder.path()).OpenPreview(places.open); });
    });

    // Sampled after the line has been written, and before the game reminds an idle reader to tap.
    constexpr int IdleSeconds = 5;
    const RunningGame game(folder.path());
    game.OpenPreview(places.open);
    game.ClickUntil("Opened LoadingScene", places.play);
    game.AwaitLog("[Say]");
    QThread::sleep(3);
    const double before = game.ProcessorSeconds();
    QThread::sleep(IdleSeconds);
    return {{"menu_ms", menu}, {"idle_cpu_percent", 100 * (game.ProcessorSeconds() - before) / IdleSeconds}};
}

} // namespace Bench
