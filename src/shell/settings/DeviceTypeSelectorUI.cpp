#include "shell/settings/DeviceTypeSelectorUI.h"

#include "engine/files/Preferences.h"
#include "shell/settings/RestartPrompt.h"
#include "ui/device/AndroidDeviceTypeProvider.h"

namespace Shell {

bool DeviceTypeSelectorUI::IsTablet() const {
    return _detector.IsTablet();
}

void DeviceTypeSelectorUI::Choose(bool tablet) {
    if (tablet == IsTablet()) {
        return;
    }
    Engine::Preferences::SetString(Ui::AndroidDeviceTypeProvider::DEVICE_TYPE_KEY, tablet ? "tablet" : "phone");
    _detector.Initialize();
    Q_EMIT tabletChanged();
    RestartPrompt::Request([reloadMenu = _reloadMenu] {
        Engine::Log::Info("[DeviceTypeSelectorUI] Reloading scene...");
        reloadMenu();
    });
}

void DeviceTypeSelectorUI::OnDisabled() {
    RestartPrompt::ShowIfRequested();
}

} // namespace Shell
