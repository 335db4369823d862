#pragma once

#include "engine/world/LayeredImage.h"
#include "story/speakers/Character.h"
#include "tests/data/FakeServerTest.h"
#include "tests/support/StageTest.h"

#include <QFileInfo>

namespace Tests {

/// The stage, with a story that has something of every kind to wear and to buy.
class DressingTest : public StageTest {
protected:
    DressingTest() : StageTest("tests/shell/dressing/story") {}

    /// An episode of these commands, and of the blocks A and B.
    void Run(const std::string& commands) {
        Play((R"({"Main": [)" + commands + R"(], "A": [["Author", "in A"]], "B": [["Author", "in B"]]})").c_str());
    }

    /// Waits for a screen and for its fade.
    void AwaitScreen(const QString& control) {
        ASSERT_TRUE(Appears(control));
        driver.Advance(1.1);
    }

    /// The line that follows a screen's farewell.
    QString LineAfterScreen() {
        driver.Advance(3);
        return Line();
    }

    /// The names of the pictures in a screen's figure, from the bottom up.
    QStringList Figure() const {
        QStringList names;
        for (const QString& file : qobject_cast<Engine::LayeredImage*>(pilot.Find("@figure"))->Layers()) {
            names.append(QFileInfo(file).completeBaseName().section('.', -1));
        }
        return names;
    }

    Narrex::CharacterElements FrameOf(const QString& name) const {
        const auto& character =
            dynamic_cast<Narrex::Character&>(*Engine::SceneManager::Current().Active()->Root().FindChild(name));
        return character.CharacterDrawer->GetCharacterElements({}, "neutral");
    }

    /// From here on, Writes() lists the keys of the records that are written.
    void WatchWrites() {
        driver.Settle();
        Data::DBProcessor::Initialize(std::make_shared<FakeBackEnd>(_server, "ann"));
    }

    auto Writes() {
        driver.Advance(0.5);
        return std::exchange(_server.writesLanded, {});
    }

    /// Ends the run, and begins another with what was stored.
    void RestartGame() {
        driver.Settle();
        Restart();
        SignIn();
        Context().BindSingle<Narrex::SetAutoClick::Factory>();
    }

    static Data::StoryData& Story() { return Data::Player::StoryData(); }
    static Data::WardrobeData& Wardrobe() { return Data::Player::WardrobeData(); }

private:
    FakeServer _server;
};

} // namespace Tests
