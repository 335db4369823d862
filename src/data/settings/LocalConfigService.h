#pragma once

#include <QString>

#include <array>

namespace Engine {
class Config;
}

namespace Data {

enum class EnvironmentType { Development, Production };

constexpr auto EnumNames(EnvironmentType) {
    return std::array{"Development", "Production"};
}

enum class StorePlatformType { AppStore, GooglePlay, RuStore, AppGallery, None };

constexpr auto EnumNames(StorePlatformType) {
    return std::array{"AppStore", "GooglePlay", "RuStore", "AppGallery", "None"};
}

/// The build's configuration. Each value comes from the configuration key of the same name.
struct LocalConfigService {
    /// Raises an error that names the key whose value is unusable.
    explicit LocalConfigService(const Engine::Config& config);

    /// The platform folder of content addresses.
    static QString BuildTarget() { return "Android"; }

    EnvironmentType ContentDeliveryType;
    QString AppVersion;
    EnvironmentType RemoteConfigType;
    QString BucketID;
    /// The end of the content bucket's name.
    QString ContentDelivery;
    bool FramerateCounter;
    bool LogMessages;
    bool DebugConsole;
    bool EnableCheatsPanel;
    bool AdsTest;
    bool DailyRewardsTest;
    /// Energy refills every two minutes.
    bool EnergyRefillTest;
    StorePlatformType SelectedPlatform;

    /// The keys of the secure files: the same on every install, and never logged.
    QString EncryptionKey;
    QString HmacKey;
};

} // namespace Data
