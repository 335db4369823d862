/*
 * Declares an end screen whose filling can be varied: enabling it calls the virtual
 * AnimateVariables, which combines two building blocks, the timed stat lines and the coin line.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "episodes/endings/AdsStories.h"
#include "ui/base/UIElement.h"
#include "ui/factories/UIFactory.h"

namespace Narrex {
class ClickReminder;
class ISceneDoors;
class StoryDB;
} // namespace Narrex

namespace Episodes {

/// The end screen: the coins paid, the story's stats one after another, and the way back to the menu.
class FinalUI : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using StatLines = std::vector<Narrex::VariableInfo>;
    using Factory = Ui::UIFactory<int, StatLines, FinalUI>;

    FinalUI(int value, StatLines variableInfos, Narrex::ISceneDoors& doors, VariablePref::Factory& variablePrefFactory,
            AdsStories::Factory& adsStoriesFactory, Narrex::ClickReminder& clickReminder,
            const Narrex::StoryDB& storyDB);

    bool IsScreen() const override { return true; }

    Q_INVOKABLE void LoadMenu();

protected:
    virtual void AnimateVariables(const StatLines& infos);
    // Only builds the sequence. The caller may append to it and has to play it.
    Engine::Sequence StatSequence(const StatLines& infos);
    void AddCoinLine();

private:
    void OnEnabled() override;

    // The coins already paid. Below 1, AddCoinLine does nothing.
    int _value;
    StatLines _variablesInfo;
    Narrex::ISceneDoors& _doors;
    VariablePref::Factory& _variablePrefFactory;
    AdsStories::Factory& _adsStoriesFactory;
    // A guarded pointer, which turns null if the reminder is destroyed before this screen, hence
    // the check in LoadMenu.
    QPointer<Engine::SceneObject> _clickReminder;
    const Narrex::StoryDB& _storyDB;
};

} // namespace Episodes
