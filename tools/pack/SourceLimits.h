#pragma once

#include <QStringList>

class QIODevice;

namespace Pack {

/// What in a content folder must not be published, or would be refused by the game, one line each as "file: what to
/// do": a link that leads out of the folder, a file larger than the game downloads, and a picture larger than it
/// decodes. Each is judged from a file's size or a picture's header, also for the pictures that an SVG holds, so
/// nothing is decoded and the memory that the check takes stays small.
QStringList CheckSourceFiles(const QString& source);

/// What `file` holds, from one opening of it that is itself checked, since a link may lead elsewhere by now than when
/// the folder was checked: the file opened must lie inside `root` and pass the checks above. Raises an Engine::Error
/// that names the file otherwise.
QByteArray ReadSource(const QString& file, const QString& root);

/// Why the game would not decode the picture that `device` holds; nothing when it would, or when it is no picture.
QString PictureTooLarge(QIODevice& device);

} // namespace Pack
