#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/format/CommandReference.h"
#include "story/format/StoryCheck.h"
#include "tools/pack/FreshFolder.h"
#include "tools/pack/LibraryListing.h"
#include "tools/pack/PackStamp.h"
#include "tools/pack/Packer.h"
#include "tools/pack/RemoteCheck.h"
#include "tools/pack/ShippedContent.h"
#include "tools/pack/SourceLimits.h"
#include "tools/pack/StoryIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <optional>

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

constexpr auto Usage =
    R"(Usage: quillmere-pack [--config FILE] [--shipped FOLDER] SOURCE PACKED
       quillmere-pack --reference

Checks the content of SOURCE and builds the buckets in PACKED, or prints the command reference. PACKED, and the
FOLDER of what ships with the program, are replaced in one step once every check has passed, and not at all otherwise.

  --config FILE     the game's configuration, whose ContentDelivery names the buckets
  --shipped FOLDER  writes there what ships with the program: SOURCE's art, audio, menu and text
)";

/// Where the results go, made and stamped before anything of the source is read. Both come from one reading of the
/// source, so the buckets' stamp tells of what ships too.
struct Output {
    Output(const QString& source, const QString& packed, const QString& shipped)
        : packed(packed, {"remote", "primary", "mirror", Pack::StampName}) {
        Pack::WriteStamp(this->packed.Path(), source);
        if (!shipped.isEmpty()) {
            if (QFileInfo(shipped).absoluteFilePath() == QFileInfo(packed).absoluteFilePath()) {
                throw Engine::Error("{0}: the buckets and what ships go to two folders: give another", shipped);
            }
            this->shipped.emplace(shipped, Pack::ShippedFolders);
        }
    }

    Pack::FreshFolder packed;
    std::optional<Pack::FreshFolder> shipped;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"config", {}, "FILE"}, {"shipped", {}, "FOLDER"}, {"reference", {}}});
    if (!parser.parse(QCoreApplication::arguments())) {
        fmt::print(stderr, "{0}\n{1}", parser.errorText().toStdString(), Usage);
        return 2;
    }
    const QStringList arguments = parser.positionalArguments();
    if (parser.isSet("reference") && arguments.isEmpty()) {
        fmt::print("{0}", Narrex::CommandReference(Shell::GameStoryFormat()));
        return 0;
    }
    if (arguments.size() != 2 || parser.isSet("reference")) {
        fmt::print(stderr, "{0}", Usage);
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
        Engine::Config config = Engine::Config::Defaults();
        if (parser.isSet("config")) {
            config.Override(Engine::ReadJsonFile(parser.value("config")), parser.value("config"));
        }
        Output output(source, arguments[1], parser.value("shipped"));
        const QByteArray read = Pack::SourceDigest(source);

        if (const QStringList problems = CheckContent(source, config); !problems.isEmpty()) {
            throw Engine::Error(problems.join('\n'));
        }
        for (const QString& note : Pack::StoriesLeftOut(source, config.Text("AppVersion"))) {
            fmt::print(stderr, "{0}\n", FromContentParent(note, source));
        }
        const Data::LocalConfigService build(config);
        Pack::Packer(source, build.ContentDelivery, build.BuildTarget()).WriteTo(output.packed);
        if (output.shipped) {
            Pack::WriteShippedContent(source, *output.shipped);
        }
        // The checks and the packing each read the files, so what was packed is what was checked only if nothing
        // changed in between; the stamp, older than the edit, then tells the drive that the content is newer.
        if (Pack::SourceDigest(source) != read) {
            throw Engine::Error("{0}: it changed while it was packed, and what was packed was not all checked: pack "
                                "again once the edits are saved",
                                source);
        }
        // The buckets first: a menu that lists a new story then finds its files.
        output.packed.Replace();
        if (output.shipped) {
            output.shipped->Replace();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", FromContentParent(QString::fromUtf8(error.what()), source));
        return 1;
    }
}
