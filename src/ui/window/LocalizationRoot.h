#pragma once

#include "engine/scene/SceneObject.h"

namespace Ui {

/// Keeps the language in the settings. The first scene speaks the system's language; from the next one on, the
/// language that the player chose applies.
class LocalizationRoot : public Engine::SceneObject {
public:
    LocalizationRoot() : SceneObject("Localization") {}

private:
    void OnCreated() override;
};

} // namespace Ui
