/*
 * Passes each click on to the view with the row's slot index, and works out what the row shows.
 * Clicks go through the pointers that Setup stores, so Setup has to come first.
 */
#include "episodes/saves/SlotButton.h"

#include "engine/localization/Localization.h"
#include "episodes/saves/SaveSlotView.h"

namespace Episodes {

void SlotButton::Setup(SaveSlotView& parentView, TextEnter::Factory& textEnterFactory, int slotIndex) {
    _parentView = &parentView;
    _textEnterFactory = &textEnterFactory;
    _slotIndex = slotIndex;
}

void SlotButton::SetHasData(bool active, bool isCreated, const QString& name) {
    using Engine::Localization::Translate;
    // A slot that was not created is not shown as active, even if its index is the active one.
    _active = active && isCreated;
    _created = isCreated;
    if (!isCreated) {
        _text = Translate("SlotButton.Empty");
    } else if (name.trimmed().isEmpty()) {
        // A blank name falls back to a number counted from 1, so slot 2 shows 3.
        _text = Engine::Format("{0} {1}", Translate("SlotButton.HasData"), _slotIndex + 1);
    } else {
        _text = name;
    }
    // Sent after the last field is set, so bindings read a consistent row.
    Q_EMIT changed();
}

void SlotButton::OnSetActiveClicked() {
    _parentView->SetActiveSlot(_slotIndex);
}

void SlotButton::OnRenameClicked() {
    _textEnterFactory->Create(_text, Bound([this](const QString& name) { OnRenameCompleted(name); }));
}

void SlotButton::OnRemoveClicked() {
    _parentView->RemoveSlot(_slotIndex);
}

void SlotButton::OnRenameCompleted(const QString& name) {
    _parentView->SetSlotName(_slotIndex, name);
}

} // namespace Episodes
