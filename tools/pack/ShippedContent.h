#pragma once

#include <QStringList>

namespace Pack {

class FreshFolder;

/// The folders of the content that ship with the program rather than being downloaded.
inline const QStringList ShippedFolders{"art", "audio", "menu", "text"};

/// Writes what ships with the program from those folders of `source`: pictures rendered as the stories' are, the
/// rest as it stands. A JSON file that does not parse is refused, since the game reads them all as it starts.
void WriteShippedContent(const QString& source, FreshFolder& shipped);

} // namespace Pack
