/*
 * Fills the end screen each time it is enabled and leads back to the menu. Old lines are closed,
 * the coin line is added if one is due, and a timed sequence then creates one line per stat.
 */
#include "episodes/endings/FinalUI.h"

#include "episodes/loading/SceneDoors.h"
#include "story/assets/StoryDB.h"
#include "story/input/ClickReminder.h"

namespace Episodes {
namespace {

constexpr double SecondsBetweenLines = 0.3;

} // namespace

FinalUI::FinalUI(int value, StatLines variableInfos, Narrex::ISceneDoors& doors,
                 VariablePref::Factory& variablePrefFactory, AdsStories::Factory& adsStoriesFactory,
                 Narrex::ClickReminder& clickReminder, const Narrex::StoryDB& storyDB)
    : _value(value),
      _variablesInfo(std::move(variableInfos)),
      _doors(doors),
      _variablePrefFactory(variablePrefFactory),
      _adsStoriesFactory(adsStoriesFactory),
      _clickReminder(&clickReminder),
      _storyDB(storyDB) {}

void FinalUI::LoadMenu() {
    StopStoryAudio();
    if (_clickReminder) {
        _clickReminder->SetActive(false);
    }
    _doors.OpenMainMenu(_storyDB.storyID);
}

void FinalUI::OnEnabled() {
    // Lines from an earlier showing are closed first, or enabling the screen again would list them
    // twice.
    for (VariablePref* line : FindAll<VariablePref>()) {
        line->Close();
    }
    AnimateVariables(_variablesInfo);
}

void FinalUI::AnimateVariables(const StatLines& infos) {
    if (_storyDB.storyType == Data::StoryType::Story) {
        AddCoinLine();
    }
    StatSequence(infos).Play(WhileEnabled());
}

Engine::Sequence FinalUI::StatSequence(const StatLines& infos) {
    Engine::Sequence sequence;
    for (const Narrex::VariableInfo& info : infos) {
        // The callback runs after this loop has moved on, so it holds its own copy of the info.
        sequence.AppendCallback([this, info] { _variablePrefFactory.Create(info, &Child("lines")); });
        sequence.AppendInterval(SecondsBetweenLines);
    }
    return sequence;
}

void FinalUI::AddCoinLine() {
    // An ending that paid 0 coins gets no coin line, and so no ad offer.
    if (_value >= 1) {
        _adsStoriesFactory.Create(AdsStories::LineFor(_value), &Child("lines"));
    }
}

} // namespace Episodes
