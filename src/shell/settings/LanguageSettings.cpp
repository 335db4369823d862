/*
 * Changes the language at once, but leaves the prompt to reload the menu until this object is
 * destroyed.
 */
#include "shell/settings/LanguageSettings.h"

#include "engine/localization/Localization.h"
#include "shell/settings/RestartPrompt.h"

namespace Shell {

namespace Localization = Engine::Localization;

void LanguageSettings::Step(int direction) {
    const QStringList languages = Localization::Languages();
    const qsizetype index = languages.indexOf(Localization::Language()) + direction;
    // Wraps at both ends: with three languages, 2 + 1 gives 3 % 3 = 0, and 0 - 1 gives -1, hence
    // the last.
    Localization::SetLanguage(index < 0 ? languages.last() : languages[index % languages.size()]);
    RestartPrompt::Request(OnLanguagesChange());
}

Engine::Action LanguageSettings::OnLanguagesChange() const {
    return RestartPrompt::Prompt("[Settings] Reloading scene...", _reloadMenu);
}

void LanguageSettings::OnDestroyed() {
    RestartPrompt::ShowIfRequested();
}

} // namespace Shell
