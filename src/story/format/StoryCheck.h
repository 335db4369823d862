#pragma once

#include <QSet>
#include <QStringList>

#include <map>
#include <optional>

namespace Narrex {

class StoryFormat;

/// The keys of some text tables, by language.
using TextKeys = std::map<QString, QSet<QString>>;

/// The keys of the tables in `folder`, which has a folder for each language, for every story to use. Nothing when one
/// of them is no text table: each such is a problem, and its keys are unknown.
std::optional<TextKeys> ReadSharedTexts(const QString& folder, QStringList& problems);

/// Reads a story's source folder as the game would, with no window and no scene, and gives every problem as
/// "file: block, command id: what to do". Texts may also come from the `shared` tables. Texts are not checked when
/// those are unknown, or when a table of the story is no text table: every key of it would seem to be missing.
QStringList CheckStory(const QString& folder, const StoryFormat& format,
                       const std::optional<TextKeys>& shared = TextKeys());

} // namespace Narrex
