#include "engine/files/FileSystem.h"

#include <QDir>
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
        return std::async(std::launch::async, [&path, mark] {
            for (int write = 0; write < 60; ++write) {
                FileSystem().Write(path, QByteArray(4096, mark));
            }
        });
    };
    auto first = writer('a');
    auto second = writer('b');
    EXPECT_NO_THROW(first.get());
    EXPECT_NO_THROW(second.get());
    EXPECT_TRUE(FileSystem().Read(path) == QByteArray(4096, 'a') || FileSystem().Read(path) == QByteArray(4096, 'b'));
    EXPECT_EQ(QDir(folder.filePath("users/ann")).entryList(QDir::Files), QStringList{"PlayerData.json"});
}

TEST(FileSystemTest, SavesAreTheOwnersAloneAndWhatIsPublishedIsReadByAnyoneWhateverTheUmask) {
    const QTemporaryDir folder;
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
