/*
 * Puts the settings screen together. The constructor makes the parts that its members point to,
 * and OnCreated() puts the others at named places of the layout. The language and layout choices
 * each get a reload action, which their restart prompts use to load the main menu again.
 */
#include "shell/settings/MenuSettings.h"

#include "accounts/linking/AuthController.h"
#include "data/records/SceneKeys.h"
#include "episodes/loading/LoadingScene.h"
#include "shell/settings/DeviceTypeSelectorUI.h"
#include "shell/tools/VersionText.h"
#include "ui/factories/MakeAt.h"
#include "ui/theme/ThemeButton.h"

namespace Shell {
namespace {

/// It holds only the project's factory, so it may run after the settings screen has gone.
Engine::Action MenuReload(Engine::Container& context) {
    // The factory is resolved now and captured by reference, so a later call doesn't touch the
    // container; the factory must outlive the action.
    return [&loading = context.Resolve<Episodes::LoadingScene::Factory>()] {
        loading.Create(true).LoadScene(Data::SceneKeys::MainMenu);
    };
}

} // namespace

MenuSettings::MenuSettings(Engine::Container& context)
    : _context(context),
      _language(&Add<LanguageSettings>(MenuReload(context))),
      _graphics(&Add<GraphicsQualitySettings>()),
      _offlineMode(&Attach(context.Make<SettingsOfflineMode>())),
      _cache(&Attach(context.Make<ClearCache>())),
      _links(&Attach(context.Make<ButtonOpenURL>())),
      _tools(&Attach(context.Make<ToolsCreator>())) {}

void MenuSettings::OnCreated() {
    AddAt<Ui::ThemeButton>("themePlace");
    // The reload action is passed in here, as the selector's own argument beside what the
    // container supplies.
    Ui::MakeAt<DeviceTypeSelectorUI>(*this, "devicePlace", _context, MenuReload(_context));
    Ui::MakeAt<VersionText>(*this, "versionPlace", _context);
    _context.Resolve<Accounts::AuthController::Factory>().Create(&Child("accountPlace"));
}

} // namespace Shell
