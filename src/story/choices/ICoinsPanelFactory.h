#pragma once

#include "ui/base/UIComponent.h"

namespace Narrex {

/// The coin counter that stands beside paid options.
class ICoinsPanel : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    /// True hides the panel and false shows it.
    virtual Engine::Future<> SwitchPanel(bool toggle) = 0;
};

class ICoinsPanelFactory {
public:
    virtual ~ICoinsPanelFactory() = default;
    virtual ICoinsPanel& CreateCoinsPanel(const QString& balance, QQuickItem& parent) = 0;
};

} // namespace Narrex
