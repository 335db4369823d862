/*
 * Reads the build's configuration in one pass of the constructor, which either fills the whole
 * object or throws at the first value that cannot be used. Enumerated values are matched by name
 * and the two keys by their exact form; text and flags are taken as the configuration gives them.
 */
#include "data/settings/LocalConfigService.h"

#include "engine/core/Config.h"
#include "engine/core/Enum.h"

#include <QRegularExpression>

namespace Data {
namespace {

template <Engine::NamedEnum Enum>
Enum Choice(const Engine::Config& config, std::string_view key) {
    // No default stands in for an unknown name: the error lists the accepted ones, taken from the
    // EnumNames overload of the same enum.
    if (const auto value = Engine::ParseEnum<Enum>(config.Text(key))) {
        return *value;
    }
    throw Engine::Error("The configuration's \"{0}\" must be one of {1}", key, fmt::join(EnumNames(Enum{}), ", "));
}

QString Secret(const Engine::Config& config, std::string_view key, const QString& pattern, const char* form) {
    const QString value = config.Text(key);
    // The pattern is anchored at both ends, so a value of 33 hexadecimal digits fails instead of
    // passing on its first 32.
    if (!value.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)))) {
        throw Engine::Error("The configuration's \"{0}\" must be {1}", key, form);
    }
    return value;
}

} // namespace

LocalConfigService::LocalConfigService(const Engine::Config& config)
    : ContentDeliveryType(Choice<EnvironmentType>(config, "ContentDeliveryType")),
      AppVersion(config.Text("AppVersion")),
      RemoteConfigType(Choice<EnvironmentType>(config, "RemoteConfigType")),
      BucketID(config.Text("BucketID")),
      ContentDelivery(config.Text("ContentDelivery")),
      FramerateCounter(config.Flag("FramerateCounter")),
      LogMessages(config.Flag("LogMessages")),
      DebugConsole(config.Flag("DebugConsole")),
      EnableCheatsPanel(config.Flag("EnableCheatsPanel")),
      AdsTest(config.Flag("AdsTest")),
      DailyRewardsTest(config.Flag("DailyRewardsTest")),
      EnergyRefillTest(config.Flag("EnergyRefillTest")),
      SelectedPlatform(Choice<StorePlatformType>(config, "SelectedPlatform")),
      EncryptionKey(Secret(config, "EncryptionKey", "[0-9a-f]{32}", "32 lowercase hexadecimal characters")),
      HmacKey(Secret(config, "HmacKey", "[ -~]{41}", "41 printable ASCII characters")) {}

} // namespace Data
