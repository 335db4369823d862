#pragma once

#include <QPointF>

class QQuickItem;

namespace Narrex {

struct CharacterElements;

/// Shows a speaker's portrait beside a say dialog.
class ICharacterDialogElements {
public:
    virtual ~ICharacterDialogElements() = default;

    virtual void Draw(const CharacterElements& characterElements) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual bool IsShown() const = 0;

    /// The item whose "offset" and "opacity" the speaker's entrance moves.
    virtual QQuickItem& DisplayAnchor() const = 0;
    /// Where the portrait stands when shown, and where it waits when hidden.
    virtual QPointF AnchoredPos() const = 0;
    virtual QPointF HiddenPos() const = 0;
    virtual double TargetAlpha() const = 0;
};

} // namespace Narrex
