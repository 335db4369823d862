#pragma once

#include "engine/core/SteppedDriver.h"
#include "tools/pilot/SteppedAnimations.h"

#include <QImage>

class QQuickItem;

namespace Tools {

/// Plays the game's window as a player does, on the stepped clock: it reads what shows and sends real pointer and key
/// events, so a covered or disabled control does not answer. Places are in virtual pixels.
///
/// A target is a text that shows, or "@name" for an item's objectName.
class Pilot {
public:
    explicit Pilot(Engine::SteppedDriver& driver);
    ~Pilot();

    /// Shows the current run's window. Needed again after a restart.
    void OpenWindow();
    void Resize(QSize size);

    /// From the back to the front, with runs of white space as one blank.
    QStringList Texts() const;
    /// The names of the controls that a tap would reach, scrolling them into view where need be.
    QStringList Controls() const;
    /// Whether a text that shows contains `target`, or an item of that "@name" shows.
    bool Sees(const QString& target) const;
    /// The best match: a whole text before a part, one that a tap reaches before a covered one, then the frontmost.
    QQuickItem* Find(const QString& target) const;
    /// The middle of the best match, in window pixels. Raises an error when there is none.
    QPoint PlaceOf(const QString& target) const;
    QImage Screenshot() const;

    /// Gives the target a moment to appear and scrolls to it. Raises an error when it is not there.
    void Tap(const QString& target) { Press(target, 0); }
    void Press(const QString& target, double seconds);
    void TapAt(QPointF place) { PressAt(place, 0); }
    /// Taps the story's continue area, or the middle of the screen where there is none.
    void TapContinue();
    /// Taps through lines until the text shows, never touching a choice. Raises an error when the story stands still.
    void ReadUntil(const QString& text);
    void Drag(QPointF from, QPointF to);
    void Type(const QString& text);
    /// A key by its name, such as "Return" or "Ctrl+A".
    void Key(const QString& name);

private:
    void PressAt(QPointF place, double seconds);

    Engine::SteppedDriver& _driver;
    SteppedAnimations _animations;
};

} // namespace Tools
