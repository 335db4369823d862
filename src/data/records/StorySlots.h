#pragma once

#include "data/records/StoryInfo.h"

#include <list>

namespace Data {

struct StorySlot {
    int slotIndex = 0;
    /// Empty until the player names the slot.
    QString slotName;
    StoryInfo storyInfo;
    RECORD_FIELDS(slotIndex, slotName, storyInfo)
};

/// The save slots of one story, in the order they were made. An operation that raises an error changes nothing.
struct StorySlots {
    StoryID storyID = StoryID::None;
    std::list<StorySlot> slots;
    int activeSlotIndex = 0;
    RECORD_FIELDS(storyID, slots, activeSlotIndex)

    /// Null when no slot has the active index.
    StoryInfo* ActiveSlot();
    /// The slot's progress; the slot is added when it is missing.
    StoryInfo& CreateSlot(int slotIndex);
    void SetActiveSlot(int slotIndex);
    void SetSlotName(int slotIndex, const QString& newName);
    /// Refuses to remove the last slot. Gives the slot that is active afterwards.
    StorySlot* RemoveSlot(int slotIndex);

private:
    StorySlot* Find(int slotIndex);
};

/// Fired after a slot of the story was activated or removed.
struct ActiveSlotChangedSignal {
    Data::StoryID StoryID;
};

} // namespace Data
