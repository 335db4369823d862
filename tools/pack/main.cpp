#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/format/CommandReference.h"
#include "story/format/StoryCheck.h"
#include "tools/pack/LibraryListing.h"
#include "tools/pack/PackStamp.h"
#include "tools/pack/Packer.h"
#include "tools/pack/RemoteCheck.h"
#include "tools/pack/SourceLimits.h"
#include "tools/pack/StoryIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

QStringList CheckContent(const QDir& source, const Engine::Config& config) {
    // What is too large or leads out of the folder is not read any further.
    if (QStringList problems = Pack::CheckSourceFiles(source.path()); !problems.isEmpty()) {
        return problems;
    }
    QStringList problems;
    const auto texts = Narrex::ReadSharedTexts(source.filePath("text"), problems);
    for (const QFileInfo& story : QDir(source.filePath("stories")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        problems += Narrex::CheckStory(story.filePath(), Shell::GameStoryFormat(), texts);
        problems += Pack::CheckStoryCode(story.filePath());
        problems += Pack::CheckHeroName(story.filePath(), config.Text("StoryWithNamedHero"));
    }
    return problems + Pack::CheckRemoteConfiguration(source.path(), config.Text("AppVersion"), texts);
}

/// Names every file from the content folder's parent, as "content/stories/…", however the folder was given.
QString FromContentParent(QString text, const QString& source) {
    const QString absolute = QDir(source).absolutePath();
    const QString named = QDir(absolute).dirName();
    for (const QString& form : {absolute, QDir::cleanPath(source)}) {
        const QRegularExpression path(
            QString(R"((^|[\s"'(])%1(?=/|:|$|[\s"',)]))").arg(QRegularExpression::escape(form)),
            QRegularExpression::MultilineOption);
        text.replace(path, "\\1" + named);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{"--reference"}) {
        fmt::print("{0}", Narrex::CommandReference(Shell::GameStoryFormat()));
        return 0;
    }
    if (arguments.size() != 2 || arguments[0].startsWith('-') || arguments[1].startsWith('-')) {
        fmt::print(stderr, "Usage: quillmere-pack SOURCE PACKED    checks the content and builds the buckets\n"
                           "       quillmere-pack --reference      prints the command reference\n");
        return 2;
    }
    const QString& source = arguments[0];
    try {
        if (!QDir(source).exists("stories")) {
            throw Engine::Error("{0}: no \"stories\" folder here: give the content folder", source);
        }
        if (QFileInfo(arguments[1]).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
            throw Engine::Error("{0}: packing would overwrite the sources: give another folder", arguments[1]);
        }
        const Engine::Config config = Engine::Config::Defaults();
        if (const QStringList problems = CheckContent(source, config); !problems.isEmpty()) {
            throw Engine::Error(problems.join('\n'));
        }
        for (const QString& note : Pack::StoriesLeftOut(source, config.Text("AppVersion"))) {
            fmt::print(stderr, "{0}\n", FromContentParent(note, source));
        }
        const Data::LocalConfigService build(config);
        Pack::Packer(source, build.ContentDelivery, build.BuildTarget()).WriteTo(arguments[1]);
        Pack::WriteStamp(arguments[1], source);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", FromContentParent(QString::fromUtf8(error.what()), source));
        return 1;
    }
}
