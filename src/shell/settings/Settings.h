#pragma once

#include "story/hud/Doors.h"
#include "ui/factories/UIFactory.h"

namespace Shell {

/// Sound, music and the way text appears; in the main menu also everything of MenuSettings.
/// A change holds at once, and is written to the file when the screen closes.
class Settings : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(bool soundVolume READ SoundVolume NOTIFY changed)
    Q_PROPERTY(bool musicVolume READ MusicVolume NOTIFY changed)
    /// Despite its name, lines are typed out while this is on.
    Q_PROPERTY(bool instantText READ InstantText NOTIFY changed)

public:
    using Factory = Ui::UIFactory<Settings>;

    static constexpr auto StoryTemplate = "StorySettingsTemplate";

    explicit Settings(Engine::Container& context) : _context(context) {}

    bool IsScreen() const override { return true; }

    static Engine::Event<bool>& OnTextSpeedChange();
    /// Gives the stored sound and music settings to the music manager.
    static void ApplyVolumes();

    Q_INVOKABLE void SetSoundVolume(bool on);
    Q_INVOKABLE void SetMusicVolume(bool on);
    Q_INVOKABLE void InstantTextValueChanged(bool on);

Q_SIGNALS:
    void changed();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static bool SoundVolume();
    static bool MusicVolume();
    static bool InstantText();

    Engine::Container& _context;
};

/// Opens the settings screen of its context: the story's short one, or the menu's.
class SettingCreator final : public Narrex::ISettingsDoor {
public:
    explicit SettingCreator(Settings::Factory& settingsUI) : _settingsUI(settingsUI) {}

    /// The menu's button: the settings take the place of the screen that is open.
    void OnClick() { _settingsUI.Create(true); }
    /// The story's menu bar: the settings lie over whatever screen the story has open.
    void OpenSettings() override { _settingsUI.Create(false); }

private:
    Settings::Factory& _settingsUI;
};

} // namespace Shell
