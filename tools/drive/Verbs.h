#pragma once

#include <QStringList>

namespace Tools {

class Playthrough;

/// Performs one line of a script. Raises an error that says why the step failed.
void Perform(Playthrough& play, const QString& line);

/// One line for each verb.
QString DescribeVerbs();

} // namespace Tools
