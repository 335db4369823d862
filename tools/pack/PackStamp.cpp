#include "tools/pack/PackStamp.h"

#include "engine/files/FileSystem.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>

namespace Pack {

void WriteStamp(const QString& packed, const QString& source) {
    Engine::FileSystem().Write(QDir(packed).filePath(StampName), QDir(source).absolutePath().toUtf8() + '\n');
}

QByteArray SourceDigest(const QString& source) {
    const QDir root(source);
    QStringList entries;
    // Hidden files, such as an editor's swap files, change while it runs and are never packed.
    for (QDirIterator each(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                           QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
         each.hasNext();) {
        entries.append(root.relativeFilePath(each.next()));
    }
    entries.sort();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& entry : entries) {
        const QFileInfo info(root.filePath(entry));
        digest.addData(entry.toUtf8() + (info.isSymLink() ? " -> " + info.symLinkTarget().toUtf8() : "") + '\0');
        if (QFile file(info.filePath()); info.isFile() && file.open(QIODevice::ReadOnly)) {
            digest.addData(&file);
            digest.addData(QByteArray::number(file.size()) + '\0');
        }
    }
    return digest.result();
}

std::optional<QString> ChangedSource(const QString& packed) {
    const QFileInfo stamp(QDir(packed).filePath(StampName));
    const std::optional<QByteArray> named = Engine::FileSystem().Read(stamp.filePath());
    const QString source = named ? QString::fromUtf8(*named).trimmed() : QString();
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        return std::nullopt;
    }
    // A folder's own time tells of a file removed or renamed, which leaves the other files' times alone. A time equal
    // to the stamp's counts too: the file system's clock is coarser than the time it takes to read a file.
    const QDateTime packedAt = stamp.lastModified();
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    bool changed = QFileInfo(source).lastModified() >= packedAt;
    while (!changed && entries.hasNext()) {
        changed = entries.nextFileInfo().lastModified() >= packedAt;
    }
    return changed ? std::optional(source) : std::nullopt;
}

} // namespace Pack
