#pragma once

#include "story/format/StoryCheck.h"

namespace Pack {

/// Reads the remote configuration of a content folder as the game would, and gives each problem as "file: field:
/// what to do": a file that is no JSON (its first error only), files that would not fit in one answer, a game balance
/// of the wrong types or below 0, and a story list that names no known story. Each story listed must have its name,
/// genre and description in every language of the shared `texts`; those are not checked when they are unknown.
QStringList CheckRemoteConfiguration(const QString& source, const QString& appVersion,
                                     const std::optional<Narrex::TextKeys>& texts);

} // namespace Pack
