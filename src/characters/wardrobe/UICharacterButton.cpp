/*
 * Tabs learn the active slot from one shared event, to which each subscribes on creation.
 */
#include "characters/wardrobe/UICharacterButton.h"

#include "engine/core/Enum.h"
#include "engine/core/Runtime.h"

namespace Characters {

UICharacterButton::UICharacterButton(Data::StoryAssetTypes slotID, bool interactable)
    : _slotID(slotID), _slotName(Engine::NameOf(slotID)), _interactable(interactable) {}

Engine::Event<Data::StoryAssetTypes>& UICharacterButton::OnSlotChange() {
    struct SlotChanges {
        Engine::Event<Data::StoryAssetTypes> event;
    };
    // The local struct gives this event a type of its own to be looked up by in the app's state.
    return Engine::AppState<SlotChanges>().event;
}

void UICharacterButton::OnCreated() {
    OnSlotChange().Subscribe(*this, [this](Data::StoryAssetTypes slot) { ChangeFocus(slot); });
}

} // namespace Characters
