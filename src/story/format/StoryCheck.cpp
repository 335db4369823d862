#include "story/format/StoryCheck.h"

#include "engine/localization/Localization.h"
#include "story/engine/Flowchart.h"
#include "story/format/LoopCheck.h"
#include "story/format/StoryLoader.h"

#include <QDir>

namespace Narrex {
namespace {

/// A file that is no JSON is one problem; its error names the file.
void Try(Findings& findings, const std::function<void()>& read) {
    try {
        read();
    } catch (const Engine::JsonError& error) {
        findings.problems.append(QString::fromUtf8(error.what()));
    }
}

void ReadTextKeys(StoryContext& story, const QString& shippedTexts, Findings& findings) {
    for (const QString& language : Engine::Localization::Languages()) {
        QStringList tables{story.Assets.File("text/" + language)};
        if (!shippedTexts.isEmpty()) {
            for (const QFileInfo& file : QDir(shippedTexts + '/' + language).entryInfoList({"*.json"}, QDir::Files)) {
                tables.append(file.filePath());
            }
        }
        tables.removeAll(QString());
        QSet<QString>& keys = story.TextKeys[language];
        for (const QString& file : tables) {
            Try(findings, [&] {
                const auto table = Engine::Localization::ReadTable(file);
                keys.unite({table.keyBegin(), table.keyEnd()});
            });
        }
    }
}

} // namespace

QStringList CheckStory(const QString& folder, const StoryFormat& format, const QString& shippedTexts) {
    const QDir root(folder);
    QStringList episodes = root.entryList({"*.json"}, QDir::Files);
    if (episodes.removeAll("story.json") == 0) {
        return episodes.isEmpty() ? QStringList()
                                  : QStringList{root.filePath("story.json") + ": add this file: the episodes need it"};
    }

    Findings findings;
    StoryContext story;
    story.Assets = Engine::AssetSet::FromFolder(folder);
    ReadTextKeys(story, shippedTexts, findings);
    Try(findings, [&] {
        const QString storyFile = root.filePath("story.json");
        ReadStory(Engine::ReadJsonFile(storyFile), storyFile, format, story, findings);
        // Inside, because without story.json every name in every episode would be reported as well.
        for (const QString& episode : episodes) {
            Try(findings, [&] {
                const QString file = root.filePath(episode);
                Flowchart flowchart(QFileInfo(file).completeBaseName(), nullptr, nullptr, nullptr);
                const auto problems = findings.problems.size();
                ReadEpisode(Engine::ReadJsonFile(file), file, format, story, flowchart, findings);
                // The flow of an episode that was read only in part would be guesswork.
                if (findings.problems.size() == problems) {
                    StoryReader reader(file, story, findings, &flowchart);
                    CheckLoops(flowchart, reader);
                }
            });
        }
    });
    return findings.problems;
}

} // namespace Narrex
