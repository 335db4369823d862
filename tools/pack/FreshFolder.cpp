#include "tools/pack/FreshFolder.h"

#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"

#include <QDirIterator>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace Pack {
namespace {

/// What a web server that runs as another user can serve: folders 0755, files 0644.
constexpr auto Readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto Enterable = Readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::WriteOwner;

/// Where the target really is, so that a link to it is followed rather than replaced.
QString Resolved(const QString& target) {
    const QFileInfo entry(target);
    return entry.exists() ? entry.canonicalFilePath() : entry.absoluteFilePath();
}

/// A hidden name in the same folder: a rename stays on one file system.
QString Beside(const QString& target) {
    const QFileInfo entry(target);
    QDir().mkpath(entry.path());
    return entry.dir().filePath('.' + entry.fileName() + "-XXXXXX");
}

void Checked(int result, const QString& target) {
    if (result != 0) {
        const bool isMounted = errno == EXDEV || errno == EBUSY;
        throw Engine::Error("{0}: it could not be replaced: {1}: {2}", target, qt_error_string(errno),
                            isMounted ? "a mount point cannot be, so give a folder inside it"
                                      : "give a folder that you may replace");
    }
}

/// Makes the exchange outlast a power cut, as far as the file system can.
void FlushFolder(const QString& folder) {
    if (const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

FreshFolder::FreshFolder(const QString& target, const QStringList& ownEntries)
    : _target(Resolved(target)), _fresh(Beside(_target)) {
    const QFileInfo entry(_target);
    if (!_fresh.isValid()) {
        throw Engine::Error("{0}: {1}: a pack is made beside the folder that it replaces: give one in a folder that "
                            "you may write",
                            entry.path(), _fresh.errorString());
    }
    if (entry.exists() && !entry.isDir()) {
        throw Engine::Error("{0}: this is no folder: give a folder to pack into", target);
    }
    QStringList foreign =
        QDir(_target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    foreign.removeIf([&](const QString& name) { return ownEntries.contains(name); });
    if (!foreign.isEmpty()) {
        throw Engine::Error("{0}: it holds \"{1}\", which packing does not write and would delete: give an empty "
                            "folder, or one that a pack made",
                            target, foreign.front());
    }
}

void FreshFolder::Write(const QString& path, const QByteArray& data) {
    const QString file = QDir(Path()).filePath(path);
    const QString kept = QDir(_target).filePath(path);
    const QFileInfo old(kept);
    Engine::FileSystem files;
    // Linking spares writing and flushing every file of a large pack, and a web server's caches see it unchanged.
    if (old.isFile() && !old.isSymLink() && (old.permissions() & Readable) == Readable && files.Read(kept) == data &&
        QDir().mkpath(QFileInfo(file).path()) && ::link(QFile::encodeName(kept), QFile::encodeName(file)) == 0) {
        return;
    }
    files.Write(file, data, Engine::FileSystem::Readers::Everyone);
}

void FreshFolder::Replace() {
    QFile::setPermissions(Path(), Enterable);
    for (QDirIterator folder(Path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         folder.hasNext();) {
        QFile::setPermissions(folder.next(), Enterable);
    }

    const QByteArray fresh = QFile::encodeName(Path());
    const QByteArray target = QFile::encodeName(_target);
    if (::renameat2(AT_FDCWD, fresh, AT_FDCWD, target, RENAME_EXCHANGE) == 0) {
        // The old folder now goes by the fresh one's name, and goes with it.
    } else if (errno == ENOENT) {
        Checked(::rename(fresh, target), _target);
    } else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        // A file system that cannot exchange two names: for a moment there is neither.
        const QByteArray old = fresh + ".old";
        Checked(::rename(target, old), _target);
        Checked(::rename(fresh, target), _target);
        Checked(::rename(old, fresh), _target);
    } else {
        Checked(-1, _target);
    }
    FlushFolder(QFileInfo(_target).path());
}

} // namespace Pack
