#include "shell/composition/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "ui/base/Widget.h"

namespace Shell {
namespace {

void BuildBootScene(Engine::Scene& scene) {
    scene.Add<Ui::Widget>("BootPicture").SetTemplate("BootPicture");
}

} // namespace

void RegisterScenes(Engine::SceneManager& scenes) {
    scenes.Register(BootScene, BuildBootScene);
}

} // namespace Shell
