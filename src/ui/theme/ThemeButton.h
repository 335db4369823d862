#pragma once

#include "ui/base/UIComponent.h"
#include "ui/theme/Theme.h"

namespace Ui {

/// Steps through the theme styles. It needs an enabled Theme.
class ThemeButton : public Ui::UIComponent, public IThemeHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(QString styleKey READ StyleKey NOTIFY styleChanged)

public:
    QString StyleKey() const;
    Q_INVOKABLE void Previous() { Step(-1); }
    Q_INVOKABLE void Next() { Step(1); }
    /// The label follows a style picked elsewhere, or a theme of a new scene.
    void UpdatecurrentTheme() override { Q_EMIT styleChanged(); }

Q_SIGNALS:
    void styleChanged();

private:
    void OnCreated() override;
    void Step(int direction);
};

} // namespace Ui
