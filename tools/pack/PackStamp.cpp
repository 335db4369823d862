#include "tools/pack/PackStamp.h"

#include "engine/files/FileSystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>

namespace Pack {
namespace {

constexpr auto StampFile = "source.txt";

} // namespace

void WriteStamp(const QString& packed, const QString& source) {
    Engine::FileSystem().Write(QDir(packed).filePath(StampFile), QDir(source).absolutePath().toUtf8() + '\n');
}

std::optional<QString> ChangedSource(const QString& packed) {
    const QFileInfo stamp(QDir(packed).filePath(StampFile));
    const std::optional<QByteArray> named = Engine::FileSystem().Read(stamp.filePath());
    const QString source = named ? QString::fromUtf8(*named).trimmed() : QString();
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        return std::nullopt;
    }
    // A folder's own time tells of a file removed or renamed, which leaves the other files' times alone.
    const QDateTime packedAt = stamp.lastModified();
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    bool changed = QFileInfo(source).lastModified() > packedAt;
    while (!changed && entries.hasNext()) {
        changed = entries.nextFileInfo().lastModified() > packedAt;
    }
    return changed ? std::optional(source) : std::nullopt;
}

} // namespace Pack
