#include "episodes/saves/SlotButton.h"

#include "engine/localization/Localization.h"

namespace Episodes {

void SlotButton::SetHasData(bool active, bool isCreated, const QString& name) {
    using Engine::Localization::Translate;
    _active = active && isCreated;
    _created = isCreated;
    if (!isCreated) {
        _text = Translate("SlotButton.Empty");
    } else if (name.trimmed().isEmpty()) {
        _text = Engine::Format("{0} {1}", Translate("SlotButton.HasData"), _slotIndex + 1);
    } else {
        _text = name;
    }
    Q_EMIT changed();
}

} // namespace Episodes
