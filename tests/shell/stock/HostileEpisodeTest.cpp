/*
 * Plays episodes that ask for things an episode must not get, and checks that the game refuses
 * them and carries on. They reach for the game's own objects, preferences and links, for unbounded
 * memory or nesting, and for numbers that are not numbers. Most tests run a script, wait for its
 * blocks to end and then look at the log and at the state left behind.
 */
#include "engine/audio/Mixer.h"
#include "engine/files/Preferences.h"
#include "engine/scene/Nesting.h"
#include "story/scenery/Background.h"
#include "tests/shell/stock/StockTest.h"

namespace {

using namespace testing;
using HostileEpisode = Tests::StockTest;

TEST_F(HostileEpisode, CannotTakeTheGamesOwnObjectsAway) {
    // The Shelf comes from the episode's own objects and may be destroyed, which shows that the
    // command itself works. The other three commands aim at the game's objects and give the three
    // errors counted below.
    Run(R"(TransformProperty "target": "Background.GG", "property": "Parent", "getOrSet": "Set", "inOutVar": "Place"
           InvokeMethod "targetObject": "Shelf", "targetMethod": "Object.Destroy"
           InvokeMethod "targetObject": "Background.NPC", "targetMethod": "Object.Destroy"
           DestroyOnLoad "target": "Background")");
    EXPECT_TRUE(Ends());
    driver.Step(2);
    EXPECT_EQ(log.Errors().filter("belongs to the game").size(), 3);
    EXPECT_THROW(Object("Shelf"), Engine::Error);
    EXPECT_NO_THROW(Object("Background.GG"));
    EXPECT_NO_THROW(Object("Background.NPC"));

    // A QPointer turns null when its object is deleted, so it can be checked after the new scene
    // has loaded. The Background must still go away with its scene.
    const QPointer background = Narrex::Background::Instance();
    LoadScene();
    EXPECT_FALSE(background);
}

TEST_F(HostileEpisode, CannotReachTheGamesOwnPreferencesOrFiles) {
    Engine::Preferences::SetString("account.player_id", "player");
    // Profile and key joined by an underscore would spell the game's own preference,
    // "account.player_id". In the first link, "%41ttach" decodes to "Attach", so it is a header
    // field in disguise; in the second, "attach" is just the subject's text.
    Run(R"(SetSaveProfile "saveProfileName": "account.player"
           LoadVariable "key": "id", "variable": "Text"
           DeleteSaveKey "key": "id"
           OpenURL "url": "mailto:a@example.com?subject=Hi&%41ttach=/etc/passwd"
           OpenURL "url": "mailto:a@example.com?subject=attach")");
    EXPECT_TRUE(Ends());
    // "word" is the variable's value from before, so nothing was loaded into it.
    EXPECT_EQ(Value("Text"), "word");
    EXPECT_EQ(Engine::Preferences::GetString("account.player_id"), "player");
    EXPECT_THAT(apps.opened, ElementsAre("mailto:a@example.com?subject=attach"));
}

TEST_F(HostileEpisode, CannotFillTheMemoryByDoubling) {
    // Each expansion of Echo yields two more, so n levels would give 2 to the power n copies.
    episodeVariables.push_back({{"key", "Echo"}, {"type", "String"}, {"scope", "Public"}, {"value", "{$Echo}{$Echo}"}});
    // Each copy of the Glass holds all copies made so far, so the number doubles with every round:
    // 1, 2, 4 and so on. Forty rounds would pass a trillion objects.
    Run(R"(LoopRange "endValue": 40
           SpawnObject "sourceObject": "Glass", "parentTransform": "Glass"
           End)");
    EXPECT_TRUE(Ends());
    EXPECT_TRUE(log.Contains("the scene is full"));
    EXPECT_LE(Chart().SubstituteVariables(QString("{$Echo}").repeated(1000)).size(), 100'000);
}

TEST_F(HostileEpisode, CannotNestObjectsWithoutEnd) {
    // Each link is put below the one before it.
    const int links = Engine::MaxNesting + 1;
    QString commands;
    for (int link = 0; link < links; ++link) {
        episodeObjects.push_back({{"name", Engine::Format("Link{0}", link)}});
        // Link0 has nothing before it and stays at the top of the chain.
        if (link > 0) {
            commands += Engine::Format(R"(SetVariable "variable": "Place", "value": "Link{0}", "hide": true
                TransformProperty "target": "Link{1}", "property": "Parent", "getOrSet": "Set", "inOutVar": "Place"{2})",
                                       link - 1, link, '\n');
        }
    }
    Run(commands + R"(SpawnObject "sourceObject": "Link0", "parentTransform": "Link1")");
    EXPECT_TRUE(Ends());
    EXPECT_THAT(log.Errors(), ElementsAre(Truly([](const QString& line) { return line.contains("cannot go below"); }),
                                          Truly([](const QString& line) { return line.contains("SpawnObject"); })));
    // Link0 itself is counted, along with the links below it down to the deepest allowed one.
    EXPECT_EQ(Object("Link0").FindAll<Engine::WorldObject>().size(), Engine::MaxNesting);
}

TEST_F(HostileEpisode, CannotSpoilTheMixWithANumberThatIsNone) {
    // Zero divided by zero gives a NaN in F, which then goes into both pitch and volume before the
    // sound starts.
    Run(R"(SetVariable "variable": "F", "value": 0, "hide": true
           SetVariable "variable": "F", "setOperator": "Divide", "value": 0, "hide": true
           AudioSourceProperty "target": "Rain", "property": "Pitch", "getOrSet": "Set", "inOutVar": "F"
           AudioSourceProperty "target": "Rain", "property": "Volume", "getOrSet": "Set", "inOutVar": "F"
           InvokeMethod "targetObject": "Rain", "targetMethod": "AudioSource.Play")");
    std::vector<Engine::StereoFrame> output(64);
    Engine::Mixer::Current().Mix(output);
    EXPECT_TRUE(std::ranges::none_of(output, [](const Engine::StereoFrame& frame) { return std::isnan(frame.left); }));

    // Comparisons with NaN are false, so a wait that asks whether the elapsed time has reached its
    // duration could go on forever. Both commands must end within a second.
    for (const char* wait : {R"(Wait "duration": {"variable": "F"})",
                             R"(FadeSprite "spriteRenderer": "Jar", "duration": {"variable": "F"})"}) {
        Run(QString(R"(SetVariable "variable": "F", "value": 0, "hide": true
                       SetVariable "variable": "F", "setOperator": "Divide", "value": 0, "hide": true
                       %1)")
                .arg(wait));
        EXPECT_TRUE(Ends(1)) << wait;
    }
    // A fade over such a duration must not leave a broken colour on the sprite either.
    EXPECT_TRUE(Object<Engine::SpriteRenderer>("Jar").color.isValid());
}

} // namespace
