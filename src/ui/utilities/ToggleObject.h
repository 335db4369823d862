#pragma once

#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Ui {

/// Shows its objects while a toggle is on, or with `isReverse` while it is off.
class ToggleObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE ToggleObjects NOTIFY isOnChanged)
    Q_PROPERTY(bool isReverse MEMBER isReverse)
    Q_PROPERTY(QQmlListProperty<QQuickItem> objects READ Objects)

public:
    bool IsOn() const { return _isOn; }
    /// The toggle's handler.
    Q_INVOKABLE void ToggleObjects(bool isOn);

Q_SIGNALS:
    void isOnChanged();

private:
    QQmlListProperty<QQuickItem> Objects() { return {this, &objects}; }
    void classBegin() override {}
    /// The toggle's state as it was made is applied too.
    void componentComplete() override { ToggleObjects(_isOn); }

    bool _isOn = false;
    bool isReverse = false;
    QList<QQuickItem*> objects;
};

} // namespace Ui
