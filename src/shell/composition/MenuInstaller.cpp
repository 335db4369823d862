/*
 * Sets up the main menu scene: first its bindings, then its objects. BuildMainMenuScene passes the
 * scene's own context to MenuInstaller, which binds the menu's windows, the save and episode
 * loaders and the story covers. RegisterScenes uses it as the builder for the main menu key.
 */
#include "shell/composition/MenuInstaller.h"

#include "accounts/linking/AuthController.h"
#include "accounts/linking/UserDataManager.h"
#include "economy/EconomyInstaller.h"
#include "economy/discount/DiscountChecker.h"
#include "economy/energy/EnergyRefill.h"
#include "engine/scene/Scene.h"
#include "episodes/loading/EpisodeLoader.h"
#include "episodes/saves/SaveDataLoader.h"
#include "shell/inbox/NotificationDeveloper.h"
#include "shell/library/CoverDisplays.h"
#include "shell/menu/MainMenu.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/OfflineWindow.h"
#include "shell/menu/PlayMenuMusic.h"
#include "shell/settings/Settings.h"
#include "shell/tools/ToolsWindows.h"
#include "shell/tools/UIFramerateCounter.h"
#include "ui/theme/Theme.h"

namespace Shell {
namespace {

using Engine::Container;

void BindRebootSystem(Container& container) {
    container.BindTransient<Episodes::RebootButton::Factory>();
    container.BindSingle<Episodes::DropdownReboot::Factory>();
    container.BindSingle<Episodes::Reboot::Factory>();
}

} // namespace

void MenuInstaller::InstallBindings(Container& container) {
    BindRebootSystem(container);
    Economy::BindBonusSystem(container);
    // MetaInstaller binds the same contract to the same class in the project's container, so
    // another implementation has to be set in both places.
    container.BindSingle<Episodes::ISaveDataLoader, Episodes::SaveDataLoader>();
    container.BindSingle<Episodes::EpisodeLoader>();
    container.BindSingle<ToolsWindows::Factory>();
    container.BindSingle<StoryAdditionalInformation::Factory>();
    container.BindSingle<Episodes::TextEnter::Factory>();
    container.BindTransient<Episodes::SlotButton::Factory>();
    container.BindSingle<OfflineWindow::Factory>();
    container.BindSingle<Episodes::DownloadMenu::Factory>();
    container.BindSingle<Episodes::SaveSlotView::Factory>();
    container.BindSingle<Accounts::IUserDataManager, Accounts::UserDataManager>();
    container.BindSingle<Accounts::AuthController::Factory>();
    // Bound without an argument here, whereas the project's container gives this factory
    // Settings::StoryTemplate.
    container.BindSingle<Settings::Factory>();
    container.BindTransient<PosterData::Factory>();
    container.BindSingle<StoryPreview::Factory>();
    container.BindSingle<Episodes::CoversStorage>();
    container.BindSingle<Episodes::CoverSorter>();
    container.BindSingle<CoverHorizontalDisplay>();
    container.BindSingle<CoverVerticalDisplay>();
}

void BuildMainMenuScene(Engine::Scene& scene) {
    // The bindings go in before the first object, so nothing added below meets a context that
    // lacks them.
    MenuInstaller::InstallBindings(scene.Context());
    scene.Add<Ui::Theme>();
    scene.Add<MainMenuStarter>();
    scene.Add<MainMenu>();
    scene.Add<PlayMenuMusic>();
    scene.Add<Economy::EnergyRefill>();
    scene.Add<Economy::DiscountChecker>();
    scene.Add<NotificationDeveloper>();
    // The menu's own counter. If MetaInstaller::BindUIFramerateCounter is used as well, the menu
    // has two.
    scene.Add<UIFramerateCounter>();
}

} // namespace Shell
