/*
 * Drives a dress-up screen from creation to exit. OnCreated adds the tabs and the swipe input,
 * then InitializeLogic sets up the choices and activates the first slot. From then on each change
 * reported by the logic passes through UpdateUIOnSlotChange, which refreshes the bound properties
 * and emits one signal for them together. Submitting and closing both end in Leave, after which
 * the step methods do nothing.
 */
#include "characters/wardrobe/UIHandler.h"

#include "characters/fitting/Finale.h"
#include "characters/renderers/DialogElements.h"
#include "characters/wardrobe/UICharacterButton.h"
#include "engine/localization/Localization.h"
#include "story/assets/CharacterDB.h"
#include "story/assets/OutfitSlot.h"
#include "ui/utilities/SwipeDetector.h"

namespace Characters {

using enum Data::StoryAssetTypes;

void UIHandler::OnCreated() {
    for (const Narrex::OutfitSlot& part : Narrex::OutfitSlot::All()) {
        // Openness is read once here, since a tab's interactable property is constant.
        AddAt<UICharacterButton>("slots", part.slot, Logic().IsSlotOpen(part.slot));
    }
    Add<Ui::SwipeDetector>(Ui::SwipeDetector::Paging);
    Ui::SwipeDetector::OnSidewaysSwipe(*this, [this](bool right) { right ? NextChoice() : PrevChoice(); });
    InitializeLogic();
}

void UIHandler::InitializeLogic() {
    AssetLogic& logic = Logic();
    logic.InitializeChoices();
    logic.Initialize();
    logic.OnCharacterSlotChange.Subscribe(
        *this, [this](Data::StoryAssetTypes slot, int id) { UpdateUIOnSlotChange(slot, id); });
    // Every tab starts unfocused, so this raise is what lights the first one; it comes after the
    // tabs are added and the logic is set up.
    UICharacterButton::OnSlotChange().Raise(FirstSlot());
}

Data::StoryAssetTypes UIHandler::FirstSlot() {
    for (const Data::StoryAssetTypes slot : {TYPE, CLOTH, HAIR}) {
        if (Logic().IsSlotOpen(slot)) {
            return slot;
        }
    }
    return ACCESSORY;
}

void UIHandler::NextChoice() {
    if (!_leaving) {
        Logic().NextChoice();
    }
}

void UIHandler::PrevChoice() {
    if (!_leaving) {
        Logic().PrevChoice();
    }
}

void UIHandler::Submit() {
    if (!_leaving) {
        Logic().Submit();
        // Leave sets _leaving itself; were it set before this call, Leave would return at once and
        // the screen would stay open.
        Leave();
    }
}

void UIHandler::Leave() {
    if (std::exchange(_leaving, true)) {
        return;
    }
    AssetLogic& logic = Logic();
    logic.Dispose();
    Narrex::CharacterElements look = HeroLook(_db, logic.CurrentChoices);
    logic.GetCurrentEmoSprite().ShowOn(look);
    _layers = LayerFiles(look);
    // Also announces _leaving, which shares this signal.
    Q_EMIT changed();

    Finale::CloseControls(*this);
    Finale::PlaySparks(*this, [this] { Return(); });
}

void UIHandler::UpdateUIOnSlotChange(Data::StoryAssetTypes slot, int id) {
    const AssetLogic& logic = Logic();
    // The label names what was put on last, which after a randomize need not be in the active slot.
    const Narrex::StoryAsset& asset = _db.GetLook(id, slot);
    _choiceLabel = Engine::Localization::Find(asset.key).value_or(asset.textDescription);
    _layers = LayerFiles(HeroLook(_db, logic.CurrentChoices));
    _position = logic.Position();
    _count = static_cast<int>(logic.CurrentAssets().size());
    Q_EMIT changed();
}

} // namespace Characters
