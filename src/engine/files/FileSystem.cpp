/*
 * Replaces files whole: Write fills a temporary file beside the target, flushes it and renames it
 * over the target, so a reader finds either the old content or the new. The small functions at the
 * end wrap single system calls and report failure as a negative number, which Checked turns into
 * an error naming the path. RemoveLeftovers deletes temporary files that an interrupted run left
 * behind.
 */
#include "engine/files/FileSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace Engine {
namespace {

struct Installed {
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
};

// Reads errno, so the call must be made directly in the argument, with nothing in between to
// overwrite it.
template <class Result>
Result Checked(Result result, const QString& path) {
    if (result < 0) {
        throw Error("{0}: {1}", path, qt_error_string(errno));
    }
    return result;
}

/// Beside the file, and named for this process and this write: two games on one data folder, or two threads, each
/// rename their own.
QString TemporaryFor(const QString& path) {
    static std::atomic<quint64> writes;
    // The third write of process 412 to "save.json" goes to "save.json.412-3.tmp".
    return Format("{0}.{1}-{2}.tmp", path, ::getpid(), ++writes);
}

/// What TemporaryFor names, and no file of a download, which is named after its digest.
bool IsTemporary(const QString& name) {
    static const QRegularExpression pattern(R"(.\.\d+-\d+\.tmp$)");
    return pattern.match(name).hasMatch();
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void FlushFolder(const QString& folder) {
    if (const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

std::shared_ptr<FileSystem>& FileSystem::Current() {
    return AppState<Installed>().files;
}

std::optional<QByteArray> FileSystem::Read(const QString& path) {
    QFile file(path);
    // A missing file gives no value, an empty one gives empty bytes, and one that cannot be read
    // throws.
    if (!file.exists()) {
        return std::nullopt;
    }
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError) {
        throw Error("{0}: {1}", path, file.errorString());
    }
    return content;
}

void FileSystem::Write(const QString& path, const QByteArray& content, Readers readers) {
    const QString folder = QFileInfo(path).path();
    const QString temporary = TemporaryFor(path);
    Checked(MakeFolders(folder), folder);
    // Covers a failure in writing or renaming. After the rename the temporary name is gone, so the
    // guard is dismissed.
    auto discard = qScopeGuard([&] { QFile::remove(temporary); });
    WriteFlushed(temporary, content, readers);
    Move(temporary, path);
    discard.dismiss();
    FlushFolder(folder);
}

void FileSystem::WriteFlushed(const QString& path, QByteArrayView content, Readers readers) {
    const int file = Checked(Create(path), path);
    auto abandon = qScopeGuard([&] { ::close(file); });
    if (readers == Readers::Everyone) {
        // Whatever the umask: a web server's workers run as another user.
        Checked(::fchmod(file, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH), path);
    }
    while (!content.isEmpty()) {
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
        // the other 6.
        content = content.sliced(Checked(Append(file, content), path));
    }
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    Checked(Flush(file), path);
    // Dismissed before Close, so that a failing Close does not lead to closing the same descriptor
    // twice.
    abandon.dismiss();
    Checked(Close(file), path);
}

void FileSystem::Move(const QString& from, const QString& to) {
    Checked(Rename(from, to), to);
}

void FileSystem::RemoveLeftovers(const QString& folder) {
    // Hidden files are included because the temporary file of a name with a leading dot is hidden
    // too.
    for (QDirIterator file(folder, {"*.tmp"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        if (const QString path = file.next(); IsTemporary(file.fileName()) && !QFile::remove(path)) {
            Log::Warning("{0}: a temporary file could not be deleted", path);
        }
    }
}

void FileSystem::Remove(const QString& path) {
    const QFileInfo entry(path);
    // A link to a folder is removed as a link, leaving the folder's content alone.
    const bool isFolder = entry.isDir() && !entry.isSymLink();
    if (entry.exists() && !(isFolder ? QDir(path).removeRecursively() : QFile::remove(path))) {
        throw Error("{0}: it could not be deleted", path);
    }
}

int FileSystem::MakeFolders(const QString& folder) {
    return QDir().mkpath(folder) ? 0 : -1;
}

int FileSystem::Create(const QString& path) {
    // Created for the owner alone; WriteFlushed widens the access when everyone may read.
    return ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

qint64 FileSystem::Append(int file, QByteArrayView bytes) {
    // Repeats a write that a signal interrupted before it took any bytes.
    return TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
}

int FileSystem::Flush(int file) {
    return ::fsync(file);
}

int FileSystem::Close(int file) {
    return ::close(file);
}

int FileSystem::Rename(const QString& from, const QString& to) {
    // Replaces an existing target in one step, which works only within one file system.
    return ::rename(QFile::encodeName(from), QFile::encodeName(to));
}

} // namespace Engine
