/*
 * Connects the three shipped scene keys to the functions that fill their scenes. The boot and
 * loading scenes are built here, while BuildMainMenuScene comes from MenuInstaller.
 */
#include "shell/composition/Scenes.h"

#include "accounts/login/AuthModeSelector.h"
#include "data/records/SceneKeys.h"
#include "engine/scene/SceneManager.h"
#include "episodes/delivery/InitialSceneKeySeeder.h"
#include "episodes/loading/Load.h"
#include "episodes/loading/LoadingScreen.h"
#include "shell/composition/BootSceneInstaller.h"
#include "shell/composition/MenuInstaller.h"
#include "shell/inbox/PushNotificationInitialization.h"
#include "shell/tools/TestPresetCreator.h"
#include "ui/base/Widget.h"
#include "ui/theme/Theme.h"

namespace Shell {
namespace {

void BuildBootScene(Engine::Scene& scene) {
    BootSceneInstaller::InstallBindings(scene.Context());
    scene.Add<Ui::Theme>();
    scene.Add<TestPresetCreator>();
    scene.Add<PushNotificationInitialization>();
    // Seeds the keys of the two other scenes registered below; the boot scene's own key is not
    // among them.
    scene.Add<Episodes::InitialSceneKeySeeder>(QStringList{Data::SceneKeys::MainMenu, Data::SceneKeys::LoadingScreen});
    scene.Add<Ui::Widget>("BootPicture").SetTemplate("BootPicture");
    // The inner Add runs first, since an argument is evaluated before the call. The loading screen
    // is therefore in the scene before the selector that receives it.
    scene.Add<Accounts::AuthModeSelector>(scene.Add<Episodes::LoadingScreen>());
}

void BuildLoadingScene(Engine::Scene& scene) {
    scene.Add<Ui::Theme>();
    // The screen is added before Load here as well, by the same nesting.
    scene.Add<Episodes::Load>(scene.Add<Episodes::LoadingScreen>());
}

} // namespace

void RegisterScenes(Engine::SceneManager& scenes) {
    scenes.Register(Data::SceneKeys::Boot, BuildBootScene);
    scenes.Register(Data::SceneKeys::MainMenu, BuildMainMenuScene);
    scenes.Register(Data::SceneKeys::LoadingScreen, BuildLoadingScene);
}

} // namespace Shell
