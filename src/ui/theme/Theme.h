#pragma once

#include "engine/async/Event.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"

namespace Platform {
class IDisplay;
}

namespace Ui {

/// Stored in the settings by name.
enum class ThemeStyle { Day, Nigth, Auto };

constexpr auto EnumNames(ThemeStyle) {
    return std::array{"Day", "Nigth", "Auto"};
}

namespace ThemeAuto {

/// Whether the system is in dark mode. One that does not say counts as dark.
bool IsNigthStyleSet(const Platform::IDisplay* display);

} // namespace ThemeAuto

/// Something that follows the theme: told each time the theme is announced, whether or not the look changed.
class IThemeHandler {
public:
    virtual ~IThemeHandler() = default;
    virtual void UpdatecurrentTheme() = 0;
};

/// Holds the choice between the day and the night look; templates follow it through Style.
/// Each scene has one, which applies the stored style when it is made: that is when an automatic one asks the system
/// again.
class Theme : public Engine::SceneObject {
public:
    explicit Theme(Platform::IDisplay* display) : SceneObject("Theme"), _display(display) {}

    /// The theme that is enabled, if any.
    static Theme* Instances();
    /// True for dark, as it is before there is a theme.
    static bool CurrentThemeMode();
    static Engine::Event<>& OnThemeChanged();
    /// For as long as `owner` lives.
    static void Subscribe(Engine::Owner& owner, IThemeHandler& handler) {
        OnThemeChanged().Subscribe(owner, [&handler] { handler.UpdatecurrentTheme(); });
    }
    static void UpdateTheme() { OnThemeChanged().Raise(); }

    ThemeStyle CurrentThemeStyle() const { return currentThemeStyle; }
    /// Also notes the style in the settings, without saving them.
    void SetCurrentTheme(ThemeStyle newStyle);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    const Platform::IDisplay* _display;
    ThemeStyle currentThemeStyle = ThemeStyle::Nigth;
};

} // namespace Ui
