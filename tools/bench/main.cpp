/*
 * Runs the benchmarks and holds their figures against targets. Without arguments the program
 * starts itself once per measurement, under a virtual display, and merges the JSON objects that
 * come back before Report prints a table and a summary. With "--only NAME" it is such a child: it
 * performs one measurement in its own process and prints the result as its last line. The two
 * sides depend on that last line and on the exit code.
 */
#include "shell/app/QtMessages.h"
#include "tools/bench/Measurements.h"

#include <QGuiApplication>
#include <QProcess>

namespace {

using Engine::Json;

// The name is what "--only" takes, and the function returns an object whose keys Report looks up.
struct Measurement {
    QString name;
    Json (*run)();
};

const Measurement measurements[] = {{"engine", Bench::MeasureStoryEngine},
                                    {"reading", Bench::MeasureReading},
                                    {"trips", Bench::MeasureTrips},
                                    {"launch", Bench::MeasureLaunch},
                                    {"json", Bench::MeasureJson}};

// `key` names the measured value. The value may be at most `target`, or at least that if
// `isMinimum` is set.
struct Figure {
    const char* key;
    const char* what;
    double target;
    bool isMinimum = false;
};

/// In this process, on the display it is given.
void Measure(const QString& name, int argc, char** argv) {
    const auto found = std::ranges::find(measurements, name, &Measurement::name);
    if (found == std::end(measurements)) {
        throw Engine::Error("usage: quillmere-bench [--only engine|reading|trips|launch|json]");
    }
    // Qt reads this variable when it sets up its rendering, so it has to be set before there is a
    // window. The basic loop draws on the main thread, where the benchmarks hold their timers.
    qputenv("QSG_RENDER_LOOP", "basic");
    Shell::LogQtMessages();
    const QGuiApplication qt(argc, argv);
    // The parent parses the last line of the output, so nothing may be printed after this.
    fmt::print("{0}\n", Engine::ToText(found->run()));
}

Json MeasureOnOwnDisplay(const QString& name) {
    QProcess child;
    // The child's errors go straight to the terminal, so its standard output can be kept for the
    // result.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start("xvfb-run", {"--auto-servernum", "--server-args=-screen 0 1280x1100x24", "env", "QT_QPA_PLATFORM=xcb",
                             "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8",
                             "LANGUAGE=", QCoreApplication::applicationFilePath(), "--only", name});
    // -1 waits without a limit. A measurement that throws ends its process with exit code 1 and is
    // caught here, before its output is parsed.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw Engine::Error("the measurement \"{0}\" failed", name);
    }
    // xvfb-run passes on the child's error stream as output too.
    return Engine::ParseJson(child.readAllStandardOutput().trimmed().split('\n').back());
}

void Report(const Json& measured) {
    // Two targets depend on what was measured: ten times the size may take twelve times as long.
    // If 10,000 lines load in 40 ms, 100,000 lines may take 480 ms. A key that no measurement
    // delivered makes at() throw.
    const Figure figures[] = {
        {"menu_ms", "launch to a main menu that answers, second start", 1200},
        {"rss_mb", "peak resident memory through an episode", 320},
        {"idle_cpu_percent", "of one core, waiting on a line", 2},
        {"frame_p99_ms", "while speakers enter and lines are typed", 16},
        {"commands_per_s", "commands that do not wait, log off", 1e6, true},
        {"load_10k_ms", "file to runnable flowchart, 10,000 lines", 50},
        {"load_100k_ms", "the same for 100,000 lines", 12 * measured.at("load_10k_ms").get<double>()},
        {"save_main_loop_ms", "main-loop time of one episode save", 1},
        {"json_10k_ms", "an object of 10,000 members, read from text", 20},
        {"json_100k_ms", "the same for 100,000 members", 12 * measured.at("json_10k_ms").get<double>()},
        {"put_limit_ms", "the services' answer to a PUT of their largest body", 500},
        {"leaf_put_ms", "the same for a PUT of one leaf inside such a node", 10},
        {"neighbour_get_ms", "another client's small GET meanwhile, median", 10},
        {"growth_mb", "memory gained over 50 trips to an episode and back", 5}};

    Json summary;
    for (const auto& [key, what, target, isMinimum] : figures) {
        // Rounding to two decimals comes before the comparison, so the verdict agrees with the
        // number printed: 16.004 becomes 16.00 and meets a target of 16.
        const double value = std::round(measured.at(key).get<double>() * 100) / 100;
        const bool met = isMinimum ? value >= target : value <= target;
        fmt::print("{:<18}{:>12.2f}  {} {:<8.0f}{:<7}{}\n", key, value, isMinimum ? ">=" : "<=", target,
                   met ? "ok" : "MISSED", what);
        summary[key] = value;
    }
    fmt::print("{0}\n", Engine::ToText(summary));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc > 1) {
            // Other arguments become an empty name, which matches no measurement and so brings up
            // the usage message. Comparing with a QString compares the text and not the pointers.
            Measure(argc == 3 && argv[1] == QString("--only") ? argv[2] : "", argc, argv);
            return 0;
        }
        // The application object has to exist before applicationFilePath() can tell the children
        // what to start.
        const QCoreApplication qt(argc, argv);
        Json measured = Json::object();
        for (const Measurement& measurement : measurements) {
            measured.update(MeasureOnOwnDisplay(measurement.name));
        }
        Report(measured);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmere-bench: {0}\n", error.what());
        return 1;
    }
}
