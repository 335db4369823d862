/*
 * Shows an episode's title window and then hands over to the story. The constructor works out the
 * number texts once, from the story's type and the player's progress. Run then fades the window
 * in, waits for a click, fades it out, closes it and calls the completion action.
 */
#include "story/title/EpisodeUI.h"

#include "data/records/Player.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tween.h"
#include "story/assets/StoryDB.h"
#include "story/input/ClickReminder.h"

namespace Narrex {
namespace {

constexpr double FadeSeconds = 0.6;
constexpr double SecondsBeforeReminder = 2;

} // namespace

// Takes each value, from the largest down, as often as it fits. Pairs such as 900 and 4 have
// entries of their own, which keeps a symbol from appearing four times in a row: 1994 gives M, CM,
// XC and IV. 0 gives N.
QString NumberToRoman(int number) {
    static constexpr std::pair<int, const char*> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    if (number < 0 || number > 3999) {
        throw Engine::Error("Value must be in the range 0 - 3,999.");
    }
    QString roman = number == 0 ? "N" : "";
    for (const auto& [value, symbol] : numerals) {
        roman += QString(symbol).repeated(number / value);
        number %= value;
    }
    return roman;
}

EpisodeUI::EpisodeUI(QString episodeName, QString episodeDescription, Engine::Action onComplete,
                     ClickReminder& clickReminder, StoryDB& storyDB)
    : _episodeName(std::move(episodeName)),
      _episodeDescription(std::move(episodeDescription)),
      _onComplete(std::move(onComplete)),
      _clickReminder(clickReminder) {
    using Engine::Localization::Translate;
    if (storyDB.storyType == Data::StoryType::Story) {
        const Data::EpisodeData& episode = Data::Player::EpisodeData();
        // Both counters start at 0, so a seasonProgress of 0 is shown as I.
        _numberEpisode = Translate("Episode") + ' ' + NumberToRoman(episode.seasonProgress + 1);
        _numberSeason = Translate("Season") + ' ' + NumberToRoman(episode.currentSeason + 1);
    } else if (storyDB.storyType == Data::StoryType::Special) {
        _numberEpisode = Translate("Story.SpecialEpisode");
    }
}

Engine::Task<> EpisodeUI::Run() {
    // Set before the first wait, so that the fade begins from an invisible window.
    Item().setOpacity(0);
    co_await FadeTo(1);
    co_await _clickReminder.WaitForClick(SecondsBeforeReminder);
    co_await FadeTo(0);
    // Closed first, since closing clears the flags of a window that the story may open next.
    Close();
    _onComplete();
}

Engine::Future<> EpisodeUI::FadeTo(double opacity) {
    const Engine::Motion fade = Engine::Move(&Item(), "opacity", opacity, FadeSeconds).Eased(Engine::Ease::InOutQuad);
    return Engine::Play(*this, fade).Ended();
}

} // namespace Narrex
