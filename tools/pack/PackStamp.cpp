#include "tools/pack/PackStamp.h"

#include "engine/files/FileSystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>

namespace Pack {

void WriteStamp(const QString& packed, const QString& source) {
    Engine::FileSystem().Write(QDir(packed).filePath(StampName), QDir(source).absolutePath().toUtf8() + '\n');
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
