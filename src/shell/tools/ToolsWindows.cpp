/*
 * Composes the support text in the constructor and adds the copy button once the window's template
 * is there.
 */
#include "shell/tools/ToolsWindows.h"

#include "data/settings/SettingsManager.h"
#include "platform/device/DeviceIDManager.h"
#include "shell/tools/CopyToClipboard.h"
#include "shell/tools/VersionText.h"

namespace Shell {

// The text is a snapshot: its property is CONSTANT, so a change of language or location shows only
// in a window built afterwards.
ToolsWindows::ToolsWindows(const Data::LocalConfigService& config, Platform::ISystemApps& system)
    : _system(system),
      ToolsText(Engine::Format("\n{0}\nDeviceUniqueIdentifier: {1}\n{2} ({3})", CopyToClipboard::TextUID(),
                               Platform::DeviceIDManager::GetDeviceID(), VersionChecker::Version(config),
                               Data::SettingsManager::SettingsData().geoLocation)) {}

void ToolsWindows::OnCreated() {
    AddAt<CopyToClipboard>("copyPlace", _system);
}

} // namespace Shell
