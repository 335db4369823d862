/*
 * Indexes files by their path without the extension and hands them out as sprites or clips.
 * FromFolder passes each file it finds to Add, and the lookups judge a file's kind by its
 * extension alone, without opening it.
 */
#include "engine/content/AssetSet.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace Engine {

AssetSet AssetSet::FromFolder(const QString& folder) {
    const QDir root(QDir(folder).absolutePath());
    AssetSet assets;
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (files.hasNext()) {
        const QString file = files.next();
        assets.Add(root.relativeFilePath(file), file);
    }
    return assets;
}

void AssetSet::Add(const QString& relativePath, const QString& file) {
    const qsizetype dot = relativePath.lastIndexOf('.');
    // A dot counts only after the last slash: "art/hero.png" becomes "art/hero", but "v1.2/readme"
    // stays whole. Two files that differ only in extension share a key, and the later replaces the
    // earlier.
    _files.insert(dot > relativePath.lastIndexOf('/') ? relativePath.left(dot) : relativePath, file);
}

QStringList AssetSet::Paths(const QString& prefix) const {
    QStringList paths;
    // The keys are sorted, so those with the prefix lie together and the first without it ends the
    // search.
    for (auto entry = _files.lowerBound(prefix); entry != _files.end() && entry.key().startsWith(prefix); ++entry) {
        paths.append(entry.key());
    }
    return paths;
}

Sprite AssetSet::FindSprite(const QString& path) const {
    const QString file = File(path);
    const bool isPicture = file.endsWith(".png") || file.endsWith(".jpg") || file.endsWith(".svg");
    return isPicture ? Sprite{path.section('/', -1), file} : Sprite{};
}

AudioClip AssetSet::FindClip(const QString& path) const {
    const QString file = File(path);
    return file.endsWith(".ogg") ? AudioClip{path.section('/', -1), file} : AudioClip{};
}

const AssetSet& ShippedAssets() {
    // Read once, on the first call, which needs the QCoreApplication to exist.
    static const AssetSet assets = AssetSet::FromFolder(QCoreApplication::applicationDirPath() + "/../shipped");
    return assets;
}

} // namespace Engine
