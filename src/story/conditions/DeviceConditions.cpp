/*
 * Answers three tests about the reader's setup: the country, the app's version and the language.
 * Condition calls EvaluateCondition and picks the branch by its answer. An unknown country or
 * version makes the test fail, and an unset value shows in the summary as an error.
 */
#include "story/conditions/DeviceConditions.h"

#include "data/settings/LocalConfigService.h"
#include "data/settings/SettingsManager.h"
#include "engine/localization/Localization.h"

namespace Narrex {
namespace {

/// A part that is missing, or is no number, counts as 0.
bool IsAtLeast(const QString& version, const QString& minimum) {
    const QStringList has = version.split('.');
    const QStringList needs = minimum.split('.');
    // Parts are compared as numbers from the left, and the first difference decides: 1.10 is at
    // least 1.9 because 10 > 9. For 1.2 against 1.2.0 no part differs, so the minimum is met.
    for (qsizetype part = 0; part < std::max(has.size(), needs.size()); ++part) {
        if (const auto order = has.value(part).toInt() <=> needs.value(part).toInt(); order != 0) {
            return order > 0;
        }
    }
    return true;
}

} // namespace

void IfGeoLocation::Describe(Fields& fields) {
    fields.Required("locations", _locations, "Country codes, in either case.");
    fields.Optional("matchMode", _matchMode);
}

bool IfGeoLocation::EvaluateCondition() {
    const QString country = Data::SettingsManager::SettingsData().geoLocation;
    const auto isCountry = [&](const QString& code) { return code.compare(country, Qt::CaseInsensitive) == 0; };
    // Each code is compared with the one country, so under AllOf_AND two different codes cannot
    // both hold. The guard keeps an empty code from matching an unknown country.
    return !country.isEmpty() && Holds(_matchMode, _locations, isCountry);
}

QString IfGeoLocation::GetSummary() const {
    if (_locations.empty()) {
        return "Error: No locations specified";
    }
    return Engine::Format("Location {0}: {1}", _matchMode == AnyOrAll::AllOf_AND ? "includes all" : "is one of",
                          fmt::join(_locations, ", "));
}

void IfAppVersion::Describe(Fields& fields) {
    fields.Required("minimumVersion", _minimumVersion, "Numbers joined by full stops, such as 1.10.");
}

bool IfAppVersion::EvaluateCondition() {
    const QString& version = Service<Data::LocalConfigService>().AppVersion;
    // Without the guard an empty version would count as 0 and meet a minimum of 0.
    return !version.isEmpty() && IsAtLeast(version, _minimumVersion);
}

QString IfAppVersion::GetSummary() const {
    return _minimumVersion.isEmpty() ? QString("Error: Version not set") : "AppVersion >= " + _minimumVersion;
}

void IfLanguage::Describe(Fields& fields) {
    fields.Required("requiredLanguage", _requiredLanguage, "Such as English.");
}

void IfLanguage::Check(StoryReader& reader) {
    Condition::Check(reader);
    // The name must match in case too, since EvaluateCondition compares it exactly.
    if (const QStringList languages = Engine::Localization::Languages(); !languages.contains(_requiredLanguage)) {
        reader.Problem("there is no language \"{0}\": use one of {1}", _requiredLanguage, languages.join(", "));
    }
}

bool IfLanguage::EvaluateCondition() {
    return Engine::Localization::Language() == _requiredLanguage;
}

QString IfLanguage::GetSummary() const {
    return _requiredLanguage.isEmpty() ? QString("Error: Language not set") : "Language == " + _requiredLanguage;
}

} // namespace Narrex
