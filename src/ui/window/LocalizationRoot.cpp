/*
 * Starts with the system's language, then copies later changes of language into the settings and
 * applies the stored language when the active scene changes.
 */
#include "ui/window/LocalizationRoot.h"

#include "data/settings/SettingsManager.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"

namespace Ui {

namespace Localization = Engine::Localization;

void LocalizationRoot::OnCreated() {
    // Before subscribing, so that the system's language is never stored as a choice.
    Localization::SetLanguage(Localization::SystemLanguage());
    Localization::OnLanguageChanged().Subscribe(
        *this, [] { Data::SettingsManager::SettingsData().currentLanguage = Localization::Language(); });

    Engine::SceneManager::Current().OnActiveSceneChanged.Subscribe(*this, [] {
        const QString stored = Data::SettingsManager::SettingsData().currentLanguage;
        // In the first scene, or while nothing is stored, the current language stays.
        if (!Engine::SceneManager::Current().IsFirstScene() && !stored.isEmpty()) {
            Localization::SetLanguage(stored);
        }
    });
}

} // namespace Ui
