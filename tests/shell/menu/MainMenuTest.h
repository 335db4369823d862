/*
 * Provides the fixtures on which the menu tests are built: one sets up the game's project context
 * with a pilot that drives the window, the other adds a player and helpers for opening the menu
 * and tapping. The constructor binds the configuration and the platform before the game's own
 * services and scenes, and opens the window last.
 */
#pragma once

#include "data/records/SceneKeys.h"
#include "engine/localization/Localization.h"
#include "episodes/delivery/ContentServiceResolver.h"
#include "shell/composition/MetaInstaller.h"
#include "shell/composition/Scenes.h"
#include "tests/support/FakeSystemApps.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/ServicesTest.h"
#include "tools/pilot/Pilot.h"

namespace Tests {

/// The game's own project context, without the boot scene.
class ProjectTest : public ServicesTest {
protected:
    ProjectTest() {
        Context().BindInstance(config);
        InstallPlatform();
        // Wraps a binding that the platform has just installed, so it cannot come earlier.
        Context().Decorate<Platform::ISystemApps, FakeSystemApps>();
        Shell::MetaInstaller::InstallBindings(Context());
        Shell::RegisterScenes(runtime->Scenes());
        Engine::Localization::SetLanguage("English");
        pilot.OpenWindow();
    }
    // Every test built on this fixture also fails if the log holds a QML error at its end.
    ~ProjectTest() override { EXPECT_THAT(log.Errors().filter("[QML]"), testing::IsEmpty()); }

    Engine::Container& Context() { return Project().Context(); }
    // The cast is valid only because the constructor put the fake over this service.
    FakeSystemApps& System() { return static_cast<FakeSystemApps&>(Context().Resolve<Platform::ISystemApps>()); }

    Engine::Config config = Engine::Config::Defaults();
    Tools::Pilot pilot{driver};
};

class MainMenuTest : public WithPlayer<ProjectTest> {
protected:
    MainMenuTest() { Context().Resolve<Episodes::ContentServiceResolver>().Resolve(true); }

    void OpenMenu() {
        Await(runtime->Scenes().Load(Data::SceneKeys::MainMenu));
        driver.Advance(1);
        // A reward to collect may cover the menu; it is taken so that later taps reach what lies
        // beneath.
        if (pilot.Sees("@collect")) {
            Tap("@collect");
        }
    }

    /// Also waits for whatever the tap sets moving.
    void Tap(const QString& target) {
        pilot.Tap(target);
        driver.Advance(1);
    }

    // Gives the catalogue's own entry, so a change affects views built afterwards. The story must
    // be listed, as the pointer is not checked.
    Data::Story& Listed(Data::StoryID id) { return *Context().Resolve<Data::StoryList>().GetStoryById(id); }
};

} // namespace Tests
