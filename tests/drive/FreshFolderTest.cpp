/*
 * Drives FreshFolder, which fills a hidden folder beside the target and puts it in the target's
 * place, and the stamp that tells whether a pack's source has changed since. Each replacement goes
 * through the same order: the constructor refuses or tidies up, Write() fills the new folder,
 * Replace() swaps it in, and the destructor drops it if no swap took place. The tests look at the
 * result from outside, by directory listings, inode numbers and a reader on a second thread.
 */
#include "tools/pack/FreshFolder.h"

#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"
#include "tools/pack/PackStamp.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

struct Replacing : testing::Test {
    // The target lies one level below the scratch folder, so that whatever a replacement puts
    // beside it shows up in Listing().
    QString Target() const { return scratch.filePath("packed"); }

    void Put(const QString& path, const QByteArray& data) { files.Write(Target() + '/' + path, data); }

    // QDir::Hidden is needed because the folders that a replacement works in have names that begin
    // with a dot.
    QStringList Listing() const {
        return QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Tells a file that was carried over from one that was written again with the same bytes: only
    // the former keeps its number.
    static ino_t Inode(const QString& file) {
        struct stat status{};
        ::stat(QFile::encodeName(file), &status);
        return status.st_ino;
    }

    QTemporaryDir scratch;
    Engine::FileSystem files;
};

TEST_F(Replacing, TheFreshFolderHoldsOnlyWhatWasWrittenAndKeepsTheFilesThatDidNotChange) {
    Put("primary/kept.json", "{}");
    QFile::setPermissions(Target() + "/primary/kept.json",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    Put("primary/changed.json", "[1]");
    Put("primary/deleted.json", "[]");
    const ino_t kept = Inode(Target() + "/primary/kept.json");
    {
        // The inner scope runs the destructor before the checks, so they see what outlives the
        // object.
        FreshFolder fresh(Target(), {"primary"});
        fresh.Write("primary/kept.json", "{}");
        fresh.Write("primary/changed.json", "[2]");
        fresh.Write("primary/new/added.json", "[3]");
        fresh.Replace();
    }
    const QDir primary(Target() + "/primary");
    EXPECT_THAT(primary.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("changed.json", "kept.json", "new"));
    EXPECT_EQ(files.Read(primary.filePath("changed.json")), "[2]");
    // An equal inode means that the unchanged file itself was taken into the new folder, not a
    // copy of it.
    EXPECT_EQ(Inode(primary.filePath("kept.json")), kept);
    // A web server that runs as another user can enter every folder and read every file.
    EXPECT_EQ(QFileInfo(Target()).permissions() & QFile::ExeOther, QFile::ExeOther);
    EXPECT_EQ(QFileInfo(primary.filePath("new")).permissions() & QFile::ExeOther, QFile::ExeOther);
    EXPECT_EQ(QFileInfo(primary.filePath("new/added.json")).permissions() & QFile::ReadOther, QFile::ReadOther);
    // The old folder waits beside it for a later pack, for a reader that may still be looking inside.
    EXPECT_THAT(Listing(), UnorderedElementsAre("packed", testing::Truly([](const QString& name) {
                                                    return name.startsWith(".packed-");
                                                })));
}

TEST_F(Replacing, AFolderThatDoesNotTakeThePlaceLeavesTheOldOneAsItWas) {
    Put("primary/old.json", "{}");
    {
        // Without a call of Replace() the end of the scope abandons the new folder, and nothing of
        // it may remain beside the target.
        FreshFolder fresh(Target(), {"primary"});
        fresh.Write("primary/new.json", "{}");
    }
    EXPECT_THAT(QDir(Target() + "/primary").entryList(QDir::Files), ElementsAre("old.json"));
    EXPECT_THAT(Listing(), ElementsAre("packed"));
}

/// The id of a process that was killed, and has been reaped or waits for it.
pid_t KilledProcess(bool isReaped) {
    // The child only waits for a signal, and SIGKILL cannot be caught, so it ends without running
    // any cleanup.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
    }
    ::kill(child, SIGKILL);
    // waitid() returns once the child has ended, so it is dead in both cases. With WNOWAIT it
    // stays a zombie whose id is still taken, until someone reaps it.
    siginfo_t info{};
    ::waitid(P_PID, child, &info, WEXITED | (isReaped ? 0 : WNOWAIT));
    return child;
}

TEST_F(Replacing, WhatKilledPacksLeftBesideTheTargetIsDeletedByTheNextAndWhatRunningOnesFillIsNot) {
    const pid_t ended = KilledProcess(true);
    // A zombie still answers to its id, so asking merely whether the id exists would take this
    // pack for a running one.
    const pid_t unreaped = KilledProcess(false);
    // The number in a work folder's name is the id of the process that fills it. The test's own id
    // stands for a pack that still runs.
    const QString running = Engine::Format(".packed-{0}-Zz0001", ::getpid());
    for (const QString& leftover :
         {Engine::Format(".packed-{0}-aB3dE9", ended), Engine::Format(".packed-{0}-cD4eF0", unreaped), running}) {
        files.Write(scratch.filePath(leftover + "/primary/half.json"), "{");
    }
    // The name belongs to another target, "other", so a pack of "packed" has to leave it alone.
    files.Write(scratch.filePath(".other-1-aB3dE9/kept.json"), "{}");
    // Cut short between the renames of a file system that cannot exchange them: the old folder goes back.
    files.Write(scratch.filePath(Engine::Format(".packed-{0}-Qq7777.old/primary/old.json", ended)), "{}");
    {
        FreshFolder fresh(Target(), {"primary"});
        // The leftovers are gone while the new folder is still being filled, so it is the
        // constructor that deletes them. It has also brought back "packed", which did not exist
        // before.
        EXPECT_THAT(Listing(),
                    UnorderedElementsAre(QFileInfo(fresh.Path()).fileName(), ".other-1-aB3dE9", running, "packed"));
        EXPECT_EQ(files.Read(Target() + "/primary/old.json"), "{}");
    }
    EXPECT_THAT(Listing(), UnorderedElementsAre(".other-1-aB3dE9", running, "packed"));
    ::waitpid(unreaped, nullptr, 0);
}

TEST_F(Replacing, AFolderThatHoldsWhatAPackDoesNotWriteIsRefusedAndLeftAlone) {
    Put("index.html", "<p>");
    // The constructor itself has to throw, before anything is written. The failure in the next
    // lines is reached only if it accepts the folder.
    try {
        FreshFolder fresh(Target(), {"primary"});
        ADD_FAILURE() << "a folder that holds index.html was taken";
    } catch (const Engine::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"index.html\", which packing does not write and would delete"));
    }
    EXPECT_EQ(files.Read(Target() + "/index.html"), "<p>");
    EXPECT_THAT(Listing(), ElementsAre("packed"));
}

