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

/// A loop that never waits, in a shape that counts, steps or jumps in a way that only the game can see go wrong.
struct EndlessShape {
    const char* name;
    /// The commands of the block "Stats", which the episode starts at.
    const char* commands;
};

constexpr auto Count = R"({"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 1})";

const EndlessShape Shapes[]{
    {"HugeCount", R"({"command": "LoopRange", "endValue": 2000000000, "counter": {"variable": "Rounds"}}, %1,
        {"command": "End"})"},
    {"StepOfNone", R"({"command": "LoopRange", "endValue": 10, "step": {"variable": "NoStep"},
        "counter": {"variable": "Rounds"}}, %1, {"command": "End"})"},
    {"EndFromAVariable",
     R"({"command": "LoopRange", "endValue": {"variable": "Limit"}, "counter": {"variable": "Rounds"}},
        %1, {"command": "End"})"},
    {"CountingAway", R"({"command": "For", "startingValue": 10, "endValue": 0, "step": {"variable": "Backwards"},
        "counter": {"variable": "Rounds"}}, %1, {"command": "End"})"},
    {"Nested", R"({"command": "LoopRange", "endValue": 100000, "counter": {"variable": "Rounds"}},
        {"command": "LoopRange", "endValue": 100000, "counter": {"variable": "Inner"}}, %1,
        {"command": "End"}, {"command": "End"})"},
    {"JumpByName", R"({"command": "Label", "key": "Again"}, %1,
        {"command": "Jump", "targetLabel": {"variable": "Where"}})"},
    {"NoFrames", R"({"command": "Label", "key": "Again"}, %1, {"command": "WaitFrames", "frameCount": 0},
        {"command": "Jump", "targetLabel": "Again"})"},
    {"InstantFade", R"({"command": "Label", "key": "Again"}, %1, {"command": "FadeScreen", "duration": 0},
        {"command": "Jump", "targetLabel": "Again"})"},
};

/// The first episode of The Amber Beacon as a careless or hostile server could offer it, past the pack's checks.
QByteArray EndlessEpisodeText(const EndlessShape& shape) {
    QString commands = QString(shape.commands).arg(Count);
    // Ids as a writer would give them, so that the game can name the command it stopped at.
    for (int id = 10, at = 0; (at = commands.indexOf("{\"command\"", at)) >= 0; ++id) {
        const QString withId = Engine::Format(R"({{"id": {0}, "command")", id);
        commands.replace(at, QString(R"({"command")").size(), withId);
        at += withId.size();
    }
    return QString(R"({
    "variables": [{"key": "Courage", "type": "Integer", "value": 0}, {"key": "Rounds", "type": "Integer", "value": 0},
        {"key": "Inner", "type": "Integer", "value": 0}, {"key": "Limit", "type": "Integer", "value": 2000000000},
        {"key": "Where", "type": "String", "value": "Again"}, {"key": "NoStep", "type": "Integer", "value": 0},
        {"key": "Backwards", "type": "Integer", "value": -1}],
    "blocks": [
        {"id": 1, "name": "Start", "handler": {"type": "GameStarted"}, "commands": [
            {"id": 2, "command": "StartOrLoad", "targetBlock": "Stats"}]},
        {"id": 3, "name": "Stats", "commands": [%1]}]})")
        .arg(commands)
        .toUtf8();
}

constexpr auto Episode = "AB/Android/AB_1_1.json";

