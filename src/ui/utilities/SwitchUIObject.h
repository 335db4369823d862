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
    Q_PROPERTY(QQuickItem* panel MEMBER _panel NOTIFY setUp)
    Q_PROPERTY(QQuickItem* pushRect MEMBER _pushRect NOTIFY setUp)
    Q_PROPERTY(QPointF showH MEMBER _showH NOTIFY setUp)
    Q_PROPERTY(QPointF hideH MEMBER _hideH NOTIFY setUp)
    Q_PROPERTY(QPointF closeH MEMBER _closeH NOTIFY setUp)
    Q_PROPERTY(double timeToMove MEMBER _timeToMove NOTIFY setUp)
    Q_PROPERTY(bool isDown READ IsDown NOTIFY switched)

public:
    /// Raised by every switch, with whether the panel is now hidden.
    static Engine::Event<bool>& SwitchObject();

    bool IsDown() const { return _isDown; }
    Q_INVOKABLE void Switch();
    /// Takes the panel away for good.
    Q_INVOKABLE void Close() { MovePanel(_closeH); }

Q_SIGNALS:
    void setUp();
    void switched();

private:
    static constexpr double TurnSeconds = 0.5;
    static constexpr double RotationAngle = 180;

    void MovePanel(QPointF target);

    QQuickItem* _panel = nullptr;
    QQuickItem* _pushRect = nullptr;
    QPointF _showH;
    QPointF _hideH;
    QPointF _closeH;
    double _timeToMove = 0.4;
    bool _isDown = false;
    /// Where the arrow is bound for, which is not where it stands during a turn.
    std::optional<double> _targetAngle;
    Engine::Tween _moveTween;
    Engine::Tween _turnTween;
    Engine::Owner _owner;
};

} // namespace Ui
