#pragma once

#include "ui/factories/UIFactory.h"

namespace Ui {

/// Blocks the whole screen while a long operation runs. Whoever opens it closes it.
class PlugScreen : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = UIFactory<PlugScreen>;
};

} // namespace Ui
