/*
 * Plays the game through a Reader and turns the run into figures: peak memory and the 99th
 * percentile of frame times over one episode, or the memory that stays behind after many trips to
 * an episode and back. Both measurements boot a Reader of their own, draw through DrawFrame and
 * read memory through Megabytes.
 */
#include "data/settings/SettingsManager.h"
#include "engine/scene/SceneManager.h"
#include "story/hud/Doors.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Reader.h"
#include "tools/bench/Timing.h"
#include "ui/window/GameWindow.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QRegularExpression>

namespace Bench {
namespace {

// At most 40 lines of 90 frames are timed, so the percentile rests on up to 3,600 samples.
constexpr int TimedLines = 40;
constexpr int FramesOfLine = 90;
constexpr int MostMoves = 5000;
constexpr int WarmUpTrips = 5;
constexpr int Trips = 50;

/// A line of /proc/self/status, such as "VmRSS".
double Megabytes(const QString& field) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // The kernel counts in kB, so 2048 gives 2. A field that is not found leaves the capture empty
    // and gives 0.
    return QRegularExpression(field + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// One frame of the game and of its animations, drawn and put on the screen.
double DrawFrame(Reader& reader) {
    QQuickWindow& window = Ui::GameWindow::Current().Window();
    // Pending work is settled before the timer starts, so it is not charged to the frame.
    reader.driver.Settle();
    return Milliseconds([&] {
        reader.driver.Step();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
    });
}

} // namespace

Engine::Json MeasureReading() {
    Reader reader;
    Data::SettingsManager::SettingsData().instantText = false;
    reader.OpenEpisode();

    std::vector<double> frames;
    for (int move = 0, timed = 0; !reader.pilot.Sees("@toMenu"); ++move) {
        // Without this bound, a story that goes in circles would keep the loop running for good.
        if (move == MostMoves) {
            throw Engine::Error("the episode does not end: {0}", reader.Screen());
        }
        if (reader.AnswerPrompt()) {
            continue;
        }
        reader.pilot.TapContinue();
        std::vector<double> line;
        // Once enough lines are timed, a single frame per line carries the story to its end.
        for (int frame = 0; frame < (timed < TimedLines ? FramesOfLine : 1); ++frame) {
            line.push_back(DrawFrame(reader));
        }
        if (timed < TimedLines && reader.pilot.Sees("@storyText")) {
            ++timed;
            std::ranges::copy(line, std::back_inserter(frames));
        }
        reader.driver.Advance(0.4);
    }
    return {{"rss_mb", Megabytes("VmHWM")}, {"frame_p99_ms", Percentile(frames, 0.99)}};
}

Engine::Json MeasureTrips() {
    Reader reader;
    const auto memoryAfter = [&](int trips) {
        // The lowest of the last few readings: what is left once passing things have been let go.
        double lowest = std::numeric_limits<double>::max();
        // The count runs down, so the readings that matter are those of trips 3, 2 and 1, the last
        // ones.
        for (int trip = trips; trip > 0; --trip) {
            reader.OpenEpisode();
            DrawFrame(reader);
            Engine::SceneManager::Current().Project().Context().Resolve<Narrex::ISceneDoors>().OpenMainMenu(
                Data::StoryID::AB);
            reader.Do({"until @bonus", "wait 1"});
            DrawFrame(reader);
            lowest = trip <= 3 ? std::min(lowest, Megabytes("VmRSS")) : lowest;
        }
        return lowest;
    };
    // What the first visits load and keep is already in this reading, so it does not pass for
    // growth.
    const double before = memoryAfter(WarmUpTrips);
    return {{"growth_mb", memoryAfter(Trips) - before}};
}

} // namespace Bench
