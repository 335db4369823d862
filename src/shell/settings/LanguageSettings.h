#pragma once

#include "engine/async/Event.h"
#include "engine/scene/SceneObject.h"

namespace Shell {

/// Steps through the languages. When it goes, the player is asked to reload the menu if there was a change.
class LanguageSettings : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")

public:
    /// `reloadMenu` is what the restart prompt does.
    explicit LanguageSettings(Engine::Action reloadMenu) : _reloadMenu(std::move(reloadMenu)) {}

    Q_INVOKABLE void NextLanguage() { Step(1); }
    Q_INVOKABLE void PreviousLanguage() { Step(-1); }

private:
    void OnDestroyed() override;
    void Step(int direction);
    /// The restart prompt that a change of language leaves for when the screen goes.
    Engine::Action OnLanguagesChange() const;

    Engine::Action _reloadMenu;
};

} // namespace Shell
