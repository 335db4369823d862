#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Sprite.h"

#include <QMap>
#include <QStringList>

namespace Engine {

/// A set of files by asset path: the relative path without its extension, such as "art/hero/cloth_0".
/// Only what was put in can be found, so a path from a story never reaches another file.
class AssetSet {
public:
    /// Every file below the folder, following links.
    static AssetSet FromFolder(const QString& folder);

    /// `relativePath` has its extension; `file` is where the data lies.
    void Add(const QString& relativePath, const QString& file);

    /// Empty when there is no such asset.
    QString File(const QString& path) const { return _files.value(path); }
    bool Has(const QString& path) const { return _files.contains(path); }
    /// The paths that begin with `prefix`, sorted.
    QStringList Paths(const QString& prefix = {}) const;

    /// Empty when the asset is missing or of another kind.
    Sprite FindSprite(const QString& path) const;
    AudioClip FindClip(const QString& path) const;

private:
    QMap<QString, QString> _files;
};

/// What ships with the program: content/art, audio, menu and text, as the build puts them beside it.
const AssetSet& ShippedAssets();

/// The file of a shipped asset such as "art/boot"; empty when there is none.
inline QString Shipped(const QString& path) {
    return ShippedAssets().File(path);
}

} // namespace Engine
