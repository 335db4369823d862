#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace Engine {

/// Whole-file reads and writes. Safe on any thread; a failure raises an Engine::Error that names the file.
class FileSystem {
public:
    /// Saves are the player's alone; what is published for a web server is read by another user.
    enum class Readers { Owner, Everyone };

    virtual ~FileSystem() = default;

    /// The run's file system. Ask on the main thread, and hand the pointer to a worker.
    static std::shared_ptr<FileSystem>& Current();

    /// Nothing when there is no such file.
    std::optional<QByteArray> Read(const QString& path);
    /// Makes the folder if need be. Whatever fails and whenever the program dies, the file is either as it was or
    /// holds all of `content`: a temporary file is written, flushed to the disk and renamed. Writers of one file in
    /// this process or others never share a temporary file, and the last rename wins.
    void Write(const QString& path, const QByteArray& content, Readers readers = Readers::Owner);
    /// Replaces what is at `to`.
    void Move(const QString& from, const QString& to);
    /// Deletes, in `folder` and below, the temporary files of writes that a kill or a power cut cut short. Their names
    /// are unique, so no later write would replace them. Only while nobody else writes there.
    static void RemoveLeftovers(const QString& folder);
    /// A file, or a folder with all it holds. What is missing is no failure.
    virtual void Remove(const QString& path);

protected:
    // The system calls of a write, with their usual results and errno.
    virtual int MakeFolders(const QString& folder);
    virtual int Create(const QString& path);
    virtual qint64 Append(int file, QByteArrayView bytes);
    virtual int Flush(int file);
    virtual int Close(int file);
    virtual int Rename(const QString& from, const QString& to);

private:
    void WriteFlushed(const QString& path, QByteArrayView content, Readers readers);
};

} // namespace Engine
