#pragma once

#include "engine/async/Owner.h"

#include <QObject>
#include <QPointF>
#include <QSet>

namespace Ui {

/// What the player did since the last frame, whichever control answered it. The mouse counts as a finger.
class Input : public QObject {
public:
    Input();
    static Input& Current();

    /// A key, a button or a touch went down.
    bool AnyPressed() const { return _anyPressed; }
    bool KeyPressed(Qt::Key key) const { return _keysPressed.contains(key); }
    bool KeyReleased(Qt::Key key) const { return _keysReleased.contains(key); }
    bool IsKeyDown(Qt::Key key) const { return _keysDown.contains(key); }
    bool PointerPressed() const { return _pointerPressed; }
    bool PointerReleased() const { return _pointerReleased; }
    bool IsPointerDown() const { return _pointerDown; }
    /// In virtual pixels.
    QPointF PointerPosition() const;
    /// Whether the latest press met a control in front of the world.
    bool IsPointerOverUi() const { return _overUi; }

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void Press();
    void TrackKeys(const QEvent& event);

    QPointF _windowPosition;
    QSet<int> _keysPressed;
    QSet<int> _keysReleased;
    QSet<int> _keysDown;
    bool _anyPressed = false;
    bool _pointerPressed = false;
    bool _pointerReleased = false;
    bool _pointerDown = false;
    bool _overUi = false;
    Engine::Owner _owner;
};

} // namespace Ui
