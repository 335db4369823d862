#include "tools/pack/RemoteCheck.h"

#include "data/gamedata/GameBalance.h"
#include "data/gamedata/StoryList.h"
#include "engine/json/Record.h"
#include "engine/localization/Localization.h"
#include "platform/http/IHttpClient.h"
#include "story/format/FieldKinds.h"
#include "tools/pack/StoryIdentity.h"

#include <QDir>

namespace Pack {
namespace {

using Engine::Json;

/// The texts that the library shows of each story it lists.
const QStringList CatalogueTexts{"Name", "Genre", "Description"};

/// The balance as the game takes it, with each key that it reads in its own case and each number that it reads as a
/// number; what it cannot read stays as written, for the check to report.
Json AsTheGameReadsIt(const Json& json) {
    if (!json.is_object()) {
        return json;
    }
    Json read = json;
    Data::GameBalanceDto fields;
    Engine::Detail::ForEachField(fields, [&](std::string_view key, auto value) {
        const Json* member = Engine::FindMember(json, key, Engine::Reading::Lenient);
        if (!member) {
            return;
        }
        for (auto each = read.begin(); each != read.end();) {
            each = QByteArrayView(each.key()).compare(QByteArrayView(key), Qt::CaseInsensitive) == 0 ? read.erase(each)
                                                                                                     : std::next(each);
        }
        try {
            read[key] = Engine::FromJson<decltype(value)>(*member);
        } catch (const Engine::JsonError&) {
            read[key] = *member;
        }
    });
    return read;
}

/// As the story format checks a command's fields, and each number from 0 up: a negative price or count reads as a
/// plain number in the game, which would show it and take it.
QStringList CheckBalance(const QString& file, const Json& json) {
    Narrex::Findings findings;
    Narrex::StoryContext story;
    Narrex::StoryReader reader(file, story, findings);
    Data::GameBalanceDto balance;
    reader.ReadObject(AsTheGameReadsIt(json), [&](Narrex::Fields& fields) {
        Engine::Detail::ForEachField(balance, [&](std::string_view key, auto& value) { fields.Optional(key, value); });
    });
    if (findings.problems.isEmpty()) {
        Engine::Detail::ForEachField(balance, [&](std::string_view key, auto value) {
            if (value < 0) {
                findings.problems.append(
                    Engine::Format("{0}: {1}: write 0 or more, not {2}", file, key, Engine::ToText(Json(value))));
            }
        });
    }
    return findings.problems;
}

/// The story of an entry, read as the game reads it: by its name in any case, or by its number.
std::optional<Data::StoryID> StoryOf(const Json& entry) {
    const Json* id = entry.is_object() ? Engine::FindMember(entry, "Id", Engine::Reading::Lenient) : nullptr;
    try {
        const auto story = Engine::FromJson<Data::StoryID>(id ? *id : Json());
        return StoryCodes().contains(Engine::NameOf(story)) ? std::optional(story) : std::nullopt;
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

QStringList CheckStoryList(const QString& file, const Json& json, const std::optional<Narrex::TextKeys>& texts,
                           const QString& textFolder) {
    if (!json.is_object()) {
        return {file + ": write it as an object, in braces, that holds the list \"Stories\""};
    }
    const Json* stories = Engine::FindMember(json, "Stories", Engine::Reading::Lenient);
    std::vector<const Json*> entries;
    try {
        // A list with no stories, or none at all, leaves the library empty.
        entries = stories ? Engine::Detail::ElementsOf(*stories) : entries;
    } catch (const Engine::JsonError&) {
        return {Engine::Format("{0}: Stories: write it as a list of stories, as in [{{\"Id\": \"AB\", \"Type\": "
                               "\"Story\", \"Seasons\": [{{\"EpisodesInRelease\": 1, \"MaxEpisod\": 1}}]}}]",
                               file)};
    }
    QStringList problems;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Json& entry = *entries[index];
        const QString place = Engine::Format("{0}: Stories[{1}]", file, index);
        const std::optional<Data::StoryID> story = StoryOf(entry);
        if (!story) {
            const Json* id = entry.is_object() ? Engine::FindMember(entry, "Id", Engine::Reading::Lenient) : nullptr;
            problems.append(Engine::Format("{0}.Id: {1} is no story's code, and the game would not start: write one "
                                           "of {2}",
                                           place, id ? Engine::ToText(*id) : "nothing", StoryCodes().join(", ")));
            continue;
        }
        try {
            Engine::FromJson<Data::Story>(entry);
        } catch (const Engine::JsonError& error) {
            problems.append(Engine::Format("{0}: {1}: the game would not start: mend it", place, error.what()));
            continue;
        }
        for (const QString& text : CatalogueTexts) {
            const QString key = Engine::NameOf(*story) + text;
            QStringList lacking;
            for (const auto& [language, keys] : texts.value_or(Narrex::TextKeys())) {
                if (!keys.contains(key)) {
                    lacking.append(Engine::Format("{0}/{1}/catalogue.json", textFolder, language));
                }
            }
            if (!lacking.isEmpty()) {
                problems.append(Engine::Format("{0}: add the text \"{1}\" to {2}", place, key, lacking.join(" and ")));
            }
        }
    }
    return problems;
}

} // namespace

QStringList CheckRemoteConfiguration(const QString& source, const QString& appVersion,
                                     const std::optional<Narrex::TextKeys>& texts) {
    const QDir folder(QDir(source).filePath("remote"));
    QStringList problems;
    Json answer = Json::object();
    bool isWhole = true;
    for (const QFileInfo& info : folder.entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        const QString file = folder.filePath(info.fileName());
        // One too large to send is reported without being read.
        if (info.size() > Platform::HttpRequest::DefaultMaxBytes) {
            isWhole = false;
            continue;
        }
        try {
            const Json json = Engine::ReadJsonFile(file);
            answer[info.completeBaseName().toStdString()] = json;
            if (info.fileName() == "GameBalanceSub.json") {
                problems += CheckBalance(file, json);
            } else if (info.fileName() == Engine::Format("StoryList.{0}.json", appVersion)) {
                problems += CheckStoryList(file, json, texts, QDir(source).filePath("text"));
            }
        } catch (const Engine::JsonError& error) {
            problems.append(QString::fromUtf8(error.what()));
            isWhole = false;
        }
    }
    // The services send every file of the folder in one answer, as the game fetches it.
    if (const qint64 size = Engine::ToUtf8(answer).size(); isWhole && size > Platform::HttpRequest::DefaultMaxBytes) {
        problems.append(Engine::Format("{0}: the remote configuration comes to {1} bytes, and the game takes no answer "
                                       "over {2}: make its files smaller",
                                       folder.path(), size, Platform::HttpRequest::DefaultMaxBytes));
    }
    return problems;
}

} // namespace Pack
