/*
 * Saves, loads and deletes values in the device's preferences for the story. OnEnter builds the
 * full key and turns away reserved ones, then Use does the work of the particular command. The
 * profile name is shared application state, so SetSaveProfile affects the saved value commands
 * that run after it.
 */
#include "story/variables/SavedValueCommands.h"

#include "engine/core/Runtime.h"
#include "engine/files/Preferences.h"
#include "story/engine/Flowchart.h"

namespace Narrex {
namespace {

namespace Preferences = Engine::Preferences;

// Empty until a profile is set, which makes the key "score" come out as "_score".
struct SaveProfile {
    QString name;
};

/// Whether the game keeps something of its own under a key that a profile and a story's key can spell.
bool IsReserved(const QString& key) {
    return key.startsWith("account.") || key.startsWith("rating.") ||
           QStringList{"device_type", "notification_status", "notif_perm_requested"}.contains(key);
}

} // namespace

void SavedValueCommand::OnEnter() {
    if (!_key.isEmpty()) {
        // With the profile "slot1" the key "score" becomes "slot1_score". The check has to see the
        // joined key, because the profile "device" and the key "type" together spell
        // "device_type".
        const QString key = Engine::AppState<SaveProfile>().name + '_' + GetFlowchart().SubstituteVariables(_key);
        if (IsReserved(key)) {
            Engine::Log::Error("{0}: \"{1}\" is one of the game's own values.", GetLocationIdentifier(), key);
        } else {
            Use(key);
        }
    }
    // Reached for an empty or a reserved key too, so the story goes on.
    Continue();
}

void SaveVariable::Use(const QString& savedValueKey) {
    // A missing variable or one of another type matches no branch, and nothing is written.
    if (const auto* flag = dynamic_cast<BooleanVariable*>(_variable)) {
        Preferences::SetInt(savedValueKey, flag->Value() ? 1 : 0);
    } else if (const auto* integer = dynamic_cast<IntegerVariable*>(_variable)) {
        Preferences::SetInt(savedValueKey, integer->Value());
    } else if (const auto* number = dynamic_cast<FloatVariable*>(_variable)) {
        Preferences::SetFloat(savedValueKey, number->Value());
    } else if (const auto* text = dynamic_cast<StringVariable*>(_variable)) {
        Preferences::SetString(savedValueKey, text->Value());
    }
}

void LoadVariable::Use(const QString& savedValueKey) {
    if (auto* flag = dynamic_cast<BooleanVariable*>(_variable)) {
        // Only 1 counts as true, matching the 1 or 0 that SaveVariable writes for a Boolean.
        flag->SetValue(Preferences::GetInt(savedValueKey) == 1);
    } else if (auto* integer = dynamic_cast<IntegerVariable*>(_variable)) {
        integer->SetValue(Preferences::GetInt(savedValueKey));
    } else if (auto* number = dynamic_cast<FloatVariable*>(_variable)) {
        number->SetValue(Preferences::GetFloat(savedValueKey));
    } else if (auto* text = dynamic_cast<StringVariable*>(_variable)) {
        text->SetValue(Preferences::GetString(savedValueKey));
    }
}

void DeleteSaveKey::Use(const QString& savedValueKey) {
    Preferences::DeleteKey(savedValueKey);
}

void SetSaveProfile::OnEnter() {
    // Taken as written: variable markers are replaced in keys but not here.
    Engine::AppState<SaveProfile>().name = _saveProfileName;
    Continue();
}

} // namespace Narrex
