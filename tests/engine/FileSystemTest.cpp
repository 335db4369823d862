/*
 * Exercises FileSystem on real temporary folders: concurrent writes to one path, the removal of
 * temporary files left by interrupted writes, and the permissions a written file ends up with.
 * Each test has its own folder, which QTemporaryDir deletes at the end.
 */
#include "engine/files/FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>

namespace {

using Engine::FileSystem;

TEST(FileSystemTest, TwoWritersOfOneFileAtOnceEachLeaveItWhole) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("users/ann/PlayerData.json");
    const auto writer = [&](char mark) {
        // The mark is copied because writer returns while its thread still runs; path is declared
        // before the futures and outlives them.
        return std::async(std::launch::async, [&path, mark] {
            for (int write = 0; write < 60; ++write) {
                FileSystem().Write(path, QByteArray(4096, mark));
            }
        });
    };
    auto first = writer('a');
    auto second = writer('b');
    // get rethrows whatever the thread threw, so a single failed write fails the test.
    EXPECT_NO_THROW(first.get());
    EXPECT_NO_THROW(second.get());
    EXPECT_TRUE(FileSystem().Read(path) == QByteArray(4096, 'a') || FileSystem().Read(path) == QByteArray(4096, 'b'));
    // Besides being whole, the file must be alone: no temporary file may remain next to it.
    EXPECT_EQ(QDir(folder.filePath("users/ann")).entryList(QDir::Files), QStringList{"PlayerData.json"});
}

TEST(FileSystemTest, TheLeftoversOfCutWritesGoAndEverythingElseStays) {
    const QTemporaryDir folder;
    // What marks a leftover is the ending: number, dash, number, then .tmp. ab12.tmp lacks the
    // numbers and notes.1-2.tmp.txt does not end there, so both stay.
    const QStringList leftovers{"settings.json.4242-1.tmp", "com.qv.data/users/ann/PlayerData.4242-17.tmp",
                                "content/files/ab12.png.99-3.tmp"};
    // A download is named after its digest and keeps its extension, whatever that is.
    const QStringList kept{"settings.json", "content/files/ab12.tmp", "notes.1-2.tmp.txt", "content/files/cd34.png"};
    for (const QString& name : leftovers + kept) {
        FileSystem().Write(folder.filePath(name), "x");
    }
    FileSystem::RemoveLeftovers(folder.path());
    QStringList left;
    for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        left.append(QDir(folder.path()).relativeFilePath(file.next()));
    }
    // Directory iteration promises no order, so both lists are sorted before they are compared.
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(FileSystemTest, SavesAreTheOwnersAloneAndWhatIsPublishedIsReadByAnyoneWhateverTheUmask) {
    const QTemporaryDir folder;
    // A mask of 077 would cut a requested 0644 down to 0600, so the public file has to get its
    // mode regardless of the mask. The mask belongs to the whole process and is put back before
    // anything is checked.
    const mode_t before = ::umask(077);
    FileSystem().Write(folder.filePath("save.json"), "{}");
    FileSystem().Write(folder.filePath("ping.txt"), "ok\n", FileSystem::Readers::Everyone);
    ::umask(before);
    const auto mode = [&](const char* name) {
        struct stat status{};
        EXPECT_EQ(::stat(QFile::encodeName(folder.filePath(name)), &status), 0);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode("save.json"), 0600);
    EXPECT_EQ(mode("ping.txt"), 0644);
}

} // namespace
