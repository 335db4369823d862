#pragma once

#include "engine/localization/Localization.h"
#include "tests/support/EngineTest.h"
#include "tools/pilot/Pilot.h"
#include "ui/base/PlugScreen.h"
#include "ui/base/UICanvas.h"
#include "ui/modal/ModalFactory.h"
#include "ui/modal/ModalManager.h"
#include "ui/window/GameWindow.h"

namespace Tests {

/// An offscreen game window with the project's UI services. `pilot` reads, taps and photographs it.
/// A test fails when a template raises a QML error.
class UiTest : public EngineTest {
protected:
    UiTest() { InstallUi(); }
    ~UiTest() override { EXPECT_THAT(log.Errors().filter("[QML]"), testing::IsEmpty()); }

    void Restart() {
        EngineTest::Restart();
        InstallUi();
    }

    Engine::Container& Context() { return Project().Context(); }
    Ui::UICanvas& Canvas() { return Context().Resolve<Ui::UICanvas>(); }

    /// Replaces the active scene and lets its objects have their first frame.
    Engine::Scene& LoadScene(Engine::SceneManager::Builder builder = [](Engine::Scene&) {}) {
        Await(runtime->Scenes().Load("Test", std::move(builder)));
        driver.Step();
        return *runtime->Scenes().Active();
    }

    /// Shows a template, by its name or by the path of its file, without a class of its own.
    Ui::Widget& ShowTemplate(const QString& name) {
        auto widget = std::make_unique<Ui::Widget>();
        widget->SetTemplate(name);
        return Project().Root().Attach(std::move(widget));
    }

    Tools::Pilot pilot{driver};

private:
    void InstallUi() {
        Context().BindNewObject<Ui::UICanvas>();
        Context().BindSingle<Ui::PlugScreen::Factory>();
        Context().BindTransient<Ui::ModalFactory>();
        Context().BindNewObject<Ui::ModalManager>();
        pilot.OpenWindow();
    }
};

} // namespace Tests
