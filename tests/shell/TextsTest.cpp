/*
 * Gathers the text keys that the program can ask for and checks that the shipped tables of each
 * language hold them. The tests differ in where their keys come from: literals in the sources,
 * names joined from enums and prefixes, story and menu content, or the tables themselves. Each
 * passes its list to ExpectInEveryLanguage, which reads the JSON tables from disk again. The paths
 * are relative, so the working directory has to be the one that holds "content" and "src".
 */
#include "data/gamedata/StoryList.h"
#include "data/records/StoryAssetTypes.h"
#include "engine/core/Enum.h"
#include "engine/json/Record.h"
#include "engine/localization/Localization.h"
#include "ui/theme/Theme.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Tests {
namespace {

namespace Localization = Engine::Localization;

// Gives an empty list when the folder does not exist, with no error. The paths begin with the
// folder as it was passed in, and their order is not fixed.
QStringList FilesIn(const QString& folder, const QStringList& patterns) {
    QStringList files;
    for (QDirIterator file(folder, patterns, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        files.append(file.next());
    }
    return files;
}

// Keeps group 1 of each match, so a pattern passed in here needs a capturing group. Duplicates
// stay in the list.
QStringList Captures(const QRegularExpression& pattern, const QString& text) {
    QStringList captures;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        captures.append(match.captured(1));
    }
    return captures;
}

// A language without a folder gives an empty table, and then each key that is looked for is
// reported as lacking.
Localization::Table ShippedTable(const QString& language) {
    Localization::Table table;
    for (const QString& file : FilesIn("content/text/" + language, {"*.json"})) {
        table.insert(Localization::ReadTable(file));
    }
    return table;
}

// Expects rather than asserts, so one run names each missing key with its language. An empty list
// passes, which is why some callers first assert that they found keys.
void ExpectInEveryLanguage(const QStringList& keys) {
    for (const QString& language : Localization::Languages()) {
        const Localization::Table table = ShippedTable(language);
        for (const QString& key : keys) {
            EXPECT_TRUE(table.contains(key)) << language.toStdString() << " lacks " << key.toStdString();
        }
    }
}

template <Engine::NamedEnum E>
QStringList KeysOf(const QString& prefix) {
    QStringList keys;
    // The value E{} only tells EnumNames which enum is meant.
    for (const char* name : EnumNames(E{})) {
        keys.append(prefix + name);
    }
    return keys;
}

TEST(Texts, HaveEveryKeyThatTheSourcesSpellOut) {
    // Matches lines that hold nothing but a comment. A comment behind code stays, and a quoted
    // word in it can still count as a key.
    const QRegularExpression comment(R"((?m)^\s*//.*$)");
    // The (?1) repeats group 1 inside itself, so nested calls stay whole: Translate(Pick("A.B"))
    // captures (Pick("A.B")).
    const QRegularExpression arguments(R"(\b(?:qsTr|Translate|ModalManager::Show)(\((?:[^()]++|(?1))*\)))");
    // A literal that is joined to something else is only a piece of a key.
    const QRegularExpression literal(R"re((?<!\+ )"(\pL[\pL\d_.]*)"(?! \+))re");

    // A key may also reach its call in a variable; it is then known by the topic before its dot.
    QSet<QString> topics;
    for (const QString& key : ShippedTable("English").keys()) {
        // "Settings.Title" gives the topic "Settings.", dot included.
        topics.insert(key.left(key.indexOf('.') + 1));
    }
    // A key without a dot gives left(0), an empty topic. If it stayed, each literal without a dot
    // would count as a key below.
    topics.remove("");

    QStringList keys;
    for (const QString& path : FilesIn("src", {"*.cpp", "*.h", "*.qml"})) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Comments have to go first, because simplified() leaves no line starts to find them by.
        // It also turns line breaks and indents into single spaces, so the literal pattern
        // recognises a join that runs over two lines.
        const QString source = QString::fromUtf8(file.readAll()).remove(comment).simplified();
        // Literals inside the calls count whatever their form, so this is how a key without a dot,
        // such as "Retry", is found.
        keys += Captures(literal, Captures(arguments, source).join(' '));
        for (const QString& text : Captures(literal, source)) {
            if (topics.contains(text.left(text.indexOf('.') + 1))) {
                keys.append(text);
            }
        }
    }
    // These travel in variables and have no topic.
    keys += {"Choice", "Coins", "Current", "Exit", "GG", "HighGraphic", "LowGraphic", "Play"};
    keys.removeDuplicates();
    keys.removeAll("Info"); // It names a kind of modal.

