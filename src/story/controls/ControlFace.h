#pragma once

#include "ui/base/Widget.h"

#include <QUrl>

namespace Narrex {

/// What a control of the scene shows and holds. Each kind's template uses the properties that it needs.
class ControlFace : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its control")
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY switched)
    Q_PROPERTY(double value MEMBER value NOTIFY changed)
    Q_PROPERTY(double minValue MEMBER minValue NOTIFY changed)
    Q_PROPERTY(double maxValue MEMBER maxValue NOTIFY changed)
    Q_PROPERTY(QUrl image MEMBER image NOTIFY changed)

public:
    /// A label, or its key.
    QString text;
    bool interactable = true;
    bool isOn = false;
    double value = 0;
    double minValue = 0;
    double maxValue = 1;
    QUrl image;

    // Once the template is made, changes go through these.
    void SetInteractable(bool state) { setProperty("interactable", state); }
    Q_INVOKABLE void SetOn(bool state) { setProperty("isOn", state); }
    Q_INVOKABLE void SetValue(double wanted) { setProperty("value", std::max(minValue, std::min(wanted, maxValue))); }
    void SetImage(const QUrl& url) { setProperty("image", url); }

Q_SIGNALS:
    void changed();
    void switched();
    /// A button was clicked, or the typing in a field ended.
    void used();
};

} // namespace Narrex
