/*
 * Manages the save slots of one story by their slotIndex, which is independent of the position in
 * the list. Most operations go through Find.
 */
#include "data/records/StorySlots.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"

namespace Data {

StoryInfo* StorySlots::ActiveSlot() {
    StorySlot* slot = Find(activeSlotIndex);
    return slot ? &slot->storyInfo : nullptr;
}

StoryInfo& StorySlots::CreateSlot(int slotIndex) {
    if (StorySlot* slot = Find(slotIndex)) {
        return slot->storyInfo;
    }
    // The new slot takes over the story's id but does not become active. A list never moves its
    // elements, so the returned reference survives later additions and the removal of other slots.
    return slots.emplace_back(StorySlot{.slotIndex = slotIndex, .storyInfo = {.storyID = storyID}}).storyInfo;
}

void StorySlots::SetActiveSlot(int slotIndex) {
    if (!Find(slotIndex)) {
        throw Engine::Error("Слот {0} не существует.", slotIndex);
    }
    activeSlotIndex = slotIndex;
}

void StorySlots::SetSlotName(int slotIndex, const QString& newName) {
    StorySlot* slot = Find(slotIndex);
    if (!slot) {
        throw Engine::Error("Слот с индексом {0} не найден.", slotIndex);
    }
    slot->slotName = newName;
}

StorySlot* StorySlots::RemoveSlot(int slotIndex) {
    if (slots.size() < 2) {
        throw Engine::Error("Нельзя удалить последний слот истории.");
    }
    if (const auto slot = std::ranges::find(slots, slotIndex, &StorySlot::slotIndex); slot != slots.end()) {
        slots.erase(slot);
    }
    if (activeSlotIndex == slotIndex) {
        // The lowest index left takes over: with slots 5, 0 and 2, removing the active 2 activates
        // 0. The size check above ensures that a slot remains.
        activeSlotIndex = std::ranges::min_element(slots, {}, &StorySlot::slotIndex)->slotIndex;
    }
    return Find(activeSlotIndex);
}

StorySlot* StorySlots::Find(int slotIndex) {
    return Engine::FindBy(slots, &StorySlot::slotIndex, slotIndex);
}

} // namespace Data
