/*
 * Composes the text of a story's information pop-up once, in the constructor. The story is looked
 * up by the cover's id, its type picks the paragraphs, and these are joined with blank lines.
 * Translations are taken at that moment.
 */
#include "shell/library/StoryAdditionalInformation.h"

#include "data/gamedata/StoryList.h"
#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "episodes/covers/Cover.h"
#include "shell/library/StorySummary.h"
#include "ui/utilities/PluralHelper.h"

namespace Shell {
namespace {

using Engine::Localization::Translate;

constexpr auto Paragraph = "\n\n";

QString Labelled(const QString& labelKey, const QString& text) {
    return Translate(labelKey) + ' ' + text;
}

// One entry per season with released episodes, numbered from 1 by its place in the story: releases
// of 8, 0 and 3 give entries for seasons 1 and 3.
QString Seasons(const Data::Story& story) {
    const QString line = "{count:plural:one{count " + Translate("StoryInfo.Unit.Episode.One") + "}|few{count " +
                         Translate("StoryInfo.Unit.Episode.Few") + "}|many{count " +
                         Translate("StoryInfo.Unit.Episode.Many") + "}} | " + Translate("StoryInfo.Season") +
                         " {season}";
    QStringList entries;
    for (int index = 0; index < std::ssize(story.Seasons); ++index) {
        if (const int count = story.Seasons[index].EpisodesInRelease; count > 0) {
            entries += Ui::PluralHelper::FormatPlural(line, {{"count", count}, {"season", index + 1}});
        }
    }
    // Chosen before the prefix is added, so a lone entry stays on the prefix's line, while two or
    // more each get their own line below it.
    const QChar separator = entries.size() < 2 ? ' ' : '\n';
    if (story.SeasonAt(0).EpisodesInRelease > 0) {
        entries.prepend(Translate("StoryInfo.Prefix"));
    }
    return entries.join(separator);
}

// Each stat closes with a paragraph break, the last one included.
QString Stats(const Episodes::Cover& cover) {
    QString entries;
    for (const QString& key : cover.variablesKey) {
        entries +=
            StatIcon(key) + Translate("Stat." + key) + ": " + Translate("Stat." + key + ".Description") + Paragraph;
    }
    return Translate("StoryInfo.Stats") + Paragraph + entries;
}

QStringList Paragraphs(const Episodes::Cover& cover, const Data::Story& story) {
    const QString description = Labelled("StoryInfo.Description", Translate(Engine::NameOf(story.Id) + "Description"));
    switch (story.Type) {
    case Data::StoryType::Story:
        return {description, Labelled("StoryInfo.Status", Translate("StoryInfo.Status.Writing")), Seasons(story),
                Labelled("StoryInfo.Update", Translate("Update." + story.Update)), Stats(cover)};
    // A special story lists no seasons, and without stats it ends in a bare label.
    case Data::StoryType::Special:
        return {description, Labelled("StoryInfo.Status", Translate("StoryInfo.Status.Completed")),
                Labelled("StoryInfo.Status.LimitedTime", story.LimitedTime),
                cover.variablesKey.isEmpty() ? Labelled("StoryInfo.Prefix", {}) : Stats(cover)};
    case Data::StoryType::Feature:
        break;
    }
    return {};
}

} // namespace

StoryAdditionalInformation::StoryAdditionalInformation(const Episodes::Cover& cover, const Data::StoryList& storyList)
    : _code(Engine::NameOf(cover.storyID)), _sprites(cover.spriteAsset) {
    // An unknown story leaves the text empty, as a feature story does, since joining no paragraphs
    // gives nothing.
    if (const Data::Story* story = storyList.GetStoryById(cover.storyID)) {
        _text = Paragraphs(cover, *story).join(Paragraph);
    }
}

} // namespace Shell
