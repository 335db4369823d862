#pragma once

#include <QStringList>

namespace Pack {

/// The codes that a story can have.
QStringList StoryCodes();

/// The code in story.json must be the name of the story's folder: the game finds the story's files by the folder and
/// keeps its saves under the code, so a story.json copied from another story would write over that story's saves.
/// Its episodes are named by the same code. Each problem reads "file: field: what to do", like the story format's.
QStringList CheckStoryCode(const QString& folder);

/// A hero "GG" is shown as "{$Name}" in every story but `storyWithNamedHero`, so elsewhere some episode lets the
/// player type the name into the variable "Name" with GGCharacterNameCommand, and every episode declares that variable.
QStringList CheckHeroName(const QString& folder, const QString& storyWithNamedHero);

} // namespace Pack
