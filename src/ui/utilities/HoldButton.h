#pragma once

#include "engine/async/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Ui {

/// Raises click when a press begins, and then hold again and again for as long as it lasts:
/// `HoldButton { pressed: button.pressed; onClick: …; onHold: … }`. A pointer that leaves a button ends its press.
class HoldButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed MEMBER _pressed WRITE SetPressed)
    Q_PROPERTY(double delay MEMBER _delay)
    Q_PROPERTY(double interval MEMBER _interval)

public:
    void SetPressed(bool pressed);
    Q_INVOKABLE void StopHold() { _repeat.EndAll(); }

Q_SIGNALS:
    void click();
    void hold();

private:
    Engine::Task<> Repeat();

    bool _pressed = false;
    double _delay = 0.3;
    double _interval = 0.1;
    Engine::Owner _repeat;
};

} // namespace Ui
