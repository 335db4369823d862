#pragma once

#include <QQuickItem>

#include <vector>

namespace Tools {

/// A text or a named item of the game's window.
struct Sighting {
    QQuickItem* item;
    QString text;
    /// The part that shows, in window pixels. Empty for what is scrolled out of view.
    QRectF area;
};

/// Everything that is drawn and not hidden behind an item whose property `opaque` is true, from the back to the front.
std::vector<Sighting> LookAtWindow();

/// Scrolls the views around an item until it shows.
void ScrollIntoView(QQuickItem& item);

} // namespace Tools
