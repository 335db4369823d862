/*
 * Stores each choice of the settings screen in the shared settings data first and then passes it
 * on: the volumes to the music manager, the text mode to the subscribers of a static event, and
 * both kinds to QML through changed(). The getters read the same data, so the screen holds no copy
 * that could differ from it.
 */
#include "shell/settings/Settings.h"

#include "data/settings/SettingsManager.h"
#include "engine/core/FlagText.h"
#include "engine/core/Runtime.h"
#include "shell/settings/MenuSettings.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "ui/factories/MakeAt.h"
#include "ui/window/Items.h"

namespace Shell {
namespace {

using Data::SettingsManager;

// Lives in the application's state and not in a Settings object, so subscribing needs no open
// screen.
struct TextSpeed {
    Engine::Event<bool> changed;
};

} // namespace

Engine::Event<bool>& Settings::OnTextSpeedChange() {
    return Engine::AppState<TextSpeed>().changed;
}

// The settings are switches, not levels: on becomes volume 1 and off becomes 0.
void Settings::ApplyVolumes() {
    Narrex::MusicManager& musicManager = Narrex::NarrexManager::Instance()->GetMusicManager();
    musicManager.SetSoundVolume(SoundVolume() ? 1 : 0);
    musicManager.SetMusicVolume(MusicVolume() ? 1 : 0);
}

void Settings::SetSoundVolume(bool on) {
    SettingsManager::SettingsData().soundVolume = on;
    // Must follow the assignment, because ApplyVolumes reads the flag back from the settings data.
    ApplyVolumes();
    Q_EMIT changed();
}

void Settings::SetMusicVolume(bool on) {
    SettingsManager::SettingsData().musicVolume = on;
    ApplyVolumes();
    Q_EMIT changed();
}

void Settings::InstantTextValueChanged(bool on) {
    SettingsManager::SettingsData().instantText = on;
    OnTextSpeedChange().Raise(on);
    Engine::Log::Info("InstantTextValueChanged: {0}", Engine::FlagText(on));
    Q_EMIT changed();
}

void Settings::OnCreated() {
    // The template decides: one without an item of this name gets no MenuSettings.
    if (Ui::FindItem(Item(), "menuSettings")) {
        Ui::MakeAt<MenuSettings>(*this, "menuSettings", _context);
    }
}

void Settings::OnDestroyed() {
    SettingsManager::SaveSettings();
}

bool Settings::SoundVolume() {
    return SettingsManager::SettingsData().soundVolume;
}

bool Settings::MusicVolume() {
    return SettingsManager::SettingsData().musicVolume;
}

bool Settings::InstantText() {
    return SettingsManager::SettingsData().instantText;
}

} // namespace Shell
