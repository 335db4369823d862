/*
 * Tidies the entry, hands the name to the callback and closes.
 */
#include "episodes/saves/TextEnter.h"

#include "engine/localization/Localization.h"

namespace Episodes {

TextEnter::TextEnter(const QString& slotText, OnComplete onComplete)
    : _placeholder(slotText.trimmed().isEmpty() ? Engine::Localization::Translate("SaveSlot.Placeholder") : slotText),
      _onComplete(std::move(onComplete)) {}

void TextEnter::Submit(const QString& entry) {
    if (!IsDestroyed()) {
        // Whitespace is trimmed and collapsed before the cut, so surplus spaces do not use up the
        // 24 characters.
        const QString name = entry.simplified().left(MaxLength());
        _onComplete(name.isEmpty() ? _placeholder : name);
        Close();
    }
}

} // namespace Episodes
