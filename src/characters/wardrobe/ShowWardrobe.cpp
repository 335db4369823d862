/*
 * Opens the creation screen behind a fade and passes it the block to start afterwards.
 */
#include "characters/wardrobe/ShowWardrobe.h"

#include "characters/wardrobe/CharacterUI.h"

namespace Characters {

void ShowWardrobe::Describe(Narrex::Fields& fields) {
    fields.Required("targetBlock", _targetBlock, "The block that starts when the hero is ready.");
    DescribeFade(fields);
}

void ShowWardrobe::OnEnter() {
    // Stepping back opens no screen.
    if (IsReversing()) {
        return Continue();
    }
    const auto open = [this] {
        Service<CharacterUI::Factory>().Create(_targetBlock);
        // Called only after Create, so the block waits for the screen.
        Continue();
    };
    BehindFade(_fadeColor, _duration, open, {});
}

} // namespace Characters
