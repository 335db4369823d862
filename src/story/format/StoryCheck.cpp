/*
 * Checks a story by loading it and gathering problems in one Findings rather than stopping at the
 * first. CheckStory fills a StoryContext with assets and text keys, reads story.json into it, then
 * reads each episode against it and runs the loop check on those that added no problem. Try turns
 * a JSON error into a problem, so its nesting decides how much is skipped after a broken file.
 */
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
    // An exception of another type passes through to the caller and ends the whole check.
    try {
        read();
    } catch (const Engine::JsonError& error) {
        findings.problems.append(QString::fromUtf8(error.what()));
    }
}

/// Adds the keys of the tables, and gives false when one of them is no text table.
bool AddKeys(QSet<QString>& keys, const QStringList& tables, Findings& findings) {
    // The findings may already hold problems from earlier steps, so only growth in their number
    // counts as a failure here.
    const auto problems = findings.problems.size();
    for (const QString& file : tables) {
        Try(findings, [&] {
            const auto table = Engine::Localization::ReadTable(file);
            keys.unite({table.keyBegin(), table.keyEnd()});
        });
    }
    return findings.problems.size() == problems;
}

void ReadTextKeys(StoryContext& story, const std::optional<TextKeys>& shared, Findings& findings) {
    // Without a value the shared keys are unknown, whereas an empty map, the default in
    // CheckStory, means there are none and leaves the texts checked.
    bool isComplete = shared.has_value();
    for (const QString& language : Engine::Localization::Languages()) {
        QSet<QString>& keys = story.TextKeys[language];
        if (shared && shared->contains(language)) {
            keys = shared->at(language);
        }
        const QString table = story.Assets.File("text/" + language);
        // A language for which the story has no table adds no keys and no problem. The &= still
        // calls AddKeys after an earlier failure, so every bad table is reported.
        isComplete &= AddKeys(keys, table.isEmpty() ? QStringList() : QStringList{table}, findings);
    }
    if (!isComplete) {
        story.TextKeys.clear();
    }
}

} // namespace

std::optional<TextKeys> ReadSharedTexts(const QString& folder, QStringList& problems) {
    Findings findings;
    TextKeys keys;
    bool isComplete = true;
    for (const QString& language : Engine::Localization::Languages()) {
        QStringList tables;
        for (const QFileInfo& file : QDir(folder + '/' + language).entryInfoList({"*.json"}, QDir::Files)) {
            tables.append(file.filePath());
        }
        isComplete &= AddKeys(keys[language], tables, findings);
    }
    problems += findings.problems;
    return isComplete ? std::optional(keys) : std::nullopt;
}

QStringList CheckStory(const QString& folder, const StoryFormat& format, const std::optional<TextKeys>& shared) {
    const QDir root(folder);
    QStringList episodes = root.entryList({"*.json"}, QDir::Files);
    // The removal also keeps story.json from being read as an episode. A folder with only ep1.json
    // gives one problem, and a folder with no JSON files gives none.
    if (episodes.removeAll("story.json") == 0) {
        return episodes.isEmpty() ? QStringList()
                                  : QStringList{root.filePath("story.json") + ": add this file: the episodes need it"};
    }

    Findings findings;
    StoryContext story;
    story.Assets = Engine::AssetSet::FromFolder(folder);
    ReadTextKeys(story, shared, findings);
    Try(findings, [&] {
        const QString storyFile = root.filePath("story.json");
        ReadStory(Engine::ReadJsonFile(storyFile), storyFile, format, story, findings);
        // Inside, because without story.json every name in every episode would be reported as well.
        for (const QString& episode : episodes) {
            Try(findings, [&] {
                const QString file = root.filePath(episode);
                Flowchart flowchart(QFileInfo(file).completeBaseName(), nullptr, nullptr, nullptr);
                // Counted afresh for each episode, so problems in one do not keep the loop check
                // from the next.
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
