#include "ui/theme/Theme.h"

#include "data/settings/SettingsManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/display/IDisplay.h"

namespace Ui {
namespace {

struct ThemeState {
    Theme* enabled = nullptr;
    bool dark = true;
    Engine::Event<> changed;
};

ThemeState& State() {
    return Engine::AppState<ThemeState>();
}

} // namespace

bool ThemeAuto::IsNigthStyleSet(const Platform::IDisplay* display) {
    return !display || display->IsDarkMode().value_or(true);
}

Theme* Theme::Instances() {
    return State().enabled;
}

bool Theme::CurrentThemeMode() {
    return State().dark;
}

Engine::Event<>& Theme::OnThemeChanged() {
    return State().changed;
}

void Theme::SetCurrentTheme(ThemeStyle newStyle) {
    State().dark = newStyle == ThemeStyle::Auto ? ThemeAuto::IsNigthStyleSet(_display) : newStyle == ThemeStyle::Nigth;
    _currentThemeStyle = newStyle;
    Data::SettingsManager::SettingsData().themeStyle = Engine::NameOf(newStyle);
    UpdateTheme();
}

void Theme::ApplyStoredStyle() {
    const QString& stored = Data::SettingsManager::SettingsData().themeStyle;
    SetCurrentTheme(Engine::ParseEnum<ThemeStyle>(stored).value_or(ThemeStyle::Nigth));
}

void Theme::OnCreated() {
    ApplyStoredStyle();
    Engine::SceneManager::Current().OnActiveSceneChanged.Subscribe(*this, [this] { ApplyStoredStyle(); });
}

void Theme::OnEnabled() {
    State().enabled = this;
    UpdateTheme();
}

void Theme::OnDisabled() {
    State().enabled = nullptr;
    UpdateTheme();
}

} // namespace Ui
