/*
 * Turns the window's events into state that the game polls. Events come in through eventFilter,
 * which sets the flags and key sets; the handler at the end of the frame wipes those that last one
 * frame, so they must be read before it. Held keys, the pointer's position and whether it is down
 * outlast the frame.
 */
#include "ui/window/Input.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "ui/window/GameWindow.h"
#include "ui/window/Items.h"

#include <QPointerEvent>
#include <QQuickItem>

namespace Ui {

Input::Input() {
    Engine::MainLoop::Current().OnFrameEnd.Subscribe(_owner, [this] {
        _anyPressed = _pointerPressed = _pointerReleased = false;
        _keysPressed.clear();
        _keysReleased.clear();
    });
}

Input& Input::Current() {
    return Engine::AppState<Input>();
}

QPointF Input::PointerPosition() const {
    return GameWindow::Current().Root().mapFromScene(_windowPosition);
}

bool Input::eventFilter(QObject*, QEvent* event) {
    TrackKeys(*event);
    const QEvent::Type type = event->type();
    if (event->isPointerEvent() && static_cast<QPointerEvent*>(event)->pointCount() > 0) {
        // Stored before Press runs, which looks for the control under this very position.
        _windowPosition = static_cast<QPointerEvent*>(event)->points().front().position();
    }
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
    const bool primary = isMouse && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;

    if (type == QEvent::TouchBegin || (primary && type == QEvent::MouseButtonPress)) {
        Press();
    } else if (type == QEvent::TouchEnd || type == QEvent::TouchCancel || primary) {
        // A left press took the branch above, so `primary` here means a left release.
        _pointerDown = false;
        _pointerReleased = true;
    } else if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        _anyPressed = true;
    }
    // A control that hears of a double click drops the second of two quick taps.
    return type == QEvent::MouseButtonDblClick;
}

void Input::TrackKeys(const QEvent& event) {
    const auto* key = dynamic_cast<const QKeyEvent*>(&event);
    if (event.type() == QEvent::FocusOut) {
        // Without focus the release events would not come, so the held keys count as released now
        // and none stays stuck.
        _keysReleased.unite(std::exchange(_keysDown, {}));
    } else if (event.type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        _keysPressed.insert(key->key());
        _keysDown.insert(key->key());
    } else if (event.type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        _keysReleased.insert(key->key());
        _keysDown.remove(key->key());
    }
}

void Input::Press() {
    const GameWindow& window = GameWindow::Current();
    const QQuickItem* control = ControlAt(window.Root(), _windowPosition);
    // A press that meets no control, or one inside the world's layer, is not over the UI.
    _overUi = control && !window.LayerItem(Layer::World).isAncestorOf(control);
    _anyPressed = _pointerPressed = _pointerDown = true;
}

} // namespace Ui
