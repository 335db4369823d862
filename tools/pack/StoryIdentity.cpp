#include "tools/pack/StoryIdentity.h"

#include "data/records/StoryID.h"
#include "engine/core/Enum.h"
#include "engine/json/Json.h"

#include <QDir>
#include <QRegularExpression>

namespace Pack {
namespace {

constexpr auto Hero = "GG";
constexpr auto HeroNameVariable = "Name";

/// Nothing for a file that is no JSON: the story format reports that once.
std::optional<Engine::Json> ReadQuietly(const QString& file) {
    try {
        return Engine::ReadJsonFile(file);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

const Engine::Json& Items(const Engine::Json& json, std::string_view key) {
    static const Engine::Json none = Engine::Json::array();
    const Engine::Json& items = Engine::Member(json, key);
    return items.is_array() ? items : none;
}

bool DeclaresHeroName(const Engine::Json& episode) {
    return std::ranges::any_of(Items(episode, "variables"), [](const Engine::Json& variable) {
        return Engine::TextOf(variable, "key") == HeroNameVariable && Engine::TextOf(variable, "type") == "String";
    });
}

bool NamesHero(const Engine::Json& episode) {
    return std::ranges::any_of(Items(episode, "blocks"), [](const Engine::Json& block) {
        return std::ranges::any_of(Items(block, "commands"), [](const Engine::Json& command) {
            return Engine::TextOf(command, "command") == "GGCharacterNameCommand" &&
                   Engine::TextOf(command, "character") == Hero &&
                   Engine::TextOf(command, "nameVariable") == HeroNameVariable;
        });
    });
}

/// The game asks for an episode by its story's code, season and number, as in AB_1_2, and its downloads know the
/// episode by that name alone: an episode that a copied folder still names after its first story is never asked for,
/// and would be taken for that story's.
QStringList CheckEpisodeNames(const QDir& root) {
    const QRegularExpression episodeName(
        QRegularExpression::anchoredPattern(root.dirName() + R"(_[1-9]\d*_[1-9]\d*\.json)"));
    QStringList problems;
    for (const QString& episode : root.entryList({"*.json"}, QDir::Files)) {
        if (episode != "story.json" && !episodeName.match(episode).hasMatch()) {
            problems.append(Engine::Format("{0}: the game finds the episodes of {1} as {1}_<season>_<episode>.json, "
                                           "counted from 1: rename it",
                                           root.filePath(episode), root.dirName()));
        }
    }
    return problems;
}

} // namespace

QStringList StoryCodes() {
    QStringList codes;
    for (const char* name : EnumNames(Data::StoryID{})) {
        codes.append(QString::fromUtf8(name));
    }
    codes.removeAll(Engine::NameOf(Data::StoryID::None));
    return codes;
}

QStringList CheckStoryCode(const QString& folder) {
    const QString file = QDir(folder).filePath("story.json");
    const std::optional<Engine::Json> story = ReadQuietly(file);
    const QString code = story ? Engine::TextOf(Engine::Member(*story, "database"), "storyID") : QString();
    const QString name = QFileInfo(folder).fileName();
    // Without a code, or with one that the game does not know, the story format has a problem to report already.
    if (!StoryCodes().contains(code)) {
        return {};
    }
    if (!StoryCodes().contains(name)) {
        QStringList free = StoryCodes();
        for (const QString& taken : QFileInfo(folder).dir().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            free.removeAll(taken);
        }
        return {
            Engine::Format("{0}: database.storyID: the folder \"{1}\" is named by no story code, so the game cannot "
                           "find the story: name it by a code that no other folder has ({2}), and write that here",
                           file, name, free.join(", "))};
    }
    if (code != name) {
        return {Engine::Format("{0}: database.storyID: \"{1}\" is another story's code, and this story's saves would "
                               "go over that story's: write \"{2}\", the folder's name",
                               file, code, name)};
    }
    return CheckEpisodeNames(QDir(folder));
}

QStringList CheckHeroName(const QString& folder, const QString& storyWithNamedHero) {
    const QDir root(folder);
    const std::optional<Engine::Json> story = ReadQuietly(root.filePath("story.json"));
    static const Engine::Json noStory;
    const Engine::Json& characters = Items(story ? *story : noStory, "characters");
    const auto hero = std::ranges::find_if(
        characters, [](const Engine::Json& character) { return Engine::TextOf(character, "name") == Hero; });
    if (root.dirName() == storyWithNamedHero || hero == characters.end()) {
        return {};
    }

    QStringList episodes = root.entryList({"*.json"}, QDir::Files);
    episodes.removeAll("story.json");
    QStringList unnamed;
    bool isNamed = false;
    for (const QString& episode : episodes) {
        const std::optional<Engine::Json> json = ReadQuietly(root.filePath(episode));
        // The episode that is no JSON may be the one that names her.
        if (!json) {
            return {};
        }
        const bool namesHero = NamesHero(*json);
        isNamed |= namesHero;
        // Where the hero is named, the story format asks for the variable already.
        if (!namesHero && !DeclaresHeroName(*json)) {
            unnamed.append(Engine::Format("{0}: variables: declare {{\"key\": \"{1}\", \"type\": \"String\"}}: "
                                          "the hero's name plate shows it",
                                          root.filePath(episode), HeroNameVariable));
        }
    }
    if (isNamed || episodes.isEmpty()) {
        return unnamed;
    }
    return {Engine::Format(
        "{0}: characters[{1}]: the hero's name plate reads {{$Name}} in every story but {2}: let the "
        "player type her name with {{\"command\": \"GGCharacterNameCommand\", \"character\": \"{3}\", "
        "\"nameVariable\": \"{4}\"}} in the first episode, and declare the String variable \"{4}\" in "
        "every episode",
        root.filePath("story.json"), hero - characters.begin(), storyWithNamedHero, Hero, HeroNameVariable)};
}

} // namespace Pack
