/*
 * Changes one step of the base end screen: the coin line joins the end of the stat sequence
 * instead of being created before it. Unlike the base, it looks at the connection and not at the
 * story's type.
 */
#pragma once

#include "data/online/ConnectivityManager.h"
#include "episodes/endings/FinalUI.h"

namespace Episodes {

/// An end screen that keeps the coins for last. No ending opens it yet.
class FinalSeasonUI final : public FinalUI {
public:
    using Factory = Ui::UIFactory<int, StatLines, FinalSeasonUI>;

    FinalSeasonUI(int value, StatLines variableInfos, Narrex::ISceneDoors& doors,
                  VariablePref::Factory& variablePrefFactory, AdsStories::Factory& adsStoriesFactory,
                  Narrex::ClickReminder& clickReminder, const Narrex::StoryDB& storyDB,
                  const Data::ConnectivityManager& connectivity)
        : FinalUI(value, std::move(variableInfos), doors, variablePrefFactory, adsStoriesFactory, clickReminder,
                  storyDB),
          _connectivity(connectivity) {
        SetTemplate("FinalUITemplate");
    }

private:
    void AnimateVariables(const StatLines& infos) override {
        Engine::Sequence sequence = StatSequence(infos);
        if (!_connectivity.ForceOfflineMode) {
            // Every stat is followed by an interval of 0.3 seconds, so with three stats at 0, 0.3
            // and 0.6 the coin line comes at 0.9.
            sequence.AppendCallback([this] { AddCoinLine(); });
        }
        sequence.Play(WhileEnabled());
    }

    const Data::ConnectivityManager& _connectivity;
};

} // namespace Episodes
