#pragma once

#include "engine/content/AssetSet.h"
#include "shell/settings/Settings.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"

namespace Shell {

/// Applies the stored music and sound settings, and starts the menu's music.
class PlayMenuMusic : public Engine::SceneObject {
private:
    static constexpr double FadeSeconds = 0.5;

    void OnFirstFrame() override {
        Settings::ApplyVolumes();
        Narrex::MusicManager& music = Narrex::NarrexManager::Instance()->GetMusicManager();
        music.PlayMusic(Engine::ShippedAssets().FindClip("audio/menu"), true, FadeSeconds, 0);
    }
};

} // namespace Shell
