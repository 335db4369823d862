#include "engine/files/FileSystem.h"
#include "engine/localization/Localization.h"
#include "tools/pack/FreshFolder.h"
#include "tools/pack/Packer.h"
#include "tools/pack/SourceLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pack {
namespace {

using testing::HasSubstr;

/// A content folder with one story, and a private file beside it. What the pack has checked may change before it is
/// read, so each case changes the folder after the check passed.
struct ReadingTheSource : testing::Test {
    ReadingTheSource() {
        files.Write(Content("stories/AB/story.json"), "{}");
        files.Write(Content("stories/AB/art/pier.png"), "inside");
        files.Write(scratch.filePath("private/secret.png"), "private");
        QFile::link(Content("stories/AB/art/pier.png"), Content("stories/AB/art/cover.png"));
    }

    QString Content(const QString& path = {}) const { return scratch.filePath("content/" + path); }

    /// Points the link `path` to `target` in one step, as a writer or a contributor might while the pack runs.
    void Repoint(const QString& path, const QString& target) const {
        QFile::link(target, Content(path + ".new"));
        ASSERT_TRUE(std::rename(QFile::encodeName(Content(path + ".new")), QFile::encodeName(Content(path))) == 0);
    }

    static std::string Refusal(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "nothing refused";
    }

    QTemporaryDir scratch;
    Engine::FileSystem files;
};

TEST_F(ReadingTheSource, TakesALinkInsideAndRefusesWhatLeadsOutOnceChecked) {
    ASSERT_THAT(CheckSourceFiles(Content()), testing::IsEmpty());
    EXPECT_EQ(ReadSource(Content("stories/AB/art/cover.png"), Content()), "inside");

    const QString secret = scratch.filePath("private/secret.png");
    QFile::link(secret, scratch.filePath("private/link.png"));
    QFile::link(scratch.filePath("private"), scratch.filePath("outside"));
    QFile::link(Content("stories/AB/art/cover.png"), Content("stories/AB/art/chain.png"));
    const struct {
        const char* link;
        QString target;
        QString read;
    } swaps[]{
        {"stories/AB/art/cover.png", secret, "stories/AB/art/cover.png"},
        // A link inside that leads to one that leaves.
        {"stories/AB/art/cover.png", scratch.filePath("private/link.png"), "stories/AB/art/chain.png"},
        // A folder of the story taken for one outside.
        {"stories/AB/art", scratch.filePath("outside"), "stories/AB/art/secret.png"},
    };
    for (const auto& swap : swaps) {
        if (QFileInfo(Content(swap.link)).isSymLink()) {
            Repoint(swap.link, swap.target);
        } else {
            ASSERT_TRUE(QDir(Content(swap.link)).removeRecursively());
            QFile::link(swap.target, Content(swap.link));
        }
        EXPECT_THAT(Refusal([&] { ReadSource(Content(swap.read), Content()); }),
                    HasSubstr(", outside " + Content().toStdString()))
            << swap.link;
    }
}

TEST_F(ReadingTheSource, ThePackRefusesALinkPointedOutAfterTheCheck) {
    ASSERT_THAT(CheckSourceFiles(Content()), testing::IsEmpty());
    Repoint("stories/AB/art/cover.png", scratch.filePath("private/secret.png"));
    FreshFolder packed(scratch.filePath("packed"), {"remote", "primary", "mirror"});
    EXPECT_THAT(Refusal([&] { Packer(Content(), "test", "Linux").WriteTo(packed); }),
                HasSubstr("cover.png: it leads to " + scratch.filePath("private/secret.png").toStdString()));
}

TEST_F(ReadingTheSource, RefusesATableThatGrewPastWhatTheGameReadsAfterTheCheck) {
    files.Write(Content("stories/AB/text/English.json"), R"({"a": "b"})");
    ASSERT_THAT(CheckSourceFiles(Content()), testing::IsEmpty());
    files.Write(Content("stories/AB/text/English.json"), QByteArray(Engine::Localization::MaxTableBytes + 1, ' '));
    EXPECT_THAT(Refusal([&] { ReadSource(Content("stories/AB/text/English.json"), Content()); }),
                HasSubstr("English.json: it has over 4194304 bytes"));
}

} // namespace
} // namespace Pack
