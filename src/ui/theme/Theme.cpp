/*
 * Keeps the look in application state, so it carries over from one scene's theme to the next, and
 * raises one event when it is set. The handlers get no value with the event: they read the mode or
 * the style back from here.
 */
#include "ui/theme/Theme.h"

#include "data/settings/SettingsManager.h"
#include "engine/core/Runtime.h"
#include "platform/display/IDisplay.h"

namespace Ui {
namespace {

/// Outlives the scenes, each of which has a theme of its own.
struct ThemeState {
    // Not owned: OnEnabled sets it and OnDisabled clears it.
    Theme* Instances = nullptr;
    bool currentThemeMode = true;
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
    return State().Instances;
}

bool Theme::CurrentThemeMode() {
    return State().currentThemeMode;
}

Engine::Event<>& Theme::OnThemeChanged() {
    return State().changed;
}

void Theme::SetCurrentTheme(ThemeStyle newStyle) {
    // Mode, style and setting are all in place before UpdateTheme, because handlers read them
    // during the event. Auto is resolved to dark or light here.
    State().currentThemeMode =
        newStyle == ThemeStyle::Auto ? ThemeAuto::IsNigthStyleSet(_display) : newStyle == ThemeStyle::Nigth;
    currentThemeStyle = newStyle;
    Data::SettingsManager::SettingsData().themeStyle = Engine::NameOf(newStyle);
    UpdateTheme();
}

void Theme::OnCreated() {
    const QString& stored = Data::SettingsManager::SettingsData().themeStyle;
    SetCurrentTheme(Engine::ParseEnum<ThemeStyle>(stored).value_or(ThemeStyle::Nigth));
}

void Theme::OnEnabled() {
    State().Instances = this;
    UpdateTheme();
}

void Theme::OnDisabled() {
    // If another theme has enabled itself meanwhile, the pointer is no longer this one's to clear.
    if (State().Instances == this) {
        State().Instances = nullptr;
    }
    UpdateTheme();
}

} // namespace Ui
