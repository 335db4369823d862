#include "data/records/Player.h"
#include "engine/async/OutsideWork.h"
#include "engine/content/Catalog.h"
#include "engine/core/MainLoop.h"
#include "engine/files/FileSystem.h"
#include "services/Options.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/Verbs.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

/// The first episode of The Amber Beacon as a hostile or careless server could offer it: a block that jumps back to its
/// own label, adds to a stat and calls another on the way, and never waits.
constexpr auto EndlessEpisodeText = R"({
    "variables": [{"key": "Courage", "type": "Integer", "value": 0}, {"key": "Rounds", "type": "Integer", "value": 0}],
    "blocks": [
        {"id": 1, "name": "Start", "handler": {"type": "GameStarted"}, "commands": [
            {"id": 2, "command": "StartOrLoad", "targetBlock": "Stats"}]},
        {"id": 3, "name": "Stats", "commands": [
            {"id": 4, "command": "Label", "key": "Again"},
            {"id": 5, "command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 1},
            {"id": 6, "command": "Call", "targetBlock": "Echo", "callMode": "WaitUntilFinished"},
            {"id": 7, "command": "Jump", "targetLabel": "Again"}]},
        {"id": 8, "name": "Echo", "commands": [
            {"id": 9, "command": "SetVariable", "variable": "Rounds", "setOperator": "Add", "value": 1, "hide": true}]}]})";

constexpr auto Episode = "AB/Android/AB_1_1.json";

/// Megabytes of a line of /proc/self/status, such as "VmRSS".
double Megabytes(const QString& field) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(field + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// The packed content, with the episode in its place on both hosts and in their catalogues.
void PublishEndlessEpisode(const QString& packed) {
    Engine::FileSystem files;
    const QString shipped = Services::Options::DefaultContentFolder();
    for (QDirIterator entries(shipped, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString file = entries.next();
        files.Write(packed + '/' + QDir(shipped).relativeFilePath(file), files.Read(file).value());
    }
    for (const QString host : {"primary", "mirror"}) {
        const QString bucket = QDir(packed + '/' + host).entryList({"quillmere-*"}, QDir::Dirs).value(0);
        const QString folder = Engine::Format("{0}/{1}/{2}/", packed, host, bucket);
        files.Write(folder + Episode, EndlessEpisodeText);
        Engine::Catalog catalog = Engine::Catalog::Parse(files.Read(folder + "AB/Android/catalog_1.0.json").value());
        catalog.files["AB_1_1.json"] = Engine::CatalogFile::Describing("AB_1_1.json", EndlessEpisodeText);
        files.Write(folder + "AB/Android/catalog_1.0.json", catalog.Serialize());
    }
}

qint64 BytesOfLogs(const QString& dataFolder) {
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(dataFolder).entryInfoList({"logs*"}, QDir::Files)) {
        bytes += file.size();
    }
    return bytes;
}

struct EndlessEpisode : testing::Test {
    EndlessEpisode() { PublishEndlessEpisode(content.path()); }

    void Do(const QString& line) { Tools::Perform(play, line); }

    /// A frame as long as a slow machine's, so that a minute is soon played.
    void LongFrame() {
        play.driver.Settle();
        play.clock.Advance(FrameSeconds);
        Engine::MainLoop::Current().Step(FrameSeconds);
        play.driver.AfterFrame(FrameSeconds);
    }

    static constexpr double FrameSeconds = 0.25;

    QTemporaryDir content;
    QTemporaryDir data;
    Tools::Playthrough play{{.dataFolder = data.path(), .contentFolder = content.path()}};
};

TEST_F(EndlessEpisode, HoldsNeitherTheGameNorItsMemoryDiskOrWrites) {
    for (const char* line : {"until @skip", "tap @skip", "until @collect", "tap @collect", "wait 1", "until @bonus",
                             "tap @poster_AB", "tap @play"}) {
        Do(line);
    }
    ASSERT_TRUE(play.driver.StepUntil([&] { return play.pilot.Sees("@storyMenu"); }, 30))
        << play.Screen().toStdString();
    for (int frame = 0; frame < 20; ++frame) {
        LongFrame();
    }

    const double memoryBefore = Megabytes("VmRSS");
    int mostWaiting = 0;
    for (double played = 0; played < 60; played += FrameSeconds) {
        LongFrame();
        // What the frame has set on its way to the disk and the server, before any of it is answered.
        mostWaiting = std::max(mostWaiting, Engine::OutsideWork::Pending());
    }
    const auto& stats = Data::Player::GetStoryInfo(Data::StoryID::AB).variables;
    const auto courage = std::ranges::find(stats, QString("Courage"), &Data::SerializedVariable::name);
    ASSERT_NE(courage, stats.end());
    EXPECT_GT(courage->value.toInt(), 100'000) << "The loop has run";
    EXPECT_LE(mostWaiting, 16);
    EXPECT_LE(Megabytes("VmRSS") - memoryBefore, 48);
    // The log rolls over at a few megabytes and keeps one older file.
    EXPECT_LE(BytesOfLogs(data.path()), 16 << 20);
    EXPECT_LE(play.pilot.Texts().count("+ 1"), 1);

    play.pilot.Tap("@storyMenu");
    for (int frame = 0; frame < 4; ++frame) {
        LongFrame();
    }
    EXPECT_TRUE(play.pilot.Sees("@mainMenu")) << play.Screen().toStdString();
}

} // namespace
