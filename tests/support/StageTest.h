#pragma once

#include "shell/composition/StoryInstaller.h"
#include "story/choices/EpisodePriceCache.h"
#include "story/dialog/SayDialogController.h"
#include "story/engine/Flowchart.h"
#include "story/hud/SetAutoClick.h"
#include "story/writer/Writer.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/UiTest.h"

namespace Tests {

/// Plays a small story in the real episode scene. An episode is written as its blocks' commands by block name, and
/// [speaker, text] or [speaker, text, false] is short for a Say:
///
///     {"Main": [["Ann", "Hello"], {"command": "SetBackground", "background": "blue"}], "Other": […]}
///
/// Blocks get the ids 100, 200, … and their commands the ids that follow. The first block is the episode's start.
/// The story is the story.json of a fixture folder. Its pictures are plain, and those named after a colour have that
/// colour.
class StageTest : public WithPlayer<UiTest> {
protected:
    using Json = Engine::Json;

    explicit StageTest(const QString& story = "tests/support/stage") {
        Context().BindSingle<Narrex::SetAutoClick::Factory>();
        AddAssetsNamedIn(Engine::ReadJsonFile(story + "/story.json"));
        assets.Add("story.json", story + "/story.json");
        assets.Add("text/English.json", story + "/English.json");
    }

    /// Builds the scene and starts nothing. `furnish` may bind more services.
    void Load(const char* blocks, const Engine::SceneManager::Builder& furnish = [](Engine::Scene&) {}) {
        QFile file(storyFolder.filePath("AB_1_1.json"));
        file.open(QIODevice::WriteOnly);
        file.write(Engine::ToText(Episode(Engine::ParseJson(blocks))).toUtf8());
        file.close();
        assets.Add("AB_1_1.json", file.fileName());
        LoadScene([&](Engine::Scene& scene) {
            furnish(scene);
            Shell::BuildEpisodeScene(scene, "AB_1_1", assets);
        });
        Get<Narrex::EpisodePriceCache>().Initialize(1, 0, 0);
    }

    void Start() { Chart().SetStartBlock(Chart().Blocks().front().get(), 0); }

    void Play(const char* blocks) {
        Load(blocks);
        Start();
    }

    /// A service of the scene.
    template <class T>
    T& Get() {
        return runtime->Scenes().Active()->Context().Resolve<T>();
    }

    Narrex::Flowchart& Chart() { return Get<Narrex::Flowchart>(); }
    Narrex::IPlayFlowController& Flow() { return Get<Narrex::IPlayFlowController>(); }
    static Data::EpisodeData& Record() { return Data::Player::EpisodeData(); }

    bool Appears(const QString& target, double limitSeconds = 10) {
        return driver.StepUntil([&] { return pilot.Sees(target); }, limitSeconds);
    }

    /// The line on screen once everything has come to rest; empty when no box shows.
    QString Line() {
        driver.Advance(2.5);
        Narrex::SayDialog* box = Get<Narrex::SayDialogController>().ActiveDialog();
        return box && box->IsEnabled() ? box->StoryTextComponent()->Text() : QString();
    }

    /// Taps the line that is on screen away, and gives the next.
    QString Next() {
        Line();
        TapScreen();
        return Line();
    }

    QString Back() {
        Flow().SetBackward();
        return Line();
    }

    void TapScreen() { pilot.TapAt({270, 300}); }

    /// The colour of the window at a place in virtual pixels.
    QColor ColorAt(int x, int y) { return pilot.Screenshot().pixelColor(x, y); }

    Engine::AssetSet assets;
    QTemporaryDir storyFolder;
    Json episodeObjects = Json::array();
    Json episodeVariables = Engine::ParseJson(R"([
        {"key": "Name", "type": "String", "value": "Mira"}, {"key": "Courage", "type": "Integer", "value": 2}])");

private:
    void AddAssetsNamedIn(const Json& json) {
        if (json.is_structured()) {
            for (const Json& member : json) {
                AddAssetsNamedIn(member);
            }
        } else if (const QString path = json.is_string() ? json.get<QString>() : QString(); path.startsWith("audio/")) {
            assets.Add(path + ".ogg", "tests/engine/fixtures/tone.ogg");
        } else if (path.startsWith("art/")) {
            const QColor named = QColor::fromString(path.section('/', -1));
            QImage picture(40, 48, QImage::Format_ARGB32);
            picture.fill(named.isValid() ? named : QColor(Qt::transparent));
            const QString file = storyFolder.filePath(QString(path).replace('/', '.') + ".png");
            picture.save(file);
            assets.Add(path + ".png", file);
        }
    }

    Json Episode(const Json& script) const {
        Json blocks = Json::array();
        for (const auto& [name, steps] : script.items()) {
            int id = 100 * static_cast<int>(blocks.size() + 1);
            Json& block = blocks.emplace_back(Json{{"id", id}, {"name", name}, {"commands", Json::array()}});
            for (const Json& step : steps) {
                block["commands"].emplace_back(step.is_array() ? Say(step) : step).emplace("id", ++id);
            }
        }
        return {{"variables", episodeVariables}, {"objects", episodeObjects}, {"blocks", blocks}};
    }

    static Json Say(const Json& line) {
        return {{"command", "Say"}, {"character", line[0]}, {"storyText", line[1]}, {"waitForClick", line.size() < 3}};
    }
};

} // namespace Tests
