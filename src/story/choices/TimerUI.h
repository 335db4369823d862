#pragma once

#include "ui/factories/ComponentFactory.h"

namespace Narrex {

/// Shows how long a menu will still wait.
class TimerUI : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString timeText READ TimeText NOTIFY changed)
    Q_PROPERTY(double slider READ Slider NOTIFY changed)

public:
    using Factory = Ui::ComponentFactory<double, TimerUI>;

    explicit TimerUI(double duration) : _duration(duration), _left(duration) {}

    /// Whole seconds, and nothing in the last half.
    QString TimeText() const { return _left < 0.5 ? QString() : QString::number(std::round(_left)); }
    /// Runs from 1 down to 0.
    double Slider() const { return _duration > 0 ? _left / _duration : 0; }

    void SetTimeLeft(double seconds) {
        _left = seconds;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    double _duration;
    double _left;
};

} // namespace Narrex
