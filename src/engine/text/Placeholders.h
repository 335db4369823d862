#pragma once

#include <QStringList>

namespace Engine {

/// Fills the places {0}, {1}, … of a text that is known only at run time; {{ and }} stand for braces.
/// A text that is no valid format for these values comes back unchanged.
QString FillPlaceholders(const QString& format, const QStringList& values);

} // namespace Engine
