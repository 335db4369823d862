#include "tools/pack/FreshFolder.h"

#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"

#include <QDirIterator>
#include <QRegularExpression>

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

/// A hidden name in the same folder, which names the process that fills it: a rename stays on one file system, and a
/// later pack can tell the folder of one that was cut short from one that is still being filled.
QString Beside(const QString& target) {
    const QFileInfo entry(target);
    QDir().mkpath(entry.path());
    return entry.dir().filePath(Engine::Format(".{0}-{1}-XXXXXX", entry.fileName(), ::getpid()));
}

/// The name and state of a process, as "(name) S", or nothing once it has ended.
QByteArray ProcessState(const QString& pid) {
    QFile stat("/proc/" + pid + "/stat");
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    const qsizetype nameAt = line.indexOf('(');
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameAt < 0 || nameEnd < nameAt ? QByteArray() : line.mid(nameAt, nameEnd - nameAt + 3);
}

/// Whether the process that a leftover names still packs: it runs this program, and has not ended waiting to be
/// reaped. A process id taken again by another program counts as ended.
bool IsPacking(const QString& pid) {
    static const QByteArray self = ProcessState("self").chopped(1);
    const QByteArray state = ProcessState(pid);
    return !state.isEmpty() && state.chopped(1) == self && !state.endsWith('Z') && !state.endsWith('X');
}

/// Deletes what packs into `target` that were killed left beside it: their fresh folders, and the old folder of one
/// cut short in the middle of an exchange by renames, which goes back in the target's place if that is empty.
void SweepLeftovers(const QString& target) {
    const QFileInfo entry(target);
    const QRegularExpression leftover(
        QString(R"(^\.%1-(\d+)-\w{6}(\.old)?$)").arg(QRegularExpression::escape(entry.fileName())));
    for (const QString& name : entry.dir().entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = leftover.match(name);
        // A pack that still runs keeps its own.
        if (!match.hasMatch() || IsPacking(match.captured(1))) {
            continue;
        }
        const QString path = entry.dir().filePath(name);
        if (match.hasCaptured(2) && !entry.exists()) {
            QDir().rename(path, target);
        } else {
            QDir(path).removeRecursively();
        }
    }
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
    : _named(target), _target(Resolved(target)), _fresh((SweepLeftovers(_target), Beside(_target))) {
    const QFileInfo entry(_target);
    if (!_fresh.isValid()) {
        throw Engine::Error("{0}: {1}: a pack is made beside the folder that it replaces: give one in a folder that "
                            "you may write",
                            QFileInfo(target).path(), _fresh.errorString());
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
        // The old folder now goes by the fresh one's name.
    } else if (errno == ENOENT) {
        Checked(::rename(fresh, target), _named);
    } else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        // A file system that cannot exchange two names: for a moment there is neither, so a reader that looks then
        // finds no folder at all, though never a mixture of the two.
        const QByteArray old = fresh + ".old";
        Checked(::rename(target, old), _named);
        if (::rename(fresh, target) != 0) {
            const int cause = errno;
            ::rename(old, target);
            Checked((errno = cause, -1), _named);
        }
        Checked(::rename(old, fresh), _named);
    } else {
        Checked(-1, _named);
    }
    _fresh.setAutoRemove(false);
    FlushFolder(QFileInfo(_target).path());
}

} // namespace Pack
