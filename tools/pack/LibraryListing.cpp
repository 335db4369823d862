/*
 * Compares three lists of stories, namely the catalogue of one app version, the covers file and
 * the folders under stories, and writes a note for each gap between them. The first pass finds
 * folders that the catalogue lacks, the second finds stories without a cover entry, and the third
 * finds cover entries that lead to no picture. Nothing is changed on disk, and an empty result
 * means that no gap was found.
 */
#include "tools/pack/LibraryListing.h"

#include "engine/json/Json.h"

#include <QDir>

namespace Pack {
namespace {

/// The codes that the entries of a list give under `key`.
QStringList CodesOf(const Engine::Json& entries, std::string_view key) {
    QStringList codes;
    // Anything but an array, such as the null value that stands for a missing file, is read as an
    // empty list.
    for (const Engine::Json& entry : entries.is_array() ? entries : Engine::Json::array()) {
        codes.append(Engine::TextOf(entry, key));
    }
    return codes;
}

bool HasPicture(const QDir& source, const QString& path) {
    // The path comes without a suffix: "art/covers/AB" is found if AB.svg, AB.png or AB.jpg is
    // there. One that already ends in ".png" would be looked for as ".png.svg" and so on.
    return std::ranges::any_of(QStringList{".svg", ".png", ".jpg"},
                               [&](const QString& suffix) { return source.exists(path + suffix); });
}

} // namespace

QStringList StoriesLeftOut(const QString& source, const QString& appVersion) {
    const QDir root(source);
    const QString coversFile = root.filePath("menu/covers.json");
    const QString catalogueFile = root.filePath(Engine::Format("remote/StoryList.{0}.json", appVersion));
    // A missing file counts as an empty one, so without a catalogue every story folder gets a
    // note, and without covers every story does.
    const Engine::Json covers = QFileInfo::exists(coversFile) ? Engine::ReadJsonFile(coversFile) : Engine::Json();
    const QStringList catalogue = QFileInfo::exists(catalogueFile)
                                      ? CodesOf(Engine::Member(Engine::ReadJsonFile(catalogueFile), "Stories"), "Id")
                                      : QStringList();
    const QStringList folders = QDir(root.filePath("stories")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);

    QStringList notes;
    for (const QString& code : folders) {
        if (!catalogue.contains(code)) {
            notes.append(Engine::Format(
                "{0}: \"{1}\" is not in the catalogue, so the library leaves the story out: add {{\"Id\": \"{1}\", "
                "\"Type\": \"Story\", \"Update\": \"Soon\", \"Sticker\": \"New\", \"Seasons\": "
                "[{{\"EpisodesInRelease\": 1, \"MaxEpisod\": 1}}]}} to \"Stories\"",
                catalogueFile, code));
        }
    }
    // A story counts if either list has it. With AB and CD in the catalogue and folders CD and EF,
    // covers are wanted for AB, CD and EF, and EF may get two notes, one from each pass.
    QStringList stories = catalogue + folders;
    stories.removeDuplicates();
    stories.sort();
    const QStringList covered = CodesOf(covers, "storyID");
    for (const QString& code : stories) {
        if (!covered.contains(code)) {
            notes.append(Engine::Format("{0}: \"{1}\" has no cover, so the library leaves the story out: add "
                                        "{{\"storyID\": \"{1}\", \"storyCover\": \"art/covers/{1}\"}} and draw "
                                        "art/covers/{1}.svg",
                                        coversFile, code));
        }
    }
    // Goes by the entries rather than the stories, so an entry for a story that is in neither list
    // is checked as well.
    for (const Engine::Json& cover : covers.is_array() ? covers : Engine::Json::array()) {
        const QString code = Engine::TextOf(cover, "storyID");
        if (const QString picture = Engine::TextOf(cover, "storyCover"); picture.isEmpty()) {
            notes.append(Engine::Format("{0}: \"{1}\": it names no storyCover: add \"storyCover\": "
                                        "\"art/covers/{1}\" and draw art/covers/{1}.svg",
                                        coversFile, code));
        } else if (!HasPicture(root, picture)) {
            notes.append(Engine::Format("{0}: \"{1}\": there is no picture {2}: draw {3}.svg", coversFile, code,
                                        root.filePath(picture), picture));
        }
    }
    return notes;
}

} // namespace Pack
