#pragma once

#include "ui/base/Widget.h"

namespace Shell {

/// Changes to a shipped scene behind a curtain. The game's own scene changes go through Episodes::LoadingScene.
class SceneTransitionManager : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made on first use")

public:
    static SceneTransitionManager& Instance();

    /// 0 is the boot scene, 1 the main menu and 2 the loading screen. Raises an error for any other index.
    Engine::Task<> LoadScene(int sceneIndex);
};

namespace SceneTransition {

inline Engine::Future<> SimpleAsyncLoading(int sceneIndex) {
    SceneTransitionManager& manager = SceneTransitionManager::Instance();
    return manager.Start(manager.LoadScene(sceneIndex));
}

} // namespace SceneTransition
} // namespace Shell
