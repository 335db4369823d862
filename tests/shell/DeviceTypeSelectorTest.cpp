/*
 * Changes the device type three times in the open selector, then closes it and confirms the
 * prompt. Each tap may take effect at once, but the prompt waits for the close and the reload for
 * OK.
 */
#include "engine/files/Preferences.h"
#include "platform/display/DesktopDisplay.h"
#include "shell/settings/DeviceTypeSelectorUI.h"
#include "tests/support/UiTest.h"
#include "ui/device/AndroidDeviceTypeProvider.h"

namespace Shell {
namespace {

using DeviceTypeSelector = Tests::UiTest;

TEST_F(DeviceTypeSelector, AnyNumberOfChangesGivesOnePromptWhenItCloses) {
    Context().BindSingle<Platform::IDisplay, Platform::DesktopDisplay>();
    Context().BindSingle<Ui::IDeviceTypeProvider, Ui::AndroidDeviceTypeProvider>();
    Context().BindSingle<Ui::DeviceTypeDetector>();
    int reloads = 0;
    auto& selector = Project().Add<DeviceTypeSelectorUI>(Engine::Action([&] { ++reloads; }));

    pilot.Tap("Phone");
    EXPECT_FALSE(Engine::Preferences::HasKey("device_type"));
    pilot.Tap("Tablet");
    EXPECT_TRUE(Context().Resolve<Ui::DeviceTypeDetector>().IsTablet());
    // Ends on the type chosen first, so the stored "phone" below reflects the last tap and not the
    // Tablet between.
    pilot.Tap("Phone");
    EXPECT_FALSE(pilot.Sees("@modal"));

    selector.Close();
    pilot.Tap("OK");
    driver.Advance(1);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(pilot.Sees("@modal"));
    EXPECT_EQ(Engine::Preferences::GetString("device_type"), "phone");
}

} // namespace
} // namespace Shell
