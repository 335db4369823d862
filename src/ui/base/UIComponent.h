#pragma once

#include "ui/base/Widget.h"

namespace Ui {

/// A small part that lives inside a window: a list row, a stat line, a panel.
class UIComponent : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Widget::Widget;

    virtual void Close() { Destroy(); }
};

} // namespace Ui
