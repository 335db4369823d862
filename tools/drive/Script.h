#pragma once

#include <QStringList>

#include <functional>
#include <iosfwd>

namespace Tools {

/// Takes a line of a script and where it stands, as "file:number". False ends the script.
using StepTaker = std::function<bool(const QString& place, const QString& line)>;

/// Hands over the lines of the script at `path`, with the lines of another script in place of each `include FILE`.
/// FILE is relative to the script that names it. Raises an error for a script that cannot be read or includes itself.
void ReadScript(const QString& path, const StepTaker& take);
/// The same for a script that is still being written, whose includes are relative to the working directory.
void ReadScript(std::istream& script, const StepTaker& take);

/// The words of a script line. A "quoted text" is one word, in which \ escapes the next character, and a word that
/// begins with # starts a comment. Raises an error for a quotation that is not closed.
QStringList SplitWords(const QString& line);

/// Raises an error for a word that is no finite number.
double ToNumber(const QString& word);

} // namespace Tools
