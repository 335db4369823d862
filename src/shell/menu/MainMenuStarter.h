#pragma once

#include "engine/scene/SceneObject.h"

namespace Shell {

/// Stands in the main menu's scene and does nothing of its own.
class MainMenuStarter : public Engine::SceneObject {
public:
    MainMenuStarter() : SceneObject("MainMenuStarter") {}
};

} // namespace Shell
