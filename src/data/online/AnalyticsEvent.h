#pragma once

#include "engine/json/Json.h"

#include <vector>

namespace Data {

/// The game's custom events. Nothing else talks to the analytics service.
class AnalyticsEvent {
public:
    struct AnalyticsParameter {
        QString Name;
        Engine::Json Value;
    };

    /// A later parameter replaces an earlier one of the same name.
    static void LogEvent(const QString& eventName, const std::vector<AnalyticsParameter>& parameters = {});

    /// An episode was opened for the first time.
    static void StoryStart(const QString& storyParam, const QString& episodeOrder);
    /// The first ad network had nothing to show in this country.
    static void SwitchAds(const QString& geoLocation);
};

} // namespace Data
