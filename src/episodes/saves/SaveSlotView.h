/*
 * Declares the screen that owns the slot logic for its rows. A row calls the public methods with
 * its own index, and the view answers by refilling all rows.
 */
#pragma once

#include "data/records/StoryID.h"
#include "episodes/saves/SlotButton.h"
#include "episodes/saves/TextEnter.h"

namespace Engine {
class SignalBus;
}

namespace Episodes {

class CoverSorter;

/// A story's save slots: start a new game in an empty one, switch, rename and delete.
class SaveSlotView : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<Data::StoryID, SaveSlotView>;

    // Slot indexes run from 0 to 9, and a row is built for each, created or not.
    static constexpr int MaxSlots = 10;

    SaveSlotView(Data::StoryID storyID, SlotButton::Factory& slotButtonFactory, TextEnter::Factory& textEnterFactory,
                 CoverSorter& coverSorter, Engine::SignalBus& signalBus)
        : _storyID(storyID),
          _slotButtonFactory(slotButtonFactory),
          _textEnterFactory(textEnterFactory),
          _coverSorter(coverSorter),
          _signalBus(signalBus) {}

    // Serves both for switching and for starting in an empty slot.
    void SetActiveSlot(int slotIndex);
    /// Asks first.
    void RemoveSlot(int slotIndex);
    void SetSlotName(int slotIndex, const QString& name);

private:
    void OnCreated() override;
    // The part of RemoveSlot that runs once the player has agreed.
    void Remove(int slotIndex);
    // Saves the player data and ends with ShowSlots, so its callers need do neither.
    void AnnounceActiveSlot();
    void ShowSlots();

    Data::StoryID _storyID;
    SlotButton::Factory& _slotButtonFactory;
    TextEnter::Factory& _textEnterFactory;
    CoverSorter& _coverSorter;
    Engine::SignalBus& _signalBus;
    // Filled once in OnCreated, with the slot index as position. ShowSlots reads all MaxSlots
    // entries, so it must not run earlier.
    std::vector<SlotButton*> _buttons;
};

} // namespace Episodes
