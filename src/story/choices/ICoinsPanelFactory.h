#pragma once

#include "ui/base/UIComponent.h"

namespace Narrex {

/// Makes the coin counter that stands beside paid options.
class ICoinsPanelFactory {
public:
    virtual ~ICoinsPanelFactory() = default;
    virtual Ui::UIComponent& CreateCoinsPanel(const QString& balance, QQuickItem& parent) = 0;
};

} // namespace Narrex
