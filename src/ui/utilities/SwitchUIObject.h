#pragma once

#include "engine/async/Event.h"
#include "engine/tween/Tween.h"

#include <QQuickItem>

namespace Ui {

/// Slides a panel between its shown and its hidden place, and turns the arrow that does it. The places are values of
/// the panel's x and y, so the panel is not anchored.
class SwitchUIObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER UIObject NOTIFY setUp)
    Q_PROPERTY(QQuickItem* pushRect MEMBER _pushRect NOTIFY setUp)
    Q_PROPERTY(QPointF showH MEMBER ShowH NOTIFY setUp)
    Q_PROPERTY(QPointF hideH MEMBER HideH NOTIFY setUp)
    Q_PROPERTY(QPointF closeH MEMBER CloseH NOTIFY setUp)
    Q_PROPERTY(double timeToMove MEMBER timeToMove NOTIFY setUp)
    Q_PROPERTY(bool isDown READ IsDown NOTIFY switched)

public:
    /// Raised by every switch, with whether the panel is now hidden.
    static Engine::Event<bool>& SwitchObject();

    bool IsDown() const { return _isDown; }
    Q_INVOKABLE void Switch();
    /// Takes the panel away for good. A switch does not stop this move.
    Q_INVOKABLE void Close() { MovePanel(CloseH); }

Q_SIGNALS:
    void setUp();
    void switched();

private:
    Engine::Tween MovePanel(QPointF target);

    QQuickItem* UIObject = nullptr;
    QQuickItem* _pushRect = nullptr;
    QPointF ShowH;
    QPointF HideH;
    QPointF CloseH;
    double timeToMove = 0.4;
    Engine::Ease posTweenType = Engine::Ease::InOutQuad;
    /// Seconds and degrees of the arrow's turn.
    double _duration = 0.5;
    double _rotationAngle = 180;
    bool _isDown = false;
    /// Where the arrow is bound for, which is not where it stands during a turn.
    std::optional<double> _targetAngle;
    /// The switch's move, which the next switch stops.
    Engine::Tween moveTween;
    Engine::Tween _turnTween;
    Engine::Owner _owner;
};

} // namespace Ui
