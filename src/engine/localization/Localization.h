#pragma once

#include "engine/async/Event.h"
#include "engine/text/Placeholders.h"

#include <QHash>

#include <optional>

/// Texts by key in the current language. QML asks with qsTr("Key"), and such bindings follow a change of language.
namespace Engine::Localization {

using Table = QHash<QString, QString>;

/// The languages on offer; the first stands in for an unknown one.
QStringList Languages();
QString Language();
QString SystemLanguage();
void SetLanguage(const QString& language);

/// Raised after the language has changed.
Event<>& OnLanguageChanged();
/// Raised whenever a key may have another text than before.
Event<>& OnTextsChanged();

std::optional<QString> Find(const QString& key);

/// The key's text, or else the key itself.
inline QString Translate(const QString& key) {
    return Find(key).value_or(key);
}

/// The same, with the places {0}, {1}, … filled.
template <class... Args>
QString Translate(const QString& key, const Args&... args) {
    return FillPlaceholders(Translate(key), {Format("{0}", args)...});
}

/// The file of the shipped picture "<path>.<language>", or else of "<path>"; empty when there is neither.
QString Image(const QString& path);

/// The most that one text table may hold: many times the largest one written so far, and little enough for the game
/// to read it whole. The pack refuses a larger table before the game would.
constexpr qint64 MaxTableBytes = qint64(4) << 20;

/// Reads a flat JSON object of texts of at most MaxTableBytes. Raises JsonError, naming the file, for anything else.
Table ReadTable(const QString& file);

/// Lays more texts, a story's say, over the shipped ones for as long as `owner` lives.
void AddTable(Owner& owner, const QString& language, Table table);

} // namespace Engine::Localization