    // Guards against patterns that no longer match: with an empty list the check below would pass.
    ASSERT_TRUE(keys.contains("Settings.Title") && keys.contains("Retry") && keys.contains("Energy.Empty"));
    ExpectInEveryLanguage(keys);
}

// These keys are joined from pieces at run time, which the literal pattern leaves out on purpose.
// A new enumerator of the two enums is picked up by itself, but a new kind, provider or link has
// to be added to its list here.
TEST(Texts, HaveEveryKeyThatIsPutTogether) {
    QStringList keys = KeysOf<Data::StorySticker>("Sticker.") + KeysOf<Ui::ThemeStyle>("");

    using enum Data::StoryAssetTypes;
    for (const auto kind : {TYPE, CLOTH, HAIR, ACCESSORY, FACE_STYLE}) {
        keys << "Wardrobe.Slot." + Engine::NameOf(kind);
    }
    for (const auto kind : {TYPE, CLOTH, HAIR, ACCESSORY, FACE_STYLE, UNUSABLE, ROOM, CHARACTER}) {
        keys << "Choice." + Engine::NameOf(kind) << "Choice.Bundle." + Engine::NameOf(kind);
    }
    for (const QString provider : {"Google", "GooglePlay", "VK"}) {
        keys << "Auth." + provider + ".ReadyToLogin";
    }
    for (const QString link : {"support", "telegram", "vk", "facebook", "privacy", "terms"}) {
        keys << "Link." + link;
    }
    ExpectInEveryLanguage(keys);
}

TEST(Texts, HaveEveryKeyOfTheLibrarysStories) {
    QStringList keys;
    for (const QString& file : FilesIn("content/remote", {"StoryList.*.json"})) {
        const auto list = Engine::FromJson<Data::StoryDto>(Engine::ReadJsonFile(file));
        for (const Data::Story& story : list.Stories) {
            const QString code = Engine::NameOf(story.Id);
            // The story's code and the word are joined without a dot, as in "ABName".
            keys << code + "Name" << code + "Genre" << code + "Description";
            if (!story.Update.isEmpty()) {
                keys << "Update." + story.Update;
            }
        }
    }
    // A moved folder or a changed file name would otherwise leave nothing to check from the story
    // lists.
    ASSERT_FALSE(keys.isEmpty());

    for (const Engine::Json& cover : Engine::ReadJsonFile("content/menu/covers.json")) {
        // The stats of a cover are optional, so a missing list counts as empty. The loading tips
        // below are read with at(), which throws when they are missing.
        for (const std::string stat : cover.value("variablesKey", Engine::Json::array())) {
            const QString key = "Stat." + QString::fromStdString(stat);
            keys << key << key + ".Description";
        }
    }
    for (const Engine::Json& cover : Engine::ReadJsonFile("content/menu/load_covers.json")) {
        for (const std::string tip : cover.at("loadingTips")) {
            keys << QString::fromStdString(tip);
        }
    }
    ExpectInEveryLanguage(keys);
}

TEST(Texts, HaveTheSameKeysAndPlacesInEveryLanguage) {
    // Sorted, because a translation may change the word order: "{1} of {0}" and "{0} of {1}" both
    // give "0 1". Repeats count, so "{0} {0}" differs from "{0}".
    const auto places = [](const QString& text) {
        QStringList numbers = Captures(QRegularExpression(R"(\{(\d+)\})"), text);
        numbers.sort();
        return numbers.join(' ').toStdString();
    };
    const Localization::Table english = ShippedTable("English");
    for (const QString& language : Localization::Languages()) {
        const Localization::Table table = ShippedTable(language);
        // Done for the keys of each language in turn, so a key that only a translation has is
        // found as well as one that it lacks.
        ExpectInEveryLanguage(table.keys());
        for (const QString& key : table.keys()) {
            EXPECT_EQ(places(table[key]), places(english[key])) << key.toStdString();
        }
    }
}

} // namespace
} // namespace Tests