TEST_F(Replacing, AReaderNeverFindsAFileMissingOrHalfWritten) {
    // Both generations have the same size and share no byte, so a shortened or mixed read equals
    // neither of them.
    const QByteArray generations[] = {QByteArray(4096, 'a'), QByteArray(4096, 'b')};
    Put("primary/catalog.json", generations[0]);
    std::atomic<bool> done = false;
    std::atomic<int> faults = 0;
    std::thread reader([&] {
        Engine::FileSystem own;
        while (!done) {
            try {
                const std::optional<QByteArray> seen = own.Read(Target() + "/primary/catalog.json");
                // Counts a missing file as well as one with wrong bytes; a read that throws is
                // counted below.
                faults += !seen || (*seen != generations[0] && *seen != generations[1]);
            } catch (const Engine::Error&) {
                ++faults;
            }
        }
    });
    // Odd rounds write 'b' and even ones 'a', beginning from 'a', so every round changes the file
    // and none can pass by keeping the old one.
    for (int round = 1; round <= 200; ++round) {
        FreshFolder fresh(Target(), {"primary"});
        fresh.Write("primary/catalog.json", generations[round % 2]);
        fresh.Replace();
    }
    // Has to come before join(), which would otherwise wait forever for the reader's loop.
    done = true;
    reader.join();
    EXPECT_EQ(faults, 0);
}

// Sets both the access and the modification time. Milliseconds are split into seconds and
// nanoseconds: 1500 becomes 1 s and 500000000 ns.
void SetTime(const QString& entry, const QDateTime& time) {
    const qint64 ms = time.toMSecsSinceEpoch();
    const timespec times[2] = {{ms / 1000, ms % 1000 * 1000000}, {ms / 1000, ms % 1000 * 1000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(entry), times, 0), 0) << entry.toStdString();
}

TEST(PackStamp, AnEditAtTheVeryTimeOfTheStampCountsAsNewer) {
    QTemporaryDir scratch;
    const QString source = scratch.filePath("content");
    const QString packed = scratch.filePath("packed");
    Engine::FileSystem files;
    files.Write(source + "/text/English.json", "{}");
    // A minute in the past keeps the source clearly older than the stamp, so the first check
    // cannot fail by a coarse clock.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    // The folders are set back too, since creating the entries inside has just given them the
    // current time.
    for (const QString& entry : {source, source + "/text", source + "/text/English.json"}) {
        SetTime(entry, before);
    }
    WriteStamp(packed, source);
    EXPECT_EQ(ChangedSource(packed), std::nullopt);

    // The file system's clock ticks more coarsely than a pack reads, so an edit may bear the stamp's own time.
    SetTime(source + "/text/English.json", QFileInfo(packed + '/' + StampName).lastModified());
    // A change is reported as the absolute path of the source folder, not of the edited file.
    EXPECT_EQ(ChangedSource(packed), QDir(source).absolutePath());
}

} // namespace
} // namespace Pack
