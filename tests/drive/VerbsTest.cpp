/*
 * Performs single lines of the drive language on a playthrough and checks their effect on stored
 * records, preferences and the list of unexpected errors.
 */
#include "tools/drive/Verbs.h"

#include "data/database/DBProcessor.h"
#include "engine/files/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Playthrough.h"

namespace Tools {
namespace {

/// No frame is stepped, so the game stays where it is before its first scene.
struct Verbs : testing::Test {
    Verbs() { play.Game(); }

    void Do(const QString& line) { Perform(play, line); }

    Playthrough play{{}};
};

TEST_F(Verbs, RecordChecksWhatIsStored) {
    Data::DBProcessor::SetLocalUserID("tester");
    Data::DBProcessor::SetData("Notes", R"({"coins": 5, "name": "Mira \"M\"", "seen": [1, 2]})");

    // Each line holds a path and a JSON value, compared by content: "[1,2]" equals the stored "[1,
    // 2]", and a missing entry counts as null.
    for (const char* holds : {"/coins 5", R"(/name "Mira \"M\"")", "/seen [1,2]", "/missing null"}) {
        EXPECT_NO_THROW(Do(QString("record Notes ") + holds)) << holds;
    }
    // These fail by a different value, by text that is not JSON, or by a path without its slash.
    for (const char* fails : {"/coins 6", "/coins five", "/name Mira", "/missing 0", "coins 5"}) {
        EXPECT_ANY_THROW(Do(QString("record Notes ") + fails)) << fails;
    }
}

TEST_F(Verbs, AKillKeepsNothingOfTheWayOutAndAQuitDoes) {
    struct SavesLast : Engine::SceneObject {
        void OnDestroyed() override { Engine::Preferences::SetInt("saved", 1); }
    };
    // The kill comes first, because the quit leaves "saved" behind and would spoil the check after
    // a kill.
    for (const QString how : {"kill", "quit"}) {
        Engine::SceneManager::Current().Project().Add<SavesLast>();
        Do("restart " + how);
        play.Game();
        EXPECT_EQ(Engine::Preferences::HasKey("saved"), how == "quit");
    }
}

TEST_F(Verbs, OnlyAllowedErrorsArePassedOver) {
    Do(R"(allow "refused" # the server is down)");
    Engine::Log::Error("Connection refused");
    Engine::Log::Error("Something else");
    EXPECT_THAT(play.TakeUnexpectedErrors(), testing::ElementsAre("Something else"));
}

} // namespace
} // namespace Tools
