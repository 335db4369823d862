#include "shell/menu/SceneTransitionManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "episodes/loading/LoadScene.h"
#include "ui/window/GameWindow.h"

namespace Shell {
namespace {

constexpr double CurtainSeconds = 0.3;

} // namespace

SceneTransitionManager& SceneTransitionManager::Instance() {
    Engine::SceneObject& project = Engine::SceneManager::Current().Project().Root();
    auto* manager = project.Find<SceneTransitionManager>();
    if (!manager) {
        manager = &project.Add<SceneTransitionManager>();
        manager->PlaceUnder(Ui::GameWindow::Current().LayerItem(Ui::Layer::Fade));
    }
    return *manager;
}

Engine::Task<> SceneTransitionManager::LoadScene(int sceneIndex) {
    const auto draw = [this](double opacity) {
        return Engine::Play(*this, Engine::Move(&Item(), "opacity", opacity, CurtainSeconds));
    };
    co_await draw(1).Ended();
    const Engine::Future<> loaded = Episodes::LoadScene::LoadLevel(sceneIndex);
    // The scene changes as this frame ends, so the curtain rises on the new one, and also when that fails.
    draw(0);
    co_await loaded;
}

} // namespace Shell
