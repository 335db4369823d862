/*
 * Fills markers in a text from its own table, and starts out in the language chosen last, if there
 * is one.
 */
#include "story/objects/Localization.h"

#include "engine/core/Runtime.h"

namespace Narrex {

bool Localization::SubstituteStrings(QString& text) {
    return ReplaceMarkers(text, [this](const QString& key) -> std::optional<QString> {
        const auto entry = settings.texts.find(key);
        // An unknown key, or one without a text in the active language, yields no replacement. The
        // test also keeps at() below from throwing.
        if (entry == settings.texts.end() || !entry->second.contains(settings.activeLanguage)) {
            return std::nullopt;
        }
        return entry->second.at(settings.activeLanguage);
    });
}

void Localization::OnCreated() {
    // Empty means that no choice has been made, and the table keeps the language from its
    // settings.
    if (const QString& chosen = Engine::AppState<Choice>().mostRecentLanguage; !chosen.isEmpty()) {
        settings.activeLanguage = chosen;
    }
}

} // namespace Narrex
