#pragma once

#include "engine/json/Json.h"

#include <QStringList>

#include <map>

namespace Engine {

struct CatalogFile {
    /// Relative to the catalogue's location.
    QString path;
    qint64 size = 0;
    /// In lower-case hexadecimal.
    QString sha256;

    static CatalogFile Describing(const QString& path, const QByteArray& data);
    bool Matches(const QByteArray& data) const;
};

/// Lists downloadable files, and which of them each content key needs.
struct Catalog {
    /// A catalogue that names a larger file is refused whole.
    static constexpr qint64 MaxFileSize = 256 << 20;

    /// The files' base URL; "{Name}" in it stands for the runtime property of that name.
    QString location;
    std::map<QString, CatalogFile> files;
    std::map<QString, QStringList> keys;

    /// Raises an error for anything but a whole and consistent catalogue of data files with plain relative paths.
    static Catalog Parse(const QByteArray& text);
    QByteArray Serialize() const;

    /// True for the paths that a catalogue may hold: JSON, PNG, JPEG or Ogg, named without anything a URL or a file
    /// system would interpret.
    static bool IsDataPath(const QString& path);
};

} // namespace Engine
