/*
 * Turns named parameters into one JSON object and records it with the analytics service under the
 * event's name; the specific events only fix the names and go through LogEvent.
 */
#include "data/online/AnalyticsEvent.h"

#include "platform/Locate.h"
#include "platform/cloud/IAnalytics.h"

namespace Data {

void AnalyticsEvent::LogEvent(const QString& eventName, const std::vector<AnalyticsParameter>& parameters) {
    // Made an object at once, so that an event without parameters is recorded with {} and not with
    // null.
    Engine::Json values = Engine::Json::object();
    for (const auto& [name, value] : parameters) {
        values[name.toStdString()] = value;
    }
    Platform::Locate<Platform::IAnalytics>().Record(eventName, values);
}

void AnalyticsEvent::StoryStart(const QString& storyParam, const QString& episodeOrder) {
    LogEvent("storyStart", {{"story_id", storyParam}, {"episode", episodeOrder}});
}

void AnalyticsEvent::SwitchAds(const QString& geoLocation) {
    LogEvent("switchAds", {{"geo_location", geoLocation}});
}

} // namespace Data
