#pragma once

#include "engine/scene/SceneManager.h"

namespace Ui {

/// Hosts the routines of those who have no scene object of their own. They outlive the scene.
class RoutineRunner : public Engine::SceneObject {
public:
    RoutineRunner() : SceneObject("RoutineRunner") {}

    /// Made on first use.
    static RoutineRunner& Instance() {
        SceneObject& project = Engine::SceneManager::Current().Project().Root();
        auto* existing = project.Find<RoutineRunner>();
        return existing ? *existing : project.Add<RoutineRunner>();
    }
};

} // namespace Ui
