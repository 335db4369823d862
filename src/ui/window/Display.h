#pragma once

#include "engine/async/Owner.h"
#include "ui/theme/Theme.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Ui {

/// What every template may ask about the circumstances it is shown in.
class Display : public QObject, public IThemeHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark NOTIFY darkChanged)
    /// Read when a template is made: a change of layout reloads the menu.
    Q_PROPERTY(bool tablet READ IsTablet CONSTANT)
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)
    /// Device pixels for each virtual pixel.
    Q_PROPERTY(double pixelScale READ PixelScale NOTIFY pixelScaleChanged)

public:
    Display();

    bool IsDark() const;
    bool IsTablet() const;
    QString Language() const;
    double PixelScale() const;

    /// A shipped picture such as "art/boot". Passing Display.language makes a binding follow the language.
    Q_INVOKABLE QUrl image(const QString& path, const QString& language = {}) const;
    /// Fills the places {0}, {1}, … of a text.
    Q_INVOKABLE QString format(const QString& text, const QStringList& values) const;

    /// Every binding to `dark` is evaluated again.
    void UpdatecurrentTheme() override { Q_EMIT darkChanged(); }

Q_SIGNALS:
    void darkChanged();
    void languageChanged();
    void pixelScaleChanged();

private:
    Engine::Owner _owner;
};

} // namespace Ui
