#pragma once

#include "engine/world/WorldObject.h"
#include "story/engine/StringSubstituter.h"

#include <map>

namespace Narrex {

/// A table of texts that, while it is enabled, fills in the markers {$key} in a language of its own choosing.
class Localization : public Engine::WorldObject, public ISubstitutionHandler {
public:
    struct Settings {
        QString activeLanguage;
        /// By key, and then by language.
        std::map<QString, std::map<QString, QString>> texts;
    };

    /// What SetLanguage chose last, which the tables of later scenes begin with. Reached through Engine::AppState.
    struct Choice {
        QString mostRecentLanguage;
    };

    explicit Localization(Settings initial) : settings(std::move(initial)) {}

    Settings settings;

    bool SubstituteStrings(QString& text) override;

private:
    void OnCreated() override;
    void OnEnabled() override { StringSubstituter::RegisterHandler(*this); }
    void OnDisabled() override { StringSubstituter::UnregisterHandler(*this); }
};

} // namespace Narrex
