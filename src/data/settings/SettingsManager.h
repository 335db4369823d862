#pragma once

#include "engine/json/RecordFields.h"
#include "engine/scene/SceneObject.h"

namespace Data {

/// The device's settings. They never travel to a back-end.
struct SettingsData {
    /// Empty until a language is chosen.
    QString currentLanguage;
    /// The player allows playing without a connection.
    bool offlineMode = false;
    /// The player's country code.
    QString geoLocation;
    bool musicVolume = true;
    bool soundVolume = true;
    bool graphicsQuality = true;
    /// "Day", "Nigth" or "Auto".
    QString themeStyle = "Nigth";
    bool instantText = true;
    RECORD_FIELDS(currentLanguage, offlineMode, geoLocation, musicVolume, soundVolume, graphicsQuality, themeStyle,
                  instantText)

    QString Serialize() const;
};

/// Owns the settings for the whole run. They are read on first use, and written only by SaveSettings.
class SettingsManager : public Engine::SceneObject {
public:
    SettingsManager() : SceneObject("SettingsManager") {}

    /// The first one made; raises an error before there is one.
    static SettingsManager& Instance();
    static Data::SettingsData& SettingsData();

    /// What the file holds; the defaults when it is missing or damaged.
    static Data::SettingsData LoadSettings();
    static void SaveSettings();

private:
    void OnCreated() override;

    std::optional<Data::SettingsData> _settingsData;
};

} // namespace Data
