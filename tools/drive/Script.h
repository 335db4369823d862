#pragma once

#include <QStringList>

namespace Tools {

/// The words of a script line. A "quoted text" is one word, in which \ escapes the next character, and a word that
/// begins with # starts a comment. Raises an error for a quotation that is not closed.
QStringList SplitWords(const QString& line);

/// Raises an error for a word that is no finite number.
double ToNumber(const QString& word);

} // namespace Tools
