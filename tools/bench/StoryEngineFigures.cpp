/*
 * Measures the story engine without its screen: how long a save keeps the main thread busy, how
 * long generated episodes take to load, and how many commands run in a second. MeasureStoryEngine
 * opens a real episode first, because the other functions work in the active scene. ExtendedStory
 * then adds generated episodes to the assets of a real story, and the load and command figures
 * pick them by name.
 */
#include "engine/async/OutsideWork.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/MainLoop.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/engine/Flowchart.h"
#include "story/format/StoryLoader.h"
#include "story/saves/SaveHandlers.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Reader.h"
#include "tools/bench/Timing.h"

#include <QCoreApplication>
#include <QThread>

namespace Bench {
namespace {

using Engine::Json;
using Narrex::Flowchart;

constexpr int LinesInBlock = 50;

// Builds blocks of 50 Say commands until `lines` is used up; 10,000 lines make 200 blocks, and a
// remainder would be rounded up to a whole block. Blocks and commands draw their ids from one
// counter, so no id occurs twice: the first block has commands 1 to 50 and is itself 51, and the
// next begins at 52.
QByteArray EpisodeOf(int lines) {
    Json blocks = Json::array();
    for (int id = 1; lines > 0; lines -= LinesInBlock) {
        Json commands = Json::array();
        for (int line = 0; line < LinesInBlock; ++line) {
            commands.push_back({{"id", id++},
                                {"command", "Say"},
                                {"character", line % 2 ? "GG" : "Rowan"},
                                {"storyText", "Courage"},
                                {"emotion", "smile"}});
        }
        blocks.push_back({{"id", id}, {"name", "Block" + std::to_string(id)}, {"commands", commands}});
        ++id;
    }
    return Engine::ToText({{"blocks", blocks}}).toUtf8();
}

// Count starts at 0 and only grows, so the condition "greater than -1" holds on each pass and the
// jump repeats the loop until it is stopped from outside. No command in it waits, and Count tells
// how many passes were made.
constexpr auto EndlessLoop = R"({
    "variables": [{"key": "Count", "type": "Integer", "value": 0}],
    "blocks": [{"id": 1, "name": "Loop", "commands": [
        {"id": 2, "command": "Label", "key": "Again"},
        {"id": 3, "command": "If", "conditions": [{"variable": "Count", "compareOperator": "GreaterThan", "value": -1}]},
        {"id": 4, "command": "SetVariable", "variable": "Count", "setOperator": "Add", "value": 1},
        {"id": 5, "command": "End"},
        {"id": 6, "command": "Jump", "targetLabel": "Again"}]}]})";
constexpr int CommandsInLoop = 4;

Engine::Scene& Scene() {
    return *Engine::SceneManager::Current().Active();
}

/// The story that is open, with three more episodes.
Narrex::StoryContext ExtendedStory(Reader& reader, const QTemporaryDir& folder) {
    // The owner has to live until the task is done, which is why the loop is stepped here before
    // the function goes on.
    Engine::Owner owner;
    const auto opened = owner.Start(Scene().Context().Resolve<Engine::ContentSystem>().OpenAsync("AB_1_1"));
    reader.driver.StepUntil([&] { return opened.IsDone(); });
    Engine::AssetSet assets = opened.Result();
    for (const auto& [name, text] :
         {std::pair{"Short.json", EpisodeOf(10'000)}, std::pair{"Long.json", EpisodeOf(100'000)},
          std::pair{"Loop.json", QByteArray(EndlessLoop)}}) {
        // The files lie in the caller's folder, so they are still there when the episodes are
        // loaded after this function has returned.
        Engine::FileSystem().Write(folder.filePath(name), text);
        assets.Add(name, folder.filePath(name));
    }
    return Narrex::LoadStory(assets, Shell::GameStoryFormat());
}

double LoadMilliseconds(const Narrex::StoryContext& story, const QString& episode) {
    return MedianOf(5, [&] {
        // Each of the five samples gets a fresh flowchart, made outside the timer, so the figure
        // covers the loading alone. The flowchart's name is what tells LoadEpisode which episode
        // to take.
        const auto flowchart = Scene().Context().Make<Flowchart>(episode);
        return Milliseconds([&] { Narrex::LoadEpisode(*flowchart, story, Shell::GameStoryFormat()); });
    });
}

double CommandsPerSecond(const Narrex::StoryContext& story) {
    auto loaded = Scene().Context().Make<Flowchart>(QString("Loop"));
    Narrex::LoadEpisode(*loaded, story, Shell::GameStoryFormat());
    Flowchart& flowchart = Scene().Root().Attach(std::move(loaded));

    // The threshold is not put back afterwards. MeasureStoryEngine takes this figure last, so the
    // others are measured with the log as it was.
    Engine::Log::SetThreshold(Engine::Log::Level::Off);
    const double milliseconds = Milliseconds([&] {
        flowchart.ExecuteBlock("Loop");
        for (int frame = 0; frame < 200; ++frame) {
            Engine::MainLoop::Current().Step(Engine::SteppedDriver::FrameSeconds);
        }
    });
    flowchart.StopAllBlocks();
    // Passes times commands per pass, over the time: 50,000 passes in 200 ms give 4 * 1000 *
    // 50,000 / 200, or 1,000,000 commands a second.
    return CommandsInLoop * 1000.0 * flowchart.GetIntegerVariable("Count") / milliseconds;
}

/// The call, and then all that the main thread does until the file and the server have the record.
double SaveMilliseconds(Reader& reader) {
    auto& saves = Scene().Context().Resolve<Narrex::StorySaveHandler>();
    return MedianOf(51, [&] {
        reader.driver.Step();
        double busy = Milliseconds([&] { saves.SaveEpisodeData(); });
        // The sleep is left out of the sum, since the main thread is free meanwhile; the events
        // that the outside work sends back are counted.
        while (Engine::OutsideWork::Pending() > 0) {
            QThread::msleep(2);
            busy += Milliseconds([] { QCoreApplication::processEvents(); });
        }
        return busy;
    });
}

} // namespace

Json MeasureStoryEngine() {
    Reader reader;
    reader.OpenEpisode();
    const QTemporaryDir folder;
    const Narrex::StoryContext story = ExtendedStory(reader, folder);
    // The members of a braced list are evaluated from left to right, so the figures are taken in
    // the order they stand in.
    const Json figures{{"save_main_loop_ms", SaveMilliseconds(reader)},
                       {"load_10k_ms", LoadMilliseconds(story, "Short")},
                       {"load_100k_ms", LoadMilliseconds(story, "Long")},
                       {"commands_per_s", CommandsPerSecond(story)}};
    // A figure taken while something failed would mean little, so one unexpected error in the log
    // fails the whole measurement.
    if (const QStringList errors = reader.TakeUnexpectedErrors(); !errors.isEmpty()) {
        throw Engine::Error(errors.front());
    }
    return figures;
}

} // namespace Bench
