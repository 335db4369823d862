/*
 * Fills the pop-up with translated texts when it is made, and on submission closes it before
 * running the callback.
 */
#include "story/minigames/ItemUI.h"

#include "engine/localization/Localization.h"

namespace Narrex {

void ItemAsset::Describe(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Required("textDescription", textDescription);
    fields.Required("textButton", textButton);
}

ItemUI::ItemUI(const ItemAsset& item, Engine::Action onComplete)
    : _description(Engine::Localization::Translate(item.textDescription.key)),
      _buttonLabel(Engine::Localization::Translate(item.textButton.key)),
      _itemSprite(item.sprite.Url()),
      _onComplete(std::move(onComplete)) {}

void ItemUI::Submit() {
    Close();
    // Called without a test, so the action given to the constructor has to hold a function.
    _onComplete();
}

} // namespace Narrex