/// Megabytes of a line of /proc/self/status, such as "VmRSS", or of /proc/self/io, such as "write_bytes".
double Megabytes(const char* file, const QString& field) {
    QFile status(file);
    status.open(QIODevice::ReadOnly);
    const double amount = QRegularExpression(field + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble();
    return QString(file).endsWith("status") ? amount / 1024 : amount / (1 << 20);
}

/// The packed content, with the episode in its place on both hosts and in their catalogues.
void PublishEpisode(const QString& packed, const QByteArray& text) {
    Engine::FileSystem files;
    const QString shipped = Services::Options::DefaultContentFolder();
    for (QDirIterator entries(shipped, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString file = entries.next();
        files.Write(packed + '/' + QDir(shipped).relativeFilePath(file), files.Read(file).value());
    }
    for (const QString host : {"primary", "mirror"}) {
        const QString bucket = QDir(packed + '/' + host).entryList({"quillmere-*"}, QDir::Dirs).value(0);
        const QString folder = Engine::Format("{0}/{1}/{2}/", packed, host, bucket);
        files.Write(folder + Episode, text);
        Engine::Catalog catalog = Engine::Catalog::Parse(files.Read(folder + "AB/Android/catalog_1.0.json").value());
        catalog.files["AB_1_1.json"] = Engine::CatalogFile::Describing("AB_1_1.json", text);
        files.Write(folder + "AB/Android/catalog_1.0.json", catalog.Serialize());
    }
}

double MegabytesIn(const QString& folder, const QStringList& names = {}) {
    qint64 bytes = 0;
    for (QDirIterator file(folder, names, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        bytes += file.nextFileInfo().size();
    }
    return double(bytes) / (1 << 20);
}

struct EndlessEpisode : testing::TestWithParam<EndlessShape> {
    EndlessEpisode() { PublishEpisode(content.path(), EndlessEpisodeText(GetParam())); }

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

TEST_P(EndlessEpisode, IsStoppedWithAWayBackToTheLibrary) {
    for (const char* line :
         {"until @skip", "tap @skip", "until @collect", "tap @collect", "wait 1", "until @bonus", "tap @poster_AB"}) {
        Do(line);
    }
    const double writtenBefore = Megabytes("/proc/self/io", "write_bytes");
    const double downloadedBefore = MegabytesIn(data.path() + "/content");
    Do("tap @play");
    ASSERT_TRUE(play.driver.StepUntil([&] { return play.pilot.Sees("@storyMenu"); }, 30))
        << play.Screen().toStdString();
    int mostWaiting = 0;
    double memoryBefore = 0;
    for (int frame = 0; frame < 60 / FrameSeconds; ++frame) {
        LongFrame();
        // What the frame has set on its way to the disk and the server, before any of it is answered.
        mostWaiting = std::max(mostWaiting, Engine::OutsideWork::Pending());
        if (frame == 20) {
            // Once the scene has made its pictures.
            memoryBefore = Megabytes("/proc/self/status", "VmRSS");
        }
    }
    const auto& stats = Data::Player::GetStoryInfo(Data::StoryID::AB).variables;
    const auto courage = std::ranges::find(stats, QString("Courage"), &Data::SerializedVariable::name);
    ASSERT_NE(courage, stats.end());
    EXPECT_GT(courage->value.toInt(), 5'000) << "The loop has run";
    EXPECT_THAT(play.TakeUnexpectedErrors(),
                testing::ElementsAre(testing::ResultOf(
                    [](const QString& line) { return line.toStdString(); },
                    testing::ContainsRegex(R"(Story AB, episode AB_1_1: Stats, command 1[0-9] \([A-Za-z]+\): )"
                                           "it spent all of 3 frames in a row without waiting"))));
    EXPECT_TRUE(play.pilot.Sees("This episode has stopped")) << play.Screen().toStdString();
    // A tap meets the dialog, so nothing asks for one on the story beneath.
    EXPECT_FALSE(play.pilot.Sees("Tap to continue")) << play.Screen().toStdString();
    EXPECT_TRUE(
        play.pilot.Texts().filter(QRegularExpression(R"(^AB_1_1, block "Stats", command 1\d \(\w+\)$)")).size() == 1)
        << play.Screen().toStdString();
    EXPECT_LE(mostWaiting, 16);
    EXPECT_LE(Megabytes("/proc/self/status", "VmRSS") - memoryBefore, 48);

    // The episode's pictures and sounds are downloaded as for any other; the rest is what the loop cost.
    const double downloaded = MegabytesIn(data.path() + "/content") - downloadedBefore;
    const double written = Megabytes("/proc/self/io", "write_bytes") - writtenBefore - downloaded;
    const double kept = MegabytesIn(data.path()) - MegabytesIn(data.path() + "/content");
    const double logs = MegabytesIn(data.path(), {"logs*"});
    std::cout << Engine::Format("{0}: {1:.2f} MB written besides {2:.2f} MB of downloads; the data folder keeps "
                                "{3:.2f} MB besides them, {4:.2f} MB of it logs\n",
                                GetParam().name, written, downloaded, kept, logs)
                     .toStdString();
    EXPECT_LE(written, 8);
    EXPECT_LE(kept, 6);

    Do("tap \"Back to the library\"");
    EXPECT_TRUE(play.driver.StepUntil([&] { return play.Screen().contains(R"("scene":"MainMenu")"); }, 30))
        << play.Screen().toStdString();
    // What was stopped was the episode, not the game: another story plays.
    for (const char* line : {"until @bonus", "tap @poster_NT", "tap @play"}) {
        Do(line);
    }
    EXPECT_TRUE(play.driver.StepUntil([&] { return play.Screen().contains(R"("scene":"NT_1_1")"); }, 30))
        << play.Screen().toStdString();
    // Its title card asks for a tap again, once no dialog lies over it.
    EXPECT_TRUE(play.driver.StepUntil([&] { return play.pilot.Sees("Tap to continue"); }, 10))
        << play.Screen().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndlessEpisode, testing::ValuesIn(Shapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

} // namespace
