#pragma once

#include "engine/async/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Ui {

/// Raises longTap when a press lasts: `LongTapHandler { pressed: button.pressed; onLongTap: text => … }`.
/// A disabled button is never pressed. Unlike a button's own press-and-hold, this follows the game's clock.
class LongTapHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed MEMBER _pressed WRITE SetPressed)
    Q_PROPERTY(double longTapThreshold MEMBER longTapThreshold)
    Q_PROPERTY(QString text MEMBER _text)

public:
    void SetPressed(bool pressed);

Q_SIGNALS:
    void longTap(const QString& text);

private:
    bool _pressed = false;
    double longTapThreshold = 1;
    QString _text;
    Engine::Owner _wait;
};

} // namespace Ui
