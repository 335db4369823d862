#pragma once

#include <QStringList>

namespace Pack {

/// Why the library would leave a story out, one line each: the menu lists a story only when the catalogue of
/// `appVersion` has it and content/menu/covers.json gives it a picture. The game runs without them, so these are
/// for the writer to read and do not stop the pack.
QStringList StoriesLeftOut(const QString& source, const QString& appVersion);

} // namespace Pack
