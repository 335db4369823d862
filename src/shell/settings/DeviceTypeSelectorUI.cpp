/*
 * Stores a changed layout, sets the detector up again and requests a restart prompt, which is
 * shown once the screen is disabled.
 */
#include "shell/settings/DeviceTypeSelectorUI.h"

#include "engine/files/Preferences.h"
#include "shell/settings/RestartPrompt.h"

namespace Shell {

bool DeviceTypeSelectorUI::IsTablet() const {
    return _detector.IsTablet();
}

void DeviceTypeSelectorUI::Choose(bool tablet) {
    // Choosing the layout already in use must not lead to a restart prompt.
    if (tablet == IsTablet()) {
        return;
    }
    Engine::Preferences::SetString(DeviceTypePrefKey, tablet ? "tablet" : "phone");
    // Follows the storing of the key, since the provider reads the choice from there.
    _detector.Initialize();
    Q_EMIT tabletChanged();
    RestartPrompt::Request(OnDeviceTypesChange());
}

Engine::Action DeviceTypeSelectorUI::OnDeviceTypesChange() const {
    return RestartPrompt::Prompt("[DeviceTypeSelectorUI] Reloading scene...", _reloadMenu);
}

void DeviceTypeSelectorUI::OnDisabled() {
    RestartPrompt::ShowIfRequested();
}

} // namespace Shell
