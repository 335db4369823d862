/*
 * Shows a story's slots and applies what the rows ask for. A change goes to Player first, and
 * ShowSlots then refills every row from Player, so the rows need no updating one by one. Switching
 * and deleting also sort the covers and fire the signal; renaming skips both.
 */
#include "episodes/saves/SaveSlotView.h"

#include "data/database/DBProcessor.h"
#include "data/records/Player.h"
#include "data/records/StorySlots.h"
#include "engine/container/SignalBus.h"
#include "engine/core/Enum.h"
#include "episodes/covers/CoverSorter.h"
#include "ui/modal/ModalManager.h"

namespace Episodes {

using Data::Player;

void SaveSlotView::OnCreated() {
    for (int index = 0; index < MaxSlots; ++index) {
        SlotButton& row = _slotButtonFactory.Create(&Child("slots"));
        row.Setup(*this, _textEnterFactory, index);
        // Rows are added in index order, so a position in _buttons is a slot index, as ShowSlots
        // expects.
        _buttons.push_back(&row);
    }
    ShowSlots();
}

void SaveSlotView::SetActiveSlot(int slotIndex) {
    // Comes first so that an empty slot exists by the time it is made active.
    Player::CreateSlot(_storyID, slotIndex);
    Player::SetActiveSlot(_storyID, slotIndex);
    AnnounceActiveSlot();
}

void SaveSlotView::RemoveSlot(int slotIndex) {
    Ui::ModalManager::Show("SaveSlot.Delete", {{"Yes", Bound([this, slotIndex] { Remove(slotIndex); })}, {"Сancel"}});
}

void SaveSlotView::SetSlotName(int slotIndex, const QString& name) {
    Player::SetSlotName(_storyID, slotIndex, name);
    Player::SavePlayerData();
    ShowSlots();
}

void SaveSlotView::Remove(int slotIndex) {
    // When the removal is refused, the player is told and the method returns before any record is
    // deleted.
    try {
        Player::RemoveSlot(_storyID, slotIndex);
    } catch (const Engine::Error& error) {
        Engine::Log::Warning("{0}", error.what());
        Ui::ModalManager::Show("SaveSlot.CantDelete", {{"OK"}});
        return;
    }
    AnnounceActiveSlot();
    // Or else a new game in this slot would start from the deleted one's records.
    Data::DBProcessor::DeleteData(Engine::Format("{0}/{1}/", Engine::NameOf(_storyID), slotIndex), 0, true);
}

void SaveSlotView::AnnounceActiveSlot() {
    _coverSorter.Sort();
    _signalBus.Fire(Data::ActiveSlotChangedSignal{_storyID});
    Player::SavePlayerData();
    ShowSlots();
}

void SaveSlotView::ShowSlots() {
    const int active = Player::GetActiveSlotIndex(_storyID);
    const auto created = Player::GetCreatedSlots(_storyID);
    for (int index = 0; index < MaxSlots; ++index) {
        // The list holds created slots only, so it is searched by index and not by position. With
        // slots 0 and 3 created, rows 0 and 3 are filled and the others get null, which shows them
        // as empty.
        const auto* slot = Engine::FindBy(created, &std::pair<int, QString>::first, index);
        _buttons[index]->SetHasData(index == active, slot != nullptr, slot ? slot->second : QString());
    }
}

} // namespace Episodes
