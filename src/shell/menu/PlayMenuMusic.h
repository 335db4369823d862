#pragma once

#include "data/settings/SettingsManager.h"
#include "engine/content/AssetSet.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"

namespace Shell {

/// Applies the stored music and sound settings, and starts the menu's music.
class PlayMenuMusic : public Engine::SceneObject {
private:
    static constexpr double FadeSeconds = 0.5;

    void OnFirstFrame() override {
        const Data::SettingsData& settings = Data::SettingsManager::SettingsData();
        Narrex::MusicManager& music = Narrex::NarrexManager::Instance()->GetMusicManager();
        music.SetMusicVolume(settings.musicVolume ? 1 : 0);
        music.SetSoundVolume(settings.soundVolume ? 1 : 0);
        music.PlayMusic(Engine::ShippedAssets().FindClip("audio/menu"), true, FadeSeconds, 0);
    }
};

} // namespace Shell
