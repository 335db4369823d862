#pragma once

#include <QStringList>

#include <map>

namespace Pack {

/// Renders SVG sources inside the folder `root`: opaque pictures to JPEG, the others to PNG. Gives the rendered file
/// of each source. Results are kept in the user's cache folder by the source's digest, so only changed art is rendered
/// again.
std::map<QString, QString> RenderArt(const QStringList& sources, const QString& root);

} // namespace Pack
