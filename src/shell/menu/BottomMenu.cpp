/*
 * Opens the bonus menu through the build guard, and answers the avatar button with a translated
 * notice.
 */
#include "shell/menu/BottomMenu.h"

#include "engine/localization/Localization.h"
#include "ui/base/UIBuildGuard.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

void BottomMenu::OpenBonuses() {
    _guard.TryCreate([this] { _bonusMenu.Create(true); });
}

void BottomMenu::OpenAvatar() {
    Ui::ModalManager::Show(Engine::Localization::Translate("Developer.Sector"), {{"OK"}});
}

} // namespace Shell
